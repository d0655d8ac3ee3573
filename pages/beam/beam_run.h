// The Design of one beam, without widgets: the page's inputs as typed (beam
// units) and the beam settings in, an outcome out. The run converts the
// inputs into newtons and millimetres with the load factor 1.5, designs the
// three sections for bending with torsion, lays out the bars (repeating while
// IS 13920 raises areas), raises the support shears for ductile detailing,
// designs the stirrups and works out the closely spaced zone. It writes the
// beam's data record (the report and the drawing read it) and the detailing
// engine it is given, shows no message of its own and touches no widget.
#pragma once

#include <string>
#include <vector>

#include "beam_curtailment.h"
#include "beam_detailing.h"
#include "beam_inputs.h"
#include "beam_records.h"
#include "run_status.h"
#include "tables.h"

namespace pages {

// The checks of a beam Design, by name (DesignCheck::id). The run makes each
// where it works it out, with the clause that governs it, the value and the
// limit it compares and the words the page shows; RunStatus::StopId() and
// Made() ask for one by its name.
enum BeamCheckId {
  kBeamNoEffectiveDepth = 1,
  kBeamNoRoomForABar,
  kBeamDuctileWithoutSpan,
  kBeamFourPercent,
  kBeamDuctileShearFailed,
  kBeamDuctileNarrow,
  // The section's shear, tau_ve against tau_c,max: passes, or stops the
  // Design.
  kBeamLeftShear,
  kBeamRightShear,
  kBeamMidShear,
  kBeamZeroSize,
  kBeamDeepBeam,
  kBeamLateralStability,
  kBeamOutOfRange,  // sizes, actions or results beyond finite numbers that can be laid out
  kBeamBarsUnsettled,
  kBeamDuctileWidthRatio,
  kBeamDuctileDepthSpan,
  kBeamTensionSpacing,
  kBeamNoSpan,
  kBeamStirrupsTooClose,   // says which stirrup the section needs (the run's figures)
  kBeamNotAnchored,        // says which bars would anchor (the run's figures)
  kBeamSmallerBottomBars,
  kBeamFaceAboveLimit,     // a face above 2.5 % (IS 13920); the words name the face
  kBeamNoBarLayout,        // a face has no usable bar layout: a silent stop (the detailing has said why)
};

// The typed values converted from their unit system (in.units) into units,
// which becomes theirs: lengths, forces, moments and loads follow; values
// without units (factors, percentages, bar diameters in mm) stay.
void ConvertBeamInputs(BeamInputs& in, int units);

// Stirrups at one pitch over a stretch of the span, x from the left support
// (mm); over a lap of a ductile beam, the hoops of IS 13920 6.2.6.
struct StirrupZone {
  double from = 0, to = 0;
  int pitch = 0;  // mm, as shown and drawn
  bool lap = false;
};

// What the drawing needs of the last Design besides the areas.
struct BeamDrawnBars {
  bool sideFlag = false;  // side-face bars are provided
  int sideDia = 0, sideCount = 0;
  int minSpacing = 0;
  int stirrup = 0;  // stirrup diameter the bars lie inside, mm
};

struct BeamOutcome {
  RunStatus status;
  // Per section (BEAM_LEFT, BEAM_MID, BEAM_RIGHT): required areas (mm2),
  // the tension steel percentage the stirrups were designed with (that of
  // the face the section's moment stretches, the smaller where both are),
  // required stirrup spacing (mm).
  double top[3] = {}, bottom[3] = {}, percent[3] = {}, spacing[3] = {};
  // Provided areas of the bar layout, top and bottom face (mm2).
  float provided[3][2] = {};
  // Per section: the stirrup pitch as laid, shown, drawn and reported (mm):
  // the required spacing rounded down to the round-off step of the Design.
  int pitch[3] = {};
  double zone = 0;            // closely spaced zone at each support, mm
  // The smallest effective depth the sections were designed with, mm.
  double effectiveDepth = 0;
  // Per section, top face (0) and bottom face (1): the distance from the face
  // to the centroid of its bars that the section was designed with (mm), at
  // least that of the bars detailed. A face in tension works at the depth D
  // less it, a face in compression at it (d').
  double barDepth[3][2] = {};
  // The bars detailed, per section and face, outer layer first ("3-20# /
  // 2-16#"), and the side-face bars ("" without).
  std::string bars[3][2];
  std::string sideBars;
  BeamDrawnBars drawn;
  // The bars along the span as laid: where each starts and stops, how its
  // ends are anchored and where it is lapped.
  engine::BeamBarLayout layout;
  // The stirrups along the span, left to right.
  std::vector<StirrupZone> stirrupZones;
  // The design shear of each section (factored, N): IS 13920's where it
  // governs a ductile beam.
  double designShear[3] = {};
  // Per face (0 top, 1 bottom): the largest moment between the sections
  // (factored, with the equivalent moment of the torsion, N.mm) and where,
  // when it exceeds the sections' own and the mid span was designed for it;
  // else 0.
  double spanPeak[2] = {}, spanPeakAt[2] = {};
  // The bottom bars were chosen smaller than the Main Bars list's so that
  // they can be anchored.
  bool smallerBottomBars = false;
};

// The selections of the inputs stored in the beam records: list indices and
// layers and legs into the settings, grades and bar diameters into the data;
// the usable diameters follow the bar flags (with none, both diameter
// selections are 0). A selection outside its list leaves its record as it is.
void StoreBeamSelections(const BeamInputs& in, BeamSettingsRecord& st, BeamDataRecord& bd);
// The same into the beam records in force (BeamSettings, BeamData).
void StoreBeamSelections(const BeamInputs& in);

// The Design. Reads the selections from the inputs (StoreBeamSelections has
// stored them), the rules from the settings.
BeamOutcome RunBeamDesign(const BeamInputs& in, const BeamSettingsRecord& st, CBeamSteelDetail& detail);

// A stirrup spacing as shown and drawn: rounded down to the round-off step.
int RoundedSpacing(double spacing, int step);

}  // namespace pages
