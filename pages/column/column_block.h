// The column's block of the design session: the page's committed inputs (in
// the column's units, unconverted) and the column settings.
#pragma once

#include <string>

#include "column_records.h"
#include "column_run.h"
#include "session_block.h"

namespace pages {

extern const shell::BlockFrame kColumnBlockFrame;

// What a column block read stores in the records, as one value: the column
// settings, the column's unit system and the identifier the column record
// keeps (ColumnData.ColumnId). A block is read into a copy and stored once.
struct ColumnSettingsSet {
  int units = UNITS_N_MM;
  ColumnSettingsRecord record{};
  std::string id;
};
// The column's values in force, and a set stored as them.
ColumnSettingsSet CurrentColumnSettings();
void StoreColumnSettings(const ColumnSettingsSet& settings);
// A read of the column's block stored (the set holds all it changes).
void StoreColumnRead(const ColumnInputs& in, const ColumnSettingsSet& settings, bool memberRead);

// Writes the whole block; units is the column's unit system.
void WriteColumnBlock(shell::SessionWriter& out, const ColumnInputs& in, const ColumnSettingsRecord& st, int units);

// Reads the block from the reader's position. All keys (settingsOnly 0) or
// settings keys only (1). Every value is range-checked before it is stored;
// *memberRead tells whether a member key was stored. The identifier goes to
// the inputs and to the set's. True right after the end line; false, with
// the block's message shown, on a damaged block (values read before stay).
bool ReadColumnBlock(shell::SessionReader& in, bool settingsOnly, ColumnInputs& inputs, ColumnSettingsSet& settings,
                     bool* memberRead = nullptr);

// Ranges shared by the block reader and the column settings dialog.
inline constexpr shell::IntRange kColumnMinSpacingRange{25, 32000};

// The link spacing steps of the settings, in mm.
inline constexpr int kColumnLinkSteps[5] = {10, 25, 40, 50, 75};

}  // namespace pages
