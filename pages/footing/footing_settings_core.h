// The rules of the footing settings dialog without its widgets: the values
// it edits, the checks that OK makes before anything is stored, and the
// stores.
#pragma once

#include <string>

#include "footing_records.h"
#include "session_block.h"
#include "settings_core.h"

namespace pages {

// The dialog's values as the controls hold them (the common ones, units,
// colour, report name and bars in use, in SettingsValues), and the grade
// selections and the new-design flag that "Read..." brings along.
struct FootingSettingsValues : SettingsValues {
  FootingSettingsValues() { reportName = "FootOutput.txt"; }
  int tapered = 0;
  int square = 0;
  int equalProjection = 0;
  int useConcreteShear = 1;
  double cover = 40;
  double minProjection = 300;
  int bendLength = 450;
  int taperOffsetIndex = 1;
  int roundOffIndex = 0;
  int concreteIndex = 1, steelIndex = 1;
  int newDesign = 1;
  bool operator==(const FootingSettingsValues&) const = default;
};

FootingSettingsValues FootingSettingsOf(const FootSettingsRecord& st, const FootDataRecord& f, int units);

enum class FootingSettingsCheck {
  Ok,
  CoverZero,
  MinProjectionZero,
  ReportName,  // its first word is no plain file name of at most 99 characters
  BendLength,  // outside 300 to 32000
};

// Checks every value in the order the dialog reports them; the report name
// is the first blank-free word of the typed text.
FootingSettingsCheck CheckFootingSettings(const FootingSettingsValues& v);
const char* FootingSettingsMessage(FootingSettingsCheck check);
// The report name that OK stores: the first blank-free word.
std::string FirstWord(const std::string& text);

// Stores the values of a checked dialog: the footing settings, the settings
// fields of the design record (cover and minimum projection into both) and
// the unit system.
void StoreFootingSettings(const FootingSettingsValues& v, FootSettingsRecord& st, FootDataRecord& f, int& units);
// OK's store: checked values into the footing settings in force.
void StoreFootingSettings(const FootingSettingsValues& v);

// OK: checks every value and stores them all only when every check passes.
FootingSettingsCheck ApplyFootingSettings(const FootingSettingsValues& v, FootSettingsRecord& st, FootDataRecord& f,
                                          int& units);

// "Read...": the footing block's settings into v (nothing else changes).
bool ReadFootingSettings(shell::SessionReader& r, FootingSettingsValues& v);

// The lists' stores: the selection and the value it stands for.
void StoreTaperOffset(int index, FootSettingsRecord& st, FootDataRecord& f);
void StoreRoundOff(int index, FootSettingsRecord& st, FootDataRecord& f);

}  // namespace pages
