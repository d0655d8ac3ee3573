// The Beam page as a form: controls, hints, lists, Design enabling and its
// tool tip.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "beam_fixture.h"
#include "string_table.h"
#include "validated_edits.h"

using namespace pages;

TEST_F(BeamPageTest, ControlsHaveTheirIdsKindsAndHints) {
  {  // the kinds by their plain names, within this block only
    using enum ControlKind;
    // Sections are sampled rather than listed in full: hogging from the left, sagging from the
    // middle, torsion and shear from the right.
    ExpectControls({
        {IDC_BEAM_ID, Name},
        {IDC_BEAM_SPAN, Float},
        {IDC_BEAM_BREADTH, Float},
        {IDC_BEAM_DEPTH, Float},
        {IDC_BEAM_EFF_DEPTH, Result},
        {IDC_BEAM_CONCRETE, List},
        {IDC_BEAM_MAIN_STEEL, List},
        {IDC_BEAM_SHEAR_STEEL, List},
        {IDC_BEAM_MAIN_BARS, List},
        {IDC_BEAM_SHEAR_BARS, List},
        {IDC_BEAM_LAYERS, List},
        {IDC_BEAM_LEGS, List},
        {IDC_BEAM_LEFT_HOGGING, Float},
        {IDC_BEAM_MID_SAGGING, Float},
        {IDC_BEAM_RIGHT_TORSION, Float},
        {IDC_BEAM_RIGHT_SHEAR, Float},
        {IDC_BEAM_LEFT_DESIGN_SPACING, Result},
        {IDC_BEAM_RIGHT_DESIGN_SPACING, Result},
        {IDC_BEAM_LEFT_ACTUAL_BOTTOM, Float},
        {IDC_BEAM_MID_ACTUAL_SPACING, Float},
        {IDC_BEAM_DESIGN, Button},
        {IDC_BEAM_SAVE, Button},
        {IDC_BEAM_OUTPUT, Button},
        {IDC_BEAM_REDRAW, Button},
        {IDC_BEAM_SETTINGS, Button},
        {IDC_BEAM_NOMENCLATURE, Button},
        {IDC_BEAM_FRAME, Frame},
        {IDC_BEAM_INPUT_FRAME, Frame},
    });
  }
  // The "Actual" values are shown, not typed.
  EXPECT_TRUE(Edit(IDC_BEAM_MID_ACTUAL_TOP)->isReadOnly());
}

// Nothing is typed or picked here, so the expected values are what the page shows straight after
// InitDialog.
TEST_F(BeamPageTest, InitialisationShowsTheRecordsAndLists) {
  EXPECT_EQ(Text(IDC_BEAM_ID), "B1");
  EXPECT_EQ(Text(IDC_BEAM_BREADTH), "0");
  EXPECT_EQ(List(IDC_BEAM_CONCRETE)->currentText().toStdString(), "M15");
  EXPECT_EQ(List(IDC_BEAM_SHEAR_STEEL)->currentText().toStdString(), "F415");
  EXPECT_EQ(List(IDC_BEAM_LAYERS)->currentText().toStdString(), "1");
  EXPECT_EQ(List(IDC_BEAM_LEGS)->currentText().toStdString(), "2");
  ASSERT_EQ(List(IDC_BEAM_MAIN_BARS)->count(), 9);  // 8 .. 28 mm in use
  EXPECT_EQ(List(IDC_BEAM_MAIN_BARS)->itemText(8).toStdString(), "28");
  // The records must agree with the lists before any pick: M15 gives 15 and F415 gives 415.
  EXPECT_DOUBLE_EQ(BeamData.Fck, 15);
  EXPECT_DOUBLE_EQ(BeamData.Fys, 415);
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  EXPECT_FALSE(page->RedrawButton()->isEnabled());
  // Design is enabled although the breadth is still 0, because enabling looks at whether the
  // entries are acceptable as input and zero is within "0 or positive". Save and Redraw start
  // disabled, as no design exists yet.
  EXPECT_TRUE(page->DesignButton()->isEnabled());
  EXPECT_EQ(page->DesignButton()->toolTip().toStdString(), "OK to proceed");
}

TEST_F(BeamPageTest, DesignEnablingAndToolTipAtTheBoundaries) {
  struct Case {
    int id;
    const char* text;
    bool enabled;
    // String table id of the expected reason. 203 goes with the enabled rows; a refused row has
    // the id of its own fault, so an empty real (184) and an empty beam id (200) are told apart.
    int tip;
  } cases[] = {
      {IDC_BEAM_LEFT_SAGGING, "-10", true, 203},
      {IDC_BEAM_LEFT_SAGGING, "10", false, 185},   // a positive sagging moment
      {IDC_BEAM_MID_HOGGING, "10", true, 203},
      {IDC_BEAM_MID_HOGGING, "-10", false, 188},   // a negative hogging moment
      {IDC_BEAM_RIGHT_TORSION, "-10", true, 203},  // torsion and shear take either sign
      {IDC_BEAM_ID, "B234567", true, 203},
      {IDC_BEAM_ID, "B2345678", false, 201},       // eight characters
      {IDC_BEAM_ID, "", false, 200},
      {IDC_BEAM_DEPTH, "", false, 184},            // an empty field
      {IDC_BEAM_BREADTH, "-1", false, 188},
      {IDC_BEAM_SPAN, "1e", false, 183},
  };
  for (const auto& c : cases) {
    // The old text is put back at the end of the pass so that a row is judged on its own field.
    // Without that, the refused sagging moment of 10 would keep Design disabled for the next row,
    // which expects it enabled.
    QString old = Edit(c.id)->text();
    Type(c.id, QString::fromLatin1(c.text));
    EXPECT_EQ(page->DesignButton()->isEnabled(), c.enabled) << c.id << " " << c.text;
    EXPECT_EQ(page->DesignToolTipId(), c.tip) << c.id << " " << c.text;
    // The specified text comes first; a refused real adds a line naming it.
    EXPECT_EQ(page->DesignButton()->toolTip().split('\n').front().toStdString(), shell::LoadString(c.tip));
    Type(c.id, old);
  }
  // The first unusable edit in the page's order names the reason.
  Type(IDC_BEAM_SPAN, QStringLiteral(""));
  // Both fields are now unusable: the empty span alone would give 184 and the negative depth gives
  // 188. Depth comes before span in the page's order, so 188 is expected even though the span was
  // spoilt first.
  Type(IDC_BEAM_DEPTH, QStringLiteral("-5"));
  EXPECT_EQ(page->DesignToolTipId(), 188);
}

// A refused real's tool tip keeps its text and names the input with what it
// accepts in the page's units: the sign convention of the signed moments.
TEST_F(BeamPageTest, RefusedValueToolTipNamesTheInputItsRangeAndUnits) {
  struct Case {
    int units;
    int id;
    const char* text;
    const char* tip;
  } cases[] = {
      {UNITS_KN_M, IDC_BEAM_LEFT_SAGGING, "10",
       "Floating-point number is too large\nLeft span sagging moment: 0 or negative, kN\u00b7m"},
      {UNITS_N_MM, IDC_BEAM_MID_HOGGING, "-10",
       "Floating-point number is too negative\nMid span hogging moment: 0 or positive, N\u00b7mm"},
      {UNITS_KG_CM, IDC_BEAM_RIGHT_SAGGING, "1",
       "Floating-point number is too large\nRight span sagging moment: 0 or negative, kg\u00b7cm"},
      {UNITS_KG_CM, IDC_BEAM_BREADTH, "-1", "Floating-point number is too negative\nBreadth: 0 or positive, cm"},
      {UNITS_KN_M, IDC_BEAM_LEFT_SHEAR, "1e", "Floating-point number not in correct format\n"
                                              "Left span shear force: any value, positive or negative, kN"},
      {UNITS_N_MM, IDC_BEAM_ID, "", "String is missing"},  // not a real: the text alone
  };
  for (const auto& c : cases) {
    UnitsIndex[MEMBER_BEAM] = c.units;
    // The units index was changed behind the page's back, so the page is activated again to take
    // it up before the tip is read. The number typed is not converted; the units decide the
    // wording after the comma, such as cm for the breadth in kg and cm.
    page->OnSetActive();
    const QString old = Edit(c.id)->text();
    Type(c.id, QString::fromLatin1(c.text));
    EXPECT_EQ(page->DesignButton()->toolTip().toStdString(), c.tip) << c.id << " " << c.text;
    Type(c.id, old);
  }
}

// OnDesign is never called here: a pick alone has to update both the stored index or count and the
// value derived from it.
TEST_F(BeamPageTest, ListCloseUpsStoreTheSelectionAtOnce) {
  Pick(IDC_BEAM_MAIN_BARS, 4);
  EXPECT_EQ(BeamSettings.MainDiaIndex, 4);
  // The list runs 8, 10, 12, 16, 18, so index 4 is the 18 mm bar.
  EXPECT_DOUBLE_EQ(BeamData.MainDia, 18);
  Pick(IDC_BEAM_SHEAR_BARS, 1);
  EXPECT_DOUBLE_EQ(BeamData.ShearDia, 10);
  Pick(IDC_BEAM_MAIN_STEEL, 1);
  EXPECT_DOUBLE_EQ(BeamData.Fy, 500);
  // The ratio table is not indexed by list position. The main steel list starts at Fe415, so its
  // entry 1 is Fe500, which takes entry 2 of the table. The shear steel list starts one grade
  // lower, which is why its entry 0 gives 250 below.
  EXPECT_DOUBLE_EQ(BeamData.XuMaxRatio, XuMaxRatio[2]);
  Pick(IDC_BEAM_SHEAR_STEEL, 0);
  EXPECT_DOUBLE_EQ(BeamData.Fys, 250);
  Pick(IDC_BEAM_CONCRETE, 5);
  // Grades rise in steps of 5 from M15, so index 5 gives 15 + 5 * 5 = 40.
  EXPECT_DOUBLE_EQ(BeamData.Fck, 40);
  Pick(IDC_BEAM_LAYERS, 2);
  // Layers and legs are stored as counts, not indices. Layers start at 1, so index 2 means 3; legs
  // start at 2, so index 4 means 6.
  EXPECT_EQ(BeamSettings.Layers, 3);
  Pick(IDC_BEAM_LEGS, 4);
  EXPECT_EQ(BeamSettings.Legs, 6);
}

TEST_F(BeamPageTest, ActivationRebuildsListsAndCaptionsWithoutDesigning) {
  // With no diameter in use both bar lists must come out empty. The index 5 set next would then
  // point past the end of the list, so activation has to bring it back to 0.
  for (int& flag : BeamSettings.BarInUse) flag = 0;
  BeamSettings.MainDiaIndex = 5;
  UnitsIndex[MEMBER_BEAM] = UNITS_KN_M;
  theProject.ProjectTitle = "Hostel Block";
  // Set to another value first, so that the 1002 expected below can only come from the activation.
  shell::CurrentHelpId = 1001;
  page->OnSetActive();
  EXPECT_EQ(shell::CurrentHelpId, 1002);
  EXPECT_EQ(List(IDC_BEAM_MAIN_BARS)->count(), 0);
  EXPECT_EQ(List(IDC_BEAM_SHEAR_BARS)->count(), 0);
  EXPECT_EQ(BeamSettings.MainDiaIndex, 0);
  EXPECT_EQ(page->Control<QGroupBox>(IDC_BEAM_INPUT_FRAME)->title().toStdString(),
            "Design Input (kiloNewton - Meter (kN-M))");
  EXPECT_EQ(page->Control<QGroupBox>(IDC_BEAM_FRAME)->title().toStdString(), "Hostel Block");
  EXPECT_FALSE(page->HasDesign());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BeamPageTest, SwitchingAwayAndBackKeepsWhatWasTyped) {
  TypeWorkedBeam();
  // After this the design stands on a breadth of 230 while the edit is about to show 300.
  // Activation that refilled the edits from the designed beam would bring 230 back and lose the
  // user's typing.
  page->OnDesign();
  // Typed after the Design, then the user looks at another page and returns.
  Type(IDC_BEAM_BREADTH, 300);
  Type(IDC_BEAM_ID, QStringLiteral("B9"));
  // A lone minus sign is a number half typed. It has to survive as text, since turning it into a
  // value and back would change it, and Design stays disabled while it is there.
  Type(IDC_BEAM_MID_SAGGING, QStringLiteral("-"));
  page->OnSetActive();
  EXPECT_EQ(Text(IDC_BEAM_BREADTH), "300");
  EXPECT_EQ(Text(IDC_BEAM_ID), "B9");
  EXPECT_EQ(Text(IDC_BEAM_MID_SAGGING), "-");
  EXPECT_FALSE(page->DesignButton()->isEnabled());
}
