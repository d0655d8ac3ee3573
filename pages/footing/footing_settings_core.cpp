/*
 * Holds the rules of the footing settings without any widgets. Values are gathered from the
 * settings record, the design record and the unit index, checked in a fixed order, and written
 * back to all three. Storing doesn't check, so callers run CheckFootingSettings first or use
 * ApplyFootingSettings, which does both. Reading from a session goes through a scratch set of
 * records and leaves those in force alone.
 */
#include "footing_settings_core.h"

#include <cstdio>
#include <iterator>

#include "footing_block.h"
#include "helpers.h"
#include "member_core.h"
#include "tables.h"

namespace pages {

// The counterpart of StoreFootingSettings. ReadFootingSettings sends values through both, so a
// field added to only one of them would be lost on the way. Cover and minimum projection stand in
// both records and are taken from the settings one.
FootingSettingsValues FootingSettingsOf(const FootSettingsRecord& st, const FootDataRecord& f, int units) {
  FootingSettingsValues v;
  TakeCommonSettings(v, units, st.Colour, st.OutputFile, st.BarInUse);
  v.units = units;
  v.tapered = f.Tapered;
  v.square = f.Square;
  v.equalProjection = f.EqualProjection;
  v.useConcreteShear = f.UseConcreteShear;
  v.cover = st.Cover;
  v.minProjection = st.MinProjection;
  v.bendLength = f.BarBendLength;
  v.taperOffsetIndex = st.TaperOffsetIndex;
  v.roundOffIndex = st.RoundOffIndex;
  v.concreteIndex = st.ConcreteIndex;
  v.steelIndex = st.SteelIndex;
  v.newDesign = f.NewDesign;
  return v;
}

// Blanks are spaces and tabs only. For "  out.txt extra" start is 2 and end is 9, which gives the
// 7 characters "out.txt"; an empty or blank text gives an empty string.
std::string FirstWord(const std::string& text) {
  const auto start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return {};
  const auto end = text.find_first_of(" \t", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

FootingSettingsCheck CheckFootingSettings(const FootingSettingsValues& v) {
  // Written as !(x > 0) so that a NaN is refused along with zero and negatives. The second test is
  // made in float, as stored: 1e-50 is positive as a double but becomes 0 in the record.
  if (!(v.cover > 0) || AppEqual(static_cast<float>(v.cover), 0)) return FootingSettingsCheck::CoverZero;
  if (!(v.minProjection > 0) || AppEqual(static_cast<float>(v.minProjection), 0))
    return FootingSettingsCheck::MinProjectionZero;
  if (!IsReportFileName(FirstWord(v.reportName)))
    return FootingSettingsCheck::ReportName;
  // Both limits are themselves accepted.
  if (v.bendLength < kFootingBendLengthRange.lo || v.bendLength > kFootingBendLengthRange.hi)
    return FootingSettingsCheck::BendLength;
  return FootingSettingsCheck::Ok;
}

const char* FootingSettingsMessage(FootingSettingsCheck check) {
  switch (check) {
    case FootingSettingsCheck::CoverZero:
      return "Footing concrete cover must be greater than zero.\n\nReivse cover and try again.";
    case FootingSettingsCheck::MinProjectionZero:
      return "Minimum projection must be greater than zero.\n\nReivse minimum projection and try again.";
    case FootingSettingsCheck::ReportName:
      return "Output file name must be a plain file name of at most 99 characters, without a folder.\n\n"
             "Revise the file name and try again.";
    // The limits are spelled out in the text, so a change of kFootingBendLengthRange has to be
    // repeated here.
    case FootingSettingsCheck::BendLength:
      return "Column bar bend extension length must be between 300 and 32000 mm.\n\n"
             "Revise the length and try again.";
    case FootingSettingsCheck::Ok:
      break;
  }
  return nullptr;
}

void StoreFootingSettings(const FootingSettingsValues& v, FootSettingsRecord& st, FootDataRecord& f, int& units) {
  // Any other index leaves the unit system as it was.
  if (v.units >= 0 && v.units < 3) units = v.units;
  st.Colour = v.colour != 0 ? 1 : 0;
  for (int i = 0; i < BAR_COUNT; ++i) st.BarInUse[i] = v.barInUse[i] ? 1 : 0;
  st.ConcreteIndex = v.concreteIndex;
  st.SteelIndex = v.steelIndex;
  f.NewDesign = v.newDesign;
  f.Tapered = v.tapered != 0 ? 1 : 0;
  f.Square = v.square != 0 ? 1 : 0;
  f.EqualProjection = v.equalProjection != 0 ? 1 : 0;
  f.UseConcreteShear = v.useConcreteShear != 0 ? 1 : 0;
  // Cuts a name too long for the array and still ends it with a null. The "%s" keeps a percent
  // sign in the name from being taken as a format.
  std::snprintf(st.OutputFile, sizeof st.OutputFile, "%s", FirstWord(v.reportName).c_str());
  // Both records get the same float, so the settings and the design agree.
  st.Cover = f.Cover = static_cast<float>(v.cover);
  st.MinProjection = f.MinProjection = static_cast<float>(v.minProjection);
  f.BarBendLength = v.bendLength;
  StoreTaperOffset(v.taperOffsetIndex, st, f);
  StoreRoundOff(v.roundOffIndex, st, f);
}

// When a check fails, st, f and units are all left untouched.
FootingSettingsCheck ApplyFootingSettings(const FootingSettingsValues& v, FootSettingsRecord& st, FootDataRecord& f,
                                          int& units) {
  const FootingSettingsCheck check = CheckFootingSettings(v);
  if (check == FootingSettingsCheck::Ok) StoreFootingSettings(v, st, f, units);
  return check;
}

void StoreFootingSettings(const FootingSettingsValues& v) {
  // Starts from the set in force, so whatever the dialog doesn't edit survives when the whole set
  // is stored back.
  FootingSettingsSet set = CurrentFootingSettings();
  StoreFootingSettings(v, set.record, set.data, set.units);
  StoreFootingSettings(set);
}

bool ReadFootingSettings(shell::SessionReader& r, FootingSettingsValues& v) {
  FootingSettingsSet set{v.units, FootSettings, FootData};
  // Lays the dialog's present values over copies of the records, so a setting the block doesn't
  // change keeps what v held and not what was last stored.
  StoreFootingSettings(v, set.record, set.data, set.units);
  FootingInputs unused;  // member keys are passed over in settings-only mode
  const bool ok = ReadFootingBlock(r, 1, unused, set);
  // Done whatever ok says, so v can change even when the read fails.
  v = FootingSettingsOf(set.record, set.data, set.units);
  return ok;
}

// Index and distance change together or not at all: -1 or an index past the table leaves both as
// they were.
void StoreTaperOffset(int index, FootSettingsRecord& st, FootDataRecord& f) {
  if (index < 0 || index >= static_cast<int>(std::size(kTaperOffsets))) return;
  st.TaperOffsetIndex = index;
  f.TaperOffset = kTaperOffsets[index];
}

// The same rule for the round-off step.
void StoreRoundOff(int index, FootSettingsRecord& st, FootDataRecord& f) {
  if (index < 0 || index >= static_cast<int>(std::size(kRoundOffSteps))) return;
  st.RoundOffIndex = index;
  f.RoundOffStep = kRoundOffSteps[index];
}

}  // namespace pages
