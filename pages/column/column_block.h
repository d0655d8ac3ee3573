// The column's block of the design session: the page's committed inputs (in
// the column's units, unconverted) and the column settings.
#pragma once

#include "column_records.h"
#include "column_run.h"
#include "session_block.h"

namespace pages {

extern const shell::BlockFrame kColumnBlockFrame;

// Writes the whole block; units is the column's unit system.
void WriteColumnBlock(shell::SessionWriter& out, const ColumnInputs& in, const ColumnSettingsRecord& st, int units);

// Reads the block from the reader's position. All keys (settingsOnly 0) or
// settings keys only (1). Every value is range-checked before it is stored;
// *memberRead tells whether a member key was stored. The identifier goes to
// the inputs and to ColumnData. True right after the end line; false, with
// the block's message shown, on a damaged block (values read before stay).
bool ReadColumnBlock(shell::SessionReader& in, bool settingsOnly, ColumnInputs& inputs, ColumnSettingsRecord& st,
                     int& units, bool* memberRead = nullptr);

// Ranges shared by the block reader and the column settings dialog.
inline constexpr shell::IntRange kColumnMinSpacingRange{25, 32000};

// The link spacing steps of the settings, in mm.
inline constexpr int kColumnLinkSteps[5] = {10, 25, 40, 50, 75};

}  // namespace pages
