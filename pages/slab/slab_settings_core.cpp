/*
 * Converts between the slab settings record and the values the dialog edits, and works out the
 * settings that follow from list positions. Values travel as a whole set, with the common ones
 * copied out for editing and written back over it on store.
 */
#include "slab_settings_core.h"

#include <algorithm>

#include "slab_block.h"

namespace pages {

SlabSettingsValues SlabSettingsOf(const SlabSettingsSet& set) {
  SlabSettingsValues v;
  TakeCommonSettings(v, set.units, set.record.Colour, set.record.OutputFile, set.record.BarInUse);
  v.set = set;
  return v;
}

SlabSettingsCheck CheckSlabSettings(const SlabSettingsValues& v) {
  if (!ReportNameFits(v.reportName, sizeof v.set.record.OutputFile)) return SlabSettingsCheck::ReportName;
  return SlabSettingsCheck::Ok;
}

void StoreSlabSettings(const SlabSettingsValues& v, SlabSettingsSet& set) {
  set = v.set;
  SlabSettingsRecord& st = set.record;
  StoreCommonSettings(v, set.units, st.Colour, st.OutputFile, sizeof st.OutputFile, st.BarInUse);
  st.CurtailIndex = std::clamp(st.CurtailIndex, 0, 2);
  set.curtailRatio = kSlabCurtailRatios[st.CurtailIndex];
  st.SpacingRoundIndex = std::clamp(st.SpacingRoundIndex, 0, 5);
  set.spacingRound = kSlabSpacingSteps[st.SpacingRoundIndex];
  // The distribution bar: its entry among the diameters in use.
  int usable[BAR_COUNT];
  const int n = BuildUsableDiameters(st.BarInUse, usable);
  // The position counts diameters in use, so dropping a bar can leave it past the end; it then
  // falls back to the first. With none in use the previous diameter stays.
  if (st.DistributionBarIndex < 0 || st.DistributionBarIndex >= n) st.DistributionBarIndex = 0;
  if (n > 0) set.distributionBarDia = static_cast<float>(usable[st.DistributionBarIndex]);
}

void StoreSlabSettings(const SlabSettingsValues& v) {
  SlabSettingsSet set = CurrentSlabSettings();
  StoreSlabSettings(v, set);
  StoreSlabSettings(set);
}

bool ReadSlabSettings(shell::SessionReader& r, SlabSettingsValues& v) {
  SlabSettingsSet set = v.set;
  // The dialog's common edits go into the set before the block is read over it, because v is
  // rebuilt from the set afterwards, even when the read fails.
  StoreCommonSettings(v, set.units, set.record.Colour, set.record.OutputFile, sizeof set.record.OutputFile,
                      set.record.BarInUse);
  SlabInputs unused;  // member keys are passed over in settings-only mode
  const bool ok = ReadSlabBlock(r, 1, unused, set);
  v = SlabSettingsOf(set);
  return ok;
}

}  // namespace pages
