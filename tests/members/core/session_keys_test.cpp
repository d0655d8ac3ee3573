// Each member's block, written whole (its optional lines too), puts down
// exactly the keys the session's framing knows for it, in that order, and the
// fuzzers' dictionary holds every key and every begin and end line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "beam/beam_block.h"
#include "cf_session.h"
#include "column/column_block.h"
#include "footing/footing_block.h"
#include "session_block.h"
#include "slab/slab_block.h"
#include "state.h"

namespace {

using shell::SessionBlockKind;

struct Block {
  SessionBlockKind kind;
  const char* begin;
  const char* end;
  const char* prefix;  // the block's keys begin with it
  std::function<void(shell::SessionWriter&)> write;
};

std::vector<Block> Blocks() {
  return {
      {SessionBlockKind::Beam, "BeginBeamData", "EndBeamData", "Beam",
       [](shell::SessionWriter& out) { pages::WriteBeamBlock(out, {}, BeamSettings, UNITS_N_MM); }},
      {SessionBlockKind::Column, "BeginColumnData", "EndColumnData", "Column",
       [](shell::SessionWriter& out) { pages::WriteColumnBlock(out, {}, ColumnSettings, UNITS_N_MM); }},
      {SessionBlockKind::Slab, "BeginSlabData", "EndSlabData", "Slab",
       [](shell::SessionWriter& out) { pages::WriteSlabBlock(out, {}, pages::CurrentSlabSettings()); }},
      {SessionBlockKind::Footing, "BeginFootData", "EndFootData", "Foot",
       [](shell::SessionWriter& out) {
         // "New design" cleared with a plan in the result edits: the update's line too.
         pages::FootingInputs in;
         in.newDesignBox = 0;
         in.update = {1500, 1500, 300, 8, 8};
         pages::WriteFootingBlock(out, in, FootSettings, FootData, UNITS_N_MM);
       }},
      {SessionBlockKind::CombinedFooting, "BeginCFootData", "EndCFootData", "CFoot",
       [](shell::SessionWriter& out) {
         // A column being typed: its line too.
         const cfoot::CCombinedFootings footings;
         const cfoot::CCombinedFootingResult store;
         const cfoot::CFootColumn entry{"C4", 2500, 800, 0};
         cfoot::WriteCombinedFootingBlock(out, footings, store, &entry);
       }},
  };
}

// The lines of a written block that are keys: one word of letters beginning
// with the block's prefix (values are numbers, file names, identifiers).
std::vector<std::string> KeysWritten(const Block& b) {
  std::ostringstream text;
  shell::SessionWriter out(text);
  b.write(out);
  std::istringstream in(text.str());
  std::vector<std::string> keys;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == b.begin || line == b.end || line.rfind(b.prefix, 0) != 0) continue;
    if (line.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos)
      keys.push_back(line);
  }
  return keys;
}

// The entries of a libFuzzer dictionary: its quoted strings.
std::set<std::string> DictionaryEntries(const std::string& path) {
  std::ifstream in(path);
  std::set<std::string> entries;
  std::string line;
  while (std::getline(in, line)) {
    const auto open = line.find('"'), close = line.rfind('"');
    if (open != std::string::npos && close > open) entries.insert(line.substr(open + 1, close - open - 1));
  }
  return entries;
}

}  // namespace

TEST(SessionKeys, EveryBlockWritesTheKeysTheFramingKnowsAndTheDictionaryHoldsThem) {
  const char* source = std::getenv("VAREK_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::set<std::string> dictionary = DictionaryEntries(std::string(source) + "/fuzz/session.dict");
  ASSERT_FALSE(dictionary.empty());
  for (const Block& b : Blocks()) {
    SCOPED_TRACE(b.begin);
    VarekResetState();
    std::vector<std::string> known;
    for (std::string_view key : shell::BlockKeys(b.kind)) known.emplace_back(key);
    EXPECT_EQ(KeysWritten(b), known);
    for (const std::string& key : known) {
      EXPECT_TRUE(shell::IsBlockKey(key, b.kind)) << key;
      EXPECT_TRUE(dictionary.count(key)) << key << " is not in fuzz/session.dict";
    }
    EXPECT_TRUE(dictionary.count(b.begin));
    EXPECT_TRUE(dictionary.count(b.end));
  }
}
