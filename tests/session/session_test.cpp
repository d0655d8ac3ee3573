#include "session.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "fake_blocks.h"
#include "project_record.h"
#include "test_support.h"

using session_test::FakeBlock;
using session_test::FakeValues;
using shell::SessionBlock;
using shell::SessionBlockKind;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::TestServices;
using testing_support::WriteFile;

namespace {

std::string Golden(const std::string& name) {
  return ReadFile(testing_support::SourceDir() + "/tests/session/golden/" + name);
}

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

// Root may write into read-only folders; for the life of this object the
// calling thread gives up the capabilities that allow it.
class WithoutFileOverride {
 public:
  WithoutFileOverride() {
    if (geteuid() != 0) {
      active_ = true;
      return;
    }
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &=
        ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    dropped_ = active_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~WithoutFileOverride() {
    if (dropped_) syscall(SYS_capset, &header_, saved_);
  }
  bool active() const { return active_; }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool active_ = false, dropped_ = false;
};

class Session : public ::testing::Test {
 protected:
  void SetUp() override {
    theProject.ProjectDirectory = dir.str();
    theProject.ProjectName = "Tower";
    column.values = GoldenColumn();
  }
  std::vector<SessionBlock*> Blocks() { return {&beam, &column}; }
  // Reads text into both blocks from their start values; the messages shown.
  std::vector<std::string> ReadText(const std::string& text, int settingsOnly = 0) {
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
  EXPECT_EQ(ReadFile(SessionPath()), Golden("session.vkd"));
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

TEST_F(Session, LfLineEndsReadLikeCrlf) {
  EXPECT_TRUE(ReadText(ReplaceAll(Golden("session.vkd"), "\r\n", "\n")).empty());
  EXPECT_EQ(beam.values, GoldenBeam());
  EXPECT_EQ(column.values, GoldenColumn());
}

TEST_F(Session, SettingsOnlyChangesOnlyTheSettings) {
  // The beam's identifier is a key word: in settings-only mode it is still
  // passed over as a value, never taken for the key it spells.
  std::string text =
      ReplaceAll(Golden("session.vkd"), "BeamId\r\nB1\r\n", "BeamId\r\nBeamFile\r\n");
  EXPECT_TRUE(ReadText(text, 1).empty());
  FakeValues expected = GoldenBeam();
  expected.id = "S";
  expected.dim[0] = expected.dim[1] = expected.dim[2] = 1;
  EXPECT_EQ(beam.values, expected);
  EXPECT_EQ(column.values.id, "S");
  EXPECT_EQ(column.values.dim[2], 1);
  EXPECT_EQ(column.values.file, "ColumnOutput.txt");
  EXPECT_EQ(column.values.param[1], 4);
}

// Damaged and hostile sessions: each block that is damaged says so once with
// its own message, keeps what it read before the damage and its start values
// for the rest, and the blocks after it are still read.
TEST_F(Session, DamagedAndHostileSessions) {
  const std::string golden = Golden("session.vkd");
  const std::string beamErr = "Error reading Beam data.", columnErr = "Error reading Column data.";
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
  FakeValues evilId = start;
  evilId.id = "BeamFile";
  evilId.param[0] = 1;
  evilId.param[1] = 2;
  FakeValues shortBars = GoldenBeam();
  shortBars.bars[2] = 0;
  shortBars.bars[3] = 0;
  shortBars.bars[0] = 1;
  shortBars.bars[1] = 1;

  const std::vector<Case> cases = {
      {"end of file inside the first block",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n1 2 0\r\n",
       {beamErr, columnErr},
       beamIdParam,
       false},
      {"missing value line",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\nEndBeamData\r\n" + columnBlock,
       {beamErr},
       beamIdOnly,
       true},
      {"missing value line at the end of the file",
       beamHead + "BeamId\r\nB1\r\nBeamParam",
       {beamErr, columnErr},
       beamIdOnly,
       false},
      {"too few values",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n1 2\r\n" + columnBlock,
       {beamErr},
       beamIdOnly,
       true},
      {"too many values",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n1 2 0 5\r\n" + columnBlock,
       {beamErr},
       beamIdOnly,
       true},
      {"a value that is no number",
       beamHead + "BeamId\r\nB1\r\nBeamDim\r\n1 x 3\r\n" + columnBlock,
       {beamErr},
       beamIdOnly,
       true},
      {"a number with trailing text",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n1 2x 0\r\n" + columnBlock,
       {beamErr},
       beamIdOnly,
       true},
      {"a non-finite real",
       beamHead + "BeamId\r\nB1\r\nBeamDim\r\n1 nan 3\r\n" + columnBlock,
       {beamErr},
       beamIdOnly,
       true},
      {"an integer beyond int",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n1 99999999999 0\r\n" + columnBlock,
       {beamErr},
       beamIdOnly,
       true},
      {"an out-of-range index",
       beamHead + "BeamId\r\nB1\r\nBeamParam\r\n1 9 0\r\n" + columnBlock,
       {beamErr},
       beamIdOnly,
       true},
      {"an over-long token",
       beamHead + "BeamId\r\n" + std::string(50, 'B') + "\r\n" + columnBlock,
       {beamErr},
       start,
       true},
      {"a blank value line", beamHead + "BeamId\r\n   \r\n" + columnBlock, {beamErr}, start, true},
      {"a report name with a folder",
       beamHead + "BeamFile\r\n../x\r\n" + columnBlock,
       {beamErr},
       start,
       true},
      {"a report name with a separator",
       beamHead + "BeamFile\r\nsub/x.txt\r\n" + columnBlock,
       {beamErr},
       start,
       true},
      {"a report name with a backslash",
       beamHead + "BeamFile\r\n..\\x\r\n" + columnBlock,
       {beamErr},
       start,
       true},
      {"a 400-character line holding a key is one unknown line",
       beamHead + std::string(149, 'x') + "BeamId" + std::string(245, 'y') +
           "\r\nEvil\r\nEndBeamData\r\n" + columnBlock,
       {},
       start,
       true},
      {"a value that spells a key is a value",
       beamHead + "BeamId\r\nBeamFile\r\nBeamParam\r\n1 2 0\r\nEndBeamData\r\n" + columnBlock,
       {},
       evilId,
       true},
      {"a short optional list leaves the end line to the block",
       ReplaceAll(golden, "    0\r\n    1\r\nEndBeamData", "EndBeamData"),
       {},
       shortBars,
       true},
      {"an out-of-range list value",
       beamHead + "BeamId\r\nB1\r\nBeamBar\r\n    7\r\nEndBeamData\r\n" + columnBlock,
       {beamErr},
       beamIdOnly,
       true},
      {"blocks out of order: the later reader finds its block missing",
       columnBlock + golden.substr(0, golden.find("##", 2)),
       {columnErr},
       GoldenBeam(),
       false},
      {"an empty file", "", {beamErr, columnErr}, start, false},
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
    WithoutFileOverride guard;
    if (!guard.active()) GTEST_SKIP() << "cannot give up the file-permission override";
    EXPECT_FALSE(shell::SaveSession(Blocks()));
  }
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(TestServices().messages.Texts(),
            std::vector<std::string>{"VAREK data save operation failed."});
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
            std::vector<std::string>{"VAREK data save operation failed."});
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
  WriteFile(other / "Old.vkd", Golden("session.vkd"));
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

TEST(SessionToolkit, PlainFileNames) {
  for (const char* good : {"BeamOutput.txt", "a", "report-1.out", "x.y.z", "Beam..txt", "a..b", "...x"})
    EXPECT_TRUE(shell::IsPlainFileName(good, 99)) << good;
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "a b", "a\tb", "/etc/passwd"})
    EXPECT_FALSE(shell::IsPlainFileName(bad, 99)) << bad;
  EXPECT_TRUE(shell::IsPlainFileName(std::string(99, 'a'), 99));
  EXPECT_FALSE(shell::IsPlainFileName(std::string(100, 'a'), 99));
}

}  // namespace
