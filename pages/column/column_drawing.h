// The column drawing: the designed section inside the page's drawing frame
// with its title and dimensions, the main bars of every layer and their text,
// the lateral ties of the tie pattern with their label, the same ties drawn
// apart one by one along an arc, and the credit line. Draws through the device
// context only; never shows a message.
#pragma once

#include "column_detailing.h"
#include "column_run.h"
#include "dc.h"

namespace pages {

// Where the column drawing's coordinates place the frame: the frame's corner
// lies at this point of the drawing's coordinates.
inline constexpr POINT kColumnDrawingOrigin{360, 10};

struct ColumnDrawingInput {
  RECT frame{0, 0, 0, 0};  // the drawing frame in its own client coordinates
  const ColumnSection* section = nullptr;  // null: nothing to draw
  const CColumnSteelDetail* detail = nullptr;
  const CColumnStirrupTable* table = nullptr;
  int arrangement = 0;  // ColumnSettings.Arrangement
  int linkRound = 25;   // ColumnSettings.LinkRound
};

// Draws with the colour slots as they are filled (slots 0 to 8).
void DrawColumn(DeviceContext& dc, const ColumnDrawingInput& in);

extern const char* const kColumnTiesNotDefined;

}  // namespace pages
