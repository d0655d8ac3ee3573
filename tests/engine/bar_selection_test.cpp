#include <gtest/gtest.h>

#include "bar_selection.h"
#include "test_support.h"

namespace {

using testing_support::TestServices;
const int kBars[] = {8, 10, 12, 16, 20, 25};
const char kNoBar[] =
    "Bars cannot be provided due to available bar restriction.\n"
    "Please add more bars to available list and redesign.";

TEST(BarSelection, ShearSpacing) {
  struct Case {
    float Vus;
    int dia, fy, d, b, spacing;
  } cases[] = {
      // 2 legs of 8 mm: Asv = 100; 100 x 0.87 x 250 x 500 / 100000 = 108.
      {100000, 8, 250, 500, 230, 108},
      {100000, 8, 500, 500, 230, 180},  // Fe 500 counts as 415
      {10000, 8, 415, 500, 230, 300},   // cut to 300
      {10000, 8, 415, 300, 230, 225},   // cut to 0.75 d
      {0, 8, 415, 500, 230, 300},       // no shear for the stirrups: the limits alone
      {-5000, 8, 415, 300, 230, 225},
      // IS 456 26.5.1.6 in a wide web: 2 legs of 10 mm (Asv 157) at most
      // 0.87 x 415 x 157 / (0.4 x 950) = 149, also for Fe 500.
      {1000, 10, 415, 900, 950, 149},
      {0, 10, 500, 900, 950, 149},
      // Fe 250 in a 400 wide web: 0.87 x 250 x 100 / 160 = 135 below 300.
      {0, 8, 250, 600, 400, 135},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetShearSpacingFromVsu(c.Vus, c.dia, 2, c.fy, c.d, c.b), c.spacing) << c.Vus << " " << c.fy << " " << c.b;
}

TEST(BarSelection, SlabBars) {
  int spacing = -1, diameter = -1;
  // 150 mm strip: 20 mm at the start index is thicker than 150/8, 12 mm fits.
  ASSERT_EQ(GetSlabBarDiaAndSpacingForSteelArea(6, kBars, 4, 400, 150, 20, 415, 0, &spacing,
                                                &diameter), 1);
  EXPECT_EQ(diameter, 12);
  EXPECT_EQ(spacing, 1000 / (400 / 113 + 1));  // 250
  // Below the minimum (0.12 % of 1000 D = 180): raised; 180 div 113 + 1 = 2 bars.
  ASSERT_EQ(GetSlabBarDiaAndSpacingForSteelArea(6, kBars, 2, 10, 150, 20, 415, 25, &spacing,
                                                &diameter), 1);
  EXPECT_EQ(spacing, 300);
  // An exact multiple of the bar area still adds a bar: 6 x 113 -> 7 bars, 142 -> 125.
  ASSERT_EQ(GetSlabBarDiaAndSpacingForSteelArea(6, kBars, 2, 678, 150, 20, 415, 25, &spacing,
                                                &diameter), 1);
  EXPECT_EQ(spacing, 125);
  // A start index beyond the list starts at its last bar.
  ASSERT_EQ(GetSlabBarDiaAndSpacingForSteelArea(6, kBars, 40, 400, 400, 20, 415, 0, &spacing,
                                                &diameter), 1);
  EXPECT_EQ(diameter, 25);
  EXPECT_TRUE(TestServices().messages.shown.empty());
}

TEST(BarSelection, SlabBarsThatDoNotFit) {
  int spacing = -1, diameter = -1;
  // Every candidate is thicker than D/8.
  EXPECT_EQ(GetSlabBarDiaAndSpacingForSteelArea(6, kBars, 5, 400, 60, 20, 415, 0, &spacing,
                                                &diameter), 0);
  // A spacing that rounds down to nothing: 1000 div 21 = 47, step 50.
  EXPECT_EQ(GetSlabBarDiaAndSpacingForSteelArea(6, kBars, 0, 1000, 150, 20, 415, 50, &spacing,
                                                &diameter), 0);
  // No usable bars at all.
  EXPECT_EQ(GetSlabDistributionBarSpacing(0, kBars, 0, 150, 20, 415, 0, &spacing, &diameter), 0);
  EXPECT_EQ(spacing, -1);
  ASSERT_EQ(TestServices().messages.shown.size(), 3u);
  for (const auto& m : TestServices().messages.shown) {
    EXPECT_EQ(m.text, kNoBar);
    EXPECT_EQ(m.title, "Varek");
  }
}

TEST(BarSelection, DistributionBars) {
  int spacing = 0, diameter = 0;
  // 0.15 % of 1000 x 120 for Fe 250 = 180 mm2: 8 mm (50), 180 div 50 + 1 = 4 -> 250.
  ASSERT_EQ(GetSlabDistributionBarSpacing(6, kBars, 0, 120, 20, 250, 0, &spacing, &diameter), 1);
  EXPECT_EQ(diameter, 8);
  EXPECT_EQ(spacing, 250);
}

TEST(BarSelection, SideFaceBars) {
  int dia = 0, n = 0;
  // 962 deep, 300 wide, cover 25: 144 mm2 a face; 12 mm: one bar gives 450,
  // two give exactly 300, which is accepted.
  ASSERT_EQ(GetSideFaceBarDetails(6, kBars, 2, 962, 300, 25, 40, &dia, &n), 1);
  EXPECT_EQ(dia, 12);
  EXPECT_EQ(n, 2);
  // A minimum-diameter index beyond the list selects its largest bar.
  ASSERT_EQ(GetSideFaceBarDetails(6, kBars, 99, 962, 300, 25, 40, &dia, &n), 1);
  EXPECT_EQ(dia, 25);
  // Every diameter below the minimum spacing: 0 and no message.
  EXPECT_EQ(GetSideFaceBarDetails(6, kBars, 0, 800, 3000, 25, 290, &dia, &n), 0);
  EXPECT_TRUE(TestServices().messages.shown.empty());
  // Exactly the minimum spacing: the message.
  // 12 mm on 962 x 300: s = 300 with two bars; a minimum spacing of 300.
  EXPECT_EQ(GetSideFaceBarDetails(6, kBars, 2, 962, 300, 25, 300, &dia, &n), 0);
  ASSERT_EQ(TestServices().messages.shown.size(), 1u);
  EXPECT_EQ(TestServices().messages.shown[0].text,
            "Side Face bars cannot be provided due to available bar restriction.\n"
            "Please add higher dia bars to available list and redesign.");
  EXPECT_EQ(GetSideFaceBarDetails(0, kBars, 0, 962, 300, 25, 40, &dia, &n), 0);
}

// IS 456 26.5.1.3: each face at least 0.05 % of b D (never fewer bars than
// that area asks), the bars at most 300 mm or the web thickness apart. The
// hand count: the fewest bars of the smallest allowed diameter meeting both.
TEST(BarSelection, SideFaceBarsCarryTheirAreaWithinTheirSpacing) {
  struct Case {
    int D, b, inset;  // inset: cover and stirrup
    int dia, bars;    // by hand
  } cases[] = {
      // 69 mm2 a face: one 12 mm bar; 600 - 66 - 12 = 522 over two gaps is
      // 261 > 230, so two bars (174).
      {600, 230, 33, 12, 2},
      // 92 mm2: one bar; 722 over 4 gaps = 180 <= 230 needs three.
      {800, 230, 33, 12, 3},
      // 280.3 mm2: 2.48 bars of 12 mm give three, not the nearest two.
      {975, 575, 33, 12, 3},
      // 1200 x 400: 240 mm2 is 2.12 bars, three; 1122 / 4 = 280 <= 300.
      {1200, 400, 33, 12, 3},
  };
  for (const auto& c : cases) {
    int dia = 0, n = 0;
    ASSERT_EQ(GetSideFaceBarDetails(6, kBars, 2, c.D, c.b, c.inset, 25, &dia, &n), 1) << c.D;
    EXPECT_EQ(dia, c.dia) << c.D;
    EXPECT_EQ(n, c.bars) << c.D << " x " << c.b;
    const double face = 0.0005 * c.D * c.b, bar = 3.14159265 / 4 * dia * dia;
    const int height = c.D - 2 * c.inset - dia;
    EXPECT_GE(n * bar, face) << c.D;
    EXPECT_LE(height / (n + 1), std::min(300, c.b)) << c.D;
    EXPECT_TRUE((n - 1) * bar < face || height / n > std::min(300, c.b)) << c.D << ": not the fewest";
  }
}

TEST(BarSelection, DevelopmentLength) {
  // M20 (code 4), Fe 415 (not code 3), 16 mm in tension: 16 x 361.05 / (4 x 1.5 x 1.6).
  EXPECT_NEAR(GetDevelopmentLength(4, 2, 16, 1), 601.75, 0.01);
  EXPECT_NEAR(GetDevelopmentLength(4, 2, 16, 0), 601.75 / 1.25, 0.01);
  EXPECT_NEAR(GetDevelopmentLength(9, 3, 16, 1), 16 * 435 / (4 * 1.2 * 1.6), 0.01);
}

}  // namespace
