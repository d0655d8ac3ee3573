// The rules of the combined footing settings dialog without its widgets: the
// values it edits, the checks that OK makes before anything is stored, and
// the store. The dialog works on a copy of these values (its bar lists move
// the copy's flags); only OK stores them, all at once.
#pragma once

#include "combined_footing_records.h"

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

// The dialog's values as the controls hold them.
struct CombinedFootingSettingsValues {
  int units = 1;  // of the footing shown
  int colour = 0;
  double topCover = 40, bottomCover = 60, minSpacing = 25;
  int barInUse[BAR_COUNT] = {};
  // Selections in the lists of the diameters in use (barInUse).
  int bars[kCfBarListCount] = {};
  int spacingRoundIndex = 0, shearRoundIndex = 0, roundOffIndex = 0, legsIndex = 0;
  int matchBars = 0, sideFaceBars = 1;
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

// OK: checks every value and stores them all only when every check passes.
CombinedFootingSettingsCheck ApplyCombinedFootingSettings(const CombinedFootingSettingsValues& v,
                                                          CFootSettingsRecord& st, int& units);

}  // namespace pages
