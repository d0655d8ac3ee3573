// The slab's design run, without widgets: the page's inputs as typed (in the
// slab's unit system) and the slab settings in, the outcome out. The run
// fills the process-wide slab record and identifier, designs the panel
// one-way (Ly/Lx at least 2) or two-way by IS 456 Table 26, checks the span
// to effective depth ratio on request. The bars are laid at spacings rounded
// down to the round-off step, and the page, the drawing and the report give
// these spacings and the areas the bars provide at them. It shows no message:
// a stopped run names the message that the page shows.
#pragma once

#include <string>

#include "run_status.h"
#include "slab_inputs.h"
#include "slab_design.h"
#include "slab_records.h"
#include "tables.h"

namespace pages {

inline constexpr int kSlabHelpId = 1004;

// The radio texts of the panel cases, index = panel type - 1.
extern const char* const kSlabPanelNames[kSlabPanelCount];

// The slab settings as one value: the settings record, the slab's unit system
// and the three settings values that the design record carries.
struct SlabSettingsSet {
  int units = 1;
  SlabSettingsRecord record{};
  float curtailRatio = 0.30f;
  int spacingRound = 25;
  float distributionBarDia = 8;
};
// The process-wide slab settings, and storing them back.
SlabSettingsSet CurrentSlabSettings();
void StoreSlabSettings(const SlabSettingsSet& settings);

// A read of the slab's block stored: the settings, and the identifier when a
// member value was read.
void StoreSlabRead(const SlabInputs& in, const SlabSettingsSet& settings, bool memberRead);

// The list selections stored in the records: indices into the settings, the
// grades' strengths and the bar diameters into the design record (the usable
// diameters follow the bar flags). A selection outside its list leaves its
// record as it is.
void StoreSlabSelections(const SlabInputs& in, SlabSettingsRecord& st, SlabDataRecord& sd);
// The same into the slab records in force (SlabSettings, SlabData).
void StoreSlabSelections(const SlabInputs& in);
// The inputs' list selections as the settings hold them, and the bar
// diameters as the design record holds them.
void SlabSelectionsFromSettings(const SlabSettingsRecord& st, const SlabDataRecord& sd, SlabInputs& in);

// Messages of a slab Design, by id (see SlabRunMessage).
enum SlabMessageId {
  kSlabZeroSpan = 1,
  kSlabZeroThickness,
  kSlabZeroCover,
  kSlabInvalidInput,   // a negative, undefined or overflowing value
  kSlabThin,           // engine codes 1 and 2
  kSlabMaxSteel,       // 3
  kSlabDeflection,     // 4
  kSlabBarDia,         // 5
  kSlabSpacing,        // 6
  kSlabPanelType,      // 7
  kSlabShear,          // 8
  kSlabDistributionDia,     // 9
  kSlabTopDistributionDia,  // 10
  kSlabUnknownError,   // any other code
};
RunMessage SlabRunMessage(int id);

// The typed values converted from their unit system (in.units) into units,
// which becomes theirs: lengths, forces, moments and loads follow; values
// without units (factors, percentages, bar diameters in mm) stay.
void ConvertSlabInputs(SlabInputs& in, int units);
// The message id of an engine error code (0 for 0).
int SlabMessageOfCode(int code);

// Self weight, 25 kN/m3 times the thickness, in the unit system's force per
// length squared.
float SlabSelfWeight(float thickness, int units);

// A spacing as the page shows it: rounded down to a multiple of the step, or
// cut to whole millimetres when the step is 0 (a value within a conversion's
// rounding error below a step counts as the step).
int ShownSpacing(float spacing, int step);

struct SlabOutcome {
  RunStatus status;
  bool designed = false;         // a Design went through
  int errorCode = 0;             // the engine's code when it stopped the run
  bool oneWay = false;
  float selfWeight = 0;          // typed units, for the read-only edit
  // The record as the run left it (newtons and millimetres).
  SlabDataRecord slab{};
  std::string id;
  // Results in mm2 per metre and mm, order: short negative, short positive,
  // long negative, long positive: the steel the moments need, the area of
  // the bars laid and their spacing.
  float astRequired[4] = {0, 0, 0, 0};
  float astProvided[4] = {0, 0, 0, 0};
  int shownSpacing[4] = {0, 0, 0, 0};
  // Torsion steel at the corners of a two-way panel (none one-way), its
  // spacings as shown, and the shear at d from the supports (N/mm2).
  engine::SlabCornerSteel corners{};
  int shownCornerSpacing[2] = {0, 0};  // full corners, half corners
  engine::SlabShear shear{};
};

// The result texts of the torsion steel at the corners whose two edges are
// discontinuous (bothDiscontinuous) or which have one continuous edge, and of
// the shear at d from the supports, as the page shows them: "" without a
// design, "none" where the panel has no such corner.
std::string SlabCornerText(const SlabOutcome& o, bool bothDiscontinuous);
std::string SlabShearText(const SlabOutcome& o);

// Runs the Design command's work. Writes SlabData's input fields and SlabId
// only when the inputs pass their checks; a stopped design leaves the
// record's results cleared, so nothing of an earlier design can be saved
// with the new inputs.
SlabOutcome RunSlabDesign(const SlabInputs& inputs, const SlabSettingsSet& settings);

}  // namespace pages
