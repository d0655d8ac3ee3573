/*
 * Moves the column settings between the stored record and the values the dialog edits, and decides
 * which values are acceptable. Units apart, the shared settings exist twice, in the values and in
 * the record inside them; the values' own count and are written over the record's. Storing does
 * not repeat the check, so callers must check first.
 */
#include "column_settings_core.h"

#include "column_block.h"
#include "member_core.h"

namespace pages {

ColumnSettingsValues ColumnSettingsOf(const ColumnSettingsRecord& st, int units) {
  ColumnSettingsValues v;
  TakeCommonSettings(v, units, st.Colour, st.OutputFile, st.BarInUse);
  v.record = st;
  return v;
}

// The name is tested first, so when both are wrong only the name is reported. Both spacing limits
// are themselves allowed.
ColumnSettingsCheck CheckColumnSettings(const ColumnSettingsValues& v) {
  if (!ReportNameFits(v.reportName, sizeof v.record.OutputFile)) return ColumnSettingsCheck::ReportName;
  if (v.record.MinSpacing < kColumnMinSpacingLo || v.record.MinSpacing > kColumnMinSpacingHi)
    return ColumnSettingsCheck::MinSpacing;
  return ColumnSettingsCheck::Ok;
}

void StoreColumnSettings(const ColumnSettingsValues& v, ColumnSettingsRecord& st, int& units) {
  st = v.record;
  // Must follow the whole copy above, which would otherwise put the record's older name, colour
  // and bar flags back.
  StoreCommonSettings(v, units, st.Colour, st.OutputFile, sizeof st.OutputFile, st.BarInUse);
  st.OutputKind = v.record.OutputKind == 1 ? 1 : 0;
  // Counted from the flags just stored. With 5 in use, positions 0 to 4 stay and 5 becomes 0; with
  // none in use the position is 0 as well, so only the count tells that there is no bar.
  int inUse = 0;
  for (int flag : st.BarInUse) inUse += flag ? 1 : 0;
  st.MainDiaCount = st.LinkDiaCount = inUse;
  if (st.MainDiaIndex < 0 || st.MainDiaIndex >= inUse) st.MainDiaIndex = 0;
  if (st.LinkDiaIndex < 0 || st.LinkDiaIndex >= inUse) st.LinkDiaIndex = 0;
  if (st.RoundOffIndex < 0 || st.RoundOffIndex >= 8) st.RoundOffIndex = 0;
  st.RoundOffPercent = static_cast<float>(kColumnRoundOffPercents[st.RoundOffIndex]);
  if (st.LinkRoundIndex < 0 || st.LinkRoundIndex >= 5) st.LinkRoundIndex = 0;
  st.LinkRound = kColumnLinkSteps[st.LinkRoundIndex];
  if (st.Arrangement < 0 || st.Arrangement > 2) st.Arrangement = 0;
}

void StoreColumnSettings(const ColumnSettingsValues& v) {
  ColumnSettingsSet set = CurrentColumnSettings();
  StoreColumnSettings(v, set.record, set.units);
  StoreColumnSettings(set);
}

bool ReadColumnSettings(shell::SessionReader& r, ColumnSettingsValues& v) {
  ColumnSettingsSet set{v.units, v.record, {}};
  ColumnSettingsRecord& st = set.record;
  // Brings the record's shared fields up to the dialog's present values, so the read starts from
  // what the dialog holds.
  StoreCommonSettings(v, v.units, st.Colour, st.OutputFile, sizeof st.OutputFile, st.BarInUse);
  ColumnInputs unused;  // member keys are passed over in settings-only mode
  const bool ok = ReadColumnBlock(r, 1, unused, set);
  // v is rebuilt even when the read fails, from whatever set then holds.
  v = ColumnSettingsOf(st, set.units);
  return ok;
}

}  // namespace pages
