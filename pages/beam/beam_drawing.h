// The beam drawing, without widgets: the elevation along the span (stirrup
// zones, main bar layers of the three sections, side-face bars) or the three
// sections (bars, links, side-face bars), from the page's committed inputs and
// the outcome of the last Design. The paint works nothing out.
#pragma once

#include "beam_run.h"
#include "dc.h"
#include "member_core.h"
#include "stirrup_table.h"

namespace pages {

struct BeamDrawing {
  const BeamInputs& inputs;       // sizes as typed (committed), in the beam's units
  const BeamOutcome& outcome;     // the last Design
  const CBeamSteelDetail& detail; // its bar layout
  const CBeamStirrupTable& stirrups;
  bool hasDesign = false;
  int viewFlag = 1;               // 1 elevation, 0 sections
};

// Draws into frame-local coordinates of the Beam page's frame (origin 10, 370).
void DrawBeam(DeviceContext& dc, const DrawingFrame& frame, const BeamDrawing& beam);

}  // namespace pages
