/*
 * Converts the combined footing settings between the record in force and the values the dialog
 * edits, checks them, and reads them from another session. The values hold list selections only,
 * while the record holds each selection with the diameter, step, percentage or leg count it stands
 * for; the store looks these up again, so the pair agrees. The covers and the minimum spacing are
 * not checked by the store, so a check must come first, as ApplyCombinedFootingSettings does.
 * Reading borrows the record in force and puts it back.
 */
#include "combined_footing_settings_core.h"

#include <algorithm>
#include <iterator>

#include "cf_footings.h"
#include "cf_result.h"
#include "cf_session.h"
#include "helpers.h"

namespace pages {

namespace {

// The (index, value) pairs of the six bar lists in the settings record, in
// CombinedFootingBarList order.
struct BarPair {
  int CFootSettingsRecord::*index;
  int CFootSettingsRecord::*value;
};
// One row for each list, in enum order. A list added to the enum without a row here would leave
// null member pointers, which the loops below would then use.
constexpr BarPair kBarPairs[kCfBarListCount] = {
    {&CFootSettingsRecord::LongBarIndex, &CFootSettingsRecord::LongBarDia},
    {&CFootSettingsRecord::TransverseBarIndex, &CFootSettingsRecord::TransverseBarDia},
    {&CFootSettingsRecord::DistributionBarIndex, &CFootSettingsRecord::DistributionBarDia},
    {&CFootSettingsRecord::MinDiaIndex, &CFootSettingsRecord::MinDia},
    {&CFootSettingsRecord::BeamMainIndex, &CFootSettingsRecord::BeamMainDia},
    {&CFootSettingsRecord::BeamShearIndex, &CFootSettingsRecord::BeamShearDia},
};

// A cover or spacing the detailing can use: above zero by more than the
// edits' resolution.
bool AboveZero(double v) { return v > 0 && !AppEqual(static_cast<float>(v), 0.0f); }

// index when it lies in 0 .. count - 1, else 0.
int InList(int index, int count) { return index >= 0 && index < count ? index : 0; }

}  // namespace

CombinedFootingSettingsValues CombinedFootingSettingsOf(const CFootSettingsRecord& st, int units) {
  CombinedFootingSettingsValues v;
  v.units = units;
  v.colour = st.Colour;
  v.topCover = st.TopCover;
  v.bottomCover = st.BottomCover;
  v.minSpacing = st.MinSpacing;
  std::copy(std::begin(st.BarInUse), std::end(st.BarInUse), v.barInUse);
  // Only the selections are copied; the diameters beside them are worked out again at the store.
  for (int k = 0; k < kCfBarListCount; ++k) v.bars[k] = st.*kBarPairs[k].index;
  v.spacingRoundIndex = st.SpacingRoundIndex;
  v.shearRoundIndex = st.ShearRoundIndex;
  v.roundOffIndex = st.RoundOffIndex;
  v.legsIndex = st.LegsIndex;
  v.matchBars = st.MatchBars;
  v.sideFaceBars = st.SideFaceBars;
  return v;
}

CombinedFootingSettingsCheck CheckCombinedFootingSettings(const CombinedFootingSettingsValues& v) {
  // The first failing value decides: with the top cover and the spacing both 0, the result is
  // TopCoverZero. A NaN is refused too, because it does not compare above zero.
  if (!AboveZero(v.topCover)) return CombinedFootingSettingsCheck::TopCoverZero;
  if (!AboveZero(v.bottomCover)) return CombinedFootingSettingsCheck::BottomCoverZero;
  if (!AboveZero(v.minSpacing)) return CombinedFootingSettingsCheck::MinSpacingZero;
  return CombinedFootingSettingsCheck::Ok;
}

const char* CombinedFootingSettingsMessage(CombinedFootingSettingsCheck check) {
  switch (check) {
    case CombinedFootingSettingsCheck::TopCoverZero:
      return "Footing top cover must be greater than zero.\n\nReivse top cover and try again.";
    case CombinedFootingSettingsCheck::BottomCoverZero:
      return "Footing bottom cover must be greater than zero.\n\nReivse bottom cover and try again.";
    case CombinedFootingSettingsCheck::MinSpacingZero:
      return "Minimum distance between beam main bars must be greater than zero.\n\nReivse minimum distance and try "
             "again.";
    // Ok leads to the null below, so a text should be asked for only after a failed check.
    case CombinedFootingSettingsCheck::Ok:
      break;
  }
  return nullptr;
}

void StoreCombinedFootingSettings(const CombinedFootingSettingsValues& v, CFootSettingsRecord& st, int& units) {
  // Any other unit index leaves the footing's unit system as it was.
  if (v.units >= 0 && v.units < 3) units = v.units;
  st.Colour = v.colour != 0 ? 1 : 0;
  st.TopCover = static_cast<float>(v.topCover);
  st.BottomCover = static_cast<float>(v.bottomCover);
  st.MinSpacing = static_cast<float>(v.minSpacing);
  // At least one diameter stays in use (the lists never empty Use).
  if (std::any_of(std::begin(v.barInUse), std::end(v.barInUse), [](int f) { return f == 1; }))
    for (int i = 0; i < BAR_COUNT; ++i) st.BarInUse[i] = v.barInUse[i] == 1 ? 1 : 0;
  // Must follow the flags and precede the bar loop, which reads the rebuilt list and its count.
  st.UsableCount = BuildUsableDiameters(st.BarInUse, st.UsableDiameters);
  for (int k = 0; k < kCfBarListCount; ++k) {
    // With 10, 12 and 16 usable, selection 1 stores 12, while selection 5 is stored as 0 with
    // diameter 10.
    const int index = InList(v.bars[k], st.UsableCount);
    st.*kBarPairs[k].index = index;
    // With no usable diameter there is no entry to read, so the index becomes 0 and the earlier
    // diameter stays.
    if (st.UsableCount > 0) st.*kBarPairs[k].value = st.UsableDiameters[index];
  }
  st.SpacingRoundIndex = InList(v.spacingRoundIndex, static_cast<int>(std::size(kCFootSpacingSteps)));
  st.SpacingRound = kCFootSpacingSteps[st.SpacingRoundIndex];
  st.ShearRoundIndex = InList(v.shearRoundIndex, static_cast<int>(std::size(kCFootSpacingSteps)));
  st.ShearRound = kCFootSpacingSteps[st.ShearRoundIndex];
  st.RoundOffIndex = InList(v.roundOffIndex, static_cast<int>(std::size(kCFootRoundOffPercents)));
  st.RoundOffPercent = static_cast<float>(kCFootRoundOffPercents[st.RoundOffIndex]);
  // Seven choices, 2 to 8 legs: index 3 gives 5 legs, and an index outside 0 to 6 gives 2.
  st.LegsIndex = InList(v.legsIndex, 7);
  st.Legs = st.LegsIndex + 2;
  st.MatchBars = v.matchBars != 0 ? 1 : 0;
  st.SideFaceBars = v.sideFaceBars != 0 ? 1 : 0;
}

void StoreCombinedFootingSettings(const CombinedFootingSettingsValues& v) {
  // Each combined footing has its own slot from MEMBER_CFOOT_FIRST on, so only the unit system of
  // the current one changes.
  StoreCombinedFootingSettings(v, CFootSettings, UnitsIndex[MEMBER_CFOOT_FIRST + CFootCurrentIndex()]);
}

CombinedFootingSettingsCheck ApplyCombinedFootingSettings(const CombinedFootingSettingsValues& v,
                                                          CFootSettingsRecord& st, int& units) {
  const CombinedFootingSettingsCheck check = CheckCombinedFootingSettings(v);
  if (check == CombinedFootingSettingsCheck::Ok) StoreCombinedFootingSettings(v, st, units);
  return check;
}

bool ReadCombinedFootingSettings(shell::SessionReader& r, CombinedFootingSettingsValues& v) {
  // The block's reader stores into the records; they are put back once the
  // values are taken.
  const CFootSettingsRecord kept = CFootSettings;
  const int current = CurrentCFoot, count = CFootCount;
  // These locals take the footings and results the reader is given to fill, and are dropped on
  // return, so the page's own are not touched.
  cfoot::CCombinedFootings footings;
  cfoot::CCombinedFootingResult store;
  const bool ok = cfoot::ReadCombinedFootingBlock(r, true, footings, store);
  // Must come before the record is put back, or v would only get the old settings again. A failed
  // read passes here too: v then holds whatever the record has at that point, and the records are
  // still restored.
  v = CombinedFootingSettingsOf(CFootSettings, v.units);
  CFootSettings = kept;
  CurrentCFoot = current;
  CFootCount = count;
  return ok;
}

}  // namespace pages
