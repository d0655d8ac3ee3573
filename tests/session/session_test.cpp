#include "session_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "fake_blocks.h"
#include "project_record.h"
#include "test_support.h"
#include "textfile.h"

using session_test::FakeBlock;
using session_test::FakeValues;
using shell::SessionBlock;
using shell::SessionBlockKind;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::TestServices;
using testing_support::WriteFile;

namespace {


std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// The values of the golden session's two blocks.
FakeValues GoldenBeam() {
  return FakeValues{};
}
FakeValues GoldenColumn() {
  FakeValues v;
  v.id = "C7";
  v.dim[0] = 3200;
  v.dim[1] = 300;
  v.dim[2] = 600.5;
  v.param[0] = 0;
  v.param[1] = 4;
  v.param[2] = 3;
  v.file = "ColumnOutput.txt";
  v.bars[0] = 0;
  v.bars[2] = 1;
  return v;
}
// What a page holds before any session is read.
FakeValues StartValues() {
  FakeValues v;
  v.id = "S";
  v.dim[0] = v.dim[1] = v.dim[2] = 1;
  v.param[0] = v.param[1] = v.param[2] = 0;
  v.file = "Start.txt";
  for (int& b : v.bars) b = 0;
  return v;
}

class Session : public ::testing::Test {
 protected:
  void SetUp() override {
    theProject.ProjectDirectory = dir.str();
    theProject.ProjectName = "Tower";
    column.values = GoldenColumn();
  }
  std::vector<SessionBlock*> Blocks() { return {&beam, &column}; }
  // Reads text into both blocks from their start values; the messages shown.
  std::vector<std::string> ReadText(const std::string& text, bool settingsOnly = 0) {
    beam.values = StartValues();
    column.values = StartValues();
    TestServices().messages.shown.clear();
    std::istringstream in(text);
    shell::ReadSession(Blocks(), in, settingsOnly);
    return TestServices().messages.Texts();
  }
  std::string SessionPath() const { return dir / "Tower.vkd"; }

  TempDir dir;
  FakeBlock beam{SessionBlockKind::Beam, "Beam"};
  FakeBlock column{SessionBlockKind::Column, "Column"};
};

TEST_F(Session, SaveWritesTheBlocksInFileOrderWhateverTheCallersOrder) {
  ASSERT_TRUE(shell::SaveSession({&column, &beam}));
  testing_support::ExpectGolden("session/golden/session.vkd", ReadFile(SessionPath()));
  EXPECT_TRUE(TestServices().messages.shown.empty());
  // Nothing but the session is left in the project folder.
  int files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(Session, SaveLoadSaveGivesTheSameBytes) {
  ASSERT_TRUE(shell::SaveSession(Blocks()));
  std::string first = ReadFile(SessionPath());
  beam.values = StartValues();
  column.values = StartValues();
  ASSERT_TRUE(shell::LoadSession(Blocks()));
  EXPECT_TRUE(TestServices().messages.shown.empty());
  EXPECT_EQ(beam.values, GoldenBeam());
  EXPECT_EQ(column.values, GoldenColumn());
  ASSERT_TRUE(shell::SaveSession(Blocks()));
  EXPECT_EQ(ReadFile(SessionPath()), first);
}

// LF, a lone CR (an old Macintosh file) and CR CR LF (a CRLF file converted
// once more) end lines as CRLF does.
TEST_F(Session, EveryLineEndReadsLikeCrlf) {
  for (const char* end : {"\n", "\r", "\r\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    EXPECT_TRUE(ReadText(ReplaceAll(testing_support::Golden("session/golden/session.vkd"), "\r\n", end)).empty());
    EXPECT_EQ(beam.values, GoldenBeam());
    EXPECT_EQ(column.values, GoldenColumn());
  }
}

// Text that is no block's (notes between the blocks, comments before the
// first or after the last, a line of any length) stays where it stands
// through a load and a Save, also once a page has changed, and the Save after
// the next load gives the same bytes.
TEST_F(Session, TextOutsideTheBlocksIsKeptWhereItStands) {
  const std::string golden = testing_support::Golden("session/golden/session.vkd");
  const std::size_t split = golden.find("##", 2);
  const std::string beamBlock = golden.substr(0, split), columnBlock = golden.substr(split);
  struct Case {
    const char* what;
    std::string file;
    std::string saved;  // what an unchanged Save writes, when not the file itself
    std::vector<std::string> told;
  } cases[] = {
      {"lines between the blocks", beamBlock + "checked RK\r\n\r\n## 5 March\r\n" + columnBlock, "", {}},
      {"comments before the first block and after the last",
       "## Tower, block A\r\n" + golden + "## revised\r\n##Created by Membrix Module\r\n", "", {}},
      {"a line over 1 MiB between the blocks",
       beamBlock + std::string(platform::kMaxLineLength + 5, 'x') + "\r\n" + columnBlock, "", {}},
      {"lone CR line ends", beamBlock + "note\rnote\r" + columnBlock, "", {}},
      // An editor's byte-order mark on the first block's comment line goes
      // with the line when the page writes its block.
      {"a byte-order mark at the start", "\xEF\xBB\xBF" + golden, golden, {}},
      {"a last line without its end, a block written after it", beamBlock + "end of file",
       beamBlock + "end of file\r\n" + columnBlock,
       {column.errorMessage + "\nThe session file holds no column data."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(SessionPath(), c.file);
    beam.values = StartValues();
    column.values = GoldenColumn();
    TestServices().messages.shown.clear();
    shell::SessionMemory memory;
    ASSERT_TRUE(shell::LoadSession(Blocks(), &memory));
    EXPECT_EQ(TestServices().messages.Texts(), c.told);
    EXPECT_EQ(beam.values, GoldenBeam());
    const std::string saved = c.saved.empty() ? c.file : c.saved;
    ASSERT_TRUE(shell::SaveSession(Blocks(), &memory));
    EXPECT_TRUE(ReadFile(SessionPath()) == saved);

    beam.values.id = "B2";
    ASSERT_TRUE(shell::SaveSession(Blocks(), &memory));
    const std::string changed = ReadFile(SessionPath());
    EXPECT_TRUE(changed == ReplaceAll(saved, "\r\nB1\r\n", "\r\nB2\r\n"));

    shell::SessionMemory again;
    ASSERT_TRUE(shell::LoadSession(Blocks(), &again));
    ASSERT_TRUE(shell::SaveSession(Blocks(), &again));
    EXPECT_TRUE(ReadFile(SessionPath()) == changed);
  }
}

TEST_F(Session, SettingsOnlyChangesOnlyTheSettings) {
  EXPECT_TRUE(ReadText(testing_support::Golden("session/golden/session.vkd"), 1).empty());
  FakeValues expected = GoldenBeam();
  expected.id = "S";
  expected.dim[0] = expected.dim[1] = expected.dim[2] = 1;
  EXPECT_EQ(beam.values, expected);
  EXPECT_EQ(column.values.id, "S");
  EXPECT_EQ(column.values.dim[2], 1);
  EXPECT_EQ(column.values.file, "ColumnOutput.txt");
  EXPECT_EQ(column.values.param[1], 4);

  // A member's value line that is lost is damage in settings-only mode too:
  // the key after it is not passed over as the member's value, and the
  // settings after it are still read.
  const std::string lost = ReplaceAll(testing_support::Golden("session/golden/session.vkd"), "BeamId\r\nB1\r\n", "BeamId\r\n");
  EXPECT_EQ(ReadText(lost, 1), std::vector<std::string>{beam.errorMessage + "\nDamaged: BeamId."});
  EXPECT_EQ(beam.values, expected);
  EXPECT_EQ(column.values.file, "ColumnOutput.txt");
}

// Damaged and hostile sessions: each block that is damaged says so once with
// its own message and what was damaged, keeps every intact value (also those
// after the damage) and its start values for the damaged ones, and the other
// blocks are still read.
TEST_F(Session, DamagedAndHostileSessions) {
  const std::string golden = testing_support::Golden("session/golden/session.vkd");
  const std::string beamErr = "Error reading Beam data.\n", columnErr = "Error reading Column data.\n";
  const std::string noEnd = "The block has no end line.", noColumn = columnErr + "The session file holds no column data.";
  const std::string columnBlock = golden.substr(golden.find("##", 2));
  const std::string beamHead = "##Created by Membrix Module\r\nBeginBeamData\r\n";

  FakeValues start = StartValues();
  FakeValues beamIdOnly = start;
  beamIdOnly.id = "B1";

  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> messages;
    FakeValues beam;
    bool columnRead;
  };
  FakeValues beamIdParam = beamIdOnly;
  beamIdParam.param[0] = 1;
  beamIdParam.param[1] = 2;
  FakeValues shortBars = GoldenBeam();
  shortBars.bars[2] = 0;
  shortBars.bars[3] = 0;
  shortBars.bars[0] = 1;
  shortBars.bars[1] = 1;
  FakeValues paramAfterLostId = start;
  paramAfterLostId.param[0] = 1;
  paramAfterLostId.param[1] = 2;
  FakeValues dimAfterLostParam = beamIdOnly;
  dimAfterLostParam.dim[0] = 1;
  dimAfterLostParam.dim[1] = 2;
  dimAfterLostParam.dim[2] = 3;

  const std::vector<Case> cases = {
      {"end of file inside the first block",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n1 2 0\r\n",
       {beamErr + noEnd, noColumn},
       beamIdParam,
       false},
      {"missing value line",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\nEndBeamData\r\n" + columnBlock,
       {beamErr + "Damaged: BeamParam."},
       beamIdOnly,
       true},
      {"missing value line at the end of the file",
       beamHead + "BeamId\r\nB1\r\nBeamParam",
       {beamErr + "Damaged: BeamParam.\n" + noEnd, noColumn},
       beamIdOnly,
       false},
      {"too few values",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n1 2\r\n" + columnBlock,
       {beamErr + "Damaged: BeamParam.\n" + noEnd},
       beamIdOnly,
       true},
      {"too many values",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n1 2 0 5\r\n" + columnBlock,
       {beamErr + "Damaged: BeamParam.\n" + noEnd},
       beamIdOnly,
       true},
      {"a value that is no number",
       beamHead + "BeamId\r\nB1\r\nBeamDim\r\n1 x 3\r\n" + columnBlock,
       {beamErr + "Damaged: BeamDim.\n" + noEnd},
       beamIdOnly,
       true},
      {"a number with trailing text",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n1 2x 0\r\n" + columnBlock,
       {beamErr + "Damaged: BeamParam.\n" + noEnd},
       beamIdOnly,
       true},
      {"a non-finite real",
       beamHead + "BeamId\r\nB1\r\nBeamDim\r\n1 nan 3\r\n" + columnBlock,
       {beamErr + "Damaged: BeamDim.\n" + noEnd},
       beamIdOnly,
       true},
      {"an integer beyond int",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n1 99999999999 0\r\n" + columnBlock,
       {beamErr + "Damaged: BeamParam.\n" + noEnd},
       beamIdOnly,
       true},
      {"an out-of-range index",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n1 9 0\r\n" + columnBlock,
       {beamErr + "Damaged: BeamParam.\n" + noEnd},
       beamIdOnly,
       true},
      {"an over-long token",
       beamHead + "BeamId\r\n" + std::string(50, 'B') + "\r\n" + columnBlock,
       {beamErr + "Damaged: BeamId.\n" + noEnd},
       start,
       true},
      {"a blank value line", beamHead + "BeamId\r\n   \r\n" + columnBlock, {beamErr + "Damaged: BeamId.\n" + noEnd},
       start, true},
      {"a report name with a folder",
       beamHead + "BeamFile\r\n../x\r\n" + columnBlock,
       {beamErr + "Damaged: BeamFile.\n" + noEnd},
       start,
       true},
      {"a report name with a separator",
       beamHead + "BeamFile\r\nsub/x.txt\r\n" + columnBlock,
       {beamErr + "Damaged: BeamFile.\n" + noEnd},
       start,
       true},
      {"a report name with a backslash",
       beamHead + "BeamFile\r\n..\\x\r\n" + columnBlock,
       {beamErr + "Damaged: BeamFile.\n" + noEnd},
       start,
       true},
      {"a 400-character line holding a key is one unknown line",
       beamHead + std::string(149, 'x') + "BeamId" + std::string(245, 'y') +
           "\r\nEvil\r\nEndBeamData\r\n" + columnBlock,
       {},
       start,
       true},
      {"a key where the identifier should stand is no identifier (its value line is lost); the key after it reads",
       beamHead + "BeamId\r\nBeamFile\r\nBeamParam\r\n1 2 0\r\nEndBeamData\r\n" + columnBlock,
       {beamErr + "Damaged: BeamId, BeamFile."},
       paramAfterLostId,
       true},
      {"a key where numbers should stand reads as the key it is",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\nBeamDim\r\n1 2 3\r\nEndBeamData\r\n" + columnBlock,
       {beamErr + "Damaged: BeamParam."},
       dimAfterLostParam,
       true},
      {"the next block where a value should stand",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n" + columnBlock,
       {beamErr + "Damaged: BeamParam.\n" + noEnd},
       beamIdOnly,
       true},
      {"a short optional list leaves the end line to the block",
       ReplaceAll(golden, "    0\r\n    1\r\nEndBeamData", "EndBeamData"),
       {},
       shortBars,
       true},
      {"an out-of-range list value",
       beamHead + "BeamId\r\nB1\r\nBeamBar\r\n    7\r\nEndBeamData\r\n" + columnBlock,
       {beamErr + "Damaged: BeamBar."},
       beamIdOnly,
       true},
      {"blocks out of order are each found by their begin line",
       columnBlock + golden.substr(0, golden.find("##", 2)),
       {},
       GoldenBeam(),
       true},
      {"an empty file", "", {beamErr + "The session file holds no beam data.", noColumn}, start, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadText(c.text), c.messages);
    EXPECT_EQ(beam.values, c.beam);
    EXPECT_EQ(column.values, c.columnRead ? GoldenColumn() : start);
    for (const auto& m : TestServices().messages.shown) EXPECT_EQ(m.style, MB_OK | MB_ICONERROR);
  }
}

TEST_F(Session, FailedSaveKeepsThePreviousSessionAndSaysSo) {
  ASSERT_TRUE(shell::SaveSession(Blocks()));
  const std::string before = ReadFile(SessionPath());
  beam.values.id = "B2";
  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  {
    testing_support::WithoutFileOverride guard;
    ASSERT_TRUE(guard.active()) << "cannot give up the file-permission override";
    EXPECT_FALSE(shell::SaveSession(Blocks()));
  }
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(TestServices().messages.Texts(),
            std::vector<std::string>{"VAREK data save operation failed.\nWriting " + SessionPath() +
                                     " failed: Permission denied."});
  EXPECT_EQ(ReadFile(SessionPath()), before);
  // The pages keep their state: the next save succeeds with the new value.
  EXPECT_EQ(beam.values.id, "B2");
  ASSERT_TRUE(shell::SaveSession(Blocks()));
  EXPECT_NE(ReadFile(SessionPath()).find("B2"), std::string::npos);
}

TEST_F(Session, SaveIntoAMissingFolderFails) {
  theProject.ProjectDirectory = dir / "gone";
  EXPECT_FALSE(shell::SaveSession(Blocks()));
  EXPECT_EQ(TestServices().messages.Texts(),
            std::vector<std::string>{"VAREK data save operation failed.\nWriting " + dir / "gone/Tower.vkd" +
                                     " failed: No such file or directory."});
}

TEST_F(Session, MissingSessionFileLeavesTheStartValues) {
  beam.values = StartValues();
  EXPECT_FALSE(shell::LoadSession(Blocks()));
  EXPECT_EQ(TestServices().messages.Texts(),
            std::vector<std::string>{"Varek saved data file open failed!\nData may not have been "
                                     "saved from previous session."});
  EXPECT_EQ(beam.values, StartValues());
}

TEST(TemplateSessionPath, OnlyTheFilesKpjExtensionIsReplaced) {
  struct Case {
    const char* path;
    std::optional<std::string> session;
  };
  const Case cases[] = {
      {"/p/T.kpj", "/p/T.vkd"},
      {"/p/T.KPJ", "/p/T.vkd"},
      {"/p/T.Kpj", "/p/T.vkd"},
      {"/p/T.kPj", "/p/T.vkd"},
      {"/p/a.kpj/T.kpj", "/p/a.kpj/T.vkd"},
      {"/p/a.kpj/T", std::nullopt},
      {"/p/T.kpx", std::nullopt},
      {"/p/T.kpj.bak", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::TemplateSessionPath(c.path), c.session) << c.path;
}

TEST_F(Session, TemplateSessionGivesOnlyTheSettings) {
  TempDir other;
  WriteFile(other / "Old.vkd", testing_support::Golden("session/golden/session.vkd"));
  theProject.TemplateProjectPath = other / "Old.KpJ";
  beam.values = StartValues();
  EXPECT_TRUE(shell::LoadTemplateSession(Blocks()));
  EXPECT_TRUE(TestServices().messages.shown.empty());
  EXPECT_EQ(beam.values.id, "S");
  EXPECT_EQ(beam.values.file, "BeamOutput.txt");
  EXPECT_EQ(beam.values.param[1], 2);
}

TEST_F(Session, TemplateSessionMissingOrNone) {
  beam.values = StartValues();
  EXPECT_FALSE(shell::LoadTemplateSession(Blocks()));
  EXPECT_TRUE(TestServices().messages.shown.empty());

  theProject.TemplateProjectPath = dir / "NoSuch.kpj";
  EXPECT_FALSE(shell::LoadTemplateSession(Blocks()));
  EXPECT_EQ(TestServices().messages.Texts(),
            std::vector<std::string>{"Template project data file open failed!\nDefault values will "
                                     "be used for all settings."});
  EXPECT_EQ(beam.values, StartValues());
}

TEST(SessionToolkit, KeysCompareLikeTheirLeadingCharacters) {
  struct Case {
    const char* line;
    const char* key;
    size_t count;
    bool match;
  };
  const Case cases[] = {
      {"BeamParam", "BeamParam", 8, true},
      {"BeamParaX", "BeamParam", 8, true},
      {"BeamPar", "BeamParam", 8, false},
      {"BeamId", "BeamId", 6, true},
      {"BeamIdX", "BeamId", 6, true},
      {"Beam", "BeamId", 6, false},
      {"", "BeamId", 6, false},
      {"EndBeamDat", "EndBeamData", 10, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shell::MatchesKey(c.line, c.key, c.count), c.match) << c.line;
}

// A line is a damaged begin line when it differs from one by what a file
// picks up (a byte-order mark, blanks, control characters, capitals) or by
// up to two letters; of the combined footing's and the footing's, which are
// one letter apart, both are named when the line is as near to either.
TEST(SessionToolkit, DamagedBeginLines) {
  using K = SessionBlockKind;
  struct Case {
    std::string line;
    std::vector<K> kinds;
  } cases[] = {
      {"BeginColumnDat", {K::Column}},
      {std::string("BeginCol\0umnData", 16), {K::Column}},
      {" BeginBeamData", {K::Beam}},
      {"\xEF\xBB\xBF" "BeginBeamData", {K::Beam}},
      {"BEGINSLABDATA", {K::Slab}},
      {"Begin Foot Data", {K::Footing}},
      {"BeginCFootDta", {K::CombinedFooting}},
      {"BeginXFootData", {K::Footing, K::CombinedFooting}},
      {"BeginBeamData", {}},         // whole: no damage
      {"BeginBeamData  ", {}},       // blanks at its end are no damage either
      {"##BeginBeamData", {}},       // a comment
      {"EndBeamData", {}},
      {"BeginBeamDataXYZ", {}},      // three letters too many
      {"Begin", {}},
      {"BeamId", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::DamagedBlockBeginOf(c.line), c.kinds) << c.line;
}

TEST(SessionToolkit, PlainFileNames) {
  for (const char* good : {"BeamOutput.txt", "a", "report-1.out", "x.y.z", "Beam..txt", "a..b", "...x",
                           "Tower.kpj.txt", "kpj", "Tower.kp"})
    EXPECT_TRUE(shell::IsPlainFileName(good, 99)) << good;
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "a b", "a\tb", "/etc/passwd"})
    EXPECT_FALSE(shell::IsPlainFileName(bad, 99)) << bad;
  // The program's own files are never a report: Save would append to them.
  for (const char* own : {"Tower.kpj", "Tower.vkd", "Tower_F1.cfi", "Tower_F1.cfo", "Tower_F1.cff",
                          "BeamStirrup.stp", "TOWER.KPJ", "Tower.Vkd", ".stp"})
    EXPECT_FALSE(shell::IsPlainFileName(own, 99)) << own;
  EXPECT_TRUE(shell::IsPlainFileName(std::string(99, 'a'), 99));
  EXPECT_FALSE(shell::IsPlainFileName(std::string(100, 'a'), 99));
}

// A report name naming one of the program's own files damages the block
// like any other unusable name.
TEST_F(Session, ReportNamedLikeTheProjectsOwnFilesIsRefused) {
  for (const char* name : {"Tower.kpj", "Tower.VKD"}) {
    SCOPED_TRACE(name);
    const std::string text = ReplaceAll(testing_support::Golden("session/golden/session.vkd"), "BeamOutput.txt", name);
    EXPECT_EQ(ReadText(text), std::vector<std::string>{beam.errorMessage + "\nDamaged: BeamFile."});
    EXPECT_EQ(beam.values.file, StartValues().file);
  }
}

// A non-ASCII identifier comes back as it was written; one longer than its
// field is cut between characters, so the block still reads back whole.
TEST_F(Session, Utf8IdentifierRoundTrips) {
  const std::string ae = "\xC3\xA4";
  std::string longId;
  for (int i = 0; i < 30; ++i) longId += ae;  // 60 bytes
  struct Case {
    std::string written, read;
  };
  const Case cases[] = {{"Tr" + ae + "ger1", "Tr" + ae + "ger1"}, {longId, longId.substr(0, 48)}};
  for (const Case& c : cases) {
    beam.values = GoldenBeam();
    beam.values.id = c.written;
    beam.values.param[1] = 4;
    std::ostringstream out;
    ASSERT_TRUE(shell::WriteSession(Blocks(), out));
    EXPECT_TRUE(ReadText(out.str()).empty());
    EXPECT_EQ(beam.values.id, c.read);
    EXPECT_EQ(beam.values.param[1], 4);
  }
}

// A session that is a FIFO (opening it waits for a writer), a link to
// /dev/zero (it never ends) or a folder is refused at once with the open
// message; a line beyond any sensible length damages the block.
TEST_F(Session, SpecialFilesAndEndlessLinesAreRefused) {
  const std::string openFailed =
      "Varek saved data file open failed!\nData may not have been saved from previous session.";
  for (const char* kind : {"fifo", "zero", "folder"}) {
    SCOPED_TRACE(kind);
    std::filesystem::remove_all(SessionPath());
    if (std::string(kind) == "fifo") {
      ASSERT_EQ(mkfifo(SessionPath().c_str(), 0600), 0);
    }
    if (std::string(kind) == "zero") std::filesystem::create_symlink("/dev/zero", SessionPath());
    if (std::string(kind) == "folder") std::filesystem::create_directory(SessionPath());
    TestServices().messages.shown.clear();
    beam.values = StartValues();
    EXPECT_FALSE(shell::LoadSession(Blocks()));
    EXPECT_EQ(TestServices().messages.Texts(), std::vector<std::string>{openFailed});
    EXPECT_EQ(beam.values, StartValues());
    // The same file as a template's session.
    TestServices().messages.shown.clear();
    theProject.TemplateProjectPath = dir / "Tower.kpj";
    EXPECT_FALSE(shell::LoadTemplateSession(Blocks()));
    EXPECT_EQ(TestServices().messages.shown.size(), 1u);
    theProject.TemplateProjectPath.clear();
  }
  std::filesystem::remove_all(SessionPath());

  const std::string endless = std::string(platform::kMaxLineLength + 10, '7');
  const std::string text = ReplaceAll(testing_support::Golden("session/golden/session.vkd"), "BeamOutput.txt", endless);
  WriteFile(SessionPath(), text);
  TestServices().messages.shown.clear();
  EXPECT_TRUE(shell::LoadSession(Blocks()));
  // The over-long line damages its own block only, and the values after it
  // are read.
  EXPECT_EQ(TestServices().messages.Texts(),
            std::vector<std::string>{beam.errorMessage + "\nDamaged: BeamFile.\nA line is longer than 1 MiB."});
  EXPECT_EQ(beam.values.bars[0], GoldenBeam().bars[0]);
  EXPECT_EQ(column.values, GoldenColumn());
}

// Saving never replaces a read-only session and never turns a linked one into
// a file of its own; the session keeps its permissions.
TEST_F(Session, ReadOnlyAndLinkedSessions) {
  ASSERT_TRUE(shell::SaveSession(Blocks()));
  const std::string before = ReadFile(SessionPath());
  ASSERT_EQ(chmod(SessionPath().c_str(), 0444), 0);
  beam.values.id = "B2";
  EXPECT_FALSE(shell::SaveSession(Blocks()));
  EXPECT_EQ(TestServices().messages.Texts(),
            std::vector<std::string>{"VAREK data save operation failed.\nWriting " + SessionPath() +
                                     " failed: Permission denied."});
  EXPECT_EQ(ReadFile(SessionPath()), before);

  // Linked to a file in a folder of the project: written there, the link kept.
  std::filesystem::create_directory(dir / "store");
  const std::string target = dir / "store/Tower.vkd";
  WriteFile(target, before);
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  std::filesystem::remove(SessionPath());
  std::filesystem::create_symlink("store/Tower.vkd", SessionPath());
  ASSERT_TRUE(shell::SaveSession(Blocks()));
  EXPECT_TRUE(std::filesystem::is_symlink(SessionPath()));
  EXPECT_NE(ReadFile(target).find("B2"), std::string::npos);
  struct stat st{};
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A link planted under the session's name that leads out of the project is
// never written through: not to an existing file, not to a missing one (it
// would be created there), not through a folder link; the user is told and
// nothing is written anywhere.
TEST_F(Session, SessionLinkedOutOfTheProjectIsRefused) {
  TempDir elsewhere;
  WriteFile(elsewhere / "victim", "theirs");
  std::filesystem::create_directory_symlink(elsewhere.path(), dir / "out");
  struct Case {
    const char* what;
    std::string link;
    std::string target;  // what the message names
  } cases[] = {
      {"an existing file", elsewhere / "victim", elsewhere / "victim"},
      {"a missing file", elsewhere / "new.vkd", elsewhere / "new.vkd"},
      {"through a folder link", "out/victim", dir / "out/victim"},
  };
  beam.values.id = "B2";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestServices().messages.shown.clear();
    std::filesystem::remove(SessionPath());
    std::filesystem::create_symlink(c.link, SessionPath());
    EXPECT_FALSE(shell::SaveSession(Blocks()));
    EXPECT_EQ(TestServices().messages.Texts(),
              std::vector<std::string>{"VAREK data save operation failed.\n" + SessionPath() + " is a link to " +
                                       c.target + ", outside the project folder.\nNothing was written."});
    EXPECT_EQ(ReadFile(elsewhere / "victim"), "theirs");
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "new.vkd"));
    EXPECT_TRUE(std::filesystem::is_symlink(SessionPath()));
    EXPECT_EQ(testing_support::NamesUnder(elsewhere.path()), std::vector<std::string>{"victim"});
  }
}

// A damaged block is saved as it was read while its page is unchanged; once
// the page has changed, Save asks before its values replace the block.
TEST_F(Session, DamagedBlockIsKeptAsReadUntilThePageReplacesIt) {
  const std::string golden = testing_support::Golden("session/golden/session.vkd");
  // The beam block loses its end line.
  const std::string damaged = ReplaceAll(golden, "EndBeamData\r\n", "");
  WriteFile(SessionPath(), damaged);
  shell::SessionMemory memory;
  ASSERT_TRUE(shell::LoadSession(Blocks(), &memory));
  EXPECT_EQ(TestServices().messages.Texts(),
            std::vector<std::string>{beam.errorMessage + "\nThe block has no end line."});
  TestServices().messages.shown.clear();
  ASSERT_TRUE(shell::SaveSession(Blocks(), &memory));
  EXPECT_TRUE(TestServices().messages.shown.empty());
  EXPECT_EQ(ReadFile(SessionPath()), damaged);

  beam.values.id = "B9";
  const std::string question =
      "The beam data in the session file was damaged when read and is kept as it was.\n"
      "The block has no end line.\n"
      "Replace it with the values on the page?";
  struct Answer {
    int answer;
    bool saved;
    bool replaced;
  } answers[] = {{IDCANCEL, false, false}, {IDNO, true, false}, {IDYES, true, true}};
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.answer);
    TestServices().messages.shown.clear();
    TestServices().messages.answers = {a.answer};
    column.values.dim[0] += 1;  // the intact block is saved as it now stands
    EXPECT_EQ(shell::SaveSession(Blocks(), &memory), a.saved);
    EXPECT_EQ(TestServices().messages.Texts(), std::vector<std::string>{question});
    const std::string saved = ReadFile(SessionPath());
    EXPECT_EQ(saved.find("B9") != std::string::npos, a.replaced);
    EXPECT_EQ(saved.find(damaged.substr(0, damaged.find("##", 2))) != std::string::npos, !a.replaced);
  }
  // Replaced once, the block is the page's: no more questions.
  TestServices().messages.shown.clear();
  ASSERT_TRUE(shell::SaveSession(Blocks(), &memory));
  EXPECT_TRUE(TestServices().messages.shown.empty());
}

// Save never writes over a session that someone else changed on disk since it
// was read without asking; a file that appeared since is such a change too.
TEST_F(Session, SessionChangedOnDiskIsNotOverwrittenUnasked) {
  ASSERT_TRUE(shell::SaveSession(Blocks()));
  shell::SessionMemory memory;
  ASSERT_TRUE(shell::LoadSession(Blocks(), &memory));
  ASSERT_TRUE(shell::SaveSession(Blocks(), &memory)) << "unchanged on disk: no question";
  EXPECT_TRUE(TestServices().messages.shown.empty());

  const std::string theirs = ReplaceAll(ReadFile(SessionPath()), "C7", "C8");
  WriteFile(SessionPath(), theirs);
  beam.values.id = "B2";
  const std::string question = "The session file was changed on disk since it was read:\n" + SessionPath() +
                               "\nWrite this session over it?";
  TestServices().messages.answers = {IDNO};
  EXPECT_FALSE(shell::SaveSession(Blocks(), &memory));
  EXPECT_EQ(TestServices().messages.Texts(), std::vector<std::string>{question});
  EXPECT_EQ(ReadFile(SessionPath()), theirs);

  TestServices().messages.shown.clear();
  TestServices().messages.answers = {IDYES};
  EXPECT_TRUE(shell::SaveSession(Blocks(), &memory));
  EXPECT_EQ(TestServices().messages.Texts(), std::vector<std::string>{question});
  EXPECT_NE(ReadFile(SessionPath()).find("B2"), std::string::npos);

  // A new project's session that another program saved first.
  shell::SessionMemory fresh;
  TestServices().messages.shown.clear();
  TestServices().messages.answers = {IDNO};
  EXPECT_FALSE(shell::SaveSession(Blocks(), &fresh));
  EXPECT_EQ(TestServices().messages.Texts(), std::vector<std::string>{question});
}

}  // namespace

// A value that would not read back once written is a damaged line: an
// identifier with a control character (a NUL among them), and a name or file
// name that is the block's own end key or another block's begin line (read
// from an indented line, written back it would end the block early).
TEST(SessionToolkit, ValuesThatWouldNotReadBackAreRefused) {
  static const shell::BlockFrame kFrame{"BeginTestData", 12, "EndTestData", 10, "Error reading test data."};
  struct Case {
    const char* what;
    std::string value;
    bool file;
    bool taken;
  } cases[] = {
      {"plain identifier", "B1", false, true},
      {"NUL", std::string("B\0" "1", 3), false, false},
      {"control character", "B\x04", false, false},
      {"end key as identifier", "EndTestData", false, false},
      {"end key as file name", "EndTestData", true, false},
      {"another block's begin line as the first word", "BeginSlabData a", false, false},
      {"another block's begin line as file name", "BeginColumnData", true, false},
      {"plain file name", "Out.txt", true, true},
  };
  for (const Case& c : cases) {
    std::istringstream text("BeginTestData\r\nKey\r\n    " + c.value + "\r\nEndTestData\r\n");
    shell::SessionReader in(text);
    shell::BlockReading r(in, kFrame, 0);
    std::string value;
    bool stored = false;
    while (r.NextKey())
      if (r.Is("Key")) stored = c.file ? r.FileName(value, 99) : r.Token(value, 49);
    EXPECT_EQ(stored, c.taken) << c.what;
    testing_support::TestServices().messages.shown.clear();
  }
}
