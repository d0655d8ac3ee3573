// Feeds arbitrary bytes straight to one block reader: the first byte chooses
// the block (its value modulo 5, in block order) and, by its top bit, the
// settings-only mode; the rest is the block's text. Nothing may crash, every
// stored value must lie inside its range, at most one message may be shown,
// and what was read must survive a write -> read -> write round trip: the
// written block reads back whole without a message and is written the same
// again.
//
// With VAREK_FUZZ_SEEDS=<folder> in the environment the target first writes
// its seeds there: one file per block as the real writer writes it from the
// start values ("<n>-<block>.seed", first byte n), and for the session fuzzer
// the same blocks without the selector byte and all five in one file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz_blocks.h"
#include "services.h"
#include "session_file.h"

namespace {

using namespace fuzz_blocks;

platform::RecordingMessageService g_messages;

const char* const kNames[5] = {"beam", "column", "slab", "footing", "combined_footing"};

shell::SessionBlockKind KindAt(int i) { return static_cast<shell::SessionBlockKind>(i + 1); }

void WriteSeeds(const std::string& folder) {
  std::string all;
  for (int i = 0; i < 5; ++i) {
    VarekResetState();
    const std::string block = Written(*MakeBlock(KindAt(i)));
    all += block;
    std::ofstream(folder + "/" + std::to_string(i) + "-" + kNames[i] + ".seed", std::ios::binary)
        << static_cast<char>(i) << block;
    std::ofstream(folder + "/" + kNames[i] + ".vkd", std::ios::binary) << block;
  }
  std::ofstream(folder + "/five_blocks.vkd", std::ios::binary) << all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("VAREK_FUZZ_SEEDS")) WriteSeeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  platform::SetMessageService(&g_messages);
  g_messages.shown.clear();
  const shell::SessionBlockKind kind = KindAt(data[0] % 5);
  const bool settingsOnly = (data[0] & 0x80) != 0;
  VarekResetState();
  std::unique_ptr<shell::SessionBlock> block = MakeBlock(kind);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  shell::SessionReader reader(in);
  block->ReadBlock(reader, settingsOnly);
  Check(*block);
  if (g_messages.shown.size() > 1) std::abort();

  const std::string first = Written(*block);
  std::istringstream again(first);
  shell::SessionReader back(again);
  g_messages.shown.clear();
  std::unique_ptr<shell::SessionBlock> reread = MakeBlock(kind);
  if (!reread->ReadBlock(back, 0) || !g_messages.shown.empty()) std::abort();
  if (Written(*reread) != first) std::abort();
  return 0;
}
