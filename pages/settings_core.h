// What every member's settings dialog edits, without its widgets: the unit
// system, the drawing colour, the report file name and the bar diameters in
// use. A member's values struct derives from SettingsValues and adds its own;
// the dialog works on such a copy and stores it only at OK (the settings
// contract: values from the records, checked as a whole, stored in one step).
#pragma once

#include <cstddef>
#include <string>

#include "tables.h"

namespace pages {

struct SettingsValues {
  int units = 1;            // 0 kN-m, 1 N-mm, 2 kg-cm
  int colour = 0;           // 0 black, 1 colour
  std::string reportName;   // as typed
  int barInUse[BAR_COUNT] = {};
};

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
