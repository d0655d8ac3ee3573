#include "combined_footing_records.h"

#include <algorithm>

#include "state.h"

namespace {
// Every index names its value in its list (the bar indices in the start
// usable list 8, 10, 12, 16, 18, 20, 22, 25, 28), so a new project designs
// with what its settings dialog shows.
CFootSettingsRecord StartCFootSettings() {
  CFootSettingsRecord s{};
  s.Colour = 0;
  s.TopCover = 40;
  s.BottomCover = 60;
  s.MinSpacing = 25;
  s.LongBarIndex = 3;
  s.LongBarDia = 16;
  s.TransverseBarIndex = 2;
  s.TransverseBarDia = 12;
  s.DistributionBarIndex = 1;
  s.DistributionBarDia = 10;
  s.SpacingRoundIndex = 2;
  s.SpacingRound = 25;
  s.MinDiaIndex = 2;
  s.MinDia = 12;
  s.RoundOffIndex = 0;
  s.RoundOffPercent = 20;
  s.ShearRoundIndex = 2;
  s.ShearRound = 25;
  s.BeamMainIndex = 5;
  s.BeamMainDia = 20;
  s.BeamShearIndex = 1;
  s.BeamShearDia = 10;
  s.LegsIndex = 0;
  s.Legs = 2;
  s.MatchBars = 0;
  s.SideFaceBars = 1;
  // 8 .. 28 mm in use, 32 .. 45 mm not.
  for (int i = 0; i < BAR_COUNT; ++i) s.BarInUse[i] = BarDiameters[i] <= 28 ? 1 : 0;
  s.UsableCount = 0;
  return s;
}

void ResetCFootRecords() {
  CFootSettings = StartCFootSettings();
  CFootCount = CFOOT_COUNT;
  CurrentCFoot = 0;
  PreviousCFoot = 0;
  std::fill(std::begin(CFootConcreteIndex), std::end(CFootConcreteIndex), 1);
  std::fill(std::begin(CFootSteelIndex), std::end(CFootSteelIndex), 0);
  std::fill(std::begin(CFootType), std::end(CFootType), 0);
}
engine::StateReset g_reset(ResetCFootRecords);

// Clamps an index into 0 .. count - 1 (0 for an empty list) and returns the
// diameter there, or the old value when the list is empty.
void ClampPair(int& index, int& value, int count, const int* usable) {
  if (count <= 0) {
    index = 0;
    return;
  }
  index = std::clamp(index, 0, count - 1);
  value = usable[index];
}
}  // namespace

CFootSettingsRecord CFootSettings = StartCFootSettings();
int CFootCount = CFOOT_COUNT;
int CurrentCFoot = 0;
int PreviousCFoot = 0;
int CFootConcreteIndex[CFOOT_COUNT] = {1, 1, 1, 1, 1};
int CFootSteelIndex[CFOOT_COUNT] = {0, 0, 0, 0, 0};
int CFootType[CFOOT_COUNT] = {0, 0, 0, 0, 0};

void CFootRebuildBarList(void) {
  CFootSettingsRecord& s = CFootSettings;
  s.UsableCount = BuildUsableDiameters(s.BarInUse, s.UsableDiameters);
  const int n = s.UsableCount;
  ClampPair(s.LongBarIndex, s.LongBarDia, n, s.UsableDiameters);
  ClampPair(s.TransverseBarIndex, s.TransverseBarDia, n, s.UsableDiameters);
  ClampPair(s.DistributionBarIndex, s.DistributionBarDia, n, s.UsableDiameters);
  ClampPair(s.MinDiaIndex, s.MinDia, n, s.UsableDiameters);
  ClampPair(s.BeamMainIndex, s.BeamMainDia, n, s.UsableDiameters);
  ClampPair(s.BeamShearIndex, s.BeamShearDia, n, s.UsableDiameters);
}

int CFootCurrentIndex(void) { return CurrentCFoot >= 0 && CurrentCFoot < CFOOT_COUNT ? CurrentCFoot : 0; }
