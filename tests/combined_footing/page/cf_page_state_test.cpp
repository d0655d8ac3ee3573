// The combined-footing page's state and what stores it: the typed footing
// name on every path, the settings a new project designs with, Output after a
// refused Design, small positive inputs, the unit of the soil value, and the
// list picks of each footing across switches.
// Designs run the real Padsolve.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <map>

#include "cf_page_fixture.h"
#include "cf_solver_input.h"
#include "combined_footing/combined_footing_settings_core.h"
#include "tables.h"
#include "test_support.h"

using namespace pages;

namespace {

// The texts the Detail view draws.
std::vector<std::string> DrawnTexts(const RecordingDC& dc) {
  std::vector<std::string> texts;
  for (const DrawCall& c : dc.Of(DrawCall::Text)) texts.push_back(c.text);
  return texts;
}

bool SameBars(const cfoot::FootingBars& a, const cfoot::FootingBars& b) {
  return a.slabBottomArea == b.slabBottomArea && a.slabTopArea == b.slabTopArea && a.beamTopArea == b.beamTopArea &&
         a.beamBottomArea == b.beamBottomArea && a.transverseArea == b.transverseArea &&
         a.longTopDia == b.longTopDia && a.longTopSpacing == b.longTopSpacing &&
         a.longBottomDia == b.longBottomDia && a.longBottomSpacing == b.longBottomSpacing &&
         a.transverseDia == b.transverseDia && a.transverseSpacing == b.transverseSpacing &&
         a.distributionDia == b.distributionDia && a.distributionSpacing == b.distributionSpacing &&
         a.transverseBent == b.transverseBent && a.stirrupLegs == b.stirrupLegs && a.stirrupDia == b.stirrupDia &&
         a.stirrupSpacing == b.stirrupSpacing;
}

// A new project designs with exactly the bars, steps and rules its settings
// dialog shows: the slab's bars are the diameters the dialog's lists show,
// spaced in its round-off step, and an OK without a change alters nothing
// the Detail view draws, for either footing type.
TEST_F(CfPageTest, NewProjectDesignsWithWhatItsSettingsShow) {
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    ResetRecords();
    UnitsIndex[MEMBER_CFOOT_FIRST] = UNITS_N_MM;
    NewPage();
    if (type == 1) {
      Pick(IDC_CF_TYPE, 1);
      Type(IDC_CF_BEAM_BREADTH, 500);
      Type(IDC_CF_BEAM_DEPTH, 1000);
    }
    TypeTwoColumns();
    if (type == 1) Type(IDC_CF_DEPTH, 600);  // the slab under the beam
    page->OnDesign();
    ASSERT_EQ(page->Store().IsLoaded(), 1) << ::testing::PrintToString(Messages());
    page->OnDetailView();
    const cfoot::FootingBars before = page->Store().Bars();
    const std::vector<std::string> drawnBefore = DrawnTexts(*Paint());

    std::map<int, int> shown;
    AnswerSettings([&](CCombinedFootingSetting& d) {
      for (int id :
           {IDC_CF_SET_LONG_BAR, IDC_CF_SET_TRANSVERSE_BAR, IDC_CF_SET_DISTRIBUTION_BAR, IDC_CF_SET_SPACING_ROUND})
        shown[id] = platform::FindControlAs<QComboBox>(&d, id)->currentText().toInt();
      Click(d, 1);
      return d.result();
    });
    page->OnSettings();
    ASSERT_EQ(dialogRuns, 1);
    page->OnDetailView();
    EXPECT_TRUE(SameBars(page->Store().Bars(), before));
    EXPECT_EQ(DrawnTexts(*Paint()), drawnBefore);

    if (type == 0) {
      EXPECT_EQ(before.longBottomDia, shown[IDC_CF_SET_LONG_BAR]);
      EXPECT_EQ(before.transverseDia, shown[IDC_CF_SET_TRANSVERSE_BAR]);
      EXPECT_EQ(before.distributionDia, shown[IDC_CF_SET_DISTRIBUTION_BAR]);
      ASSERT_GT(shown[IDC_CF_SET_SPACING_ROUND], 0);
      EXPECT_EQ(before.longBottomSpacing % shown[IDC_CF_SET_SPACING_ROUND], 0) << before.longBottomSpacing;
    }
    dialogRuns = 0;
  }
}

// A command reached from the keyboard while the name field still holds
// another footing's name stores the name as the field's focus-out does: the
// other footing is shown, no two footings share a name, and none of the
// other footing's files changes.
TEST_F(CfPageTest, AnotherFootingsNameInTheFocusedFieldTakesNoFiles) {
  struct Command {
    const char* what;
    std::function<void(CfPageTest&)> act;
    bool switches;
  } const commands[] = {
      {"Design", [](CfPageTest& t) { t.page->OnDesign(); }, true},
      {"Add", [](CfPageTest& t) { t.AddColumn("C3", 700, 5); }, true},
      {"session write", [](CfPageTest& t) { t.WriteBlock(); }, false},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.what);
    ResetRecords();
    UnitsIndex[MEMBER_CFOOT_FIRST] = UnitsIndex[MEMBER_CFOOT_FIRST + 1] = UNITS_N_MM;
    NewPage();
    Pick(IDC_CF_FOOTINGS, 1);
    TypeTwoColumns();
    page->OnDesign();
    ASSERT_EQ(page->Store().IsLoaded(), 1);
    const std::string names[] = {dir / "Proj_NEW_CF2.cfi", dir / "Proj_NEW_CF2.cff", dir / "Proj_NEW_CF2.cfo"};
    std::vector<std::string> before;
    for (const std::string& n : names) before.push_back(testing_support::ReadFile(n));

    Pick(IDC_CF_FOOTINGS, 0);
    TypeTwoColumns(1, 2);
    Edit(IDC_CF_NAME)->setText("NEW_CF2");  // typed, the field keeps the focus
    c.act(*this);

    EXPECT_EQ(page->Footings()[0].Name, "NEW_CF1");
    EXPECT_EQ(page->Footings()[1].Name, "NEW_CF2");
    EXPECT_EQ(CFootCurrentIndex(), c.switches ? 1 : 0);
    EXPECT_EQ(Text(IDC_CF_NAME), c.switches ? "NEW_CF2" : "NEW_CF1");
    for (std::size_t k = 0; k < std::size(names); ++k)
      EXPECT_EQ(testing_support::ReadFile(names[k]), before[k]) << names[k];
    EXPECT_FALSE(std::filesystem::exists(dir / "Proj_NEW_CF1.cfi"));
  }
}

// After a refused Design the report on disk is of other inputs: Output is
// disabled and does not open it, as the views are; Redraw goes with them.
TEST_F(CfPageTest, OutputFollowsTheResultsAfterARefusedDesign) {
  TypeTwoColumns();
  page->OnDesign();
  ASSERT_EQ(page->Store().IsLoaded(), 1);
  EXPECT_TRUE(Button(IDC_CF_OUTPUT)->isEnabled());
  EXPECT_TRUE(Button(IDC_CF_REDRAW)->isEnabled());
  page->OnOutput();
  EXPECT_EQ(testing_support::TestServices().editor.opened.size(), 1u);

  Type(IDC_CF_WIDTH, 0);
  ClearMessages();
  page->OnDesign();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Footing width must be greater than zero.\n\nReivse footing width "
                                                 "and try again."});
  EXPECT_TRUE(std::filesystem::exists(page->ReportPath()));
  EXPECT_FALSE(Button(IDC_CF_OUTPUT)->isEnabled());
  EXPECT_FALSE(Button(IDC_CF_FORCES_VIEW)->isEnabled());
  EXPECT_FALSE(Button(IDC_CF_REDRAW)->isEnabled());
  page->OnOutput();
  EXPECT_EQ(testing_support::TestServices().editor.opened.size(), 1u);

  // The inputs of the report again: it is theirs once more.
  Type(IDC_CF_WIDTH, 1500);
  page->OnDesign();
  EXPECT_TRUE(Button(IDC_CF_OUTPUT)->isEnabled());
}

// A footing whose design is refused (the flat slab 600 mm deep fails one-way
// shear at d from its columns) offers no report, which holds the solver's
// own design of the sections; Forces stays, to show the analysis. Read back
// from the session, the footing is designed again at the first Output,
// which tells the refusal instead of opening the report and withdraws it.
TEST_F(CfPageTest, ARefusedDesignOffersNoReport) {
  const auto opened = [] { return testing_support::TestServices().editor.opened.size(); };
  const auto toldThin = [&] {
    int n = 0;
    for (const std::string& m : Messages())
      if (m.find("too thin for one-way shear") != std::string::npos) ++n;
    return n;
  };
  TypeTwoColumns();
  Type(IDC_CF_DEPTH, 600);
  page->OnDesign();
  ASSERT_EQ(page->Store().IsLoaded(), 1);
  EXPECT_TRUE(page->Store().Refused());
  EXPECT_EQ(toldThin(), 1);
  EXPECT_TRUE(std::filesystem::exists(page->ReportPath()));
  EXPECT_FALSE(Button(IDC_CF_OUTPUT)->isEnabled());
  EXPECT_TRUE(Button(IDC_CF_FORCES_VIEW)->isEnabled());
  page->OnOutput();
  EXPECT_EQ(opened(), 0u);

  const std::string block = WriteBlock();
  NewPage();
  ASSERT_TRUE(ReadBlock(block));
  ASSERT_EQ(page->Store().IsLoaded(), 0);
  EXPECT_TRUE(Button(IDC_CF_OUTPUT)->isEnabled());  // the results not read yet
  ClearMessages();
  page->OnOutput();
  EXPECT_EQ(opened(), 0u);
  EXPECT_EQ(toldThin(), 1) << ::testing::PrintToString(Messages());
  EXPECT_FALSE(Button(IDC_CF_OUTPUT)->isEnabled());
  page->OnSteelView();
  EXPECT_EQ(toldThin(), 1);

  // Deep enough, the same footing is designed and its report offered.
  Type(IDC_CF_DEPTH, 1050);
  page->OnDesign();
  EXPECT_FALSE(page->Store().Refused());
  EXPECT_TRUE(Button(IDC_CF_OUTPUT)->isEnabled());
  page->OnOutput();
  EXPECT_EQ(opened(), 1u);
}

// Zero and negative values are refused; a positive one, however small, is
// left to the run's own checks.
TEST_F(CfPageTest, SmallPositiveValuesAreNotTakenForZero) {
  struct Case {
    const char* what;
    void (*set)(cfoot::CFootData&, float);
  } const fields[] = {
      {"modulus", [](cfoot::CFootData& f, float v) { f.SubgradeModulus = v; }},
      {"width", [](cfoot::CFootData& f, float v) { f.Width = v; }},
      {"depth", [](cfoot::CFootData& f, float v) { f.Depth = v; }},
      {"projection", [](cfoot::CFootData& f, float v) { f.RightProjection = v; }},
      {"distance", [](cfoot::CFootData& f, float v) { f.Columns[1].Distance = v; }},
  };
  cfoot::CFootData sound;
  sound.Width = 1.5f, sound.Depth = 0.6f, sound.RightProjection = 0.5f;
  sound.ColumnCount = 2;
  sound.Columns[0].Distance = 0.5, sound.Columns[1].Distance = 3;
  sound.Columns[0].P = sound.Columns[1].P = 1000;
  UnitsIndex[MEMBER_CFOOT_FIRST] = UNITS_KN_M;
  for (const Case& c : fields)
    for (float v : {1e-6f, 0.0f, -1e-6f}) {
      cfoot::CFootData f = sound;
      c.set(f, v);
      if (std::string(c.what) == "depth") CFootSettings.TopCover = CFootSettings.BottomCover = 1e-4f;
      std::string message;
      const bool taken = cfoot::MakeSolverModel(f, 0, &message).has_value();
      EXPECT_EQ(taken, v > 0) << c.what << " " << v << " " << message;
      if (!taken) {
        EXPECT_NE(message.find("must be greater than zero"), std::string::npos) << c.what;
      }
      CFootSettings.TopCover = 40, CFootSettings.BottomCover = 60;
    }
  // The column list takes a small positive distance and refuses zero.
  struct Distance {
    const char* typed;
    bool positive;
  } const distances[] = {{"0.000001", true}, {"0", false}, {"-0.000001", false}};
  for (const auto& [d, positive] : distances) {
    const int count = page->Footings()[0].ColumnCount;
    ClearMessages();
    Type(IDC_CF_DISTANCE, QString::fromLatin1(d));
    page->OnAddColumn();
    EXPECT_EQ(page->Footings()[0].ColumnCount, count + (positive ? 1 : 0)) << d;
    EXPECT_EQ(Messages().empty(), positive) << d;
  }
}

// The soil value's unit stands beside its edit, in the edit's row.
TEST_F(CfPageTest, SubgradeModulusShowsItsUnit) {
  QLineEdit* soil = Edit(IDC_CF_SOIL);
  QLabel* unit = nullptr;
  for (QLabel* l : soil->parentWidget()->findChildren<QLabel*>())
    if (l->text().toStdString() == cfoot::kSubgradeUnit) unit = l;
  ASSERT_NE(unit, nullptr);
  EXPECT_GE(unit->geometry().left(), soil->geometry().right());
  EXPECT_LE(unit->geometry().right(), soil->parentWidget()->width());
  EXPECT_EQ(unit->geometry().center().y() / 4, soil->geometry().center().y() / 4);
}

// The type and grade lists belong to the footing shown: a switch stores the
// picks of the footing left and shows the other footing's, never carries a
// pick across; a stored grade outside its list shows as M20 and is stored so.
TEST_F(CfPageTest, ListPicksStayWithTheirFootingAcrossSwitches) {
  Pick(IDC_CF_CONCRETE, 3);
  Pick(IDC_CF_STEEL, 1);
  Pick(IDC_CF_TYPE, 1);
  CFootConcreteIndex[2] = 99;
  struct Shown {
    int footing, concrete, steel, type;
  } const steps[] = {{1, 1, 0, 0}, {0, 3, 1, 1}, {2, 1, 0, 0}};
  for (const Shown& s : steps) {
    SCOPED_TRACE(s.footing);
    Pick(IDC_CF_FOOTINGS, s.footing);
    EXPECT_EQ(CurrentCFoot, s.footing);
    EXPECT_EQ(List(IDC_CF_CONCRETE)->currentIndex(), s.concrete);
    EXPECT_EQ(List(IDC_CF_STEEL)->currentIndex(), s.steel);
    EXPECT_EQ(List(IDC_CF_TYPE)->currentIndex(), s.type);
    EXPECT_EQ(CFootConcreteIndex[s.footing], s.concrete);
    EXPECT_EQ(CFootSteelIndex[s.footing], s.steel);
    EXPECT_EQ(CFootType[s.footing], s.type);
    EXPECT_EQ(Edit(IDC_CF_BEAM_DEPTH)->isEnabled(), s.type == 1);
  }
  // A pick on the footing shown is stored for it alone.
  Pick(IDC_CF_CONCRETE, 5);
  EXPECT_EQ(CFootConcreteIndex[2], 5);
  EXPECT_EQ(CFootConcreteIndex[0], 3);
  EXPECT_EQ(CFootConcreteIndex[1], 1);
}

// Settings -> Units -> OK converts the footing's typed values and its columns
// into the new units: the same footing, designed by Padsolve, gives the same
// steel; the subgrade modulus (kN/m3) and the load factor stay.
TEST_F(CfPageTest, AUnitChangeConvertsTheFootingAndKeepsTheSteel) {
  TypeTwoColumns();
  page->OnDesign();
  ASSERT_EQ(page->Store().IsLoaded(), 1) << ::testing::PrintToString(Messages());
  const cfoot::FootingBars before = page->Store().Bars();
  const std::string soil = Text(IDC_CF_SOIL), psf = Text(IDC_CF_PSF);
  AnswerSettings([](CCombinedFootingSetting& d) {
    auto* units = platform::FindControlAs<QComboBox>(&d, IDC_CF_SET_UNITS);
    units->setCurrentIndex(UNITS_KN_M);
    emit units->activated(UNITS_KN_M);
    Click(d, 1);
    return d.result();
  });
  page->OnSettings();
  ASSERT_EQ(cfoot::FootingUnits(CFootCurrentIndex()), UNITS_KN_M);
  EXPECT_EQ(Text(IDC_CF_WIDTH), "1.5");
  EXPECT_EQ(Text(IDC_CF_DEPTH), "1.05");
  EXPECT_EQ(Text(IDC_CF_SOIL), soil);
  EXPECT_EQ(Text(IDC_CF_PSF), psf);
  auto* table = page->Control<QTableWidget>(IDC_CF_COLUMNS);
  ASSERT_EQ(table->rowCount(), 2);
  EXPECT_EQ(table->item(1, 1)->text().toStdString(), "3");
  EXPECT_EQ(table->item(1, 2)->text().toStdString(), "1000");
  page->OnDesign();
  ASSERT_EQ(page->Store().IsLoaded(), 1) << ::testing::PrintToString(Messages());
  const cfoot::FootingBars after = page->Store().Bars();
  EXPECT_NEAR(after.slabBottomArea, before.slabBottomArea, 1e-3 * before.slabBottomArea + 1e-6);
  EXPECT_NEAR(after.slabTopArea, before.slabTopArea, 1e-3 * before.slabTopArea + 1e-6);
  EXPECT_EQ(after.longTopDia, before.longTopDia);
  EXPECT_EQ(after.longTopSpacing, before.longTopSpacing);
}

}  // namespace

