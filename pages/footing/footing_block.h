// The isolated footing's block of the design session: the committed inputs
// as typed (footing units), the footing settings and the settings fields of
// the footing record.
#pragma once

#include "footing_records.h"
#include "footing_run.h"
#include "session_block.h"

namespace pages {

extern const shell::BlockFrame kFootingFrame;

// Writes the whole block, comment line to end line. units is the footing's
// unit system.
void WriteFootingBlock(shell::SessionWriter& out, const FootingInputs& committed, int units,
                       const FootSettingsRecord& settings, const FootDataRecord& data);

// What a read restored.
struct FootingBlockRead {
  bool ok = false;          // the end line was reached without an error
  bool memberRead = false;  // an identifier, size, load or design line was stored
};

// Reads the block from the reader's position. settingsOnly 1 reads only the
// settings keys. Every value is checked before it is stored; a damaged block
// shows "Error reading isolated footing data." (stop icon) once, and the
// values read before the damage stay.
FootingBlockRead ReadFootingBlock(shell::SessionReader& in, int settingsOnly, FootingInputs& committed,
                                  int& units, FootSettingsRecord& settings, FootDataRecord& data);

// The lists' entries of the settings dialog, and the entry of a value (-1
// when the value is not in the list).
inline constexpr int kTaperOffsets[5] = {50, 75, 100, 125, 150};
inline constexpr int kRoundOffSteps[9] = {0, 10, 25, 40, 50, 75, 100, 125, 150};
int TaperOffsetIndexOf(int value);
int RoundOffIndexOf(int value);

}  // namespace pages
