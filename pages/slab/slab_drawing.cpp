#include "slab_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "drawing_style.h"
#include "numeric.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

namespace {

using namespace engine;
using platform::SaturatingInt;

// Where the plan sits in the frame: across, the plan with what stands beside
// it is centred: on its left the short span's dimension (its line 18 px out,
// its figure 15 px further), on its right the short-span section (90 px out)
// and its labels, read upwards from up to 103 px out, as wide as a label is
// high. Its centre stands kPlanShiftY below the frame's centre; the title and
// credit line keep these distances from the frame's bottom and right edges.
constexpr int kLeftOfPlan = 33;
constexpr int kRightOfPlan = 103;
constexpr int kPlanShiftY = -60;
constexpr int kTitleFromBottom = 25;
constexpr int kCreditFromRight = 17;
constexpr int kCreditFromBottom = 5;
// Pixel lengths derived from the thickness are kept within this bound so
// that the arithmetic on them stays far from the integer range.
constexpr int kMaxPixels = 1 << 20;

int Clamp(int v) { return std::clamp(v, -kMaxPixels, kMaxPixels); }

// A length in millimetres as the drawing writes it: the nearest whole
// millimetre, so that a span typed as 4.5 m and converted to 4499.9995 mm
// reads 4500.
int ShownMm(double mm) { return SaturatingInt(std::round(mm)); }

std::string BarLabel(float dia, int spacing) {
  return platform::Format("%d# @ %d c/c", SaturatingInt(dia), spacing);
}

// The span-direction mark: thin lines in the outline's colour.
constexpr DrawRole kMarkRole = kOutlineRole.WithWidth(1);

struct Pens {
  DeviceContext& dc;
  void Bar(int x1, int y1, int x2, int y2) const { DrawRoleLine(dc, kBarRole, x1, y1, x2, y2); }
  void Dot(int l, int t, int r, int b) const { DrawRoleDot(dc, kBarRole, l, t, r, b); }
  // The slab's bar labels: many share the plan and its sections.
  void Leader(int x1, int y1, int x2, int y2, const std::string& text, Shoulder shoulder, LabelOffset offset,
              unsigned align) const {
    DrawRoleLeader(dc, kSmallLabelRole, {x1, y1}, {x2, y2}, text, shoulder, offset, align);
  }
  // Every dimension stands off the measured points.
  void Dimension(int x1, int y1, int x2, int y2, int value, DimensionLine line, DimensionFigure place) const {
    DrawRoleDimension(dc, kDimensionRole, {x1, y1}, {x2, y2}, platform::Format("%d", value), line, place);
  }
  void Outline(int l, int t, int r, int b) const { DrawRoleBox(dc, kOutlineRole, l, t, r, b); }
  void Mark(int x1, int y1, int x2, int y2) const { DrawRoleLine(dc, kMarkRole, x1, y1, x2, y2); }
};

// Bars spread at `spacing` over `length` millimetres, as a count of dots:
// none for a spacing that is not positive, at most one dot per pixel of the
// row and never more than kSlabMaxDots.
int DotCount(float length, float spacing, int rowPixels) {
  if (!(spacing > 0) || !(length > 0)) return 0;
  const int n = SaturatingInt(length / spacing);
  return std::min({n, std::max(rowPixels, 1) + 1, kSlabMaxDots});
}

// The panel as drawn: its corners and centre in frame pixels, the slab's
// thickness and the curtailed lengths in pixels, the lengths written and the
// bar spacings shown.
struct SlabPlan {
  float Lx = 0, Ly = 0;
  int XL = 0, XR = 0, YB = 0, YT = 0, cx = 0, cy = 0;
  int q = 0;         // thickness
  int cL = 0, uL = 0;  // top bars along the long span: written (mm) and drawn (px) length
  int cS = 0, uS = 0;  // the same along the short span
  int shortNeg = 0, shortPos = 0, longNeg = 0, longPos = 0;
  float distSpacing = 0;
  std::string distLabel;
};

// Where the panel stands in the frame and at what scale; nothing for an
// outcome or a frame that cannot be drawn.
std::optional<SlabPlan> PlaceSlab(DeviceContext& dc, const DrawingFrame& frame, const SlabOutcome& o) {
  const int W = frame.width, H = frame.height;
  if (!o.designed || W <= 0 || H <= 0) return std::nullopt;
  const SlabDataRecord& sd = o.slab;
  const float Lx = sd.Lx, Ly = sd.Ly;
  if (!(Lx > 0) || !(Ly > 0) || !std::isfinite(Lx) || !std::isfinite(Ly) || !std::isfinite(sd.Thickness))
    return std::nullopt;
  // Millimetres per pixel: the long span fills two thirds of the width or the
  // short span five sixths of the height, whichever is the smaller scale.
  double s = 1.5 * Ly / W;
  if (1.2 * Lx / H > s) s = 1.2 * Lx / H;
  if (!(s > 0) || !std::isfinite(s)) return std::nullopt;

  // A point in millimetres about the panel centre, x along the long span and
  // y along the short span, in frame pixels.
  const int labelHeight = Clamp(RoleTextExtent(dc, kSmallLabelRole, "8").cy);
  const int ox = frame.cx() - (kRightOfPlan + labelHeight - kLeftOfPlan) / 2, oy = frame.cy() + kPlanShiftY;
  auto X = [&](double x) { return Clamp(SaturatingInt(x / s)) + ox; };
  auto Y = [&](double y) { return oy - Clamp(SaturatingInt(y / s)); };
  SlabPlan p;
  p.Lx = Lx;
  p.Ly = Ly;
  p.XL = X(-Ly / 2.0);
  p.XR = X(Ly / 2.0);
  p.YB = Y(-Lx / 2.0);
  p.YT = Y(Lx / 2.0);
  p.cx = (p.XL + p.XR) / 2;
  p.cy = (p.YT + p.YB) / 2;
  p.q = Clamp(SaturatingInt(sd.Thickness / s));
  const float ratio = std::isfinite(sd.CurtailRatio) ? std::clamp(sd.CurtailRatio, 0.0f, 1.0f) : 0.0f;
  p.cL = ShownMm(static_cast<double>(ratio) * Ly);
  p.uL = SaturatingInt(ratio * (p.XR - p.XL));
  p.cS = ShownMm(static_cast<double>(ratio) * Lx);
  p.uS = SaturatingInt(ratio * (p.YB - p.YT));
  p.shortNeg = o.shownSpacing[0];
  p.shortPos = o.shownSpacing[1];
  p.longNeg = o.shownSpacing[2];
  p.longPos = o.shownSpacing[3];
  p.distSpacing = std::isfinite(sd.DistributionSpacing) ? sd.DistributionSpacing : 0.0f;
  p.distLabel = BarLabel(sd.DistributionBarDia, ShownSpacing(p.distSpacing, 0));
  return p;
}

// Panel and span-direction mark (one arrow across the short span, and a
// second across the long span for a panel that spans both ways), the title
// and the span dimensions.
void DrawPanel(const Pens& pen, const SlabPlan& p, const std::string& id, const DrawingFrame& frame) {
  const int XL = p.XL, XR = p.XR, YB = p.YB, YT = p.YT, cx = p.cx, cy = p.cy;
  pen.Outline(XL, YB, XR, YT);
  pen.Mark(cx, cy + 12, cx, cy - 12);
  pen.Mark(cx - 5, cy - 7, cx, cy - 12);
  pen.Mark(cx + 5, cy + 7, cx, cy + 12);
  if (p.Ly / p.Lx < 2.0f) {
    pen.Mark(cx - 12, cy, cx + 12, cy);
    pen.Mark(cx + 7, cy - 5, cx + 12, cy);
    pen.Mark(cx - 7, cy + 5, cx - 12, cy);
  }
  const std::string title = platform::Format("%s (%d X %d)", id.c_str(), ShownMm(p.Ly), ShownMm(p.Lx));
  DrawRoleText(pen.dc, kTitleRole, cx, frame.rect.bottom - kTitleFromBottom, title, TA_CENTER);
  pen.Dimension(XL, YB, XR, YB, ShownMm(p.Ly), DimensionLine::kRightOrBelow, kFigureCentred);
  pen.Dimension(XL, YB, XL, YT, ShownMm(p.Lx), DimensionLine::kLeftOrAbove, kFigureCentred);
}

// Long-span bars in plan: the bottom bar and, over the supports, the top
// bars curtailed at the ratio with their hooks.
void DrawLongBarsInPlan(const Pens& pen, const SlabPlan& p, const SlabDataRecord& sd) {
  const int XL = p.XL, XR = p.XR, uL = p.uL;
  const int y1 = p.YB - SaturatingInt(0.2 * (p.YB - p.YT));
  pen.Bar(XL + 6, y1, XR - 6, y1);
  pen.Leader(XL + 6, y1, XL + 6, y1, BarLabel(sd.LongBarDia, p.longPos), Shoulder::kRight, kOnShoulder, TA_LEFT);
  if (p.longNeg > 0) {
    const int y2 = y1 - p.q;
    pen.Bar(XL + 6, y2, XL + 6 + uL, y2);
    pen.Leader(XL + 6, y2, XL + 6, y2, BarLabel(sd.LongBarDia, p.longNeg), Shoulder::kRight, kWholeText, TA_LEFT);
    pen.Dimension(XL + 6, y2 - 10, XL + 6 + uL, y2 - 10, p.cL, DimensionLine::kLeftOrAbove, kFigureCentred);
    pen.Bar(XL + 6 + uL + 3, y2 + 3, XL + 6 + uL, y2);
    pen.Bar(XR - 6, y2, XR - 6 - uL, y2);
    pen.Bar(XR - 6 - uL - 3, y2 + 3, XR - 6 - uL, y2);
  }
}

// Section along the long span, below the plan, the depth at twice the plan
// scale: the short-span bottom bars cut as dots.
void DrawLongSection(const Pens& pen, const SlabPlan& p, const SlabDataRecord& sd) {
  const int XL = p.XL, XR = p.XR, YB = p.YB, uL = p.uL;
  const int B = YB + 100, T = B - 2 * p.q;
  pen.Outline(XL, B, XR, T);
  pen.Dimension(XL, B, XL, T, ShownMm(sd.Thickness), DimensionLine::kLeftOrAbove, kFigureAfter);
  pen.Bar(XL + 6, YB + 93, XR - 6, YB + 93);
  const int m = ((XL + 6) + (XR - 6)) / 2;
  pen.Leader(m, YB + 93, m + 20, T - 20, BarLabel(sd.LongBarDia, p.longPos), Shoulder::kRight, kHalfText, TA_LEFT);
  const int row = (XR - 6) - (XL + 6);
  const int n = DotCount(p.Ly, sd.BarSpacing[1], row);
  if (n >= 1) {
    const int pitch = n > 1 ? row / (n - 1) : 0;
    for (int k = 0; k < n; ++k) pen.Dot(XL + 6 + k * pitch, YB + 97, XL + 9 + k * pitch, YB + 94);
    const int xa = XL + 8 + pitch * (n / 3);
    pen.Leader(xa, YB + 95, xa + 20, YB + 115, BarLabel(sd.ShortBarDia, p.shortPos), Shoulder::kRight, kHalfText,
               TA_LEFT);
    pen.Leader(xa + pitch, YB + 95, xa + 20, YB + 115, "", Shoulder::kRight, kHalfText, TA_LEFT);
  }
  if (p.longNeg > 0) {
    pen.Bar(XL + 6, T + 7, XL + 6 + uL, T + 7);
    pen.Bar(XR - 6, T + 7, XR - 6 - uL, T + 7);
    const int Q = DotCount(static_cast<float>(p.cL), p.distSpacing, uL);
    const int pitch = Q > 0 ? uL / Q : 0;
    for (int k = 0; k <= Q; ++k) {
      pen.Dot(XL + 5 + k * pitch, T + 6, XL + 8 + k * pitch, T + 4);
      pen.Dot(XR - 7 - k * pitch, T + 6, XR - 4 - k * pitch, T + 4);
    }
    pen.Leader(XL + 7, T + 4, XL + 27, T - 16, p.distLabel, Shoulder::kRight, kHalfText, TA_LEFT);
    pen.Leader(XL + 7 + pitch, T + 4, XL + 27, T - 16, "", Shoulder::kRight, kHalfText, TA_LEFT);
    pen.Bar(XL + 6 + uL + 3, T + 10, XL + 6 + uL, T + 7);
    const int mr = ((XR - 6) + (XR - 6 - uL)) / 2;
    pen.Leader(mr, T + 7, mr + 20, T - 13, BarLabel(sd.LongBarDia, p.longNeg), Shoulder::kRight, kHalfText, TA_LEFT);
    pen.Bar(XR - 6 - uL - 3, T + 10, XR - 6 - uL, T + 7);
  }
}

// Short-span bars in plan.
void DrawShortBarsInPlan(const Pens& pen, const SlabPlan& p, const SlabDataRecord& sd) {
  const int YB = p.YB, YT = p.YT, uS = p.uS;
  const int x1 = p.XR - SaturatingInt(0.2 * (p.XR - p.XL));
  pen.Bar(x1, YB - 6, x1, YT + 6);
  pen.Leader(x1, YT + 26, x1, YT + 26, BarLabel(sd.ShortBarDia, p.shortPos), Shoulder::kUp, kOnShoulder, TA_RIGHT);
  if (p.shortNeg > 0) {
    const int x2 = x1 - p.q;
    pen.Bar(x2, YB - 6, x2, YB - 6 - uS);
    pen.Bar(x2 + 3, YB - 6 - uS - 3, x2, YB - 6 - uS);
    pen.Bar(x2, YT + 6, x2, YT + 6 + uS);
    pen.Leader(x2, YT + 26, x2, YT + 26, BarLabel(sd.ShortBarDia, p.shortNeg), Shoulder::kUp, kWholeText, TA_RIGHT);
    pen.Dimension(x2 - 10, YT + 6 + uS, x2 - 10, YT + 6, p.cS, DimensionLine::kLeftOrAbove, kFigureCentred);
    pen.Bar(x2 + 3, YT + 6 + uS + 3, x2, YT + 6 + uS);
  }
}

// Section along the short span, right of the plan: the long-span bottom
// bars cut as dots.
void DrawShortSection(const Pens& pen, const SlabPlan& p, const SlabDataRecord& sd) {
  const int XR = p.XR, YB = p.YB, YT = p.YT, uS = p.uS;
  const int R = XR + 90, L = R - 2 * p.q;
  pen.Outline(L, YB, R, YT);
  pen.Bar(XR + 85, YB - 6, XR + 85, YT + 6);
  const int ym = ((YT + 6) + (YB - 6)) / 2 + 4;
  // With support bars the distribution bars' label rises from YB - 27 on
  // the same side: the bottom bars' label ends clear above it (a short
  // section, as a one-way panel's, would put one over the other).
  int mainEnd = ym - 20;
  if (p.shortNeg > 0) {
    const int distTop = YB - 27 - kSmallLabelRole.size - Clamp(RoleTextExtent(pen.dc, kSmallLabelRole, p.distLabel).cx);
    mainEnd = std::min(mainEnd, distTop - 10);
  }
  pen.Leader(XR + 85, ym, XR + 105, mainEnd, BarLabel(sd.ShortBarDia, p.shortPos), Shoulder::kUp, kHalfText, TA_LEFT);
  const int row = (YB - 6) - (YT + 6);
  const int n = DotCount(p.Lx, sd.BarSpacing[3], row);
  if (n >= 1) {
    const int pitch = n > 1 ? row / (n - 1) : 0;
    for (int k = 0; k < n; ++k) pen.Dot(XR + 81, YB - 6 - k * pitch, XR + 84, YB - 8 - k * pitch);
    const int ya = YB - 8 - pitch * (n / 2);
    pen.Leader(XR + 83, ya, L - 20, ya - 20, BarLabel(sd.LongBarDia, p.longPos), Shoulder::kUp, kHalfText, TA_LEFT);
    pen.Leader(XR + 83, ya - pitch, L - 20, ya - 20, "", Shoulder::kUp, kHalfText, TA_LEFT);
  }
  if (p.shortNeg > 0) {
    const int x3 = L + 4;
    pen.Bar(x3, YB - 6, x3, YB - 6 - uS);
    const int yb = YB - 6 - uS / 4;
    pen.Leader(x3, yb, x3 - 40, yb - 20, BarLabel(sd.ShortBarDia, p.shortNeg), Shoulder::kUp, kHalfText, TA_LEFT);
    const int Q = DotCount(static_cast<float>(p.cS), p.distSpacing, uS);
    const int pitch = Q > 0 ? uS / Q : 0;
    for (int k = 0; k <= Q; ++k) pen.Dot(x3 + 1, YB - 5 - k * pitch, x3 + 4, YB - 7 - k * pitch);
    pen.Leader(x3 + 3, YB - 7, XR + 110, YB - 27, p.distLabel, Shoulder::kUp, kHalfText, TA_LEFT);
    pen.Leader(x3 + 3, YB - 7 - pitch, XR + 110, YB - 27, "", Shoulder::kUp, kHalfText, TA_LEFT);
    pen.Bar(x3 + 3, YB - 6 - uS - 3, x3, YB - 6 - uS);
    pen.Bar(x3, YT + 6, x3, YT + 6 + uS);
    for (int k = 0; k <= Q; ++k) pen.Dot(x3 + 1, YT + 9 + k * pitch, x3 + 4, YT + 7 + k * pitch);
    pen.Bar(x3 + 3, YT + 6 + uS + 3, x3, YT + 6 + uS);
  }
}

}  // namespace

void DrawSlab(DeviceContext& dc, const DrawingFrame& frame, const SlabOutcome& o) {
  const std::optional<SlabPlan> plan = PlaceSlab(dc, frame, o);
  if (!plan) return;
  const Pens pen{dc};
  DrawPanel(pen, *plan, o.id, frame);
  DrawLongBarsInPlan(pen, *plan, o.slab);
  DrawLongSection(pen, *plan, o.slab);
  DrawShortBarsInPlan(pen, *plan, o.slab);
  DrawShortSection(pen, *plan, o.slab);
  DrawCreditLine(dc, frame.rect.right - kCreditFromRight, frame.rect.bottom - kCreditFromBottom);
}

}  // namespace pages
