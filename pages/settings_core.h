// What every member's settings dialog edits, without its widgets: the unit
// system, the drawing colour, the report file name and the bar diameters in
// use. A member's values struct derives from SettingsValues and adds its own;
// the dialog works on such a copy and stores it only at OK (the settings
// contract: values from the records, checked as a whole, stored in one step).
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <string>

#include "tables.h"

namespace pages {

struct SettingsValues {
  int units = 1;            // 0 kN-m, 1 N-mm, 2 kg-cm
  int colour = 0;           // 0 black, 1 colour
  std::string reportName;   // as typed
  int barInUse[BAR_COUNT] = {};
  bool operator==(const SettingsValues&) const = default;
};

// Two settings records alike byte for byte: the records are plain structs,
// value-initialised and copied whole, so equal settings are equal bytes.
template <class Record>
bool SameRecord(const Record& a, const Record& b) {
  static_assert(std::is_trivially_copyable_v<Record>);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whether OK changes what a design is made with: values before and after
// alike but for the drawing colour and the report name (a unit change is
// the page's: its typed values follow).
template <class V>
bool DesignSettingsDiffer(V before, const V& after) {
  before.colour = after.colour;
  before.reportName = after.reportName;
  return !(before == after);
}

// The common values from a member's records.
void TakeCommonSettings(SettingsValues& v, int units, int colour, const char* reportName, const int* barInUse);
// The common values into a member's records. The report name is stored
// trimmed of blanks around it; units outside the table leave units as it is.
void StoreCommonSettings(const SettingsValues& v, int& units, int& colour, char* reportName, std::size_t size,
                         int* barInUse);

// The report name as it is stored: blanks around it dropped.
std::string TrimmedName(const std::string& typed);
// True when the trimmed name is a plain file name that the record of `size`
// characters holds.
bool ReportNameFits(const std::string& typed, std::size_t size);

}  // namespace pages
