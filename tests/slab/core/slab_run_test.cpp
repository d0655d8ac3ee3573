// The Design command's work without widgets: hand-worked panels, unit
// systems, span order, the one-way limit, the shown spacings and every way a
// design stops.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "slab_design.h"
#include "input_table.h"
#include "slab_fixture.h"
#include "tables.h"

using namespace pages;
using slab_test::Panel;
using slab_test::Settings;
using slab_test::StripSteel;

namespace {
constexpr int kRefusedInput = -1;  // a value the page's edits refuse: its own message
constexpr double kBar8 = 1000 * 3.14159265 / 4 * 64;  // mm2 per metre at 1 mm spacing

// One long edge discontinuous (basic ratio 20), 5 x 6 m, 130 mm, no live
// load: 231 mm2 at mid span, p = 0.22 %, Fig. 4 gives 1.70, allowed
// 20 x 1.70 = 34 < 5000 / 106 = 47.2.
SlabInputs DeflectionFailure() {
  SlabInputs in = Panel(5.0f, 6.0f);
  in.thickness = 130;
  in.live = 0;
  in.panelIndex = 2;
  return in;
}
}  // namespace

// Interior panel 3.5 x 4.5 m, ly/lx = 1.286: Table 26 alpha_x = 0.043 +
// 0.004 x 0.857 = 0.0464 (negative) and 0.032 + 0.004 x 0.857 = 0.0354
// (positive); alpha_y = 0.032 and 0.024. w lx2 = 16.875 x 3.5^2 = 206.7 kNm/m.
// dx = 150 - 20 - 4 = 126, dy = 126 - 8 = 118.
//   Mx- = 9.60 kNm: Ast = 219 mm2, 8 mm bars at 229.6 -> laid at 225,
//     223.4 mm2
//   Mx+ = 7.32 kNm: 166 mm2, raised to 0.12 % = 180 mm2 at 279.3 -> 275,
//     182.8 mm2
//   My- = 6.62, My+ = 4.96 kNm: both at the minimum 180 mm2 -> 275
// Distribution bars at min(5 x 126, 450) = 450. Deflection: p = 0.145 %,
// Fig. 4 gives 2.0, allowed 26 x 2 = 52 > 3500 / 126 = 27.8: passes.
TEST(SlabRun, TwoWayInteriorPanelWorkedByHand) {
  const SlabOutcome o = RunSlabDesign(Panel(3.5f, 4.5f), Settings());
  ASSERT_TRUE(o.designed) << o.status.StopMessage().text;
  EXPECT_FALSE(o.oneWay);
  const double wl2 = 0.016875 * 3500.0 * 3500.0 * 1000;
  const double t = (4500.0 / 3500.0 - 1.2) / 0.1;
  const double expected[4] = {StripSteel((0.043 + 0.004 * t) * wl2, 126, 150, 20, 415),
                              StripSteel((0.032 + 0.004 * t) * wl2, 126, 150, 20, 415),
                              StripSteel(0.032 * wl2, 118, 150, 20, 415),
                              StripSteel(0.024 * wl2, 118, 150, 20, 415)};
  EXPECT_NEAR(expected[0], 219, 1);
  const int shown[4] = {225, 275, 275, 275};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(o.astRequired[i], expected[i], 0.005 * expected[i]) << i;
    EXPECT_EQ(o.shownSpacing[i], shown[i]) << i;
    EXPECT_EQ(o.slab.BarSpacing[i], shown[i]) << i;
    EXPECT_NEAR(o.astProvided[i], kBar8 / shown[i], 0.01) << i;
  }
  EXPECT_EQ(o.slab.DistributionSpacing, 450);
  // The record and identifier hold the design for the report and drawing.
  EXPECT_EQ(SlabData.Lx, 3500);
  EXPECT_EQ(SlabData.Ly, 4500);
  EXPECT_EQ(SlabData.PanelType, 1);
  EXPECT_FLOAT_EQ(SlabData.SelfWeight, 0.00375f);
  EXPECT_FLOAT_EQ(o.selfWeight, 0.00375f);
  EXPECT_EQ(SlabData.Fck, 20);
  EXPECT_STREQ(SlabId, "S1");
}

// One-way panel 3 x 6.5 m (ratio 2.17), four edges discontinuous, with 10 mm
// main bars: M = 16.875 x 3^2 / 8 = 18.98 kNm/m at d = 125: Ast = 455 + 1
// mm2, bars at 172 -> 150; distribution 0.12 % of 150 x 1000 + 1 = 181 mm2
// of 8 mm bars at 277.7 -> 275. No top steel.
TEST(SlabRun, OneWayPanelWorkedByHand) {
  SlabInputs in = Panel(3.0f, 6.5f);
  in.panelIndex = 8;
  in.shortBarDia = 10;
  const SlabOutcome o = RunSlabDesign(in, Settings());
  ASSERT_TRUE(o.designed) << o.status.StopMessage().text;
  EXPECT_TRUE(o.oneWay);
  const double main = StripSteel(16.875e-3 * 3000.0 * 3000.0 / 8 * 1000, 125, 150, 20, 415) + 1;
  EXPECT_NEAR(main, 456, 1);
  EXPECT_NEAR(o.astRequired[1], main, 0.005 * main);
  EXPECT_FLOAT_EQ(o.astRequired[3], 181);
  EXPECT_EQ(o.astRequired[0], 0);
  EXPECT_EQ(o.astRequired[2], 0);
  const int shown[4] = {0, 150, 0, 275};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(o.shownSpacing[i], shown[i]) << i;
}

// An interior one-way panel 3.8 x 8 m typed in kN and m: 160 mm, M25, 10 mm
// main bars, self weight 4, floor finish 1, live load 4 kN/m2. IS 456
// Table 12 (dead load 7.5 and live load 6 kN/m2 factored):
//   support (7.5/10 + 6/9) x 3.8^2 = 20.46 kNm/m at d = 135: 444 + 1 mm2,
//     10 mm bars at 176.5 -> 175;
//   span (7.5/16 + 6/12) x 3.8^2 = 13.99 kNm/m: 298 + 1 mm2 at 262.7 -> 250;
//   distribution 0.12 % of 160 x 1000 + 1 = 193 mm2, 8 mm bars at 260.4 -> 250.
// Checked as continuous with the bars laid (IS 456 Fig. 4, fs = 0.58 fy x
// 299 / 314.2): L/d = 28.1 within 26 x 1.76 = 45.9.
TEST(SlabRun, ContinuousOneWayPanelWorkedByHand) {
  SlabInputs in = Panel(3.8f, 8.0f, UNITS_KN_M);
  in.thickness = 0.16f;
  in.live = 4;
  in.floorFinish = 1;
  in.partition = 0;
  in.shortBarDia = 10;
  SlabSettingsSet set = Settings(UNITS_KN_M);
  set.record.ConcreteIndex = 2;  // M25
  const SlabOutcome o = RunSlabDesign(in, set);
  ASSERT_TRUE(o.designed) << o.status.StopMessage().text;
  ASSERT_TRUE(o.oneWay);
  const double support = StripSteel((7.5 / 10 + 6.0 / 9) * 3.8 * 3.8 * 1e6, 135, 160, 25, 415) + 1;
  const double span = StripSteel((7.5 / 16 + 6.0 / 12) * 3.8 * 3.8 * 1e6, 135, 160, 25, 415) + 1;
  EXPECT_NEAR(support, 445, 0.5);
  EXPECT_NEAR(o.astRequired[0], support, 0.003 * support);
  EXPECT_NEAR(o.astRequired[1], span, 0.003 * span);
  const int shown[4] = {175, 250, 0, 250};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(o.shownSpacing[i], shown[i]) << i;
  // A one-way panel has no corner steel; its shear is given.
  EXPECT_EQ(SlabCornerText(o, true), "none");
  EXPECT_EQ(SlabCornerText(o, false), "none");
  EXPECT_EQ(SlabShearText(o).rfind("\u03c4v = 0.204 \u2264 k\u00b7\u03c4c = ", 0), 0u) << SlabShearText(o);
  // Both long edges discontinuous: simply supported, 536 mm2 at mid span,
  // 10 mm bars at 146.4 laid at 125 (628.3 mm2). Deflection with the bars
  // laid: pt 0.465, fs = 240.7 x 536 / 628.3 = 205.5, Fig. 4 gives 1.473,
  // 20 x 1.473 = 29.5 allows 28.1 (536 mm2 as laid would allow only 26.7).
  in.panelIndex = 5;
  const SlabOutcome simple = RunSlabDesign(in, set);
  ASSERT_TRUE(simple.designed) << simple.status.StopMessage().text;
  EXPECT_NEAR(simple.astRequired[1], StripSteel(13.5 * 3.8 * 3.8 / 8 * 1e6, 135, 160, 25, 415) + 1, 1.5);
  EXPECT_EQ(simple.shownSpacing[1], 125);
  EXPECT_NEAR(simple.astProvided[1], 628.3, 0.05);
  EXPECT_EQ(simple.shownSpacing[0], 0);
}

// The corner steel of a two-adjacent-edges panel 3.5 x 4.2 m (type 4) as the
// page shows it: one corner with both edges discontinuous takes 3/4 of the
// 211.7 mm2 at mid span (158.8), two corners with one edge continuous 3/8
// (79.4), 8 mm bars at 317 and 633 laid at 300, Lx/5 = 700 each way.
TEST(SlabRun, CornerSteelAndShearTexts) {
  SlabInputs in = Panel(3.5f, 4.2f);
  in.panelIndex = 3;
  const SlabOutcome o = RunSlabDesign(in, Settings());
  ASSERT_TRUE(o.designed) << o.status.StopMessage().text;
  const double mid = StripSteel(0.045 * 16.875 * 3.5 * 3.5 * 1e6, 126, 150, 20, 415);
  EXPECT_NEAR(o.corners.fullArea, 0.75 * mid, 0.5);
  EXPECT_EQ(SlabCornerText(o, true), "1 corner: 159 mm\u00b2/m, 8# @ 300 c/c, 700 each way");
  EXPECT_EQ(SlabCornerText(o, false), "2 corners: 79 mm\u00b2/m, 8# @ 300 c/c, 700 each way");
  // An interior panel has none; no design, no text.
  in.panelIndex = 0;
  EXPECT_EQ(SlabCornerText(RunSlabDesign(in, Settings()), true), "none");
  EXPECT_EQ(SlabCornerText(SlabOutcome{}, true), "");
  EXPECT_EQ(SlabShearText(SlabOutcome{}), "");
}

// The same panels typed in kN and m, N and mm, kg and cm, and with the long
// span typed first, design alike.
TEST(SlabRun, UnitSystemsAndSpanOrderGiveTheSameDesign) {
  for (auto spans : {std::pair{3.5f, 4.5f}, std::pair{3.0f, 6.5f}}) {
    const SlabOutcome ref = RunSlabDesign(Panel(spans.first, spans.second, 1), Settings(1));
    ASSERT_TRUE(ref.designed);
    for (int u = 0; u < 3; ++u) {
      for (bool longFirst : {false, true}) {
        SlabInputs in = Panel(spans.first, spans.second, u);
        if (longFirst) std::swap(in.shortSpan, in.longSpan);
        const SlabOutcome o = RunSlabDesign(in, Settings(u));
        ASSERT_TRUE(o.designed) << u;
        EXPECT_EQ(o.oneWay, ref.oneWay);
        EXPECT_FLOAT_EQ(o.slab.Lx, ref.slab.Lx) << u;
        EXPECT_FLOAT_EQ(o.slab.Ly, ref.slab.Ly) << u;
        EXPECT_LT(o.slab.Lx, o.slab.Ly);
        for (int i = 0; i < 4; ++i) {
          EXPECT_NEAR(o.astRequired[i], ref.astRequired[i], 1e-4 * ref.astRequired[i] + 1e-6) << u << " " << i;
          EXPECT_EQ(o.shownSpacing[i], ref.shownSpacing[i]) << u << " " << i;
        }
      }
    }
  }
  // The self weight is shown in the typed units: 3.75 kN/m2, 0.00375 N/mm2,
  // 0.0375 kg/cm2.
  EXPECT_FLOAT_EQ(SlabSelfWeight(0.15f, 0), 3.75f);
  EXPECT_FLOAT_EQ(SlabSelfWeight(150, 1), 0.00375f);
  EXPECT_FLOAT_EQ(SlabSelfWeight(15, 2), 0.0375f);
}

TEST(SlabRun, RatioOfExactlyTwoIsOneWay) {
  struct Case {
    float lx, ly;
    bool oneWay;
  } cases[] = {{3.0f, 6.0f, true}, {3.0f, 5.97f, false}, {6.0f, 3.0f, true}, {3.0f, 9.0f, true}, {3.0f, 3.0f, false}};
  for (const Case& c : cases) {
    SlabInputs in = Panel(c.lx, c.ly);
    in.thickness = 200;
    in.checkDeflection = 0;
    const SlabOutcome o = RunSlabDesign(in, Settings());
    ASSERT_TRUE(o.designed) << c.lx << " " << c.ly << " " << o.status.StopMessage().text;
    EXPECT_EQ(o.oneWay, c.oneWay) << c.lx << " " << c.ly;
  }
}

TEST(SlabRun, ShownSpacingsRoundDownToTheStep) {
  struct Case {
    float spacing;
    int step, shown;
  } cases[] = {{187.6f, 25, 175}, {187.6f, 0, 187}, {187.6f, 10, 180}, {187.6f, 75, 150},
               {300, 50, 300},    {299.9f, 50, 250}, {9.99f, 10, 0},    {3e38f, 25, 2147483625}};
  for (const Case& c : cases) EXPECT_EQ(ShownSpacing(c.spacing, c.step), c.shown) << c.spacing << " " << c.step;
  // Through a design: with the step 0 the spacings are only cut to whole mm.
  SlabSettingsSet set = Settings();
  set.spacingRound = 0;
  const SlabOutcome o = RunSlabDesign(Panel(3.5f, 4.5f), set);
  ASSERT_TRUE(o.designed);
  EXPECT_EQ(o.shownSpacing[0], static_cast<int>(o.slab.BarSpacing[0]));
  EXPECT_EQ(o.shownSpacing[0], 229);
  EXPECT_EQ(SlabData.SpacingRound, 0);
}

// IS 456 26.5.2.2: no bar of a slab thicker than D/8, 10 mm in an 80 mm
// panel 1.5 m across: nor the long-span bars of a one-way panel, which are
// its distribution bars, nor the settings' distribution bars under the top
// bars where the panel has top bars. A panel without top bars has no such
// distribution bars.
TEST(SlabRun, NoBarThickerThanAnEighthOfTheDepth) {
  struct Case {
    const char* what;
    float ly;
    int panelIndex;
    float longBar, distributionBar;
    int message;  // 0: designed
  } const cases[] = {
      {"one-way, 12 mm distribution bars", 3.5f, 8, 12, 8, kSlabDistributionDia},
      {"one-way, 10 mm distribution bars", 3.5f, 8, 10, 8, 0},
      {"one-way continuous, 12 mm under the top bars", 3.5f, 0, 8, 12, kSlabTopDistributionDia},
      {"one-way simply supported, 12 mm setting", 3.5f, 8, 8, 12, 0},
      {"two-way, 12 mm under the top bars", 2.0f, 0, 8, 12, kSlabTopDistributionDia},
      {"two-way without top bars, 12 mm setting", 2.0f, 8, 8, 12, 0},
  };
  for (const Case& c : cases) {
    SlabInputs in = Panel(1.5f, c.ly);
    in.thickness = 80;
    in.live = 0.002f;
    in.floorFinish = in.partition = 0;
    in.panelIndex = c.panelIndex;
    in.longBarDia = c.longBar;
    SlabSettingsSet set = Settings();
    set.distributionBarDia = c.distributionBar;
    const SlabOutcome o = RunSlabDesign(in, set);
    EXPECT_EQ(o.status.StopId(), c.message) << c.what;
    EXPECT_EQ(o.designed, c.message == 0) << c.what;
    if (c.message == 0) continue;
    // The check compares the 12 mm bar with D/8 = 80 / 8 = 10 mm.
    const DesignCheck* stop = o.status.StopCheck();
    ASSERT_NE(stop, nullptr) << c.what;
    EXPECT_EQ(stop->clause, "IS 456 26.5.2.2") << c.what;
    EXPECT_EQ(stop->value, 12) << c.what;
    EXPECT_EQ(stop->limit, 10) << c.what;
    EXPECT_EQ(stop->text, c.message == kSlabDistributionDia
                              ? "Long span bar dia (the distribution bars of a one-way slab) is greater than 1/8 "
                                "overall slab depth.\nDecrease the long span bar dia and try again."
                              : "Distribution bar dia of the slab settings is greater than 1/8 overall slab depth.\n"
                                "Decrease the distribution bar dia in the slab settings and try again.")
        << c.what;
  }
}

// Each way a Design stops names its message; checks of the typed values come
// first and leave the record and identifier as they were, and a stop in the
// routines leaves no results of an earlier design in the record.
TEST(SlabRun, EveryStopHasItsMessage) {
  const SlabOutcome good = RunSlabDesign(Panel(3.5f, 4.5f), Settings());
  ASSERT_TRUE(good.designed);
  struct Case {
    const char* what;
    void (*change)(SlabInputs&, SlabSettingsSet&);
    int message;
    int code;
    const char* text;
  } cases[] = {
      {"zero short span", [](SlabInputs& i, SlabSettingsSet&) { i.shortSpan = 0; }, kSlabZeroSpan, 0,
       "Slab spans or one of the spans is zero.\nPlease enter valid values and continue."},
      {"zero long span", [](SlabInputs& i, SlabSettingsSet&) { i.longSpan = 0.0001f; }, kSlabZeroSpan, 0,
       "Slab spans or one of the spans is zero.\nPlease enter valid values and continue."},
      {"zero thickness", [](SlabInputs& i, SlabSettingsSet&) { i.thickness = 0; }, kSlabZeroThickness, 0,
       "Slab thickness is zero.\nPlease enter valid value and continue."},
      {"zero cover", [](SlabInputs& i, SlabSettingsSet&) { i.cover = 0; }, kSlabZeroCover, 0,
       "Slab clear cover is zero.\nPlease enter valid value and continue."},
      {"overflowing span", [](SlabInputs& i, SlabSettingsSet& s) { s.units = 0, i.longSpan = 3e38f; },
       kSlabInvalidInput, 0, nullptr},
      {"negative load", [](SlabInputs& i, SlabSettingsSet&) { i.live = -1; }, kRefusedInput, 0,
       "Live load: Floating-point number is too negative.\n\nRevise the value and try again."},
      // A panel the list does not hold stops before the routines.
      {"panel type", [](SlabInputs& i, SlabSettingsSet&) { i.panelIndex = 9; }, kSlabPanelType, 0, nullptr},
      {"too thin", [](SlabInputs& i, SlabSettingsSet&) { i.thickness = 70; }, kSlabThin, 1,
       "Insufficient slab thickness.\n\nIncrease the slab thickness and try again."},
      {"bar above D/8", [](SlabInputs& i, SlabSettingsSet&) { i.shortBarDia = 20; }, kSlabBarDia, 5,
       "Main bar dia used in greater than 1/8 overall slab depth\nDecrease the bar dia and try again."},
      // d = 130 - 20 - 4 = 106: Lx / d = 5000 / 106 = 47.2; allowed 20 (one
      // long edge discontinuous) times the Fig. 4 factor of the steel laid.
      {"deflection", [](SlabInputs& i, SlabSettingsSet&) { i = DeflectionFailure(), i.id = "NEW"; },
       kSlabDeflection, 4,
       "Span / depth ratio 47.2 is greater than the allowable ratio 36.8 (IS 456 23.2.1).\n\n"
       "Increase the slab thickness and try again."},
      {"spacing below the step", [](SlabInputs& i, SlabSettingsSet& s) { s.spacingRound = 75, i.live = 0.03f; },
       kSlabSpacing, 6, nullptr},
      // A strip 1 m between walls, 200 mm, under 200 kN/m2: tau_v 0.57 above
      // k.tau_c 0.52 at d from the supports.
      {"shear",
       [](SlabInputs& i, SlabSettingsSet&) {
         i = Panel(1.0f, 2.5f), i.id = "NEW", i.thickness = 200, i.live = 0.2f, i.shortBarDia = 10;
         i.floorFinish = i.partition = 0, i.panelIndex = 8;
       },
       kSlabShear, 8,
       "Shear stress at the slab supports exceeds the shear strength of the slab (IS 456 40.2.1.1).\n\n"
       "Increase the slab thickness and try again."},
  };
  for (const Case& c : cases) {
    SlabInputs in = Panel(3.5f, 4.5f);
    in.id = "NEW";
    SlabSettingsSet set = Settings();
    c.change(in, set);
    const SlabOutcome o = RunSlabDesign(in, set);
    EXPECT_FALSE(o.designed) << c.what;
    EXPECT_TRUE(o.status.stopped) << c.what;
    if (c.message == kRefusedInput) {
      EXPECT_TRUE(o.status.refused) << c.what;
    } else {
      EXPECT_EQ(o.status.StopId(), c.message) << c.what;
    }
    EXPECT_EQ(o.errorCode, c.code) << c.what;
    if (c.text) {
      EXPECT_STREQ(o.status.StopMessage().text, c.text) << c.what;
    }
    EXPECT_STRNE(o.status.StopMessage().text, "") << c.what;
    if (c.message == kSlabShear) {
      // The stop compares what the routine found with the bars it laid:
      // 661 mm2/m laid as 10 @ 100 (785 mm2/m, pt 0.449 % at d = 175), so
      // tau_c = 0.458 N/mm2 (the formula behind Table 19) and k.tau_c =
      // 1.2 x 0.458 = 0.550, below tau_v = 307.5 x (0.5 - 0.175) / 175 = 0.571.
      const DesignCheck* shear = o.status.StopCheck();
      ASSERT_NE(shear, nullptr);
      EXPECT_EQ(shear->clause, "IS 456 40.2.1.1");
      EXPECT_NEAR(shear->value, 0.571, 0.001);
      EXPECT_NEAR(shear->limit, 0.550, 0.001);
      EXPECT_GT(shear->value, shear->limit);
    }
    if (c.code == 0) {
      // Stopped before the routines: the record keeps the last design whole.
      EXPECT_STREQ(SlabId, "S1") << c.what;
      EXPECT_EQ(SlabData.Lx, 3500) << c.what;
      EXPECT_EQ(SlabData.AstProvided[0], good.astProvided[0]) << c.what;
    } else {
      EXPECT_STREQ(SlabId, "NEW") << c.what;
      for (int i = 0; i < 4; ++i) EXPECT_EQ(SlabData.AstProvided[i], 0) << c.what;
      EXPECT_EQ(SlabData.DistributionSpacing, 0) << c.what;
    }
  }
  // Code 2 stops on the check of code 1; every code stops on a check with
  // words.
  const SlabDataRecord designed = good.slab;
  EXPECT_EQ(SlabStopCheckOfCode(2, designed).id, kSlabThin);
  EXPECT_EQ(SlabStopCheckOfCode(3, designed).id, kSlabMaxSteel);
  EXPECT_EQ(SlabStopCheckOfCode(99, designed).id, kSlabUnknownError);
  for (int code = 1; code <= 10; ++code) {
    const DesignCheck c = SlabStopCheckOfCode(code, designed);
    EXPECT_EQ(c.verdict, CheckVerdict::kFails) << code;
    EXPECT_FALSE(c.text.empty()) << code;
  }
}

// Values the page's edits and lists refuse stop the run with their message
// before anything is stored; none gives a result that is not a number.
TEST(SlabRun, AbsurdValuesStopWithTheirMessage) {
  struct Case {
    const char* what;
    void (*change)(SlabInputs&);
    const char* start;
  } cases[] = {
      {"factor 0", [](SlabInputs& i) { i.psf = 0; }, "Partial safety factor: Floating-point number is too negative."},
      {"span not a number", [](SlabInputs& i) { i.shortSpan = std::nanf(""); },
       "Short span: Floating-point number not in correct format."},
      {"thickness beyond the edit", [](SlabInputs& i) { i.thickness = std::numeric_limits<float>::infinity(); },
       "Thickness: Floating-point number is too large."},
      {"panel INT_MAX", [](SlabInputs& i) { i.panelIndex = INT_MAX; }, "Slab panel type is not one of the nine"},
      {"panel INT_MIN", [](SlabInputs& i) { i.panelIndex = INT_MIN; }, "Slab panel type is not one of the nine"},
      {"deflection box 2", [](SlabInputs& i) { i.checkDeflection = 2; },
       "Check deflection: Not an item of its pick list."},
  };
  const SlabOutcome good = RunSlabDesign(Panel(3.5f, 4.5f), Settings());
  ASSERT_TRUE(good.designed);
  for (const Case& c : cases) {
    SlabInputs in = Panel(3.5f, 4.5f);
    in.id = "NEW";
    c.change(in);
    const SlabOutcome o = RunSlabDesign(in, Settings());
    EXPECT_FALSE(o.designed) << c.what;
    ASSERT_TRUE(o.status.stopped) << c.what;
    const RunMessage m = o.status.StopMessage();
    ASSERT_NE(m.text, nullptr) << c.what;
    EXPECT_EQ(std::string(m.text).rfind(c.start, 0), 0u) << c.what << ": " << m.text;
    EXPECT_STREQ(SlabId, "S1") << c.what;
    EXPECT_EQ(SlabData.AstProvided[0], good.astProvided[0]) << c.what;
    EXPECT_TRUE(std::isfinite(o.selfWeight)) << c.what;
  }
}

// The deflection check runs only on request: a panel that fails it still
// designs with the box cleared.
TEST(SlabRun, DeflectionCheckOnRequest) {
  SlabInputs in = DeflectionFailure();
  const SlabOutcome failed = RunSlabDesign(in, Settings());
  EXPECT_EQ(failed.status.StopId(), kSlabDeflection);
  // The check compares what its clause compares: Lx / d = 5000 / (130 - 20
  // - 4) = 47.17 with the ratio allowed, the figures its words give.
  const DesignCheck* stop = failed.status.StopCheck();
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->clause, "IS 456 23.2.1");
  EXPECT_NEAR(stop->value, 5000.0 / 106, 1e-4);
  EXPECT_NEAR(stop->limit, 36.8, 0.05);
  EXPECT_GT(stop->value, stop->limit);
  EXPECT_EQ(stop->text.rfind(platform::Format("Span / depth ratio %.1f is greater than the allowable ratio %.1f",
                                              stop->value, stop->limit),
                             0),
            0u)
      << stop->text;

  // A thicker panel passes the check and keeps it, with its figures.
  in.thickness = 200;
  const SlabOutcome passed = RunSlabDesign(in, Settings());
  ASSERT_TRUE(passed.designed);
  const DesignCheck* check = SlabCheckMade(passed, kSlabDeflection);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->verdict, CheckVerdict::kPasses);
  EXPECT_NEAR(check->value, 5000.0 / (200 - 20 - 4), 1e-3);
  EXPECT_LE(check->value, check->limit);
  EXPECT_TRUE(passed.status.Notes().empty());

  in = DeflectionFailure();
  in.checkDeflection = 0;
  const SlabOutcome o = RunSlabDesign(in, Settings());
  EXPECT_TRUE(o.designed);
  EXPECT_GT(o.astRequired[1], 0);
  EXPECT_EQ(SlabCheckMade(o, kSlabDeflection), nullptr);
}
