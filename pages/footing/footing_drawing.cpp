#include "footing_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing.h"
#include "helpers.h"
#include "numeric.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

namespace {

using Coord = long long;

// A real cut toward zero; saturating, so that no sum of coordinates
// overflows.
Coord Trunc(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<Coord>(std::clamp(v, -1e15, 1e15));
}
int C(Coord v) { return platform::ClampCoordinate(v); }

// A length as the texts show it: the nearest whole millimetre, so that a
// size typed in metres or centimetres reads as typed (0.45 m is 450, even
// when the conversion left it a hair below).
int Rounded(double v) { return platform::SaturatingInt(std::isnan(v) ? 0.0 : std::round(v)); }

// The most bars drawn in one direction (the bar-count edits go no higher).
constexpr int kMaxBars = 32000;

// A dimension line with its text over it; a text longer than the dimension
// stands beyond its right or upper end, clear of the ticks.
void Dimension(DeviceContext& dc, Coord x1, Coord y1, Coord x2, Coord y2, double value, int side, int placement) {
  const std::string text = platform::Format("%d", Rounded(value));
  if (placement == 0) placement = kDimensionTextFitted;
  DrawDimension(C(x1), C(y1), C(x2), C(y2), DrawColours[4], PS_SOLID, &dc, 1, text.c_str(), DrawColours[5], 15,
                side, 1, placement);
}

void Annotation(DeviceContext& dc, Coord x1, Coord y1, Coord x2, Coord y2, const std::string& text) {
  DrawAnnotation(C(x1), C(y1), C(x2), C(y2), DrawColours[7], PS_SOLID, &dc, 1, text.c_str(), DrawColours[8], 16, 0,
                 1, 0);
}

void Line(DeviceContext& dc, Coord x1, Coord y1, Coord x2, Coord y2, int slot, int style, int width) {
  DrawLine(C(x1), C(y1), C(x2), C(y2), DrawColours[slot], style, &dc, width);
}

std::string BarLabel(float dia, int count) {
  return platform::Format("%d# - %d Nos.", Rounded(dia), count);
}

// The diameter of the bars of a layer: 1 the upper layer, 0 the lowest.
float LayerDia(const FootDataRecord& f, int layer) { return layer == 1 ? f.TopBarDia : f.BottomBarDia; }

}  // namespace

// Room of the drawing outside the plan and the section: the width
// dimensions on the left, the bar labels and the credit on the right; above
// the plan its centre line, between plan and section the plan's length, under
// the section its length and the title.
constexpr int kLeftRoom = 50, kRightRoom = 160, kTopRoom = 24, kBetweenRoom = 56, kBottomRoom = 75;
// A further row of dimensions beside the plan: its line, its text and its
// ticks clear of the next row's.
constexpr int kDimensionRow = 33;

// The rows of dimensions beside the plan. Above it, measured along z, and
// left of it, measured along y (its first row the plan's width): the
// column's offset from the footing's centre, and for a tapered footing the
// column and the taper ring, whose texts inside the plan would stand on the
// taper's corner lines. A short dimension's text stands beyond its end, clear
// of every other row.
struct PlanRows {
  int above = 0;
  int left = 1;
};
PlanRows RowsOf(const FootDataRecord& f) {
  PlanRows rows;
  const int tapered = f.Tapered == 1 ? 2 : 0;
  rows.above = tapered + (AppEqual(f.OffsetZ, 0) ? 0 : 1);
  rows.left = 1 + tapered + (AppEqual(f.OffsetY, 0) ? 0 : 1);
  return rows;
}
int TopRoom(const PlanRows& rows) { return std::max(kTopRoom, kDimensionRow * rows.above + 6); }
int LeftRoom(const PlanRows& rows) { return kLeftRoom + kDimensionRow * (rows.left - 1); }

double FootingDrawingScale(const FootDataRecord& f, const DrawingFrame& frame) {
  const PlanRows rows = RowsOf(f);
  const int width = frame.width - LeftRoom(rows) - kRightRoom;
  const int height = frame.height - TopRoom(rows) - kBetweenRoom - kBottomRoom;
  // No plan, or a frame without room for one, has no scale; a plan of one
  // size is drawn at the scale of that size.
  if (width <= 0 || height <= 0 || (!(f.Lz > 0) && !(f.Ly > 0))) return 0;
  // The section shows the column stub a metre above the footing.
  const double s = std::max(static_cast<double>(f.Lz) / width,
                            (static_cast<double>(f.Ly) + f.DepthProvided + 1000) / height);
  return s > 0 && std::isfinite(s) ? s : 0;
}

void DrawFooting(DeviceContext& dc, const DrawingFrame& frame, const FootDataRecord& f, const char* id) {
  const double s = FootingDrawingScale(f, frame);
  if (!(s > 0)) return;
  const Coord W = frame.width, H = frame.height;
  // Page-template coordinates: the frame's corner stands at
  // kFootingDrawingOrigin, its visible part at frame.rect from there. The
  // plan and the section share one vertical centre line in the middle of the
  // room left between the labels.
  const Coord ox = Coord{kFootingDrawingOrigin.x} + frame.rect.left;
  const Coord oy = Coord{kFootingDrawingOrigin.y} + frame.rect.top;
  const PlanRows rows = RowsOf(f);
  const int topRoom = TopRoom(rows), leftRoom = LeftRoom(rows);
  const Coord spare = std::max<Coord>(
      0, (H - topRoom - kBetweenRoom - kBottomRoom - Trunc((f.Ly + f.DepthProvided + 1000) / s)) / 2);
  const Coord X0 = ox + leftRoom + (W - leftRoom - kRightRoom) / 2;
  const Coord Y0 = oy + topRoom + spare + Trunc(f.Ly / s / 2);
  const Coord YS = Y0 + Trunc(f.Ly / s / 2) + kBetweenRoom + Trunc((f.DepthProvided + 1000) / s);
  auto px = [&](double z) { return X0 + Trunc(z / s); };
  auto py = [&](double y) { return Y0 - Trunc(y / s); };
  auto sy = [&](double h) { return YS - Trunc(h / s); };
  const Coord t = Trunc(f.TaperOffset / s);
  const Coord c = std::max<Coord>(Trunc(f.Cover / s), 3);
  const double Lz = f.Lz, Ly = f.Ly, Cz = f.ColumnZ, Cy = f.ColumnY, Oz = f.OffsetZ, Oy = f.OffsetY;
  const float diaZ = LayerDia(f, f.BarsZLayer), diaY = LayerDia(f, f.BarsYLayer);
  const int barsZ = std::clamp(f.BarsZ, 0, kMaxBars), barsY = std::clamp(f.BarsY, 0, kMaxBars);

  // ---- plan ----------------------------------------------------------------
  const Coord xL = px(-Lz / 2), xR = px(Lz / 2), yB = py(-Ly / 2), yT = py(Ly / 2);
  const Coord xcL = px(Oz - Cz / 2), xcR = px(Oz + Cz / 2), ycB = py(Oy - Cy / 2), ycT = py(Oy + Cy / 2);
  const Coord xf = (xL + xR) / 2, yf = (yB + yT) / 2, xc = (xcL + xcR) / 2, yc = (ycB + ycT) / 2;
  DrawRectangle(C(xL), C(yB), C(xR), C(yT), 0, &dc, DrawColours[0], DrawColours[0], 2);
  DrawRectangle(C(xcL), C(ycB), C(xcR), C(ycT), 0, &dc, DrawColours[0], DrawColours[0], 2);

  Line(dc, xL - 10, yf, xR + 10, yf, 0, PS_DASHDOT, 1);
  Line(dc, xf, yB + 5, xf, yT - 10, 0, PS_DASHDOT, 1);
  Line(dc, xc - 3, yc, xc + 4, yc, 0, PS_DASHDOT, 1);
  Line(dc, xc, yc - 3, xc, yc + 4, 0, PS_DASHDOT, 1);

  const std::string title = platform::Format("%s (%d X %d)", id ? id : "", Rounded(Lz), Rounded(Ly));

  Dimension(dc, xL, yB, xR, yB, Lz, 0, 0);
  Dimension(dc, xL, yB, xL, yT, Ly, 1, 0);
  // The rows beside the plan, outward in order: the column and the taper
  // ring of a tapered footing, then the column's offset.
  int nextAbove = 0, nextLeft = 1;
  auto rowAbove = [&](Coord x1, Coord x2, double value) {
    const Coord y = yT - Coord{kDimensionRow} * nextAbove++;
    Dimension(dc, x1, y, x2, y, value, 1, 0);
  };
  auto rowLeft = [&](Coord y1, Coord y2, double value) {
    const Coord x = xL - Coord{kDimensionRow} * nextLeft++;
    Dimension(dc, x, y1, x, y2, value, 1, 0);
  };
  const Coord rl = xcL - t, rr = xcR + t, rb = ycB + t, rt = ycT - t;
  if (f.Tapered == 1) {
    rowAbove(xcL, xcR, Cz);
    rowAbove(rl, rr, Cz + 2.0 * f.TaperOffset);
    rowLeft(ycB, ycT, Cy);
    rowLeft(rb, rt, Cy + 2.0 * f.TaperOffset);
  } else {
    // The column's sizes beyond its ends, off the footing's centre lines and
    // the z bars over the column: its breadth right of a column not left of
    // the middle, else left of it; its depth below it.
    Dimension(dc, xcL, ycB + t, xcR, ycB + t, Cz, 0, xc >= xf ? 1 : 2);
    Dimension(dc, xcL - t, ycB, xcL - t, ycT, Cy, 1, 2);
  }
  if (!AppEqual(f.OffsetZ, 0)) rowAbove(xf, xc, Oz);
  if (!AppEqual(f.OffsetY, 0)) rowLeft(yf, yc, Oy);

  if (barsZ > 0) {
    const Coord yz = (yT + ycT) / 2, xs = xL + c + 3, xe = xR - c - 3;
    Line(dc, xs, yz, xe, yz, 1, PS_SOLID, 3);
    Annotation(dc, xe - (xe - xs) / 10, yz, xR + 5, yz + 20, BarLabel(diaZ, f.BarsZ));
  }
  if (barsY > 0) {
    const Coord xy = (xcR + xR) / 2, ys = yB - c - 3, ye = yT + c + 3;
    Line(dc, xy, ys, xy, ye, 1, PS_SOLID, 3);
    const Coord ya = ye + (ys - ye) / 10;
    Annotation(dc, xy, ya, xR + 5, ya, BarLabel(diaY, f.BarsY));
  }

  if (f.Tapered == 1) {
    Line(dc, rl, rb, rr, rb, 0, PS_DOT, 1);
    Line(dc, rr, rb, rr, rt, 0, PS_DOT, 1);
    Line(dc, rr, rt, rl, rt, 0, PS_DOT, 1);
    Line(dc, rl, rt, rl, rb, 0, PS_DOT, 1);
    Line(dc, xL - 1, yB - 1, rl - 1, rb - 1, 0, PS_DOT, 1);
    Line(dc, xR - 1, yB - 1, rr - 1, rb - 1, 0, PS_DOT, 1);
    Line(dc, xR - 1, yT - 1, rr - 1, rt - 1, 0, PS_DOT, 1);
    Line(dc, xL - 1, yT - 1, rl - 1, rt - 1, 0, PS_DOT, 1);
  }

  // ---- section along z ---------------------------------------------------
  const double G = f.Tapered == 1 ? f.EdgeThickness : f.DepthProvided;
  const double D = f.DepthProvided, Tp = f.TaperOffset, k = 5 * s;
  const double stub = D + 1000;
  const double outline[15][2] = {
      {0, 0},           {-Lz / 2, 0},           {-Lz / 2, G},      {Oz - Cz / 2 - Tp, D}, {Oz - Cz / 2, D},
      {Oz - Cz / 2, stub}, {Oz - k, stub},      {Oz, stub + k},    {Oz, stub - k},        {Oz + k, stub},
      {Oz + Cz / 2, stub}, {Oz + Cz / 2, D},    {Oz + Cz / 2 + Tp, D}, {Lz / 2, G},        {Lz / 2, 0},
  };
  POINT points[15];
  for (int i = 0; i < 15; ++i) points[i] = POINT{C(px(outline[i][0])), C(sy(outline[i][1]))};
  DrawPolygon(points, 15, &dc, PS_SOLID, DrawColours[0], DrawColours[0], 1, 0, 2);

  const Coord left = px(-Lz / 2), right = px(Lz / 2), base = YS, top = sy(stub);
  DrawWindowText(&dc, 21, DrawColours[6], C(xf), C(base + 40), 0, title.c_str(), 1, TA_CENTER);
  Line(dc, X0, base + 5, X0, top - 10, 0, PS_DASHDOT, 1);
  Dimension(dc, left, base, right, base, Lz, 0, 0);
  Dimension(dc, left, base, left, sy(G), G, 1, 1);
  if (f.Tapered == 1) Dimension(dc, left - 20, base, left - 20, sy(D), D, 1, 1);

  const Coord xl = left + c + 3, xr = right - c - 3;
  const Coord yz = base - c - (f.BarsZLayer == 1 ? 3 : 0);
  if (barsZ > 0) Line(dc, xl, yz, xr, yz, 1, PS_SOLID, 2);
  const Coord yd = f.BarsYLayer == 1 ? yz - 3 : yz + 3;
  // One bar sits at mid width; more are spread from end to end.
  const Coord p = barsY > 1 ? (xr - xl) / (barsY - 1) : 0;
  const Coord x0 = barsY == 1 ? (xl + xr) / 2 - 2 : xl;
  for (int i = 0; i < barsY; ++i)
    DrawEllipse(C(x0 + i * p), C(yd + 2), C(x0 + i * p + 4), C(yd - 2), &dc, PS_SOLID, DrawColours[1],
                DrawColours[1]);
  const Coord xd = barsY > 0 ? x0 + 2 + (barsY - 1) * p : xr;
  if (barsY > 0) {
    Annotation(dc, xd, yd, right + 10, yz - 40, "");
    Annotation(dc, xd - p, yd, right + 10, yz - 40, BarLabel(diaY, f.BarsY));
  }
  if (barsZ > 0) Annotation(dc, xd - p + Trunc(-1.75 * static_cast<double>(p)), yd + 3, right + 10, yz - 80,
                            BarLabel(diaZ, f.BarsZ));

  // Column bars bent into the footing by the bend length.
  const Coord r = Trunc(f.BarBendLength / s), yb = yd - 4;
  const Coord xb = px(Oz - Cz / 2) + c, xb2 = px(Oz + Cz / 2) - c;
  Line(dc, xb, top, xb, yb, 1, PS_SOLID, 2);
  Line(dc, xb - r, yb, xb, yb, 1, PS_SOLID, 2);
  Line(dc, xb - r, yb, xb - r - 4, yb - 4, 1, PS_SOLID, 2);
  Line(dc, xb2, top, xb2, yb, 1, PS_SOLID, 2);
  Line(dc, xb2 + r, yb, xb2, yb, 1, PS_SOLID, 2);
  Line(dc, xb2 + r, yb, xb2 + r + 4, yb - 4, 1, PS_SOLID, 2);

  // The credit reads upwards near the frame's right edge.
  DrawWindowText(&dc, 12, DrawColours[0], C(ox + W - 17), C(oy + H - 10), 1, "Calvor Durivovuzu", 1, TA_LEFT);
}

}  // namespace pages
