// The slab's block of the design session, without widgets: the page's
// inputs as typed (slab units) and the slab settings.
#pragma once

#include "session_block.h"
#include "slab_run.h"

namespace pages {

extern const shell::BlockFrame kSlabBlockFrame;

// Writes the whole block, comment line to end line.
void WriteSlabBlock(shell::SessionWriter& out, const SlabInputs& inputs, const SlabSettingsSet& settings);

// Reads the block from the reader's position into inputs and settings. In
// settings-only mode the identifier, sizes, loads and design choices are
// passed over. Every value is checked before it is stored; on a damaged block
// the block's message is shown, false is returned and what was read before
// the damage stays. memberRead tells whether any member value was read.
bool ReadSlabBlock(shell::SessionReader& in, bool settingsOnly, SlabInputs& inputs, SlabSettingsSet& settings,
                   bool* memberRead = nullptr);

// The curtailment ratios and spacing round-off steps of the settings lists.
inline constexpr float kSlabCurtailRatios[3] = {0.30f, 0.33f, 0.40f};
inline constexpr int kSlabSpacingSteps[6] = {0, 10, 25, 40, 50, 75};

}  // namespace pages
