/*
 * Drives the main sheet and the application object through their real buttons, with modal dialogs
 * and message boxes replaced by recorders, so nothing waits for a user. A test builds a sheet,
 * plugs in its handlers, clicks or closes, then checks visibility, counters and what the recorders
 * hold. The recorders in TestServices() are compared by exact count, so they have to be empty when
 * a test starts. The session tests depend on an order: set sessionText, mark the session saved,
 * and only then change the text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QPushButton>
#include <QTest>

#include "about_dialog.h"
#include "app.h"
#include "modal.h"
#include "sheet.h"
#include "test_support.h"
#include "widgets.h"

using shell::CVarekSheet;

namespace {
// The runner installed here holds this object's address, so a ModalScript must stay where it was
// built and live as long as dialogs may run. The destructor removes the runner before that address
// goes stale.
struct ModalScript {
  std::vector<QString> titles;
  std::function<int(QDialog&)> then;
  ModalScript() {
    platform::SetModalRunner([this](QDialog& d) {
      // The title is recorded before the answer is worked out, so dialogs opened from inside then
      // are listed after the one that opened them.
      titles.push_back(d.windowTitle());
      return then ? then(d) : int(QDialog::Rejected);
    });
  }
  ~ModalScript() { platform::SetModalRunner(nullptr); }
};
}  // namespace

TEST(Sheet, SixPagesInOrderWithTheirTabTextsAndButtons) {
  CVarekSheet sheet("Calvor - Membrix");
  // The blanks around the words are part of the tab text and are compared exactly.
  const char* tabs[] = {"     Beam Design     ",           "     Column Design     ",
                        "     Slab Design     ",           "     Isolated Footing Design     ",
                        "     Combine Footing Design     ", "     Project Information     "};
  ASSERT_EQ(sheet.Tabs()->count(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(sheet.Tabs()->tabText(i).toStdString(), tabs[i]);
  EXPECT_EQ(sheet.Button(shell::ID_SAVE)->text(), "Save");
  EXPECT_EQ(sheet.Button(shell::ID_EXIT)->text(), "Exit");
  EXPECT_EQ(sheet.Button(shell::ID_ABOUT)->text(), "About");
  EXPECT_EQ(sheet.Button(shell::ID_HELP_BUTTON)->text(), "Help");
  EXPECT_EQ(sheet.IsNewSession(), 1);
}

TEST(Sheet, HelpFollowsTheActivePage) {
  auto& help = testing_support::TestServices().help;
  // The id is a global that outlives a sheet. Setting it to 1001 first proves that the 1002 below
  // comes from building the sheet and not from an earlier test.
  shell::CurrentHelpId = 1001;
  CVarekSheet sheet("Calvor - Membrix");
  EXPECT_EQ(shell::CurrentHelpId, 1002) << "the first page is active at once";
  for (int i = 0; i < 6; ++i) {
    sheet.SetActivePage(i);
    sheet.Button(shell::ID_HELP_BUTTON)->click();
  }
  // Page i gives topic 1002 + i. The whole list is compared, so a click that asked for help twice
  // or not at all would fail too.
  EXPECT_EQ(help.topics, (std::vector<int>{1002, 1003, 1004, 1005, 1006, 1007}));
}

TEST(Sheet, SaveKeepsTheSheetOpenExitAndEscBehave) {
  CVarekSheet sheet("Calvor - Membrix");
  int saves = 0;
  sheet.saveHandler = [&](CVarekSheet&) {
    ++saves;
    return true;
  };
  sheet.show();
  sheet.Button(shell::ID_SAVE)->click();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(sheet.isVisible());
  // The key goes to the page, where the focus would be in use, so this also covers Esc being
  // passed up from a child to the sheet.
  QTest::keyClick(sheet.Page(0), Qt::Key_Escape);
  EXPECT_TRUE(sheet.isVisible()) << "Esc must not close the sheet and lose the session";
  sheet.Button(shell::ID_EXIT)->click();
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(saves, 1) << "Exit does not save";
  sheet.show();
  sheet.close();  // the close box
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(saves, 1);
}

TEST(Sheet, AboutShowsTheProgramsVersion) {
  ModalScript modal;
  CVarekSheet sheet("Calvor - Membrix");
  sheet.Button(shell::ID_ABOUT)->click();
  ASSERT_EQ(modal.titles.size(), 1u);
  EXPECT_EQ(modal.titles[0], "About Membrix");
  // The scripted runner keeps only the title of the dialog the button opened, so a second one is
  // built here to look at its controls.
  shell::CAboutDlg about;
  EXPECT_EQ(about.VersionText(), "Version 1.0.1");
  EXPECT_NE(platform::FindControl(&about, shell::IDC_ABOUT_PICTURE), nullptr);
  EXPECT_EQ(platform::FindControlAs<QLabel>(&about, shell::IDC_ABOUT_TITLE)->text(), "VAREK");
}

TEST(App, ASecondInstanceIsRefusedOnlyWhileTheSheetShows) {
  // The process id keeps test runs that go on side by side from refusing each other's instances.
  std::string lock = "varek-app-test-" + std::to_string(getpid());
  auto& messages = testing_support::TestServices().messages;
  ModalScript modal;
  shell::CVarekApp first(lock);
  first.startDialog = [] { return 0; };
  bool secondRan = false;
  // secondRan is set before the second instance starts and stays set. The third instance shows a
  // sheet of the same title while this handler is still installed, and without the flag it would
  // start one more instance and add a second message.
  modal.then = [&](QDialog& d) {
    // While the first sheet runs, a second instance is turned away.
    if (d.windowTitle() == "Calvor - Membrix" && !secondRan) {
      secondRan = true;
      shell::CVarekApp second(lock);
      second.startDialog = [] { return 0; };
      second.InitInstance();
    }
    return int(QDialog::Rejected);
  };
  first.InitInstance();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "One Instance of Varek is already running!");
  EXPECT_EQ(messages.shown[0].title, "Varek");
  EXPECT_EQ(modal.titles.size(), 1u) << "the second instance never showed a sheet";
  // Once the first sheet has closed, a new instance runs normally.
  shell::CVarekApp third(lock);
  third.startDialog = [] { return 0; };
  third.InitInstance();
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(modal.titles.size(), 2u);
  unlink(first.Guard().Path().c_str());
}

// Closing the sheet with work that the session file does not hold asks first;
// nothing is asked when nothing changed, and a failed save keeps the sheet.
TEST(Sheet, ExitAsksBeforeThrowingAwayUnsavedWork) {
  // An answer of 0 means that no question is expected. saves counts calls of the handler, so a
  // save that fails still counts as 1.
  struct Case {
    const char* name;
    bool changed;
    int answer;  // to "Save changes to the design session?"
    bool saveWorks;
    bool closes;
    int saves;
  };
  const Case cases[] = {
      {"unchanged", false, 0, true, true, 0},
      {"Don't Save", true, IDNO, true, true, 0},
      {"Cancel", true, IDCANCEL, true, false, 0},
      {"Save", true, IDYES, true, true, 1},
      {"Save fails", true, IDYES, false, false, 1},
  };
  auto& messages = testing_support::TestServices().messages;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is shared by all cases; without clearing, the size check below would count the
    // questions of earlier ones.
    messages.shown.clear();
    std::string pages = "session as loaded";
    int saves = 0;
    CVarekSheet sheet("Calvor - Membrix");
    // pages is captured by reference, so assigning to it later acts as an edit made in the sheet.
    sheet.sessionText = [&](CVarekSheet&) { return pages; };
    sheet.saveHandler = [&](CVarekSheet&) {
      ++saves;
      return c.saveWorks;
    };
    // This sets the text that later text is compared with, so it must follow sessionText and come
    // before pages changes.
    sheet.MarkSessionSaved();
    sheet.show();
    if (c.changed) pages = "a span typed and designed";
    // Queued only where a question is due, so that no unused answer is left over for a later case.
    if (c.answer) messages.answers.push_back(c.answer);
    sheet.close();  // the close box; Exit and Alt+F4 end in the same place
    EXPECT_EQ(sheet.isVisible(), !c.closes);
    EXPECT_EQ(saves, c.saves);
    if (c.changed) {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, "Save changes to the design session?");
      // The mask keeps only the bits that choose the buttons; an icon flag in the style does not
      // matter.
      EXPECT_EQ(messages.shown[0].style & MB_TYPEMASK, unsigned(MB_SAVEDONTSAVECANCEL));
    } else {
      EXPECT_TRUE(messages.shown.empty());
    }
  }
}

TEST(Sheet, AfterASaveExitAsksNothing) {
  auto& messages = testing_support::TestServices().messages;
  std::string pages = "loaded";
  CVarekSheet sheet("Calvor - Membrix");
  sheet.sessionText = [&](CVarekSheet&) { return pages; };
  sheet.saveHandler = [](CVarekSheet&) { return true; };
  sheet.MarkSessionSaved();
  sheet.show();
  pages = "edited";
  // The text already differs from the marked one here. Exit stays silent only because a successful
  // save makes "edited" the new saved text; the test does not mark it itself.
  sheet.Button(shell::ID_SAVE)->click();
  sheet.Button(shell::ID_EXIT)->click();
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_TRUE(messages.shown.empty());
}
