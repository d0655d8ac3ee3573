// The sheet's session with the Beam page and four blocks that no page of this
// build provides: they survive a load and a Save byte for byte; the pages are
// told when the whole session was read.
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <sstream>

#include "beam_fixture.h"
#include "session_file.h"
#include "sheet.h"

using namespace pages;

namespace {

const char* const kOtherBlocks[4] = {
    "##Created by Membrix Module\r\nBeginColumnData\r\nColumnId\r\nC7\r\nColumnDim\r\n300 450 3000\r\n"
    "ColumnFile\r\nColumnOutput.txt\r\nEndColumnData\r\n",
    "##Created by Membrix Module\r\nBeginSlabData\r\nSlabDim\r\n3.5 4.2 150\r\nSlabType\r\n   4\r\nEndSlabData\r\n",
    "##Created by Membrix Module\r\nBeginFootData\r\nFootId\r\nF2\r\nFootDim\r\n1.2 1.5   0.6 \r\nEndFootData\r\n",
    "##Created by Membrix Module\r\nBeginCFootData\r\nCFootName\r\nCF1\r\nCFootCols\r\n2 3.6\r\n"
    "EndCFootData\r\n",
};

// A Beam page that counts the sheet's loaded-session calls.
class CountingBeamPage : public CBeamPage {
 public:
  void SessionLoaded() override { ++loaded; }
  int loaded = 0;
};

}  // namespace

class SheetSessionTest : public BeamPageTest {};

TEST_F(SheetSessionTest, FiveBlockSessionKeepsTheBlocksWithoutAPage) {
  TypeWorkedBeam();
  std::string session = WriteBlock();
  for (const char* block : kOtherBlocks) session += block;

  auto* beam = new CountingBeamPage;
  shell::CVarekSheet sheet("Varek", {beam, nullptr, nullptr, nullptr, nullptr, nullptr});
  ASSERT_EQ(sheet.SessionBlocks().size(), 5u);
  std::istringstream in(session);
  shell::ReadSession(sheet.SessionBlocks(), in, 0);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  sheet.SessionLoaded();
  EXPECT_EQ(beam->loaded, 1);
  EXPECT_EQ(sheet.IsNewSession(), 0);

  std::ostringstream out;
  ASSERT_TRUE(shell::WriteSession(sheet.SessionBlocks(), out));
  EXPECT_EQ(out.str(), session);

  // A template (settings-only) read keeps nothing of the other blocks.
  shell::CVarekSheet fresh("Varek", {new CBeamPage, nullptr, nullptr, nullptr, nullptr, nullptr});
  std::istringstream again(session);
  shell::ReadSession(fresh.SessionBlocks(), again, 1);
  std::ostringstream written;
  ASSERT_TRUE(shell::WriteSession(fresh.SessionBlocks(), written));
  EXPECT_EQ(written.str().find("BeginColumnData"), std::string::npos);
}

TEST_F(SheetSessionTest, AbsentBlockLeavesTheNextOneToItsReader) {
  // No column block: the slab block that follows is still kept.
  std::string session = WriteBlock();
  session += kOtherBlocks[1];
  shell::CVarekSheet sheet("Varek", {new CBeamPage, nullptr, nullptr, nullptr, nullptr, nullptr});
  std::istringstream in(session);
  shell::ReadSession(sheet.SessionBlocks(), in, 0);
  std::ostringstream out;
  ASSERT_TRUE(shell::WriteSession(sheet.SessionBlocks(), out));
  EXPECT_EQ(out.str(), session);
  EXPECT_TRUE(Messages().empty());
}

// Enter in an edit commits it and moves on; it never presses Save. Only a
// deliberate Save writes the session, and the page's message line says where.
TEST_F(SheetSessionTest, EnterInAnEditNeverSavesAndSaveSaysWhere) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  theProject.ProjectName = "Bridge";
  const std::string path = dir / "Bridge.vkd";
  auto* beam = new CBeamPage;
  shell::CVarekSheet sheet("Varek", {beam, nullptr, nullptr, nullptr, nullptr, nullptr});
  sheet.saveHandler = [](shell::CVarekSheet& s) { return shell::SaveSession(s.SessionBlocks()); };
  sheet.sessionText = [](shell::CVarekSheet& s) {
    std::ostringstream text;
    shell::WriteSession(s.SessionBlocks(), text);
    return text.str();
  };
  sheet.show();
  sheet.Button(shell::ID_SAVE)->click();
  const std::string saved = testing_support::ReadFile(path);
  ASSERT_FALSE(saved.empty());
  const QString status = beam->HintLabel()->text();
  EXPECT_TRUE(status.startsWith("Design session saved in ")) << status.toStdString();
  EXPECT_TRUE(status.endsWith(QString::fromStdString(path))) << status.toStdString();

  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  auto* depth = beam->Control<QLineEdit>(IDC_BEAM_DEPTH);
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
    depth->setFocus();
    depth->setText(key == Qt::Key_Return ? "500" : "550");
    QTest::keyClick(depth, Qt::Key(key));
    EXPECT_NE(QApplication::focusWidget(), depth) << "Enter moves on as Tab does";
  }
  // Enter on a list reaches the sheet and is not a button press either.
  auto* list = beam->Control<QComboBox>(IDC_BEAM_CONCRETE);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(testing_support::ReadFile(path), saved);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was not replaced";
  EXPECT_TRUE(sheet.HasUnsavedChanges()) << "the typed depth is kept, not saved";
  theProject = ProjectRecord{};
}
