// Device context with the semantics of the Windows graphics device interface:
// pens, brushes and fonts are objects that are created, selected into a
// context (selection returns the object it replaces), and deleted; colours are
// COLORREF values with red in the low byte; coordinates are integer pixels with
// y growing downwards. The engine library draws through this interface only,
// so it needs no GUI; backends record the calls (tests) or paint with Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

typedef std::uint32_t COLORREF;

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xff); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xff); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xff); }

struct POINT {
  int x;
  int y;
  bool operator==(const POINT&) const = default;
};
struct SIZE {
  int cx;
  int cy;
  bool operator==(const SIZE&) const = default;
};
struct RECT {
  int left;
  int top;
  int right;
  int bottom;
  bool operator==(const RECT&) const = default;
};

// Pen styles.
enum : int {
  PS_SOLID = 0,
  PS_DASH = 1,
  PS_DOT = 2,
  PS_DASHDOT = 3,
  PS_DASHDOTDOT = 4,
  PS_NULL = 5,
  PS_INSIDEFRAME = 6
};
// Background modes.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
// Text alignment flags; the reference point is the top of the text cell unless
// TA_BOTTOM or TA_BASELINE is given.
enum : unsigned {
  TA_NOUPDATECP = 0,
  TA_UPDATECP = 1,
  TA_LEFT = 0,
  TA_RIGHT = 2,
  TA_CENTER = 6,
  TA_TOP = 0,
  TA_BOTTOM = 8,
  TA_BASELINE = 24
};
// Raster operations (the two that the program uses and plain copy).
enum : int { R2_XORPEN = 7, R2_NOTXORPEN = 10, R2_COPYPEN = 13 };
// Font weights.
enum : int { FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700 };
// Stock objects.
enum : int {
  WHITE_BRUSH = 0,
  LTGRAY_BRUSH = 1,
  GRAY_BRUSH = 2,
  DKGRAY_BRUSH = 3,
  BLACK_BRUSH = 4,
  NULL_BRUSH = 5,
  HOLLOW_BRUSH = NULL_BRUSH,
  WHITE_PEN = 6,
  BLACK_PEN = 7,
  NULL_PEN = 8,
  SYSTEM_FONT = 13,
  DEFAULT_GUI_FONT = 17
};

struct LOGFONT {
  int lfHeight = 0;  // > 0: cell height (ascent + descent); < 0: character height
  int lfWidth = 0;
  int lfEscapement = 0;  // tenths of a degree, 900 = text reading upwards
  int lfOrientation = 0;
  int lfWeight = FW_NORMAL;
  unsigned char lfItalic = 0;
  unsigned char lfUnderline = 0;
  unsigned char lfStrikeOut = 0;
  unsigned char lfCharSet = 0;
  unsigned char lfOutPrecision = 0;
  unsigned char lfClipPrecision = 0;
  unsigned char lfQuality = 0;
  unsigned char lfPitchAndFamily = 0;
  std::string lfFaceName;
  bool operator==(const LOGFONT&) const = default;
};

struct PenSpec {
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
  bool operator==(const PenSpec&) const = default;
};
struct BrushSpec {
  bool hollow = false;
  COLORREF color = RGB(255, 255, 255);
  bool operator==(const BrushSpec&) const = default;
};

enum class GdiKind { Pen, Brush, Font };

// A graphics object. Created objects belong to the caller until deleted; stock
// objects live for the whole process and ignore deletion.
struct GdiObject {
  GdiKind kind;
  bool stock = false;
  int selected = 0;  // how many contexts hold it selected
  PenSpec pen;
  BrushSpec brush;
  LOGFONT font;
};
typedef GdiObject* HGDIOBJ;
typedef GdiObject* HPEN;
typedef GdiObject* HBRUSH;
typedef GdiObject* HFONT;

HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HFONT CreateFontIndirect(const LOGFONT& lf);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight,
                 unsigned italic, unsigned underline, unsigned strikeOut, unsigned charSet,
                 unsigned outPrecision, unsigned clipPrecision, unsigned quality,
                 unsigned pitchAndFamily, const char* face);
HGDIOBJ GetStockObject(int which);
// Deletes a created object. Returns nonzero on success; a stock object is not
// deleted but reports success; an object still selected into a context is
// refused (0) and stays alive.
int DeleteObject(HGDIOBJ obj);
// Number of created objects alive (tests use it to find leaks of pens and brushes).
int LiveGdiObjectCount();

// Everything that decides how a call draws.
struct DcState {
  PenSpec pen;
  BrushSpec brush;
  LOGFONT font;
  COLORREF textColor = 0;
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  unsigned textAlign = TA_LEFT | TA_TOP;
  int rop2 = R2_COPYPEN;
  POINT position{0, 0};
  bool operator==(const DcState&) const = default;
};

class DeviceContext {
 public:
  DeviceContext();
  virtual ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  // Selection returns the previously selected object of the same kind.
  HGDIOBJ SelectObject(HGDIOBJ obj);
  HGDIOBJ GetCurrentObject(GdiKind kind) const;

  COLORREF SetTextColor(COLORREF c);
  COLORREF GetTextColor() const { return state_.textColor; }
  COLORREF SetBkColor(COLORREF c);
  COLORREF GetBkColor() const { return state_.bkColor; }
  int SetBkMode(int mode);
  int GetBkMode() const { return state_.bkMode; }
  unsigned SetTextAlign(unsigned flags);
  unsigned GetTextAlign() const { return state_.textAlign; }
  int SetROP2(int rop);
  int GetROP2() const { return state_.rop2; }

  POINT MoveTo(int x, int y);
  POINT GetCurrentPosition() const { return state_.position; }
  // Draws from the current position to (x, y), the end pixel excluded.
  int LineTo(int x, int y);
  // Right and bottom are exclusive; inverted corners are normalised.
  int Rectangle(int left, int top, int right, int bottom);
  int Ellipse(int left, int top, int right, int bottom);
  // Closed polygon, alternate fill.
  int Polygon(const POINT* points, int count);
  // Open chain of lines through the points with the current pen, in one
  // stroke: wide pens join at the inner points. The last point's pixel is
  // excluded, as LineTo excludes it; the current position is neither used
  // nor moved. Fewer than two points draw nothing.
  int Polyline(const POINT* points, int count);
  COLORREF SetPixel(int x, int y, COLORREF c);
  // Text at (x, y) by the current alignment, font and colours.
  int TextOut(int x, int y, std::string_view text);
  SIZE GetTextExtent(std::string_view text) const;

  const DcState& State() const { return state_; }

 protected:
  // Backend hooks; the state in force is State().
  virtual void DoLine(POINT from, POINT to) = 0;
  virtual void DoRectangle(const RECT& r) = 0;
  virtual void DoEllipse(const RECT& r) = 0;
  virtual void DoPolygon(const std::vector<POINT>& points) = 0;
  // By default one DoLine per segment; backends that stroke a path at once
  // draw the chain in one stroke.
  virtual void DoPolyline(const std::vector<POINT>& points);
  virtual COLORREF DoSetPixel(int x, int y, COLORREF c) = 0;
  virtual void DoTextOut(int x, int y, std::string_view text) = 0;
  virtual SIZE DoTextExtent(std::string_view text) const = 0;

 private:
  DcState state_;
  HGDIOBJ pen_;
  HGDIOBJ brush_;
  HGDIOBJ font_;
};

// A font's cell metrics as an approximation when no font engine is at hand:
// the cell height is |lfHeight| (12 when 0), the mean character width half of it.
SIZE ApproximateTextExtent(const LOGFONT& font, std::string_view text);
