// The column drawing: the designed section inside the page's drawing frame
// with its title and dimensions, the main bars of every layer and their text,
// the lateral ties of the tie pattern with their label, the same ties drawn
// apart one by one in a grid under the section's title, each with its legs
// and diameter, and the credit line. Draws through the device
// context only; never shows a message.
#pragma once

#include <string>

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

// The ties of one face as the drawing draws them: the outer-layer bars along
// it, the legs the tie rule asks for (IS 456 26.5.3.2 (b)), the pattern kind
// and the pattern (null when the table has none).
struct ColumnTieFace {
  bool tied = false;  // the face has ties drawn (or would, had the table a pattern)
  int bars = 0, legs = 0, kind = 0;
  const StirrupDefinition* pattern = nullptr;
};
// The lateral ties of a laid-out column: drawn only when the layout is
// detailed and the tie patterns are loaded; their diameter and pitch
// (26.5.3.2 (c)); the face of the bars along the depth (tied by closed ties)
// and the face of the bars along the breadth (by links).
struct ColumnTies {
  bool drawn = false;
  int diameter = 0, spacing = 0;
  ColumnTieFace depth, breadth;
  // A tied face whose pattern the table lacks.
  bool Missing() const { return (depth.tied && !depth.pattern) || (breadth.tied && !breadth.pattern); }
};
ColumnTies ColumnTiesOf(const ColumnDrawing& in);
// The ties as a line of the report: "Ties: 8# @ 175; along the depth 4 bars,
// 4 held (ties); along the breadth 6 bars, 4 held (tie + links)" ("Ties:
// none drawn" when they are not).
std::string ColumnTiesText(const ColumnTies& ties);

extern const char* const kColumnTiesNotDefined;

}  // namespace pages
