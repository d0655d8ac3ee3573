// The rules of the Column Settings dialog without its widgets: the values it
// edits (a copy of the column settings and the unit system), the checks OK
// makes before anything is stored, and the one store.
#pragma once

#include "column_records.h"
#include "session_block.h"
#include "settings_core.h"

namespace pages {

// The round-off percentages and link spacing steps the dialog's lists offer.
inline constexpr int kColumnRoundOffPercents[8] = {20, 30, 40, 50, 60, 70, 80, 90};
inline constexpr int kColumnMinSpacingLo = 25, kColumnMinSpacingHi = 32000;

struct ColumnSettingsValues : SettingsValues {
  // The rest as the record holds it: output kind, minimum spacing, main and
  // link bar (into the diameters in use), round-off, link step, arrangement.
  ColumnSettingsRecord record{};
  bool operator==(const ColumnSettingsValues& o) const {
    return static_cast<const SettingsValues&>(*this) == o && SameRecord(record, o.record);
  }
};

ColumnSettingsValues ColumnSettingsOf(const ColumnSettingsRecord& st, int units);

enum class ColumnSettingsCheck { Ok, ReportName, MinSpacing };
ColumnSettingsCheck CheckColumnSettings(const ColumnSettingsValues& v);

// Stores checked values: the settings (the round-off percent and link step
// follow their list entries, the bar counts the diameters in use) and the
// unit system.
void StoreColumnSettings(const ColumnSettingsValues& v, ColumnSettingsRecord& st, int& units);
// OK's store: checked values into the column settings in force.
void StoreColumnSettings(const ColumnSettingsValues& v);

// "Read...": the column block's settings into v (nothing else changes).
bool ReadColumnSettings(shell::SessionReader& r, ColumnSettingsValues& v);

}  // namespace pages
