// The pages' slots in the sheet: the order of the tabs (shell::kSheetPages
// gives each its text and help id) and of the members' session blocks (a
// member's block kind is its slot + 1).
#pragma once

namespace pages {

inline constexpr int kBeamSheetIndex = 0;
inline constexpr int kColumnSheetIndex = 1;
inline constexpr int kSlabSheetIndex = 2;
inline constexpr int kFootingSheetIndex = 3;
inline constexpr int kCfSheetIndex = 4;
inline constexpr int kProjectInfoSheetIndex = 5;

}  // namespace pages
