// The column drawing: the designed section inside the page's drawing frame
// with its title and dimensions, the main bars of every layer and their text,
// the lateral ties of the tie pattern with their label, the same ties drawn
// apart one by one in a grid under the section's title, each with its legs
// and diameter, and the credit line. Draws through the device
// context only; never shows a message.
#pragma once

#include "column_detailing.h"
#include "column_run.h"
#include "dc.h"
#include "member_core.h"

namespace pages {

// The Column page's drawing origin: the drawing's coordinates place the
// frame's top-left corner at this point.
inline constexpr POINT kColumnDrawingOrigin{360, 10};

struct ColumnDrawing {
  const ColumnSection* section = nullptr;  // of the last Design; null: nothing to draw
  const CColumnSteelDetail* detail = nullptr;
  const CColumnStirrupTable* table = nullptr;
  int arrangement = 0;  // ColumnSettings.Arrangement
  int linkRound = 25;   // ColumnSettings.LinkRound
};

// Draws into frame-local coordinates of the Column page's frame (origin
// kColumnDrawingOrigin), with the colour slots as they are filled (0 to 8).
void DrawColumn(DeviceContext& dc, const DrawingFrame& frame, const ColumnDrawing& in);

extern const char* const kColumnTiesNotDefined;

}  // namespace pages
