/*
 * Sets the footings' start values and checks what identifies a footing or column, and brings a
 * footing's stored unit index into the range the unit tables take.
 */
#include "cf_footings.h"

#include <algorithm>

#include "session_block.h"

namespace cfoot {

CCombinedFootings::CCombinedFootings() {
  for (int i = 0; i < CFOOT_COUNT; ++i) {
    CFootData& f = Footings[static_cast<std::size_t>(i)];
    f.Name = StartFootingName(i);
    for (int j = 0; j < CFOOT_MAX_COLUMNS; ++j) f.Columns[static_cast<std::size_t>(j)].Id = "C" + std::to_string(j);
  }
}

std::string StartFootingName(int i) { return "NEW_CF" + std::to_string(i + 1); }

bool IsFootingName(const std::string& name) { return shell::IsPlainFileName(name, kFootingNameLength); }

bool IsColumnId(const std::string& id) {
  if (id.empty() || id.size() > kColumnIdLength) return false;
  // Compared as unsigned, since a byte above 127 could be negative as a plain char and would be
  // refused as a blank.
  return std::none_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

int FootingUnits(int i) {
  const int u = UnitsIndex[MEMBER_CFOOT_FIRST + CCombinedFootings::Index(i)];
  return u < 0 || u > 2 ? UNITS_N_MM : u;
}

}  // namespace cfoot
