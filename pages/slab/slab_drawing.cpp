#include "slab_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing.h"
#include "numeric.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

namespace {

using platform::SaturatingInt;

// Where the plan sits in the frame: across, the plan with what stands beside
// it is centred: on its left the short span's dimension (its line 18 px out,
// its figure 15 px further), on its right the short-span section (90 px out)
// and its labels, read upwards from up to 103 px out, as wide as a label is
// high. Its centre stands kPlanShiftY below the frame's centre; the title and
// credit line keep these distances from the frame's bottom and right edges.
constexpr int kLeftOfPlan = 33;
constexpr int kRightOfPlan = 103;
constexpr int kLabelText = 14;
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

struct Pens {
  DeviceContext& dc;
  void Bar(int x1, int y1, int x2, int y2) const { DrawLine(x1, y1, x2, y2, DrawColours[1], PS_SOLID, &dc, 2); }
  void Dot(int l, int t, int r, int b) const { DrawEllipse(l, t, r, b, &dc, PS_SOLID, DrawColours[1], DrawColours[1]); }
  void Leader(int x1, int y1, int x2, int y2, const std::string& text, int side, int shift, unsigned align) const {
    DrawAnnotation(x1, y1, x2, y2, DrawColours[7], PS_SOLID, &dc, 1, text.c_str(), DrawColours[8], kLabelText, side,
                   shift, align);
  }
  void Dimension(int x1, int y1, int x2, int y2, int value, int side, int placement) const {
    const std::string text = platform::Format("%d", value);
    DrawDimension(x1, y1, x2, y2, DrawColours[4], PS_SOLID, &dc, 1, text.c_str(), DrawColours[5], 15, side, 1,
                  placement);
  }
  void Outline(int l, int t, int r, int b) const { DrawRectangle(l, t, r, b, 0, &dc, DrawColours[0], DrawColours[0], 2); }
  void Line(int x1, int y1, int x2, int y2) const { DrawLine(x1, y1, x2, y2, DrawColours[0], PS_SOLID, &dc, 1); }
};

// Bars spread at `spacing` over `length` millimetres, as a count of dots:
// none for a spacing that is not positive, at most one dot per pixel of the
// row and never more than kSlabMaxDots.
int DotCount(float length, float spacing, int rowPixels) {
  if (!(spacing > 0) || !(length > 0)) return 0;
  const int n = SaturatingInt(length / spacing);
  return std::min({n, std::max(rowPixels, 1) + 1, kSlabMaxDots});
}

}  // namespace

void DrawSlab(DeviceContext& dc, const DrawingFrame& frame, const SlabOutcome& o) {
  const int W = frame.width, H = frame.height;
  if (!o.designed || W <= 0 || H <= 0) return;
  const SlabDataRecord& sd = o.slab;
  const float Lx = sd.Lx, Ly = sd.Ly;
  if (!(Lx > 0) || !(Ly > 0) || !std::isfinite(Lx) || !std::isfinite(Ly) || !std::isfinite(sd.Thickness)) return;
  // Millimetres per pixel: the long span fills two thirds of the width or the
  // short span five sixths of the height, whichever is the smaller scale.
  double s = 1.5 * Ly / W;
  if (1.2 * Lx / H > s) s = 1.2 * Lx / H;
  if (!(s > 0) || !std::isfinite(s)) return;
  const Pens pen{dc};

  // A point in millimetres about the panel centre, x along the long span and
  // y along the short span, in frame pixels.
  const int labelHeight = Clamp(WindowTextExtent(&dc, kLabelText, "8").cy);
  const int ox = frame.cx() - (kRightOfPlan + labelHeight - kLeftOfPlan) / 2, oy = frame.cy() + kPlanShiftY;
  auto X = [&](double x) { return Clamp(SaturatingInt(x / s)) + ox; };
  auto Y = [&](double y) { return oy - Clamp(SaturatingInt(y / s)); };
  const int XL = X(-Ly / 2.0), XR = X(Ly / 2.0), YB = Y(-Lx / 2.0), YT = Y(Lx / 2.0);
  const int cx = (XL + XR) / 2, cy = (YT + YB) / 2;

  // Panel and span-direction mark: one arrow across the short span, and a
  // second across the long span for a panel that spans both ways.
  pen.Outline(XL, YB, XR, YT);
  pen.Line(cx, cy + 12, cx, cy - 12);
  pen.Line(cx - 5, cy - 7, cx, cy - 12);
  pen.Line(cx + 5, cy + 7, cx, cy + 12);
  if (Ly / Lx < 2.0f) {
    pen.Line(cx - 12, cy, cx + 12, cy);
    pen.Line(cx + 7, cy - 5, cx + 12, cy);
    pen.Line(cx - 7, cy + 5, cx - 12, cy);
  }

  // Title and span dimensions.
  const std::string title = platform::Format("%s (%d X %d)", o.id.c_str(), ShownMm(Ly), ShownMm(Lx));
  DrawWindowText(&dc, 21, DrawColours[6], cx, frame.rect.bottom - kTitleFromBottom, 0, title.c_str(), 1, TA_CENTER);
  pen.Dimension(XL, YB, XR, YB, ShownMm(Ly), 0, 0);
  pen.Dimension(XL, YB, XL, YT, ShownMm(Lx), 1, 0);

  const int q = Clamp(SaturatingInt(sd.Thickness / s));
  const float ratio = std::isfinite(sd.CurtailRatio) ? std::clamp(sd.CurtailRatio, 0.0f, 1.0f) : 0.0f;
  const int cL = ShownMm(static_cast<double>(ratio) * Ly);
  const int uL = SaturatingInt(ratio * (XR - XL));
  const int cS = ShownMm(static_cast<double>(ratio) * Lx);
  const int uS = SaturatingInt(ratio * (YB - YT));
  const int shortNeg = o.shownSpacing[0], shortPos = o.shownSpacing[1];
  const int longNeg = o.shownSpacing[2], longPos = o.shownSpacing[3];
  const float distSpacing = std::isfinite(sd.DistributionSpacing) ? sd.DistributionSpacing : 0.0f;
  const std::string distLabel = BarLabel(sd.DistributionBarDia, ShownSpacing(distSpacing, 0));

  // Long-span bars in plan: the bottom bar and, over the supports, the top
  // bars curtailed at the ratio with their hooks.
  const int y1 = YB - SaturatingInt(0.2 * (YB - YT));
  pen.Bar(XL + 6, y1, XR - 6, y1);
  pen.Leader(XL + 6, y1, XL + 6, y1, BarLabel(sd.LongBarDia, longPos), 0, 0, TA_LEFT);
  if (longNeg > 0) {
    const int y2 = y1 - q;
    pen.Bar(XL + 6, y2, XL + 6 + uL, y2);
    pen.Leader(XL + 6, y2, XL + 6, y2, BarLabel(sd.LongBarDia, longNeg), 0, 2, TA_LEFT);
    pen.Dimension(XL + 6, y2 - 10, XL + 6 + uL, y2 - 10, cL, 1, 0);
    pen.Bar(XL + 6 + uL + 3, y2 + 3, XL + 6 + uL, y2);
    pen.Bar(XR - 6, y2, XR - 6 - uL, y2);
    pen.Bar(XR - 6 - uL - 3, y2 + 3, XR - 6 - uL, y2);
  }

  // Section along the long span, below the plan, the depth at twice the plan
  // scale: the short-span bottom bars cut as dots.
  {
    const int B = YB + 100, T = B - 2 * q;
    pen.Outline(XL, B, XR, T);
    pen.Dimension(XL, B, XL, T, ShownMm(sd.Thickness), 1, 1);
    pen.Bar(XL + 6, YB + 93, XR - 6, YB + 93);
    const int m = ((XL + 6) + (XR - 6)) / 2;
    pen.Leader(m, YB + 93, m + 20, T - 20, BarLabel(sd.LongBarDia, longPos), 0, 1, TA_LEFT);
    const int row = (XR - 6) - (XL + 6);
    const int n = DotCount(Ly, sd.BarSpacing[1], row);
    if (n >= 1) {
      const int p = n > 1 ? row / (n - 1) : 0;
      for (int k = 0; k < n; ++k) pen.Dot(XL + 6 + k * p, YB + 97, XL + 9 + k * p, YB + 94);
      const int xa = XL + 8 + p * (n / 3);
      pen.Leader(xa, YB + 95, xa + 20, YB + 115, BarLabel(sd.ShortBarDia, shortPos), 0, 1, TA_LEFT);
      pen.Leader(xa + p, YB + 95, xa + 20, YB + 115, "", 0, 1, TA_LEFT);
    }
    if (longNeg > 0) {
      pen.Bar(XL + 6, T + 7, XL + 6 + uL, T + 7);
      pen.Bar(XR - 6, T + 7, XR - 6 - uL, T + 7);
      const int Q = DotCount(static_cast<float>(cL), distSpacing, uL);
      const int pitch = Q > 0 ? uL / Q : 0;
      for (int k = 0; k <= Q; ++k) {
        pen.Dot(XL + 5 + k * pitch, T + 6, XL + 8 + k * pitch, T + 4);
        pen.Dot(XR - 7 - k * pitch, T + 6, XR - 4 - k * pitch, T + 4);
      }
      pen.Leader(XL + 7, T + 4, XL + 27, T - 16, distLabel, 0, 1, TA_LEFT);
      pen.Leader(XL + 7 + pitch, T + 4, XL + 27, T - 16, "", 0, 1, TA_LEFT);
      pen.Bar(XL + 6 + uL + 3, T + 10, XL + 6 + uL, T + 7);
      const int mr = ((XR - 6) + (XR - 6 - uL)) / 2;
      pen.Leader(mr, T + 7, mr + 20, T - 13, BarLabel(sd.LongBarDia, longNeg), 0, 1, TA_LEFT);
      pen.Bar(XR - 6 - uL - 3, T + 10, XR - 6 - uL, T + 7);
    }
  }

  // Short-span bars in plan.
  const int x1 = XR - SaturatingInt(0.2 * (XR - XL));
  pen.Bar(x1, YB - 6, x1, YT + 6);
  pen.Leader(x1, YT + 26, x1, YT + 26, BarLabel(sd.ShortBarDia, shortPos), 1, 0, TA_RIGHT);
  if (shortNeg > 0) {
    const int x2 = x1 - q;
    pen.Bar(x2, YB - 6, x2, YB - 6 - uS);
    pen.Bar(x2 + 3, YB - 6 - uS - 3, x2, YB - 6 - uS);
    pen.Bar(x2, YT + 6, x2, YT + 6 + uS);
    pen.Leader(x2, YT + 26, x2, YT + 26, BarLabel(sd.ShortBarDia, shortNeg), 1, 2, TA_RIGHT);
    pen.Dimension(x2 - 10, YT + 6 + uS, x2 - 10, YT + 6, cS, 1, 0);
    pen.Bar(x2 + 3, YT + 6 + uS + 3, x2, YT + 6 + uS);
  }

  // Section along the short span, right of the plan: the long-span bottom
  // bars cut as dots.
  {
    const int R = XR + 90, L = R - 2 * q;
    pen.Outline(L, YB, R, YT);
    pen.Bar(XR + 85, YB - 6, XR + 85, YT + 6);
    const int ym = ((YT + 6) + (YB - 6)) / 2 + 4;
    // With support bars the distribution bars' label rises from YB - 27 on
    // the same side: the bottom bars' label ends clear above it (a short
    // section, as a one-way panel's, would put one over the other).
    int mainEnd = ym - 20;
    if (shortNeg > 0) {
      const int distTop = YB - 27 - kLabelText - Clamp(WindowTextExtent(&dc, kLabelText, distLabel.c_str()).cx);
      mainEnd = std::min(mainEnd, distTop - 10);
    }
    pen.Leader(XR + 85, ym, XR + 105, mainEnd, BarLabel(sd.ShortBarDia, shortPos), 1, 1, TA_LEFT);
    const int row = (YB - 6) - (YT + 6);
    const int n = DotCount(Lx, sd.BarSpacing[3], row);
    if (n >= 1) {
      const int p = n > 1 ? row / (n - 1) : 0;
      for (int k = 0; k < n; ++k) pen.Dot(XR + 81, YB - 6 - k * p, XR + 84, YB - 8 - k * p);
      const int ya = YB - 8 - p * (n / 2);
      pen.Leader(XR + 83, ya, L - 20, ya - 20, BarLabel(sd.LongBarDia, longPos), 1, 1, TA_LEFT);
      pen.Leader(XR + 83, ya - p, L - 20, ya - 20, "", 1, 1, TA_LEFT);
    }
    if (shortNeg > 0) {
      const int x3 = L + 4;
      pen.Bar(x3, YB - 6, x3, YB - 6 - uS);
      const int yb = YB - 6 - uS / 4;
      pen.Leader(x3, yb, x3 - 40, yb - 20, BarLabel(sd.ShortBarDia, shortNeg), 1, 1, TA_LEFT);
      const int Q = DotCount(static_cast<float>(cS), distSpacing, uS);
      const int pitch = Q > 0 ? uS / Q : 0;
      for (int k = 0; k <= Q; ++k) pen.Dot(x3 + 1, YB - 5 - k * pitch, x3 + 4, YB - 7 - k * pitch);
      pen.Leader(x3 + 3, YB - 7, XR + 110, YB - 27, distLabel, 1, 1, TA_LEFT);
      pen.Leader(x3 + 3, YB - 7 - pitch, XR + 110, YB - 27, "", 1, 1, TA_LEFT);
      pen.Bar(x3 + 3, YB - 6 - uS - 3, x3, YB - 6 - uS);
      pen.Bar(x3, YT + 6, x3, YT + 6 + uS);
      for (int k = 0; k <= Q; ++k) pen.Dot(x3 + 1, YT + 9 + k * pitch, x3 + 4, YT + 7 + k * pitch);
      pen.Bar(x3 + 3, YT + 6 + uS + 3, x3, YT + 6 + uS);
    }
  }

  // Credit line.
  DrawWindowText(&dc, 12, DrawColours[0], frame.rect.right - kCreditFromRight, frame.rect.bottom - kCreditFromBottom,
                 1, "Calvor Durivovuzu", 1, TA_LEFT);
}

}  // namespace pages
