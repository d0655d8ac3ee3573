/*
 * Draws a figure that tracks the mouse and takes it away again without a repaint, by drawing it
 * twice with an XOR pen. Points are held in drawing units; two linear mappings, rebuilt when the
 * window or viewport is set, carry them to pixels and back. Once Begin has drawn the first figure,
 * its live end must be known for it to be erased. SetCursorPoint therefore saves the old end
 * before storing the new one, and ShowCursor redraws the old and then the new.
 */
#include "cursor.h"

#include <cmath>

#include "drawing_math.h"
#include "numeric.h"

namespace {

using engine::SatInt;

bool PolyShape(int shape) { return shape == kShapePolyline || shape == kShapePolygon; }

// Selects a pen of the cursor's colour, style and width with the XOR raster
// operation (and a hollow brush) for the lifetime of the object, then puts
// the context back as it was.
class XorPen {
 public:
  // Members are initialised in the order they are declared, so the pen exists before it is
  // selected. dc must not be null; the two callers test it first.
  XorPen(DeviceContext* dc, COLORREF colour, int style, int width)
      : dc_(dc),
        pen_(CreatePen(style, width, colour)),
        oldPen_(dc->SelectObject(pen_)),
        oldBrush_(dc->SelectObject(GetStockObject(HOLLOW_BRUSH))),
        oldRop_(dc->SetROP2(R2_XORPEN)) {}
  ~XorPen() {
    dc_->SetROP2(oldRop_);
    dc_->SelectObject(oldBrush_);
    // The old pen goes back before the delete, because GDI does not delete a pen that is still
    // selected.
    dc_->SelectObject(oldPen_);
    DeleteObject(pen_);
  }
  XorPen(const XorPen&) = delete;
  XorPen& operator=(const XorPen&) = delete;

 private:
  DeviceContext* dc_;
  HPEN pen_;
  HGDIOBJ oldPen_;
  HGDIOBJ oldBrush_;
  int oldRop_;
};

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The last fixed vertex (the first slot while none is fixed).
XYCOORD& LastFixed(Cursor& c) { return c.points[c.pointCount > 0 ? c.pointCount - 1 : 0]; }

// The slot that follows the mouse: after the last fixed vertex for polylines
// and polygons, the anchor for a simple cursor, the next point otherwise.
XYCOORD& LiveSlot(Cursor& c) {
  // With all fifty vertices fixed this is points[50], the extra slot at the end of the array.
  if (PolyShape(c.shape)) return c.points[c.pointCount];
  return c.kind == kCursorSimple ? c.firstPoint : c.nextPoint;
}

// Fixes a polyline vertex (refused beyond the fiftieth). The live vertex
// after it starts there, so that the next move erases a figure of no length
// rather than one reaching to an unset point.
void AppendPoint(Cursor& c, XYCOORD p) {
  if (c.pointCount >= Cursor::kMaxPoints) return;
  c.points[c.pointCount++] = p;
  c.points[c.pointCount] = p;
}

// The cursor's figure with its live end at p. Drawn once it shows, drawn again
// at the same p it is erased.
void DrawFigure(Cursor& c, DeviceContext* dc, XYCOORD p) {
  if (c.kind == kCursorSimple) {
    c.DrawSimpleCursor(dc, p);
  } else if (c.shape == kShapePolygon && c.pointCount > 1) {
    // From two fixed vertices on, the polygon also shows its closing edge back to points[0].
    c.DrawPolyElasticCursor(dc, LastFixed(c), p, c.points[0]);
  } else if (PolyShape(c.shape)) {
    c.DrawElasticCursor(dc, LastFixed(c), p);
  } else {
    c.DrawElasticCursor(dc, c.firstPoint, p);
  }
}

}  // namespace

Cursor::Cursor()
    : firstPoint{kUnset, kUnset},
      nextPoint{kUnset, kUnset},
      previousPoint{kUnset, kUnset},
      active(0),
      kind(0),
      shape(0),
      penStyle(PS_SOLID),
      penWidth(1),
      markSize(4),
      viewLeft(0),
      viewTop(0),
      viewRight(0),
      viewBottom(0),
      xmin(0.0f),
      ymin(0.0f),
      xmax(0.0f),
      ymax(0.0f),
      // One drawing unit per pixel until a window and a viewport are set.
      deviceToDrawingXScale(1.0),
      deviceToDrawingXOffset(0.0),
      deviceToDrawingYScale(1.0),
      deviceToDrawingYOffset(0.0),
      drawingToDeviceXScale(1.0),
      drawingToDeviceXOffset(0.0),
      drawingToDeviceYScale(1.0),
      drawingToDeviceYOffset(0.0),
      colour(RGB(255, 255, 255)),
      pointCount(0),
      zoom(0),
      zoomX(1.0f),
      zoomY(1.0f) {
  for (XYCOORD& p : points) p = XYCOORD{kUnset, kUnset};
}

Cursor::~Cursor() {}

// Changing the shape, kind, pen or mapping while a figure is on screen makes the erasing pass draw
// something else, so End comes first.
void Cursor::SetCursor(int k, int s) {
  kind = k;
  shape = s;
}

void Cursor::SetWindow(float x0, float y0, float x1, float y1) {
  xmin = x0;
  ymin = y0;
  xmax = x1;
  ymax = y1;
  SetWindowViewPort();
}

void Cursor::SetViewPort(int left, int top, int right, int bottom) {
  // The sums are made in long long so that an edge near the int limits saturates instead of
  // overflowing. Edges 0 and 208 are stored as 4 and 204.
  viewLeft = SatInt(static_cast<long long>(left) + 4);
  viewTop = SatInt(static_cast<long long>(top) + 4);
  viewRight = SatInt(static_cast<long long>(right) - 4);
  viewBottom = SatInt(static_cast<long long>(bottom) - 4);
  SetWindowViewPort();
}

void Cursor::SetWindowViewPort() {
  const double w = static_cast<double>(xmax) - xmin;
  const double h = static_cast<double>(ymax) - ymin;
  const double dw = static_cast<double>(viewRight) - viewLeft;
  const double dh = static_cast<double>(viewBottom) - viewTop;
  // On a new cursor either rectangle may be set first: while the other is still all zeros the
  // mapping stays one to one, and no division by zero is reached.
  if (w == 0.0 || h == 0.0 || dw == 0.0 || dh == 0.0) return;
  // A window 0 to 100 over a viewport 4 to 204 gives scale 2 and offset 4, so x = 50 maps to pixel
  // 104.
  drawingToDeviceXScale = dw / w;
  drawingToDeviceXOffset = viewLeft - drawingToDeviceXScale * xmin;
  drawingToDeviceYScale = dh / h;
  drawingToDeviceYOffset = viewTop - drawingToDeviceYScale * ymin;
  deviceToDrawingXScale = w / dw;
  deviceToDrawingXOffset = xmin - viewLeft * deviceToDrawingXScale;
  deviceToDrawingYScale = h / dh;
  deviceToDrawingYOffset = ymin - viewTop * deviceToDrawingYScale;
}

POINT Cursor::WindowToScreen(float x, float y) {
  int X = platform::SaturatingInt(x * drawingToDeviceXScale + drawingToDeviceXOffset);
  // Turns y over, since device y grows downwards: with viewport 4 to 204 and window 0 to 100, y =
  // 0 maps to 4 and comes out as 204, the bottom edge.
  int Y = SatInt(static_cast<long long>(viewBottom) + viewTop -
                 platform::SaturatingInt(y * drawingToDeviceYScale + drawingToDeviceYOffset));
  if (zoom == 1) {
    X = platform::SaturatingInt(static_cast<double>(zoomX) * X);
    Y = platform::SaturatingInt(static_cast<double>(zoomY) * Y);
  }
  return POINT{X, Y};
}

XYCOORD Cursor::ScreenToWindow(int x, int y) {
  const double flipped = static_cast<double>(viewBottom) + viewTop - y;
  return XYCOORD{static_cast<float>(x * deviceToDrawingXScale + deviceToDrawingXOffset),
                 static_cast<float>(flipped * deviceToDrawingYScale + deviceToDrawingYOffset)};
}

// A polyline or polygon point joins whatever vertices are already fixed. No method empties the
// list, so a caller that starts a new figure with the same object sets pointCount to 0 itself.
void Cursor::SetFirstPoint(XYCOORD& p) {
  if (!PolyShape(shape)) {
    firstPoint = p;
    return;
  }
  // SetWindow has to come first: with the initial window of zeros every point clamps to (0, 0).
  p = XYCOORD{Clamp(p.x, xmin, xmax), Clamp(p.y, ymin, ymax)};
  AppendPoint(*this, p);
}

void Cursor::SetNextPoint(XYCOORD& p) {
  p = XYCOORD{Clamp(p.x, xmin, xmax), Clamp(p.y, ymin, ymax)};
  if (!PolyShape(shape))
    nextPoint = p;
  else
    AppendPoint(*this, p);
}

// previousPoint holds just one step of history. Call ShowCursor once after each move; two moves in
// a row would lose the end that is on the screen and leave its figure behind.
void Cursor::SetCursorPoint(XYCOORD& p) {
  if (!active) return;
  p = XYCOORD{Clamp(p.x, xmin, xmax), Clamp(p.y, ymin, ymax)};
  XYCOORD& live = LiveSlot(*this);
  previousPoint = live;
  live = p;
}

void Cursor::Begin(DeviceContext* dc) {
  // A second Begin would draw the figure again and so erase it.
  if (active) return;
  if (kind == kCursorSimple) {
    previousPoint = LiveSlot(*this);
  } else if (!PolyShape(shape)) {
    nextPoint = previousPoint = firstPoint;
  } else {
    XYCOORD& live = LiveSlot(*this);
    // The live end starts on the last fixed vertex, replacing whatever an earlier tracking run
    // left in that slot.
    live = LastFixed(*this);
    previousPoint = live;
  }
  // The same figure that the first ShowCursor erases, so that a polygon
  // begun with two or more fixed vertices leaves no closing line behind.
  DrawFigure(*this, dc, LiveSlot(*this));
  active = 1;
}

void Cursor::ShowCursor(DeviceContext* dc) {
  if (!active) return;
  // Both passes use the same fixed vertices and pen, so only the live end differs between the
  // figure erased and the figure drawn.
  DrawFigure(*this, dc, previousPoint);
  DrawFigure(*this, dc, LiveSlot(*this));
}

void Cursor::End(DeviceContext* dc) {
  if (!active) return;
  // This matches the screen only if ShowCursor followed the last SetCursorPoint.
  DrawFigure(*this, dc, LiveSlot(*this));
  active = 0;
}

void Cursor::DrawSimpleCursor(DeviceContext* dc, XYCOORD p) {
  switch (shape) {
    case kShapeSmallCross:
      PlusCursor(dc, p, colour, penStyle, penWidth);
      break;
    case kShapeRectangle:
    case kShapeSmallBox:
      DrawRect(dc, p, p, colour, penStyle, penWidth);
      break;
    case kShapeCrossHair:
    case kShapePolyline:
    case kShapePolygon:
      FullPlusCursor(dc, p, colour, penStyle, penWidth);
      break;
    default:
      break;
  }
}

void Cursor::DrawElasticCursor(DeviceContext* dc, XYCOORD a, XYCOORD b) {
  switch (shape) {
    case kShapeSmallCross:
      FullPlusCursor(dc, b, colour, penStyle, penWidth);
      DrawLine(dc, a.x, a.y, b.x, b.y, colour, penStyle, penWidth);
      break;
    case kShapeRectangle:
      DrawRect(dc, a, b, colour, penStyle, penWidth);
      break;
    case kShapePolyline:
      DrawLine(dc, a.x, a.y, b.x, b.y, colour, penStyle, penWidth);
      break;
    case kShapePolygon:
      // With two or more vertices DrawPolyElasticCursor draws both edges, so this covers just the
      // first edge.
      if (pointCount < 2) DrawLine(dc, a.x, a.y, b.x, b.y, colour, penStyle, penWidth);
      break;
    case kShapeLineWithBox:
      DrawRect(dc, b, b, colour, penStyle, penWidth);
      DrawLine(dc, a.x, a.y, b.x, b.y, colour, penStyle, penWidth);
      break;
    default:
      break;
  }
}

void Cursor::DrawPolyElasticCursor(DeviceContext* dc, XYCOORD a, XYCOORD b, XYCOORD c) {
  switch (shape) {
    case kShapePolygon:
      DrawLine(dc, a.x, a.y, b.x, b.y, colour, penStyle, penWidth);
      if (pointCount >= 2) DrawLine(dc, c.x, c.y, b.x, b.y, colour, penStyle, penWidth);
      break;
    case kShapeSmallCross:
    case kShapeRectangle:
    case kShapePolyline:
      // The same figures as the elastic cursor's.
      DrawElasticCursor(dc, a, b);
      break;
    default:
      break;
  }
}

void Cursor::PlusCursor(DeviceContext* dc, XYCOORD p, COLORREF c, int style, int width) {
  const float m = static_cast<float>(markSize);
  DrawLine(dc, p.x - m, p.y, p.x + m, p.y, c, style, width);
  DrawLine(dc, p.x, p.y - m, p.x, p.y + m, c, style, width);
}

void Cursor::FullPlusCursor(DeviceContext* dc, XYCOORD p, COLORREF c, int style, int width) {
  DrawLine(dc, xmin, p.y, xmax, p.y, c, style, width);
  DrawLine(dc, p.x, ymin, p.x, ymax, c, style, width);
}

void Cursor::DrawRect(DeviceContext* dc, XYCOORD a, XYCOORD b, COLORREF c, int style, int width) {
  if (!dc) return;
  const POINT pa = WindowToScreen(a.x, a.y);
  RECT r{};
  // Here b is ignored: the box keeps its pixel size around a at every scale. A markSize of 4
  // reaches 4 pixels to each side.
  if (shape == kShapeSmallBox || shape == kShapeLineWithBox) {
    r = RECT{SatInt(static_cast<long long>(pa.x) - markSize),
             SatInt(static_cast<long long>(pa.y) - markSize),
             SatInt(static_cast<long long>(pa.x) + markSize),
             SatInt(static_cast<long long>(pa.y) + markSize)};
  } else {
    const POINT pb = WindowToScreen(b.x, b.y);
    r = RECT{pa.x, pa.y, pb.x, pb.y};
  }
  XorPen pen(dc, c, style, width);
  dc->Rectangle(r.left, r.top, r.right, r.bottom);
}

void Cursor::DrawLine(DeviceContext* dc, float x1, float y1, float x2, float y2, COLORREF c,
                      int style, int width) {
  if (!dc) return;
  const POINT a = WindowToScreen(x1, y1);
  const POINT b = WindowToScreen(x2, y2);
  XorPen pen(dc, c, style, width);
  dc->MoveTo(a.x, a.y);
  dc->LineTo(b.x, b.y);
}

int Cursor::LineIntersect(XYCOORD p1, XYCOORD p2, XYCOORD p3, XYCOORD p4, XYCOORD* out) {
  return LineLineIntersect(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, out);
}

int Cursor::CheckForLineIntersect(XYCOORD p) {
  const int n = pointCount;
  if (n <= 1) return 1;
  for (int i = 0; i + 1 < n; ++i) {
    XYCOORD at{0.0f, 0.0f};
    // The last pass tests the edge that ends at points[n - 1], where the new segment starts. Only
    // kSegmentsCross refuses p; the other codes let it pass.
    if (LineIntersect(points[n - 1], p, points[i], points[i + 1], &at) == kSegmentsCross) return 0;
  }
  return 1;
}

int GetSnapValue(int n, float* x, float* y) {
  // A fresh cursor maps one unit to one pixel, so the results depend on n alone and not on a
  // cursor in use. Either pointer may be null.
  const Cursor cursor;
  const double mappedN = n * cursor.deviceToDrawingXScale + cursor.deviceToDrawingXOffset;
  const double mapped0 = cursor.deviceToDrawingXOffset;
  if (x) *x = static_cast<float>(std::fabs(mappedN - mapped0) / 3.0);
  if (y) *y = static_cast<float>(std::fabs(n * cursor.deviceToDrawingYScale));
  return 1;
}
