// The slab drawing, without widgets: the designed panel in plan with its
// span-direction mark, title and span dimensions, the bottom bars both ways
// and the top bars over the supports curtailed at the curtailment ratio, the
// two sections with the cut bars as dots, the bar labels and the credit line.
// Drawn from a design outcome in the drawing frame's own coordinates; a
// frame or an outcome that cannot be drawn draws nothing.
#pragma once

#include "dc.h"
#include "member_core.h"
#include "slab_run.h"

namespace pages {

// Draws the designed panel of the outcome into the frame (frame-local
// coordinates; the colour slots and the context's state are the caller's).
// Nothing is drawn for an outcome without a design.
void DrawSlab(DeviceContext& dc, const DrawingFrame& frame, const SlabOutcome& outcome);

// Upper bound of the dots drawn for one row of cut bars.
inline constexpr int kSlabMaxDots = 400;

}  // namespace pages
