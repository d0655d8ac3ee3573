// The Slab Settings dialog: what OK stores; the bar lists; "Read..." of
// another project's settings.
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <QGroupBox>
#include <sstream>

#include "dialog_fixture.h"
#include "modal.h"
#include "slab/slab_block.h"
#include "slab/slab_setting.h"
#include "slab_page_fixture.h"

using namespace pages;

namespace {

// Answers the dialog without showing it: acts on it, then OK or Cancel.
void Answer(std::function<void(CSlabSetting&)> act, int result) {
  platform::SetModalRunner([act, result](QDialog& d) {
    auto& dialog = dynamic_cast<CSlabSetting&>(d);
    act(dialog);
    return result == QDialog::Accepted ? DialogTest::Ok(dialog) : DialogTest::Cancel(dialog);
  });
}

void PickIn(CSlabSetting& d, int id, int index) {
  auto* list = d.Control<QComboBox>(id);
  list->setCurrentIndex(index);
  emit list->activated(index);
}

}  // namespace

class SlabSettingTest : public SlabPageTest {
 public:
  void TearDown() override {
    platform::SetModalRunner(nullptr);
    SlabPageTest::TearDown();
  }
};

TEST_F(SlabSettingTest, OkStoresTheValues) {
  // Round-off 0, ratio 0.40, units kN-m, distribution bar 10, colour.
  Answer(
      [](CSlabSetting& d) {
        EXPECT_EQ(d.Control<QComboBox>(IDC_SLAB_SET_CURTAIL)->currentText().toStdString(), "0.30");
        PickIn(d, IDC_SLAB_SET_CURTAIL, 2);
        PickIn(d, IDC_SLAB_SET_ROUND, 0);
        PickIn(d, IDC_SLAB_SET_UNITS, 0);
        PickIn(d, IDC_SLAB_SET_DIST_BAR, 1);
        d.Control<QRadioButton>(IDC_SLAB_SET_COLOUR)->click();
        d.Control<QLineEdit>(IDC_SLAB_SET_REPORT)->setText(QStringLiteral("Slabs.txt"));
      },
      QDialog::Accepted);
  page->OnSettings();
  EXPECT_EQ(SlabData.SpacingRound, 0);
  EXPECT_EQ(SlabData.CurtailRatio, 0.40f);
  EXPECT_EQ(SlabData.DistributionBarDia, 10);
  EXPECT_EQ(UnitsIndex[MEMBER_SLAB], UNITS_KN_M);
  EXPECT_EQ(SlabSettings.Colour, 1);
  EXPECT_STREQ(SlabSettings.OutputFile, "Slabs.txt");
  EXPECT_EQ(page->Control<QGroupBox>(IDC_SLAB_INPUT_FRAME)->title().toStdString(),
            "Design Input (kiloNewton - Meter (kN-M))");
  // With round-off 0 the spacings are only cut to whole millimetres.
  TypePanel(3.5, 4.5, UNITS_KN_M);
  page->OnDesign();
  EXPECT_EQ(Text(IDC_SLAB_SHORT_NEG_SPACING), "229");
}

TEST_F(SlabSettingTest, BarListsAndReportName) {
  // 32 mm into use reaches the page's lists at OK, never at Cancel; the last
  // diameter in use cannot be removed; a name with a blank refuses OK.
  auto act = [](const char* typed) {
    return [typed](CSlabSetting& d) {
        auto* all = d.Control<QListWidget>(IDC_SLAB_SET_ALL);
        // The lists' hints, given before the hint line was built.
        EXPECT_FALSE(d.Hints()->HintOf(all).isEmpty());
        EXPECT_FALSE(d.Hints()->HintOf(d.Control<QListWidget>(IDC_SLAB_SET_USE)).isEmpty());
        ASSERT_EQ(all->item(0)->text().toStdString(), "32");
        all->setCurrentRow(0);
        d.Control<QPushButton>(IDC_SLAB_SET_ADD)->click();
        EXPECT_EQ(d.Control<QComboBox>(IDC_SLAB_SET_DIST_BAR)->count(), 10);
        auto* use = d.Control<QListWidget>(IDC_SLAB_SET_USE);
        while (use->count() > 1) {
          use->setCurrentRow(0);
          d.Control<QPushButton>(IDC_SLAB_SET_REMOVE)->click();
        }
        use->setCurrentRow(0);
        d.Control<QPushButton>(IDC_SLAB_SET_REMOVE)->click();
        EXPECT_EQ(use->count(), 1);
        // Over 150 characters the name edit is refused and OK disabled.
        auto* name = d.Control<QLineEdit>(IDC_SLAB_SET_REPORT);
        name->setText(QString(151, QLatin1Char('a')));
        EXPECT_FALSE(d.Control<QPushButton>(IDOK)->isEnabled());
        name->setText(QStringLiteral("Slabs.txt"));
        EXPECT_TRUE(d.Control<QPushButton>(IDOK)->isEnabled());
        name->setText(QString::fromLatin1(typed));
      };
  };
  Answer(act("Slabs.txt"), QDialog::Rejected);
  page->OnSettings();
  EXPECT_EQ(List(IDC_SLAB_SHORT_BARS)->count(), 9);
  EXPECT_EQ(SlabData.ShortBarDia, 8);
  EXPECT_STREQ(SlabSettings.OutputFile, "SlabOutput.txt");
  EXPECT_TRUE(Messages().empty());
  // A name with a blank is not taken, the user is told and nothing is stored.
  Answer(act("a b.txt"), QDialog::Accepted);
  page->OnSettings();
  EXPECT_EQ(List(IDC_SLAB_SHORT_BARS)->count(), 9);
  EXPECT_STREQ(SlabSettings.OutputFile, "SlabOutput.txt");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("is not a usable design result file name"), std::string::npos);
  ClearMessages();
  Answer(act("Slabs.txt"), QDialog::Accepted);
  page->OnSettings();
  EXPECT_EQ(List(IDC_SLAB_SHORT_BARS)->count(), 1);
  EXPECT_EQ(List(IDC_SLAB_SHORT_BARS)->itemText(0).toStdString(), "32");
  EXPECT_EQ(SlabData.ShortBarDia, 32);
  EXPECT_STREQ(SlabSettings.OutputFile, "Slabs.txt");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SlabSettingTest, ReadSettingsFromAnotherProject) {
  testing_support::TempDir dir;
  auto& services = testing_support::TestServices();
  // No session beside the project file.
  services.files.answers.push_back(dir / "Other.kpj");
  Answer([](CSlabSetting& d) { d.Control<QPushButton>(IDC_SLAB_SET_READ)->click(); }, QDialog::Rejected);
  page->OnSettings();
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Varek saved data file open failed!\nData may not have been saved from previous session."});
  // A session without a slab block.
  ClearMessages();
  testing_support::WriteFile(dir / "Other.vkd", "##Created by Membrix Module\r\nBeginBeamData\r\nEndBeamData\r\n");
  services.files.answers.push_back(dir / "Other.kpj");
  page->OnSettings();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Error reading slab data.\nThe session file holds no slab data."});
  // A session with one: its settings, not its panel.
  ClearMessages();
  SlabInputs other;
  other.id = "X9";
  other.shortSpan = 9;
  SlabSettingsSet set = CurrentSlabSettings();
  set.units = UNITS_KG_CM;
  set.spacingRound = 50;
  set.record.SpacingRoundIndex = 4;
  std::snprintf(set.record.OutputFile, sizeof set.record.OutputFile, "%s", "Other.txt");
  std::ostringstream block;
  shell::SessionWriter w(block);
  WriteSlabBlock(w, other, set);
  testing_support::WriteFile(dir / "Other.vkd", block.str());
  services.files.answers.push_back(dir / "Other.kpj");
  Answer(
      [](CSlabSetting& d) {
        d.Control<QPushButton>(IDC_SLAB_SET_READ)->click();
        EXPECT_EQ(d.Control<QComboBox>(IDC_SLAB_SET_ROUND)->currentText().toStdString(), "50");
        EXPECT_EQ(d.Control<QLineEdit>(IDC_SLAB_SET_REPORT)->text().toStdString(), "Other.txt");
      },
      QDialog::Rejected);
  page->OnSettings();
  EXPECT_EQ(UnitsIndex[MEMBER_SLAB], UNITS_N_MM);  // cancelled: nothing read is kept
  EXPECT_STREQ(SlabSettings.OutputFile, "SlabOutput.txt");
  services.files.answers.push_back(dir / "Other.kpj");
  Answer([](CSlabSetting& d) { d.Control<QPushButton>(IDC_SLAB_SET_READ)->click(); }, QDialog::Accepted);
  page->OnSettings();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(UnitsIndex[MEMBER_SLAB], UNITS_KG_CM);
  EXPECT_EQ(SlabData.SpacingRound, 50);
  EXPECT_STREQ(SlabSettings.OutputFile, "Other.txt");
  EXPECT_EQ(Text(IDC_SLAB_ID), "S1");
  EXPECT_STREQ(SlabId, "S1");
}
