/*
 * Carries the common settings between a member's records and the dialog's copy, forcing colour and
 * bar flags to 0 or 1 both ways, and trims and checks report names.
 */
#include "settings_core.h"

#include <cstdio>

#include "member_core.h"

namespace pages {

void TakeCommonSettings(SettingsValues& v, int units, int colour, const char* reportName, const int* barInUse) {
  v.units = GuardedUnits(units);
  v.colour = colour == 1 ? 1 : 0;
  v.reportName = reportName;
  for (int i = 0; i < BAR_COUNT; ++i) v.barInUse[i] = barInUse[i] ? 1 : 0;
}

void StoreCommonSettings(const SettingsValues& v, int& units, int& colour, char* reportName, std::size_t size,
                         int* barInUse) {
  if (v.units >= 0 && v.units < 3) units = v.units;
  colour = v.colour == 1 ? 1 : 0;
  // A longer name is cut to size - 1 characters, so ReportNameFits should have accepted it first.
  std::snprintf(reportName, size, "%s", TrimmedName(v.reportName).c_str());
  for (int i = 0; i < BAR_COUNT; ++i) barInUse[i] = v.barInUse[i] ? 1 : 0;
}

std::string TrimmedName(const std::string& typed) {
  const auto first = typed.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = typed.find_last_not_of(" \t");
  return typed.substr(first, last - first + 1);
}

bool ReportNameFits(const std::string& typed, std::size_t size) {
  const std::string name = TrimmedName(typed);
  // Strictly less, to leave room for the terminating null: size 13 holds 12 characters.
  return IsReportFileName(name) && name.size() < size;
}

}  // namespace pages
