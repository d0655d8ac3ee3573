// The Column page's Design command without the page: the inputs as typed in
// the column's unit system and the column settings in, the design and the bar
// layout out. Shows no message and touches no widget; the page shows the
// outcome's message, its results and its drawing.
#pragma once

#include <string>

#include "column_detailing.h"
#include "column_inputs.h"
#include "column_records.h"
#include "run_status.h"
#include "tables.h"

namespace pages {

// The section that a Design laid out, as the drawing shows it (mm).
struct ColumnSection {
  std::string id;
  double B = 0, D = 0, coverB = 0, coverD = 0;
  int designCase = 0;
};

// The checks of a column Design, by name (engine::ColumnCheckId): each made
// by the run as a DesignCheck with its clause, the values compared and its
// words, and left in engine::ColumnChecks for the report.
using enum engine::ColumnCheckId;

// The typed values converted from their unit system (in.units) into units,
// which becomes theirs: lengths, forces, moments and loads follow; values
// without units (factors, percentages, bar diameters in mm) stay.
void ConvertColumnInputs(ColumnInputs& in, int units);
// An effective length is a length of at least half the unsupported length:
// the least IS 456 Annex E gives a column held at both ends.
bool EffectiveLengthAccepted(float leff, float L);
// Why the effective length for the depth (depth true) or for the breadth is
// refused, in the user's units: a first line naming it and its value, a second
// saying what it must be ("" when it is accepted).
std::string EffectiveLengthRefusal(const ColumnInputs& in, bool depth, int units);

struct ColumnOutcome {
  // Its checks: stopped when the section is too small or inadequate (with
  // the check's words) or the design routine gave up (a check without
  // words). A bar layout that could not place every bar is a note; its
  // results are shown all the same.
  RunStatus status;
  int detailCode = 0;  // 0 or the DETAIL_* code of the layout
  // Results in the column's units: areas in mm2, moments unfactored [F.L].
  float designArea = 0, designPercent = 0;
  float providedArea = 0, providedPercent = 0;
  float slenderMz = 0, slenderMy = 0, eccentricMz = 0, eccentricMy = 0;
  ColumnSection section;
  // What the reinforced faces are designed for and how many they are:
  // "Mz: bars on 2 faces", "My: bars on 2 faces", "Mz and My: bars on 4
  // faces" or, for the axially loaded short column, "Axial load: bars on 4
  // faces".
  std::string designedFor;
  bool Designed() const { return !status.stopped; }
};

// The grade selections stored in the records: indices into the settings, the
// strengths into the design record; the usable diameters follow the bar
// flags. A selection outside its list leaves its record as it is.
void StoreColumnSelections(const ColumnInputs& in, ColumnSettingsRecord& st, ColumnDataRecord& cd);
// The same into the column records in force (ColumnSettings, ColumnData).
void StoreColumnSelections(const ColumnInputs& in);
// The inputs' grade selections as the settings hold them.
void ColumnSelectionsFromSettings(const ColumnSettingsRecord& st, ColumnInputs& in);

// Runs Design: converts the inputs into ColumnData (only once they are known
// to be designable), designs the section, rebuilds the usable diameters from
// the bar flags and lays out the main bars in detail.
ColumnOutcome RunColumnDesign(const ColumnInputs& in, ColumnSettingsRecord& settings, CColumnSteelDetail& detail);

}  // namespace pages
