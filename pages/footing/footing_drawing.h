// The isolated footing's drawing: the plan with the column, centre lines,
// dimensions, the taper ring and both bar directions with their labels, and
// below it the section along z with the column stub, the taper, the bottom
// bars by layer and the column bars bent into the footing; the credit line.
// Draws through the device context only, with the colour slots already
// filled, in the page template's coordinates: the drawing frame's top-left
// corner stands at kFootingDrawingOrigin.
#pragma once

#include "dc.h"
#include "footing_records.h"
#include "member_core.h"

namespace pages {

inline constexpr POINT kFootingDrawingOrigin{470, 20};

// Scale in millimetres per device unit, 0 when nothing can be drawn (no
// plan, a frame too small).
double FootingDrawingScale(const FootDataRecord& f, const DrawingFrame& frame);

// Draws the footing of the record with its identifier. Draws nothing when the
// scale is 0.
void DrawFooting(DeviceContext& dc, const DrawingFrame& frame, const FootDataRecord& f, const char* id);

}  // namespace pages
