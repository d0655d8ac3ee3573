#include "footing_design.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "footing_pressure.h"
#include "helpers.h"
#include "numeric.h"

namespace {
// Longest depth search, in 1 mm passes (200 m).
constexpr int kMaxPasses = 200000;
constexpr float kPi = 3.1415927f;

// Limiting neutral-axis depth ratio xu,max/d by steel grade.
float NeutralAxisFactor(float fy) {
  if (AppEqual(fy, 250)) return 0.53f;
  if (AppEqual(fy, 415)) return 0.48f;
  if (AppEqual(fy, 500)) return 0.46f;
  return 0.0035f / (0.0055f + 0.87f * fy / 200000);  // IS 456 clause 38.1 for other grades
}

// Depth below the effective depth: cover, the lower layer and half the upper.
float BelowEffectiveDepth(const FootDataRecord* f) { return f->Cover + f->BottomBarDia + f->TopBarDia / 2; }

// The least thickness of a footing on soil at its edge (IS 456 clause
// 34.1.2); a flat footing's edge is its whole depth.
constexpr float kMinEdgeThickness = 150;

// The least overall depth: 150 mm for a flat footing, whose edge is its
// depth; a sloped footing is besides no thinner at the column than at its
// edge.
float MinOverallDepth(const FootDataRecord* f) {
  return f->Tapered ? std::max(kMinEdgeThickness, f->EdgeThickness) : kMinEdgeThickness;
}

// How far along the slope a section at a from the column face lies on a
// projection u: 0 on the level ring, 1 at the footing's edge.
float SlopeShare(const FootDataRecord* f, float a, float u) {
  const float level = static_cast<float>(f->TaperOffset);
  const float run = u - level;
  return run > 0 ? std::clamp((a - level) / run, 0.0f, 1.0f) : 0.0f;
}

// Effective depth at the edge of a sloped footing: the edge thickness less
// the cover and the bars.
float EdgeEffectiveDepth(const FootDataRecord* f) {
  return std::max(f->EdgeThickness - BelowEffectiveDepth(f), 0.0f);
}

// Effective depth of a sloped footing at a from the column face on a
// projection u, for the effective depth d at the column: d over the level
// ring, falling along the slope to the edge's effective depth.
float SlopedEffectiveDepth(const FootDataRecord* f, float d, float a, float u) {
  const float edge = EdgeEffectiveDepth(f);
  return d - (d - edge) * SlopeShare(f, a, u);
}

// The effective section of a sloped footing (the concrete above the level of
// the steel) across the whole width `width`, at the distance a from the
// column face on a projection u, for the effective depth d at the column.
// The top is level over TaperOffset from the column faces (the ring drawn
// round the column) and slopes from there to the edge thickness at the
// footing's edges; the four slopes meet on hips from the ring's corners to the
// footing's corners. The section thus holds the width times the effective
// depth at the edge (edge thickness less cover and bars), and above it a
// trapezium: the level part between the hips, as deep as the slope is at a,
// falling to the edge depth at both sides. ring: the ring's width across the
// section (the column's other side plus twice the taper offset).
float SlopedEffectiveArea(const FootDataRecord* f, float d, float a, float u, float width, float ring) {
  const float edge = EdgeEffectiveDepth(f);
  const float t = SlopeShare(f, a, u);
  const float depth = SlopedEffectiveDepth(f, d, a, u);
  ring = std::clamp(ring, 0.0f, width);
  const float top = ring + (width - ring) * t;
  return width * edge + (depth - edge) * (width + top) / 2;
}

// One-way shear at d from the column faces of one direction of the footing,
// both sides: the shear stress and the concrete's strength of the side that
// comes nearest its strength. A flat footing's section is the width times d,
// with the strength tc of the steel ratio pt over it; a sloped footing's is
// its effective section at d from the face, with the strength of the steel
// Ast of the direction over that section (every bar of the direction crosses
// it), its ratio raised to floor.
struct OneWayShear {
  float tv = 0, tc = 0;
  bool ok = true;
};
OneWayShear ShearOfDirection(FootDataRecord* f, const footing::PressureStrip& s, float d, float tc, float Ast,
                             float floor, float ring) {
  using footing::PressureStrip;
  OneWayShear worst;
  bool first = true;
  for (PressureStrip::Side side : {PressureStrip::kNear, PressureStrip::kFar}) {
    const float V = s.Shear(side, d);
    OneWayShear here;
    here.tc = tc;
    if (V > 0) {
      if (!f->Tapered) {
        here.tv = V / (s.width * d);
      } else {
        const float area = SlopedEffectiveArea(f, d, d, s.Projection(side), s.width, ring);
        here.tv = area > 0 ? V / area : std::numeric_limits<float>::infinity();
        Ftg_shear(f, std::max(area > 0 ? 100 * Ast / area : 0.0f, floor));
        here.tc = f->ShearStrength;
      }
    }
    here.ok = here.tc > here.tv;
    // The side nearest its strength is the one shown: the larger tv / tc.
    if (first || (!here.ok && worst.ok) ||
        (here.ok == worst.ok && here.tv * worst.tc > worst.tv * here.tc)) {
      worst = here;
    }
    first = false;
  }
  return worst;
}

// Steel of one direction for the moment M over the width b at the effective
// depth d; the minimum is a share of the gross section b x D.
void SteelOfDirection(FootDataRecord* f, float M, float b, float d, float D, char direction, float* Ast,
                      float* pt, int* err);

// The least effective depth at the column: 1 mm, and a sloped footing is
// at least as thick at the column as at its edge.
float LeastEffectiveDepth(const FootDataRecord* f) {
  return f->Tapered ? std::ceil(MinOverallDepth(f) - BelowEffectiveDepth(f)) : 1.0f;
}

// Punching shear (IS 456 clause 31.6) at the effective depth d at the
// column: the load outside the critical section at d/2 from the column
// faces over that section, perimeter times effective depth, against
// ks 0.25 sqrt(fck) (31.6.3.1). A sloped footing's section is as deep as
// the footing is there: d over the level ring, less along the slope; the
// shallowest of the four sides is taken.
struct Punching {
  float tv = 0, tc = 0;
  bool ok = true;
};
Punching PunchingAt(const FootDataRecord* f, float d) {
  const float cz = f->ColumnZ, cy = f->ColumnY;
  // ks = 0.5 + short side / long side of the column, at most 1.
  const float longSide = std::max(cz, cy);
  const float beta = longSide > 0 ? std::min(cz, cy) / longSide : 1.0f;
  const float ks = std::min(0.5f + beta, 1.0f);
  Punching p;
  p.tc = 0.25f * std::sqrt(f->Fck) * ks;
  const float V = (f->Ly * f->Lz - (d + cz) * (d + cy)) * f->DesignPressure[2];
  const float b0 = 2 * (cz + cy + 2 * d);
  if (V > 0) {
    float depth = d;
    if (f->Tapered) {
      const float pz = f->Lz - f->ProjectionZ - cz, py = f->Ly - f->ProjectionY - cy;
      for (float u : {f->ProjectionZ, pz, f->ProjectionY, py})
        depth = std::min(depth, SlopedEffectiveDepth(f, d, d / 2, u));
    }
    p.tv = depth > 0 ? V / (b0 * depth) : std::numeric_limits<float>::infinity();
  }
  p.ok = p.tc > p.tv;
  return p;
}

// Punching-shear search from d0 in 1 mm passes: PunchingDepth is the first
// depth at which the section holds; false when none does.
bool PunchingSearch(FootDataRecord* f, float d0) {
  float d = std::max(d0, LeastEffectiveDepth(f));
  bool done = false;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const Punching p = PunchingAt(f, d);
    f->ShearStrength = p.tc;
    if (p.ok) {
      done = true;
      break;
    }
    d += 1;
  }
  f->PunchingDepth = std::ceil(d);
  return done;
}
}  // namespace

void Ftg_MomentDpth(FootDataRecord* f) {
  const float k = NeutralAxisFactor(f->Fy);
  const float R = 0.36f * f->Fck * k * (1 - 0.416f * k);
  float bz = f->Ly, by = f->Lz;
  if (f->Tapered) {
    bz = f->ColumnY + (f->Ly - f->ColumnY) / 8;
    by = f->ColumnZ + (f->Lz - f->ColumnZ) / 8;
  }
  // The depth needed in each direction; the larger governs.
  f->MomentDepth = std::max(std::sqrt(f->MomentZ / (R * bz)), std::sqrt(f->MomentY / (R * by)));
}

void Ftg_shear(FootDataRecord* f, float pt) {
  // IS 456 Table 19 gives no more strength beyond 3 %.
  pt = std::min(pt, 3.0f);
  if (!(pt > 0)) {
    f->ShearStrength = 0;
    return;
  }
  const float fck = f->Fck;
  const float beta = std::max(0.8f * fck / (6.89f * pt), 1.0f);
  f->ShearStrength = 0.85f * std::sqrt(0.8f * fck) * (std::sqrt(1 + 5 * beta) - 1) / (6 * beta);
}

void Ftg_BmShrDpth(FootDataRecord* f, float d0, int* err) {
  const footing::PressureStrip sz = footing::StripZ(*f);
  const footing::PressureStrip sy = footing::StripY(*f);
  const float below = BelowEffectiveDepth(f);
  // A sloped footing's ring of level top across each direction's sections.
  const float ringZ = f->ColumnY + 2.0f * f->TaperOffset;
  const float ringY = f->ColumnZ + 2.0f * f->TaperOffset;
  float d = d0;
  bool done = false;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    d = std::max({d, f->MinEffDepth, 1.0f});
    // A sloped footing is at least as thick at the column as at its edge.
    if (f->Tapered) d = std::max(d, std::ceil(MinOverallDepth(f) - below));
    float ptz, pty;
    const float D = d + below;
    SteelOfDirection(f, f->MomentZ, f->Ly, d, D, 'X', &f->AstZ, &ptz, err);
    SteelOfDirection(f, f->MomentY, f->Lz, d, D, 'Y', &f->AstY, &pty, err);
    if (ptz < f->ShearSteelFloor[0]) {
      ptz = f->ShearSteelFloor[0];
      f->AstZ = ptz * f->Ly * d / 100;
    }
    if (pty < f->ShearSteelFloor[1]) {
      pty = f->ShearSteelFloor[1];
      f->AstY = pty * f->Lz * d / 100;
    }
    Ftg_shear(f, ptz);
    const float tcz = f->ShearStrength;
    Ftg_shear(f, pty);
    const float tcy = f->ShearStrength;
    // The shear at d from each column face is the load of the linear
    // pressure between the section and that side's edge. The full shear
    // stress is compared with the concrete's strength (IS 456 clause
    // 34.2.4.1: tau_v <= tau_c), whatever UseConcreteShear says.
    const OneWayShear z = ShearOfDirection(f, sz, d, tcz, f->AstZ, f->ShearSteelFloor[0], ringZ);
    const OneWayShear y = ShearOfDirection(f, sy, d, tcy, f->AstY, f->ShearSteelFloor[1], ringY);
    f->ShearStressZ = z.tv;
    f->ShearStrengthZ = z.tc;
    f->ShearStressY = y.tv;
    f->ShearStrengthY = y.tc;
    if (z.ok && y.ok) {
      done = true;
      break;
    }
    if (!z.ok) d += 1;
    if (!y.ok) d += 1;
  }
  f->OneWayShearDepth = std::ceil(d);
  if (!done && err) *err = FTG_ERR_NO_CONVERGENCE;
}

void Ftg_PsShrDpth(FootDataRecord* f, float d0) { PunchingSearch(f, d0); }

int Ftg_GetEff_depth(FootDataRecord* f, float d) {
  const float below = BelowEffectiveDepth(f);
  // Never thinner than the least edge thickness: a flat footing's edge is
  // its depth.
  f->EffDepthRequired = std::ceil(std::max(d, MinOverallDepth(f) - below));
  f->DepthRequired = f->EffDepthRequired + below;
  f->EffDepthProvided = f->EffDepthRequired;
  f->DepthProvided = f->DepthRequired;
  if (f->RoundOffStep <= 0) return f->RoundOffStep;
  const float step = static_cast<float>(f->RoundOffStep);
  const float steps = std::trunc(f->DepthRequired / step) + 1;
  f->DepthProvided = step * steps;
  f->EffDepthProvided = f->DepthProvided - below;
  return platform::SaturatingInt(steps);
}

void Ftg_steel(FootDataRecord* f, float M, float b, float d, char direction, float* Ast, float* pt,
               int* err) {
  SteelOfDirection(f, M, b, d, d + BelowEffectiveDepth(f), direction, Ast, pt, err);
}

namespace {
void SteelOfDirection(FootDataRecord* f, float M, float b, float d, float D, char direction, float* Ast,
                      float* pt, int* err) {
  const float fck = f->Fck, fy = f->Fy;
  // Minimum steel on the gross section, width times overall depth (IS 456
  // clause 26.5.2.1): never below 0.15 % with mild steel, whatever
  // percentage was typed.
  const float minPercent = fy < 332.5f ? std::max(f->MinSteelPercent, 0.15f) : f->MinSteelPercent;
  const float minAst = minPercent * b * D / 100;
  if (f->Tapered) {
    const float bw = direction == 'X' ? f->ColumnY + (f->Ly - f->ColumnY) / 8
                                      : f->ColumnZ + (f->Lz - f->ColumnZ) / 8;
    const float h = 1 - 4.6f * M / (fck * bw * d * d);
    float ast = h < 0.001f ? 0.5f * (fck / fy) * bw * d : 0.5f * (fck / fy) * (1 - std::sqrt(h)) * bw * d;
    ast = std::max(ast, minAst);
    *Ast = ast;
    *pt = 100 * ast / (bw * d);
    return;
  }
  // M = 0.87 fy Ast d (1 - 1.005 Ast fy / (b d fck)): the smaller root.
  const float a = 0.87435f * (fy * fy / (fck * b));
  const float c = 0.87f * fy * d;
  const float disc = c * c - 4 * a * M;
  if (!(disc >= 0)) {
    // The section cannot develop the moment at any steel.
    *Ast = 0;
    *pt = 0;
    if (err) *err = FTG_ERR_STEEL;
    return;
  }
  float ast = (c - std::sqrt(disc)) / (2 * a);
  ast = std::max(ast, minAst);
  *Ast = ast;
  *pt = 100 * ast / (b * d);
  if (ast > 0.04f * b * d && err) *err = FTG_ERR_STEEL;
}
}  // namespace

namespace {
// Bars of area a for the steel ast, or -1 when the count is no whole number
// of bars a footing could hold (not finite, or above the bar-count edits'
// 32000).
constexpr float kMaxBars = 32000;
int BarsFor(float ast, float a) {
  const float n = std::ceil(ast / a);
  return n >= 0 && n <= kMaxBars ? static_cast<int>(n) : -1;
}

// n bars of one layer fit across the width with at least one diameter clear
// between bars and the cover at both ends: (2n - 1) dia <= width - 2 cover.
bool BarsFit(const FootDataRecord* f, int n, int layer, float width) {
  const float dia = layer == 0 ? f->BottomBarDia : f->TopBarDia;
  return n >= 0 && (2 * static_cast<float>(n) - 1) * dia <= width - 2 * f->Cover;
}

// The bars of both directions can be placed: whole counts that fit across
// the footing.
bool BarsLaidOut(const FootDataRecord* f) {
  return BarsFit(f, f->BarsZ, f->BarsZLayer, f->Ly) && BarsFit(f, f->BarsY, f->BarsYLayer, f->Lz);
}

bool Finite(std::initializer_list<float> values) {
  for (float v : values)
    if (!std::isfinite(v)) return false;
  return true;
}
}  // namespace

int Ftg_barnos(FootDataRecord* f) {
  const float aTop = kPi / 4 * f->TopBarDia * f->TopBarDia;
  const float aBottom = kPi / 4 * f->BottomBarDia * f->BottomBarDia;
  // The larger steel always lies lowest.
  if (f->AstY <= f->AstZ) {
    f->BarsZ = BarsFor(f->AstZ, aBottom);
    f->BarsZLayer = 0;
    f->BarsY = BarsFor(f->AstY, aTop);
    f->BarsYLayer = 1;
  } else {
    f->BarsZ = BarsFor(f->AstZ, aTop);
    f->BarsZLayer = 1;
    f->BarsY = BarsFor(f->AstY, aBottom);
    f->BarsYLayer = 0;
  }
  return f->BarsY;
}

namespace {
// Depth and steel for the plan in the record: design pressures onwards.
// false when the design stopped before its steel.
bool DesignDepthAndSteel(FootDataRecord* f, int* err, bool refuseLostContact) {
  Ftg_EvalDesgnpres(f);
  if (!Finite({f->Lz, f->Ly, f->MomentZ, f->MomentY})) {
    *err = FTG_ERR_NO_CONVERGENCE;
    return false;
  }
  if (refuseLostContact) {
    for (float q : f->CornerPressure) {
      if (q < 0) {
        *err = FTG_ERR_LOST_CONTACT;
        return false;
      }
    }
  }
  Ftg_MomentDpth(f);
  Ftg_BmShrDpth(f, f->MomentDepth, err);
  if (*err > 0) return false;
  // The depth punching needs, searched from the least depth: it may be less
  // than the one-way shear depth.
  if (!PunchingSearch(f, 0)) {
    *err = FTG_ERR_NO_CONVERGENCE;
    return false;
  }
  f->GoverningDepth = Biggest(f->MomentDepth, f->OneWayShearDepth, f->PunchingDepth);
  Ftg_GetEff_depth(f, f->GoverningDepth);
  // On a sloped footing the critical section moves down the slope as the
  // depth grows, so a greater depth than the one found may fail: punching
  // is checked again at the depth designed and at the depth built, and the
  // footing deepened to the next depth at which it holds.
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    float failing = 0;
    for (float d : {f->EffDepthRequired, f->EffDepthProvided})
      if (failing == 0 && !PunchingAt(f, d).ok) failing = d;
    if (failing == 0) break;
    if (!PunchingSearch(f, failing + 1)) {
      *err = FTG_ERR_NO_CONVERGENCE;
      return false;
    }
    f->GoverningDepth = f->PunchingDepth;
    Ftg_GetEff_depth(f, f->GoverningDepth);
  }
  // The steel for the design depth; its minimum on the section as built.
  float ast, pt;
  SteelOfDirection(f, f->MomentZ, f->Ly, f->EffDepthRequired, f->DepthProvided, 'X', &ast, &pt, err);
  f->AstZ = std::ceil(ast);
  SteelOfDirection(f, f->MomentY, f->Lz, f->EffDepthRequired, f->DepthProvided, 'Y', &ast, &pt, err);
  f->AstY = std::ceil(ast);
  if (!Finite({f->DepthProvided, f->EffDepthProvided, f->AstZ, f->AstY})) {
    *err = FTG_ERR_NO_CONVERGENCE;
    return false;
  }
  Ftg_barnos(f);
  return true;
}
}  // namespace

void Ftg_dsn_new(FootDataRecord* f, int* err) {
  f->Lz = f->Ly = 0;
  std::fill(std::begin(f->DesignPressure), std::end(f->DesignPressure), 0.0f);
  f->MomentDepth = f->OneWayShearDepth = f->PunchingDepth = 0;
  f->DepthProvided = f->DepthRequired = f->EffDepthRequired = f->EffDepthProvided = 0;
  f->AstZ = f->AstY = 0;
  f->GoverningDepth = 0;
  f->MomentZ = f->MomentY = 0;
  f->MinEffDepth = 0;
  f->UserDepth = 0;
  f->ShearSteelFloor[0] = f->ShearSteelFloor[1] = 0;

  *err = Evalplan_Area(f);
  if (*err > 0) return;
  double minLz, minLy;
  GetMinLxLy(f, &minLz, &minLy);
  f->Lz = std::max(f->Lz, static_cast<float>(minLz));
  f->Ly = std::max(f->Ly, static_cast<float>(minLy));
  if (f->RoundOffStep > 0) {
    const float step = static_cast<float>(f->RoundOffStep);
    f->Lz = step * (std::trunc(f->Lz / step) + 1);
    f->Ly = step * (std::trunc(f->Ly / step) + 1);
  }
  if (DesignDepthAndSteel(f, err, false) && *err <= 0 && !BarsLaidOut(f)) *err = FTG_ERR_BAR_LAYOUT;
}

void Ftg_dsn_update(FootDataRecord* f, int* err) {
  double minLz, minLy;
  GetMinLxLy(f, &minLz, &minLy);
  if (f->Lz < minLz) {
    *err = FTG_ERR_LZ_MIN;
    return;
  }
  if (f->Ly < minLy) {
    *err = FTG_ERR_LY_MIN;
    return;
  }
  f->UserDepth = f->DepthProvided;
  f->MinEffDepth = f->DepthProvided - f->Cover - f->BottomBarDia - f->TopBarDia / 2;
  if (!DesignDepthAndSteel(f, err, true)) return;
  if (f->BarsZ < 0 || f->BarsY < 0) {
    *err = FTG_ERR_BAR_LAYOUT;
    return;
  }
  // More bars than the design needs are the user's to keep; the design
  // steel stays what the forces need.
  if (f->UserBarsZ > f->BarsZ) f->BarsZ = f->UserBarsZ;
  if (f->UserBarsY > f->BarsY) f->BarsY = f->UserBarsY;
  if (*err <= 0 && !BarsLaidOut(f)) *err = FTG_ERR_BAR_LAYOUT;
}

namespace {
// The half-width e by which the lower base of the largest frustum with side
// slopes of one vertical to two horizontal, standing on the column area at
// the top, reaches beyond the column on every side while it stays within
// the footing: no deeper than the footing (e <= 2 D), no wider than the
// shortest projection, and below a sloped top falling more steeply than
// the frustum's side.
float FrustumReach(const FootDataRecord* f) {
  const float D = f->DepthProvided;
  const float pz = f->Lz - f->ProjectionZ - f->ColumnZ;
  const float py = f->Ly - f->ProjectionY - f->ColumnY;
  float e = std::min({2 * D, f->ProjectionZ, pz, f->ProjectionY, py});
  if (f->Tapered) {
    // The top falls (D - T) over the projection less the level ring: at x
    // from the face it lies (x - ring) s below the column's top, the
    // frustum's side x / 2.
    const float ring = static_cast<float>(f->TaperOffset);
    for (float u : {f->ProjectionZ, pz, f->ProjectionY, py}) {
      const float run = u - ring;
      if (!(run > 0)) continue;
      const float slope = (D - f->EdgeThickness) / run;
      if (slope > 0.5f) e = std::min(e, ring * slope / (slope - 0.5f));
    }
  }
  return std::max(e, 0.0f);
}
}  // namespace

void Ftg_bearing(const FootDataRecord* f, FootBearing* b) {
  *b = FootBearing{};
  b->load = f->P * f->Psf;
  const float a2 = f->ColumnZ * f->ColumnY;
  if (!(a2 > 0) || !(b->load > 0)) return;
  const float e = FrustumReach(f);
  const float a1 = (f->ColumnZ + 2 * e) * (f->ColumnY + 2 * e);
  b->factor = std::min(std::sqrt(a1 / a2), 2.0f);
  b->strength = 0.45f * f->Fck * b->factor * a2;
  if (b->load > b->strength) {
    // Carried by dowels (or the column's bars taken into the footing) at
    // the design compressive stress of bars in an axially loaded member,
    // 0.67 fy (IS 456 clause 39.3); at least 0.5 % of the column's area
    // (clause 34.4.3).
    const float stress = 0.67f * f->Fy;
    const float excess = stress > 0 ? (b->load - b->strength) / stress : std::numeric_limits<float>::infinity();
    b->dowelArea = std::max(excess, 0.005f * a2);
  }
}
