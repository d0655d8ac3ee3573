/*
 * Covers the way into a project: the splash and its version text, the start dialog, and the new
 * project wizard up to the file it writes. Dialogs are driven directly or through a scripted modal
 * runner, while the clock, file dialogs and messages come from TestServices(), which records
 * requests instead of waiting for a user. The wizard's result lands in globals, theProject,
 * NewProjectUnits and UnitsIndex, so values set by one test can still stand in the next. Tests
 * that touch the disk work in a TempDir of their own.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <filesystem>

#include "about_dialog.h"
#include "modal.h"
#include "new_project_wizard.h"
#include "open_project_dialog.h"
#include "project_file.h"
#include "project_record.h"
#include "splash.h"
#include "tables.h"
#include "test_support.h"
#include "version.h"

using testing_support::TempDir;
using testing_support::TestServices;

namespace {
// Installs a modal runner for one scope. The callable may hold references to locals, so declare
// those before the Modal; they then outlive it.
struct Modal {
  explicit Modal(std::function<int(QDialog&)> f) { platform::SetModalRunner(std::move(f)); }
  ~Modal() { platform::SetModalRunner(nullptr); }
};
}  // namespace

TEST(Splash, VersionTexts) {
  // Parts are split at commas and leading zero parts fall away: "0, 0, 3, 0" gives 3.0, while the
  // inner and last zeros of "1, 0, 1, 0" stay. "1.0.1" has no comma, so only its first number is
  // read.
  EXPECT_EQ(shell::VersionTextFrom("1, 0, 1, 0"), "Version 1.0.1.0");
  EXPECT_EQ(shell::VersionTextFrom("0, 0, 3, 0"), "Version 3.0");
  EXPECT_EQ(shell::VersionTextFrom("1.0.1"), "Version 1");
  // The splash and the About dialog show the same version.
  shell::CSplashWindow splash;
  shell::CAboutDlg about;
  EXPECT_EQ(splash.VersionText(), about.VersionText());
  EXPECT_EQ(splash.CommentsText(), "VAREK");
}

TEST(StartDialog, InitialisesBehindTheSplashWithoutSleeping) {
  shell::COpenProjectDlg dialog;
  EXPECT_TRUE(dialog.existingProject->isChecked()) << "Existing project is the default";
  dialog.OnInitDialog();
  // The test clock notes the two waits and returns at once, which is how the test can check them
  // without taking that time.
  EXPECT_EQ(TestServices().clock.waits, (std::vector<int>{2000, 2000}));
  ASSERT_NE(shell::SplashWindow(), nullptr);
  EXPECT_EQ(shell::SplashStatusText().toStdString(), shell::kMakerWebAddress);
  EXPECT_TRUE(dialog.existingProject->font().bold());
  // A key press while the splash shows only hides it.
  dialog.show();
  // Space on a button normally clicks it. The key has to be swallowed when it hides the splash, or
  // Open would ask for a file, which the empty request list rules out.
  QTest::keyClick(dialog.open, Qt::Key_Space);
  EXPECT_EQ(shell::SplashWindow(), nullptr);
  EXPECT_TRUE(TestServices().files.requests.empty()) << "the key did not press Open";
}

TEST(StartDialog, CancellingTheFileDialogKeepsTheStartDialogAndExitEnds) {
  int runs = 0;
  Modal modal([&](QDialog& d) {
    auto& dlg = static_cast<shell::COpenProjectDlg&>(d);
    ++runs;
    dlg.open->click();  // the file dialog answers "cancel" (no scripted answer)
    EXPECT_EQ(dlg.result(), 0) << "the dialog stays open";
    dlg.exit->click();
    return dlg.result();
  });
  // Exit is reported as -1. A single run shows that the cancelled file dialog was handled inside
  // the open dialog and did not start a new one.
  EXPECT_EQ(shell::RunStartDialog(), -1);
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(TestServices().files.requests.size(), 1u);
  // The splash is shared state and would otherwise still be up for the tests that follow.
  shell::HideSplashScreen();
}

TEST(Wizard, NextRuleLimitsAndTheUnitsChosenStay) {
  shell::CNewProjectSheet wizard;
  // restart() enters the first page and so initialises it; the defaults checked below are not to
  // be relied on before that.
  wizard.restart();
  auto* step1 = wizard.step1;
  EXPECT_EQ(step1->title->text(), "Membrix");
  EXPECT_EQ(step1->title->maxLength(), 80);
  EXPECT_EQ(step1->name->maxLength(), 20);
  EXPECT_EQ(shell::NewProjectUnits, 1);
  // 100 characters is the longest location accepted. The folder need not exist for Next, since
  // only Finish reports a missing one.
  step1->location->setText(QString(100, 'x'));
  step1->name->setText("");
  EXPECT_FALSE(step1->isComplete()) << "no name, no Next";
  step1->name->setText("P1");
  EXPECT_TRUE(step1->isComplete());
  step1->location->setText(QString(101, 'x'));
  EXPECT_FALSE(step1->isComplete()) << "a location over 100 characters";
  TempDir dir;
  step1->location->setText(QString::fromStdString(dir.str()));
  step1->units->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user. It is
  // emitted by hand so that the page stores the choice in NewProjectUnits.
  emit step1->units->activated(0);
  EXPECT_EQ(shell::NewProjectUnits, 0);
  wizard.next();
  EXPECT_EQ(wizard.currentId(), 1);
  wizard.back();
  EXPECT_EQ(shell::NewProjectUnits, 0) << "the units chosen stay on coming back";
  EXPECT_EQ(step1->units->currentIndex(), 0);
  EXPECT_EQ(step1->units->count(), 3);
  EXPECT_EQ(wizard.F1HelpId(), 1008);

  // A name that stands in the location already is told under the name, and
  // Next waits for another one.
  std::filesystem::create_directories(dir.path() / "P1");
  // Setting the text a field already holds emits no textChanged. Clearing it first makes "P1" a
  // real change, so the name is judged again now that the folder exists.
  step1->name->setText("");
  step1->name->setText("P1");
  EXPECT_FALSE(step1->isComplete());
  EXPECT_EQ(step1->nameNote->text().toStdString(),
            "A project or file of this name already exists in this location: type another name.");
  step1->name->setText("P2");
  EXPECT_TRUE(step1->isComplete());
  EXPECT_TRUE(step1->nameNote->text().isEmpty());
}

// The clock stands at 5 March 2014 09:07:45: the screen shows the stamp
// zero-padded; the project keeps the stamp as the reports write it.
TEST(Wizard, CreationTimeShowsZeroPaddedAndIsKeptAsStamped) {
  shell::CNewProjectSheet wizard;
  wizard.restart();
  EXPECT_EQ(wizard.step1->date->text().toStdString(), "05/03/2014 - 09:07:45");
  // Numbers in the stamp are padded with blanks to two places, so minute 7 is " 7". Day comes
  // before month.
  EXPECT_EQ(wizard.step1->stamp, " 5/ 3/2014 -  9: 7:45");
  // Only the padding blanks turn into zeros, not those around the dash: "-  0: 0: 0" becomes "-
  // 00:00:00". "-1" already fills two places and stays, and an empty stamp stays empty.
  struct Case {
    const char* stamped;
    const char* shown;
  } cases[] = {{"12/11/2026 - 12: 7:16", "12/11/2026 - 12:07:16"},
               {" 1/ 1/2000 -  0: 0: 0", "01/01/2000 - 00:00:00"},
               {" 0/ 0/ 0 - -1:-1:-1", "00/00/00 - -1:-1:-1"},  // no local time: as stamped, padded
               {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(shell::ShownDateTime(c.stamped), c.shown) << c.stamped;
}

TEST(Wizard, ProjectNamesThatLeaveTheLocationAreRefused) {
  // Besides separators and the colon, two points in a row are refused anywhere in the name, and so
  // is a lone point. A single point inside a name is fine, as in "Tower A.1".
  for (const char* bad : {"a/b", "..", "x..y", "a\\b", "p:q", "."})
    EXPECT_FALSE(shell::IsAcceptableProjectName(bad)) << bad;
  EXPECT_TRUE(shell::IsAcceptableProjectName("Tower A.1"));
  shell::CNewProjectSheet wizard;
  wizard.restart();
  // Judged key by key: "a" stays, "/" is dropped, "." gives "a.", the next "." would make "a.."
  // and is dropped, then "b" gives "a.b".
  QTest::keyClicks(wizard.step1->name, "a/..b");
  EXPECT_EQ(wizard.step1->name->text(), "a.b") << "typed separators and a second point are refused";
}

TEST(Wizard, FinishCreatesTheFolderAndProjectFile) {
  TempDir dir;
  shell::CNewProjectSheet wizard;
  wizard.restart();
  wizard.step1->location->setText(QString::fromStdString(dir.str()));
  wizard.step1->name->setText("Tower");
  wizard.step1->title->setText("Tower block");
  wizard.step1->units->setCurrentIndex(0);
  // Set by hand because changing the index from code does not emit activated.
  shell::NewProjectUnits = 0;
  wizard.step2->designer->setText("R. Iyer");
  wizard.step3->templatePath->setText("/some/Template.kpj");
  ASSERT_TRUE(wizard.OnWizardFinish());
  EXPECT_EQ(theProject.ProjectDirectory, dir / "Tower");
  EXPECT_EQ(theProject.TemplateProjectPath, "/some/Template.kpj");
  EXPECT_EQ(theProject.ProjectUnits, 0);
  // Finish copies the project's units to every entry of this table as well.
  for (int u : UnitsIndex) EXPECT_EQ(u, 0);
  std::string file = testing_support::ReadFile(dir / "Tower/Tower.kpj");
  EXPECT_NE(file.find("R. Iyer\r\n"), std::string::npos);
  EXPECT_NE(file.find("Tower block\r\n"), std::string::npos);
  // The line break in front pins the stamp to the start of its line, so a lost leading blank would
  // fail.
  EXPECT_NE(file.find("\r\n 5/ 3/2014 -  9: 7:45\r\n"), std::string::npos) << "the creation stamp as stamped";
  // A second Finish finds the folder and keeps the wizard open.
  EXPECT_FALSE(wizard.OnWizardFinish());
  EXPECT_EQ(TestServices().messages.Texts().back(),
            "Project or File already exists!\nGo back to Step 1 and change project name.");
}

TEST(Wizard, AFailedFinishLeavesNothingBehind) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "P" / "P.kpj");  // the file cannot be written
  // theProject may still hold what an earlier test created, so the check is against a copy and not
  // against fixed values.
  const ProjectRecord kept = theProject;
  shell::CNewProjectSheet wizard;
  wizard.restart();
  wizard.step1->location->setText(QString::fromStdString(dir.str()));
  wizard.step1->name->setText("Q");
  wizard.step1->title->setText("Quay");
  // The first Finish fails on a folder that exists already, the second on a location that does not
  // exist.
  std::filesystem::create_directories(dir.path() / "Q");
  EXPECT_FALSE(wizard.OnWizardFinish());
  wizard.step1->location->setText(QString::fromStdString(dir / "missing"));
  EXPECT_FALSE(wizard.OnWizardFinish());
  EXPECT_EQ(TestServices().messages.shown.size(), 2u) << "every failure has its message";
  // The project stays as it was: nothing of the refused names is taken.
  EXPECT_EQ(theProject.ProjectName, kept.ProjectName);
  EXPECT_EQ(theProject.ProjectTitle, kept.ProjectTitle);
  EXPECT_EQ(theProject.ProjectDirectory, kept.ProjectDirectory);
}
