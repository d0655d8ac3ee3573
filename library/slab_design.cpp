#include "slab_design.h"

#include <algorithm>
#include <cmath>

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

// A spacing that the page would round down to 0 at its spacing step.
bool SpacingVanishes(float s, int step) { return !(s >= static_cast<float>(step > 0 ? step : 1)); }

int Fail(int code, int* err) {
  *err = code;
  return code;
}
}  // namespace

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

int TwoWaySlab(SlabDataRecord* slab, int* err) {
  const SlabDataRecord& s = *slab;
  const float D = s.Thickness;
  const float dx = D - s.Cover - s.ShortBarDia / 2;
  const float dy = D - s.Cover - s.ShortBarDia - s.LongBarDia / 2;
  if (s.ShortBarDia > D / 8 || s.LongBarDia > D / 8) return Fail(SLAB_ERR_BAR_DIA, err);
  if (s.PanelType < 1 || s.PanelType > 9) return Fail(SLAB_ERR_PANEL_TYPE, err);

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

  float area[4], spacing[4], pt;
  for (int i = 0; i < 4; ++i)
    if (SlabReinf(moment[i], 1000, &area[i], &pt, depth[i], D, err) == 0) return *err;

  for (int i = 0; i < 4; ++i) {
    const float dia = i < 2 ? s.ShortBarDia : s.LongBarDia;
    const float bar = 1000 * (kPi / 4) * dia * dia;
    float sp = bar / area[i];
    if (sp > 3 * depth[i]) {
      sp = 3 * depth[i];
      area[i] = std::floor(bar / sp) + 1;
    }
    if (sp > 300) {
      sp = 300;
      area[i] = std::floor(bar / sp) + 1;
    }
    spacing[i] = sp;
  }
  const int type = s.PanelType;
  if (type == 6 || type == 8 || type == 9) area[0] = spacing[0] = 0;
  if (type == 5 || type == 7 || type == 9) area[2] = spacing[2] = 0;
  const float distribution = std::min(5 * dx, 450.0f);

  for (int i = 0; i < 4; ++i)
    if (area[i] > 0 && SpacingVanishes(spacing[i], s.SpacingRound)) return Fail(SLAB_ERR_SPACING, err);
  if (SpacingVanishes(distribution, s.SpacingRound)) return Fail(SLAB_ERR_SPACING, err);

  for (int i = 0; i < 4; ++i) {
    slab->AstRequired[i] = area[i];
    slab->AstProvided[i] = area[i];
    slab->BarSpacing[i] = spacing[i];
  }
  slab->DistributionSpacing = distribution;
  return 1;
}

int OneWaySlab(SlabDataRecord* slab, int* err) {
  const SlabDataRecord& s = *slab;
  const float D = s.Thickness;
  const float d = D - s.Cover - s.ShortBarDia / 2;
  const float M = FactoredLoad(s) * s.Lx * s.Lx / 8 * 1000;
  if (RequiredDepth(M, s) > d) return Fail(SLAB_ERR_DEPTH, err);
  if (s.ShortBarDia > D / 8) return Fail(SLAB_ERR_BAR_DIA, err);

  float main, pt;
  if (SlabReinf(M, 1000, &main, &pt, d, D, err) == 0) return *err;
  float dist = MinSteelShare(s.Fy) * 1000 * D;
  main += 1;
  dist += 1;
  float mainSpacing = 1000 * (kPi / 4) * s.ShortBarDia * s.ShortBarDia / main;
  mainSpacing = std::min(std::min(mainSpacing, 3 * d), 300.0f);
  float distSpacing = 1000 * (kPi / 4) * s.LongBarDia * s.LongBarDia / dist;
  distSpacing = std::min(std::min(distSpacing, 3 * d), 450.0f);
  const float distribution = std::min(5 * d, 450.0f);
  if (SpacingVanishes(mainSpacing, s.SpacingRound) || SpacingVanishes(distSpacing, s.SpacingRound) ||
      SpacingVanishes(distribution, s.SpacingRound))
    return Fail(SLAB_ERR_SPACING, err);

  slab->AstRequired[0] = slab->AstProvided[0] = 0;
  slab->AstRequired[1] = slab->AstProvided[1] = main;
  slab->AstRequired[2] = slab->AstProvided[2] = 0;
  slab->AstRequired[3] = slab->AstProvided[3] = dist;
  slab->BarSpacing[0] = 0;
  slab->BarSpacing[1] = mainSpacing;
  slab->BarSpacing[2] = 0;
  slab->BarSpacing[3] = distSpacing;
  slab->DistributionSpacing = distribution;
  return 1;
}

int SlabDeflection(SlabDataRecord slab, int* err) {
  // Basic span to effective depth ratio (IS 456 clause 23.2.1): 26 for a
  // panel continuous over its short span, 20 for a simply supported one. The
  // continuity is in the basic ratio only.
  const int type = slab.PanelType;
  const bool continuous = type == 1 || type == 2 || type == 5;
  const float basic = continuous ? 26.0f : 20.0f;
  const float d = slab.Thickness - slab.Cover - slab.ShortBarDia / 2;
  if (!(d > 0)) {
    *err = SLAB_ERR_DEFLECTION;
    return 0;
  }
  // Tension steel percentage of the short-span mid-span steel.
  const float p = 100 * slab.AstProvided[1] / (1000 * d);
  // IS 456 Fig. 4 with fs = 0.58 fy, at most 2.0; where the curve's
  // expression stops being positive (very light steel) the cap applies.
  const float den = 0.225f + 0.0018676f * slab.Fy - 0.625f * std::log10(1 / p);
  float mf = den > 0 ? 1 / den : 2.0f;
  mf = std::min(mf, 2.0f);
  float allowed = basic * mf;
  if (slab.Lx > 10000) allowed *= 10000 / slab.Lx;
  const float ratio = slab.Lx / d;
  if (ratio > allowed) {
    *err = SLAB_ERR_DEFLECTION;
    return 0;
  }
  if (ratio < allowed) *err = 0;
  return 1;
}
