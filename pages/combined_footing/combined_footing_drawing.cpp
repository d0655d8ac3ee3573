#include "combined_footing_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing.h"
#include "helpers.h"
#include "numeric.h"
#include "stirrup_drawing.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

using cfoot::CCombinedFootingResult;
using cfoot::CFootData;

namespace {

int Trunc(double v) { return platform::SaturatingInt(v); }
int Px(double v) { return platform::ClampCoordinate(static_cast<long long>(Trunc(v))); }
// A scale in millimetres per pixel that can be divided by.
bool UsableScale(double s) { return s > 0 && std::isfinite(s); }

// The footing's sizes in whole millimetres, as the views use them.
struct Sizes {
  int L = 0;             // total length
  int B = 0;             // width
  int D = 0;             // slab depth
  int rp = 0;            // right projection
  int b = 0, d = 0;      // connecting beam (type 1), else 0
  int n = 0;             // columns
  std::vector<int> at;   // each column's distance from the left end
  std::vector<int> gap;  // each column's typed distance, whole mm
};

Sizes SizesOf(const CombinedFootingDrawing& v) {
  Sizes z;
  const CFootData& f = v.footing;
  const int u = std::clamp(v.units, 0, 2);
  const float lf = LengthFactor[u][1];
  z.B = CfMillimetres(f.Width, u);
  z.D = CfMillimetres(f.Depth, u);
  z.rp = CfMillimetres(f.RightProjection, u);
  if (v.type == 1) {
    z.b = CfMillimetres(f.BeamBreadth, u);
    z.d = CfMillimetres(f.BeamDepth, u);
  }
  z.n = std::clamp(f.ColumnCount, 0, static_cast<int>(CFOOT_MAX_COLUMNS));
  long long sum = Trunc(f.RightProjection * lf);
  long long run = 0;
  for (int j = 0; j < z.n; ++j) {
    const int g = Trunc(f.Columns[static_cast<std::size_t>(j)].Distance * lf);
    sum += g;
    run += g;
    z.gap.push_back(g);
    z.at.push_back(static_cast<int>(std::clamp(run, -2000000000LL, 2000000000LL)));
  }
  z.L = static_cast<int>(std::clamp(sum, -2000000000LL, 2000000000LL));
  return z;
}

std::string Fmt(const char* format, double a) { return platform::Format(format, a); }

// Text height of dimension figures.
constexpr int kDimText = 15;

void Text(DeviceContext& dc, int height, COLORREF colour, int x, int y, const std::string& text, unsigned align,
          int vertical = 0, int underline = 0) {
  DrawWindowText(&dc, height, colour, x, y, vertical, text.c_str(), underline, align);
}

int TextWidth(DeviceContext& dc, int height, const std::string& text) {
  return WindowTextExtent(&dc, height, text.c_str()).cx;
}

// A dimension line at the measured points themselves, its text above a
// horizontal line or left of a vertical one, or beyond its end when longer
// than the dimension.
void Dimension(DeviceContext& dc, int x1, int y1, int x2, int y2, int value, int side = 0) {
  const std::string t = platform::Format("%d", value);
  DrawDimension(x1, y1, x2, y2, DrawColours[4], PS_SOLID, &dc, 1, t.c_str(), DrawColours[5], kDimText, side, 0,
                kDimensionTextFitted);
}

void NoResults(DeviceContext& dc, const RECT& r) {
  Text(dc, 15, Black, (r.left + r.right) / 2, (r.top + r.bottom) / 2, kCfNoResults, TA_CENTER);
}

// ---- Drawing view ---------------------------------------------------------------

// Vertical room of the Drawing view outside the plan and the elevation, top
// to bottom: the span chain over the plan, the length under it, the load
// arrows with their texts, the elevation's length and the title.
constexpr int kChainRoom = 34, kPlanLengthRoom = 44, kLoadRoom = 36, kElevationLengthRoom = 44, kTitleRoom = 26;
constexpr int kTitleText = 21, kLoadText = 14;

void DrawFootingElevation(DeviceContext& dc, const RECT& r, const CombinedFootingDrawing& v) {
  const Sizes z = SizesOf(v);
  const int W = r.right - r.left, H = r.bottom - r.top;
  const int cx = (r.left + r.right) / 2;
  const int deepest = std::max(z.D, z.d);
  // Left of the footing the width and depth dimensions; right of it the last
  // column's load texts and the firm line.
  const int sideRoom = 70;
  const int drawnHeight =
      H - kChainRoom - kPlanLengthRoom - kLoadRoom - kElevationLengthRoom - kTitleRoom - 8;
  if (W <= 2 * sideRoom || drawnHeight <= 0) return;
  const double s = std::max(static_cast<double>(z.L) / (W - 2 * sideRoom),
                            static_cast<double>(z.B + deepest) / drawnHeight);
  // A footing without length or width yet (a new footing) has no picture.
  if (!UsableScale(s) || z.L <= 0) return;

  // The free height is shared out above and below, so the picture stands in
  // the middle of the frame.
  const int spare = std::max(0, drawnHeight - Px((z.B + deepest) / s)) / 2;
  const int yTop = r.top + 4 + spare + kChainRoom;
  const int yBot = yTop + Px(z.B / s);
  const int yc = (yTop + yBot) / 2;  // centre line of the plan
  const int xl = cx - Px(z.L / 2.0 / s), xr = xl + Px(z.L / s);

  // Plan.
  DrawRectangle(xl, yTop, xr, yBot, 0, &dc, DrawColours[0], DrawColours[0], 2);
  if (v.type == 1)
    DrawRectangle(xl, yc - Px(z.b / 2.0 / s), xr, yc + Px(z.b / 2.0 / s), 0, &dc, DrawColours[0], DrawColours[0], 2);
  DrawLine(xl - 10, yc, xr + 10, yc, DrawColours[0], PS_DASHDOT, &dc, 1);
  int prevX = xl, prevAt = 0;
  std::vector<int> colX;
  const int chain = yTop - 16;
  for (int j = 0; j < z.n; ++j) {
    const int x = xl + Px(z.at[static_cast<std::size_t>(j)] / s);
    colX.push_back(x);
    Text(dc, 15, DrawColours[1], x + 3, yTop - 15, v.footing.Columns[static_cast<std::size_t>(j)].Id, TA_LEFT);
    DrawLine(x, yTop - 6, x, yBot + 6, DrawColours[0], PS_DASHDOT, &dc, 1);
    DrawLine(x - 3, yc - 3, x + 3, yc + 3, DrawColours[0], PS_SOLID, &dc, 2);
    DrawLine(x - 3, yc + 3, x + 3, yc - 3, DrawColours[0], PS_SOLID, &dc, 2);
    Dimension(dc, prevX, chain, x, chain, z.at[static_cast<std::size_t>(j)] - prevAt);
    prevX = x;
    prevAt = z.at[static_cast<std::size_t>(j)];
  }
  if (z.n > 0) Dimension(dc, prevX, chain, xr, chain, z.rp);
  Dimension(dc, xl, yBot + 26, xr, yBot + 26, z.L);
  Dimension(dc, xl - 20, yTop, xl - 20, yBot, z.B, 1);

  // Elevation, its loads above it.
  const int yLoad = yBot + kPlanLengthRoom + kLoadRoom;
  const int y0 = yLoad + Px(deepest / s);
  const int yD = y0 - Px(z.D / s);
  DrawRectangle(xl, yD, xr, y0, 0, &dc, DrawColours[0], DrawColours[0], 2);
  if (v.type == 1) {
    const int yd = y0 - Px(z.d / s);
    DrawRectangle(xl, yd, xr, y0, 0, &dc, DrawColours[0], DrawColours[0], 2);
    Dimension(dc, xl - 44, yd, xl - 44, y0, z.d, 1);
  }
  Dimension(dc, xl, y0 + 26, xr, y0 + 26, z.L);
  Dimension(dc, xl - 20, yD, xl - 20, y0, z.D, 1);

  // Loads: a downward load (typed positive) is an arrow pointing down onto
  // the footing; an upward one points away from it. Its force and moment
  // stand beside the arrow: right of it where they end before the next
  // arrow, else left of it where they clear the texts before them.
  const int top = std::min(yD, y0 - Px(z.d / s));
  int taken = r.left;  // right end of the texts placed so far
  for (int j = 0; j < z.n; ++j) {
    const cfoot::CFootColumn& c = v.footing.Columns[static_cast<std::size_t>(j)];
    const int x = colX[static_cast<std::size_t>(j)];
    const int lower = top - 2, upper = lower - 30;
    DrawLine(x, upper, x, lower, DrawColours[1], PS_SOLID, &dc, 2);
    if (c.P >= 0) {
      DrawLine(x - 5, lower - 5, x, lower, DrawColours[1], PS_SOLID, &dc, 2);
      DrawLine(x + 5, lower - 5, x, lower, DrawColours[1], PS_SOLID, &dc, 2);
    } else {
      DrawLine(x - 5, upper + 5, x, upper, DrawColours[1], PS_SOLID, &dc, 2);
      DrawLine(x + 5, upper + 5, x, upper, DrawColours[1], PS_SOLID, &dc, 2);
    }
    const std::string p = Fmt("P = %.2f", c.P), m = Fmt("M = %.2f", c.Mz);
    const int w = std::max(TextWidth(dc, kLoadText, p), TextWidth(dc, kLoadText, m));
    const int limit = j + 1 < z.n ? colX[static_cast<std::size_t>(j + 1)] - 8 : r.right - 24;
    const bool toRight = x + 8 + w <= limit || x - 8 - w < taken + 6;
    const int tx = toRight ? x + 8 : x - 8;
    const unsigned align = toRight ? TA_LEFT : TA_RIGHT;
    Text(dc, kLoadText, DrawColours[1], tx, upper, p, align);
    Text(dc, kLoadText, DrawColours[1], tx, upper + kLoadText + 1, m, align);
    taken = toRight ? x + 8 + w : x - 8;
  }
  const std::string title = platform::Format("%s (%d X %d)", v.footing.Name.c_str(), z.L, z.B);
  Text(dc, kTitleText, DrawColours[6], cx, y0 + kElevationLengthRoom, title, TA_CENTER, 0, 1);
}

// ---- Forces and Steel views ---------------------------------------------------------

// The four diagram colour pairs (line, fill).
constexpr int kLineSlot[4] = {9, 11, 13, 15};

void DrawResultGraphs(DeviceContext& dc, const RECT& r, const CombinedFootingDrawing& v, int first) {
  const CCombinedFootingResult& st = v.store;
  const Sizes z = SizesOf(v);
  const int W = r.right - r.left, H = r.bottom - r.top;
  const int cx = (r.left + r.right) / 2;
  const int elements = st.GetElementCount();
  double L = 0;  // mm, from the stations themselves
  if (elements > 0) L = st.StationX(elements - 1, 10) * 1000.0;
  if (!(L > 0)) L = z.L;
  const double s = L * 1.3 / std::max(W, 1);
  const int boxHeight = H / 4 - 40;
  if (!UsableScale(s) || boxHeight < 10) return;
  const int x1 = cx - Px(L / 2.0 / s), x2 = cx + Px(L / 2.0 / s);
  auto X = [&](int e, int k) { return x1 + Px(st.StationX(e, k) * 1000.0 / s); };

  for (int g = 0; g < 4; ++g) {
    const int q = first + g;
    const COLORREF line = DrawColours[kLineSlot[g]], fill = DrawColours[kLineSlot[g] + 1];
    const int top = r.top + 30 + g * (H / 4 - 5), bottom = top + boxHeight;
    double mx = 0, mn = 0;
    st.GetExtremes(q, &mx, &mn);
    // A quantity that is zero everywhere is drawn on a scale of one unit
    // about its zero line.
    const bool flat = !(mx - mn > 0) || !std::isfinite(mx - mn);
    const double hi = flat ? 0.5 : mx, lo = flat ? -0.5 : mn;
    const double range = hi - lo;
    const double u = range * 1.1 / boxHeight;
    const double m = range * 0.1 * 0.5;
    const int y0 = top + Px(m / u) + Px(hi / u);
    auto Yv = [&](double val) { return platform::ClampCoordinate(static_cast<long long>(y0) - Px(val / u)); };

    Text(dc, 15, line, (x1 + x2) / 2, bottom + 2, cfoot::kResultTitles[q], TA_CENTER, 0, 1);

    // Filled areas between the curve and the zero line, element by element.
    for (int e = 0; e < elements; ++e)
      for (int k = 0; k < 10; ++k) {
        const POINT p[4] = {{X(e, k), y0},
                            {X(e, k), Yv(st.GetResultValue(e, k, q))},
                            {X(e, k + 1), Yv(st.GetResultValue(e, k + 1, q))},
                            {X(e, k + 1), y0}};
        DrawPolygon(p, 4, &dc, PS_SOLID, fill, fill, 0, 0, 1);
      }

    // Grid, ticks, value labels, column lines, box.
    for (int i = 0; i <= 5; ++i) {
      const int y = top + i * boxHeight / 5;
      DrawLine(x1, y, x2, y, kCfGridColour, PS_SOLID, &dc, 1);
      DrawLine(x1 - 5, y, x1, y, Black, PS_SOLID, &dc, 1);
      // The inner values only where their text fits between the lines.
      if (i >= 1 && i <= 4 && boxHeight / 5 >= 16)
        Text(dc, 14, Black, x1 - 7, y - 7, Fmt("%.2f", hi + m - i * (range * 1.1 / 5)), TA_RIGHT);
    }
    for (int j = 0; j < z.n && j < elements - 1; ++j) {
      const int x = X(j + 1, 0);
      DrawLine(x, top, x, bottom, kCfGridColour, PS_SOLID, &dc, 1);
    }
    DrawRectangle(x1, top, x2, bottom, 0, &dc, Black, Black, 1);

    // The curve: from the zero line at the left end through every station
    // (station 10 of an element and station 0 of the next stand at the same
    // x, so the jumps at the columns are drawn) to the zero line at the right
    // end and back along the zero line.
    POINT prev{x1, y0};
    for (int e = 0; e < elements; ++e)
      for (int k = 0; k <= 10; ++k) {
        const POINT p{X(e, k), Yv(st.GetResultValue(e, k, q))};
        DrawLine(prev.x, prev.y, p.x, p.y, line, PS_SOLID, &dc, 2);
        prev = p;
      }
    DrawLine(prev.x, prev.y, x2, y0, line, PS_SOLID, &dc, 2);
    DrawLine(x2, y0, x1, y0, line, PS_SOLID, &dc, 2);

    // The extremes, labelled with their values.
    // A quantity of one value everywhere has one label.
    for (int i = 0; i < (mx == mn ? 1 : 2); ++i) {
      const double val = i == 0 ? mx : mn;
      const int y = Yv(val);
      DrawLine(x1 - 10, y, x1, y, Black, PS_SOLID, &dc, 1);
      Text(dc, 14, Black, x1 - 12, y + 2, Fmt("%.2lf", val), TA_RIGHT);
    }
  }
}

// ---- Detail view -------------------------------------------------------------------

struct BarSet {
  int dia = 0, spacing = 0;
  // A set the bar choice left empty is not drawn.
  bool Chosen() const { return dia > 0 && spacing > 0; }
};

std::string BarText(const BarSet& b, const char* face) {
  if (!b.Chosen()) return {};
  return platform::Format("%d# @ %d c/c%s", b.dia, b.spacing, face);
}

// A straight bar between x1 and x2 at height y with legs of length leg
// (upwards when leg > 0 on screen means towards smaller y).
void BentBar(DeviceContext& dc, const BarSet& set, int x1, int x2, int y, int leg) {
  if (!set.Chosen()) return;
  DrawLine(x1, y - leg, x1, y, DrawColours[1], PS_SOLID, &dc, 2);
  DrawLine(x1, y, x2, y, DrawColours[1], PS_SOLID, &dc, 2);
  DrawLine(x2, y, x2, y - leg, DrawColours[1], PS_SOLID, &dc, 2);
}

constexpr int kLabelText = 14;

// Width of a label with its shoulder.
int LabelWidth(DeviceContext& dc, const std::string& text) { return kLabelText + TextWidth(dc, kLabelText, text); }
// Height of one label's line in a column of labels.
constexpr int kLabelPitch = kLabelText + 3;

// A bar label and the point of the bar its leader starts from.
struct Label {
  POINT at;
  std::string text;
};

// A leader from the bar to a short shoulder at (x, y) and the label's text
// beyond the shoulder, centred on it.
void Leader(DeviceContext& dc, POINT from, int x, int y, const std::string& text) {
  if (text.empty()) return;
  DrawAnnotation(from.x, from.y, x, y, DrawColours[7], PS_SOLID, &dc, 1, text.c_str(), DrawColours[8], kLabelText, 0,
                 1, TA_LEFT);
}

// Width of a label with its shoulder.

// Labels in a column whose shoulders start at x, each as near the height of
// its bar as the others let it, all between top and bottom.
void LabelColumn(DeviceContext& dc, std::vector<Label> labels, int x, int top, int bottom) {
  labels.erase(std::remove_if(labels.begin(), labels.end(), [](const Label& l) { return l.text.empty(); }),
               labels.end());
  std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.at.y < b.at.y; });
  const int n = static_cast<int>(labels.size());
  std::vector<int> y(static_cast<std::size_t>(n));
  int next = top + kLabelPitch / 2;
  for (int i = 0; i < n; ++i) {
    y[static_cast<std::size_t>(i)] = std::max(labels[static_cast<std::size_t>(i)].at.y, next);
    next = y[static_cast<std::size_t>(i)] + kLabelPitch;
  }
  // Pushed back up from the bottom where the column ran past it.
  int last = bottom - kLabelPitch / 2;
  for (int i = n - 1; i >= 0; --i) {
    y[static_cast<std::size_t>(i)] = std::min(y[static_cast<std::size_t>(i)], last);
    last = y[static_cast<std::size_t>(i)] - kLabelPitch;
  }
  for (int i = 0; i < n; ++i)
    Leader(dc, labels[static_cast<std::size_t>(i)].at, x, y[static_cast<std::size_t>(i)],
           labels[static_cast<std::size_t>(i)].text);
}

// A label in a band over or under a drawing: a leader straight up or down
// from the bar to the band at height y, a shoulder and the text beyond it,
// to the right or to the left.
void BandLabel(DeviceContext& dc, const Label& label, int y, bool toRight) {
  if (label.text.empty()) return;
  const int x = label.at.x, end = toRight ? x + kLabelText : x - kLabelText;
  DrawLine(x, label.at.y, x, y, DrawColours[7], PS_SOLID, &dc, 1);
  DrawLine(x, y, end, y, DrawColours[7], PS_SOLID, &dc, 1);
  Text(dc, kLabelText, DrawColours[8], end, y - kLabelText / 2, label.text, toRight ? TA_LEFT : TA_RIGHT);
}

// Two labels in a band from height y, row after row away from the drawing
// (step +1 down, -1 up): the first reads to the right of its bar, the second
// to the left of its own; where their texts would meet, the first moves to
// the next row.
void LabelBand(DeviceContext& dc, const Label& left, const Label& right, int y, int step) {
  const int leftEnd = left.at.x + LabelWidth(dc, left.text);
  const int rightStart = right.at.x - LabelWidth(dc, right.text);
  const bool apart = left.text.empty() || right.text.empty() || leftEnd + 6 <= rightStart;
  BandLabel(dc, left, apart ? y : y + step * kLabelPitch, true);
  BandLabel(dc, right, y, false);
}

// Dots of a bar set cut by a section between a and b (pixels) at height y:
// as many as the length over the spacing plus one, never more than fit
// side by side. The dot nearest to the given share of the way from a to b
// is returned for its label.
POINT Dots(DeviceContext& dc, int a, int b, int y, const BarSet& set, double s, double share) {
  if (!set.Chosen() || b <= a) return POINT{a, y};
  const int radius = std::max(2, Px(set.dia / 2.0 / s));
  const double lengthMm = (b - a) * s;
  long long count = static_cast<long long>(lengthMm / set.spacing) + 1;
  count = std::min<long long>(count, std::max(1, (b - a) / (2 * radius + 1)) + 1);
  const double step = count > 1 ? static_cast<double>(b - a) / static_cast<double>(count - 1) : 0;
  for (long long i = 0; i < count; ++i) {
    const int x = a + Px(i * step);
    DrawEllipse(x - radius, y - radius, x + radius, y + radius, &dc, PS_SOLID, DrawColours[1], DrawColours[1]);
  }
  const long long k = std::clamp<long long>(std::llround(share * static_cast<double>(count - 1)), 0, count - 1);
  return POINT{a + Px(static_cast<double>(k) * step), y};
}

void BreakMark(DeviceContext& dc, int x, int yTop, int yBot) {
  DrawLine(x - 4, yTop - 6, x + 4, yBot + 6, DrawColours[0], PS_SOLID, &dc, 1);
  DrawLine(x + 4, yTop - 6, x + 12, yBot + 6, DrawColours[0], PS_SOLID, &dc, 1);
}

// The connecting beam's bars, side-face bars and stirrup in the cross-section
// whose web spans xa .. xb and yTop (top of the web) .. yBot (soffit); their
// labels are added to labels.
void DrawBeamBars(DeviceContext& dc, const CombinedFootingDrawing& v, double s, int xa, int xb, int yTop, int yBot,
                  std::vector<Label>& labels) {
  const CFootSettingsRecord& st = CFootSettings;
  const CBeamSteelDetail& det = v.detail;
  if (!det.IsDetailed() || !CfBeamLayersDrawable(det)) return;
  const int e = std::max(5, Px(st.BeamMainDia / s));
  const int ct = std::max(3, Px(st.TopCover / s));
  const int cb = std::max(3, Px(st.BottomCover / s));
  const int gap = Px(st.MinSpacing / s);
  // Centres of the bars of a layer of n bars.
  auto centres = [&](int n, int y) {
    std::vector<POINT> pts;
    const int a = xa + ct + e / 2, b = xb - ct - e / 2;
    if (n <= 0) return pts;
    if (n == 1 || b <= a) {
      for (int i = 0; i < n; ++i) pts.push_back(POINT{(xa + xb) / 2, y});
      return pts;
    }
    const int q = roundoffF(static_cast<float>(b - a) / static_cast<float>(n - 1));
    for (int i = 0; i < n; ++i) pts.push_back(POINT{i == n - 1 ? b : a + i * q, y});
    return pts;
  };
  std::vector<POINT> topRow, bottomRow;
  for (int face : {FACE_BOTTOM, FACE_TOP}) {
    int offset = 0;
    const int layers = det.GetLayerCount(face, SECTION_LEFT);
    for (int l = 1; l <= layers; ++l) {
      int total = 0, groups = 0, dias[kCfMaxLayerGroups], counts[kCfMaxLayerGroups], maxDia = 0;
      if (!det.GetLayerBars(face, SECTION_LEFT, l, &total, &groups, dias, counts, kCfMaxLayerGroups, &maxDia)) return;
      if (groups == 0) continue;
      const int y = face == FACE_BOTTOM ? yBot - cb - e / 2 - offset : yTop + ct + e / 2 + offset;
      const std::vector<POINT> row = centres(std::min(total, 200), y);
      for (const POINT& p : row)
        DrawEllipse(p.x - e / 2, p.y - e / 2, p.x + e / 2, p.y + e / 2, &dc, PS_SOLID, DrawColours[1],
                    DrawColours[1]);
      if (l == 1) (face == FACE_TOP ? topRow : bottomRow) = row;
      const char* text = det.GetLayerText(face, SECTION_LEFT, l);
      if (!row.empty() && text) labels.push_back(Label{row.back(), text});
      offset += e + std::max(gap, 1);
    }
  }
  if (topRow.empty() || bottomRow.empty()) return;
  const POINT corners[4] = {topRow.front(), topRow.back(), bottomRow.front(), bottomRow.back()};

  int sideDia = 0, sideCount = 0;
  if (st.SideFaceBars && det.GetSideFaceBars(st.MinDiaIndex, &sideDia, &sideCount) && sideCount > 0) {
    SideFaceBarDrawing side{&dc, corners, std::max(2, Px(sideDia / s)), sideDia, sideCount,
                            det.GetMaxLayerCount(FACE_TOP), det.GetMaxLayerCount(FACE_BOTTOM), std::max(gap, 1),
                            PS_SOLID, 1, DrawColours[3], DrawColours[7], DrawColours[8], 14, 0};
    // One label for the pairs, from the right bar of the middle pair.
    POINT at{corners[1].x, (corners[1].y + corners[3].y) / 2};
    side.labelledPair = (sideCount + 1) / 2;
    side.labelAt = &at;
    DrawSideFaceBars(side);
    labels.push_back(Label{at, platform::Format("2-%d# Side-face", sideDia)});
  }
  if (!v.stirrups.IsLoaded()) return;
  int err = 0;
  const int m = static_cast<int>(topRow.size());
  const StirrupDefinition* def = v.stirrups.Find(st.Legs, m, &err);
  if (!def) return;
  const std::string label = platform::Format("%1dLg-%d# @ %d", st.Legs, st.BeamShearDia,
                                             v.store.RoundStirrupSpacing(st.ShearRound));
  DrawStirrup(&dc, corners, topRow.data(), nullptr, e, m, def->Count, def->Type, def->First, def->Second,
              STIRRUP_BEAM_LINKS, PS_SOLID, 2, DrawColours[2], 0, 0, 0, label.c_str(), 14, 0, nullptr, 0);
  // The stirrup's label from its right leg, a quarter of the way down.
  const POINT leg{corners[1].x + e / 2 + 2, corners[1].y + (corners[3].y - corners[1].y) / 4};
  labels.push_back(Label{leg, label});
}

void DrawReinforcementDetail(DeviceContext& dc, const RECT& r, const CombinedFootingDrawing& v) {
  const Sizes z = SizesOf(v);
  const cfoot::FootingBars& bars = v.store.Bars();
  const CFootSettingsRecord& st = CFootSettings;
  const int W = r.right - r.left, H = r.bottom - r.top;
  if (z.n < 1 || W <= 0 || H <= 0) return;
  const BarSet longBottom{bars.longBottomDia, bars.longBottomSpacing};
  const BarSet longTop{bars.longTopDia, bars.longTopSpacing};
  const BarSet transverse{bars.transverseDia, bars.transverseSpacing};
  const BarSet distribution{bars.distributionDia, bars.distributionSpacing};
  const std::string& idFirst = v.footing.Columns[0].Id;
  const std::string& idLast = v.footing.Columns[static_cast<std::size_t>(z.n - 1)].Id;
  const int deepest = std::max(z.D, z.d);

  // The frame is shared out across: the plan over the longitudinal section
  // on the left, the cross-section with its column of labels on the right,
  // each at its own scale.
  const int dimRoom = v.type == 1 ? 64 : 40;  // depth dimensions left of a drawing
  int labelWidth = 0;
  for (const std::string& t : {BarText(transverse, " (Bot)"), BarText(distribution, " (Top)"), BarText(longBottom, ""),
                               BarText(longTop, "")})
    labelWidth = std::max(labelWidth, LabelWidth(dc, t));
  if (v.type == 1) {
    for (int face : {FACE_BOTTOM, FACE_TOP})
      for (int l = 1; l <= v.detail.GetLayerCount(face, SECTION_LEFT); ++l)
        if (const char* t = v.detail.GetLayerText(face, SECTION_LEFT, l))
          labelWidth = std::max(labelWidth, LabelWidth(dc, t));
    labelWidth = std::max(labelWidth, LabelWidth(dc, "2-32# Side-face"));
    labelWidth = std::max(labelWidth, LabelWidth(dc, "4Lg-12# @ 300"));
  }
  const int leftWidth = W * 9 / 20;
  const int crossWidth = W - leftWidth - dimRoom - 30 - labelWidth - 24;  // 24: the firm line
  const int leftDrawn = leftWidth - dimRoom - 40;

  // ---- plan and longitudinal section: the broken drawings of the left end,
  // the first column, the longest span between columns with break marks in
  // its middle, the last column and the right projection.
  const int first = z.at.front();
  int span = 0;
  for (int j = 1; j < z.n; ++j) span = std::max(span, z.gap[static_cast<std::size_t>(j)]);
  const double drawn = first + span / 2.0 + (z.rp + span / 2.0);
  // Above the plan the length; under it a band of labels; above the section
  // the column ids and a band of labels, under it a band of labels.
  // Each band holds two rows of labels.
  const int planTop = 40, planBand = 42, sectionAbove = 56, sectionBand = 42;
  const int leftHeight = H - planTop - planBand - sectionAbove - sectionBand - 6;
  if (leftDrawn <= 0 || crossWidth <= 0 || leftHeight <= 0 || drawn <= 0) return;
  const double s = std::max(drawn / leftDrawn, static_cast<double>(z.B + deepest) / leftHeight);
  if (!UsableScale(s)) return;
  const int xl = r.left + dimRoom + 8, xr = xl + Px(drawn / s);
  const int xc1 = xl + Px(first / s), xc2 = xr - Px(z.rp / s);
  const int xBreak = (xc1 + xc2) / 2;
  const int ct = std::max(3, Px(st.TopCover / s)), cb = std::max(3, Px(st.BottomCover / s));
  const int spare = std::max(0, leftHeight - Px((z.B + deepest) / s)) / 2;

  // Plan.
  const int pt = r.top + planTop + spare, pb = pt + Px(z.B / s), pc = (pt + pb) / 2;
  DrawRectangle(xl, pt, xr, pb, 0, &dc, DrawColours[0], DrawColours[0], 2);
  if (v.type == 1)
    DrawRectangle(xl, pc - Px(z.b / 2.0 / s), xr, pc + Px(z.b / 2.0 / s), 0, &dc, DrawColours[0], DrawColours[0],
                  1);
  BreakMark(dc, xBreak, pt, pb);
  for (auto [x, id] : {std::pair<int, const std::string*>{xc1, &idFirst}, {xc2, &idLast}}) {
    DrawLine(x, pt - 4, x, pb + 4, DrawColours[0], PS_DASHDOT, &dc, 1);
    Text(dc, 15, DrawColours[1], x + 3, pt - 17, *id, TA_LEFT);
  }
  Dimension(dc, xl, pt - 22, xr, pt - 22, z.L);
  Dimension(dc, xl - 20, pt, xl - 20, pb, z.B, 1);
  // Bottom bars of the plan: longitudinal along, transverse across.
  BentBar(dc, longBottom, xl + cb, xr - cb, pb - cb, 0);
  const int xt = xc2 + (xr - xc2) / 2;
  if (transverse.Chosen()) DrawLine(xt, pt + cb, xt, pb - cb, DrawColours[1], PS_SOLID, &dc, 2);
  LabelBand(dc, Label{POINT{xl + (xc1 - xl) / 2, pb - cb}, BarText(longBottom, " (Bot)")},
            Label{POINT{xt, pb - cb}, BarText(transverse, " (Bot)")}, pb + 13, 1);

  // Longitudinal section.
  const int sb = pb + planBand + sectionAbove + Px(deepest / s);  // soffit
  const int sd = sb - Px(z.D / s);
  DrawRectangle(xl, sd, xr, sb, 0, &dc, DrawColours[0], DrawColours[0], 2);
  int sTop = sd;
  if (v.type == 1) {
    sTop = sb - Px(z.d / s);
    DrawRectangle(xl, sTop, xr, sb, 0, &dc, DrawColours[0], DrawColours[0], 2);
    Dimension(dc, xl - 44, sTop, xl - 44, sb, z.d, 1);
  }
  BreakMark(dc, xBreak, sTop, sb);
  Dimension(dc, xl - 20, sd, xl - 20, sb, z.D, 1);
  for (auto [x, id] : {std::pair<int, const std::string*>{xc1, &idFirst}, {xc2, &idLast}}) {
    DrawLine(x, sTop - 18, x, sb + 4, DrawColours[0], PS_DASHDOT, &dc, 1);
    Text(dc, 15, DrawColours[1], x + 3, sTop - 17, *id, TA_LEFT);
  }
  const int leg = Px(std::max(0.0, (z.D - st.TopCover - st.BottomCover) / 3.0) / s);
  // The bars across lie outermost in each face, the bars along inside them
  // (the design takes their effective depths so).
  const int rB = transverse.Chosen() ? std::max(2, Px(transverse.dia / 2.0 / s)) : -1;
  const int rT = distribution.Chosen() ? std::max(2, Px(distribution.dia / 2.0 / s)) : -1;
  const int yLongBottom = sb - cb - 2 * rB - 2, yLongTop = sd + ct + 2 * rT + 2;
  BentBar(dc, longBottom, xl + cb, xr - cb, yLongBottom, leg);
  BentBar(dc, longTop, xl + ct, xr - ct, yLongTop, -leg);
  // The dots' labels from the dot nearest the middle of the right
  // projection, clear of the column ids.
  const double share = xr - cb > xl + cb ? static_cast<double>(xt - xl - cb) / (xr - xl - 2 * cb) : 1.0;
  const POINT transverseDot = Dots(dc, xl + cb, xr - cb, sb - cb - rB, transverse, s, share);
  const POINT distributionDot = Dots(dc, xl + ct, xr - ct, sd + ct + rT, distribution, s, share);
  const int xLeftEnd = xl + (xc1 - xl) / 2;
  LabelBand(dc, Label{POINT{xLeftEnd, yLongBottom}, BarText(longBottom, " (Bot)")},
            Label{transverseDot, BarText(transverse, "")}, sb + 13, 1);
  LabelBand(dc, Label{POINT{xLeftEnd, yLongTop}, BarText(longTop, " (Top)")},
            Label{distributionDot, BarText(distribution, "")}, sTop - 28, -1);

  // ---- cross-section at the right of the last column, across the width.
  const int crossHeight = H - 20 - 44;
  const double s2 = std::max(static_cast<double>(z.B) / crossWidth, static_cast<double>(deepest) / crossHeight);
  if (!UsableScale(s2)) return;
  const int xa = r.left + leftWidth + dimRoom, xb = xa + Px(z.B / s2);
  const int yb = r.top + 20 + (crossHeight + Px(deepest / s2)) / 2;
  const int yd = yb - Px(z.D / s2);
  const int ct2 = std::max(3, Px(st.TopCover / s2)), cb2 = std::max(3, Px(st.BottomCover / s2));
  const int leg2 = Px(std::max(0.0, (z.D - st.TopCover - st.BottomCover) / 3.0) / s2);
  DrawRectangle(xa, yd, xb, yb, 0, &dc, DrawColours[0], DrawColours[0], 2);
  Dimension(dc, xa, yb + 22, xb, yb + 22, z.B);
  Dimension(dc, xa - 20, yd, xa - 20, yb, z.D, 1);
  std::vector<Label> labels;
  BentBar(dc, transverse, xa + cb2, xb - cb2, yb - cb2, leg2);
  labels.push_back(Label{POINT{xa + (xb - xa) * 3 / 4, yb - cb2}, BarText(transverse, " (Bot)")});
  BentBar(dc, distribution, xa + ct2, xb - ct2, yd + ct2, -leg2);
  labels.push_back(Label{POINT{xa + (xb - xa) * 3 / 4, yd + ct2}, BarText(distribution, " (Top)")});
  const int rLB = std::max(2, Px(longBottom.dia / 2.0 / s2));
  const int rLT = std::max(2, Px(longTop.dia / 2.0 / s2));
  const POINT bottomDot = Dots(dc, xa + cb2, xb - cb2, yb - cb2 - rLB - 2, longBottom, s2, 0.9);
  const POINT topDot = Dots(dc, xa + ct2, xb - ct2, yd + ct2 + rLT + 2, longTop, s2, 0.9);
  if (v.type != 1) {
    labels.push_back(Label{bottomDot, BarText(longBottom, "")});
    labels.push_back(Label{topDot, BarText(longTop, "")});
  } else {
    const int wa = xa + (xb - xa) / 2 - Px(z.b / 2.0 / s2), wb = wa + Px(z.b / s2), wt = yb - Px(z.d / s2);
    DrawRectangle(wa, wt, wb, yb, 0, &dc, DrawColours[0], DrawColours[0], 2);
    Dimension(dc, xa - 44, wt, xa - 44, yb, z.d, 1);
    DrawBeamBars(dc, v, s2, wa, wb, wt, yb, labels);
  }
  LabelColumn(dc, labels, xb + 30, r.top + 4, r.bottom - 4);
}

}  // namespace

int CfMillimetres(double typed, int units) {
  const int u = std::clamp(units, 0, 2);
  const double mm = typed * LengthFactor[u][1];
  if (!std::isfinite(mm)) return 0;
  return roundoffF(static_cast<float>(std::clamp(mm, -2.0e9, 2.0e9)));
}

bool CfHasResults(const CombinedFootingDrawing& d) {
  return d.store.IsLoaded() && d.store.IsDesigned() && d.store.GetElementCount() == d.footing.ColumnCount + 1;
}

bool CfBeamLayersDrawable(const CBeamSteelDetail& detail) {
  for (int face : {FACE_BOTTOM, FACE_TOP}) {
    const int layers = detail.GetLayerCount(face, SECTION_LEFT);
    for (int l = 1; l <= layers; ++l) {
      int total = 0, groups = 0, dias[kCfMaxLayerGroups], counts[kCfMaxLayerGroups], maxDia = 0;
      if (!detail.GetLayerBars(face, SECTION_LEFT, l, &total, &groups, dias, counts, kCfMaxLayerGroups, &maxDia))
        return false;
    }
  }
  return true;
}

void DrawCombinedFooting(DeviceContext& dc, const DrawingFrame& drawingFrame, const CombinedFootingDrawing& d) {
  const RECT& frame = drawingFrame.rect;
  switch (d.view) {
    case CF_VIEW_FORCES:
    case CF_VIEW_STEEL:
      if (CfHasResults(d))
        DrawResultGraphs(dc, frame, d, d.view == CF_VIEW_FORCES ? 0 : 4);
      else
        NoResults(dc, frame);
      break;
    case CF_VIEW_DETAIL:
      if (CfHasResults(d) && d.store.IsDetailed())
        DrawReinforcementDetail(dc, frame, d);
      else if (CfHasResults(d) && d.store.Design().refusal != cfoot::FootingDesign::kNone)
        Text(dc, 15, Black, (frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2, kCfBarsRefused, TA_CENTER);
      else
        NoResults(dc, frame);
      break;
    default:
      DrawFootingElevation(dc, frame, d);
      break;
  }
  // Upright text reading upwards: its 12 px cell lies right of x, inside the frame.
  DrawWindowText(&dc, 12, DrawColours[0], frame.right - 17, frame.bottom - 10, 1, "Calvor Durivovuzu", 1, TA_LEFT);
}

}  // namespace pages
