// The slab's design run, without widgets: the page's inputs as typed (in the
// slab's unit system) and the slab settings in, the outcome out. The run
// fills the process-wide slab record and identifier, designs the panel
// one-way (Ly/Lx at least 2) or two-way by IS 456 Table 26, checks the span
// to effective depth ratio on request. The bars are laid at spacings rounded
// down to the round-off step, and the page, the drawing and the report give
// these spacings and the areas the bars provide at them. It shows no message:
// its checks are values in its status (clause, values compared, verdict,
// words), and the page shows the notes and the stop check's words.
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

// The checks of a slab Design, by name: a stopped run's check (the last of
// its status) or a check the run made on the way (the span / depth ratio
// when asked for, the shear at d from the supports of a design that went
// through).
enum SlabCheckId {
  kSlabZeroSpan = 1,
  kSlabZeroThickness,
  kSlabZeroCover,
  kSlabInvalidInput,   // a negative, undefined or overflowing value
  kSlabThin,           // engine codes 1 and 2
  kSlabMaxSteel,       // 3
  kSlabDeflection,     // 4: IS 456 23.2.1, Lx / d against the ratio allowed
  kSlabBarDia,         // 5: IS 456 26.5.2.2, the bar against D/8
  kSlabSpacing,        // 6
  kSlabPanelType,      // 7
  kSlabShear,          // 8: IS 456 40.2.1.1, tau_v against k.tau_c
  kSlabDistributionDia,     // 9
  kSlabTopDistributionDia,  // 10
  kSlabUnknownError,   // any other code
};

// The typed values converted from their unit system (in.units) into units,
// which becomes theirs: lengths, forces, moments and loads follow; values
// without units (factors, percentages, bar diameters in mm) stay.
void ConvertSlabInputs(SlabInputs& in, int units);
// The check a slab routine's error code (not 0) stops the design on, made of
// the record it stopped on (designed): its clause, and the values the clause
// compares where the record holds them (a bar's diameter and D/8, Lx / d and
// the ratio allowed). A code of no check stops on kSlabUnknownError.
DesignCheck SlabStopCheckOfCode(int code, const SlabDataRecord& designed);
// The span to effective depth check of IS 456 23.2.1 of the record as
// designed, passed or failed.
DesignCheck SlabSpanDepthCheck(const SlabDataRecord& designed);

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
  // Torsion steel at the corners of a two-way panel (none one-way) and its
  // spacings as shown. The shear at d from the supports is a check of the
  // status (kSlabShear).
  engine::SlabCornerSteel corners{};
  int shownCornerSpacing[2] = {0, 0};  // full corners, half corners
};
// The check of this name the run made (none when it made none): the shear at
// d from the supports of a design that went through, as the page shows it
// and the report prints it.
const DesignCheck* SlabCheckMade(const SlabOutcome& o, int id);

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
