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

void Text(DeviceContext& dc, int height, COLORREF colour, int x, int y, const std::string& text, unsigned align,
          int vertical = 0, int underline = 0) {
  DrawWindowText(&dc, height, colour, x, y, vertical, text.c_str(), underline, align);
}

void Dimension(DeviceContext& dc, int x1, int y1, int x2, int y2, int value, int side = 0) {
  const std::string t = platform::Format("%d", value);
  DrawDimension(x1, y1, x2, y2, DrawColours[4], PS_SOLID, &dc, 1, t.c_str(), DrawColours[5], 15, side, 1, 0);
}

void NoResults(DeviceContext& dc, const RECT& r) {
  Text(dc, 15, Black, (r.left + r.right) / 2, (r.top + r.bottom) / 2, kCfNoResults, TA_CENTER);
}

// ---- Drawing view ---------------------------------------------------------------

void DrawFootingElevation(DeviceContext& dc, const RECT& r, const CombinedFootingDrawing& v) {
  const Sizes z = SizesOf(v);
  const int W = r.right - r.left, H = r.bottom - r.top;
  const int cx = (r.left + r.right) / 2;
  if (W <= 0 || H <= 0) return;
  const float sl = static_cast<float>(z.L) * 1.3f / static_cast<float>(W);
  const float sw = static_cast<float>(std::max({z.B, z.D, z.d})) * 1.2f / (static_cast<float>(H) / 2.0f);
  const double s = std::max(sl, sw);
  // A footing without length or width yet (a new footing) has no picture.
  if (!UsableScale(s) || z.L <= 0) return;

  const int yc = r.top + H / 4 + 10;  // centre line of the plan
  auto X = [&](double x) { return Px(x / s) + cx; };
  auto Y = [&](double y) { return yc - Px(y / s); };
  const int xl = X(-z.L / 2.0), xr = X(z.L / 2.0);
  const int yTop = Y(z.B / 2.0), yBot = Y(-z.B / 2.0);

  // Plan.
  DrawRectangle(xl, yTop, xr, yBot, 0, &dc, DrawColours[0], DrawColours[0], 2);
  if (v.type == 1) DrawRectangle(xl, Y(z.b / 2.0), xr, Y(-z.b / 2.0), 0, &dc, DrawColours[0], DrawColours[0], 2);
  DrawLine(xl - 10, yc, xr + 10, yc, DrawColours[0], PS_DASHDOT, &dc, 1);
  int prevX = xl, prevAt = 0;
  std::vector<int> colX;
  for (int j = 0; j < z.n; ++j) {
    const int x = xl + Px(z.at[static_cast<std::size_t>(j)] / s);
    colX.push_back(x);
    Text(dc, 15, DrawColours[1], x + 3, yc - 17, v.footing.Columns[static_cast<std::size_t>(j)].Id, TA_LEFT);
    DrawLine(x, yTop - 10, x, yBot + 10, DrawColours[0], PS_DASHDOT, &dc, 1);
    DrawLine(x - 3, yc - 3, x + 3, yc + 3, DrawColours[0], PS_SOLID, &dc, 2);
    DrawLine(x - 3, yc + 3, x + 3, yc - 3, DrawColours[0], PS_SOLID, &dc, 2);
    Dimension(dc, prevX, yTop - 38, x, yTop - 38, z.at[static_cast<std::size_t>(j)] - prevAt);
    prevX = x;
    prevAt = z.at[static_cast<std::size_t>(j)];
  }
  if (z.n > 0) Dimension(dc, prevX, yTop - 38, xr, yTop - 38, z.rp);
  Dimension(dc, xl, yBot + 20, xr, yBot + 20, z.L);
  Dimension(dc, xl, yTop, xl, yBot, z.B, 1);
  const std::string title = platform::Format("%s (%d X %d)", v.footing.Name.c_str(), z.L, z.B);
  Text(dc, 21, DrawColours[6], cx, std::max(r.top + H / 2 + 10, yBot + 45), title, TA_CENTER, 0, 1);

  // Elevation.
  const int y0 = r.bottom - 50;
  const int yD = y0 - Px(z.D / s);
  DrawRectangle(xl, yD, xr, y0, 0, &dc, DrawColours[0], DrawColours[0], 2);
  int yLoad = yD;
  if (v.type == 1) {
    const int yd = y0 - Px(z.d / s);
    DrawRectangle(xl, yd, xr, y0, 0, &dc, DrawColours[0], DrawColours[0], 2);
    Dimension(dc, xl - 20, yd, xl - 20, y0, z.d, 1);
    yLoad = std::min(yd, yD);
  }
  Dimension(dc, xl, y0 + 10, xr, y0 + 10, z.L);
  Dimension(dc, xl, yD, xl, y0, z.D, 1);

  // Loads: a downward load (typed positive) is an arrow pointing down onto
  // the footing; an upward one points away from it.
  for (int j = 0; j < z.n; ++j) {
    const cfoot::CFootColumn& c = v.footing.Columns[static_cast<std::size_t>(j)];
    const int x = colX[static_cast<std::size_t>(j)];
    const int lower = yLoad - 2, upper = lower - 30;
    DrawLine(x, upper, x, lower, DrawColours[1], PS_SOLID, &dc, 2);
    if (c.P >= 0) {
      DrawLine(x - 5, lower - 5, x, lower, DrawColours[1], PS_SOLID, &dc, 2);
      DrawLine(x + 5, lower - 5, x, lower, DrawColours[1], PS_SOLID, &dc, 2);
    } else {
      DrawLine(x - 5, upper + 5, x, upper, DrawColours[1], PS_SOLID, &dc, 2);
      DrawLine(x + 5, upper + 5, x, upper, DrawColours[1], PS_SOLID, &dc, 2);
    }
    Text(dc, 15, DrawColours[1], x - 18, lower, Fmt("P = %.2f", c.P), TA_LEFT, 1);
    Text(dc, 15, DrawColours[1], x + 4, lower, Fmt("M = %.2f", c.Mz), TA_LEFT, 1);
  }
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
    for (double val : {mx, mn}) {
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

void Annotate(DeviceContext& dc, int x, int y, int dx, int dy, const std::string& text) {
  if (text.empty()) return;
  DrawAnnotation(x, y, x + dx, y + dy, DrawColours[7], PS_SOLID, &dc, 1, text.c_str(), DrawColours[8], 14, 0, 1,
                 TA_LEFT);
}

// Dots of a bar set cut by a section between a and b (pixels) at height y:
// as many as the length over the spacing plus one, never more than fit
// side by side.
void Dots(DeviceContext& dc, int a, int b, int y, const BarSet& set, double s, bool label, int dy) {
  if (!set.Chosen() || b <= a) return;
  const int radius = std::max(2, Px(set.dia / 2.0 / s));
  const double lengthMm = (b - a) * s;
  long long count = static_cast<long long>(lengthMm / set.spacing) + 1;
  count = std::min<long long>(count, std::max(1, (b - a) / (2 * radius + 1)) + 1);
  const double step = count > 1 ? static_cast<double>(b - a) / static_cast<double>(count - 1) : 0;
  for (long long i = 0; i < count; ++i) {
    const int x = a + Px(i * step);
    DrawEllipse(x - radius, y - radius, x + radius, y + radius, &dc, PS_SOLID, DrawColours[1], DrawColours[1]);
  }
  if (label) Annotate(dc, a + Px(step), y, 25, dy, BarText(set, ""));
}

void BreakMark(DeviceContext& dc, int x, int yTop, int yBot) {
  DrawLine(x - 4, yTop - 6, x + 4, yBot + 6, DrawColours[0], PS_SOLID, &dc, 1);
  DrawLine(x + 4, yTop - 6, x + 12, yBot + 6, DrawColours[0], PS_SOLID, &dc, 1);
}

// The connecting beam's bars, side-face bars and stirrup in the cross-section
// whose web spans xa .. xb and yTop (top of the web) .. yBot (soffit).
void DrawBeamBars(DeviceContext& dc, const CombinedFootingDrawing& v, double s, int xa, int xb, int yTop, int yBot,
                  int xLabel) {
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
      // Top layers are labelled above the section, bottom layers beyond the
      // slab's edge, one line apart.
      if (!row.empty()) {
        const POINT p = face == FACE_TOP ? row.front() : row.back();
        const int dy = face == FACE_TOP ? -(20 + 16 * (l - 1)) - (p.y - yTop) : 16 * (l - 1);
        Annotate(dc, p.x, p.y, (face == FACE_TOP ? 20 : xLabel - p.x) + 10 * (l - 1), dy, text ? text : "");
      }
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
    DrawSideFaceBars(side);
  }
  if (!v.stirrups.IsLoaded()) return;
  int err = 0;
  const int m = static_cast<int>(topRow.size());
  const StirrupDefinition* def = v.stirrups.Find(st.Legs, m, &err);
  if (!def) return;
  const std::string label = platform::Format("%1dLg-%d# @ %d", st.Legs, st.BeamShearDia,
                                             v.store.RoundStirrupSpacing(st.ShearRound));
  DrawStirrup(&dc, corners, topRow.data(), nullptr, e, m, def->Count, def->Type, def->First, def->Second,
              STIRRUP_BEAM_LINKS, PS_SOLID, 2, DrawColours[2], 0, 0, 1, label.c_str(), 14, 0, nullptr, 0);
}

void DrawReinforcementDetail(DeviceContext& dc, const RECT& r, const CombinedFootingDrawing& v) {
  const Sizes z = SizesOf(v);
  const cfoot::FootingBars& bars = v.store.Bars();
  const CFootSettingsRecord& st = CFootSettings;
  const int W = r.right - r.left, H = r.bottom - r.top;
  const int cx = (r.left + r.right) / 2;
  if (z.n < 1 || W <= 0 || H <= 0) return;
  // The broken drawings: left end, first column, the longest span between
  // columns with break marks in its middle, last column, right projection.
  const int first = z.at.front();
  int span = 0;
  for (int j = 1; j < z.n; ++j) span = std::max(span, z.gap[static_cast<std::size_t>(j)]);
  const double drawn = first + span / 2.0 + (z.rp + span / 2.0);
  const double s = std::max(drawn * 1.3 / W, std::max({z.B, z.d, z.D}) * 1.3 / (H / 3.0));
  if (!UsableScale(s) || drawn <= 0) return;
  const int xl = cx - Px(drawn / 2.0 / s), xr = cx + Px(drawn / 2.0 / s);
  const int xc1 = xl + Px(first / s), xc2 = xr - Px(z.rp / s);
  const int xBreak = (xc1 + xc2) / 2;
  const int ct = std::max(3, Px(st.TopCover / s)), cb = std::max(3, Px(st.BottomCover / s));
  const BarSet longBottom{bars.longBottomDia, bars.longBottomSpacing};
  const BarSet longTop{bars.longTopDia, bars.longTopSpacing};
  const BarSet transverse{bars.transverseDia, bars.transverseSpacing};
  const BarSet distribution{bars.distributionDia, bars.distributionSpacing};
  const std::string& idFirst = v.footing.Columns[0].Id;
  const std::string& idLast = v.footing.Columns[static_cast<std::size_t>(z.n - 1)].Id;

  // Plan.
  // Room above the plan for the column ids and the length's dimension.
  const int pc = r.top + 45 + Px(z.B / 2.0 / s);
  const int pt = pc - Px(z.B / 2.0 / s), pb = pc + Px(z.B / 2.0 / s);
  DrawRectangle(xl, pt, xr, pb, 0, &dc, DrawColours[0], DrawColours[0], 2);
  if (v.type == 1)
    DrawRectangle(xl, pc - Px(z.b / 2.0 / s), xr, pc + Px(z.b / 2.0 / s), 0, &dc, DrawColours[0], DrawColours[0],
                  1);
  BreakMark(dc, xBreak, pt, pb);
  for (auto [x, id] : {std::pair<int, const std::string*>{xc1, &idFirst}, {xc2, &idLast}}) {
    DrawLine(x, pt - 10, x, pb + 10, DrawColours[0], PS_DASHDOT, &dc, 1);
    Text(dc, 15, DrawColours[1], x + 3, pt - 25, *id, TA_LEFT);
  }
  Dimension(dc, xl, pt - 30, xr, pt - 30, z.L);
  Dimension(dc, xl, pt, xl, pb, z.B, 1);
  // Bottom bars of the plan: longitudinal along, transverse across.
  BentBar(dc, longBottom, xl + cb, xr - cb, pb - cb, 0);
  Annotate(dc, xl + (xc1 - xl) / 2, pb - cb, 20, 25, BarText(longBottom, " (Bot)"));
  if (transverse.Chosen())
    DrawLine(xc2 + (xr - xc2) / 2, pt + cb, xc2 + (xr - xc2) / 2, pb - cb, DrawColours[1], PS_SOLID, &dc, 2);
  Annotate(dc, xc2 + (xr - xc2) / 2, pt + cb + 4, 20, -20, BarText(transverse, " (Bot)"));

  // Longitudinal section, H / 3 lower.
  const int sb = pc + H / 3 + Px(std::max(z.D, z.d) / 2.0 / s);  // soffit
  const int sd = sb - Px(z.D / s);
  DrawRectangle(xl, sd, xr, sb, 0, &dc, DrawColours[0], DrawColours[0], 2);
  int sTop = sd;
  if (v.type == 1) {
    sTop = sb - Px(z.d / s);
    DrawRectangle(xl, sTop, xr, sb, 0, &dc, DrawColours[0], DrawColours[0], 2);
    Dimension(dc, xr + 20, sTop, xr + 20, sb, z.d);
  }
  BreakMark(dc, xBreak, sTop, sb);
  Dimension(dc, xl, sd, xl, sb, z.D, 1);
  for (auto [x, id] : {std::pair<int, const std::string*>{xc1, &idFirst}, {xc2, &idLast}}) {
    DrawLine(x, sTop - 20, x, sb + 10, DrawColours[0], PS_DASHDOT, &dc, 1);
    Text(dc, 15, DrawColours[1], x + 3, sTop - 35, *id, TA_LEFT);
  }
  const int leg = Px(std::max(0.0, (z.D - st.TopCover - st.BottomCover) / 3.0) / s);
  BentBar(dc, longBottom, xl + cb, xr - cb, sb - cb, leg);
  Annotate(dc, xl + (xc1 - xl) / 2, sb - cb, 20, 25, BarText(longBottom, " (Bot)"));
  BentBar(dc, longTop, xl + ct, xr - ct, sd + ct, -leg);
  Annotate(dc, xc1 + (xBreak - xc1) / 2, sd + ct, 20, -25, BarText(longTop, " (Top)"));
  const int rB = std::max(2, Px(transverse.dia / 2.0 / s));
  const int rT = std::max(2, Px(distribution.dia / 2.0 / s));
  Dots(dc, xl + cb, xr - cb, sb - cb - rB - 2, transverse, s, true, 40);
  Dots(dc, xl + ct, xr - ct, sd + ct + rT + 2, distribution, s, true, -40);

  // Cross-section at the right of the last column, across the width.
  const int xs = cx - W / 6, yb = r.bottom - 40;
  const int xa = xs - Px(z.B / 2.0 / s), xb = xs + Px(z.B / 2.0 / s);
  const int yd = yb - Px(z.D / s);
  DrawRectangle(xa, yd, xb, yb, 0, &dc, DrawColours[0], DrawColours[0], 2);
  Dimension(dc, xa, yb + 5, xb, yb + 5, z.B);
  Dimension(dc, xa, yd, xa, yb, z.D, 1);
  BentBar(dc, transverse, xa + cb, xb - cb, yb - cb, leg);
  Annotate(dc, xa + (xb - xa) / 4, yb - cb, 20, 25, BarText(transverse, " (Bot)"));
  BentBar(dc, distribution, xa + ct, xb - ct, yd + ct, -leg);
  Annotate(dc, xa + (xb - xa) / 4, yd + ct, 20, -25, BarText(distribution, " (Top)"));
  const int rLB = std::max(2, Px(longBottom.dia / 2.0 / s));
  const int rLT = std::max(2, Px(longTop.dia / 2.0 / s));
  Dots(dc, xa + cb, xb - cb, yb - cb - rLB - 2, longBottom, s, v.type != 1, 40);
  Dots(dc, xa + ct, xb - ct, yd + ct + rLT + 2, longTop, s, v.type != 1, -40);
  if (v.type == 1) {
    const int wa = xs - Px(z.b / 2.0 / s), wb = xs + Px(z.b / 2.0 / s), wt = yb - Px(z.d / s);
    DrawRectangle(wa, wt, wb, yb, 0, &dc, DrawColours[0], DrawColours[0], 2);
    Dimension(dc, xb + 20, wt, xb + 20, yb, z.d);
    DrawBeamBars(dc, v, s, wa, wb, wt, yb, xb + 40);
  }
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

void DrawCombinedFooting(DeviceContext& dc, const RECT& frame, const CombinedFootingDrawing& d) {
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
