// The four member pages with lists and their settings dialogs, in one table:
// a pick in any list is stored when the list closes and survives the
// Settings dialog; Cancel keeps nothing the dialog changed; OK with one
// refused value stores nothing; OK with everything changed stores it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "beam/beam_page.h"
#include "beam/beam_setting.h"
#include "column/column_page.h"
#include "column/column_setting.h"
#include "footing/footing_page.h"
#include "footing/footing_setting.h"
#include "modal.h"
#include "services.h"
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

struct MemberCase {
  const char* name;
  std::function<std::unique_ptr<CMemberPage>()> make;
  void (*settings)(CMemberPage&);
  std::string (*records)();
  std::vector<std::pair<int, int>> picks;  // list id, entry picked
  int refusedId;                           // an edit of the dialog and a text OK refuses
  const char* refusedText;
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
     IDC_BSET_OUTPUT, "a b.txt"},
    {"column", Make<CColumnPage>(), [](CMemberPage& p) { static_cast<CColumnPage&>(p).OnSettings(); },
     ColumnRecords, {{IDC_COLUMN_CONCRETE, 3}, {IDC_COLUMN_STEEL, 1}}, IDC_CS_FILE, "a b.txt"},
    {"slab", Make<CSlabPage>(), [](CMemberPage& p) { static_cast<CSlabPage&>(p).OnSettings(); }, SlabRecords,
     {{IDC_SLAB_CONCRETE, 3}, {IDC_SLAB_STEEL, 0}, {IDC_SLAB_SHORT_BARS, 3}, {IDC_SLAB_LONG_BARS, 2}},
     IDC_SLAB_SET_REPORT, "a b.txt"},
    {"footing", Make<CFootingPage>(), [](CMemberPage& p) { static_cast<CFootingPage&>(p).OnSettings(); },
     FootingRecords,
     {{IDC_FOOT_CONCRETE, 3}, {IDC_FOOT_STEEL, 0}, {IDC_FOOT_BOTTOM_BAR, 3}, {IDC_FOOT_TOP_BAR, 2}},
     IDC_FSET_COVER, "0"},
};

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
  void TearDown() override { platform::SetModalRunner(nullptr); }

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
};

TEST_F(SettingsContractTest, PicksSurviveSettingsAndCancelKeepsNothing) {
  for (const MemberCase& m : kMembers) {
    VarekResetState();
    testing_support::TestServices().messages.shown.clear();
    std::unique_ptr<CMemberPage> page = m.make();
    for (const auto& [id, index] : m.picks) {
      auto* list = page->Control<QComboBox>(id);
      ASSERT_NE(list, nullptr) << m.name << " " << id;
      ASSERT_GT(list->count(), index) << m.name << " " << id;
      list->setCurrentIndex(index);
      emit list->activated(index);
    }
    const std::string picked = m.records();

    // Opened and cancelled untouched.
    RunSettings(m, *page, [](CSettingsDialog&) {}, false);
    for (const auto& [id, index] : m.picks)
      EXPECT_EQ(page->Control<QComboBox>(id)->currentIndex(), index) << m.name << " " << id;
    EXPECT_EQ(m.records(), picked) << m.name;

    // Every value changed, then Cancel.
    RunSettings(m, *page, [](CSettingsDialog& d) { ChangeEverything(d); }, false);
    EXPECT_EQ(m.records(), picked) << m.name << ": Cancel kept a change";
    for (const auto& [id, index] : m.picks)
      EXPECT_EQ(page->Control<QComboBox>(id)->currentIndex(), index) << m.name << " " << id;

    // Every value changed and one refused, then OK: the dialog stays, told why.
    bool okEnabled = false;
    RunSettings(m, *page,
                [&](CSettingsDialog& d) {
                  ChangeEverything(d);
                  auto* edit = platform::FindControlAs<QLineEdit>(&d, m.refusedId);
                  ASSERT_NE(edit, nullptr) << m.name;
                  edit->setText(QString::fromLatin1(m.refusedText));
                  okEnabled = d.OkButton()->isEnabled();
                },
                true);
    EXPECT_TRUE(okEnabled) << m.name << ": the refusal is OK's, not the edit's";
    EXPECT_EQ(Messages().size(), 1u) << m.name;
    EXPECT_EQ(m.records(), picked) << m.name << ": a refused OK stored something";

    // Every value changed, then OK: stored, and the page's lists follow.
    RunSettings(m, *page, [](CSettingsDialog& d) { ChangeEverything(d); }, true);
    EXPECT_NE(m.records(), picked) << m.name << ": OK stored nothing";
    EXPECT_EQ(Messages().size(), 1u) << m.name;
  }
}

// The Column page's grade pick is stored when the list closes: Settings and
// Cancel leave M30 on the list and in the design record, and Design uses it.
TEST_F(SettingsContractTest, ColumnGradePickSurvivesSettingsCancel) {
  VarekResetState();
  CColumnPage page;
  page.InitDialog();
  auto* concrete = page.Control<QComboBox>(IDC_COLUMN_CONCRETE);
  ASSERT_EQ(concrete->itemText(3).toStdString(), "M30");
  concrete->setCurrentIndex(3);
  emit concrete->activated(3);
  EXPECT_EQ(ColumnData.Fck, 30);
  RunSettings(kMembers[1], page, [](CSettingsDialog&) {}, false);
  EXPECT_EQ(concrete->currentText().toStdString(), "M30");
  EXPECT_EQ(ColumnData.Fck, 30);
  EXPECT_EQ(ColumnSettings.ConcreteIndex, 3);
}

// The typed report name is kept by no page when its dialog is cancelled.
TEST_F(SettingsContractTest, CancelDropsTheTypedReportNameOnEveryPage) {
  for (const MemberCase& m : kMembers) {
    VarekResetState();
    std::unique_ptr<CMemberPage> page = m.make();
    const std::string before = m.records();
    const int nameIds[] = {IDC_BSET_OUTPUT, IDC_CS_FILE, IDC_SLAB_SET_REPORT, IDC_FSET_REPORT};
    const int nameId = nameIds[&m - kMembers];
    RunSettings(m, *page,
                [&](CSettingsDialog& d) {
                  auto* name = platform::FindControlAs<QLineEdit>(&d, nameId);
                  ASSERT_NE(name, nullptr) << m.name;
                  name->setText(QStringLiteral("Typed.txt"));
                },
                false);
    EXPECT_EQ(m.records(), before) << m.name;
  }
}

}  // namespace
