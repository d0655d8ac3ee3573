// A session of five blocks written by the real pages, with one block damaged
// in each of the ways a file is damaged: only that block is told, every other
// block reads whole and is saved byte for byte, and the damaged one is kept as
// it stood rather than replaced by the page's start values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "project_record.h"
#include "session.h"
#include "sheet.h"
#include "sheet_pages.h"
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
  enum { AsDamaged, AsBefore, PageStart } saved;
};

std::string Lines(const std::string& block, std::size_t from, std::size_t count) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < from; ++i) start = block.find("\r\n", start) + 2;
  std::size_t end = start;
  for (std::size_t i = 0; i < count && end < block.size(); ++i) end = block.find("\r\n", end) + 2;
  return block.substr(start, end - start);
}

std::size_t LineCount(const std::string& block) { return static_cast<std::size_t>(testing_support::Count(block, "\r\n")); }

const Damage kDamages[] = {
    {"end line missing", [](const std::string& b) { return Lines(b, 0, LineCount(b) - 1); }, Damage::AsDamaged},
    {"line over 1 MiB",
     [](const std::string& b) {
       return Lines(b, 0, 4) + std::string(platform::kMaxLineLength + 10, '7') + "\r\n" + Lines(b, 4, 1000);
     },
     Damage::AsBefore},
    {"lines ending in a lone CR",
     [](const std::string& b) {
       std::string cr = b;
       for (std::size_t at = cr.find("\r\n"); at != std::string::npos; at = cr.find("\r\n", at)) cr.erase(at + 1, 1);
       return cr;
     },
     Damage::AsDamaged},
    {"block absent", [](const std::string&) { return std::string(); }, Damage::PageStart},
    {"block cut in half", [](const std::string& b) { return Lines(b, 0, LineCount(b) / 2); }, Damage::AsDamaged},
};

}  // namespace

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
      EXPECT_EQ(TestServices().messages.Texts(), std::vector<std::string>{kMessages[k]});

      ASSERT_TRUE(shell::SaveSession(sheet->SessionBlocks(), &memory));
      EXPECT_EQ(TestServices().messages.shown.size(), 1u) << "Save asked nothing";
      const std::string saved = ReadFile(path);
      std::vector<std::string> expected = blocks;
      if (damage.saved == Damage::AsDamaged) expected[k] = file[k];
      // An absent block has nothing to keep: its page writes what it holds.
      if (damage.saved == Damage::PageStart) expected[k] = SplitBlocks(shell::SessionText(sheet->SessionBlocks()))[k];
      if (std::string(damage.name) == "lines ending in a lone CR") {
        // The block and the comment line of the next are one line now, kept
        // as read; the next block writes its own comment line again.
        expected[k] = k < 4 ? file[k] + kComment : file[k] + "\n";
      }
      EXPECT_EQ(saved, Join(expected));
      for (std::size_t i = 0; i < 5; ++i)
        if (i != k) EXPECT_NE(saved.find(blocks[i]), std::string::npos) << "block " << i + 1 << " lost";
    }
  }
}
