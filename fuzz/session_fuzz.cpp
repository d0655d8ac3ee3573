// Reads arbitrary bytes as a design session through the real beam, column,
// slab, isolated-footing and combined-footing blocks, in both reading modes.
// Nothing may crash, and every value that was stored must lie inside its
// range: text tokens within their length, report names plain file names,
// numbers finite and in range. Each damaged block and each block found more
// than once is told once, and no other. What a Save would write after the
// read (blocks in the file's order, copies, damaged blocks and the text
// outside the blocks kept as read) reads back to the same text. The beam read
// is then designed, written, read back and written again: the two writes must
// agree; the column likewise. The slab read is designed and drawn.
//
// With VAREK_FUZZ_REACH set in the environment, the target says at exit how
// many inputs each block's reader read whole (run it over a corpus with
// -runs=0 to see how far the corpus reaches).
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_blocks.h"
#include "recording_dc.h"
#include "services.h"
#include "slab/slab_drawing.h"
#include "session_file.h"
#include "session_block.h"
#include "state.h"

namespace {

using namespace fuzz_blocks;

platform::RecordingMessageService g_messages;

// Inputs run, and inputs in which each block was read whole.
long g_inputs = 0;
long g_whole[5] = {};

// How many kinds of block the file holds more than once.
std::size_t Copied(const std::vector<shell::FilePiece>& layout) {
  std::size_t copied = 0;
  for (int kind = 1; kind <= 5; ++kind) {
    int copies = 0;
    for (const shell::FilePiece& f : layout) copies += f.kind && static_cast<int>(*f.kind) == kind;
    copied += copies > 1;
  }
  return copied;
}

void ReportReach() {
  static const char* const names[5] = {"beam", "column", "slab", "isolated footing", "combined footing"};
  std::fprintf(stderr, "reach over %ld inputs:", g_inputs);
  for (int i = 0; i < 5; ++i) std::fprintf(stderr, " %s %ld;", names[i], g_whole[i]);
  std::fprintf(stderr, "\n");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::getenv("VAREK_FUZZ_REACH")) std::atexit(ReportReach);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::SetMessageService(&g_messages);
  g_messages.shown.clear();
  bool settingsOnly = size > 0 ? data[0] & 1 : 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  ++g_inputs;
  if (!settingsOnly) {
    // What a Save writes after the load reads back as the same session.
    std::string saved;
    for (int round = 0; round < 2; ++round) {
      VarekResetState();
      g_messages.shown.clear();
      BeamBlock beam;
      ColumnBlock column;
      SlabBlock slab;
      FootingBlock footing;
      CombinedFootingBlock combined;
      const std::vector<shell::SessionBlock*> blocks = {&beam, &column, &slab, &footing, &combined};
      shell::SessionMemory memory;
      const std::vector<shell::DamagedBlock> damaged =
          shell::ReadSessionFile(blocks, round == 0 ? text : saved, memory);
      // Each damaged block is told once, each block found more than once
      // once, and nothing else.
      if (g_messages.shown.size() != damaged.size() + Copied(memory.layout)) std::abort();
      const std::string now = shell::SessionText(blocks, &memory);
      if (round == 1 && now != saved) std::abort();
      saved = now;
    }
  }

  std::istringstream in(text);
  VarekResetState();
  g_messages.shown.clear();
  BeamBlock beam;
  ColumnBlock column;
  SlabBlock slab;
  FootingBlock footing;
  CombinedFootingBlock combined;
  std::vector<shell::FilePiece> layout;
  const std::vector<shell::DamagedBlock> damaged =
      shell::ReadSession({&column, &beam, &slab, &footing, &combined}, in, settingsOnly, &layout);
  if (g_messages.shown.size() != damaged.size() + Copied(layout)) std::abort();
  bool whole[5] = {true, true, true, true, true};
  for (const shell::DamagedBlock& d : damaged) whole[static_cast<int>(d.kind) - 1] = false;
  for (int i = 0; i < 5; ++i) g_whole[i] += whole[i];
  beam.Check();
  column.Check();
  slab.Check();
  footing.Check();
  combined.Check();

  // Design and draw the slab that was read.
  const pages::SlabOutcome outcome = pages::RunSlabDesign(slab.inputs, pages::CurrentSlabSettings());
  RecordingDC dc;
  pages::DrawingFrame frame;
  frame.width = 480;
  frame.height = 620;
  frame.rect = RECT{0, 0, 480, 620};
  pages::DrawSlab(dc, frame, outcome);

  // The footing read is designed (a new design from the settings' lists) and
  // its block reads back as written.
  pages::FootingSelectionsFromSettings(FootSettings, footing.inputs);
  footing.inputs.units = UnitsIndex[MEMBER_FOOTING];
  pages::RunFootingDesign(footing.inputs, {}, true, FootSettings, FootData);
  const std::string footingBlock = Written(footing);
  {
    std::istringstream again(footingBlock);
    shell::SessionReader reader(again);
    g_messages.shown.clear();
    FootingBlock back;
    if (!back.ReadBlock(reader, 0) || !g_messages.shown.empty()) std::abort();
    if (Written(back) != footingBlock) std::abort();
  }

  // Design what was read (the page's selections as the settings hold them).
  BeamSettings.UsableCount = BuildUsableDiameters(BeamSettings.BarInUse, BeamSettings.UsableDiameters);
  pages::BeamSelectionsFromSettings(BeamSettings, beam.inputs);
  beam.inputs.units = UnitsIndex[MEMBER_BEAM];
  pages::StoreBeamSelections(beam.inputs, BeamSettings, BeamData);
  CBeamSteelDetail detail;
  pages::RunBeamDesign(beam.inputs, BeamSettings, detail);

  // What is written reads back whole and is written the same again.
  const std::string first = Written(beam);
  std::istringstream again(first);
  shell::SessionReader reader(again);
  g_messages.shown.clear();
  BeamBlock back;
  if (!back.ReadBlock(reader, 0) || !g_messages.shown.empty()) std::abort();
  if (Written(back) != first) std::abort();

  // The column likewise: designed as read, then written, read and written.
  column.inputs.units = UnitsIndex[MEMBER_COLUMN];
  CColumnSteelDetail columnDetail;
  pages::RunColumnDesign(column.inputs, ColumnSettings, columnDetail);
  const std::string firstColumn = Written(column);
  std::istringstream againColumn(firstColumn);
  shell::SessionReader columnReader(againColumn);
  g_messages.shown.clear();
  ColumnBlock columnBack;
  if (!columnBack.ReadBlock(columnReader, 0) || !g_messages.shown.empty()) std::abort();
  if (Written(columnBack) != firstColumn) std::abort();

  // The combined footings likewise.
  const std::string firstCombined = Written(combined);
  std::istringstream againCombined(firstCombined);
  shell::SessionReader combinedReader(againCombined);
  g_messages.shown.clear();
  CombinedFootingBlock combinedBack;
  if (!combinedBack.ReadBlock(combinedReader, 0) || !g_messages.shown.empty()) std::abort();
  if (Written(combinedBack) != firstCombined) std::abort();
  return 0;
}
