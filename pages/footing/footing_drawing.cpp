#include "footing_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing_style.h"
#include "helpers.h"
#include "numeric.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

namespace {

using namespace engine;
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

// A dimension line off the measured points with its text over it.
void Dimension(DeviceContext& dc, Coord x1, Coord y1, Coord x2, Coord y2, double value, DimensionLine line,
               DimensionFigure place) {
  DrawRoleDimension(dc, kDimensionRole, {C(x1), C(y1)}, {C(x2), C(y2)}, platform::Format("%d", Rounded(value)), line,
                    place);
}

void Annotation(DeviceContext& dc, Coord x1, Coord y1, Coord x2, Coord y2, const std::string& text) {
  DrawRoleLeader(dc, kLabelRole, {C(x1), C(y1)}, {C(x2), C(y2)}, text, Shoulder::kRight, kHalfText, TA_LEFT);
}

void Line(DeviceContext& dc, const DrawRole& role, Coord x1, Coord y1, Coord x2, Coord y2) {
  DrawRoleLine(dc, role, C(x1), C(y1), C(x2), C(y2));
}

// The bars in plan are drawn wider than in the section; the taper's edges
// in plan are dotted.
constexpr DrawRole kPlanBarRole = kBarRole.WithWidth(3);
constexpr DrawRole kTaperRole = kCentreLineRole.WithStyle(PS_DOT);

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

namespace {

// The footing as drawn: the scale, the frame in page-template coordinates,
// the plan's and the section's reference lines, and the plan's corners.
struct FootingView {
  const FootDataRecord& f;
  double s = 0;
  Coord ox = 0, oy = 0, W = 0, H = 0;
  Coord X0 = 0;  // the plan's and the section's vertical centre line
  Coord Y0 = 0;  // the plan's horizontal centre line
  Coord YS = 0;  // the section's base
  Coord t = 0;   // the taper offset
  Coord c = 0;   // the cover, at least 3 pixels
  Coord xL = 0, xR = 0, yB = 0, yT = 0;      // the footing in plan
  Coord xcL = 0, xcR = 0, ycB = 0, ycT = 0;  // the column in plan
  Coord xf = 0, yf = 0, xc = 0, yc = 0;      // their centres
  float diaZ = 0, diaY = 0;
  int barsZ = 0, barsY = 0;
  Coord px(double z) const { return X0 + Trunc(z / s); }
  Coord py(double y) const { return Y0 - Trunc(y / s); }
  Coord sy(double h) const { return YS - Trunc(h / s); }
};

FootingView PlaceFooting(const FootDataRecord& f, const DrawingFrame& frame, double s) {
  FootingView v{f};
  v.s = s;
  v.W = frame.width;
  v.H = frame.height;
  // Page-template coordinates: the frame's corner stands at
  // kFootingDrawingOrigin, its visible part at frame.rect from there. The
  // plan and the section share one vertical centre line in the middle of the
  // room left between the labels.
  v.ox = Coord{kFootingDrawingOrigin.x} + frame.rect.left;
  v.oy = Coord{kFootingDrawingOrigin.y} + frame.rect.top;
  const PlanRows rows = RowsOf(f);
  const int topRoom = TopRoom(rows), leftRoom = LeftRoom(rows);
  const Coord spare = std::max<Coord>(
      0, (v.H - topRoom - kBetweenRoom - kBottomRoom - Trunc((f.Ly + f.DepthProvided + 1000) / s)) / 2);
  v.X0 = v.ox + leftRoom + (v.W - leftRoom - kRightRoom) / 2;
  v.Y0 = v.oy + topRoom + spare + Trunc(f.Ly / s / 2);
  v.YS = v.Y0 + Trunc(f.Ly / s / 2) + kBetweenRoom + Trunc((f.DepthProvided + 1000) / s);
  v.t = Trunc(f.TaperOffset / s);
  v.c = std::max<Coord>(Trunc(f.Cover / s), 3);
  const double Lz = f.Lz, Ly = f.Ly, Cz = f.ColumnZ, Cy = f.ColumnY, Oz = f.OffsetZ, Oy = f.OffsetY;
  v.xL = v.px(-Lz / 2);
  v.xR = v.px(Lz / 2);
  v.yB = v.py(-Ly / 2);
  v.yT = v.py(Ly / 2);
  v.xcL = v.px(Oz - Cz / 2);
  v.xcR = v.px(Oz + Cz / 2);
  v.ycB = v.py(Oy - Cy / 2);
  v.ycT = v.py(Oy + Cy / 2);
  v.xf = (v.xL + v.xR) / 2;
  v.yf = (v.yB + v.yT) / 2;
  v.xc = (v.xcL + v.xcR) / 2;
  v.yc = (v.ycB + v.ycT) / 2;
  v.diaZ = LayerDia(f, f.BarsZLayer);
  v.diaY = LayerDia(f, f.BarsYLayer);
  v.barsZ = std::clamp(f.BarsZ, 0, kMaxBars);
  v.barsY = std::clamp(f.BarsY, 0, kMaxBars);
  return v;
}

// The footing and the column in plan with their centre lines.
void DrawPlanOutline(DeviceContext& dc, const FootingView& v) {
  DrawRoleBox(dc, kOutlineRole, C(v.xL), C(v.yB), C(v.xR), C(v.yT));
  DrawRoleBox(dc, kOutlineRole, C(v.xcL), C(v.ycB), C(v.xcR), C(v.ycT));
  Line(dc, kCentreLineRole, v.xL - 10, v.yf, v.xR + 10, v.yf);
  Line(dc, kCentreLineRole, v.xf, v.yB + 5, v.xf, v.yT - 10);
  Line(dc, kCentreLineRole, v.xc - 3, v.yc, v.xc + 4, v.yc);
  Line(dc, kCentreLineRole, v.xc, v.yc - 3, v.xc, v.yc + 4);
}

// The plan's sizes, then the rows beside it, outward in order: the column
// and the taper ring of a tapered footing, then the column's offset.
void DrawPlanDimensions(DeviceContext& dc, const FootingView& v) {
  const FootDataRecord& f = v.f;
  Dimension(dc, v.xL, v.yB, v.xR, v.yB, f.Lz, DimensionLine::kRightOrBelow, kFigureFitted);
  Dimension(dc, v.xL, v.yB, v.xL, v.yT, f.Ly, DimensionLine::kLeftOrAbove, kFigureFitted);
  int nextAbove = 0, nextLeft = 1;
  auto rowAbove = [&](Coord x1, Coord x2, double value) {
    const Coord y = v.yT - Coord{kDimensionRow} * nextAbove++;
    Dimension(dc, x1, y, x2, y, value, DimensionLine::kLeftOrAbove, kFigureFitted);
  };
  auto rowLeft = [&](Coord y1, Coord y2, double value) {
    const Coord x = v.xL - Coord{kDimensionRow} * nextLeft++;
    Dimension(dc, x, y1, x, y2, value, DimensionLine::kLeftOrAbove, kFigureFitted);
  };
  const Coord t = v.t;
  if (f.Tapered == 1) {
    rowAbove(v.xcL, v.xcR, f.ColumnZ);
    rowAbove(v.xcL - t, v.xcR + t, f.ColumnZ + 2.0 * f.TaperOffset);
    rowLeft(v.ycB, v.ycT, f.ColumnY);
    rowLeft(v.ycB + t, v.ycT - t, f.ColumnY + 2.0 * f.TaperOffset);
  } else {
    // The column's sizes beyond its ends, off the footing's centre lines and
    // the z bars over the column: its breadth right of a column not left of
    // the middle, else left of it; its depth below it.
    Dimension(dc, v.xcL, v.ycB + t, v.xcR, v.ycB + t, f.ColumnZ, DimensionLine::kRightOrBelow,
              v.xc >= v.xf ? kFigureAfter : kFigureBefore);
    Dimension(dc, v.xcL - t, v.ycB, v.xcL - t, v.ycT, f.ColumnY, DimensionLine::kLeftOrAbove, kFigureBefore);
  }
  if (!AppEqual(f.OffsetZ, 0)) rowAbove(v.xf, v.xc, f.OffsetZ);
  if (!AppEqual(f.OffsetY, 0)) rowLeft(v.yf, v.yc, f.OffsetY);
}

// A bar of each direction in plan, labelled right of the footing.
void DrawPlanBars(DeviceContext& dc, const FootingView& v) {
  if (v.barsZ > 0) {
    const Coord yz = (v.yT + v.ycT) / 2, xs = v.xL + v.c + 3, xe = v.xR - v.c - 3;
    Line(dc, kPlanBarRole, xs, yz, xe, yz);
    Annotation(dc, xe - (xe - xs) / 10, yz, v.xR + 5, yz + 20, BarLabel(v.diaZ, v.f.BarsZ));
  }
  if (v.barsY > 0) {
    const Coord xy = (v.xcR + v.xR) / 2, ys = v.yB - v.c - 3, ye = v.yT + v.c + 3;
    Line(dc, kPlanBarRole, xy, ys, xy, ye);
    const Coord ya = ye + (ys - ye) / 10;
    Annotation(dc, xy, ya, v.xR + 5, ya, BarLabel(v.diaY, v.f.BarsY));
  }
}

// A tapered footing's taper in plan: the ring round the column where the
// slope starts, and the slope's edges to the footing's corners.
void DrawTaperInPlan(DeviceContext& dc, const FootingView& v) {
  const Coord rl = v.xcL - v.t, rr = v.xcR + v.t, rb = v.ycB + v.t, rt = v.ycT - v.t;
  Line(dc, kTaperRole, rl, rb, rr, rb);
  Line(dc, kTaperRole, rr, rb, rr, rt);
  Line(dc, kTaperRole, rr, rt, rl, rt);
  Line(dc, kTaperRole, rl, rt, rl, rb);
  Line(dc, kTaperRole, v.xL - 1, v.yB - 1, rl - 1, rb - 1);
  Line(dc, kTaperRole, v.xR - 1, v.yB - 1, rr - 1, rb - 1);
  Line(dc, kTaperRole, v.xR - 1, v.yT - 1, rr - 1, rt - 1);
  Line(dc, kTaperRole, v.xL - 1, v.yT - 1, rl - 1, rt - 1);
}

// The section along z with the column stub a metre high, its title, its
// centre line and its dimensions.
void DrawSectionOutline(DeviceContext& dc, const FootingView& v, const char* id) {
  const FootDataRecord& f = v.f;
  const double Lz = f.Lz, Ly = f.Ly, Cz = f.ColumnZ, Oz = f.OffsetZ;
  const double G = f.Tapered == 1 ? f.EdgeThickness : f.DepthProvided;
  const double D = f.DepthProvided, Tp = f.TaperOffset, k = 5 * v.s;
  const double stub = D + 1000;
  const double outline[15][2] = {
      {0, 0},           {-Lz / 2, 0},           {-Lz / 2, G},      {Oz - Cz / 2 - Tp, D}, {Oz - Cz / 2, D},
      {Oz - Cz / 2, stub}, {Oz - k, stub},      {Oz, stub + k},    {Oz, stub - k},        {Oz + k, stub},
      {Oz + Cz / 2, stub}, {Oz + Cz / 2, D},    {Oz + Cz / 2 + Tp, D}, {Lz / 2, G},        {Lz / 2, 0},
  };
  POINT points[15];
  for (int i = 0; i < 15; ++i) points[i] = POINT{C(v.px(outline[i][0])), C(v.sy(outline[i][1]))};
  DrawRolePolygon(dc, kOutlineRole, points, 15);

  const Coord left = v.px(-Lz / 2), right = v.px(Lz / 2), base = v.YS, top = v.sy(stub);
  const std::string title = platform::Format("%s (%d X %d)", id ? id : "", Rounded(Lz), Rounded(Ly));
  DrawRoleText(dc, kTitleRole, C(v.xf), C(base + 40), title, TA_CENTER);
  Line(dc, kCentreLineRole, v.X0, base + 5, v.X0, top - 10);
  Dimension(dc, left, base, right, base, Lz, DimensionLine::kRightOrBelow, kFigureFitted);
  Dimension(dc, left, base, left, v.sy(G), G, DimensionLine::kLeftOrAbove, kFigureAfter);
  if (f.Tapered == 1)
    Dimension(dc, left - 20, base, left - 20, v.sy(D), D, DimensionLine::kLeftOrAbove, kFigureAfter);
}

// The bars of both directions in the section, by layer, with their labels,
// and the column bars bent into the footing by the bend length.
void DrawSectionBars(DeviceContext& dc, const FootingView& v) {
  const FootDataRecord& f = v.f;
  const int barsY = v.barsY;
  const Coord left = v.px(-f.Lz / 2.0), right = v.px(f.Lz / 2.0), base = v.YS, top = v.sy(f.DepthProvided + 1000.0);
  const Coord c = v.c;
  const Coord xl = left + c + 3, xr = right - c - 3;
  const Coord yz = base - c - (f.BarsZLayer == 1 ? 3 : 0);
  if (v.barsZ > 0) Line(dc, kBarRole, xl, yz, xr, yz);
  const Coord yd = f.BarsYLayer == 1 ? yz - 3 : yz + 3;
  // One bar sits at mid width; more are spread from end to end.
  const Coord p = barsY > 1 ? (xr - xl) / (barsY - 1) : 0;
  const Coord x0 = barsY == 1 ? (xl + xr) / 2 - 2 : xl;
  for (int i = 0; i < barsY; ++i) DrawRoleDot(dc, kBarRole, C(x0 + i * p), C(yd + 2), C(x0 + i * p + 4), C(yd - 2));
  const Coord xd = barsY > 0 ? x0 + 2 + (barsY - 1) * p : xr;
  if (barsY > 0) {
    Annotation(dc, xd, yd, right + 10, yz - 40, "");
    Annotation(dc, xd - p, yd, right + 10, yz - 40, BarLabel(v.diaY, f.BarsY));
  }
  if (v.barsZ > 0)
    Annotation(dc, xd - p + Trunc(-1.75 * static_cast<double>(p)), yd + 3, right + 10, yz - 80,
               BarLabel(v.diaZ, f.BarsZ));

  const Coord r = Trunc(f.BarBendLength / v.s), yb = yd - 4;
  const Coord xb = v.px(f.OffsetZ - f.ColumnZ / 2.0) + c, xb2 = v.px(f.OffsetZ + f.ColumnZ / 2.0) - c;
  Line(dc, kBarRole, xb, top, xb, yb);
  Line(dc, kBarRole, xb - r, yb, xb, yb);
  Line(dc, kBarRole, xb - r, yb, xb - r - 4, yb - 4);
  Line(dc, kBarRole, xb2, top, xb2, yb);
  Line(dc, kBarRole, xb2 + r, yb, xb2, yb);
  Line(dc, kBarRole, xb2 + r, yb, xb2 + r + 4, yb - 4);
}

}  // namespace

void DrawFooting(DeviceContext& dc, const DrawingFrame& frame, const FootDataRecord& f, const char* id) {
  const double s = FootingDrawingScale(f, frame);
  if (!(s > 0)) return;
  const FootingView v = PlaceFooting(f, frame, s);
  DrawPlanOutline(dc, v);
  DrawPlanDimensions(dc, v);
  DrawPlanBars(dc, v);
  if (f.Tapered == 1) DrawTaperInPlan(dc, v);
  DrawSectionOutline(dc, v, id);
  DrawSectionBars(dc, v);
  // The credit reads upwards near the frame's right edge.
  DrawCreditLine(dc, C(v.ox + v.W - 17), C(v.oy + v.H - 10));
}

}  // namespace pages
