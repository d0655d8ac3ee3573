#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "stirrup_table.h"
#include "test_support.h"
#include "textfile.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

int ReadText(CBeamStirrupTable& table, const std::string& text) {
  std::istringstream in(text);
  return table.ReadDefinitions(in);
}

// One group with the given arrangements ("legs bars" header and entry lines).
std::string File(const std::string& body) {
  return "BeginDefinition\nBeginGroup\n## caption\n" + body + "EndGroup\nEndDefinition\n";
}

TEST(StirrupTable, ReadsArrangementsWithCommentsAndCrlf) {
  CBeamStirrupTable table;
  const std::string text =
      "## beams\r\nBeginDefinition\r\nBeginGroup\r\nBeginStirrup\r\n"  // the caption line is skipped
      "BeginStirrup\r\n 3   5 \r\n1\r\n1 5\r\n## middle leg\r\n0\r\n3\r\nEndStirrup\r\n"
      "EndGroup\r\nEndDefinition\r\n";
  ASSERT_EQ(ReadText(table, text), 0);
  int err = 0;
  const StirrupDefinition* def = table.Find(3, 5, &err);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(def->Count, 2);
  EXPECT_EQ(def->Type[0], 1);
  EXPECT_EQ(def->Second[0], 5);
  EXPECT_EQ(def->First[1], 3);
  EXPECT_EQ(BeamStirrupLargestKey, 5);
}

TEST(StirrupTable, DefinitionErrors) {
  std::string ten;
  for (int i = 1; i <= 10; ++i) ten += "0\n" + std::to_string(i) + "\n";
  struct Case {
    const char* what;
    std::string body;
    int result;
  } cases[] = {
      {"ten entries", "BeginStirrup\n8 12\n" + ten + "EndStirrup\n", 0},
      {"eleven entries", "BeginStirrup\n8 12\n" + ten + "0\n11\nEndStirrup\n", 40003},
      {"no entries", "BeginStirrup\n2 4\nEndStirrup\n", 0},
      {"legs 9", "BeginStirrup\n9 12\n1\n1 12\nEndStirrup\n", 40003},
      {"legs 1", "BeginStirrup\n1 12\n0\n1\nEndStirrup\n", 40003},
      {"bar beyond the layer", "BeginStirrup\n2 4\n1\n1 5\nEndStirrup\n", 40003},
      {"bar 0", "BeginStirrup\n2 4\n0\n0\nEndStirrup\n", 40003},
      {"more marks than bars", "BeginStirrup\n2 3\n1\n1 3\n1\n1 2\nEndStirrup\n", 40003},
      {"unreadable type", "BeginStirrup\n2 4\nx\n1 4\nEndStirrup\n", 40003},
      {"one bar for a link", "BeginStirrup\n2 4\n1\n1\nEndStirrup\n", 40003},
      {"missing header", "BeginStirrup\n", 40003},
      {"key too large", "BeginStirrup\n2 65537\n1\n1 2\nEndStirrup\n", 40003},
      {"number beyond int", "BeginStirrup\n2 99999999999\nEndStirrup\n", 40003},
  };
  for (const auto& c : cases) {
    CBeamStirrupTable table;
    EXPECT_EQ(ReadText(table, File(c.body)), c.result) << c.what;
  }
  // An arrangement cut off by the end of the file.
  CBeamStirrupTable table;
  EXPECT_EQ(ReadText(table, "BeginGroup\n##\nBeginStirrup\n2 4\n1\n"), 40003);
}

TEST(StirrupTable, LaterDuplicateWinsAndJunkBetweenGroupsIsIgnored) {
  CBeamStirrupTable table;
  const std::string text =
      "BeginGroup\n##\nBeginStirrup\n2 4\n1\n1 4\nEndStirrup\nEndDefinition\nEndGroup\n"
      "BeginStirrup\n9 9\nrubbish\n"
      "BeginGroup\n##\nBeginStirrup\n2 4\n0\n1\n0\n4\nEndStirrup\nEndGroup\nEndDefinition\n"
      "BeginGroup\n##\nBeginStirrup\n2 6\n1\n1 6\nEndStirrup\nEndGroup\n";
  ASSERT_EQ(ReadText(table, text), 0);
  int err = 0;
  const StirrupDefinition* def = table.Find(2, 4, &err);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->Count, 2);  // the second arrangement for 2 legs and 4 bars
  // "EndDefinition" ends the file: the 6-bar arrangement after it is not read.
  EXPECT_EQ(table.Find(2, 6, &err), nullptr);
  EXPECT_EQ(err, 40001);
  err = 0;
  EXPECT_EQ(table.Find(9, 4, &err), nullptr);
  EXPECT_EQ(err, 40001);
  err = 0;
  EXPECT_EQ(table.Find(2, 5, &err), nullptr);  // above the largest key
  EXPECT_EQ(err, 40001);
}

TEST(StirrupTable, LongLinesArriveInPieces) {
  // A header line longer than 149 characters is read as two lines: the second
  // piece is then taken as the entry type and cannot be read.
  CBeamStirrupTable table;
  const std::string header = "2 4" + std::string(150, ' ') + "x";
  EXPECT_EQ(ReadText(table, File("BeginStirrup\n" + header + "\n1\n1 4\nEndStirrup\n")), 40003);
  const std::string fits = "2 4" + std::string(140, ' ');
  CBeamStirrupTable ok;
  EXPECT_EQ(ReadText(ok, File("BeginStirrup\n" + fits + "\n1\n1 4\nEndStirrup\n")), 0);
}

std::string g_project;
std::string Project() { return g_project; }

TEST(StirrupTable, SearchesProjectFolderThenProgramFolder) {
  TempDir project, program;
  g_project = project.str();
  engine::SetProjectFolderSource(Project);
  platform::SetAppFolderOverride(program.str());

  CBeamStirrupTable table;
  EXPECT_EQ(table.Load(), 40002);
  EXPECT_EQ(table.IsLoaded(), 0);

  WriteFile(program / "BeamStirrup.stp", File("BeginStirrup\n2 3\n1\n1 3\nEndStirrup\n"));
  ASSERT_EQ(table.Load(), 0);
  EXPECT_EQ(table.IsLoaded(), 1);

  // A faulty file in the project folder hides the good one.
  WriteFile(project / "BeamStirrup.stp", File("BeginStirrup\n2 3\n1\n1 4\nEndStirrup\n"));
  CBeamStirrupTable second;
  EXPECT_EQ(second.Load(), 40003);
  EXPECT_EQ(second.IsLoaded(), 0);
}

// A FIFO or a link to /dev/zero in the project folder is no stirrup file: it
// is passed over at once (the program folder's file is used), and a file with
// a line beyond any sensible length is faulty.
TEST(StirrupTable, SpecialFilesAndEndlessLinesAreNotRead) {
  TempDir project, program;
  g_project = project.str();
  engine::SetProjectFolderSource(Project);
  platform::SetAppFolderOverride(program.str());
  WriteFile(program / "BeamStirrup.stp", File("BeginStirrup\n2 3\n1\n1 3\nEndStirrup\n"));
  const std::string inProject = project / "BeamStirrup.stp";
  for (const char* kind : {"fifo", "zero"}) {
    SCOPED_TRACE(kind);
    std::filesystem::remove(inProject);
    if (std::string(kind) == "fifo") {
      ASSERT_EQ(mkfifo(inProject.c_str(), 0600), 0);
    }
    if (std::string(kind) == "zero") std::filesystem::create_symlink("/dev/zero", inProject);
    CBeamStirrupTable table;
    EXPECT_EQ(table.Load(), 0);
    EXPECT_EQ(engine::FindStirrupFile("BeamStirrup.stp"), program / "BeamStirrup.stp");
  }
  std::filesystem::remove(inProject);
  WriteFile(inProject, File("BeginStirrup\n2 3\n1\n1 3\nEndStirrup\n##" +
                            std::string(platform::kMaxLineLength + 1, 'x') + "\n"));
  CBeamStirrupTable table;
  EXPECT_EQ(table.Load(), 40003);
  engine::SetProjectFolderSource(nullptr);
  platform::SetAppFolderOverride("");
}

TEST(StirrupTable, TiedBars) {
  int marked[8];
  auto Marked = [&](int n) {
    std::string s;
    for (int j = 0; j < n; ++j) s += marked[j] ? '1' : '0';
    return s;
  };
  // No entries: from both ends inward, 1, 5, 2.
  EXPECT_NE(CBeamStirrupTable::GetTiedBars(3, 5, 0, nullptr, nullptr, nullptr, marked), 0);
  EXPECT_EQ(Marked(5), "11001");

  const int types[] = {1, 1, 0};
  const int firsts[] = {1, 2, 4};
  const int seconds[] = {7, 6, 0};
  // Three bars of a seven-bar layer tied by two links: three marks, not four.
  CBeamStirrupTable::GetTiedBars(3, 7, 3, types, firsts, seconds, marked);
  EXPECT_EQ(Marked(7), "1100001");
  CBeamStirrupTable::GetTiedBars(5, 7, 3, types, firsts, seconds, marked);
  EXPECT_EQ(Marked(7), "1101011");
  CBeamStirrupTable::GetTiedBars(6, 7, 3, types, firsts, seconds, marked);
  EXPECT_EQ(Marked(7), "1111011");
  EXPECT_EQ(CBeamStirrupTable::GetTiedBars(7, 7, 3, types, firsts, seconds, marked), 1);
  EXPECT_EQ(Marked(7), "1111111");
  EXPECT_EQ(CBeamStirrupTable::GetTiedBars(8, 7, 3, types, firsts, seconds, marked), 0);

  // Bar numbers beyond the row are never written.
  const int far[] = {12, 1};
  const int farSecond[] = {0, 40};
  const int farTypes[] = {0, 1};
  for (int& m : marked) m = 7;
  CBeamStirrupTable::GetTiedBars(2, 4, 2, farTypes, far, farSecond, marked);
  EXPECT_EQ(Marked(4), "1001");
  for (int j = 4; j < 8; ++j) EXPECT_EQ(marked[j], 7);
}

}  // namespace
