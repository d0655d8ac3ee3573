// The isolated footing's drawing: the plan with the column, centre lines,
// dimensions, the taper ring and both bar directions with their labels, and
// below it the section along z with the column stub, the taper, the bottom
// bars by layer and the column bars bent into the footing; the credit line.
// Draws through the device context only, in frame-local coordinates (0, 0 is
// the frame's top-left corner), with the colour slots already filled.
#pragma once

#include "dc.h"
#include "footing_records.h"

namespace pages {

// The drawing frame, frame-local: (0, 0, width, height).
struct FootingFrame {
  int width = 0;
  int height = 0;
};

// Scale in millimetres per device unit, 0 when nothing can be drawn (no
// plan, a frame too small).
double FootingDrawingScale(const FootDataRecord& f, const FootingFrame& frame);

// Draws the footing of the record with its identifier. Draws nothing when the
// scale is 0.
void DrawFooting(DeviceContext& dc, const FootingFrame& frame, const FootDataRecord& f, const char* id);

}  // namespace pages
