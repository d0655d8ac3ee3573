#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "slab_design.h"
#include "slab_fixture.h"
#include "slab_records.h"
#include "test_support.h"

namespace {

constexpr double kPi = 3.14159265358979;

// Steel of IS 456 Annex G-1.1(b) for a metre strip:
// Mu = 0.87 fy Ast d (1 - Ast fy / (b d fck)), the smaller root.
double ClauseSteel(double M, double d, double fck, double fy) {
  const double a = 0.87 * fy * fy / (1000 * fck), c = 0.87 * fy * d;
  return (c - std::sqrt(c * c - 4 * a * M)) / (2 * a);
}

using slab_test::record::DeflectionPanel;
using slab_test::record::Panel;

}  // namespace

TEST(SlabRecords, LayoutAndStartValues) {
  static_assert(sizeof(SlabDataRecord) == 128);
  EXPECT_EQ(offsetof(SlabDataRecord, PanelType), 6 * 4u);
  EXPECT_EQ(offsetof(SlabDataRecord, AstRequired), 17 * 4u);
  EXPECT_EQ(offsetof(SlabDataRecord, DistributionSpacing), 29 * 4u);
  EXPECT_EQ(offsetof(SlabDataRecord, CurtailRatio), 30 * 4u);
  EXPECT_EQ(offsetof(SlabDataRecord, SpacingRound), 31 * 4u);
  EXPECT_EQ(SlabData.Thickness, 125);
  EXPECT_EQ(SlabData.Cover, 20);
  EXPECT_EQ(SlabData.Psf, 1.5f);
  EXPECT_EQ(SlabData.Fck, 15);
  EXPECT_EQ(SlabData.Fy, 415);
  EXPECT_EQ(SlabData.ShortBarDia, 8);
  EXPECT_EQ(SlabData.DistributionBarDia, 8);
  EXPECT_EQ(SlabData.CurtailRatio, 0.30f);
  EXPECT_EQ(SlabData.SpacingRound, 25);
  EXPECT_STREQ(SlabId, "S1");
  EXPECT_STREQ(SlabSettings.OutputFile, "SlabOutput.txt");
  EXPECT_EQ(SlabSettings.SteelIndex, 1);
  EXPECT_EQ(SlabSettings.SpacingRoundIndex, 2);
}

// IS 456:2000 Table 26, bending moment coefficients for two-way slabs
// (simply loaded, corners held down), as published: for each case the
// negative (continuous edge) and positive (mid-span) moment rows; short-span
// coefficients for ly/lx = 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.75, 2.0, then the
// long-span coefficient. 0 marks a cell the table leaves empty (no continuous
// edge of that kind).
const float kIs456Table26[18][9] = {
    // 1 interior panel
    {0.032f, 0.037f, 0.043f, 0.047f, 0.051f, 0.053f, 0.060f, 0.065f, 0.032f},  // negative
    {0.024f, 0.028f, 0.032f, 0.036f, 0.039f, 0.041f, 0.045f, 0.049f, 0.024f},  // positive
    // 2 one short edge discontinuous
    {0.037f, 0.043f, 0.048f, 0.051f, 0.055f, 0.057f, 0.064f, 0.068f, 0.037f},  // negative
    {0.028f, 0.032f, 0.036f, 0.039f, 0.041f, 0.044f, 0.048f, 0.052f, 0.028f},  // positive
    // 3 one long edge discontinuous
    {0.037f, 0.044f, 0.052f, 0.057f, 0.063f, 0.067f, 0.077f, 0.085f, 0.037f},  // negative
    {0.028f, 0.033f, 0.039f, 0.044f, 0.047f, 0.051f, 0.059f, 0.065f, 0.028f},  // positive
    // 4 two adjacent edges discontinuous
    {0.047f, 0.053f, 0.060f, 0.065f, 0.071f, 0.075f, 0.084f, 0.091f, 0.047f},  // negative
    {0.035f, 0.040f, 0.045f, 0.049f, 0.053f, 0.056f, 0.063f, 0.069f, 0.035f},  // positive
    // 5 two short edges discontinuous
    {0.045f, 0.049f, 0.052f, 0.056f, 0.059f, 0.060f, 0.065f, 0.069f, 0},  // negative
    {0.035f, 0.037f, 0.040f, 0.043f, 0.044f, 0.045f, 0.049f, 0.052f, 0.035f},  // positive
    // 6 two long edges discontinuous
    {0, 0, 0, 0, 0, 0, 0, 0, 0.045f},  // negative
    {0.035f, 0.043f, 0.051f, 0.057f, 0.063f, 0.068f, 0.080f, 0.088f, 0.035f},  // positive
    // 7 three edges discontinuous, one long edge continuous
    {0.057f, 0.064f, 0.071f, 0.076f, 0.080f, 0.084f, 0.091f, 0.097f, 0},  // negative
    {0.043f, 0.048f, 0.053f, 0.057f, 0.060f, 0.064f, 0.069f, 0.073f, 0.043f},  // positive
    // 8 three edges discontinuous, one short edge continuous
    {0, 0, 0, 0, 0, 0, 0, 0, 0.057f},  // negative
    {0.043f, 0.051f, 0.059f, 0.065f, 0.071f, 0.076f, 0.087f, 0.096f, 0.043f},  // positive
    // 9 four edges discontinuous
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // negative
    {0.056f, 0.064f, 0.072f, 0.079f, 0.085f, 0.089f, 0.100f, 0.107f, 0.056f},  // positive
};

// Every cell of the coefficient array against IS 456 Table 26 as published.
TEST(SlabDesign, CoefficientsMatchIs456Table26) {
  for (int row = 0; row < 18; ++row) {
    const int type = row / 2, sign = row % 2;
    for (int i = 1; i <= 9; ++i)
      EXPECT_FLOAT_EQ(SlabMomentCoefficients[type][sign][i], kIs456Table26[row][i - 1])
          << "type " << type + 1 << " " << i;
    EXPECT_EQ(SlabMomentCoefficients[type][sign][0], 0.0f);
  }
}

// Interior panel 5 m x 6.25 m (ly/lx = 1.25): alpha_x = 0.045 and 0.034
// (halfway between 1.2 and 1.3), alpha_y = 0.032 and 0.024;
// w = 9.75 x 1.5 = 14.625 kN/m2; dx = 125, dy = 115.
TEST(SlabDesign, TwoWayInteriorPanelHandWorked) {
  SlabDataRecord& s = Panel(5000, 6250, 1);
  int err = -1;
  ASSERT_EQ(TwoWaySlab(&s, &err), 1);
  const double wl2 = 0.014625 * 5000.0 * 5000.0 * 1000;
  const double xneg = ClauseSteel(0.045 * wl2, 125, 20, 415);  // 389.8
  const double xpos = ClauseSteel(0.034 * wl2, 125, 20, 415);  // 289.3
  const double yneg = ClauseSteel(0.032 * wl2, 115, 20, 415);  // 297.8
  EXPECT_NEAR(s.AstRequired[0], xneg, 0.005 * xneg);
  EXPECT_NEAR(s.AstRequired[1], xpos, 0.005 * xpos);
  EXPECT_NEAR(s.AstRequired[2], yneg, 0.005 * yneg);
  // 10 mm bars for 389.8 mm2 at 201.5 mm, laid at 200 (the 25 mm step):
  // 392.7 mm2 provided.
  EXPECT_EQ(s.BarSpacing[0], 200);
  EXPECT_NEAR(s.AstProvided[0], 1000 * kPi / 4 * 100 / 200, 0.01);
  // Long-span positive: 220 mm2 required would be at 357 mm, above 3d = 345
  // and 300: laid at 300 mm, where 10 mm bars give 261.8 mm2 provided; the
  // required area stays that of the moment.
  EXPECT_EQ(s.BarSpacing[3], 300);
  EXPECT_NEAR(s.AstRequired[3], ClauseSteel(0.024 * wl2, 115, 20, 415), 1.5);
  EXPECT_NEAR(s.AstProvided[3], 261.8, 0.01);
  EXPECT_EQ(s.DistributionSpacing, 450);  // min(5 x 125, 450)
}

// Simply supported one-way slab (four edges discontinuous), 3 m, 130 mm,
// 10 mm main and 8 mm distribution bars: M = 1.5 x 8.25 x 3^2 / 8 = 13.92
// kNm/m, d = 105.
TEST(SlabDesign, OneWaySlabHandWorked) {
  SlabDataRecord& s = Panel(3000, 7000, 9);
  s.Thickness = 130;
  s.LongBarDia = 8;
  s.LiveLoad = 0.004f;
  s.SelfWeight = 0.00325f;
  int err = -1;
  ASSERT_EQ(OneWaySlab(&s, &err), 1);
  const double main = ClauseSteel(1.5 * 0.00825 * 3000.0 * 3000.0 / 8 * 1000, 105, 20, 415) + 1;
  EXPECT_NEAR(s.AstRequired[1], main, 0.005 * main);
  // Laid at the spacing the area needs rounded down to the 25 mm step.
  const double spacing = 1000 * kPi / 4 * 100 / main;
  EXPECT_EQ(s.BarSpacing[1], 25 * std::floor(spacing / 25));
  EXPECT_NEAR(s.AstProvided[1], 1000 * kPi / 4 * 100 / s.BarSpacing[1], 0.01);
  EXPECT_FLOAT_EQ(s.AstRequired[3], 1.2f * 130 + 1);  // 0.12 % of b.D
  EXPECT_FLOAT_EQ(s.BarSpacing[3], 300);              // 320 cut to 3d = 315, laid at 300
  EXPECT_NEAR(s.AstProvided[3], 167.55, 0.01);        // 8 mm at 300
  EXPECT_EQ(s.AstRequired[0], 0);
  EXPECT_EQ(s.BarSpacing[2], 0);
  // Mild steel: 0.15 % distribution steel.
  s.Fy = 250;
  ASSERT_EQ(OneWaySlab(&s, &err), 1);
  EXPECT_FLOAT_EQ(s.AstRequired[3], 1.5f * 130 + 1);
}

// IS 456 clause 26.5.2.1: 0.15 % of b.D for Fe250, 0.12 % for deformed bars.
TEST(SlabDesign, MinimumSteelByGrade) {
  struct Case {
    float fy, share;
  } cases[] = {{250, 0.0015f}, {415, 0.0012f}, {500, 0.0012f}};
  for (const auto& c : cases) {
    SlabData.Fck = 20;
    SlabData.Fy = c.fy;
    float ast = 0, pt = 0;
    int err = 0;
    ASSERT_EQ(SlabReinf(1e6f, 1000, &ast, &pt, 125, 150, &err), 1);
    EXPECT_FLOAT_EQ(ast, c.share * 1000 * 150) << c.fy;
    EXPECT_LT(pt, 100 * ast / (1000 * 125));  // the ratio of the root, before the minimum
  }
}

TEST(SlabDesign, SteelNeverFallsAsLoadGrows) {
  for (int type : {1, 4, 9}) {
    float last[4] = {0, 0, 0, 0};
    for (float live = 0; live <= 0.012f; live += 0.0005f) {
      SlabDataRecord& s = Panel(4000, 5400, type);
      s.LiveLoad = live;
      int err = 0;
      if (TwoWaySlab(&s, &err) != 1) break;
      for (int i = 0; i < 4; ++i) {
        EXPECT_GE(s.AstRequired[i], last[i]) << type << " " << live << " " << i;
        last[i] = s.AstRequired[i];
      }
    }
  }
  float last = 0;
  for (float live = 0; live <= 0.02f; live += 0.0005f) {
    SlabDataRecord& s = Panel(3500, 8000, 1);
    s.LiveLoad = live;
    int err = 0;
    if (OneWaySlab(&s, &err) != 1) break;
    EXPECT_GE(s.AstRequired[1], last) << live;
    last = s.AstRequired[1];
  }
  EXPECT_GT(last, 500);
}

TEST(SlabDesign, EdgeCases) {
  int err = 0;
  // Type 9: no continuous edge, so no negative steel.
  SlabDataRecord& s = Panel(4000, 5000, 9);
  ASSERT_EQ(TwoWaySlab(&s, &err), 1);
  EXPECT_EQ(s.AstRequired[0], 0);
  EXPECT_EQ(s.BarSpacing[0], 0);
  EXPECT_EQ(s.AstRequired[2], 0);
  EXPECT_EQ(s.BarSpacing[2], 0);
  EXPECT_GT(s.AstRequired[1], 0);
  // 8 mm bars at the minimum steel of a 125 mm slab (150 mm2) would be at
  // 335 mm: cut to 3d = 303, then to 300, where they give 167.55 mm2. The
  // minimum stays the area required.
  Panel(3000, 3000, 1);
  s.Thickness = 125;
  s.ShortBarDia = s.LongBarDia = 8;
  s.LiveLoad = 0;
  ASSERT_EQ(TwoWaySlab(&s, &err), 1);
  EXPECT_EQ(s.BarSpacing[1], 300);
  EXPECT_FLOAT_EQ(s.AstRequired[1], 150);
  EXPECT_NEAR(s.AstProvided[1], 167.55, 0.01);
  // A ratio of exactly 1.5 uses the tabulated 1.5 coefficient (slot 6).
  Panel(4000, 6000, 9);
  ASSERT_EQ(TwoWaySlab(&s, &err), 1);
  const float at15 = s.AstRequired[1];
  EXPECT_NEAR(at15, ClauseSteel(0.089 * 0.014625 * 16e6 * 1000, 125, 20, 415), 2);
}

TEST(SlabDesign, ErrorCodes) {
  struct Case {
    const char* what;
    float lx, ly, thickness, shortDia, live;
    int type, spacingRound, code;
  } cases[] = {
      {"depth too small", 6000, 7000, 100, 10, 0.02f, 1, 25, SLAB_ERR_DEPTH},
      {"bar above D/8", 4000, 5000, 150, 20, 0.003f, 1, 25, SLAB_ERR_BAR_DIA},
      {"panel type 0", 4000, 5000, 150, 10, 0.003f, 0, 25, SLAB_ERR_PANEL_TYPE},
      {"panel type 10", 4000, 5000, 150, 10, 0.003f, 10, 25, SLAB_ERR_PANEL_TYPE},
      {"spacing below its step", 5000, 5000, 150, 8, 0.015f, 4, 75, SLAB_ERR_SPACING},
  };
  for (const auto& c : cases) {
    SlabDataRecord& s = Panel(c.lx, c.ly, c.type);
    s.Thickness = c.thickness;
    s.ShortBarDia = s.LongBarDia = c.shortDia;
    s.LiveLoad = c.live;
    s.SpacingRound = c.spacingRound;
    s.AstRequired[1] = -1;
    int err = 0;
    EXPECT_EQ(TwoWaySlab(&s, &err), c.code) << c.what;
    EXPECT_EQ(err, c.code) << c.what;
    EXPECT_EQ(s.AstRequired[1], -1) << c.what;  // nothing written on failure
  }
  // A bar of exactly D/8 passes.
  SlabDataRecord& s = Panel(4000, 5000, 1);
  s.Thickness = 160;
  s.ShortBarDia = s.LongBarDia = 20;
  int err = 0;
  EXPECT_EQ(TwoWaySlab(&s, &err), 1);
  // Steel above 4 % of b.D.
  float ast, pt;
  SlabData.Fck = 40;
  EXPECT_EQ(SlabReinf(130e6f, 1000, &ast, &pt, 125, 100, &err), 0);
  EXPECT_EQ(err, SLAB_ERR_MAX_STEEL);
  // No real root.
  EXPECT_EQ(SlabReinf(900e6f, 1000, &ast, &pt, 125, 150, &err), 0);
  EXPECT_EQ(err, SLAB_ERR_NO_ROOT);
  // Spans in either order, or a zero span, stay within the table.
  Panel(5000, 4000, 1);
  EXPECT_EQ(TwoWaySlab(&s, &err), 1);
  Panel(0, 4000, 1);
  EXPECT_EQ(TwoWaySlab(&s, &err), 1);
  // One-way: the depth check comes before the bar check.
  Panel(6000, 15000, 1);
  s.Thickness = 100;
  s.ShortBarDia = 16;
  s.LiveLoad = 0.02f;
  EXPECT_EQ(OneWaySlab(&s, &err), SLAB_ERR_DEPTH);
  s.LiveLoad = 0;
  s.Lx = 1000;
  EXPECT_EQ(OneWaySlab(&s, &err), SLAB_ERR_BAR_DIA);
}

// IS 456 Fig. 4: fs = 240 N/mm2 (Fe415) and 1 % steel read 1.0; light steel
// reads the curve's cap of 2.0. Seen through the allowed span to depth ratio.
TEST(SlabDesign, DeflectionModificationFactorFollowsFig4) {
  struct Case {
    float fy;
    int type;
    float pt, allowed;  // basic x factor
  } cases[] = {
      {415, 3, 1.0f, 20 * 1.0f},            // one long edge discontinuous: basic 20
      {415, 3, 0.5f, 20 * 1.23f},           // Fig. 4 reads about 1.23
      {250, 3, 0.2f, 20 * 2.0f},            // fs = 145, light steel: capped at 2
      {250, 1, 0.2f, 26 * 2.0f},            // interior panel, capped
      {415, 9, 0.05f, 20 * 2.0f},           // where the curve's expression fails: the cap
  };
  for (const auto& c : cases) {
    SlabDataRecord s = DeflectionPanel(c.type, 0);  // d = 100
    s.Fy = c.fy;
    s.AstProvided[1] = c.pt * 1000;
    for (float f : {0.97f, 1.03f}) {
      s.Lx = c.allowed * 100 * f;
      int err = -1;
      const int pass = SlabDeflection(s, &err);
      EXPECT_EQ(pass, f < 1 ? 1 : 0) << c.fy << " " << c.pt << " " << f;
      EXPECT_EQ(err, f < 1 ? 0 : SLAB_ERR_DEFLECTION);
    }
  }
  // Spans above 10 m scale the allowed ratio by 10/span.
  SlabDataRecord s = DeflectionPanel(3, 12000);  // 42.9 > 20 x 10/12
  s.Thickness = 300;  // d = 280
  s.AstProvided[1] = 2800;  // 1 %
  int err = 0;
  EXPECT_EQ(SlabDeflection(s, &err), 0);
  s.Lx = 4000;
  EXPECT_EQ(SlabDeflection(s, &err), 1);
}
