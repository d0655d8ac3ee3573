// Rubber-band cursor for interactive drawing in a window. It maps between a
// window rectangle in drawing units (y growing upwards) and a viewport in
// device pixels, keeps an anchor point, a live point and a list of fixed
// polyline vertices, and draws a tracking figure (small cross, full
// cross-hair, box, rubber-band line, rectangle or polyline) with XOR pens, so
// that drawing the same figure a second time erases it.
//
// Usage: set the window and viewport, SetCursor, SetFirstPoint; Begin; on
// every mouse move SetCursorPoint then ShowCursor; SetNextPoint fixes a
// polyline vertex; End erases the figure.
#pragma once

#include "dc.h"
#include "export.h"
#include "geometry.h"

// Cursor kinds.
enum : int { kCursorSimple = 1 };
// Cursor shapes.
enum : int {
  kShapeSmallCross = 1,
  kShapeRectangle = 2,
  kShapeCrossHair = 3,
  kShapeSmallBox = 4,
  kShapePolyline = 5,
  kShapePolygon = 6,
  kShapeLineWithBox = 7
};

class VAREK_CLASS Cursor {
 public:
  // Fixed polyline vertices the cursor keeps; a further vertex is refused.
  static constexpr int kMaxPoints = 50;
  // Start value of unset points: far outside any drawing.
  static constexpr float kUnset = -20000.0f;

  Cursor();
  ~Cursor();
  Cursor(const Cursor&) = default;
  Cursor& operator=(const Cursor&) = default;

  void SetCursor(int kind, int shape);
  void SetWindow(float xmin, float ymin, float xmax, float ymax);
  // Stores the device rectangle inset by 4 pixels on every side.
  void SetViewPort(int left, int top, int right, int bottom);
  // Recomputes both mappings; a window or viewport of no width or height
  // keeps the previous ones.
  void SetWindowViewPort();
  // Drawing units to device pixels (saturated to the int range), zoomed when
  // zoom is 1.
  POINT WindowToScreen(float x, float y);
  XYCOORD ScreenToWindow(int x, int y);

  // Each clamps the point into the window (written back) except SetFirstPoint
  // for shapes other than polyline and polygon. Polyline and polygon append
  // the point to the fixed vertices (refused beyond kMaxPoints).
  void SetFirstPoint(XYCOORD& p);
  void SetNextPoint(XYCOORD& p);
  // Moves the live point (only while active); the old one is kept for erasing.
  void SetCursorPoint(XYCOORD& p);

  void Begin(DeviceContext* dc);
  void ShowCursor(DeviceContext* dc);
  void End(DeviceContext* dc);

  void DrawSimpleCursor(DeviceContext* dc, XYCOORD p);
  void DrawElasticCursor(DeviceContext* dc, XYCOORD a, XYCOORD b);
  void DrawPolyElasticCursor(DeviceContext* dc, XYCOORD a, XYCOORD b, XYCOORD c);
  void PlusCursor(DeviceContext* dc, XYCOORD p, COLORREF colour, int style, int width);
  void FullPlusCursor(DeviceContext* dc, XYCOORD p, COLORREF colour, int style, int width);
  void DrawRect(DeviceContext* dc, XYCOORD a, XYCOORD b, COLORREF colour, int style, int width);
  void DrawLine(DeviceContext* dc, float x1, float y1, float x2, float y2, COLORREF colour,
                int style, int width);

  // Segment p1-p2 against segment p3-p4: the codes of LineLineIntersect.
  int LineIntersect(XYCOORD p1, XYCOORD p2, XYCOORD p3, XYCOORD p4, XYCOORD* out);
  // 0 when the segment from the last fixed vertex to p would cross the
  // polyline, else 1.
  int CheckForLineIntersect(XYCOORD p);

  XYCOORD firstPoint;
  XYCOORD nextPoint;
  XYCOORD previousPoint;
  // The fixed vertices, then one slot for the live vertex after the last.
  XYCOORD points[kMaxPoints + 1];
  int active;
  int kind;
  int shape;
  int penStyle;
  int penWidth;
  // Half size of the small cross (drawing units) and of the small box (pixels).
  int markSize;
  int viewLeft;
  int viewTop;
  int viewRight;
  int viewBottom;
  float xmin;
  float ymin;
  float xmax;
  float ymax;
  double deviceToDrawingXScale;
  double deviceToDrawingXOffset;
  double deviceToDrawingYScale;
  double deviceToDrawingYOffset;
  double drawingToDeviceXScale;
  double drawingToDeviceXOffset;
  double drawingToDeviceYScale;
  double drawingToDeviceYOffset;
  COLORREF colour;
  int pointCount;
  int zoom;
  float zoomX;
  float zoomY;
};

// World lengths of n device units along x and y by a default Cursor's mapping.
// Returns 1.
VAREK_API int GetSnapValue(int n, float* x, float* y);
