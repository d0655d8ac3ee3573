/*
 * Provides GDI-style pens, brushes, fonts and a device context on top of a set of Do... drawing
 * functions. Objects are made by the Create functions or taken from a shared stock table, and each
 * carries a count of the contexts it is selected in, which DeleteObject consults. A context keeps
 * both the selected object and a copy of its properties in state_. The public drawing calls check
 * or order their arguments and then pass them to the matching Do... function.
 */
#include "dc.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <utility>

namespace {

// Counts objects made through NewObject and not yet deleted; stock objects are built without it
// and so stay out of the count.
std::atomic<int> g_live{0};

// Makes a stock object on first request and returns the same pointer from then on; a number
// outside the table gives null.
GdiObject* Stock(int which) {
  // Stock objects are made once and never freed.
  static GdiObject* objects[18] = {};
  if (which < 0 || which >= 18) return nullptr;
  if (objects[which]) return objects[which];
  GdiObject* o = nullptr;
  switch (which) {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH: {
      static const int grey[] = {255, 192, 128, 64, 0};
      o = new GdiObject{GdiKind::Brush, false, 0, {}, {}, {}};
      // The stock number is itself the index, which needs the five brushes to run from 0 for white
      // to 4 for black as in the Windows API: LTGRAY_BRUSH is 1 and gives 192.
      int g = grey[which];
      o->brush = BrushSpec{false, RGB(g, g, g)};
      break;
    }
    case NULL_BRUSH:
      o = new GdiObject{GdiKind::Brush, false, 0, {}, {}, {}};
      o->brush = BrushSpec{true, 0};
      break;
    case WHITE_PEN:
      o = new GdiObject{GdiKind::Pen, false, 0, {}, {}, {}};
      o->pen = PenSpec{PS_SOLID, 1, RGB(255, 255, 255)};
      break;
    case BLACK_PEN:
      o = new GdiObject{GdiKind::Pen, false, 0, {}, {}, {}};
      o->pen = PenSpec{PS_SOLID, 1, 0};
      break;
    case NULL_PEN:
      o = new GdiObject{GdiKind::Pen, false, 0, {}, {}, {}};
      o->pen = PenSpec{PS_NULL, 1, 0};
      break;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
      o = new GdiObject{GdiKind::Font, false, 0, {}, {}, {}};
      o->font.lfHeight = 16;
      o->font.lfWeight = which == SYSTEM_FONT ? FW_BOLD : FW_NORMAL;
      o->font.lfFaceName = "Liberation Sans";
      break;
    default:
      // A number inside the table but without a case leaves its slot null, so a later request ends
      // here again.
      return nullptr;
  }
  // This flag is what makes DeleteObject leave the shared object alone.
  o->stock = true;
  objects[which] = o;
  return o;
}

GdiObject* NewObject(GdiKind kind) {
  ++g_live;
  return new GdiObject{kind, false, 0, {}, {}, {}};
}

// Accepts two opposite corners in either order: (10, 5) and (2, 20) become left 2, top 5, right
// 10, bottom 20.
RECT Normalised(int l, int t, int r, int b) {
  return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

}  // namespace

// The caller owns the pen and gives it back through DeleteObject, once no context has it selected.
HPEN CreatePen(int style, int width, COLORREF color) {
  GdiObject* o = NewObject(GdiKind::Pen);
  o->pen = PenSpec{style, width, color};
  return o;
}

HBRUSH CreateSolidBrush(COLORREF color) {
  GdiObject* o = NewObject(GdiKind::Brush);
  o->brush = BrushSpec{false, color};
  return o;
}

HFONT CreateFontIndirect(const LOGFONT& lf) {
  GdiObject* o = NewObject(GdiKind::Font);
  o->font = lf;
  return o;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight,
                 unsigned italic, unsigned underline, unsigned strikeOut, unsigned charSet,
                 unsigned outPrecision, unsigned clipPrecision, unsigned quality,
                 unsigned pitchAndFamily, const char* face) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  // The unsigned arguments keep their low byte only, so a flag passed as 256 would arrive as 0.
  lf.lfItalic = static_cast<unsigned char>(italic);
  lf.lfUnderline = static_cast<unsigned char>(underline);
  lf.lfStrikeOut = static_cast<unsigned char>(strikeOut);
  lf.lfCharSet = static_cast<unsigned char>(charSet);
  lf.lfOutPrecision = static_cast<unsigned char>(outPrecision);
  lf.lfClipPrecision = static_cast<unsigned char>(clipPrecision);
  lf.lfQuality = static_cast<unsigned char>(quality);
  lf.lfPitchAndFamily = static_cast<unsigned char>(pitchAndFamily);
  lf.lfFaceName = face ? face : "";
  return CreateFontIndirect(lf);
}

HGDIOBJ GetStockObject(int which) { return Stock(which); }

// Returns 0 for null and for an object still selected in a context, which stays alive; select
// another object first, then delete. A stock object reports success but is not freed.
int DeleteObject(HGDIOBJ obj) {
  if (!obj) return 0;
  if (obj->stock) return 1;
  if (obj->selected > 0) return 0;
  --g_live;
  delete obj;
  return 1;
}

int LiveGdiObjectCount() { return g_live.load(); }

DeviceContext::DeviceContext()
    : pen_(Stock(BLACK_PEN)), brush_(Stock(WHITE_BRUSH)), font_(Stock(SYSTEM_FONT)) {
  // The default objects are counted like any other selection, so SelectObject and the destructor
  // can lower the count without asking where the object came from.
  pen_->selected++;
  brush_->selected++;
  font_->selected++;
  state_.pen = pen_->pen;
  state_.brush = brush_->brush;
  state_.font = font_->font;
}

DeviceContext::~DeviceContext() {
  // A context being released gives up its selections, as a released GDI
  // context does; objects still selected can then be deleted by their owner.
  pen_->selected--;
  brush_->selected--;
  font_->selected--;
}

// The object's kind picks the slot it replaces. The previous object is returned so that the caller
// can select it back, which also releases the new one for deletion. The properties are copied into
// state_, the copy that drawing state is kept in.
HGDIOBJ DeviceContext::SelectObject(HGDIOBJ obj) {
  if (!obj) return nullptr;
  HGDIOBJ* slot = nullptr;
  switch (obj->kind) {
    case GdiKind::Pen:
      slot = &pen_;
      state_.pen = obj->pen;
      break;
    case GdiKind::Brush:
      slot = &brush_;
      state_.brush = obj->brush;
      break;
    case GdiKind::Font:
      slot = &font_;
      state_.font = obj->font;
      break;
  }
  HGDIOBJ previous = *slot;
  // Selecting the object already in the slot is harmless: its count goes down and up again, and
  // the same pointer is returned.
  previous->selected--;
  obj->selected++;
  *slot = obj;
  return previous;
}

HGDIOBJ DeviceContext::GetCurrentObject(GdiKind kind) const {
  switch (kind) {
    case GdiKind::Pen:
      return pen_;
    case GdiKind::Brush:
      return brush_;
    case GdiKind::Font:
      return font_;
  }
  return nullptr;
}

// Each of these setters returns the value it replaces, so a caller can restore it after drawing.
COLORREF DeviceContext::SetTextColor(COLORREF c) { return std::exchange(state_.textColor, c); }
COLORREF DeviceContext::SetBkColor(COLORREF c) { return std::exchange(state_.bkColor, c); }
int DeviceContext::SetBkMode(int mode) { return std::exchange(state_.bkMode, mode); }
unsigned DeviceContext::SetTextAlign(unsigned flags) { return std::exchange(state_.textAlign, flags); }
int DeviceContext::SetROP2(int rop) { return std::exchange(state_.rop2, rop); }

POINT DeviceContext::MoveTo(int x, int y) { return std::exchange(state_.position, POINT{x, y}); }

// The end point becomes the current position before the line is drawn, so consecutive calls join
// up; the old position is passed on separately.
int DeviceContext::LineTo(int x, int y) {
  POINT from = state_.position;
  state_.position = POINT{x, y};
  DoLine(from, POINT{x, y});
  return 1;
}

int DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  DoRectangle(Normalised(left, top, right, bottom));
  return 1;
}

int DeviceContext::Ellipse(int left, int top, int right, int bottom) {
  DoEllipse(Normalised(left, top, right, bottom));
  return 1;
}

// Refuses null and fewer than two points, which also keeps a negative count from forming an
// invalid range for the copy.
int DeviceContext::Polygon(const POINT* points, int count) {
  if (!points || count < 2) return 0;
  DoPolygon(std::vector<POINT>(points, points + count));
  return 1;
}

int DeviceContext::Polyline(const POINT* points, int count) {
  if (!points || count < 2) return 0;
  DoPolyline(std::vector<POINT>(points, points + count));
  return 1;
}

// Draws n points as n - 1 separate lines, 4 points as 3, without closing the figure. It goes
// straight to DoLine, so the current position does not move.
void DeviceContext::DoPolyline(const std::vector<POINT>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) DoLine(points[i - 1], points[i]);
}

COLORREF DeviceContext::SetPixel(int x, int y, COLORREF c) { return DoSetPixel(x, y, c); }

int DeviceContext::TextOut(int x, int y, std::string_view text) {
  DoTextOut(x, y, text);
  return 1;
}

SIZE DeviceContext::GetTextExtent(std::string_view text) const { return DoTextExtent(text); }

// Estimates each byte of the text as half the font height wide: 5 characters at height 16 give 40
// by 16. The sign of the height is ignored, and a height of 0 counts as 12.
SIZE ApproximateTextExtent(const LOGFONT& font, std::string_view text) {
  // Worked in 64 bits and saturated: the most negative height and long texts
  // must not overflow.
  const long long h = font.lfHeight == 0 ? 12 : std::llabs(static_cast<long long>(font.lfHeight));
  // Capping the length at 2^30 keeps the product within 2^61, since the height is at most 2^31;
  // sat then cuts the result to the int range.
  const long long w = static_cast<long long>(std::min<std::size_t>(text.size(), 1u << 30)) * h / 2;
  auto sat = [](long long v) { return static_cast<int>(std::min<long long>(v, 2147483647LL)); };
  return SIZE{sat(w), sat(h)};
}
