// The slab drawing, without widgets: the designed panel in plan with its
// span-direction mark, title and span dimensions, the bottom bars both ways
// and the top bars over the supports curtailed at the curtailment ratio, the
// two sections with the cut bars as dots, the bar labels and the credit line.
// Drawn from a design outcome in the drawing frame's own coordinates
// ((0, 0) to (width, height)); a frame or an outcome that cannot be drawn
// draws nothing.
#pragma once

#include "dc.h"
#include "slab_run.h"

namespace pages {

// Fills the colour slots from the outcome's colour choice, draws with the
// device context's text colour, background colour and mode set as the
// drawing needs them, and restores the three afterwards. Nothing is drawn
// while the outcome holds no design.
void PaintSlabDrawing(DeviceContext& dc, const SlabOutcome& outcome, int width, int height);

// The drawing itself (colour slots and context state already set).
void DrawSlab(DeviceContext& dc, const SlabOutcome& outcome, int width, int height);

// Upper bound of the dots drawn for one row of cut bars.
inline constexpr int kSlabMaxDots = 400;

}  // namespace pages
