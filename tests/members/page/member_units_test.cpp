// Typed values and the member's unit system, on the four member pages with
// their settings dialogs: start values are shown in the member's units however
// the page starts, so a new project designs the same member in every unit
// system; a unit change at the settings dialog's OK converts what was typed
// (fixed-unit values stay), clears the results and designs the same steel.
// A value typed after a Design leaves its results marked as not current; a
// comma typed in a number is kept and refused with its reason.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beam/beam_page.h"
#include "column/column_page.h"
#include "footing/footing_page.h"
#include "member_core.h"
#include "modal.h"
#include "project_record.h"
#include "recording_dc.h"
#include "string_table.h"
#include "services.h"
#include "settings_dialog.h"
#include "slab/slab_page.h"
#include "state.h"
#include "tables.h"
#include "test_support.h"

using namespace pages;

namespace {

// A value the user types besides the start values: in N-mm units, with its
// unit, or a text.
struct Typed {
  int id;
  double nmm;
  TypedUnit unit;
  const char* text = nullptr;
};

struct UnitsCase {
  const char* name;
  int slot;  // the member's entry of UnitsIndex
  std::function<std::unique_ptr<CMemberPage>()> make;  // built, not yet initialised
  void (*design)(CMemberPage&);
  void (*settings)(CMemberPage&);
  std::vector<Typed> typed;
  std::vector<int> steel;  // results that must not depend on the unit system
  int startId;             // a start length and its text in kN-m, N-mm, kg-cm (0: none)
  const char* startShown[3];
  int fixedId;  // a value without units and its text, in every unit system
  const char* fixedShown;
};

template <class Page>
std::function<std::unique_ptr<CMemberPage>()> Make() {
  return [] { return std::unique_ptr<CMemberPage>(new Page); };
}

const UnitsCase kCases[] = {
    {"beam", MEMBER_BEAM, Make<CBeamPage>(), [](CMemberPage& p) { static_cast<CBeamPage&>(p).OnDesign(); },
     [](CMemberPage& p) { static_cast<CBeamPage&>(p).OnSettings(); },
     {{IDC_BEAM_ID, 0, {}, "B1"},
      {IDC_BEAM_SPAN, 4000, kLengthUnit},
      {IDC_BEAM_BREADTH, 230, kLengthUnit},
      {IDC_BEAM_DEPTH, 450, kLengthUnit},
      {IDC_BEAM_LEFT_HOGGING, 50e6, kMomentUnit},
      {IDC_BEAM_MID_SAGGING, -30e6, kMomentUnit},
      {IDC_BEAM_LEFT_SHEAR, 60e3, kForceUnit}},
     {IDC_BEAM_LEFT_DESIGN_TOP, IDC_BEAM_LEFT_ACTUAL_TOP, IDC_BEAM_MID_DESIGN_BOTTOM, IDC_BEAM_MID_ACTUAL_BOTTOM,
      IDC_BEAM_LEFT_ACTUAL_SPACING},
     0, {},
     0, nullptr},
    {"column", MEMBER_COLUMN, Make<CColumnPage>(), [](CMemberPage& p) { static_cast<CColumnPage&>(p).OnDesign(); },
     [](CMemberPage& p) { static_cast<CColumnPage&>(p).OnSettings(); },
     {{IDC_COLUMN_P, 900e3, kForceUnit},
      {IDC_COLUMN_MZ, 40e6, kMomentUnit},
      {IDC_COLUMN_LEFF_B, 3000, kLengthUnit},
      {IDC_COLUMN_LEFF_D, 3000, kLengthUnit}},
     {IDC_COLUMN_DESIGN_AREA, IDC_COLUMN_ACTUAL_AREA, IDC_COLUMN_DESIGN_PERCENT},
     IDC_COLUMN_BREADTH, {"0.23", "230", "23"},
     IDC_COLUMN_PSF, "1.5"},
    {"slab", MEMBER_SLAB, Make<CSlabPage>(), [](CMemberPage& p) { static_cast<CSlabPage&>(p).OnDesign(); },
     [](CMemberPage& p) { static_cast<CSlabPage&>(p).OnSettings(); },
     {{IDC_SLAB_SHORT_SPAN, 3500, kLengthUnit},
      {IDC_SLAB_LONG_SPAN, 4200, kLengthUnit},
      {IDC_SLAB_LIVE, 3e-3, kPressureUnit},
      {IDC_SLAB_FLOOR_FINISH, 1e-3, kPressureUnit}},
     {IDC_SLAB_SHORT_NEG_AST, IDC_SLAB_SHORT_POS_AST, IDC_SLAB_LONG_NEG_AST, IDC_SLAB_LONG_POS_AST,
      IDC_SLAB_SHORT_POS_SPACING},
     IDC_SLAB_THICKNESS, {"0.125", "125", "12.5"},
     IDC_SLAB_PSF, "1.5"},
    {"footing", MEMBER_FOOTING, Make<CFootingPage>(),
     [](CMemberPage& p) { static_cast<CFootingPage&>(p).OnDesign(); },
     [](CMemberPage& p) { static_cast<CFootingPage&>(p).OnSettings(); },
     {{IDC_FOOT_P, 800e3, kForceUnit},
      {IDC_FOOT_MZ, 40e6, kMomentUnit},
      {IDC_FOOT_COLUMN_Z, 300, kLengthUnit},
      {IDC_FOOT_COLUMN_Y, 400, kLengthUnit}},
     {IDC_FOOT_LZ, IDC_FOOT_LY, IDC_FOOT_DEPTH_PROVIDED, IDC_FOOT_AST_Z, IDC_FOOT_AST_Y, IDC_FOOT_BARS_Z},
     IDC_FOOT_FOUNDING_DEPTH, {"1.5", "1500", "150"},
     IDC_FOOT_MIN_STEEL, "0.12"},
};

const int kUnitSystems[] = {UNITS_N_MM, UNITS_KN_M, UNITS_KG_CM};

class MemberUnitsTest : public ::testing::Test {
 public:
  void SetUp() override {
    if (const char* app = std::getenv("VAREK_APP_DIR")) platform::SetAppFolderOverride(std::string(app) + "/");
  }
  void TearDown() override { platform::SetModalRunner(nullptr); }

  static QLineEdit* Edit(CMemberPage& page, int id) { return page.Control<QLineEdit>(id); }
  static std::string Text(CMemberPage& page, int id) { return Edit(page, id)->text().toStdString(); }
  static void TypeLoads(const UnitsCase& c, CMemberPage& page, int u) {
    for (const Typed& t : c.typed)
      Edit(page, t.id)->setText(t.text ? QString::fromLatin1(t.text)
                                       : QString::number(ConvertTyped(t.nmm, t.unit, UNITS_N_MM, u), 'g', 9));
  }
  // Designs and returns the steel results; the Design must go through.
  static std::vector<double> Steel(const UnitsCase& c, CMemberPage& page) {
    testing_support::TestServices().messages.shown.clear();
    c.design(page);
    const auto messages = testing_support::TestServices().messages.Texts();
    EXPECT_TRUE(messages.empty()) << c.name << ": " << messages.front();
    EXPECT_TRUE(page.SaveButton()->isEnabled()) << c.name;
    std::vector<double> steel;
    for (int id : c.steel) steel.push_back(Edit(page, id)->text().toDouble());
    return steel;
  }
  static void ExpectSameSteel(const UnitsCase& c, const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], want[i], 1e-4 * std::fabs(want[i]) + 1e-6) << c.name << " result " << c.steel[i];
  }
  // The page's settings dialog with its units list set to u, then OK.
  static void ChangeUnits(const UnitsCase& c, CMemberPage& page, int u) {
    platform::SetModalRunner([u](QDialog& d) {
      auto& dialog = dynamic_cast<CSettingsDialog&>(d);
      QComboBox* units = nullptr;
      for (QComboBox* list : d.findChildren<QComboBox*>())
        if (list->count() == 3 && list->itemText(0) == QString::fromLatin1(UnitNames[0])) units = list;
      EXPECT_NE(units, nullptr);
      if (units) {
        units->setCurrentIndex(u);
        emit units->activated(u);
      }
      dialog.OkButton()->click();
      return d.result();
    });
    c.settings(page);
    platform::SetModalRunner(nullptr);
  }
};

// A new project in any unit system starts from the same physical member: the
// page made after the units were set, or made first and told of them (as the
// wizard sets the units after the sheet's pages exist). Only the loads typed.
TEST_F(MemberUnitsTest, StartValuesDesignTheSameMemberInEveryUnitSystem) {
  for (const UnitsCase& c : kCases) {
    std::vector<double> reference;
    for (int u : kUnitSystems) {
      for (bool madeFirst : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + " units " + std::to_string(u) + (madeFirst ? " made first" : ""));
        VarekResetState();
        if (!madeFirst) UnitsIndex[c.slot] = u;
        std::unique_ptr<CMemberPage> page = c.make();
        UnitsIndex[c.slot] = u;
        page->InitDialog();
        if (c.startId) {
          EXPECT_EQ(Text(*page, c.startId), c.startShown[u]);
        }
        if (c.fixedId) {
          EXPECT_EQ(Text(*page, c.fixedId), c.fixedShown);
        }
        TypeLoads(c, *page, u);
        const std::vector<double> steel = Steel(c, *page);
        if (reference.empty()) {
          reference = steel;
          EXPECT_GT(*std::max_element(steel.begin(), steel.end()), 0) << c.name << ": nothing designed";
        } else {
          ExpectSameSteel(c, steel, reference);
        }
      }
    }
  }
}

// Settings -> Units -> OK converts every typed value into the new units: the
// same member designs the same steel; the results of the old units are gone.
TEST_F(MemberUnitsTest, AUnitChangeConvertsTheTypedValuesAndKeepsTheSteel) {
  for (const UnitsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    VarekResetState();
    std::unique_ptr<CMemberPage> page = c.make();
    page->InitDialog();
    TypeLoads(c, *page, UNITS_N_MM);
    const std::vector<double> reference = Steel(c, *page);
    for (int u : {UNITS_KN_M, UNITS_KG_CM, UNITS_N_MM}) {
      SCOPED_TRACE(u);
      ChangeUnits(c, *page, u);
      ASSERT_EQ(UnitsIndex[c.slot], u);
      EXPECT_FALSE(page->SaveButton()->isEnabled()) << "results of the old units are cleared";
      for (const Typed& t : c.typed) {
        if (t.text) continue;
        const double want = ConvertTyped(t.nmm, t.unit, UNITS_N_MM, u);
        EXPECT_NEAR(Edit(*page, t.id)->text().toDouble(), want, 1e-5 * std::fabs(want)) << t.id;
      }
      if (c.startId) {
        EXPECT_EQ(Text(*page, c.startId), c.startShown[u]);
      }
      if (c.fixedId) {
        EXPECT_EQ(Text(*page, c.fixedId), c.fixedShown);
      }
      ExpectSameSteel(c, Steel(c, *page), reference);
    }
  }
}

// Per member, in the order of kCases: an input still open after a Design
// (the footing's inputs are locked then; its plan length is typed over the
// results for an update), a result, and the drawing frame.
struct AfterDesign {
  int input;
  const char* typed;
  int result;
  int frame;
};
const AfterDesign kAfterDesign[] = {
    {IDC_BEAM_SPAN, "7000", IDC_BEAM_LEFT_DESIGN_TOP, IDC_BEAM_FRAME},
    {IDC_COLUMN_LEFF_B, "3200", IDC_COLUMN_DESIGN_AREA, IDC_COLUMN_FRAME},
    {IDC_SLAB_SHORT_SPAN, "3600", IDC_SLAB_SHORT_POS_SPACING, IDC_SLAB_FRAME},
    {IDC_FOOT_LZ, "5500", IDC_FOOT_AST_Z, IDC_FOOT_FRAME},
};

// Every colour a drawing's calls are made in: pens, fills and texts.
bool AllDrawnIn(const RecordingDC& dc, COLORREF colour) {
  for (const DrawCall& c : dc.calls) {
    const COLORREF used = c.kind == DrawCall::Text ? c.state.textColor : c.state.pen.color;
    if (used != colour) return false;
  }
  return !dc.calls.empty();
}

// Results of an earlier input never look current: after a Design, a typed
// change marks them plainly (the drawing frame's caption, the results greyed,
// the drawing grey) until Design runs again; Save goes with the change.
TEST_F(MemberUnitsTest, AnInputChangedAfterADesignLeavesItsResultsMarkedNotCurrent) {
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const UnitsCase& c = kCases[i];
    const AfterDesign& a = kAfterDesign[i];
    SCOPED_TRACE(c.name);
    VarekResetState();
    theProject.ProjectTitle = "Tower A";
    std::unique_ptr<CMemberPage> page = c.make();
    page->InitDialog();
    TypeLoads(c, *page, UNITS_N_MM);
    Steel(c, *page);
    QGroupBox* frame = page->Control<QGroupBox>(a.frame);
    ASSERT_TRUE(page->ResultsCurrent());
    EXPECT_EQ(frame->title().toStdString(), "Tower A");
    EXPECT_TRUE(page->Control<QWidget>(a.result)->isEnabled());

    Edit(*page, a.input)->setText(QString::fromLatin1(a.typed));
    EXPECT_FALSE(page->ResultsCurrent());
    EXPECT_FALSE(page->SaveButton()->isEnabled());
    EXPECT_EQ(frame->title(), QStringLiteral("Tower A - ") + CMemberPage::NotCurrentNote());
    EXPECT_FALSE(page->Control<QWidget>(a.result)->isEnabled());
    RecordingDC grey;
    page->PaintDrawing(grey);
    EXPECT_TRUE(AllDrawnIn(grey, RGB(150, 150, 150)));

    // Design runs again: its results are current, nothing marked.
    c.design(*page);
    if (page->HasDesign()) {
      EXPECT_TRUE(page->ResultsCurrent());
      EXPECT_EQ(frame->title().toStdString(), "Tower A");
      EXPECT_TRUE(page->Control<QWidget>(a.result)->isEnabled());
      RecordingDC drawn;
      page->PaintDrawing(drawn);
      EXPECT_FALSE(AllDrawnIn(drawn, RGB(150, 150, 150)));
    }
    theProject = ProjectRecord{};
  }
}

// "0,3" typed into a number keeps its comma (read without it, it would be
// 3): the edit is refused, its tool tip and the Design button's say why.
TEST_F(MemberUnitsTest, ACommaTypedInANumberIsKeptAndRefusedWithItsReason) {
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const UnitsCase& c = kCases[i];
    SCOPED_TRACE(c.name);
    VarekResetState();
    std::unique_ptr<CMemberPage> page = c.make();
    page->InitDialog();
    TypeLoads(c, *page, UNITS_N_MM);
    ASSERT_TRUE(page->DesignButton()->isEnabled());
    QLineEdit* edit = Edit(*page, kAfterDesign[i].input);
    const QString before = edit->text();
    edit->clear();
    QTest::keyClicks(edit, "0,3");
    EXPECT_EQ(edit->text().toStdString(), "0,3");
    EXPECT_FALSE(page->DesignButton()->isEnabled());
    const std::string why = shell::LoadString(shell::IDS_FLOAT_COMMA);
    EXPECT_EQ(edit->toolTip().split('\n').front().toStdString(), why);
    EXPECT_EQ(page->DesignButton()->toolTip().split('\n').front().toStdString(), why);
    edit->clear();
    QTest::keyClicks(edit, before);
    EXPECT_TRUE(page->DesignButton()->isEnabled());
    EXPECT_TRUE(edit->toolTip().isEmpty());
  }
}

}  // namespace
