// The rules of the combined footing settings dialog without its widgets: the
// values it edits, the checks that OK makes before anything is stored, and
// the store. The dialog works on a copy of these values (its bar lists move
// the copy's flags); only OK stores them, all at once.
#pragma once

#include "combined_footing_records.h"
#include "session_block.h"
#include "settings_core.h"

namespace pages {

// The six bar lists, in the order the values hold their selections.
enum CombinedFootingBarList {
  kCfLongBarList,
  kCfTransverseBarList,
  kCfDistributionBarList,
  kCfMinDiaList,
  kCfBeamMainList,
  kCfBeamShearList,
  kCfBarListCount
};

// The dialog's values as the controls hold them: the common ones (the unit
// system of the footing shown, colour, bars in use; the combined footings
// have no report name of their own) in SettingsValues.
struct CombinedFootingSettingsValues : SettingsValues {
  double topCover = 40, bottomCover = 60, minSpacing = 25;
  // Selections in the lists of the diameters in use (barInUse).
  int bars[kCfBarListCount] = {};
  int spacingRoundIndex = 0, shearRoundIndex = 0, roundOffIndex = 0, legsIndex = 0;
  int matchBars = 0, sideFaceBars = 1;
  bool operator==(const CombinedFootingSettingsValues&) const = default;
};

CombinedFootingSettingsValues CombinedFootingSettingsOf(const CFootSettingsRecord& st, int units);

enum class CombinedFootingSettingsCheck { Ok, TopCoverZero, BottomCoverZero, MinSpacingZero };

// Checks every value in the order the dialog reports them.
CombinedFootingSettingsCheck CheckCombinedFootingSettings(const CombinedFootingSettingsValues& v);
const char* CombinedFootingSettingsMessage(CombinedFootingSettingsCheck check);

// Stores the values of a checked dialog: every settings field, each list's
// value with its selection (a bar selection outside the diameters in use
// takes the first), the usable diameters rebuilt, and the unit system.
void StoreCombinedFootingSettings(const CombinedFootingSettingsValues& v, CFootSettingsRecord& st, int& units);
// OK's store: checked values into the combined footings' settings in force,
// the unit system into that of the footing shown.
void StoreCombinedFootingSettings(const CombinedFootingSettingsValues& v);

// OK: checks every value and stores them all only when every check passes.
CombinedFootingSettingsCheck ApplyCombinedFootingSettings(const CombinedFootingSettingsValues& v,
                                                          CFootSettingsRecord& st, int& units);

// "Read...": the combined footings' block of another project's session, in
// settings-only mode, into v. The records in force, the footings, the current
// footing and the count stay; a setting the block does not hold is taken from
// the records in force; v keeps its unit system.
bool ReadCombinedFootingSettings(shell::SessionReader& r, CombinedFootingSettingsValues& v);

}  // namespace pages
