/*
 * Carries the beam settings between the stored record, where the flange values are in millimetres,
 * and an editable copy, where they stand in the units shown. The path is BeamSettingsOf, the
 * edits, CheckBeamSettings, then a store that converts back and refreshes the values derived from
 * indices. The stores do not run the check themselves, so a caller has to do it first.
 */
#include "beam_settings_core.h"

#include "beam_block.h"
#include "member_core.h"

namespace pages {

BeamSettingsValues BeamSettingsOf(const BeamSettingsRecord& st, int units) {
  BeamSettingsValues v;
  TakeCommonSettings(v, units, st.Colour ? 1 : 0, st.OutputFile, st.BarInUse);
  v.record = st;
  // Divided by the exact factor into typed units: 3000 mm shows as 3 m.
  v.flangeUnits = GuardedUnits(units);
  const double mm = LengthToMm(v.flangeUnits);
  v.teeSpan = st.TeeSpan / mm;
  v.beamSpacing = st.BeamSpacing / mm;
  v.flangeThickness = st.FlangeThickness / mm;
  return v;
}

BeamSettingsCheck CheckBeamSettings(const BeamSettingsValues& v) {
  // NaN fails both comparisons and is refused. The flange values are tested as typed, so the limit
  // applies to the number in flangeUnits, not to millimetres.
  auto within = [](double x) { return x >= 0 && x <= kBeamExchangeLimit; };
  if (!within(v.record.ClearCover)) return BeamSettingsCheck::Cover;
  if (!within(v.flangeThickness)) return BeamSettingsCheck::FlangeThickness;
  if (!within(v.beamSpacing)) return BeamSettingsCheck::BeamSpacing;
  if (!within(v.teeSpan)) return BeamSettingsCheck::TeeSpan;
  if (!within(v.record.GravityLoad)) return BeamSettingsCheck::GravityLoad;
  // The session reader's ranges, so that a saved value reads back.
  if (v.record.MinSpacing < kBeamMinSpacingRange.lo || v.record.MinSpacing > kBeamMinSpacingRange.hi)
    return BeamSettingsCheck::MinSpacing;
  const float percent = v.record.RoundOffPercent;
  if (!(percent >= kBeamRoundOffPercentRange.lo && percent <= kBeamRoundOffPercentRange.hi))
    return BeamSettingsCheck::RoundOffPercent;
  if (!ReportNameFits(v.reportName, sizeof v.record.OutputFile)) return BeamSettingsCheck::ReportName;
  return BeamSettingsCheck::Ok;
}

void StoreBeamSettings(const BeamSettingsValues& v, BeamSettingsRecord& st, int& units) {
  st = v.record;
  StoreCommonSettings(v, units, st.Colour, st.OutputFile, sizeof st.OutputFile, st.BarInUse);
  // The factor comes from flangeUnits, not units: a 3 typed in metres must become 3000 mm even if
  // the unit system has changed since.
  const double mm = LengthToMm(v.flangeUnits);
  st.TeeSpan = v.teeSpan * mm;
  st.BeamSpacing = v.beamSpacing * mm;
  st.FlangeThickness = v.flangeThickness * mm;
  // The minimum diameter: its entry among the diameters in use.
  int usable[BAR_COUNT];
  // Built after the common store, so that the index is looked up in the bar list being saved.
  const int n = BuildUsableDiameters(st.BarInUse, usable);
  // An index outside the list, or an empty list, leaves MinDia as the record had it.
  if (st.MinDiaIndex >= 0 && st.MinDiaIndex < n) st.MinDia = usable[st.MinDiaIndex];
  if (st.ShearRoundIndex >= 0 && st.ShearRoundIndex < 5) st.ShearRound = BeamShearRoundSteps[st.ShearRoundIndex];
}

void StoreBeamSettings(const BeamSettingsValues& v) {
  BeamSettingsSet set = CurrentBeamSettings();
  StoreBeamSettings(v, set.record, set.units);
  StoreBeamSettings(set);
}

bool ReadBeamSettings(shell::SessionReader& r, BeamSettingsValues& v) {
  BeamSettingsSet set{v.units, v.record};
  // The read starts from the values being edited, not from those in force.
  StoreBeamSettings(v, set.record, set.units);
  BeamInputs unused;  // member keys are passed over in settings-only mode
  const bool ok = ReadBeamBlock(r, 1, unused, set);
  // Refreshed even when the read fails, from whatever the set then holds.
  v = BeamSettingsOf(set.record, set.units);
  return ok;
}

}  // namespace pages
