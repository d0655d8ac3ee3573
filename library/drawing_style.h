// The drawings' one style. Each kind of text or line a drawing makes is a
// role: a title, a dimension, a bar label, the credit line, an outline, a
// bar... Each role states once its text size, its colours and its pen, and a
// drawing passes the role to the helpers here instead of sizes, colour slots
// and pens of its own: changing a role (the size of every dimension figure,
// say) is one edit here. A drawing that needs a variant derives it from a
// role (another colour, a wider pen), so the rest stays shared.
//
// The helpers draw through the primitives of drawing.h, which stay as the
// export table has them.
#pragma once

#include <string>

#include "dc.h"

namespace engine {

// What each drawing colour slot (DrawColours of tables.h) colours. The colour
// setting fills them; a result no longer current has them greyed.
enum DrawSlot : int {
  kOutlineSlot = 0,        // outlines, centre lines, the credit line
  kBarSlot = 1,            // main bars; a combined footing's column ids and loads
  kStirrupSlot = 2,        // stirrups, ties and links
  kSideFaceBarSlot = 3,    // side-face bars
  kDimensionLineSlot = 4,  // dimension lines, extension lines and ticks
  kDimensionTextSlot = 5,  // dimension figures
  kTitleSlot = 6,          // titles
  kLeaderSlot = 7,         // leaders of bar labels
  kLabelSlot = 8,          // bar labels and other texts naming a part
  kFirstGraphSlot = 9,     // a combined footing's four diagrams: line and fill slots in pairs from here
};

// A role's colour: a drawing colour slot, or a colour of its own that no
// setting changes (the nomenclature pictures, a diagram's black axes).
struct Ink {
  int slot = -1;
  COLORREF fixed = 0;
  COLORREF Colour() const;
};
constexpr Ink SlotInk(int slot) { return Ink{slot, 0}; }
constexpr Ink FixedInk(COLORREF colour) { return Ink{-1, colour}; }

// A role: the text's cell height and colour, and the colour, style and width
// of its pen (a dimension's or leader's lines, an outline, a bar).
struct DrawRole {
  int size = 0;
  Ink text;
  Ink line;
  int penStyle = PS_SOLID;
  int penWidth = 1;
  bool underline = false;

  constexpr DrawRole WithText(Ink ink) const {
    DrawRole r = *this;
    r.text = ink;
    return r;
  }
  constexpr DrawRole WithLine(Ink ink) const {
    DrawRole r = *this;
    r.line = ink;
    return r;
  }
  constexpr DrawRole WithStyle(int style) const {
    DrawRole r = *this;
    r.penStyle = style;
    return r;
  }
  constexpr DrawRole WithWidth(int width) const {
    DrawRole r = *this;
    r.penWidth = width;
    return r;
  }
  constexpr DrawRole Underlined() const {
    DrawRole r = *this;
    r.underline = true;
    return r;
  }
};

// ---- text roles ------------------------------------------------------------
// A drawing's title: the member's id and sizes under its picture.
inline constexpr DrawRole kTitleRole{21, SlotInk(kTitleSlot), SlotInk(kTitleSlot), PS_SOLID, 1, true};
// A dimension: its figure, its line and ticks (the ticks reach half the text
// size past the line's ends).
inline constexpr DrawRole kDimensionRole{15, SlotInk(kDimensionTextSlot), SlotInk(kDimensionLineSlot)};
// A bar's label at the end of its leader, where the view leaves it room (an
// elevation, a plan, a column's section).
inline constexpr DrawRole kLabelRole{16, SlotInk(kLabelSlot), SlotInk(kLeaderSlot)};
// A bar's label where many share little room (a beam's three sections, a
// slab's plan and sections, a combined footing's detail).
inline constexpr DrawRole kSmallLabelRole{14, SlotInk(kLabelSlot), SlotInk(kLeaderSlot)};
// A text naming a part or standing for a view: a column's id, a diagram's
// title, the caption under a tie shape, a view's "no results".
inline constexpr DrawRole kCaptionRole{15, SlotInk(kLabelSlot), SlotInk(kLeaderSlot)};
// Figures and notes beside a picture: loads, diagram values, an axis.
inline constexpr DrawRole kNoteRole{14, SlotInk(kLabelSlot), SlotInk(kLeaderSlot)};
// A warning in place of what cannot be drawn.
inline constexpr DrawRole kWarningRole{21, FixedInk(RGB(255, 0, 0)), FixedInk(RGB(255, 0, 0))};
// The credit line, reading upwards beside the drawing.
inline constexpr DrawRole kCreditRole{12, SlotInk(kOutlineSlot), SlotInk(kOutlineSlot), PS_SOLID, 1, true};

// ---- line roles ------------------------------------------------------------
inline constexpr DrawRole kOutlineRole{0, SlotInk(kOutlineSlot), SlotInk(kOutlineSlot), PS_SOLID, 2};
inline constexpr DrawRole kCentreLineRole{0, SlotInk(kOutlineSlot), SlotInk(kOutlineSlot), PS_DASHDOT, 1};
inline constexpr DrawRole kBarRole{0, SlotInk(kBarSlot), SlotInk(kBarSlot), PS_SOLID, 2};
inline constexpr DrawRole kStirrupRole{0, SlotInk(kStirrupSlot), SlotInk(kStirrupSlot), PS_SOLID, 2};
inline constexpr DrawRole kSideFaceBarRole{0, SlotInk(kSideFaceBarSlot), SlotInk(kSideFaceBarSlot), PS_SOLID, 2};

// ---- helpers -----------------------------------------------------------------

// The role's text at (x, y) with the TA_* alignment.
void DrawRoleText(DeviceContext& dc, const DrawRole& role, int x, int y, const std::string& text, unsigned align);
// Width and height of the role's text as DrawRoleText draws it.
SIZE RoleTextExtent(DeviceContext& dc, const DrawRole& role, const std::string& text);

// Where a dimension's line stands: on the measured points, or moved 1.2 text
// sizes off them, to the left of a vertical one or above a horizontal one,
// or to the right or below.
enum class DimensionLine { kOnPoints, kLeftOrAbove, kRightOrBelow };
// Where its figure stands (DrawDimension's placement): centred over the
// line, beyond the second end, before the first end, centred where it clears
// the ticks and else beyond the right or upper end, or not drawn (the
// drawing places it itself).
enum DimensionFigure : int {
  kFigureCentred = 0,
  kFigureAfter = 1,
  kFigureBefore = 2,
  kFigureFitted = 3,  // kDimensionTextFitted
  kFigureApart = 4,
};
// A dimension from a to b with its figure in the role's size and colours.
void DrawRoleDimension(DeviceContext& dc, const DrawRole& role, POINT a, POINT b, const std::string& figure,
                       DimensionLine line, DimensionFigure place);

// Where a leader's shoulder turns: to the right with the label upright after
// it, or upwards with the label reading upwards.
enum class Shoulder { kRight, kUp };
// How far the label stands off its shoulder: on it, or half or one text size
// off (above a shoulder to the right, left of an upward one).
enum LabelOffset : int { kOnShoulder = 0, kHalfText = 1, kWholeText = 2 };
// A leader from a to b, a shoulder of one text size and the label, in the
// role's size and colours.
void DrawRoleLeader(DeviceContext& dc, const DrawRole& role, POINT a, POINT b, const std::string& label,
                    Shoulder shoulder, LabelOffset offset, unsigned align);

// The credit line, reading upwards: its cell right of x, its start at y.
void DrawCreditLine(DeviceContext& dc, int x, int y);

// A line, a hollow box (a solid outline), a hollow polygon and a filled dot
// (a bar cut by a section) in the role's line colour and pen; the dot has a
// 1-pixel outline.
void DrawRoleLine(DeviceContext& dc, const DrawRole& role, int x1, int y1, int x2, int y2);
void DrawRoleBox(DeviceContext& dc, const DrawRole& role, int left, int top, int right, int bottom);
void DrawRolePolygon(DeviceContext& dc, const DrawRole& role, const POINT* points, int count);
void DrawRoleDot(DeviceContext& dc, const DrawRole& role, int left, int top, int right, int bottom);

}  // namespace engine
