// The Column page as a user meets it: controls, hints, Design enabling and its
// tool-tip order, Design in three unit systems, stops that clear the page, Save
// withdrawn by any change, Save failures, the session block, printing,
// Nomenclature and the settings dialog.
#include <QCoreApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "column/column_block.h"
#include "column/column_page.h"
#include "column/column_setting.h"
#include "dialog_fixture.h"
#include "page_fixture.h"
#include "printer_provider.h"
#include "project_record.h"
#include "property_page.h"
#include "reports.h"
#include "string_table.h"
#include "tables.h"
#include "textfile.h"
#include "validated_edits.h"

using namespace pages;

namespace {

class ColumnPageTest : public PageTest<CColumnPage> {
 public:
  // The worked column: 300 x 450, M25, Fe415, covers 40 mm, P = 1200 kN,
  // Mz = 200 kN.m unfactored, lengths 3 m, maximum steel 6 %, in units u.
  void TypeWorkedColumn(int u = UNITS_N_MM) {
    UnitsIndex[MEMBER_COLUMN] = u;
    const double L = u == UNITS_KN_M ? 0.001 : (u == UNITS_KG_CM ? 0.1 : 1);
    const double F = 1.0 / ForceFactor[u][1];
    Type(IDC_COLUMN_ID, QStringLiteral("C7"));
    Type(IDC_COLUMN_BREADTH, 300 * L);
    Type(IDC_COLUMN_DEPTH, 450 * L);
    Type(IDC_COLUMN_COVER_B, 40 * L);
    Type(IDC_COLUMN_COVER_D, 40 * L);
    Type(IDC_COLUMN_P, 1200e3 * F);
    Type(IDC_COLUMN_MZ, 200e6 * F * L);
    Type(IDC_COLUMN_LENGTH, 3000 * L);
    Type(IDC_COLUMN_LEFF_B, 3000 * L);
    Type(IDC_COLUMN_LEFF_D, 3000 * L);
    Type(IDC_COLUMN_MAX_PERCENT, 6);
    Pick(IDC_COLUMN_CONCRETE, 2);
    Pick(IDC_COLUMN_STEEL, 0);
  }
  double Value(int id) { return Edit(id)->text().toDouble(); }
};

class ColumnPageSettingTest : public ColumnPageTest, public DialogScript {};

class ColumnSettingTest : public DialogTest {
 public:
  void SetUp() override {
    const char* app = std::getenv("VAREK_APP_DIR");
    if (app) platform::SetAppFolderOverride(std::string(app) + "/");
    page = std::make_unique<CColumnPage>();
    page->InitDialog();
  }
  void TearDown() override {
    page.reset();
    DialogTest::TearDown();
  }
  template <class T>
  static T* In(QWidget& d, int id) {
    return platform::FindControlAs<T>(&d, id);
  }
  std::unique_ptr<CColumnPage> page;
};

TEST_F(ColumnPageTest, ControlsHaveTheirIdsKindsAndHints) {
  {  // the kinds by their plain names, within this block only
    using enum ControlKind;
    ExpectControls({
        {IDC_COLUMN_CONCRETE, List},
        {IDC_COLUMN_STEEL, List},
        {IDC_COLUMN_ID, Name},
        {IDC_COLUMN_BREADTH, Float},
        {IDC_COLUMN_DEPTH, Float},
        {IDC_COLUMN_COVER_B, Float},
        {IDC_COLUMN_COVER_D, Float},
        {IDC_COLUMN_LENGTH, Float},
        {IDC_COLUMN_P, Float},
        {IDC_COLUMN_MZ, Float},
        {IDC_COLUMN_MY, Float},
        {IDC_COLUMN_LEFF_B, Float},
        {IDC_COLUMN_LEFF_D, Float},
        {IDC_COLUMN_PSF, Float},
        {IDC_COLUMN_MAX_PERCENT, Float},
        {IDC_COLUMN_SLENDER_MZ, Result},
        {IDC_COLUMN_SLENDER_MY, Result},
        {IDC_COLUMN_ECCENTRIC_MZ, Result},
        {IDC_COLUMN_ECCENTRIC_MY, Result},
        {IDC_COLUMN_DESIGN_AREA, Result},
        {IDC_COLUMN_DESIGN_PERCENT, Result},
        {IDC_COLUMN_ACTUAL_AREA, Float},
        {IDC_COLUMN_ACTUAL_PERCENT, Result},
        {IDC_COLUMN_DESIGNED_FOR, Result},
        {IDC_COLUMN_DESIGN, Button},
        {IDC_COLUMN_SAVE, Button},
        {IDC_COLUMN_OUTPUT, Button},
        {IDC_COLUMN_SETTINGS, Button},
        {IDC_COLUMN_NOMENCLATURE, Button},
        {IDC_COLUMN_REDRAW, Button},
        {IDC_COLUMN_FRAME, Frame},
        {IDC_COLUMN_INPUT_FRAME, Frame},
        {IDC_COLUMN_RESULT_FRAME, Frame},
    });
  }
  EXPECT_TRUE(Edit(IDC_COLUMN_ACTUAL_AREA)->isReadOnly());
  // First showing: the start values, M20 and F415, Save and Redraw withdrawn.
  EXPECT_EQ(Text(IDC_COLUMN_ID), "C1");
  EXPECT_EQ(Text(IDC_COLUMN_BREADTH), "230");
  EXPECT_EQ(Text(IDC_COLUMN_PSF), "1.5");
  EXPECT_EQ(Text(IDC_COLUMN_LENGTH), "3000");
  EXPECT_EQ(List(IDC_COLUMN_CONCRETE)->currentText().toStdString(), "M20");
  EXPECT_EQ(List(IDC_COLUMN_CONCRETE)->count(), 6);
  EXPECT_EQ(List(IDC_COLUMN_STEEL)->count(), 2);
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  EXPECT_FALSE(page->RedrawButton()->isEnabled());
  // A new column asks for its effective lengths before Design.
  EXPECT_EQ(Text(IDC_COLUMN_LEFF_D), "0");
  EXPECT_FALSE(page->DesignButton()->isEnabled());
  EXPECT_EQ(page->DesignButton()->toolTip().toStdString(),
            "Effective length, depth: 0 mm is not an effective length: type the column's effective length\n"
            "An effective length is at least half the unsupported length (IS 456 Annex E): 1500 mm or more");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ColumnPageTest, ActivationSetsHelpCaptionsAndUsableBars) {
  for (int& flag : ColumnSettings.BarInUse) flag = 0;
  ColumnSettings.BarInUse[3] = ColumnSettings.BarInUse[7] = 1;  // 16 and 25 mm
  UnitsIndex[MEMBER_COLUMN] = UNITS_KG_CM;
  theProject.ProjectTitle = "Tower A";
  shell::CurrentHelpId = 1001;
  page->OnSetActive();
  EXPECT_EQ(shell::CurrentHelpId, 1003);
  EXPECT_EQ(ColumnSettings.UsableDiameters[0], 16);
  EXPECT_EQ(ColumnSettings.UsableDiameters[1], 25);
  EXPECT_EQ(page->Control<QGroupBox>(IDC_COLUMN_INPUT_FRAME)->title().toStdString(),
            "Design Input (Kilogram - Centimeter (Kg-Cm))");
  EXPECT_EQ(page->Control<QGroupBox>(IDC_COLUMN_FRAME)->title().toStdString(), "Tower A");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ColumnPageTest, DesignEnablingAndTheToolTipOrder) {
  Type(IDC_COLUMN_LEFF_D, 3000);
  Type(IDC_COLUMN_LEFF_B, 3000);
  ASSERT_TRUE(page->DesignButton()->isEnabled());
  struct Case {
    int id;
    const char* text;
    bool enabled;
    int tip;
  } cases[] = {
      {IDC_COLUMN_BREADTH, "-1", false, 188},  // a negative breadth
      {IDC_COLUMN_MY, "-50", true, 203},       // a negative moment is valid
      {IDC_COLUMN_PSF, "1.49", false, 188},
      {IDC_COLUMN_PSF, "1.5", true, 203},
      {IDC_COLUMN_ID, "C234567", true, 203},
      {IDC_COLUMN_ID, "C2345678", false, 201},  // eight characters
  };
  for (const auto& c : cases) {
    const QString old = Edit(c.id)->text();
    Type(c.id, QString::fromLatin1(c.text));
    EXPECT_EQ(page->DesignButton()->isEnabled(), c.enabled) << c.id << " " << c.text;
    EXPECT_EQ(page->DesignToolTipId(), c.tip) << c.id << " " << c.text;
    // The specified text comes first; a refused real adds a line naming it.
    EXPECT_EQ(page->DesignButton()->toolTip().split('\n').front().toStdString(), shell::LoadString(c.tip));
    Type(c.id, old);
  }
  // Of two unusable edits the one earlier in the order names the reason: a
  // malformed number (183) before an empty one (184), pair by pair.
  const int order[] = {IDC_COLUMN_ACTUAL_AREA, IDC_COLUMN_P,        IDC_COLUMN_BREADTH,   IDC_COLUMN_DEPTH,
                       IDC_COLUMN_COVER_B,     IDC_COLUMN_COVER_D,  IDC_COLUMN_LEFF_D,    IDC_COLUMN_LEFF_B,
                       IDC_COLUMN_MAX_PERCENT, IDC_COLUMN_MY,       IDC_COLUMN_MZ,        IDC_COLUMN_PSF,
                       IDC_COLUMN_LENGTH};
  for (size_t k = 0; k + 1 < std::size(order); ++k) {
    const QString first = Edit(order[k])->text(), second = Edit(order[k + 1])->text();
    Type(order[k], QStringLiteral("1e"));
    Type(order[k + 1], QStringLiteral(""));
    EXPECT_EQ(page->DesignToolTipId(), 183) << k;
    Type(order[k], first);
    EXPECT_EQ(page->DesignToolTipId(), 184) << k;
    Type(order[k + 1], second);
  }
  // The identifier comes first of all.
  Type(IDC_COLUMN_ACTUAL_AREA, QStringLiteral("1e"));
  Type(IDC_COLUMN_ID, QStringLiteral(""));
  EXPECT_EQ(page->DesignToolTipId(), 200);
}

// An effective length of 0 or below half the unsupported length is refused
// by its edit, judged again when the unsupported length changes, named in
// the Design button's tool tip in the page's units, and refused by Design.
TEST_F(ColumnPageTest, EffectiveLengthsAtLeastHalfTheUnsupportedLength) {
  TypeWorkedColumn(UNITS_KN_M);
  ASSERT_TRUE(page->DesignButton()->isEnabled());
  Type(IDC_COLUMN_LEFF_B, 1.4);  // 3 m unsupported
  EXPECT_FALSE(page->DesignButton()->isEnabled());
  const std::string why =
      "Effective length, breadth: 1.4 m is less than half the unsupported length\n"
      "An effective length is at least half the unsupported length (IS 456 Annex E): 1.5 m or more";
  EXPECT_EQ(page->DesignButton()->toolTip().toStdString(), why);
  // The red field says why in its own tool tip, and the disabled button
  // still does when the pointer rests on it (the tip is worked out again).
  EXPECT_EQ(Edit(IDC_COLUMN_LEFF_B)->toolTip().toStdString(), why);
  QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), QPoint(2, 2));
  QCoreApplication::sendEvent(page->DesignButton(), &hover);
  EXPECT_EQ(page->DesignButton()->toolTip().toStdString(), why);
  EXPECT_EQ(page->Control<shell::CValidatedEdit>(IDC_COLUMN_LEFF_B)->LastState(),
            shell::CValidatedEdit::TextState::Invalid);
  Type(IDC_COLUMN_LENGTH, 2.8);  // 1.4 m is half of it
  EXPECT_TRUE(page->DesignButton()->isEnabled());
  EXPECT_EQ(page->DesignButton()->toolTip().toStdString(), shell::LoadString(203));
  EXPECT_EQ(Edit(IDC_COLUMN_LEFF_B)->toolTip(), QString());
  Type(IDC_COLUMN_LEFF_D, 0);
  EXPECT_FALSE(page->DesignButton()->isEnabled());
  EXPECT_EQ(page->DesignButton()->toolTip().split('\n').front().toStdString(),
            "Effective length, depth: 0 m is not an effective length: type the column's effective length");
  // An edit before it in the order that is refused by its range names first.
  Type(IDC_COLUMN_BREADTH, -1);
  EXPECT_EQ(page->DesignButton()->toolTip().split('\n').front().toStdString(), shell::LoadString(188));
  Type(IDC_COLUMN_BREADTH, 0.3);

  // Design refuses what the edit refuses, saying which length and why.
  page->OnDesign();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "Effective length, depth: 0 m is not an effective length: type the column's effective length.\n"
            "An effective length is at least half the unsupported length (IS 456 Annex E): 1.4 m or more.\n\n"
            "Revise the value and try again.");
  EXPECT_FALSE(page->SaveButton()->isEnabled());
}

TEST_F(ColumnPageTest, WorkedColumnInEveryUnitSystem) {
  double area = 0, provided = 0, eccentric = 0;
  for (int u : {UNITS_N_MM, UNITS_KN_M, UNITS_KG_CM}) {
    SCOPED_TRACE(u);
    TypeWorkedColumn(u);
    // 4.5 m unsupported: the minimum eccentricity (24 mm) passes 0.05 D and
    // its moment shows, though the typed moment still governs.
    Type(IDC_COLUMN_LENGTH, 4500 * (u == UNITS_KN_M ? 0.001 : (u == UNITS_KG_CM ? 0.1 : 1)));
    page->OnDesign();
    ASSERT_TRUE(Messages().empty()) << Messages()[0];
    EXPECT_TRUE(page->SaveButton()->isEnabled());
    EXPECT_TRUE(page->RedrawButton()->isEnabled());
    EXPECT_DOUBLE_EQ(ColumnData.Fck, 25);
    EXPECT_STREQ(ColumnData.ColumnId, "C7");
    const double back = ForceFactor[1][u] * LengthFactor[1][u];
    if (u == UNITS_N_MM) {
      area = Value(IDC_COLUMN_DESIGN_AREA);
      provided = Value(IDC_COLUMN_ACTUAL_AREA);
      eccentric = Value(IDC_COLUMN_ECCENTRIC_MZ);
      EXPECT_GT(area, 0.008 * 300 * 450);
      EXPECT_NEAR(eccentric, 1.8e6 * 24 / 1.5, 1.0);  // unfactored
      EXPECT_GE(provided, area);
      EXPECT_EQ(provided, std::floor(provided));  // a whole number of mm2
    } else {
      // Areas are always mm2; moments follow the units.
      EXPECT_NEAR(Value(IDC_COLUMN_DESIGN_AREA), area, area * 1e-4);
      EXPECT_EQ(Value(IDC_COLUMN_ACTUAL_AREA), provided);
      EXPECT_NEAR(Value(IDC_COLUMN_ECCENTRIC_MZ), eccentric * back, eccentric * back * 1e-4);
    }
    EXPECT_FALSE(Paint()->Of(DrawCall::Ellipse).empty());
    // Both minimum eccentricities pass 0.05 of their dimensions: four faces.
    EXPECT_EQ(Text(IDC_COLUMN_DESIGNED_FOR), "Mz and My: bars on 4 faces");
  }
}

TEST_F(ColumnPageTest, StoppedDesignClearsResultsAndDrawing) {
  const char* const kTooSmall =
      "Column section cannot hold the main bars inside its covers.\nBreadth and depth must each be "
        "larger than twice their effective cover.\n\nRevise section and try again.";
  struct Case {
    const char* what;
    int id;
    const char* text;
    const char* message;
  } cases[] = {
      {"zero breadth", IDC_COLUMN_BREADTH, "0", kTooSmall},
      {"breadth of 0.001 mm", IDC_COLUMN_BREADTH, "0.001", kTooSmall},
      {"covers meet", IDC_COLUMN_COVER_B, "150", kTooSmall},
      {"inadequate at 4 %", IDC_COLUMN_MAX_PERCENT, "4",
       "Column section is inadequate.\nPercentage of steel required, 4.41 %, exceeds the maximum of 4 % "
       "allowed.\n\nRevise section and try again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TypeWorkedColumn();
    page->OnDesign();
    ASSERT_TRUE(page->SaveButton()->isEnabled());
    ASSERT_FALSE(Paint()->calls.empty());
    Type(c.id, QString::fromLatin1(c.text));
    EXPECT_FALSE(page->SaveButton()->isEnabled());  // any input change withdraws Save
    ClearMessages();
    page->OnDesign();
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_FALSE(page->SaveButton()->isEnabled());
    EXPECT_FALSE(page->RedrawButton()->isEnabled());
    EXPECT_EQ(Text(IDC_COLUMN_DESIGN_AREA), "0");
    EXPECT_EQ(Text(IDC_COLUMN_ACTUAL_AREA), "0");
    EXPECT_TRUE(Paint()->calls.empty());  // no old bars in a new outline
  }
}

TEST_F(ColumnPageTest, ListChangeWithdrawsSaveAndFreshProjectHasBars) {
  ASSERT_EQ(ColumnSettings.MainDiaCount, 0);  // the settings dialog never confirmed
  TypeWorkedColumn();
  page->OnDesign();
  EXPECT_TRUE(Messages().empty());
  EXPECT_GT(Value(IDC_COLUMN_ACTUAL_AREA), 0);
  EXPECT_EQ(Text(IDC_COLUMN_DESIGNED_FOR), "Mz: bars on 2 faces");
  ASSERT_TRUE(page->SaveButton()->isEnabled());
  Pick(IDC_COLUMN_STEEL, 1);
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  page->OnDesign();
  EXPECT_DOUBLE_EQ(ColumnData.Fy, 500);
  EXPECT_EQ(ColumnSettings.SteelIndex, 1);
}

TEST_F(ColumnPageTest, SaveWritesRowsAndAFailedSaveStaysAvailable) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  TypeWorkedColumn();
  page->OnDesign();
  page->OnSave();
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  page->OnDesign();
  ColumnSettings.OutputKind = 1;
  page->OnSave();
  const std::string report = testing_support::ReadFile(dir / "ColumnOutput.txt");
  EXPECT_NE(report.find(ColumnReportTitle), std::string::npos);
  EXPECT_NE(report.find("C7"), std::string::npos);

  theProject.ProjectDirectory = dir / "gone";
  page->OnDesign();
  page->OnSave();
  EXPECT_EQ(Messages(), std::vector<std::string>{"File open failed!\nOpening " + dir / "gone/ColumnOutput.txt" +
                                               " failed: No such file or directory."});
  EXPECT_TRUE(page->SaveButton()->isEnabled());

  page->OnOutput();  // the report is missing in that folder
  EXPECT_EQ(Messages().size(), 2u);
  theProject.ProjectDirectory = dir.str();
  page->OnOutput();
  EXPECT_EQ(testing_support::TestServices().editor.opened, std::vector<std::string>{dir / "ColumnOutput.txt"});
}

TEST_F(ColumnPageTest, SessionBlockRoundTripAndLoadedSession) {
  TypeWorkedColumn(UNITS_KN_M);
  page->OnDesign();
  ColumnSettings.Arrangement = 2;
  const std::string block = WriteBlock();
  EXPECT_NE(block.find("ColumnId\r\nC7\r\n"), std::string::npos);

  VarekResetState();
  NewPage();
  ASSERT_TRUE(ReadBlock(block));
  EXPECT_EQ(Text(IDC_COLUMN_ID), "C7");
  EXPECT_EQ(Text(IDC_COLUMN_BREADTH), "0.3");
  EXPECT_EQ(UnitsIndex[MEMBER_COLUMN], UNITS_KN_M);
  EXPECT_EQ(ColumnSettings.Arrangement, 2);
  EXPECT_EQ(List(IDC_COLUMN_CONCRETE)->currentText().toStdString(), "M25");
  EXPECT_EQ(WriteBlock(), block);

  // After a full session read the page has nothing to draw until a Design.
  page->OnDesign();
  EXPECT_FALSE(Paint()->calls.empty());
  page->SessionLoaded();
  EXPECT_FALSE(page->HasDesign());
  EXPECT_TRUE(Paint()->calls.empty());

  // A settings-only read keeps the column.
  ColumnInputs before = page->Inputs();
  Type(IDC_COLUMN_BREADTH, 777);
  ASSERT_TRUE(ReadBlock(block, 1));
  EXPECT_EQ(Text(IDC_COLUMN_BREADTH), "777");
  EXPECT_EQ(page->Inputs().id, before.id);
}

// A saved breadth, load factor and cover that the edits refuse come back as
// saved and keep Design disabled.
TEST_F(ColumnPageTest, ValuesRefusedByTheirEditsReadBackAsSaved) {
  TypeWorkedColumn();
  ExpectRefusedValuesReadBack({{IDC_COLUMN_BREADTH, "-300"}, {IDC_COLUMN_PSF, "1.2"}, {IDC_COLUMN_COVER_D, "-5"}});
}

TEST_F(ColumnPageTest, DoubleClickPrintsOnlyInTheMiddleThird) {
  testing_support::TempDir dir;
  platform::PdfPrinterProvider pdf(dir / "column.pdf");
  platform::SetPrinterProvider(&pdf);
  TypeWorkedColumn();
  page->OnDesign();
  const QRect frame = page->Control<QWidget>(IDC_COLUMN_FRAME)->geometry();
  page->PrintFromDoubleClick(frame.topLeft() + QPoint(2, 2));
  EXPECT_TRUE(pdf.dialogs.empty());
  page->PrintFromDoubleClick(frame.center());
  EXPECT_EQ(pdf.dialogs.size(), 1u);
  // The test point lies 10 pixels above the drawing's: a point just inside the
  // middle third's top edge is outside once shifted.
  page->PrintFromDoubleClick(QPoint(frame.center().x(), frame.top() + frame.height() / 3 + 5));
  EXPECT_EQ(pdf.dialogs.size(), 1u);
  platform::SetPrinterProvider(nullptr);
}

TEST_F(ColumnPageTest, NomenclatureOpensOneDialog) {
  page->OnNomenclature();
  QDialog* first = page->Nomenclature();
  ASSERT_NE(first, nullptr);
  page->OnNomenclature();
  EXPECT_EQ(page->Nomenclature(), first);
}

// ---- settings dialog -----------------------------------------------------------

// A new project designs with the round-off percentage its settings list
// shows: the 300 x 600 column of M20 and Fe415, covers 35, P 1200 kN, Mz 150
// and My 40 kN.m, lengths 3.84 m, in kN-m, gets the same bars before the
// settings are confirmed with OK, after, and after its session block is read
// again.
TEST_F(ColumnPageSettingTest, NewProjectDesignsWithTheRoundOffItsSettingsShow) {
  auto design = [&] {
    UnitsIndex[MEMBER_COLUMN] = UNITS_KN_M;
    page->OnSetActive();
    Type(IDC_COLUMN_BREADTH, 0.3);
    Type(IDC_COLUMN_DEPTH, 0.6);
    Type(IDC_COLUMN_COVER_B, 0.035);
    Type(IDC_COLUMN_COVER_D, 0.035);
    Type(IDC_COLUMN_P, 1200);
    Type(IDC_COLUMN_MZ, 150);
    Type(IDC_COLUMN_MY, 40);
    Type(IDC_COLUMN_LENGTH, 3.84);
    Type(IDC_COLUMN_LEFF_B, 3.84);
    Type(IDC_COLUMN_LEFF_D, 3.84);
    page->OnDesign();
    EXPECT_TRUE(page->Outcome().Designed());
    return page->Detail().GetMainBarText() + platform::Format(" %.0f", Value(IDC_COLUMN_ACTUAL_AREA));
  };
  const std::string before = design();
  EXPECT_EQ(before, "Main bars:  16-20# + 4-12# 5476");
  Answer<CColumnSetting>([&](CColumnSetting& d) {
    EXPECT_EQ(platform::FindControlAs<QComboBox>(&d, IDC_COLUMN_SET_ROUND_OFF)->currentText().toStdString(), "20");
    return Ok(d);
  });
  page->OnSettings();
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(ColumnSettings.RoundOffPercent, 20.0f);
  EXPECT_EQ(design(), before);
  const std::string block = WriteBlock();
  VarekResetState();
  NewPage();
  ASSERT_TRUE(ReadBlock(block));
  EXPECT_EQ(design(), before);
}

TEST_F(ColumnSettingTest, OkStoresTheRulesAndAddingADiameterRestartsTheLists) {
  Answer<CColumnSetting>([&](CColumnSetting& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Column Settings");
    EXPECT_EQ(In<QComboBox>(d, IDC_COLUMN_SET_UNITS)->itemText(2).toStdString(), "Kilogram - Centimeter (Kg-Cm)");
    EXPECT_EQ(In<QComboBox>(d, IDC_COLUMN_SET_ARRANGEMENT)->itemText(2).toStdString(), "Tie + Links");
    EXPECT_EQ(In<QComboBox>(d, IDC_COLUMN_SET_LINK_STEP)->count(), 5);
    EXPECT_EQ(d.HintLabel()->text().toStdString(), "Modify settings and click OK.");
    // Start: units N-mm, round-off "20" as in force, first diameters.
    EXPECT_EQ(In<QComboBox>(d, IDC_COLUMN_SET_ROUND_OFF)->currentText().toStdString(), "20");
    EXPECT_EQ(In<QComboBox>(d, IDC_COLUMN_SET_MAIN_BAR)->count(), 9);
    TypeInto(d, IDC_COLUMN_SET_SPACING, QStringLiteral("40"));
    In<QComboBox>(d, IDC_COLUMN_SET_ARRANGEMENT)->setCurrentIndex(2);
    In<QComboBox>(d, IDC_COLUMN_SET_ROUND_OFF)->setCurrentIndex(3);
    In<QComboBox>(d, IDC_COLUMN_SET_LINK_STEP)->setCurrentIndex(4);
    In<QComboBox>(d, IDC_COLUMN_SET_MAIN_BAR)->setCurrentIndex(5);
    Click(d, IDC_COLUMN_SET_PROOF);
    Click(d, IDC_COLUMN_SET_COLOR);
    return Ok(d);
  });
  page->OnSettings();
  EXPECT_EQ(Runs(), 1);
  const ColumnSettingsRecord& st = ColumnSettings;
  EXPECT_EQ(st.MinSpacing, 40);
  EXPECT_EQ(st.Arrangement, 2);
  EXPECT_EQ(st.RoundOffIndex, 3);
  EXPECT_EQ(st.RoundOffPercent, 50.0f);
  EXPECT_EQ(st.LinkRoundIndex, 4);
  EXPECT_EQ(st.LinkRound, 75);
  EXPECT_EQ(st.MainDiaIndex, 5);
  EXPECT_EQ(st.MainDiaCount, 9);
  EXPECT_EQ(st.OutputKind, 1);
  EXPECT_EQ(st.Colour, 1);

  // Adding a diameter starts both diameter lists again at their first entry.
  Answer<CColumnSetting>([&](CColumnSetting& d) {
    auto* all = In<QListWidget>(d, IDC_COLUMN_SET_ALL);
    all->setCurrentRow(0);  // 32 mm
    Click(d, IDC_COLUMN_SET_ADD);
    EXPECT_EQ(In<QComboBox>(d, IDC_COLUMN_SET_MAIN_BAR)->currentIndex(), 0);
    EXPECT_EQ(In<QComboBox>(d, IDC_COLUMN_SET_MAIN_BAR)->count(), 10);
    return Cancel(d);
  });
  page->OnSettings();
  EXPECT_EQ(Runs(), 2);
}

TEST_F(ColumnSettingTest, InvalidInputsKeepOkDisabled) {
  Answer<CColumnSetting>([&](CColumnSetting& d) {
    TypeInto(d, IDC_COLUMN_SET_SPACING, QStringLiteral("24"));
    EXPECT_FALSE(d.OkButton()->isEnabled());
    TypeInto(d, IDC_COLUMN_SET_SPACING, QStringLiteral("25"));
    EXPECT_TRUE(d.OkButton()->isEnabled());
    TypeInto(d, IDC_COLUMN_SET_FILE, QStringLiteral(""));
    EXPECT_FALSE(d.OkButton()->isEnabled());
    // The edit takes 150 characters, the record 99.
    TypeInto(d, IDC_COLUMN_SET_FILE, QString(120, QChar('r')) + QStringLiteral(".txt"));
    EXPECT_TRUE(d.OkButton()->isEnabled());
    return Ok(d);
  });
  page->OnSettings();
  // A name the record cannot hold is refused at OK and the old one kept.
  EXPECT_STREQ(ColumnSettings.OutputFile, "ColumnOutput.txt");
  EXPECT_EQ(testing_support::TestServices().messages.shown.size(), 1u);
}

TEST_F(ColumnSettingTest, ReadTakesAnotherProjectsSettingsOnly) {
  testing_support::TempDir other;
  // Another project's session with a column block.
  ColumnInputs theirs;
  theirs.id = "X9";
  theirs.b = 999;
  ColumnSettingsRecord saved = ColumnSettings;
  ColumnSettings.MinSpacing = 75;
  ColumnSettings.Arrangement = 1;
  {
    // The column block after another block, as in every whole session: it is
    // found wherever it stands.
    std::ofstream out(other / "Other.vkd", std::ios::binary);
    out << "##Created by Membrix Module\r\nBeginBeamData\r\nBeamId\r\nB1\r\nEndBeamData\r\n";
    shell::SessionWriter w(out);
    WriteColumnBlock(w, theirs, ColumnSettings, UNITS_KG_CM);
  }
  ColumnSettings = saved;
  testing_support::WriteFile(other / "Other.kpj", "");
  testing_support::TestServices().files.answers.push_back(other / "Other.kpj");

  Answer<CColumnSetting>([&](CColumnSetting& d) {
    Click(d, IDC_COLUMN_SET_READ);
    EXPECT_EQ(In<QLineEdit>(d, IDC_COLUMN_SET_SPACING)->text().toStdString(), "75");
    return Cancel(d);
  });
  page->OnSettings();
  EXPECT_EQ(ColumnSettings.MinSpacing, saved.MinSpacing);  // cancelled: nothing in force
  EXPECT_EQ(UnitsIndex[MEMBER_COLUMN], UNITS_N_MM);

  testing_support::TestServices().files.answers.push_back(other / "Other.kpj");
  Answer<CColumnSetting>([&](CColumnSetting& d) {
    Click(d, IDC_COLUMN_SET_READ);
    return Ok(d);
  });
  page->OnSettings();
  EXPECT_EQ(ColumnSettings.MinSpacing, 75);
  EXPECT_EQ(ColumnSettings.Arrangement, 1);
  EXPECT_EQ(UnitsIndex[MEMBER_COLUMN], UNITS_KG_CM);
  EXPECT_EQ(page->Inputs().id, "C1");
  EXPECT_EQ(page->Inputs().b, 23);  // the same 230 mm column, in the units read
}

}  // namespace

// On the screen, Design, Redraw and an input change leave nothing of the page
// as it stood before them.
TEST_F(ColumnPageTest, DesignRedrawAndAChangeLeaveTheScreenAsAFreshPaint) {
  TypeWorkedColumn();
  ExpectScreenFreshAfterEach({{"Design", [&] { page->OnDesign(); }},
                              {"Redraw", [&] { page->OnRedraw(); }},
                              {"depth typed", [&] { Type(IDC_COLUMN_DEPTH, 600); }}});
}
