#include "nomenclature_drawing.h"

#include <string>

#include "drawing.h"
#include "drawing_style.h"

namespace pages {

namespace {

using namespace engine;

// The pictures keep colours of their own, whatever the colour setting.
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kDimension = RGB(0, 0, 160);
constexpr COLORREF kAction = RGB(192, 0, 0);
constexpr COLORREF kHidden = RGB(128, 128, 128);
// The names of parts and the actions' symbols are captions (in black or in
// the actions' red); the sizes' symbols are dimension figures, in blue.
constexpr DrawRole kName = kCaptionRole.WithText(FixedInk(kInk));
constexpr DrawRole kSymbol = kDimensionRole.WithText(FixedInk(kDimension)).WithLine(FixedInk(kDimension));

void Label(DeviceContext& dc, int x, int y, const char* text, unsigned align = TA_CENTER, COLORREF c = kInk) {
  DrawRoleText(dc, kName.WithText(FixedInk(c)), x, y, text, align);
}
void Line(DeviceContext& dc, int x1, int y1, int x2, int y2, COLORREF c = kInk, int width = 2) {
  DrawLine(x1, y1, x2, y2, c, PS_SOLID, &dc, width);
}
void Box(DeviceContext& dc, int l, int t, int r, int b, int width = 2) {
  DrawRectangle(l, t, r, b, 0, &dc, kInk, kInk, width);
}
// A dimension line with its symbol; side 1 puts it left of / above the
// points. A symbol longer than its dimension stands beyond the right or
// upper end.
void Dim(DeviceContext& dc, int x1, int y1, int x2, int y2, const char* text, int side) {
  DrawRoleDimension(dc, kSymbol, {x1, y1}, {x2, y2}, text,
                    side ? DimensionLine::kLeftOrAbove : DimensionLine::kRightOrBelow, kFigureFitted);
}
// An action arrow from (x1, y1) to (x2, y2) with its symbol beside the tail.
void Arrow(DeviceContext& dc, int x1, int y1, int x2, int y2, const char* text) {
  Line(dc, x1, y1, x2, y2, kAction, 2);
  const int dx = x2 > x1 ? -8 : (x2 < x1 ? 8 : 0), dy = y2 > y1 ? -8 : (y2 < y1 ? 8 : 0);
  Line(dc, x2, y2, x2 + dx + (dy ? 5 : 0), y2 + dy + (dx ? 5 : 0), kAction, 2);
  Line(dc, x2, y2, x2 + dx - (dy ? 5 : 0), y2 + dy - (dx ? 5 : 0), kAction, 2);
  Label(dc, x1 + 6, y1, text, TA_LEFT, kAction);
}
// A moment as a curved arrow about (cx, cy) with its symbol beside it.
void Moment(DeviceContext& dc, int cx, int cy, int r, const char* text) {
  DrawArc(&dc, cx, cy, static_cast<float>(r), 30, 300, 10, PS_SOLID, 2, kAction);
  Line(dc, cx + r / 2, cy + r - 3, cx + r / 2 - 9, cy + r + 4, kAction, 2);
  Label(dc, cx + r + 6, cy - r, text, TA_LEFT, kAction);
}

}  // namespace

void DrawBeamNomenclature(DeviceContext& dc) {
  // Elevation between two supports, the three design sections marked.
  const int x0 = 60, x1 = 460, top = 110, bottom = 160;
  Box(dc, x0, top, x1, bottom);
  for (int x : {x0, x1 - 30}) DrawRectangle(x, bottom, x + 30, bottom + 60, 1, &dc, kHidden, kHidden, 1);
  Dim(dc, x0 + 15, bottom + 70, x1 - 15, bottom + 70, "Span", 0);
  Dim(dc, x0 - 10, top, x0 - 10, bottom, "D", 1);
  const struct {
    int x;
    const char* name;
  } sections[] = {{x0 + 40, "Left Section"}, {(x0 + x1) / 2, "Mid Section"}, {x1 - 40, "Right Section"}};
  for (const auto& s : sections) {
    DrawLine(s.x, top - 25, s.x, bottom + 25, kHidden, PS_DASH, &dc, 1);
    Label(dc, s.x, top - 44, s.name);
  }
  // Actions at a section: bending moment, shear force, torsion.
  Moment(dc, (x0 + x1) / 2, 36, 14, "Mu");
  Arrow(dc, x1 - 40, 24, x1 - 40, 62, "Vu");
  DrawArc(&dc, x0 + 40, 135, 30.0f, -60, 60, 10, PS_SOLID, 2, kAction);
  Label(dc, x0 + 76, top + 8, "Tu", TA_LEFT, kAction);
  // The cross-section.
  const int sl = 560, sr = 630, st = 90, sb = 210;
  Box(dc, sl, st, sr, sb);
  Dim(dc, sl, sb + 10, sr, sb + 10, "b", 0);
  Dim(dc, sr + 10, st, sr + 10, sb, "D", 0);
  Label(dc, (sl + sr) / 2, st - 14, "Section");
}

void DrawColumnNomenclature(DeviceContext& dc) {
  // Section with its axes: y across the breadth b, z across the depth D.
  const int l = 90, r = 250, t = 120, b = 360, cx = (l + r) / 2, cy = (t + b) / 2;
  Box(dc, l, t, r, b);
  // The axes stop short of the dimensions' texts.
  DrawLine(l - 16, cy, r + 50, cy, kHidden, PS_DASHDOT, &dc, 1);
  DrawLine(cx, t - 40, cx, b + 14, kHidden, PS_DASHDOT, &dc, 1);
  Label(dc, r + 58, cy + 8, "y", TA_LEFT);
  Label(dc, cx + 6, t - 46, "z", TA_LEFT);
  Dim(dc, l, b + 20, r, b + 20, "b", 0);
  Dim(dc, l - 20, t, l - 20, b, "D", 1);
  // Covers to the bar centres along b and along D.
  DrawEllipse(l + 22, b - 34, l + 34, b - 22, &dc, PS_SOLID, kInk, kInk);
  Dim(dc, l, b - 60, l + 28, b - 60, "Cover b", 0);
  Dim(dc, r - 60, b, r - 60, b - 28, "Cover D", 0);
  // Actions: axial load and the moments about z and y.
  Arrow(dc, cx + 120, 60, cx + 120, 100, "P");
  Moment(dc, r + 20, cy - 70, 18, "Mz");
  Moment(dc, cx - 20, b + 70, 18, "My");
  // Elevation: effective and unsupported lengths.
  const int el = 470, er = 520, et = 60, eb = 470;
  Box(dc, el, et, er, eb);
  DrawRectangle(el - 60, et - 20, er + 60, et, 1, &dc, kHidden, kHidden, 1);
  DrawRectangle(el - 60, eb, er + 60, eb + 20, 1, &dc, kHidden, kHidden, 1);
  Dim(dc, er + 30, et, er + 30, eb, "Unsupported length", 0);
  Dim(dc, el - 30, et - 20, el - 30, eb + 20, "Effective length", 1);
}

void DrawFootingNomenclature(DeviceContext& dc) {
  // Plan: footing Lz x Ly, column (or pedestal) sizes and its offsets.
  const int l = 70, r = 370, t = 60, b = 300;
  Box(dc, l, t, r, b);
  const int cl = 230, cr = 290, ct = 150, cb = 190;
  Box(dc, cl, ct, cr, cb);
  Dim(dc, l, t - 20, r, t - 20, "Lz", 1);
  Dim(dc, l - 20, t, l - 20, b, "Ly", 1);
  Dim(dc, cl, cb + 14, cr, cb + 14, "Z - Dim", 0);
  Dim(dc, cr + 14, ct, cr + 14, cb, "Y - Dim", 0);
  Dim(dc, (l + r) / 2, b - 30, (cl + cr) / 2, b - 30, "Z - Offset", 0);
  Dim(dc, l + 30, (t + b) / 2, l + 30, (ct + cb) / 2, "Y - Offset", 0);
  DrawLine((l + r) / 2, t, (l + r) / 2, b, kHidden, PS_DASHDOT, &dc, 1);
  DrawLine(l, (t + b) / 2, r, (t + b) / 2, kHidden, PS_DASHDOT, &dc, 1);
  // Corners where the pressures are found.
  Label(dc, l - 6, t - 4, "Q1", TA_RIGHT);
  Label(dc, r + 6, t - 4, "Q2", TA_LEFT);
  Label(dc, r + 6, b + 18, "Q3", TA_LEFT);
  Label(dc, l - 6, b + 18, "Q4", TA_RIGHT);
  Moment(dc, r + 70, 110, 16, "Mz");
  Moment(dc, r + 70, 230, 16, "My");
  // Section: overall depth at the column, edge thickness at the edge.
  const int sl = 70, sr = 370, sy = 400, depth = 60, edge = 25;
  const POINT outline[6] = {{sl, sy + depth}, {sr, sy + depth}, {sr, sy + depth - edge},
                            {cr, sy},         {cl, sy},         {sl, sy + depth - edge}};
  DrawPolygon(outline, 6, &dc, PS_SOLID, kInk, kInk, 1, 0, 2);
  Box(dc, cl, sy - 50, cr, sy);
  Arrow(dc, (cl + cr) / 2, sy - 90, (cl + cr) / 2, sy - 52, "P");
  Dim(dc, sr + 20, sy + depth - edge, sr + 20, sy + depth, "Edge thickness", 0);
  Dim(dc, sl - 20, sy, sl - 20, sy + depth, "Depth", 1);
}

void DrawCombinedFootingNomenclature(DeviceContext& dc) {
  // Plan: footing with its columns, their distances from the left end and
  // from each other, the right projection and the width; section: depth and
  // the connecting beam.
  const int l = 60, r = 600, t = 80, b = 220, cy = (t + b) / 2;
  Box(dc, l, t, r, b);
  const int columns[3] = {150, 330, 510};
  const char* const names[3] = {"Column 1", "Column 2", "Column 3"};
  for (int i = 0; i < 3; ++i) {
    Box(dc, columns[i] - 15, cy - 15, columns[i] + 15, cy + 15);
    Label(dc, columns[i], t - 30, names[i]);
  }
  DrawRectangle(l, cy - 25, r, cy + 25, 0, &dc, kHidden, kHidden, 1);
  Label(dc, (columns[1] + columns[2]) / 2, cy - kName.size / 2, "Connecting beam");
  // The first column's distance is from the left end; beyond the last
  // column the projection.
  Dim(dc, l, b + 20, columns[0], b + 20, "Distance 1", 0);
  Dim(dc, columns[0], b + 20, columns[1], b + 20, "Distance 1-2", 0);
  Dim(dc, columns[1], b + 20, columns[2], b + 20, "Distance 2-3", 0);
  Dim(dc, columns[2], b + 20, r, b + 20, "Projection", 0);
  Dim(dc, l - 20, t, l - 20, b, "Width", 1);
  const int st = 370, sb = 420;
  Box(dc, l, st, r, sb);
  DrawRectangle(l, st - 40, r, st, 0, &dc, kInk, kInk, 1);
  for (int x : columns) Box(dc, x - 15, st - 90, x + 15, st - 40);
  Dim(dc, r + 20, st, r + 20, sb, "Depth", 0);
  Dim(dc, l - 20, st - 40, l - 20, st, "Beam depth", 1);
}

void DrawSlabNomenclature(DeviceContext& dc) {
  // Nine panel cases of IS 456 Table 26 in a 3 x 3 grid: a continuous edge
  // is drawn thick, a discontinuous edge thin; Lx short span, Ly long span.
  static const char* const kCases[9][2] = {{"1 Interior Panel", ""},
                                           {"2 One Short Edge", "Discontinuous"},
                                           {"3 One Long Edge", "Discontinuous"},
                                           {"4 Two Adjacent Edges", "Discontinuous"},
                                           {"5 Two Short Edges", "Discontinuous"},
                                           {"6 Two Long Edges", "Discontinuous"},
                                           {"7 Three Edges Discont.", "(One Long Edge Continuous)"},
                                           {"8 Three Edges Discont.", "(One Short Edge Continuous)"},
                                           {"9 Four Edges", "Discontinuous"}};
  // Discontinuous edges per case: left, top, right, bottom (left/right short).
  static const bool kFree[9][4] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 1, 0},
                                   {0, 1, 0, 1}, {1, 1, 1, 0}, {1, 1, 0, 1}, {1, 1, 1, 1}};
  const int w = 130, h = 80, gx = 210, gy = 150;
  for (int k = 0; k < 9; ++k) {
    const int l = 40 + (k % 3) * gx, t = 50 + (k / 3) * gy, r = l + w, b = t + h;
    const int edges[4][4] = {{l, t, l, b}, {l, t, r, t}, {r, t, r, b}, {l, b, r, b}};
    for (int e = 0; e < 4; ++e)
      Line(dc, edges[e][0], edges[e][1], edges[e][2], edges[e][3], kFree[k][e] ? kHidden : kInk,
           kFree[k][e] ? 1 : 4);
    Label(dc, (l + r) / 2, b + 20, kCases[k][0]);
    if (*kCases[k][1]) Label(dc, (l + r) / 2, b + 36, kCases[k][1]);
    if (k == 0) {
      Dim(dc, r + 12, t, r + 12, b, "Lx", 0);
      Dim(dc, l, t - 8, r, t - 8, "Ly", 1);
    }
  }
  Label(dc, 40, 500, "Thick edge: continuous; thin edge: discontinuous. Lx: short span, Ly: long span.", TA_LEFT);
}

}  // namespace pages
