// The Design command: a hand-worked beam in three unit systems, rounding of
// the zone and the spacings, the stops and their messages, ductile detailing.
#include <QPushButton>
#include <cmath>

#include "beam_fixture.h"

using namespace pages;

TEST_F(BeamPageTest, WorkedBeamDesign) {
  TypeWorkedBeam();
  page->OnDesign();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  // d = 450 - 25 cover - 8 stirrup - 16/2; Mu = 1.5 x 50 kN.m, Mu/bd2 = 1.949.
  EXPECT_DOUBLE_EQ(BeamData.EffectiveCover, 41);
  EXPECT_EQ(Text(IDC_BEAM_EFF_DEPTH), "409");
  EXPECT_DOUBLE_EQ(BeamData.Actions[BEAM_LEFT][ACTION_HOGGING], 75e6);
  EXPECT_NEAR(page->Outcome().top[BEAM_LEFT], 583, 3);
  // Bottom: the minimum tension steel 0.85 b d / fy at the depth of its
  // 12 mm bars, d = 411, rounded up to the whole mm2.
  EXPECT_DOUBLE_EQ(page->Outcome().bottom[BEAM_LEFT], std::ceil(0.85 * 230 * 411 / 415));
  EXPECT_STREQ(page->Detail().GetLayerText(FACE_TOP, SECTION_LEFT, 1), "3-16#");
  EXPECT_EQ(Text(IDC_BEAM_LEFT_ACTUAL_TOP), "603");
  EXPECT_TRUE(page->SaveButton()->isEnabled());
  EXPECT_TRUE(page->RedrawButton()->isEnabled());
  // The closely spaced zone: 4000 / 4 = 1000, an exact multiple, gains 50.
  EXPECT_DOUBLE_EQ(page->Outcome().zone, 1050);
  // Shown spacing: the required one rounded down to the 25 mm step.
  EXPECT_EQ(Text(IDC_BEAM_LEFT_ACTUAL_SPACING), std::to_string(page->DrawnSpacing(BEAM_LEFT)));
  EXPECT_EQ(page->DrawnSpacing(BEAM_LEFT) % 25, 0);
  // Minimum shear steel with Fe415 stirrups: 0.87 x 415 x 2 x 50.27 / (0.4 x 230), capped at 300.
  EXPECT_NEAR(BeamData.NominalSpacing, 300, 1e-9);
}

TEST_F(BeamPageTest, SameBeamInEveryUnitSystemGivesTheSameResults) {
  std::vector<std::vector<std::string>> results;
  for (int u : {UNITS_N_MM, UNITS_KN_M, UNITS_KG_CM}) {
    VarekResetState();
    page = std::make_unique<CBeamPage>();
    page->InitDialog();
    TypeWorkedBeam(u);
    page->OnDesign();
    ASSERT_TRUE(Messages().empty());
    std::vector<std::string> r;
    for (const auto& section : kBeamDesignIds)
      for (int id : section) r.push_back(Text(id));
    for (const auto& section : kBeamActualIds)
      for (int id : section) r.push_back(Text(id));
    r.push_back(page->Detail().GetLayerText(FACE_TOP, SECTION_LEFT, 1));
    r.push_back(std::to_string(page->Outcome().zone));
    results.push_back(r);
  }
  EXPECT_EQ(results[0], results[1]);
  EXPECT_EQ(results[0], results[2]);
}

TEST_F(BeamPageTest, ZoneAndSpacingRounding) {
  struct Zone {
    double span;
    double zone;
  } zones[] = {{4000, 1050}, {4100, 1050}, {4199, 1050}, {4200, 1100}};
  for (const auto& z : zones) {
    TypeWorkedBeam();
    Type(IDC_BEAM_SPAN, z.span);
    page->OnDesign();
    EXPECT_DOUBLE_EQ(page->Outcome().zone, z.zone) << z.span;
  }
  struct Spacing {
    int step;
    double required;
    int shown;
  } spacings[] = {{25, 149.9, 125}, {25, 150, 150}, {10, 149.9, 140}, {75, 149.9, 75}, {50, 49.9, 0}};
  for (const auto& s : spacings) {
    EXPECT_EQ(RoundedSpacing(s.required, s.step), s.shown) << s.step << " " << s.required;
  }
}

TEST_F(BeamPageTest, DesignStopsAndTheirMessages) {
  struct Case {
    const char* what;
    std::function<void(BeamPageTest&)> set;
    const char* message;
  } cases[] = {
      {"breadth 0", [](BeamPageTest& t) { t.Type(IDC_BEAM_BREADTH, 0); },
       "Beam breadth and depth must both be greater than zero.\n\nRevise Section and try again."},
      {"depth 0", [](BeamPageTest& t) { t.Type(IDC_BEAM_DEPTH, 0); },
       "Beam breadth and depth must both be greater than zero.\n\nRevise Section and try again."},
      {"4 %",
       [](BeamPageTest& t) { t.Type(IDC_BEAM_LEFT_HOGGING, 400e6); },
       "Beam section inadequate for Moment.\n Percent of steel exceeds maximum of 4.0% allowed.\n\nRevise Section "
       "and try again."},
      {"no effective depth",
       [](BeamPageTest& t) { t.Type(IDC_BEAM_DEPTH, 30); },
       "Effective depth of the beam is zero or less.\nIncrease the depth, or reduce the cover, the bar size or the "
       "number of layers.\n\nRevise Section and try again."},
      {"no room for a bar",
       [](BeamPageTest& t) { t.Type(IDC_BEAM_BREADTH, 60); },
       "Beam breadth cannot hold one main bar within its clear covers and stirrups.\n\nRevise Section and try "
       "again."},
      {"no span",
       [](BeamPageTest& t) { t.Type(IDC_BEAM_SPAN, 0); },
       "Span of the beam is zero.\nThe bars' lengths along the span need the span.\n\nEnter the span and try "
       "again."},
      {"ductile without span",
       [](BeamPageTest& t) {
         BeamSettings.Ductile = 1;
         t.Type(IDC_BEAM_SPAN, 0);
       },
       "Span of the beam is zero.\nDuctile detailing needs the span for the design shear.\n\nEnter the span and try "
       "again."},
      {"left shear",
       [](BeamPageTest& t) { t.Type(IDC_BEAM_LEFT_SHEAR, 900e3); },
       "Beam section inadequate for left span Shear.\n\nRevise Section and try again."},
      {"right shear",
       [](BeamPageTest& t) { t.Type(IDC_BEAM_RIGHT_SHEAR, -900e3); },
       "Beam section inadequate for right span Shear.\n\nRevise Section and try again."},
      {"mid shear",
       [](BeamPageTest& t) { t.Type(IDC_BEAM_MID_SHEAR, 900e3); },
       "Beam section inadequate for mid span Shear.\n\nRevise Section and try again."},
  };
  for (const auto& c : cases) {
    VarekResetState();
    testing_support::TestServices().messages.shown.clear();
    page = std::make_unique<CBeamPage>();
    page->InitDialog();
    TypeWorkedBeam();
    c.set(*this);
    page->OnDesign();
    if (c.message) {
      ASSERT_EQ(Messages().size(), 1u) << c.what;
      EXPECT_EQ(Messages()[0], c.message) << c.what;
    } else {
      EXPECT_TRUE(Messages().empty()) << c.what;
    }
    EXPECT_FALSE(page->SaveButton()->isEnabled()) << c.what;
    EXPECT_FALSE(page->HasDesign()) << c.what;
    // Nothing unreadable reaches the page: Design stays available.
    EXPECT_EQ(Text(IDC_BEAM_LEFT_DESIGN_TOP), "0") << c.what;
    EXPECT_TRUE(page->DesignButton()->isEnabled()) << c.what;
  }
}

TEST_F(BeamPageTest, DetailingErrorZeroesTheFailedFace) {
  TypeWorkedBeam();
  Pick(IDC_BEAM_LEGS, 6);  // eight legs cannot stand in 230 mm
  BeamSettings.Ductile = 1;
  page->OnDesign();
  ASSERT_FALSE(Messages().empty());
  EXPECT_NE(Messages()[0].find("shear legs"), std::string::npos) << Messages()[0];
  EXPECT_EQ(Messages().size(), 1u);  // no ductile shear from stale areas
  for (int s = 0; s < 3; ++s) EXPECT_EQ(page->ActualValue(s, 0), 0) << s;
  EXPECT_FALSE(page->Detail().IsDetailed());
  EXPECT_FALSE(page->SaveButton()->isEnabled()) << "bars that cannot be laid out stop the Design";
  // The unfactored input shear stays: the ductile shear was not evaluated.
  EXPECT_DOUBLE_EQ(BeamData.Actions[BEAM_LEFT][ACTION_SHEAR], 0);
}

TEST_F(BeamPageTest, DuctileDesignRaisesShearsAndEnds) {
  TypeWorkedBeam();
  Type(IDC_BEAM_LEFT_SHEAR, 40e3);
  Type(IDC_BEAM_RIGHT_SHEAR, 40e3);
  Type(IDC_BEAM_MID_SAGGING, -30e6);
  BeamSettings.Ductile = 1;
  BeamSettings.GravityLoad = 40e3;  // total over the span, N
  page->OnDesign();
  for (const auto& m : Messages()) ADD_FAILURE() << m;
  ASSERT_TRUE(page->HasDesign());
  // IS 13920: the bottom steel at a support is at least half the top steel.
  EXPECT_GE(page->ActualValue(BEAM_LEFT, 1), page->ActualValue(BEAM_LEFT, 0) / 2 - 1);
  // The design shear from the hinge moments and 1.2 x 0.5 x w x L exceeds 1.5 x 40 kN.
  EXPECT_GT(BeamData.Actions[BEAM_LEFT][ACTION_SHEAR], 60e3);
  EXPECT_DOUBLE_EQ(BeamData.GravityLoadW, 40e3 / 4000);
}

TEST_F(BeamPageTest, GravityLoadPerUnitSpanIsConvertedToNewtonsPerMillimetre) {
  TypeWorkedBeam(UNITS_KN_M);
  BeamSettings.Ductile = 1;
  BeamSettings.LoadMode = 1;
  BeamSettings.GravityLoad = 12;  // kN/m
  page->OnDesign();
  EXPECT_NEAR(BeamData.GravityLoadW, 12, 1e-9);  // 12 kN/m = 12 N/mm
  BeamSettings.LoadMode = 0;
  BeamSettings.GravityLoad = 48;  // kN over 4 m
  page->OnDesign();
  EXPECT_NEAR(BeamData.GravityLoadW, 12, 1e-9);
}

TEST_F(BeamPageTest, SaveIsWithdrawnByAnyChangeAfterDesign) {
  TypeWorkedBeam();
  page->OnDesign();
  ASSERT_TRUE(page->SaveButton()->isEnabled());
  Type(IDC_BEAM_MID_TORSION, 1);
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  page->OnDesign();
  ASSERT_TRUE(page->SaveButton()->isEnabled());
  Pick(IDC_BEAM_MAIN_BARS, 4);
  EXPECT_FALSE(page->SaveButton()->isEnabled());
}

// A flanged mid span's stirrups are those of its web, as a rectangular
// beam's of the same web would be, tau_c from the bottom steel that the
// sagging moment stretches: the flange needs less of it than a rectangle,
// so its stirrups stand closer.
TEST_F(BeamPageTest, FlangedMidSpanTakesTheStirrupsOfItsWeb) {
  double spacing[2] = {};
  for (int type : {BEAM_RECTANGULAR, BEAM_TEE}) {
    VarekResetState();
    page = std::make_unique<CBeamPage>();
    page->InitDialog();
    TypeWorkedBeam();
    BeamSettings.BeamType = type;
    Type(IDC_BEAM_MID_SHEAR, 100e3);
    Type(IDC_BEAM_MID_SAGGING, -40e6);
    page->OnDesign();
    ASSERT_TRUE(page->HasDesign());
    spacing[type == BEAM_TEE] = page->Outcome().spacing[BEAM_MID];
  }
  EXPECT_GT(BeamData.FlangeWidth, 230);
  EXPECT_LT(spacing[1], spacing[0]);
  EXPECT_LT(spacing[0], BeamData.NominalSpacing);
}

TEST_F(BeamPageTest, EachDesignSwitchesTheView) {
  TypeWorkedBeam();
  int first = page->ViewFlag();
  page->OnDesign();
  EXPECT_NE(page->ViewFlag(), first);
  page->OnDesign();
  EXPECT_EQ(page->ViewFlag(), first);
}

// Sizes the edits accept but no beam has: Design returns with its message
// and leaves nothing that looks designed.
TEST_F(BeamPageTest, AbsurdSizesStopWithAMessage) {
  struct Case {
    const char* what;
    double span, breadth, depth;  // kN-m units: metres
    std::vector<std::string> messages;
  } cases[] = {
      {"a million metres deep", 4, 0.23, 999999,
       {"Number of bar layers required exceeds maximum allowed.\nPlease try increasing the bar diameter or beam "
        "depth and redesign."}},
      {"450 m deep over 6 km", 6000, 0.23, 450,
       {"Number of bar layers required exceeds maximum allowed.\nPlease try increasing the bar diameter or beam "
        "depth and redesign."}},
  };
  for (const auto& c : cases) {
    VarekResetState();
    testing_support::TestServices().messages.shown.clear();
    page = std::make_unique<CBeamPage>();
    page->InitDialog();
    TypeWorkedBeam(UNITS_KN_M);
    Type(IDC_BEAM_SPAN, c.span);
    Type(IDC_BEAM_BREADTH, c.breadth);
    Type(IDC_BEAM_DEPTH, c.depth);
    page->OnDesign();
    EXPECT_EQ(Messages(), c.messages) << c.what;
    EXPECT_FALSE(page->SaveButton()->isEnabled()) << c.what;
    EXPECT_FALSE(page->HasDesign()) << c.what;
  }
}

// A beam the method does not cover is designed with a warning: a deep beam
// (IS 456 Cl. 29.1) and a span beyond the lateral stability limit (Cl. 23.3).
TEST_F(BeamPageTest, DeepAndSlenderBeamsAreWarnedAbout) {
  const std::string deep =
      "Effective span to overall depth is below 2.0 (simply supported) or 2.5 (continuous): this is a deep beam "
      "(IS 456 Cl. 29.1).\nThe flexure and shear design used here does not apply to deep beams; design it as a "
      "deep beam.";
  const std::string slender =
      "Span exceeds the lateral stability limit of IS 456 Cl. 23.3 (60 b or 250 b^2/d, whichever is less).\n"
      "Provide lateral restraints within that distance or revise the section.";
  struct Case {
    const char* what;
    double span, leftHogging;  // mm, N.mm
    std::vector<std::string> messages;
  } cases[] = {
      {"continuous, span/D 2.4", 1080, 50e6, {deep}},
      {"continuous, span/D 2.5", 1125, 50e6, {}},
      {"simply supported, span/D 2.4", 1080, 0, {}},
      {"simply supported, span/D 1.9", 855, 0, {deep}},
      {"span 60 b", 13800, 50e6, {}},
      {"span beyond 60 b", 13900, 50e6, {slender}},
  };
  for (const auto& c : cases) {
    VarekResetState();
    testing_support::TestServices().messages.shown.clear();
    page = std::make_unique<CBeamPage>();
    page->InitDialog();
    TypeWorkedBeam();
    Type(IDC_BEAM_SPAN, c.span);
    Type(IDC_BEAM_LEFT_HOGGING, c.leftHogging);
    page->OnDesign();
    EXPECT_EQ(Messages(), c.messages) << c.what;
    EXPECT_TRUE(page->HasDesign()) << c.what;
    EXPECT_TRUE(page->SaveButton()->isEnabled()) << c.what;
  }
}
