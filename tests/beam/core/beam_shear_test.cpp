#include <gtest/gtest.h>

#include <cmath>

#include "beam_records.h"
#include "beam_shear.h"

namespace {

// IS 456 Table 19, tau_c (N/mm2) for M15 .. M40.
const double kPercent[] = {0.15, 0.25, 0.50, 0.75, 1.00, 1.25, 1.50,
                           1.75, 2.00, 2.25, 2.50, 2.75, 3.00};
const double kTable19[13][6] = {
    {0.28, 0.28, 0.29, 0.29, 0.29, 0.30}, {0.35, 0.36, 0.36, 0.37, 0.37, 0.38},
    {0.46, 0.48, 0.49, 0.50, 0.50, 0.51}, {0.54, 0.56, 0.57, 0.59, 0.59, 0.60},
    {0.60, 0.62, 0.64, 0.66, 0.67, 0.68}, {0.64, 0.67, 0.70, 0.71, 0.73, 0.74},
    {0.68, 0.72, 0.74, 0.76, 0.78, 0.79}, {0.71, 0.75, 0.78, 0.80, 0.82, 0.84},
    {0.71, 0.79, 0.82, 0.84, 0.86, 0.88}, {0.71, 0.81, 0.85, 0.88, 0.90, 0.92},
    {0.71, 0.82, 0.88, 0.91, 0.93, 0.95}, {0.71, 0.82, 0.90, 0.94, 0.96, 0.98},
    {0.71, 0.82, 0.92, 0.96, 0.99, 1.01}};
const double kTable20[6] = {2.5, 2.8, 3.1, 3.5, 3.7, 4.0};

void UseSection(double fck, double fys, double nominal) {
  BeamData.Fck = fck;
  BeamData.Fys = fys;
  BeamData.ShearDia = 8;
  BeamData.NominalSpacing = nominal;
  BeamSettings.Legs = 2;
  BeamSettings.ClearCover = 25;
}

TEST(BeamShear, ConcreteStrengthFollowsTable19AndNeverExceedsIt) {
  for (int row = 0; row < 13; ++row)
    for (int g = 0; g < 6; ++g) {
      const double tc = engine::TauC(ConcreteFck[g], kPercent[row]);
      EXPECT_NEAR(tc, kTable19[row][g], 0.015) << ConcreteFck[g] << " " << kPercent[row];
      // Within the formula's own accuracy, also where beta would fall below 1.
      EXPECT_LE(tc, kTable19[row][g] + 0.01) << ConcreteFck[g] << " " << kPercent[row];
    }
  // "3.00 and above": a heavier section gains nothing more.
  for (int g = 0; g < 6; ++g)
    EXPECT_DOUBLE_EQ(engine::TauC(ConcreteFck[g], 4.0), engine::TauC(ConcreteFck[g], 3.0));
  EXPECT_EQ(engine::TauC(20, 0), 0);  // no tension steel, no concrete shear strength
}

TEST(BeamShear, MaximumShearStressOfTable20) {
  const double b = 300, d = 500;
  for (int g = 0; g < 6; ++g) {
    UseSection(ConcreteFck[g], 415, 300);
    double s = 0;
    // Equality is adequate; just above is not, and the spacing stays nominal.
    EXPECT_EQ(beam_shr_dsn(b, d, 1.0, &s, 0, kTable20[g] * b * d, 550), 1) << g;
    EXPECT_EQ(beam_shr_dsn(b, d, 1.0, &s, 0, kTable20[g] * b * d * 1.001, 550), 0) << g;
    EXPECT_EQ(s, 300);
  }
}

TEST(BeamShear, StirrupSpacingWorkedByHand) {
  // M20, pt 1.0 (tau_c 0.62), Vu 250 kN on 300 x 500, 2 legs of 8 mm Fe 415:
  // Vus = 250000 - 0.62 x 150000 = 157000; sv = 0.87 x 415 x 100.53 x 500 / Vus = 115.6.
  UseSection(20, 415, 300);
  double s = 0;
  EXPECT_EQ(beam_shr_dsn(300, 500, 1.0, &s, 0, -250e3, 550), 1);
  EXPECT_NEAR(s, 115.6, 1.5);
  // A shear below the concrete's strength keeps the nominal spacing.
  EXPECT_EQ(beam_shr_dsn(300, 500, 1.0, &s, 0, 50e3, 550), 1);
  EXPECT_EQ(s, 300);
  // A torsion that leaves tau_ve below tau_c needs no closed-stirrup steel,
  // but its stirrups stay within IS 456 26.5.1.7(a): (x1 + y1)/4 with the
  // stirrup's centre line x1 = 300 - 50 - 8, y1 = 550 - 50 - 8.
  EXPECT_EQ(beam_shr_dsn(300, 500, 1.0, &s, 1e6, 50e3, 550), 1);
  EXPECT_DOUBLE_EQ(s, (242 + 492) / 4.0);
}

// IS 456 41.4.3 on the corner bars' core: b1 and d1 between the centres of
// the corner bars, which lie inside the stirrup within the clear cover. The
// stirrups here carry torsion the concrete cannot (tau_ve > tau_c), and the
// core's requirement governs every other limit.
TEST(BeamShear, TorsionStirrupsOnTheCornerBarsCore) {
  struct Case {
    double b, D, fck, fys, Tu, Vu;
  } cases[] = {
      {250, 500, 15, 250, 10e6, 50e3},  // hand: b1 168, d1 418, 114.9 mm
      {230, 450, 20, 415, 15e6, 40e3},  // hand: b1 148, d1 368, 113.8 mm
  };
  for (const auto& c : cases) {
    UseSection(c.fck, c.fys, 300);
    BeamData.MainDia = 16;
    const double inset = 25 + 8, d = c.D - inset - 8;
    const double b1 = c.b - 2 * inset - 16, d1 = c.D - 2 * inset - 16;
    const double fy = 0.87 * c.fys, Asv = 2 * 3.14159265 * 64 / 4;
    const double hand = Asv / (c.Tu / (b1 * d1 * fy) + c.Vu / (2.5 * d1 * fy));
    double s = 0;
    ASSERT_EQ(beam_shr_dsn(c.b, d, 0.5, &s, c.Tu, c.Vu, c.D), 1);
    EXPECT_NEAR(s, hand, 0.05) << c.b;
  }
}

TEST(BeamShear, TorsionSpacingKeepsDetailingLimits) {
  // Closed stirrups: never above 300, b1, (b1 + d1)/4 or the nominal spacing.
  UseSection(25, 415, 280);
  for (double b : {230.0, 300.0, 450.0})
    for (double Tu : {5e6, 20e6, 40e6})
      for (double Vu : {20e3, 100e3}) {
        const double D = 2 * b, d = D - 40;
        double s = 0;
        if (!beam_shr_dsn(b, d, 1.2, &s, Tu, Vu, D)) continue;
        // Closed stirrups within x1, (x1 + y1)/4 and 300 whatever the shear
        // stress (IS 456 26.5.1.7(a)), x1 and y1 the stirrup's centre line.
        const double x1 = b - 50 - 8, y1 = D - 50 - 8;
        EXPECT_LE(s, 300);
        EXPECT_LE(s, x1);
        EXPECT_LE(s, (x1 + y1) / 4 + 1e-9);
        EXPECT_LE(s, 280);
        EXPECT_GT(s, 0);
      }
}

}  // namespace
