// Drawing primitives of the engine: lines, rectangles, polygons, ellipses (bar
// sections), arcs drawn as chords, text, dimension lines with ticks and text,
// and leaders with a shoulder and a label. Every function creates the pens,
// brushes and fonts it needs, selects them into the device context, draws,
// selects the previous objects back and deletes what it created. Coordinates
// are device pixels, y growing downwards; colours are COLORREF values; pen
// styles are the PS_* numbers of dc.h.
#pragma once

#include "dc.h"
#include "export.h"

// A point in space for ScaleFixedPoint.
struct Point3F {
  float x;
  float y;
  float z;
};

// The background colour that DrawLine leaves in the device context; it colours
// the gaps of dashed and dotted pens.
constexpr COLORREF kLineGapColour = RGB(224, 223, 227);

// Line from (x1, y1) to (x2, y2), end pixel excluded. Leaves the background
// colour at kLineGapColour and the current position at (x2, y2). Nonzero when
// the pen was deleted.
VAREK_API int DrawLine(int x1, int y1, int x2, int y2, COLORREF colour, int penStyle,
                       DeviceContext* dc, int penWidth);
// Rectangle with a solid outline; filled with fillColour when filled != 0,
// else hollow. Nonzero when the brush was deleted.
VAREK_API int DrawRectangle(int left, int top, int right, int bottom, int filled, DeviceContext* dc,
                            COLORREF penColour, COLORREF fillColour, int penWidth);
// Sets one pixel; returns the colour set.
VAREK_API COLORREF DrawPoint(int x, int y, COLORREF colour, DeviceContext* dc);
// Closed polygon (alternate fill). noOutline draws without outline, noFill
// without fill. Nonzero when the brush was deleted.
VAREK_API int DrawPolygon(const POINT* points, int count, DeviceContext* dc, int penStyle,
                          COLORREF penColour, COLORREF fillColour, int noFill, int noOutline,
                          int penWidth);
// Filled ellipse inscribed in the box, 1-pixel outline. Nonzero when the brush
// was deleted.
VAREK_API int DrawEllipse(int left, int top, int right, int bottom, DeviceContext* dc, int penStyle,
                          COLORREF penColour, COLORREF fillColour);
// Arc about (cx, cy) from startAngle to endAngle (degrees, counter-clockwise on
// the screen from the positive x direction, either direction of travel) as
// chords of angleStep degrees. A step of zero or less draws nothing. Nonzero
// when the pen was deleted.
VAREK_API int DrawArc(DeviceContext* dc, int cx, int cy, float radius, float startAngle,
                      float endAngle, float angleStep, int penStyle, int penWidth, COLORREF colour);
// printf-style text drawn at (x, y - height) with the context's alignment. The
// text is cut at 149 bytes, between UTF-8 characters. Returns the number of
// bytes drawn.
VAREK_API int WindowText(DeviceContext* dc, int height, COLORREF colour, int x, int y,
                         const char* format, ...) __attribute__((format(printf, 6, 7)));
// Text in Arial of the given cell height at (x, y) with the TA_* alignment;
// vertical text reads upwards. Returns 0.
VAREK_API int DrawWindowText(DeviceContext* dc, int height, COLORREF colour, int x, int y,
                             int vertical, const char* text, int underline, unsigned alignment);
// Width and height of a text as DrawWindowText draws it upright with the
// given cell height (the context's font metrics); a drawing lays its labels
// out by them.
VAREK_API SIZE WindowTextExtent(DeviceContext* dc, int height, const char* text);
// Dimension line with extension lines, 45-degree ticks and its text. Vertical
// when x1 == x2. offset moves it away from the measured points by 1.2 text
// sizes (side set: left or up). placement 0 centres the text over the line,
// 1 puts it beyond the second end, 2 before the first end, and
// kDimensionTextFitted centres it when it clears both ticks (a tick reaches
// half the text size along the line past its end, its pen half its width
// further; a pixel is left free), else puts it beyond the right or the upper
// end. Returns the result of its last line.
inline constexpr int kDimensionTextFitted = 3;
VAREK_API int DrawDimension(int x1, int y1, int x2, int y2, COLORREF lineColour, int penStyle,
                            DeviceContext* dc, int penWidth, const char* text, COLORREF textColour,
                            int textSize, int side, int offset, int placement);
// Leader from (x1, y1) to (x2, y2), a shoulder of one text size (side set:
// upwards, else to the right) and the label; shift 0, 1, 2 moves the label by
// 0, half or one text size. Returns 0.
VAREK_API int DrawAnnotation(int x1, int y1, int x2, int y2, COLORREF lineColour, int penStyle,
                             DeviceContext* dc, int penWidth, const char* text,
                             COLORREF textColour, int textSize, int side, int shift,
                             unsigned alignment);
// 1 when some entry's first bar and some entry's second bar are each bar 1 or
// the last bar; 0 otherwise or when there are no entries. types is not read.
VAREK_API int AreEndMainBarsCovered(int lastBar, int count, const int* types, const int* firsts,
                                    const int* seconds);
// Moves each point towards (factor < 1) or away from the fixed point.
VAREK_API void ScaleFixedPoint(Point3F* points, float fixedX, float fixedY, float fixedZ,
                               float factor, int count);
