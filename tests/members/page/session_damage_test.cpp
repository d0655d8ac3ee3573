// A session of five blocks written by the real pages, with one block damaged
// in each of the ways a file is damaged: only that block is told, every other
// block reads whole and is saved byte for byte, and the damaged one is kept as
// it stood rather than replaced by the page's start values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QLineEdit>

#include "beam/beam_page.h"
#include "column/column_page.h"
#include "combined_footing/combined_footing_page.h"
#include "footing/footing_page.h"
#include "project_record.h"
#include "session_file.h"
#include "sheet.h"
#include "sheet_pages.h"
#include "slab/slab_page.h"
#include "state.h"
#include "test_support.h"
#include "textfile.h"

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::TestServices;
using testing_support::WriteFile;

namespace {

const char* const kComment = "##Created by Membrix Module\r\n";
const char* const kMessages[5] = {"Error reading beam data.", "Error reading column data.",
                                  "Error reading slab data.", "Error reading isolated footing data.",
                                  "Error reading combined footing data."};

std::unique_ptr<shell::CVarekSheet> RealSheet() {
  const char* app = std::getenv("VAREK_APP_DIR");
  if (app) platform::SetAppFolderOverride(std::string(app) + "/");
  return std::make_unique<shell::CVarekSheet>("Varek", pages::MakeSheetPages());
}

// The blocks of a session text, each from its comment line on.
std::vector<std::string> SplitBlocks(const std::string& session) {
  std::vector<std::string> blocks;
  std::size_t at = 0;
  while (at < session.size()) {
    std::size_t next = session.find(kComment, at + 1);
    if (next == std::string::npos) next = session.size();
    blocks.push_back(session.substr(at, next - at));
    at = next;
  }
  return blocks;
}

std::string Join(const std::vector<std::string>& blocks) {
  std::string all;
  for (const std::string& b : blocks) all += b;
  return all;
}

// The value line after the first line `key` gets the text `value`.
std::string WithValue(std::string session, const std::string& key, const std::string& value) {
  const std::size_t at = session.find("\r\n" + key + "\r\n");
  if (at == std::string::npos) return session;
  const std::size_t start = at + key.size() + 4;
  const std::size_t end = session.find("\r\n", start);
  return session.replace(start, end - start, value);
}

// The five blocks as the pages write them, every one with values of its own
// (none is what a page holds at start), read back and written again.
std::string BaseSession() {
  std::string start = shell::SessionText(RealSheet()->SessionBlocks());
  std::string session = WithValue(start, "BeamId", "B7");
  session = WithValue(session, "ColumnId", "C7");
  session = WithValue(session, "SlabId", "S7");
  session = WithValue(session, "FootId", "F7");
  session = WithValue(session, "CFootData", "CF7");
  EXPECT_NE(session, start);
  auto sheet = RealSheet();
  std::istringstream in(session);
  EXPECT_TRUE(shell::ReadSession(sheet->SessionBlocks(), in, 0).empty());
  return shell::SessionText(sheet->SessionBlocks());
}

struct Damage {
  const char* name;
  std::function<std::string(const std::string& block)> apply;
  // What the saved file holds in the block's place.
  enum { AsDamaged, PageStart } saved;
  // The page holds every value of the block all the same.
  bool valuesRead = false;
  // A line of the block's message (beyond its first).
  const char* says = "";
};

std::string Lines(const std::string& block, std::size_t from, std::size_t count) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < from; ++i) start = block.find("\r\n", start) + 2;
  std::size_t end = start;
  for (std::size_t i = 0; i < count && end < block.size(); ++i) end = block.find("\r\n", end) + 2;
  return block.substr(start, end - start);
}

std::size_t LineCount(const std::string& block) { return static_cast<std::size_t>(testing_support::Count(block, "\r\n")); }

// The block with its begin line (its second line) made over.
std::function<std::string(const std::string&)> BeginLine(std::function<std::string(std::string)> damage) {
  return [damage](const std::string& b) {
    const std::string begin = Lines(b, 1, 1);
    return Lines(b, 0, 1) + damage(begin.substr(0, begin.size() - 2)) + "\r\n" + Lines(b, 2, 1000);
  };
}

const Damage kDamages[] = {
    {"end line missing", [](const std::string& b) { return Lines(b, 0, LineCount(b) - 1); }, Damage::AsDamaged},
    {"line over 1 MiB",
     [](const std::string& b) {
       return Lines(b, 0, 4) + std::string(platform::kMaxLineLength + 10, '7') + "\r\n" + Lines(b, 4, 1000);
     },
     Damage::AsDamaged, false, "A line is longer than 1 MiB."},
    {"block absent", [](const std::string&) { return std::string(); }, Damage::PageStart},
    {"block cut in half", [](const std::string& b) { return Lines(b, 0, LineCount(b) / 2); }, Damage::AsDamaged},
    // A begin line damaged by hand or by another program: the block is still
    // found and read.
    {"NUL in the begin line", BeginLine([](std::string l) { return l.insert(8, 1, '\0'); }), Damage::AsDamaged, true,
     "The begin line is damaged."},
    {"begin line without its last letter", BeginLine([](std::string l) { return l.substr(0, l.size() - 1); }),
     Damage::AsDamaged, true, "The begin line is damaged."},
    // "BeginXFootData" is as near to the combined footing's begin line: the
    // key after it tells.
    {"a letter after Begin", BeginLine([](std::string l) { return l.insert(5, 1, 'X'); }), Damage::AsDamaged, true,
     "The begin line is damaged."},
    {"a blank before the begin line", BeginLine([](std::string l) { return " " + l; }), Damage::AsDamaged, true,
     "The begin line is damaged."},
    {"byte-order mark stuck to the begin line", BeginLine([](std::string l) { return "\xEF\xBB\xBF" + l; }),
     Damage::AsDamaged, true, "The begin line is damaged."},
    {"2 MiB of blanks after the begin line",
     BeginLine([](std::string l) { return l + std::string(2 * platform::kMaxLineLength, ' '); }), Damage::AsDamaged,
     true, "The begin line is damaged."},
};

}  // namespace

// Unchanged, a damaged block is saved byte for byte as it stood (a damaged
// begin line or a line over 1 MiB in it); an absent one is written by its page.
TEST(SessionDamage, OneDamagedBlockCostsOnlyItself) {
  TempDir dir;
  const std::string path = dir / "Hostel.vkd";
  VarekResetState();
  const std::string base = BaseSession();
  const std::vector<std::string> blocks = SplitBlocks(base);
  ASSERT_EQ(blocks.size(), 5u);

  for (const Damage& damage : kDamages) {
    for (std::size_t k = 0; k < 5; ++k) {
      SCOPED_TRACE(std::string(damage.name) + " in block " + std::to_string(k + 1));
      std::vector<std::string> file = blocks;
      file[k] = damage.apply(blocks[k]);
      WriteFile(path, Join(file));
      VarekResetState();
      theProject.ProjectDirectory = dir.str();
      theProject.ProjectName = "Hostel";
      TestServices().messages.shown.clear();
      auto sheet = RealSheet();
      shell::SessionMemory memory;
      ASSERT_TRUE(shell::LoadSession(sheet->SessionBlocks(), &memory));
      // The block's message, with a line saying what was damaged.
      ASSERT_EQ(TestServices().messages.shown.size(), 1u);
      const std::string& told = TestServices().messages.shown[0].text;
      EXPECT_EQ(told.rfind(std::string(kMessages[k]) + "\n", 0), 0u) << told;
      EXPECT_NE(told.find(damage.says), std::string::npos) << told;
      if (damage.valuesRead) {
        EXPECT_EQ(shell::SessionText(sheet->SessionBlocks()), base) << "every value read";
      }

      ASSERT_TRUE(shell::SaveSession(sheet->SessionBlocks(), &memory));
      EXPECT_EQ(TestServices().messages.shown.size(), 1u) << "Save asked nothing";
      std::vector<std::string> expected = file;
      // An absent block has nothing to keep: its page writes what it holds.
      if (damage.saved == Damage::PageStart) expected[k] = SplitBlocks(shell::SessionText(sheet->SessionBlocks()))[k];
      EXPECT_TRUE(ReadFile(path) == Join(expected)) << "the file as it stood";
    }
  }
}

namespace {

// The line number of the block's begin line in a file made of blocks.
long BeginLineOf(const std::string& file, const std::string& block) {
  const std::size_t at = file.find(block);
  return static_cast<long>(testing_support::Count(file.substr(0, at), "\r\n")) + 2;
}

const char* const kIdKeys[5] = {"BeamId", "ColumnId", "SlabId", "FootId", "CFootData"};
const char* const kNames[5] = {"beam", "column", "slab", "isolated footing", "combined footing"};

struct Loaded {
  std::unique_ptr<shell::CVarekSheet> sheet;
  shell::SessionMemory memory;
};

// Writes the file, loads it into a new sheet of the real pages and initialises
// them, as the program does when it shows them.
Loaded Load(const TempDir& dir, const std::string& file) {
  WriteFile(dir / "Hostel.vkd", file);
  VarekResetState();
  theProject.ProjectDirectory = dir.str();
  theProject.ProjectName = "Hostel";
  TestServices().messages.shown.clear();
  Loaded l{RealSheet(), {}};
  EXPECT_TRUE(shell::LoadSession(l.sheet->SessionBlocks(), &l.memory));
  for (int i = 0; i < 5; ++i)
    if (auto* page = dynamic_cast<pages::CMemberPage*>(l.sheet->Page(i))) page->InitDialog();
  return l;
}

}  // namespace

// The five blocks in any order, and any block twice: every block is found by
// its begin line and read whole, the copy is told once (which one is read),
// and an unchanged Save gives the file back byte for byte.
TEST(SessionLayout, BlocksInAnyOrderAndCopiesSurviveAnUnchangedSave) {
  TempDir dir;
  VarekResetState();
  const std::string base = BaseSession();
  const std::vector<std::string> blocks = SplitBlocks(base);
  ASSERT_EQ(blocks.size(), 5u);

  const std::vector<std::vector<int>> orders = {{1, 0, 2, 3, 4}, {4, 3, 2, 1, 0}, {2, 4, 0, 3, 1}};
  for (const std::vector<int>& order : orders) {
    SCOPED_TRACE("order " + std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]) +
                 std::to_string(order[3]) + std::to_string(order[4]));
    std::string file;
    for (int k : order) file += blocks[static_cast<std::size_t>(k)];
    Loaded l = Load(dir, file);
    EXPECT_TRUE(TestServices().messages.shown.empty()) << TestServices().messages.shown.front().text;
    // Every page holds its block.
    EXPECT_EQ(shell::SessionText(l.sheet->SessionBlocks()), base);
    ASSERT_TRUE(shell::SaveSession(l.sheet->SessionBlocks(), &l.memory));
    EXPECT_TRUE(TestServices().messages.shown.empty());
    EXPECT_EQ(ReadFile(dir / "Hostel.vkd"), file);
  }

  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(std::string("a second ") + kNames[k] + " block");
    const std::string copy = WithValue(blocks[k], kIdKeys[k], k == 4 ? "CF8" : std::string(1, "BCSF"[k]) + "8");
    ASSERT_NE(copy, blocks[k]);
    // The copy after the blocks, or before them: the first one is read.
    const bool copyFirst = k % 2 == 1;
    const std::string file = copyFirst ? copy + base : base + copy;
    Loaded l = Load(dir, file);
    const std::string& first = copyFirst ? copy : blocks[k];
    // The begin lines of the two copies, in file order.
    const long lines[2] = {BeginLineOf(file, first),
                           copyFirst ? testing_support::Count(copy, "\r\n") + BeginLineOf(base, blocks[k])
                                     : testing_support::Count(base, "\r\n") + 2};
    EXPECT_EQ(TestServices().messages.Texts(),
              std::vector<std::string>{std::string("The ") + kNames[k] + " data stands 2 times in the session file, " +
                                       "from lines " + std::to_string(lines[0]) + " and " + std::to_string(lines[1]) +
                                       ".\nThe data from line " + std::to_string(lines[0]) +
                                       " is read. The other copy is not read; Save keeps it in the file as it stands."});
    std::vector<std::string> held = blocks;
    held[k] = first;
    EXPECT_EQ(shell::SessionText(l.sheet->SessionBlocks()), Join(held)) << "the first copy is read";
    TestServices().messages.shown.clear();
    ASSERT_TRUE(shell::SaveSession(l.sheet->SessionBlocks(), &l.memory));
    EXPECT_TRUE(TestServices().messages.shown.empty());
    EXPECT_EQ(ReadFile(dir / "Hostel.vkd"), file);
  }
}

namespace {

// The line `offset` lines after the first line `key` (1: its first value line).
std::pair<std::size_t, std::size_t> LineAfter(const std::string& session, const std::string& key, int offset) {
  std::size_t start = session.find("\r\n" + key + "\r\n");
  if (start == std::string::npos) return {std::string::npos, 0};
  start += 2;
  for (int i = 0; i < offset; ++i) start = session.find("\r\n", start) + 2;
  return {start, session.find("\r\n", start) - start};
}

std::string WithLine(std::string session, const std::string& key, int offset, const std::string& text) {
  const auto [at, length] = LineAfter(session, key, offset);
  return at == std::string::npos ? session : session.replace(at, length, text);
}

// Token `index` of that line.
std::string TokenOf(const std::string& session, const std::string& key, int offset, int index) {
  const auto [at, length] = LineAfter(session, key, offset);
  std::istringstream line(session.substr(at, length));
  std::string token;
  for (int i = 0; i <= index; ++i) line >> token;
  return token;
}

std::string WithToken(const std::string& session, const std::string& key, int offset, int index,
                      const std::string& text) {
  const auto [at, length] = LineAfter(session, key, offset);
  std::istringstream line(session.substr(at, length));
  std::vector<std::string> tokens;
  for (std::string t; line >> t;) tokens.push_back(t);
  tokens[static_cast<std::size_t>(index)] = text;
  std::string joined;
  for (const std::string& t : tokens) joined += (joined.empty() ? "" : " ") + t;
  return WithLine(session, key, offset, joined);
}

}  // namespace

// One value damaged in a block: the block reads on past it, every other value
// comes back, the damaged one keeps the page's start value, and the message
// says which it is. Saved unchanged, the block is kept as read; once the page
// is changed, the question names the damaged value and Yes changes only it
// (and what the user changed).
TEST(SessionDamage, YesReplacesOnlyTheDamagedValue) {
  TempDir dir;
  VarekResetState();
  const std::string start = shell::SessionText(RealSheet()->SessionBlocks());
  // Member values of their own around the damaged one (the start values are
  // mostly zeros, which would hide a value lost).
  std::string base = BaseSession();
  base = WithLine(base, "BeamDim", 1, "4000.000000 230.000000 450.000000");
  base = WithLine(base, "BeamLeft", 1, "50.000000 -30.000000 5.000000 40.000000");
  base = WithLine(base, "ColumnDim", 1, "300.000000 450.000000");
  base = WithLine(base, "ColumnLoad", 1, "1500.000000 20.000000 30.000000 4.000000 1.500000");
  base = WithLine(base, "SlabDim", 1, "4000.000000 3000.000000 20.000000 150.000000");
  base = WithLine(base, "SlabLoad", 1, "1.000000 1.000000 3.000000 0.500000 3.750000 0.250000");
  base = WithLine(base, "FootDim", 1, "450.000000 1500.000000 400.000000 0.000000 400.000000 0.000000");
  base = WithLine(base, "FootLoad", 1, "800.000000 40.000000 30.000000");
  base = WithLine(base, "CFootData", 3, "2.500000 0.600000 0.500000 0.000000");
  {
    // Written back the same by the pages.
    TestServices().messages.shown.clear();
    auto sheet = RealSheet();
    std::istringstream in(base);
    ASSERT_TRUE(shell::ReadSession(sheet->SessionBlocks(), in, 0).empty());
    ASSERT_EQ(shell::SessionText(sheet->SessionBlocks()), base);
  }

  struct Case {
    std::size_t block;
    const char* key;
    int offset, index;  // the damaged value: its line after the key and its place on it
    const char* bad;
    const char* damage;  // how the message names it
    int idControl;       // the edit the user changes
  } cases[] = {
      {0, "BeamDim", 1, 1, "nan", "Damaged: breadth (BeamDim).", pages::IDC_BEAM_ID},
      {1, "ColumnLoad", 1, 2, "1e39", "Damaged: moment Mz (ColumnLoad).", pages::IDC_COLUMN_ID},
      {2, "SlabLoad", 1, 2, "inf", "Damaged: live load (SlabLoad).", pages::IDC_SLAB_ID},
      {3, "FootDim", 1, 1, "-nan", "Damaged: founding depth (FootDim).", pages::IDC_FOOT_ID},
      {4, "CFootData", 3, 1, "0x", "Damaged: footing 1 depth (CFootData).", pages::IDC_CF_NAME},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string file = WithToken(base, c.key, c.offset, c.index, c.bad);
    Loaded l = Load(dir, file);
    EXPECT_EQ(TestServices().messages.Texts(), std::vector<std::string>{std::string(kMessages[c.block]) + "\n" + c.damage});

    // Unchanged, the block is saved as it was read.
    TestServices().messages.shown.clear();
    ASSERT_TRUE(shell::SaveSession(l.sheet->SessionBlocks(), &l.memory));
    EXPECT_TRUE(TestServices().messages.shown.empty());
    EXPECT_EQ(ReadFile(dir / "Hostel.vkd"), file);

    // The user changes the member's identifier; Yes replaces the block.
    auto* page = dynamic_cast<pages::CMemberPage*>(l.sheet->Page(static_cast<int>(c.block)));
    ASSERT_NE(page, nullptr);
    page->Control<QLineEdit>(c.idControl)->setText("N9");
    TestServices().messages.answers = {IDYES};
    ASSERT_TRUE(shell::SaveSession(l.sheet->SessionBlocks(), &l.memory));
    EXPECT_EQ(TestServices().messages.Texts(),
              std::vector<std::string>{std::string("The ") + kNames[c.block] +
                                       " data in the session file was damaged when read and is kept as it was.\n" +
                                       c.damage + "\nReplace it with the values on the page?"});
    std::string expected = WithToken(base, c.key, c.offset, c.index, TokenOf(start, c.key, c.offset, c.index));
    expected = WithValue(expected, kIdKeys[c.block], "N9");
    EXPECT_EQ(ReadFile(dir / "Hostel.vkd"), expected);
  }
}

// Names that are not UTF-8 (an older installation's Latin-1 "ä") keep their
// bytes through a load and an unchanged Save on every page, rather than
// coming back as U+FFFD; a name typed over one is saved as typed.
TEST(SessionLayout, NamesThatAreNotUtf8KeepTheirBytes) {
  TempDir dir;
  VarekResetState();
  std::string file = BaseSession();
  for (std::size_t k = 0; k < 5; ++k) file = WithValue(file, kIdKeys[k], std::string("Tr\xE4") + "BCSFX"[k]);
  Loaded l = Load(dir, file);
  EXPECT_TRUE(TestServices().messages.shown.empty());
  ASSERT_TRUE(shell::SaveSession(l.sheet->SessionBlocks(), &l.memory));
  EXPECT_EQ(ReadFile(dir / "Hostel.vkd"), file);

  dynamic_cast<pages::CMemberPage*>(l.sheet->Page(0))->Control<QLineEdit>(pages::IDC_BEAM_ID)->setText("B5");
  ASSERT_TRUE(shell::SaveSession(l.sheet->SessionBlocks(), &l.memory));
  EXPECT_EQ(ReadFile(dir / "Hostel.vkd"), WithValue(file, "BeamId", "B5"));
}

// A column block whose begin line lost its last letter: the column comes back
// onto its page, an unchanged Save keeps the file, and once the page has
// changed Save asks before the page's values replace the block; No keeps the
// file byte for byte, Yes writes the block whole with its begin line.
TEST(SessionDamage, DamagedBeginLineIsReadAndReplacedOnlyWhenAsked) {
  TempDir dir;
  VarekResetState();
  std::string base = WithValue(BaseSession(), "ColumnId", "CX9");
  base = WithLine(base, "ColumnDim", 1, "231.500000 451.500000");
  base = WithLine(base, "ColumnLoad", 1, "1500.000000 20.000000 30.000000 4.000000 1.500000");
  std::string file = base;
  file.replace(file.find("BeginColumnData\r\n"), 17, "BeginColumnDat\r\n");
  Loaded l = Load(dir, file);
  EXPECT_EQ(TestServices().messages.Texts(),
            std::vector<std::string>{"Error reading column data.\nThe begin line is damaged."});
  auto* column = dynamic_cast<pages::CMemberPage*>(l.sheet->Page(1));
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->Control<QLineEdit>(pages::IDC_COLUMN_ID)->text(), "CX9");
  EXPECT_EQ(column->Control<QLineEdit>(pages::IDC_COLUMN_BREADTH)->text(), "231.5");
  EXPECT_EQ(column->Control<QLineEdit>(pages::IDC_COLUMN_DEPTH)->text(), "451.5");
  EXPECT_EQ(column->Control<QLineEdit>(pages::IDC_COLUMN_P)->text(), "1500");

  TestServices().messages.shown.clear();
  ASSERT_TRUE(shell::SaveSession(l.sheet->SessionBlocks(), &l.memory));
  EXPECT_TRUE(TestServices().messages.shown.empty());
  EXPECT_TRUE(ReadFile(dir / "Hostel.vkd") == file);

  column->Control<QLineEdit>(pages::IDC_COLUMN_DEPTH)->setText("460");
  const std::string question =
      "The column data in the session file was damaged when read and is kept as it was.\n"
      "The begin line is damaged.\nReplace it with the values on the page?";
  TestServices().messages.answers = {IDNO};
  ASSERT_TRUE(shell::SaveSession(l.sheet->SessionBlocks(), &l.memory));
  EXPECT_EQ(TestServices().messages.Texts(), std::vector<std::string>{question});
  EXPECT_TRUE(ReadFile(dir / "Hostel.vkd") == file);

  TestServices().messages.shown.clear();
  TestServices().messages.answers = {IDYES};
  ASSERT_TRUE(shell::SaveSession(l.sheet->SessionBlocks(), &l.memory));
  EXPECT_EQ(TestServices().messages.Texts(), std::vector<std::string>{question});
  EXPECT_EQ(ReadFile(dir / "Hostel.vkd"), WithLine(base, "ColumnDim", 1, "231.500000 460.000000"));
}

// Lines that end in a lone CR (or in CR CR LF, a CRLF file converted once
// more) read as CRLF lines do: every member comes back onto its page, Save
// writes the session with CRLF, and it reads back the same.
TEST(SessionLayout, EveryLineEndReadsEveryBlock) {
  TempDir dir;
  VarekResetState();
  const std::string base = BaseSession();
  for (const char* end : {"\r", "\r\r\n", "\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    std::string file = base;
    for (std::size_t at = file.find("\r\n"); at != std::string::npos; at = file.find("\r\n", at + std::strlen(end)))
      file.replace(at, 2, end);
    Loaded l = Load(dir, file);
    EXPECT_TRUE(TestServices().messages.shown.empty()) << TestServices().messages.shown.front().text;
    EXPECT_EQ(shell::SessionText(l.sheet->SessionBlocks()), base);
    ASSERT_TRUE(shell::SaveSession(l.sheet->SessionBlocks(), &l.memory));
    EXPECT_EQ(ReadFile(dir / "Hostel.vkd"), base);

    Loaded again = Load(dir, ReadFile(dir / "Hostel.vkd"));
    EXPECT_TRUE(TestServices().messages.shown.empty());
    EXPECT_EQ(shell::SessionText(again.sheet->SessionBlocks()), base);
  }
}

// The session of a new project, as the pages write their start values, is
// written the same again after a load: Save, load, Save gives the same bytes.
TEST(SessionLayout, StartValuesSaveLoadSaveGivesTheSameBytes) {
  TempDir dir;
  VarekResetState();
  theProject.ProjectDirectory = dir.str();
  theProject.ProjectName = "Hostel";
  auto fresh = RealSheet();
  for (int i = 0; i < 5; ++i)
    if (auto* page = dynamic_cast<pages::CMemberPage*>(fresh->Page(i))) page->InitDialog();
  ASSERT_TRUE(shell::SaveSession(fresh->SessionBlocks()));
  const std::string first = ReadFile(dir / "Hostel.vkd");
  for (const std::string& file : {shell::SessionText(RealSheet()->SessionBlocks()), first}) {
    Loaded l = Load(dir, file);
    EXPECT_TRUE(TestServices().messages.shown.empty());
    ASSERT_TRUE(shell::SaveSession(l.sheet->SessionBlocks(), &l.memory));
    EXPECT_EQ(ReadFile(dir / "Hostel.vkd"), first);
  }
}
