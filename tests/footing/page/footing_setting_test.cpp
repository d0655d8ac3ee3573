// The footing settings dialog run from the page: OK, the values checked
// before any is stored, the lists' immediate stores, the bar lists
// and "Read...".
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialog_fixture.h"
#include "footing_block.h"
#include "footing_page.h"
#include "footing_setting.h"
#include "services.h"
#include "session_block.h"
#include "test_support.h"

using namespace pages;

// Each test queues a lambda with Answer, then calls OnSettings, which opens the dialog and lets
// the lambda play the user until it returns Cancel or Ok. What was stored is then read from
// FootData, FootSettings and the page's own controls.
class FootSettingTest : public DialogTest {
 public:
  void SetUp() override {
    page = std::make_unique<CFootingPage>();
    page->InitDialog();
  }
  // The page goes first, while the base fixture it was used with is still set up.
  void TearDown() override {
    page.reset();
    DialogTest::TearDown();
  }
  static std::vector<std::string> Messages() { return testing_support::TestServices().messages.Texts(); }
  template <class W>
  static W* Find(CFootSetting& d, int id) {
    return platform::FindControlAs<W>(&d, id);
  }
  // Picks a list entry as the user does: selection, then the close-up.
  static void Pick(CFootSetting& d, int id, int index) {
    auto* list = Find<QComboBox>(d, id);
    list->setCurrentIndex(index);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand; without it a handler on that signal would not run.
    emit list->activated(index);
  }
  std::unique_ptr<CFootingPage> page;
};

TEST_F(FootSettingTest, ShowsTheSettingsWithTheirHints) {
  // Set after the page was initialised, so the dialog has to read the records when it opens.
  FootData.Tapered = 1;
  FootSettings.Cover = 45;
  Answer<CFootSetting>([](CFootSetting& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Footing Settings");
    EXPECT_EQ(Find<QComboBox>(d, IDC_FOOT_SET_UNITS)->currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>(d, IDC_FOOT_SET_UNITS)->itemText(0).toStdString(), "kiloNewton - Meter (kN-M)");
    EXPECT_TRUE(Find<QRadioButton>(d, IDC_FOOT_SET_TAPERING)->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(d, IDC_FOOT_SET_BLACK)->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(d, IDC_FOOT_SET_CONCRETE_SHEAR)->isChecked());
    EXPECT_EQ(Find<QLineEdit>(d, IDC_FOOT_SET_COVER)->text().toStdString(), "45");
    EXPECT_EQ(Find<QLineEdit>(d, IDC_FOOT_SET_MIN_PROJECTION)->text().toStdString(), "300");
    EXPECT_EQ(Find<QLineEdit>(d, IDC_FOOT_SET_BEND_LENGTH)->text().toStdString(), "450");
    EXPECT_EQ(Find<QLineEdit>(d, IDC_FOOT_SET_REPORT)->text().toStdString(), "FootOutput.txt");
    EXPECT_EQ(Find<QComboBox>(d, IDC_FOOT_SET_TAPER_OFFSET)->currentText().toStdString(), "75");
    EXPECT_EQ(Find<QComboBox>(d, IDC_FOOT_SET_ROUND_OFF)->currentText().toStdString(), "0");
    // The bars in use number 9, as many as the page's bottom bar list offers before a bar is
    // added.
    EXPECT_EQ(Find<QListWidget>(d, IDC_FOOT_SET_USE)->count(), 9);
    EXPECT_EQ(Find<QListWidget>(d, IDC_FOOT_SET_ALL)->count(), 4);
    // The message line starts with the hint of the footing type in force;
    // every setting has its hint.
    EXPECT_EQ(d.HintLabel()->text(), d.Hints()->HintOf(Find<QRadioButton>(d, IDC_FOOT_SET_TAPERING)));
    // The two types need different hints, or the check above would also pass with the wrong one.
    EXPECT_NE(d.HintLabel()->text(), d.Hints()->HintOf(Find<QRadioButton>(d, IDC_FOOT_SET_FLAT)));
    for (int id : {IDC_FOOT_SET_UNITS, IDC_FOOT_SET_COLOUR, IDC_FOOT_SET_FLAT, IDC_FOOT_SET_TAPERING,
                   IDC_FOOT_SET_SQUARE, IDC_FOOT_SET_EQUAL_PROJECTION, IDC_FOOT_SET_COVER, IDC_FOOT_SET_MIN_PROJECTION,
                   IDC_FOOT_SET_REPORT, IDC_FOOT_SET_BEND_LENGTH, IDC_FOOT_SET_TAPER_OFFSET, IDC_FOOT_SET_ROUND_OFF,
                   IDC_FOOT_SET_ALL, IDC_FOOT_SET_USE})
      EXPECT_FALSE(d.Hints()->HintOf(platform::FindControl(&d, id)).isEmpty()) << id;
    return Cancel(d);
  });
  page->OnSettings();
  // Proves that the lambda ran; had no dialog opened, its checks would have been skipped without a
  // failure.
  EXPECT_EQ(Runs(), 1);
}

TEST_F(FootSettingTest, OkStoresEveryValue) {
  Answer<CFootSetting>([](CFootSetting& d) {
    Find<QRadioButton>(d, IDC_FOOT_SET_COLOUR)->click();
    Find<QRadioButton>(d, IDC_FOOT_SET_TAPERING)->click();
    Find<QRadioButton>(d, IDC_FOOT_SET_SQUARE)->click();
    // A click toggles a check box. This one ends at 1, while the concrete shear box, which starts
    // checked, ends at 0.
    Find<QCheckBox>(d, IDC_FOOT_SET_EQUAL_PROJECTION)->click();
    Find<QCheckBox>(d, IDC_FOOT_SET_CONCRETE_SHEAR)->click();
    TypeInto(d, IDC_FOOT_SET_COVER, "50");
    TypeInto(d, IDC_FOOT_SET_MIN_PROJECTION, "250");
    TypeInto(d, IDC_FOOT_SET_BEND_LENGTH, "600");
    TypeInto(d, IDC_FOOT_SET_REPORT, "Pads.txt");
    // Entry 4 is 150 and entry 2 of the round-off list is 25, against 75 and 0 at the start. Both
    // are looked at only after OK, so this test does not tell a store at the pick from one at OK.
    Pick(d, IDC_FOOT_SET_TAPER_OFFSET, 4);
    Pick(d, IDC_FOOT_SET_ROUND_OFF, 2);
    Pick(d, IDC_FOOT_SET_UNITS, 0);
    return Ok(d);
  });
  page->OnSettings();
  EXPECT_EQ(FootSettings.Colour, 1);
  EXPECT_EQ(FootData.Tapered, 1);
  EXPECT_EQ(FootData.Square, 1);
  EXPECT_EQ(FootData.EqualProjection, 1);
  EXPECT_EQ(FootData.UseConcreteShear, 0);
  // Cover and minimum projection are kept in both records, and OK must leave the two copies equal.
  EXPECT_EQ(FootSettings.Cover, 50);
  EXPECT_EQ(FootData.Cover, 50);
  EXPECT_EQ(FootSettings.MinProjection, 250);
  EXPECT_EQ(FootData.MinProjection, 250);
  EXPECT_EQ(FootData.BarBendLength, 600);
  EXPECT_STREQ(FootSettings.OutputFile, "Pads.txt");
  EXPECT_EQ(FootData.TaperOffset, 150);
  EXPECT_EQ(FootData.RoundOffStep, 25);
  EXPECT_EQ(UnitsIndex[MEMBER_FOOTING], UNITS_KN_M);
  // The page shows the new unit system.
  EXPECT_EQ(page->Control<QGroupBox>(IDC_FOOT_INPUT_FRAME)->title().toStdString(),
            "Design Input (kiloNewton - Meter (kN-M))");
}

// Cover or minimum projection zero, or a report name that is no plain file
// name: the dialog stays open and nothing of OK is stored.
TEST_F(FootSettingTest, RefusedValuesKeepTheDialogOpen) {
  // A null text stands for the name of 120 characters, which is built when it is typed.
  struct Case {
    const char* what;
    int id;
    const char* text;
    const char* message;  // its start
  } cases[] = {
      {"cover 0", IDC_FOOT_SET_COVER, "0", "Footing concrete cover must be greater than zero."},
      {"minimum projection 0", IDC_FOOT_SET_MIN_PROJECTION, "0", "Minimum projection must be greater than zero."},
      {"a name of 120 characters", IDC_FOOT_SET_REPORT, nullptr, "\""},
  };
  for (const auto& c : cases) {
    // All cases run within one test, so the messages of the case before must go for the count of
    // one to hold.
    testing_support::TestServices().messages.shown.clear();
    const FootDataRecord data = FootData;
    const FootSettingsRecord st = FootSettings;
    bool stayedOpen = false;
    Answer<CFootSetting>([&](CFootSetting& d) {
      // The type and the bend length of 900 are valid changes. If OK stored values while still
      // checking the others, they would show up in the comparison of the records below.
      Find<QRadioButton>(d, IDC_FOOT_SET_TAPERING)->click();
      TypeInto(d, IDC_FOOT_SET_BEND_LENGTH, "900");
      TypeInto(d, c.id, c.text ? QString::fromLatin1(c.text) : QString(120, QLatin1Char('n')));
      // These values pass the check made while typing and are refused only when OK is pressed. A
      // name of 120 characters leaves the button enabled, one of 151 disables it.
      EXPECT_TRUE(d.OkButton()->isEnabled()) << c.what;
      Click(d, 1);
      // Taken before Cancel, which ends the dialog in any case.
      stayedOpen = d.result() != QDialog::Accepted;
      return Cancel(d);
    });
    page->OnSettings();
    EXPECT_TRUE(stayedOpen) << c.what;
    ASSERT_EQ(Messages().size(), 1u) << c.what;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(Messages()[0].rfind(c.message, 0), 0u) << Messages()[0];
    EXPECT_EQ(std::memcmp(&data, &FootData, sizeof data), 0) << c.what;
    EXPECT_EQ(std::memcmp(&st, &FootSettings, sizeof st), 0) << c.what;
  }
}

// OK is enabled only while cover, minimum projection, bend length and report
// name are valid; its tool tip names the first that is not.
TEST_F(FootSettingTest, OkFollowsTheEdits) {
  Answer<CFootSetting>([](CFootSetting& d) {
    EXPECT_TRUE(d.OkButton()->isEnabled());
    TypeInto(d, IDC_FOOT_SET_MIN_PROJECTION, "-5");
    EXPECT_FALSE(d.OkButton()->isEnabled());
    // Made valid again first; otherwise OK would stay disabled for this value and the bend length
    // check would prove nothing.
    TypeInto(d, IDC_FOOT_SET_MIN_PROJECTION, "300");
    // 299 is refused while 450 and 32000 are accepted, so the lower limit lies between 299 and
    // 450.
    TypeInto(d, IDC_FOOT_SET_BEND_LENGTH, "299");
    EXPECT_FALSE(d.OkButton()->isEnabled());
    // Kept while the bend length is the only invalid value, to compare with the tip once the cover
    // is invalid too.
    const std::string bendTip = d.OkButton()->toolTip().toStdString();
    TypeInto(d, IDC_FOOT_SET_COVER, "-1");
    EXPECT_NE(d.OkButton()->toolTip().toStdString(), bendTip);  // the cover comes first
    TypeInto(d, IDC_FOOT_SET_COVER, "40");
    TypeInto(d, IDC_FOOT_SET_BEND_LENGTH, "32000");
    EXPECT_TRUE(d.OkButton()->isEnabled());
    TypeInto(d, IDC_FOOT_SET_REPORT, QString(151, QLatin1Char('r')));
    EXPECT_FALSE(d.OkButton()->isEnabled());
    return Cancel(d);
  });
  page->OnSettings();
}

TEST_F(FootSettingTest, BarListsRefillThePageAtOkOnly) {
  auto add32 = [](CFootSetting& d) {
    auto* all = Find<QListWidget>(d, IDC_FOOT_SET_ALL);
    // Row 0 is 32 mm in both runs, because the cancelled run leaves the bar out of use. Its flag
    // is BarInUse[9].
    all->setCurrentRow(0);  // 32 mm
    Click(d, IDC_FOOT_SET_ADD);
  };
  Answer<CFootSetting>([&](CFootSetting& d) {
    add32(d);
    return Cancel(d);
  });
  page->OnSettings();
  EXPECT_EQ(FootSettings.BarInUse[9], 0);
  EXPECT_EQ(page->Control<QComboBox>(IDC_FOOT_BOTTOM_BAR)->count(), 9);
  Answer<CFootSetting>([&](CFootSetting& d) {
    add32(d);
    return Ok(d);
  });
  page->OnSettings();
  EXPECT_EQ(FootSettings.BarInUse[9], 1);
  EXPECT_EQ(page->Control<QComboBox>(IDC_FOOT_BOTTOM_BAR)->count(), 10);
}

TEST_F(FootSettingTest, ReadCopiesTheSettingsOfAnotherProject) {
  testing_support::TempDir dir;
  // Another project's session with footing settings in it.
  FootingInputs other;
  // The id and the load differ from the page's own footing, so the checks at the end would notice
  // if Read copied the inputs as well.
  other.id = "OTHER";
  other.p = 99;
  // Starting from the current settings, only the fields changed below can differ after the read.
  FootSettingsRecord st = FootSettings;
  st.Cover = 65;
  std::strcpy(st.OutputFile, "Other.txt");
  FootDataRecord data = FootData;
  data.Tapered = 1;
  data.BarBendLength = 700;
  std::ostringstream text;
  shell::SessionWriter w(text);
  WriteFootingBlock(w, other, st, data, UNITS_KG_CM);
  // The settings sit in the .vkd file beside the project and under the same base name; the .kpj
  // file the user picks is empty here.
  testing_support::WriteFile(dir / "Other.vkd", text.str());
  testing_support::WriteFile(dir / "Other.kpj", "");
  // The answers are used in order, one for each press of Read. Missing.kpj is never written, so
  // the second press finds no session.
  testing_support::TestServices().files.answers.push_back(dir / "Other.kpj");
  testing_support::TestServices().files.answers.push_back(dir / "Missing.kpj");
  Answer<CFootSetting>([](CFootSetting& d) {
    Click(d, IDC_FOOT_SET_READ);
    EXPECT_EQ(Find<QLineEdit>(d, IDC_FOOT_SET_COVER)->text().toStdString(), "65");
    EXPECT_TRUE(Find<QRadioButton>(d, IDC_FOOT_SET_TAPERING)->isChecked());
    // The list index is compared with the unit constant itself, so the entries must keep the order
    // of the constants.
    EXPECT_EQ(Find<QComboBox>(d, IDC_FOOT_SET_UNITS)->currentIndex(), UNITS_KG_CM);
    // A project without a session: told, nothing changes.
    Click(d, IDC_FOOT_SET_READ);
    // OK comes after the failed read, so the checks below also show that the values of the first
    // read survived it.
    return Ok(d);
  });
  page->OnSettings();
  EXPECT_EQ(FootSettings.Cover, 65);
  EXPECT_EQ(FootData.Cover, 65);
  EXPECT_EQ(FootData.BarBendLength, 700);
  EXPECT_STREQ(FootSettings.OutputFile, "Other.txt");
  EXPECT_EQ(page->Committed().id, "F1");  // the footing itself stays
  EXPECT_EQ(page->Committed().p, 0);
  // One message for two reads: the successful one is silent.
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Varek saved data file open failed!\nData may not have been saved from previous session.");
  const auto& request = testing_support::TestServices().files.requests.at(0);
  EXPECT_EQ(request.title, "Open Template Project");
  EXPECT_EQ(request.defaultExt, "kpj");
}
