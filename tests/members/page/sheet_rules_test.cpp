// The sheet with its five real pages, wired as the program wires it: what is
// typed on any page is saved by Save, or Exit asks before it is lost; Enter
// presses only the focused button and never saves the session.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string>

#include "beam/beam_page.h"
#include "column/column_page.h"
#include "combined_footing/combined_footing_page.h"
#include "desktop_services.h"
#include "footing/footing_page.h"
#include "project_record.h"
#include "session_file.h"
#include "sheet.h"
#include "sheet_pages.h"
#include "slab/slab_page.h"
#include "state.h"
#include "test_support.h"

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::TestServices;

namespace {

// The sheet as the program runs it on the project "Hostel" in dir, its
// session (if any) loaded and its pages initialised.
struct Program {
  explicit Program(const TempDir& dir) {
    if (const char* app = std::getenv("VAREK_APP_DIR")) platform::SetAppFolderOverride(std::string(app) + "/");
    theProject.ProjectDirectory = dir.str();
    theProject.ProjectName = "Hostel";
    sheet = std::make_unique<shell::CVarekSheet>("Varek", pages::MakeSheetPages());
    if (std::filesystem::exists(dir / "Hostel.vkd") && shell::LoadSession(sheet->SessionBlocks(), &memory))
      sheet->SessionLoaded();
    sheet->saveHandler = [this](shell::CVarekSheet& s) { return shell::SaveSession(s.SessionBlocks(), &memory); };
    sheet->sessionText = [this](shell::CVarekSheet& s) { return shell::SessionText(s.SessionBlocks(), &memory); };
    for (int i = 0; i < 5; ++i) Page(i)->InitDialog();
    sheet->MarkSessionSaved();
  }
  pages::CMemberPage* Page(int i) const { return dynamic_cast<pages::CMemberPage*>(sheet->Page(i)); }
  QLineEdit* Edit(int page, int id) const { return Page(page)->Control<QLineEdit>(id); }

  shell::SessionMemory memory;
  std::unique_ptr<shell::CVarekSheet> sheet;
};

struct FileState {
  std::string bytes;
  struct stat st {};
};
FileState StateOf(const std::string& path) {
  FileState f{ReadFile(path), {}};
  stat(path.c_str(), &f.st);
  return f;
}
void ExpectUntouched(const FileState& before, const std::string& path) {
  const FileState after = StateOf(path);
  EXPECT_EQ(after.bytes, before.bytes);
  EXPECT_EQ(after.st.st_mtim.tv_sec, before.st.st_mtim.tv_sec);
  EXPECT_EQ(after.st.st_mtim.tv_nsec, before.st.st_mtim.tv_nsec);
  EXPECT_EQ(after.st.st_ino, before.st.st_ino) << "the file was replaced";
}

}  // namespace

// Typed and not designed: Exit asks before it is lost, Save writes it (on the
// isolated footing as on every other page), and the next start shows it.
TEST(SheetRules, TypedValuesAreSavedOrAskedForOnEveryPage) {
  struct Case {
    const char* what;
    int page, id;
    const char* typed;
  } cases[] = {
      {"beam depth", 0, pages::IDC_BEAM_DEPTH, "8007"},
      {"column load", 1, pages::IDC_COLUMN_P, "8007"},
      {"slab long span", 2, pages::IDC_SLAB_LONG_SPAN, "8007"},
      {"isolated footing column load", 3, pages::IDC_FOOT_P, "8007"},
      {"isolated footing identifier", 3, pages::IDC_FOOT_ID, "F8007"},
      {"isolated footing founding depth", 3, pages::IDC_FOOT_FOUNDING_DEPTH, "8007"},
      {"combined footing width", 4, pages::IDC_CF_WIDTH, "8007"},
      // Refused by their edits: kept all the same, as on every page.
      {"combined footing width refused", 4, pages::IDC_CF_WIDTH, "-3"},
      {"combined footing column entry refused", 4, pages::IDC_CF_DISTANCE, "-5"},
      {"combined footing column entry", 4, pages::IDC_CF_COLUMN_ID, "K7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    VarekResetState();
    TestServices().messages.shown.clear();
    const std::string path = dir / "Hostel.vkd";
    {
      Program program(dir);
      program.sheet->show();
      program.sheet->SetActivePage(c.page);
      program.Edit(c.page, c.id)->setText(c.typed);

      // Exit asks; Cancel keeps the sheet and the typed value.
      TestServices().messages.answers = {IDCANCEL};
      program.sheet->Button(shell::ID_EXIT)->click();
      EXPECT_EQ(TestServices().messages.Texts(), std::vector<std::string>{"Save changes to the design session?"});
      EXPECT_TRUE(program.sheet->isVisible());

      // Save writes it; Exit then asks nothing.
      TestServices().messages.shown.clear();
      program.sheet->Button(shell::ID_SAVE)->click();
      EXPECT_NE(ReadFile(path).find(c.typed), std::string::npos);
      program.sheet->Button(shell::ID_EXIT)->click();
      EXPECT_TRUE(TestServices().messages.shown.empty());
      EXPECT_FALSE(program.sheet->isVisible());
    }
    // The next start shows what was typed.
    VarekResetState();
    Program again(dir);
    EXPECT_TRUE(TestServices().messages.shown.empty());
    EXPECT_EQ(again.Edit(c.page, c.id)->text().toStdString(), c.typed);
  }
}

// The isolated footing's update: the plan typed over its results and
// designed with "New design" cleared is saved, Exit asks while a typed plan
// length is unsaved, and the next start shows the plan and designs that
// footing, not a fresh one.
TEST(SheetRules, TheIsolatedFootingsUpdateIsSavedAndDesignedAgain) {
  TempDir dir;
  VarekResetState();
  TestServices().messages.shown.clear();
  UnitsIndex[MEMBER_FOOTING] = UNITS_KN_M;
  std::string lz, ly;
  {
    Program program(dir);
    program.sheet->show();
    program.sheet->SetActivePage(3);
    // 800 kN on a 0.4 x 0.3 m column, 230 kN/m2 at 1.5 m under 20 kN/m3.
    const std::pair<int, const char*> typed[] = {
        {pages::IDC_FOOT_P, "800"},     {pages::IDC_FOOT_COLUMN_Z, "0.4"},   {pages::IDC_FOOT_COLUMN_Y, "0.3"},
        {pages::IDC_FOOT_SBC, "230"},   {pages::IDC_FOOT_UNIT_WEIGHT, "20"}, {pages::IDC_FOOT_FOUNDING_DEPTH, "1.5"},
        {pages::IDC_FOOT_EDGE, "0.15"}, {pages::IDC_FOOT_OFFSET_Z, "0.3"}};
    for (const auto& [id, text] : typed) program.Edit(3, id)->setText(text);
    auto* page = static_cast<pages::CFootingPage*>(program.Page(3));
    page->OnDesign();
    ASSERT_TRUE(page->HasDesign());
    lz = std::to_string(std::stoi(program.Edit(3, pages::IDC_FOOT_LZ)->text().toStdString()) + 250);
    program.Edit(3, pages::IDC_FOOT_LZ)->setText(QString::fromStdString(lz));
    page->OnDesign();  // the update
    ASSERT_TRUE(TestServices().messages.Texts().empty()) << TestServices().messages.Texts()[0];
    ly = program.Edit(3, pages::IDC_FOOT_LY)->text().toStdString();
    program.sheet->Button(shell::ID_SAVE)->click();
    // A plan length typed after the Save: Exit asks, Save keeps it.
    ly = std::to_string(std::stoi(ly) + 100);
    program.Edit(3, pages::IDC_FOOT_LY)->setText(QString::fromStdString(ly));
    TestServices().messages.answers = {IDYES};
    program.sheet->Button(shell::ID_EXIT)->click();
    EXPECT_EQ(TestServices().messages.Texts(), std::vector<std::string>{"Save changes to the design session?"});
    EXPECT_FALSE(program.sheet->isVisible());
  }
  TestServices().messages.shown.clear();
  VarekResetState();
  Program again(dir);
  EXPECT_EQ(again.Edit(3, pages::IDC_FOOT_LZ)->text().toStdString(), lz);
  EXPECT_EQ(again.Edit(3, pages::IDC_FOOT_LY)->text().toStdString(), ly);
  EXPECT_FALSE(again.Page(3)->Control<QWidget>(pages::IDC_FOOT_NEW_DESIGN)->property("checked").toBool());
  auto* page = static_cast<pages::CFootingPage*>(again.Page(3));
  page->OnDesign();
  EXPECT_TRUE(TestServices().messages.Texts().empty());
  EXPECT_EQ(FootData.Lz, std::stof(lz));
  EXPECT_EQ(FootData.Ly, std::stof(ly));
  EXPECT_EQ(again.Edit(3, pages::IDC_FOOT_LZ)->text().toStdString(), lz);
}

// Enter on the focused Design button designs, Enter dismisses Design's
// message box, Enter again designs again: the session file is never
// written (its bytes, time and inode stay), on the beam, isolated footing
// and combined footing pages alike. The message boxes are the program's own.
TEST(SheetRules, EnterPressesOnlyTheFocusedButtonAndNeverSaves) {
  TempDir dir;
  VarekResetState();
  const std::string path = dir / "Hostel.vkd";
  Program program(dir);
  program.sheet->show();
  program.sheet->Button(shell::ID_SAVE)->click();
  const FileState saved = StateOf(path);
  ASSERT_FALSE(saved.bytes.empty());
  program.Page(0)->HintLabel()->clear();  // "Design session saved in ..." of this Save

  platform::InstallDesktopServices();
  int boxes = 0;
  QTimer dismiss;
  QObject::connect(&dismiss, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      ++boxes;
      QTest::keyClick(box, Qt::Key_Return);
    }
  });
  dismiss.start(10);

  struct Case {
    const char* what;
    int page;
    std::vector<std::pair<int, const char*>> typed;  // values whose Design tells something in a box
  } cases[] = {
      {"beam", 0,
       {{pages::IDC_BEAM_SPAN, "4000"}, {pages::IDC_BEAM_BREADTH, "230"}, {pages::IDC_BEAM_DEPTH, "100"},
        {pages::IDC_BEAM_LEFT_HOGGING, "500000000"}}},
      {"isolated footing", 3, {}},
      {"combined footing", 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program.sheet->SetActivePage(c.page);
    for (const auto& [id, text] : c.typed) program.Edit(c.page, id)->setText(text);
    program.Page(c.page)->UpdateDesignButton();
    QPushButton* design = program.Page(c.page)->DesignButton();
    ASSERT_TRUE(design->isEnabled()) << design->toolTip().toStdString();
    design->setFocus();
    const int before = boxes;
    QTest::keyClick(design, Qt::Key_Return);
    EXPECT_GT(boxes, before) << "Design ran and its box was dismissed with Enter";
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : design;
    QTest::keyClick(focused, Qt::Key_Return);
    QTest::keyClick(focused, Qt::Key_Enter);
    EXPECT_FALSE(program.Page(c.page)->HintLabel()->text().startsWith("Design session saved"));
  }
  dismiss.stop();
  platform::SetMessageService(&TestServices().messages);
  ExpectUntouched(saved, path);
}
