// The five member pages and their settings dialogs, in one table: a pick in
// any list is stored when the list closes and survives the Settings dialog;
// Cancel keeps nothing the dialog changed (not the records, not what the page
// shows, not its session block, not a design that stands); OK with one
// refused value stores nothing; OK keeps the picks; OK with everything
// changed stores it. And the texts the pages and dialogs share, fixed once
// and checked here once over all five.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QRadioButton>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "beam/beam_page.h"
#include "beam/beam_setting.h"
#include "column/column_page.h"
#include "column/column_setting.h"
#include "combined_footing/combined_footing_page.h"
#include "combined_footing/combined_footing_setting.h"
#include "combined_footing_records.h"
#include "footing/footing_page.h"
#include "footing/footing_setting.h"
#include "modal.h"
#include "project_record.h"
#include "services.h"
#include "session_block.h"
#include "slab/slab_page.h"
#include "slab/slab_setting.h"
#include "state.h"
#include "test_support.h"
#include "widgets.h"

using namespace pages;

namespace {

template <class... R>
std::string Bytes(const R&... records) {
  std::string out;
  (out.append(reinterpret_cast<const char*>(&records), sizeof records), ...);
  return out;
}

// Everything a member's page and settings dialog may write.
std::string BeamRecords() { return Bytes(BeamSettings, BeamData, UnitsIndex); }
std::string ColumnRecords() { return Bytes(ColumnSettings, ColumnData, UnitsIndex); }
std::string SlabRecords() { return Bytes(SlabSettings, SlabData, SlabId, UnitsIndex); }
std::string FootingRecords() { return Bytes(FootSettings, FootData, FootId, UnitsIndex); }
std::string CombinedFootingRecords() {
  return Bytes(CFootSettings, CurrentCFoot, CFootConcreteIndex, CFootSteelIndex, CFootType, UnitsIndex);
}

struct MemberCase {
  const char* name;
  std::function<std::unique_ptr<CMemberPage>()> make;
  void (*settings)(CMemberPage&);
  std::string (*records)();
  std::vector<std::pair<int, int>> picks;  // list id, entry picked
  int refusedId;                           // an edit of the dialog and a text OK refuses
  const char* refusedText;
  void (*prepare)(CMemberPage&) = nullptr;  // what stands when the dialog opens
};

template <class Page>
std::function<std::unique_ptr<CMemberPage>()> Make() {
  return [] {
    auto page = std::make_unique<Page>();
    page->InitDialog();
    return std::unique_ptr<CMemberPage>(std::move(page));
  };
}

const MemberCase kMembers[] = {
    {"beam", Make<CBeamPage>(), [](CMemberPage& p) { static_cast<CBeamPage&>(p).OnSettings(); }, BeamRecords,
     {{IDC_BEAM_CONCRETE, 3},
      {IDC_BEAM_MAIN_STEEL, 1},
      {IDC_BEAM_SHEAR_STEEL, 0},
      {IDC_BEAM_LAYERS, 2},
      {IDC_BEAM_MAIN_BARS, 4},
      {IDC_BEAM_SHEAR_BARS, 2},
      {IDC_BEAM_LEGS, 3}},
     IDC_BEAM_SET_OUTPUT, "a b.txt"},
    {"column", Make<CColumnPage>(), [](CMemberPage& p) { static_cast<CColumnPage&>(p).OnSettings(); },
     ColumnRecords, {{IDC_COLUMN_CONCRETE, 3}, {IDC_COLUMN_STEEL, 1}}, IDC_COLUMN_SET_FILE, "a b.txt"},
    {"slab", Make<CSlabPage>(), [](CMemberPage& p) { static_cast<CSlabPage&>(p).OnSettings(); }, SlabRecords,
     {{IDC_SLAB_CONCRETE, 3}, {IDC_SLAB_STEEL, 0}, {IDC_SLAB_SHORT_BARS, 3}, {IDC_SLAB_LONG_BARS, 2}},
     IDC_SLAB_SET_REPORT, "a b.txt"},
    {"footing", Make<CFootingPage>(), [](CMemberPage& p) { static_cast<CFootingPage&>(p).OnSettings(); },
     FootingRecords,
     {{IDC_FOOT_CONCRETE, 3}, {IDC_FOOT_STEEL, 0}, {IDC_FOOT_BOTTOM_BAR, 3}, {IDC_FOOT_TOP_BAR, 2}},
     IDC_FOOT_SET_COVER, "0"},
    {"combined footing", Make<CCombinedFootingPage>(),
     [](CMemberPage& p) { static_cast<CCombinedFootingPage&>(p).OnSettings(); }, CombinedFootingRecords,
     {{IDC_CF_CONCRETE, 3}, {IDC_CF_STEEL, 1}, {IDC_CF_TYPE, 1}}, IDC_CF_SET_BOTTOM_COVER, "0",
     // A design stands: a beam-and-slab footing on two columns, by the
     // Padsolve built in the tree.
     [](CMemberPage& p) {
       auto& cf = static_cast<CCombinedFootingPage&>(p);
       auto type = [&](int id, const char* text) { cf.Control<QLineEdit>(id)->setText(QString::fromLatin1(text)); };
       type(IDC_CF_WIDTH, "1500");
       type(IDC_CF_DEPTH, "600");
       type(IDC_CF_RIGHT, "500");
       type(IDC_CF_BEAM_BREADTH, "500");
       type(IDC_CF_BEAM_DEPTH, "1000");
       for (const char* column : {"C1 500", "C2 3000"}) {
         std::istringstream in(column);
         std::string id, distance;
         in >> id >> distance;
         type(IDC_CF_COLUMN_ID, id.c_str());
         type(IDC_CF_DISTANCE, distance.c_str());
         type(IDC_CF_LOAD, "1000000");
         type(IDC_CF_MOMENT, "0");
         cf.OnAddColumn();
       }
       cf.OnDesign();
       ASSERT_EQ(cf.Store().IsLoaded(), 1);
     }},
};

// What a page shows: every list's entries and pick, every edit's text,
// every button's state and every frame's title.
std::string Shown(QWidget& page) {
  std::string out;
  for (QComboBox* list : page.findChildren<QComboBox*>()) {
    for (int i = 0; i < list->count(); ++i) out += list->itemText(i).toStdString() + "|";
    out += std::to_string(list->currentIndex()) + "\n";
  }
  for (QLineEdit* edit : page.findChildren<QLineEdit*>()) out += edit->text().toStdString() + "\n";
  for (QAbstractButton* b : page.findChildren<QAbstractButton*>())
    out += std::to_string(b->isEnabled()) + std::to_string(b->isChecked()) + "\n";
  for (QGroupBox* frame : page.findChildren<QGroupBox*>()) out += frame->title().toStdString() + "\n";
  return out;
}

// The page's session block as Save would write it.
std::string Block(CMemberPage& page) {
  std::ostringstream out;
  shell::SessionWriter w(out);
  dynamic_cast<shell::SessionBlock&>(page).WriteBlock(w);
  return out.str();
}

// Changes every control of a settings dialog as a user would: the next entry
// of every list, every unchecked radio button and every check box clicked,
// every typed value one more (a name one letter longer), one diameter moved
// from "All" into use and one out of it.
void ChangeEverything(QDialog& d) {
  for (QComboBox* list : d.findChildren<QComboBox*>()) {
    if (list->count() < 2) continue;
    const int next = (list->currentIndex() + 1) % list->count();
    list->setCurrentIndex(next);
    emit list->activated(next);
  }
  for (QLineEdit* edit : d.findChildren<QLineEdit*>()) {
    if (qobject_cast<QComboBox*>(edit->parentWidget())) continue;  // an editable list's own edit
    bool number = false;
    const double v = edit->text().toDouble(&number);
    edit->setText(number ? QString::number(v + 1) : QStringLiteral("x") + edit->text());
  }
  for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
    if (qobject_cast<QRadioButton*>(b) && !b->isChecked()) b->click();
    if (qobject_cast<QCheckBox*>(b)) b->click();
  }
  for (QListWidget* bars : d.findChildren<QListWidget*>())
    if (bars->count() > 1) emit bars->itemDoubleClicked(bars->item(0));
}

class SettingsContractTest : public ::testing::Test {
 public:
  void SetUp() override {
    if (const char* app = std::getenv("VAREK_APP_DIR")) platform::SetAppFolderOverride(std::string(app) + "/");
  }
  void TearDown() override {
    platform::SetModalRunner(nullptr);
    theProject = ProjectRecord{};
  }

  // Runs the page's Settings with act on the dialog, then OK (accept) or Cancel.
  static void RunSettings(const MemberCase& m, CMemberPage& page, std::function<void(CSettingsDialog&)> act,
                          bool accept) {
    platform::SetModalRunner([&](QDialog& d) {
      auto& dialog = dynamic_cast<CSettingsDialog&>(d);
      act(dialog);
      if (accept) dialog.OkButton()->click();
      if (d.result() != QDialog::Accepted) dialog.CancelButton()->click();
      return d.result();
    });
    m.settings(page);
  }
  static std::vector<std::string> Messages() { return testing_support::TestServices().messages.Texts(); }
  testing_support::TempDir dir;
};

TEST_F(SettingsContractTest, PicksSurviveSettingsAndCancelKeepsNothing) {
  for (const MemberCase& m : kMembers) {
    SCOPED_TRACE(m.name);
    VarekResetState();
    theProject.ProjectDirectory = dir.str();
    theProject.ProjectName = "Proj";
    std::unique_ptr<CMemberPage> page = m.make();
    const std::string start = m.records();
    for (const auto& [id, index] : m.picks) {
      auto* list = page->Control<QComboBox>(id);
      ASSERT_NE(list, nullptr) << id;
      ASSERT_GT(list->count(), index) << id;
      list->setCurrentIndex(index);
      emit list->activated(index);
    }
    const std::string picked = m.records();
    EXPECT_NE(picked, start) << "a pick is stored when its list closes";
    if (m.prepare) m.prepare(*page);
    testing_support::TestServices().messages.shown.clear();
    const std::string records = m.records(), shown = Shown(*page), block = Block(*page);
    auto expectKept = [&](const char* after) {
      EXPECT_EQ(m.records(), records) << after;
      EXPECT_EQ(Shown(*page), shown) << after;
      EXPECT_EQ(Block(*page), block) << after;
    };

    // Opened and cancelled untouched, and with every value changed.
    RunSettings(m, *page, [](CSettingsDialog&) {}, false);
    expectKept("Cancel");
    RunSettings(m, *page, [](CSettingsDialog& d) { ChangeEverything(d); }, false);
    expectKept("Cancel after every change");

    // Every value changed and one refused, then OK: the dialog stays, told why.
    bool okEnabled = false;
    RunSettings(m, *page,
                [&](CSettingsDialog& d) {
                  ChangeEverything(d);
                  auto* edit = platform::FindControlAs<QLineEdit>(&d, m.refusedId);
                  ASSERT_NE(edit, nullptr);
                  edit->setText(QString::fromLatin1(m.refusedText));
                  okEnabled = d.OkButton()->isEnabled();
                },
                true);
    EXPECT_TRUE(okEnabled) << "the refusal is OK's, not the edit's";
    EXPECT_EQ(Messages().size(), 1u);
    expectKept("a refused OK");

    // OK untouched: the picks stay.
    RunSettings(m, *page, [](CSettingsDialog&) {}, true);
    for (const auto& [id, index] : m.picks) EXPECT_EQ(page->Control<QComboBox>(id)->currentIndex(), index) << id;

    // Every value changed, then OK: stored.
    RunSettings(m, *page, [](CSettingsDialog& d) { ChangeEverything(d); }, true);
    EXPECT_NE(m.records(), records) << "OK stored nothing";
    EXPECT_EQ(Messages().size(), 1u);
  }
}

// The message line's first text and the concrete list's hint on every page;
// the hints of the "All" and "Use" bar lists in every settings dialog.
TEST_F(SettingsContractTest, SharedTexts) {
  const std::set<std::string> barListHints = {
      "Double click or Pick bar diameter and click > button to add to available list.",
      "Double click or Pick bar diameter and click < button to remove from available list."};
  for (const MemberCase& m : kMembers) {
    SCOPED_TRACE(m.name);
    VarekResetState();
    std::unique_ptr<CMemberPage> page = m.make();
    EXPECT_EQ(page->HintLabel()->text().toStdString(),
              "Enter design input values and click Result button for design details.");
    auto* concrete = page->Control<QComboBox>(m.picks.front().first);  // the first pick is the concrete grade
    EXPECT_EQ(page->Hints()->HintOf(concrete).toStdString(), "Pick the conrete grade from the pick list.");
    RunSettings(m, *page,
                [&](CSettingsDialog& d) {
                  std::set<std::string> hints;
                  for (QListWidget* bars : d.findChildren<QListWidget*>())
                    hints.insert(d.Hints()->HintOf(bars).toStdString());
                  EXPECT_EQ(hints, barListHints);
                },
                false);
  }
}

}  // namespace
