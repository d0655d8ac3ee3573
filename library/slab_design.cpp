#include "slab_design.h"

#include <algorithm>
#include <cmath>

#include "beam_shear.h"

const float SlabMomentCoefficients[9][2][10] = {
    // 1 interior panel
    {{0, 0.032f, 0.037f, 0.043f, 0.047f, 0.051f, 0.053f, 0.060f, 0.065f, 0.032f},
     {0, 0.024f, 0.028f, 0.032f, 0.036f, 0.039f, 0.041f, 0.045f, 0.049f, 0.024f}},
    // 2 one short edge discontinuous
    {{0, 0.037f, 0.043f, 0.048f, 0.051f, 0.055f, 0.057f, 0.064f, 0.068f, 0.037f},
     {0, 0.028f, 0.032f, 0.036f, 0.039f, 0.041f, 0.044f, 0.048f, 0.052f, 0.028f}},
    // 3 one long edge discontinuous
    {{0, 0.037f, 0.044f, 0.052f, 0.057f, 0.063f, 0.067f, 0.077f, 0.085f, 0.037f},
     {0, 0.028f, 0.033f, 0.039f, 0.044f, 0.047f, 0.051f, 0.059f, 0.065f, 0.028f}},
    // 4 two adjacent edges discontinuous
    {{0, 0.047f, 0.053f, 0.060f, 0.065f, 0.071f, 0.075f, 0.084f, 0.091f, 0.047f},
     {0, 0.035f, 0.040f, 0.045f, 0.049f, 0.053f, 0.056f, 0.063f, 0.069f, 0.035f}},
    // 5 two short edges discontinuous
    {{0, 0.045f, 0.049f, 0.052f, 0.056f, 0.059f, 0.060f, 0.065f, 0.069f, 0},
     {0, 0.035f, 0.037f, 0.040f, 0.043f, 0.044f, 0.045f, 0.049f, 0.052f, 0.035f}},
    // 6 two long edges discontinuous
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0.045f},
     {0, 0.035f, 0.043f, 0.051f, 0.057f, 0.063f, 0.068f, 0.080f, 0.088f, 0.035f}},
    // 7 three edges discontinuous, one long edge continuous
    {{0, 0.057f, 0.064f, 0.071f, 0.076f, 0.080f, 0.084f, 0.091f, 0.097f, 0},
     {0, 0.043f, 0.048f, 0.053f, 0.057f, 0.060f, 0.064f, 0.069f, 0.073f, 0.043f}},
    // 8 three edges discontinuous, one short edge continuous
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0.057f},
     {0, 0.043f, 0.051f, 0.059f, 0.065f, 0.071f, 0.076f, 0.087f, 0.096f, 0.043f}},
    // 9 four edges discontinuous
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0.056f, 0.064f, 0.072f, 0.079f, 0.085f, 0.089f, 0.100f, 0.107f, 0.056f}},
};

namespace {
constexpr float kPi = 3.1415927f;

// Minimum steel of a slab as a share of b.D (IS 456 clause 26.5.2.1): 0.15 %
// for mild steel, 0.12 % for high-strength deformed bars.
float MinSteelShare(float fy) { return fy <= 250.0f ? 0.0015f : 0.0012f; }

float FactoredLoad(const SlabDataRecord& s) {
  return (s.LiveLoad + s.FloorFinish + s.PartitionLoad + s.WaterproofLoad + s.ExtraLoad +
          s.SelfWeight) *
         s.Psf;
}

// The loads as IS 456 Tables 12 and 13 part them, factored, in N/mm per metre
// width. Fixed: the self weight, the floor finish and the weather-proof
// course. Not fixed: the live load, partitions (which may be moved; IS 875
// Part 2 counts them with the imposed load) and an extra load of unknown
// kind; the tables give these the larger coefficients.
struct StripLoads {
  float dead;
  float imposed;
};
StripLoads FactoredStripLoads(const SlabDataRecord& s) {
  return {(s.SelfWeight + s.FloorFinish + s.WaterproofLoad) * s.Psf * 1000,
          (s.LiveLoad + s.PartitionLoad + s.ExtraLoad) * s.Psf * 1000};
}

// Limiting moment of resistance of a singly reinforced section as a share of
// fck.b.d2 (IS 456 Annex G-1.1(c) with the limiting neutral-axis depth of
// clause 38.1): 0.148 for Fe250, 0.138 for Fe415, 0.133 for Fe500.
float LimitingMomentShare(float fy) {
  if (fy <= 250) return 0.148f;
  if (fy <= 415) return 0.138f;
  return 0.133f;
}

// Effective depth needed for the moment of a metre strip at the limiting
// moment of resistance of the record's steel grade, plus 1 mm.
float RequiredDepth(float M, const SlabDataRecord& s) {
  return std::sqrt(M / (LimitingMomentShare(s.Fy) * s.Fck * 1000)) + 1;
}

// Relative error of single-precision unit conversions that a spacing passes
// over when it is rounded down: 3d of a thickness typed in metres (377.99997
// mm) is 378 mm.
constexpr double kSpacingTolerance = 1e-5;

// The spacing the bars are laid at: rounded down to a multiple of the step,
// or cut to whole millimetres when the step is 0. 0 when nothing is left.
float BuiltSpacing(float s, int step) {
  if (!(s > 0) || !std::isfinite(s)) return 0;
  const double v = static_cast<double>(s) * (1 + kSpacingTolerance);
  if (step < 1) return static_cast<float>(std::floor(v));
  return static_cast<float>(step * std::floor(v / step));
}

// Area of bars of diameter dia at 1 mm spacing, mm2 per metre.
float BarsPerMetre(float dia) { return 1000 * (kPi / 4) * dia * dia; }

// Bars of one diameter laid for an area per metre: the spacing the area
// needs, cut to the first and then the second limit and rounded down to the
// spacing step, and the area the bars give at that spacing (0 and 0 when
// the spacing rounds down to nothing).
struct Laid {
  float spacing;
  float provided;
};
Laid LayBars(float dia, float area, float firstLimit, float secondLimit, int step) {
  const float bar = BarsPerMetre(dia);
  float s = bar / area;
  for (float limit : {firstLimit, secondLimit}) s = std::min(s, limit);
  const float built = BuiltSpacing(s, step);
  return built > 0 ? Laid{built, bar / built} : Laid{0, 0};
}

// Factor k of IS 456 40.2.1.1 for a solid slab of overall depth D: 1.30 at
// 150 mm or less, falling by 0.05 for every 25 mm to 1.00 at 300 mm or more
// (straight between the tabulated depths).
float SlabShearFactor(float D) { return std::clamp(1.30f - 0.002f * (D - 150), 1.0f, 1.30f); }

// Shear at d from each support with the steel provided[] (record order):
// the edge that comes closest to its strength. The tension steel at a
// section is the top steel over a continuous support and the bottom steel
// at a discontinuous one.
// One-way, the reactions of a span with n continuous ends are shares of the
// factored dead and imposed load on it (IS 456 Table 13): none continuous,
// one half each; one, 0.6 at the continuous support (its outer side next to
// the end support) and 0.4 and 0.45 at the end support; both, the inner side
// of the support next to the end support (0.55 and 0.6), since the
// neighbouring span may be an end span.
// Two-way, the load goes to the edges as IS 456 24.5 and Fig. 15 give it:
// at most w Lx / 2 per metre on every edge, on the long edges over dx and on
// the short edges over dy.
engine::SlabShear ShearAtSupports(const SlabDataRecord& s, const float provided[4]) {
  struct Edge {
    float dead, imposed;  // shares of the load on the span Lx
    bool continuous;
  };
  engine::SlabShear worst;
  const float D = s.Thickness;
  const float dx = D - s.Cover - s.ShortBarDia / 2;
  const float dy = D - s.Cover - s.ShortBarDia - s.LongBarDia / 2;
  const StripLoads w = FactoredStripLoads(s);
  const float k = SlabShearFactor(D);
  const engine::SlabEdges edges = engine::SlabContinuousEdges(s.PanelType);
  const bool oneWay = engine::SlabSpansOneWay(s);
  struct Span {
    int continuous;
    float d;
    int top, bottom;
  } const spans[2] = {{edges.longEdges, dx, 0, 1}, {edges.shortEdges, dy, 2, 3}};
  float worstRatio = -1;
  for (int i = 0; i < (oneWay ? 1 : 2); ++i) {
    const Span& span = spans[i];
    if (!(span.d > 0)) continue;
    Edge e[2];
    int n = 0;
    if (!oneWay) {
      if (span.continuous > 0) e[n++] = {0.5f, 0.5f, true};
      if (span.continuous < 2) e[n++] = {0.5f, 0.5f, false};
    } else if (span.continuous == 0) {
      e[n++] = {0.5f, 0.5f, false};
    } else if (span.continuous == 1) {
      e[n++] = {0.6f, 0.6f, true};
      e[n++] = {0.4f, 0.45f, false};
    } else {
      e[n++] = {0.55f, 0.6f, true};
    }
    for (int j = 0; j < n; ++j) {
      const float V = (e[j].dead * w.dead + e[j].imposed * w.imposed) * s.Lx - (w.dead + w.imposed) * span.d;
      const float tauV = std::max(V, 0.0f) / (1000 * span.d);
      const float pt = 100 * provided[e[j].continuous ? span.top : span.bottom] / (1000 * span.d);
      // Table 19 holds its first value for 0.15 % and less.
      const float kTauC = k * static_cast<float>(engine::TauC(s.Fck, std::max(pt, 0.15f)));
      const float ratio = tauV / kTauC;
      if (worstRatio < 0 || ratio > worstRatio) {
        worstRatio = ratio;
        worst.tauV = tauV;
        worst.kTauC = kTauC;
      }
    }
  }
  worst.passes = worst.tauV <= worst.kTauC;
  return worst;
}

int Fail(int code, int* err) {
  *err = code;
  return code;
}
}  // namespace

namespace engine {

SlabEdges SlabContinuousEdges(int panelType) {
  // Long and short edges continuous, Table 26 cases 1 to 9.
  static constexpr SlabEdges kEdges[9] = {{2, 2}, {2, 1}, {1, 2}, {1, 1}, {2, 0},
                                          {0, 2}, {1, 0}, {0, 1}, {0, 0}};
  if (panelType < 1 || panelType > 9) return {};
  return kEdges[panelType - 1];
}

bool SlabSpansOneWay(const SlabDataRecord& s) { return s.Ly / s.Lx >= 2.0f; }

SlabCornerSteel SlabCornerSteelOf(const SlabDataRecord& s) {
  SlabCornerSteel c;
  if (s.PanelType < 1 || s.PanelType > 9 || SlabSpansOneWay(s)) return c;
  // Each corner meets one long and one short edge.
  const SlabEdges e = SlabContinuousEdges(s.PanelType);
  c.fullCorners = (2 - e.longEdges) * (2 - e.shortEdges);
  c.halfCorners = e.longEdges * (2 - e.shortEdges) + (2 - e.longEdges) * e.shortEdges;
  c.extent = s.Lx / 5;
  const float dx = s.Thickness - s.Cover - s.ShortBarDia / 2;
  const float required = std::isfinite(s.AstRequired[1]) ? std::max(s.AstRequired[1], 0.0f) : 0.0f;
  auto spacing = [&](float area) {
    return area > 0 ? LayBars(s.ShortBarDia, area, 3 * dx, 300, s.SpacingRound).spacing : 0.0f;
  };
  if (c.fullCorners > 0) {
    c.fullArea = 0.75f * required;
    c.fullSpacing = spacing(c.fullArea);
  }
  if (c.halfCorners > 0) {
    c.halfArea = 0.375f * required;
    c.halfSpacing = spacing(c.halfArea);
  }
  return c;
}

SlabShear SlabShearOf(const SlabDataRecord& s) { return ShearAtSupports(s, s.AstProvided); }

}  // namespace engine

int SlabReinf(float Mu, float b, float* Ast, float* pt, float d, float D, int* err) {
  const float fy = SlabData.Fy;
  const float fck = SlabData.Fck;
  // Mu = 0.87 fy Ast d (1 - 1.005 Ast fy / (b d fck)): the smaller root.
  const float a = 0.87435f * (fy * fy / (fck * b));
  const float c = 0.87f * fy * d;
  const float disc = c * c - 4 * a * Mu;
  if (!(disc >= 0)) {
    *err = SLAB_ERR_NO_ROOT;
    return 0;
  }
  float ast = (c - std::sqrt(disc)) / (2 * a);
  *pt = 100 * ast / (b * d);
  ast = std::max(ast, MinSteelShare(fy) * b * D);
  *Ast = ast;
  if (ast > 0.04f * b * D) {
    *err = SLAB_ERR_MAX_STEEL;
    return 0;
  }
  return 1;
}

namespace {

// The two routines below, with the shear they found at the supports (when
// they got so far) given to `shear`.
int DesignTwoWay(SlabDataRecord* slab, int* err, engine::SlabShear* shear);
int DesignOneWay(SlabDataRecord* slab, int* err, engine::SlabShear* shear);

}  // namespace

int TwoWaySlab(SlabDataRecord* slab, int* err) { return DesignTwoWay(slab, err, nullptr); }

int OneWaySlab(SlabDataRecord* slab, int* err) { return DesignOneWay(slab, err, nullptr); }

namespace engine {

SlabShear SlabShearAsLaid(SlabDataRecord s) {
  SlabShear shear;
  int err = 0;
  if (SlabSpansOneWay(s))
    DesignOneWay(&s, &err, &shear);
  else
    DesignTwoWay(&s, &err, &shear);
  return shear;
}

}  // namespace engine

namespace {

int DesignTwoWay(SlabDataRecord* slab, int* err, engine::SlabShear* shear) {
  const SlabDataRecord& s = *slab;
  const float D = s.Thickness;
  const float dx = D - s.Cover - s.ShortBarDia / 2;
  const float dy = D - s.Cover - s.ShortBarDia - s.LongBarDia / 2;
  if (s.ShortBarDia > D / 8 || s.LongBarDia > D / 8) return Fail(SLAB_ERR_BAR_DIA, err);
  if (s.PanelType < 1 || s.PanelType > 9) return Fail(SLAB_ERR_PANEL_TYPE, err);
  const engine::SlabEdges edges = engine::SlabContinuousEdges(s.PanelType);
  // No bar thicker than D/8 (IS 456 26.5.2.2): nor the distribution bars
  // under the top bars over the continuous edges.
  if (edges.longEdges + edges.shortEdges > 0 && s.DistributionBarDia > D / 8)
    return Fail(SLAB_ERR_TOP_DISTRIBUTION_DIA, err);

  // The ratio selects an interval of Table 26; a ratio outside 1.0..2.0
  // (or an undefined one) takes the nearest end of the table.
  float r = s.Ly / s.Lx;
  if (!(r >= 1.0f)) r = 1.0f;
  if (!(r <= 2.0f)) r = 2.0f;
  int slot;
  float base, step = 0.1f;
  if (r < 1.1f) {
    slot = 1, base = 1.0f;
  } else if (r < 1.2f) {
    slot = 2, base = 1.1f;
  } else if (r < 1.3f) {
    slot = 3, base = 1.2f;
  } else if (r < 1.4f) {
    slot = 4, base = 1.3f;
  } else if (r < 1.5f) {
    slot = 5, base = 1.4f;
  } else if (r < 1.75f) {
    slot = 6, base = 1.5f, step = 0.25f;
  } else {
    slot = 7, base = 1.75f, step = 0.25f;
  }
  const float(*c)[10] = SlabMomentCoefficients[s.PanelType - 1];
  const float t = (r - base) / step;
  const float axNeg = c[0][slot] + (c[0][slot + 1] - c[0][slot]) * t;
  const float axPos = c[1][slot] + (c[1][slot + 1] - c[1][slot]) * t;
  const float ayNeg = c[0][9];
  const float ayPos = c[1][9];

  const float wl2 = FactoredLoad(s) * s.Lx * s.Lx * 1000;
  const float moment[4] = {axNeg * wl2, axPos * wl2, ayNeg * wl2, ayPos * wl2};
  const float depth[4] = {dx, dx, dy, dy};

  if (RequiredDepth(std::max(moment[0], moment[1]), s) > dx ||
      RequiredDepth(std::max(moment[2], moment[3]), s) > dy)
    return Fail(SLAB_ERR_DEPTH, err);

  // Required: the steel of the moment (at least the minimum); provided: the
  // bars laid at a spacing within 3d and 300 mm (IS 456 26.3.3 b 1), rounded
  // down to the spacing step.
  float area[4], provided[4], spacing[4], pt;
  for (int i = 0; i < 4; ++i)
    if (SlabReinf(moment[i], 1000, &area[i], &pt, depth[i], D, err) == 0) return *err;

  for (int i = 0; i < 4; ++i) {
    const Laid l = LayBars(i < 2 ? s.ShortBarDia : s.LongBarDia, area[i], 3 * depth[i], 300, s.SpacingRound);
    spacing[i] = l.spacing;
    provided[i] = l.provided;
  }
  if (edges.longEdges == 0) area[0] = provided[0] = spacing[0] = 0;
  if (edges.shortEdges == 0) area[2] = provided[2] = spacing[2] = 0;
  const float distribution = BuiltSpacing(std::min(5 * dx, 450.0f), s.SpacingRound);

  for (int i = 0; i < 4; ++i)
    if (area[i] > 0 && !(spacing[i] > 0)) return Fail(SLAB_ERR_SPACING, err);
  if (!(distribution > 0)) return Fail(SLAB_ERR_SPACING, err);
  const engine::SlabShear atSupports = ShearAtSupports(s, provided);
  if (shear) *shear = atSupports;
  if (!atSupports.passes) return Fail(SLAB_ERR_SHEAR, err);

  for (int i = 0; i < 4; ++i) {
    slab->AstRequired[i] = area[i];
    slab->AstProvided[i] = provided[i];
    slab->BarSpacing[i] = spacing[i];
  }
  slab->DistributionSpacing = distribution;
  return 1;
}

// A one-way panel spans Lx between its long edges. With neither long edge
// continuous it is simply supported (wL2/8); otherwise it is a span of a
// continuous slab (IS 456 22.5.1, Table 12): an end span where one long edge
// is continuous, an interior span where both are. Its support moment is that
// of the support next to the end support, the largest Table 12 gives, since
// the neighbouring span may be an end span.
int DesignOneWay(SlabDataRecord* slab, int* err, engine::SlabShear* shear) {
  const SlabDataRecord& s = *slab;
  const float D = s.Thickness;
  const float d = D - s.Cover - s.ShortBarDia / 2;
  if (s.PanelType < 1 || s.PanelType > 9) return Fail(SLAB_ERR_PANEL_TYPE, err);
  const int continuous = engine::SlabContinuousEdges(s.PanelType).longEdges;
  const StripLoads w = FactoredStripLoads(s);
  const float L2 = s.Lx * s.Lx;
  float span = 0, support = 0;  // N.mm per metre
  if (continuous == 0) {
    span = (w.dead + w.imposed) * L2 / 8;
  } else {
    span = continuous == 1 ? w.dead * L2 / 12 + w.imposed * L2 / 10 : w.dead * L2 / 16 + w.imposed * L2 / 12;
    support = w.dead * L2 / 10 + w.imposed * L2 / 9;
  }
  if (RequiredDepth(std::max(span, support), s) > d) return Fail(SLAB_ERR_DEPTH, err);
  // No bar thicker than D/8 (IS 456 26.5.2.2): the main bars, the long-span
  // bars that serve as distribution bars, and the distribution bars under
  // the top bars over continuous edges.
  if (s.ShortBarDia > D / 8) return Fail(SLAB_ERR_BAR_DIA, err);
  if (s.LongBarDia > D / 8) return Fail(SLAB_ERR_DISTRIBUTION_DIA, err);
  if (continuous > 0 && s.DistributionBarDia > D / 8) return Fail(SLAB_ERR_TOP_DISTRIBUTION_DIA, err);

  float main = 0, top = 0, pt;
  if (SlabReinf(span, 1000, &main, &pt, d, D, err) == 0) return *err;
  if (support > 0 && SlabReinf(support, 1000, &top, &pt, d, D, err) == 0) return *err;
  float dist = MinSteelShare(s.Fy) * 1000 * D;
  main += 1;
  dist += 1;
  if (top > 0) top += 1;
  const int step = s.SpacingRound;
  const Laid mainBars = LayBars(s.ShortBarDia, main, 3 * d, 300, step);
  const Laid topBars = top > 0 ? LayBars(s.ShortBarDia, top, 3 * d, 300, step) : Laid{0, 0};
  const Laid distBars = LayBars(s.LongBarDia, dist, 3 * d, 450, step);
  const float distribution = BuiltSpacing(std::min(5 * d, 450.0f), step);
  const float provided[4] = {topBars.provided, mainBars.provided, 0, distBars.provided};
  if (!(mainBars.spacing > 0) || !(distBars.spacing > 0) || (top > 0 && !(topBars.spacing > 0)) ||
      !(distribution > 0))
    return Fail(SLAB_ERR_SPACING, err);
  const engine::SlabShear atSupports = ShearAtSupports(s, provided);
  if (shear) *shear = atSupports;
  if (!atSupports.passes) return Fail(SLAB_ERR_SHEAR, err);

  slab->AstRequired[0] = top;
  slab->AstProvided[0] = topBars.provided;
  slab->AstRequired[1] = main;
  slab->AstProvided[1] = mainBars.provided;
  slab->AstRequired[2] = slab->AstProvided[2] = 0;
  slab->AstRequired[3] = dist;
  slab->AstProvided[3] = distBars.provided;
  slab->BarSpacing[0] = topBars.spacing;
  slab->BarSpacing[1] = mainBars.spacing;
  slab->BarSpacing[2] = 0;
  slab->BarSpacing[3] = distBars.spacing;
  slab->DistributionSpacing = distribution;
  return 1;
}

}  // namespace

int SlabDeflection(SlabDataRecord slab, int* err) {
  const engine::SlabSpanDepth check = engine::SlabSpanDepthOf(slab);
  if (!check.depthPositive || check.ratio > check.allowed) {
    *err = SLAB_ERR_DEFLECTION;
    return 0;
  }
  if (check.ratio < check.allowed) *err = 0;
  return 1;
}

namespace engine {

SlabSpanDepth SlabSpanDepthOf(const SlabDataRecord& slab) {
  // Basic span to effective depth ratio (IS 456 clause 23.2.1): 26 for a
  // panel continuous across its short span, 20 for a simply supported one.
  // A one-way panel is continuous where either long edge is (an end span of
  // a continuous slab); a two-way panel is taken as continuous only where
  // both long edges are. The continuity is in the basic ratio only.
  const engine::SlabEdges edges = engine::SlabContinuousEdges(slab.PanelType);
  const bool continuous = engine::SlabSpansOneWay(slab) ? edges.longEdges > 0 : edges.longEdges == 2;
  const float basic = continuous ? 26.0f : 20.0f;
  const float d = slab.Thickness - slab.Cover - slab.ShortBarDia / 2;
  SlabSpanDepth check;
  if (!(d > 0)) return check;
  check.depthPositive = true;
  // Tension steel percentage of the short-span mid-span steel provided, and
  // its service stress (IS 456 Fig. 4): fs = 0.58 fy x area required / area
  // provided.
  const float required = slab.AstRequired[1], provided = slab.AstProvided[1];
  const float p = 100 * provided / (1000 * d);
  float fs = 0.58f * slab.Fy;
  if (provided > 0 && required > 0) fs *= required / provided;
  // The Fig. 4 curve, at most 2.0; where the curve's expression stops being
  // positive (very light steel) the cap applies.
  const float den = 0.225f + 0.00322f * fs - 0.625f * std::log10(1 / p);
  float mf = den > 0 ? 1 / den : 2.0f;
  mf = std::min(mf, 2.0f);
  float allowed = basic * mf;
  if (slab.Lx > 10000) allowed *= 10000 / slab.Lx;
  check.ratio = slab.Lx / d;
  check.allowed = allowed;
  return check;
}

}  // namespace engine
