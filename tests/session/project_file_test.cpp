/*
 * Checks the project file as text and the opening of a project through the file dialog. The text
 * tests pass records through string streams and compare the bytes with a golden file or with a
 * second writing, which covers fields that no check names. The opening tests queue the dialog's
 * answer first, then look at the global project record, the units table and the messages shown.
 * Throughout, folder and name must come from the file's location and not from its contents.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <sstream>

#include "project_file.h"
#include "tables.h"
#include "test_support.h"

using testing_support::ReadFile;
using testing_support::TestServices;

namespace {


// Fourteen fields make thirteen pairs, because the units index and its text share one value line.
// The strings have to match the golden file to the letter, blanks in the date and spelling of the
// units included.
ProjectRecord TowerProject() {
  ProjectRecord r;
  r.ProjectDirectory = "/home/eng/Projects/Tower";
  r.ProjectName = "Tower";
  r.CreationDate = " 5/ 3/2014 -  9: 7:45";
  r.ProjectTitle = "Membrix";
  r.ProjectNumber = "P-17";
  r.ProjectReferenceNo = "R/2014/3";
  r.ProjectClientName = "City Works";
  r.ProjectClientAddress = "12 Ring Road, Pune";
  r.ProjectConsultantName = "Sahu Associates";
  r.ProjectConsultantAddress = "4 Hill View";
  r.ProjectConsultantPhoneNo = "020 555 0101";
  r.ProjectDesignerName = "A. Rao";
  r.ProjectUnits = 1;
  r.ProjectUnitsText = "Newton - Milimeter (N-mm)";
  return r;
}

// The record is taken by value, so a caller can use one start record for many reads. A failed read
// is noted but does not stop the test.
ProjectRecord Read(const std::string& text, ProjectRecord start = {}) {
  std::istringstream in(text);
  EXPECT_TRUE(shell::ReadProjectFile(start, in));
  return start;
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty, since it would be found at every
  // position and the loop would not end.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

TEST(ProjectFile, WritesTheThirteenPairsExactly) {
  std::ostringstream out;
  ASSERT_TRUE(shell::WriteProjectFile(TowerProject(), out));
  testing_support::ExpectGolden("session/golden/project.kpj", out.str());
}

TEST(ProjectFile, ReadBackAndWrittenAgainGivesTheSameBytes) {
  // Folder and name are never taken from the file: they come from where it lies.
  ProjectRecord start;
  // Differs from the folder in TowerProject, so a reader that took the folder from the file would
  // be noticed.
  start.ProjectDirectory = "/moved/Tower";
  start.ProjectName = "Tower";
  ProjectRecord r = Read(testing_support::Golden("session/golden/project.kpj"), start);
  EXPECT_EQ(r.ProjectDirectory, "/moved/Tower");
  ProjectRecord expected = TowerProject();
  expected.ProjectDirectory = "/moved/Tower";
  EXPECT_EQ(r.ProjectClientAddress, expected.ProjectClientAddress);
  EXPECT_EQ(r.ProjectUnits, 1);
  EXPECT_EQ(r.ProjectUnitsText, "Newton - Milimeter (N-mm)");

  std::ostringstream again, direct;
  shell::WriteProjectFile(r, again);
  shell::WriteProjectFile(expected, direct);
  // The second text comes from a record that never went through the reader, so equal bytes mean
  // that no written field was lost or altered on the way.
  EXPECT_EQ(again.str(), direct.str());
}

TEST(ProjectFile, LfLineEndsReadLikeCrlf) {
  ProjectRecord crlf = Read(testing_support::Golden("session/golden/project.kpj"));
  ProjectRecord lf = Read(ReplaceAll(testing_support::Golden("session/golden/project.kpj"), "\r\n", "\n"));
  std::ostringstream a, b;
  shell::WriteProjectFile(crlf, a);
  shell::WriteProjectFile(lf, b);
  EXPECT_EQ(a.str(), b.str());
  EXPECT_EQ(lf.ProjectDesignerName, "A. Rao");
}

// Damaged and hostile project files: each reads without harm, and fields
// whose keys are missing keep their earlier values.
TEST(ProjectFile, DamagedAndHostileFiles) {
  const std::string longAddress(400, 'x');
  ProjectRecord start;
  start.ProjectTitle = "Earlier title";
  // The start index is 0 because a bad index becomes 1; with 1 here, a kept index and a replaced
  // one would look the same.
  start.ProjectUnits = 0;

  struct Case {
    const char* what;
    std::string text;
    std::string title, address, designer, unitsText;
    int units;
  };
  // The units text is what follows the first two characters of the line, whatever the index looks
  // like: "7 Odd" gives "Odd", "-1 Odd" gives " Odd" with its blank, the long number loses two
  // digits, and "kN" leaves nothing. A line after a key is its value even when it reads like a key
  // itself, so the lines are taken in pairs.
  const Case cases[] = {
      {"a project named like a key is a name, not a key",
       "ProjectName:\r\nProjectTitle\r\nCreationDate:\r\nd\r\n", "Earlier title", "", "", "", 0},
      {"a folder named like a key is a folder, not a key",
       "ProjectDirectory:\r\nProjectDesignerName:\r\nX\r\n", "Earlier title", "", "", "", 0},
      {"a 400-character value is read whole", "ProjectClientAddress:\r\n" + longAddress + "\r\n",
       "Earlier title", longAddress, "", "", 0},
      {"the last value without a line end keeps its last character",
       "ProjectDesignerName:\r\nA. Rao", "Earlier title", "", "A. Rao", "", 0},
      {"a key on the last line ends the reading", "ProjectTitle:\r\nT\r\nProjectDesignerName:", "T",
       "", "", "", 0},
      {"units index and text", "ProjectUnits:\n2 Kilogram - Centimeter (Kg-Cm)\n", "Earlier title",
       "", "", "Kilogram - Centimeter (Kg-Cm)", 2},
      {"a units index outside 0..2 becomes 1", "ProjectUnits:\n7 Odd\n", "Earlier title", "", "",
       "Odd", 1},
      {"a negative units index becomes 1", "ProjectUnits:\n-1 Odd\n", "Earlier title", "", "",
       " Odd", 1},
      {"a units index beyond int becomes 1", "ProjectUnits:\n99999999999999999999 X\n",
       "Earlier title", "", "", "999999999999999999 X", 1},
      {"no units index keeps the index", "ProjectUnits:\nkN\n", "Earlier title", "", "", "", 0},
      {"unknown and empty lines are passed over", "garbage\r\n\r\nProjectTitle:\r\nTitle\r\n",
       "Title", "", "", "", 0},
      {"empty file", "", "Earlier title", "", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectRecord r = Read(c.text, start);
    EXPECT_EQ(r.ProjectTitle, c.title);
    EXPECT_EQ(r.ProjectClientAddress, c.address);
    EXPECT_EQ(r.ProjectDesignerName, c.designer);
    EXPECT_EQ(r.ProjectUnitsText, c.unitsText);
    EXPECT_EQ(r.ProjectUnits, c.units);
    // Stays empty even in the case that gives a project name, since the start record had none.
    EXPECT_EQ(r.ProjectName, "");
    EXPECT_EQ(r.ProjectDirectory, "");
  }
}

TEST(OpenExistingProject, CancelLeavesTheRecordAlone) {
  auto& files = TestServices().files;
  // An empty answer stands for a cancelled dialog.
  files.answers.push_back(std::nullopt);
  theProject.ProjectTitle = "kept";
  EXPECT_FALSE(shell::OpenExistingProject());
  EXPECT_EQ(theProject.ProjectTitle, "kept");
  EXPECT_EQ(theProject.ProjectDirectory, "");
  ASSERT_EQ(files.requests.size(), 1u);
  EXPECT_EQ(files.requests[0].filters, "Project Files(*.kpj)|*.kpj|");
  EXPECT_EQ(files.requests[0].defaultExt, "kpj");
  EXPECT_TRUE(TestServices().messages.shown.empty());
}

// A missing file, a folder, a FIFO (opening it would wait for a writer) and a
// link to /dev/zero (it never ends) are all refused at once.
TEST(OpenExistingProject, UnreadableFileGivesItsMessage) {
  testing_support::TempDir dir;
  // Asserted, because without the FIFO this case would only repeat the one for a missing file.
  ASSERT_EQ(mkfifo((dir / "Fifo.kpj").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "Zero.kpj");
  std::filesystem::create_directory(dir / "Folder.kpj");
  for (const char* name : {"Missing", "Fifo", "Zero", "Folder"}) {
    SCOPED_TRACE(name);
    // Messages pile up over the loop, and each round expects exactly one.
    TestServices().messages.shown.clear();
    TestServices().files.answers.push_back(dir / (std::string(name) + ".kpj"));
    EXPECT_FALSE(shell::OpenExistingProject());
    EXPECT_EQ(TestServices().messages.Texts(),
              std::vector<std::string>{"Failed to open project file."});
    // Unlike a cancel, a failed opening has already put the chosen folder and name into the
    // record.
    EXPECT_EQ(theProject.ProjectDirectory, dir.str());
    EXPECT_EQ(theProject.ProjectName, name);
  }
}

TEST(OpenExistingProject, FolderAndNameComeFromThePathAndUnitsReachEveryMember) {
  testing_support::TempDir dir;
  // The text still carries the old project name while the file is called Renamed, so the two
  // sources of the name differ. Index 0 is used because the table's untouched entry below holds 1.
  std::string text = ReplaceAll(testing_support::Golden("session/golden/project.kpj"), "1 Newton - Milimeter (N-mm)",
                                "0 kiloNewton - Meter (kN-M)");
  testing_support::WriteFile(dir / "Renamed.kpj", text);
  TestServices().files.answers.push_back(dir / "Renamed.kpj");
  ASSERT_TRUE(shell::OpenExistingProject());
  EXPECT_EQ(theProject.ProjectDirectory, dir.str());
  EXPECT_EQ(theProject.ProjectName, "Renamed");
  EXPECT_EQ(theProject.ProjectTitle, "Membrix");
  EXPECT_EQ(theProject.ProjectUnits, 0);
  EXPECT_EQ(theProject.ProjectUnitsText, "kiloNewton - Meter (kN-M)");
  for (int m : {MEMBER_BEAM, MEMBER_COLUMN, MEMBER_SLAB, MEMBER_FOOTING, MEMBER_CFOOT_FIRST})
    EXPECT_EQ(UnitsIndex[m], 0) << m;
  // The project's units reach the first of these entries but not the one after it.
  EXPECT_EQ(UnitsIndex[MEMBER_CFOOT_FIRST + 1], 1);
  EXPECT_EQ(shell::ProjectFilePath(theProject), dir / "Renamed.kpj");
}

}  // namespace
