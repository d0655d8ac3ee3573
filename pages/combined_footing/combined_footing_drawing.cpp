#include "combined_footing_drawing.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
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

// Text widths on one device context, each text of each height measured once
// (a view repeats its figures: spans of one length, loads of one size).
class Widths {
 public:
  explicit Widths(DeviceContext& dc) : dc_(dc) {}
  int operator()(int height, const std::string& text) {
    const auto [at, added] = known_.try_emplace({height, text}, 0);
    if (added) at->second = TextWidth(dc_, height, text);
    return at->second;
  }

 private:
  DeviceContext& dc_;
  std::map<std::pair<int, std::string>, int> known_;
};

// Reach of a dimension's ticks either side of its ends (half the text size).
constexpr int kTickReach = kDimText / 2;
// Height of a row of dimension figures.
constexpr int kFigureRow = kDimText + 2;

// Where a dimension's figure stands: centred between its ends, beyond the
// right (upper) end, before the left end, or not drawn by the dimension.
enum FigurePlace { kFigureCentred = 0, kFigureAfter = 1, kFigureBefore = 2, kFigureApart = 4 };

// True when a figure stands between the ends of a dimension of that length
// clear of both ticks.
bool FigureFits(DeviceContext& dc, long long length, const std::string& figure) {
  return TextWidth(dc, kDimText, figure) + 2 * (kTickReach + 2) <= std::llabs(length);
}

// A dimension line at the measured points themselves with its figure: above a
// horizontal line or left of a vertical one where it fits between the ticks,
// else beyond the right or upper end; or where place says.
void Dimension(DeviceContext& dc, int x1, int y1, int x2, int y2, int value, int side = 0, int place = -1) {
  const std::string t = platform::Format("%d", value);
  const bool vertical = x1 == x2;
  if (place < 0) place = FigureFits(dc, vertical ? y2 - y1 : x2 - x1, t) ? kFigureCentred : kFigureAfter;
  const bool swap = vertical ? place == kFigureAfter && y2 > y1
                             : (place == kFigureAfter && x2 < x1) || (place == kFigureBefore && x1 > x2);
  if (swap) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  DrawDimension(x1, y1, x2, y2, DrawColours[4], PS_SOLID, &dc, 1, t.c_str(), DrawColours[5], kDimText, side, 0,
                place);
}

void NoResults(DeviceContext& dc, const RECT& r) {
  Text(dc, 15, Black, (r.left + r.right) / 2, (r.top + r.bottom) / 2, kCfNoResults, TA_CENTER);
}

// ---- Drawing view ---------------------------------------------------------------

// Vertical room of the Drawing view outside the plan and the elevation, top
// to bottom: the span chain over the plan (its figures, the line, the column
// ids), the length under the plan, the loads over the elevation, the
// elevation's length and the title.
constexpr int kChainRoom = 43, kPlanLengthRoom = 44, kElevationLengthRoom = 44, kTitleRoom = 26;
constexpr int kTitleText = 21, kLoadText = 14;
// The chain's line over the plan's top edge, and the column ids between them,
// under the reach of the chain's ticks.
constexpr int kChainAbovePlan = 27, kIdAbovePlan = 18;
// A load's arrow, the room of the loads over the elevation, a line of texts.
constexpr int kArrow = 30, kLoadRoom = kArrow + 6, kLoadLine = kLoadText + 1;
// Left of the footing its width and depth dimensions; right of it the last
// column's load texts and the firm line.
constexpr int kSideRoom = 70;

// Where the figures of the span chain go: between the ticks where they fit,
// the first span's before the left end, the last span's beyond the right end,
// any other span's in a row raised over the chain, centred on it.
struct ChainFigure {
  int place = kFigureCentred;
  int row = 0;  // 1 and up: raised rows
};
// widths: each figure's text width.
std::vector<ChainFigure> PlaceChainFigures(const std::vector<int>& ends, const std::vector<int>& widths, int* rows) {
  std::vector<ChainFigure> figures(widths.size());
  std::vector<int> rowEnd;  // right end of the last raised figure of each row
  *rows = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const int a = ends[i], b = ends[i + 1], w = widths[i];
    if (w + 2 * (kTickReach + 2) <= b - a) continue;
    if (i == 0) {
      figures[i].place = kFigureBefore;
    } else if (i + 1 == widths.size()) {
      figures[i].place = kFigureAfter;
    } else {
      const int left = (a + b) / 2 - w / 2;
      std::size_t row = 0;
      while (row < rowEnd.size() && left < rowEnd[row] + 6) ++row;
      if (row == rowEnd.size()) rowEnd.push_back(0);
      rowEnd[row] = left + w;
      figures[i] = ChainFigure{kFigureApart, static_cast<int>(row) + 1};
      *rows = std::max(*rows, static_cast<int>(row) + 1);
    }
  }
  return figures;
}

// Which side of its column's line each id stands, right (true) or left: each
// clear of the vertical lines that cross its row (lines, the columns' own
// among them) and of the id beside it; an id of width 0 stands nowhere. Where
// no choice clears them all, every id stands right of its line.
std::vector<bool> IdSides(std::vector<int> lines, const std::vector<int>& colX, const std::vector<int>& widths) {
  std::sort(lines.begin(), lines.end());
  const std::size_t n = colX.size();
  std::vector<int> lo(n), hi(n);  // the nearest other lines either side
  for (std::size_t j = 0; j < n; ++j) {
    const int x = colX[j];
    const auto above = std::upper_bound(lines.begin(), lines.end(), x);
    const auto below = std::lower_bound(lines.begin(), lines.end(), x);
    hi[j] = above == lines.end() ? INT_MAX : *above;
    lo[j] = below == lines.begin() ? INT_MIN : *(below - 1);
  }
  auto fits = [&](std::size_t j, bool right) {
    const long long x = colX[j], w = widths[j];
    if (w == 0) return true;
    return right ? x + 3 + w <= static_cast<long long>(hi[j]) - 2 : x - 2 - w >= static_cast<long long>(lo[j]) + 2;
  };
  // An id right of the line before and one left of this line share the room
  // between the two lines.
  auto together = [&](std::size_t j, bool previousRight, bool right) {
    if (!previousRight || right || widths[j] == 0 || widths[j - 1] == 0 || lo[j] != colX[j - 1]) return true;
    return static_cast<long long>(colX[j - 1]) + 3 + widths[j - 1] + 3 <= static_cast<long long>(colX[j]) - 2 - widths[j];
  };
  // ok[j][side]: the ids up to j can stand with id j on that side.
  std::vector<std::array<bool, 2>> ok(n, {false, false});
  for (std::size_t j = 0; j < n; ++j)
    for (int side = 0; side < 2; ++side) {
      if (!fits(j, side == 1)) continue;
      if (j == 0) {
        ok[j][static_cast<std::size_t>(side)] = true;
        continue;
      }
      for (int p = 0; p < 2; ++p)
        if (ok[j - 1][static_cast<std::size_t>(p)] && together(j, p == 1, side == 1))
          ok[j][static_cast<std::size_t>(side)] = true;
    }
  std::vector<bool> right(n, true);
  if (n == 0 || (!ok[n - 1][0] && !ok[n - 1][1])) return right;
  // Back from the last id, right of the line wherever that can stand.
  bool next = ok[n - 1][1];
  right[n - 1] = next;
  for (std::size_t j = n - 1; j > 0; --j) {
    const bool r = ok[j - 1][1] && together(j, true, next);
    right[j - 1] = r;
    next = r;
  }
  return right;
}

// The texts of a column's load, "P = ..." over "M = ...".
struct LoadTexts {
  std::string p, m;
  int width = 0;
};

// Places each load's texts beside its arrow: right of it where they end
// before the next arrow, else left of it where they clear the texts before
// them; right[j] says which. False when some load's texts fit on neither side.
bool PlaceLoadsBeside(const std::vector<int>& x, const std::vector<LoadTexts>& texts, const RECT& r,
                      std::vector<bool>& right) {
  const std::size_t n = x.size();
  right.assign(n, true);
  int taken = r.left;  // right end of the texts placed so far
  for (std::size_t j = 0; j < n; ++j) {
    const int w = texts[j].width;
    const int limit = j + 1 < n ? x[j + 1] - 8 : r.right - 24;
    if (x[j] + 8 + w <= limit) {
      taken = x[j] + 8 + w;
    } else if (x[j] - 8 - w >= std::max(taken + 6, static_cast<int>(r.left) + 2)) {
      right[j] = false;
      taken = x[j] - 8;
    } else {
      return false;
    }
  }
  return true;
}

// Where the loads' texts do not fit beside their arrows, a table of them
// stands right of the picture: the column ids, P and M under their headings.
struct LoadTable {
  int idWidth = 0, pWidth = 0, mWidth = 0;
  int Width() const { return idWidth + 12 + pWidth + 12 + mWidth; }
  int Height(int rows) const { return (rows + 1) * kLoadLine; }
};
constexpr int kTableGap = 12;  // between the picture's room and the table

LoadTable MeasureLoadTable(Widths& width, const CFootData& f, int n) {
  LoadTable t{width(kLoadText, "Id"), width(kLoadText, "P"), width(kLoadText, "M")};
  for (int j = 0; j < n; ++j) {
    const cfoot::CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
    t.idWidth = std::max(t.idWidth, width(kLoadText, c.Id));
    t.pWidth = std::max(t.pWidth, width(kLoadText, Fmt("%.2f", c.P)));
    t.mWidth = std::max(t.mWidth, width(kLoadText, Fmt("%.2f", c.Mz)));
  }
  return t;
}

void DrawLoadTable(DeviceContext& dc, const LoadTable& t, const CFootData& f, int n, int left, int top) {
  const int pRight = left + t.idWidth + 12 + t.pWidth, mRight = pRight + 12 + t.mWidth;
  Text(dc, kLoadText, DrawColours[1], left, top, "Id", TA_LEFT, 0, 1);
  Text(dc, kLoadText, DrawColours[1], pRight, top, "P", TA_RIGHT, 0, 1);
  Text(dc, kLoadText, DrawColours[1], mRight, top, "M", TA_RIGHT, 0, 1);
  for (int j = 0; j < n; ++j) {
    const cfoot::CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
    const int y = top + (j + 1) * kLoadLine;
    Text(dc, kLoadText, DrawColours[1], left, y, c.Id, TA_LEFT);
    Text(dc, kLoadText, DrawColours[1], pRight, y, Fmt("%.2f", c.P), TA_RIGHT);
    Text(dc, kLoadText, DrawColours[1], mRight, y, Fmt("%.2f", c.Mz), TA_RIGHT);
  }
}

void DrawFootingElevation(DeviceContext& dc, const RECT& r, const CombinedFootingDrawing& v) {
  const Sizes z = SizesOf(v);
  const int H = r.bottom - r.top;
  const int deepest = std::max(z.D, z.d);
  // A footing without length or width yet (a new footing) has no picture.
  if (r.right - r.left <= 2 * kSideRoom || z.L <= 0) return;

  Widths width(dc);
  std::vector<LoadTexts> loads;
  for (int j = 0; j < z.n; ++j) {
    const cfoot::CFootColumn& c = v.footing.Columns[static_cast<std::size_t>(j)];
    LoadTexts t{Fmt("P = %.2f", c.P), Fmt("M = %.2f", c.Mz), 0};
    t.width = std::max(width(kLoadText, t.p), width(kLoadText, t.m));
    loads.push_back(t);
  }
  // The chain's figures: the left end to the first column, column to
  // column, the last column to the right end.
  std::vector<int> values;
  for (std::size_t j = 0; j < static_cast<std::size_t>(z.n); ++j) values.push_back(z.gap[j]);
  if (z.n > 0) values.push_back(z.rp);
  std::vector<int> widths;
  for (int value : values) widths.push_back(width(kDimText, platform::Format("%d", value)));
  LoadTable table;

  // The scale and the rooms that follow from it. Raised rows of the chain
  // make the picture smaller, which may ask for more of them; the load table
  // narrows the picture's room; a few rounds settle it.
  double s = 0;
  int rows = 0, drawnHeight = 0, xl = 0, xr = 0, cx = 0;
  bool tabled = false;
  std::vector<ChainFigure> figures;
  std::vector<bool> right;
  std::vector<int> colX, ends;
  RECT room = r;  // the picture's share of the frame
  for (int round = 0; round < 5; ++round) {
    room = r;
    if (tabled) room.right = r.right - 24 - table.Width() - kTableGap;
    const int W = room.right - room.left;
    drawnHeight = H - rows * kFigureRow - kChainRoom - kPlanLengthRoom - kLoadRoom - kElevationLengthRoom -
                  kTitleRoom - 4;
    if (drawnHeight <= 0 || W <= 2 * kSideRoom) return;
    s = std::max(static_cast<double>(z.L) / (W - 2 * kSideRoom), static_cast<double>(z.B + deepest) / drawnHeight);
    if (!UsableScale(s)) return;
    cx = (room.left + room.right) / 2;
    xl = cx - Px(z.L / 2.0 / s);
    xr = xl + Px(z.L / s);
    colX.clear();
    for (int j = 0; j < z.n; ++j) colX.push_back(xl + Px(z.at[static_cast<std::size_t>(j)] / s));
    ends = {xl};
    ends.insert(ends.end(), colX.begin(), colX.end());
    ends.push_back(xr);
    int needRows = 0;
    figures = PlaceChainFigures(ends, widths, &needRows);
    const bool needTable = tabled || !PlaceLoadsBeside(colX, loads, room, right);
    if (needRows <= rows && needTable == tabled) break;
    rows = std::max(rows, needRows);
    if (needTable && !tabled) table = MeasureLoadTable(width, v.footing, z.n);
    tabled = needTable;
  }

  // The free height is shared out above and below, so the picture stands in
  // the middle of the frame.
  const int spare = std::max(0, drawnHeight - Px((z.B + deepest) / s)) / 2;
  const int yTop = r.top + 2 + spare + rows * kFigureRow + kChainRoom;
  const int yBot = yTop + Px(z.B / s);
  const int yc = (yTop + yBot) / 2;  // centre line of the plan

  // Plan.
  DrawRectangle(xl, yTop, xr, yBot, 0, &dc, DrawColours[0], DrawColours[0], 2);
  if (v.type == 1)
    DrawRectangle(xl, yc - Px(z.b / 2.0 / s), xr, yc + Px(z.b / 2.0 / s), 0, &dc, DrawColours[0], DrawColours[0], 2);
  DrawLine(xl - 10, yc, xr + 10, yc, DrawColours[0], PS_DASHDOT, &dc, 1);
  const int chain = yTop - kChainAbovePlan;
  // The ids between the chain's extension lines, each beside its column's.
  std::vector<int> idWidths;
  for (std::size_t j = 0; j < static_cast<std::size_t>(z.n); ++j)
    idWidths.push_back(width(15, v.footing.Columns[j].Id));
  const std::vector<bool> idRight = IdSides(ends, colX, idWidths);
  for (std::size_t j = 0; j < static_cast<std::size_t>(z.n); ++j) {
    const int x = colX[j];
    Text(dc, 15, DrawColours[1], idRight[j] ? x + 3 : x - 2, yTop - kIdAbovePlan, v.footing.Columns[j].Id,
         idRight[j] ? TA_LEFT : TA_RIGHT);
    DrawLine(x, yTop - 6, x, yBot + 6, DrawColours[0], PS_DASHDOT, &dc, 1);
    DrawLine(x - 3, yc - 3, x + 3, yc + 3, DrawColours[0], PS_SOLID, &dc, 2);
    DrawLine(x - 3, yc + 3, x + 3, yc - 3, DrawColours[0], PS_SOLID, &dc, 2);
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int a = ends[i], b = ends[i + 1];
    Dimension(dc, a, chain, b, chain, values[i], 0, figures[i].place);
    if (figures[i].place == kFigureApart)
      Text(dc, kDimText, DrawColours[5], (a + b) / 2, chain - kDimText - figures[i].row * kFigureRow,
           platform::Format("%d", values[i]), TA_CENTER);
  }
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
  // stand beside the arrow, or in the table.
  const int top = std::min(yD, y0 - Px(z.d / s));
  for (std::size_t j = 0; j < static_cast<std::size_t>(z.n); ++j) {
    const cfoot::CFootColumn& c = v.footing.Columns[j];
    const int x = colX[j];
    const int lower = top - 2, upper = lower - kArrow;
    DrawLine(x, upper, x, lower, DrawColours[1], PS_SOLID, &dc, 2);
    if (c.P >= 0) {
      DrawLine(x - 5, lower - 5, x, lower, DrawColours[1], PS_SOLID, &dc, 2);
      DrawLine(x + 5, lower - 5, x, lower, DrawColours[1], PS_SOLID, &dc, 2);
    } else {
      DrawLine(x - 5, upper + 5, x, upper, DrawColours[1], PS_SOLID, &dc, 2);
      DrawLine(x + 5, upper + 5, x, upper, DrawColours[1], PS_SOLID, &dc, 2);
    }
    if (tabled) continue;
    const int tx = right[j] ? x + 8 : x - 8;
    const unsigned align = right[j] ? TA_LEFT : TA_RIGHT;
    Text(dc, kLoadText, DrawColours[1], tx, upper, loads[j].p, align);
    Text(dc, kLoadText, DrawColours[1], tx, upper + kLoadLine, loads[j].m, align);
  }
  if (tabled)
    DrawLoadTable(dc, table, v.footing, z.n, room.right + kTableGap,
                  r.top + std::max(2, (H - table.Height(z.n)) / 2));
  const std::string title = platform::Format("%s (%d X %d)", v.footing.Name.c_str(), z.L, z.B);
  Text(dc, kTitleText, DrawColours[6], cx, y0 + kElevationLengthRoom, title, TA_CENTER, 0, 1);
}

// ---- Forces and Steel views ---------------------------------------------------------

// The four diagram colour pairs (line, fill).
constexpr int kLineSlot[4] = {9, 11, 13, 15};
// Text of the diagrams' titles, value labels and distance axis.
constexpr int kGraphText = 14;
// Rows of the Forces and Steel views: the two lines of notes over the Forces
// diagrams, the title under each box, the distance axis (ticks, figures,
// caption) under the last one.
constexpr int kNoteLine = 16, kNoteRoom = 2 * kNoteLine + 4, kGraphTitleRoom = 19, kAxisRoom = 40;

// A chain of lines through the points in one stroke of one pen.
void PolylineOf(DeviceContext& dc, const std::vector<POINT>& points, COLORREF colour, int width) {
  HPEN pen = CreatePen(PS_SOLID, width, colour);
  HGDIOBJ old = dc.SelectObject(pen);
  dc.Polyline(points.data(), static_cast<int>(points.size()));
  dc.SelectObject(old);
  DeleteObject(pen);
}

// The distance axis under the diagrams from x1 (the left end) to x2 (the right
// end of length L, m) at height y: ticks and figures at both ends and at the
// columns (where a column's figure would meet another it is left out), and the
// caption under them.
void DistanceAxis(DeviceContext& dc, int x1, int x2, int y, double L, const std::vector<std::pair<int, double>>& columns) {
  DrawLine(x1, y, x2, y, Black, PS_SOLID, &dc, 1);
  struct Figure {
    int x;
    std::string text;
    int left, right;
  };
  std::vector<Figure> placed;
  auto place = [&](int x, double metres, bool always) {
    const std::string t = Fmt("%.2f", metres);
    const int w = TextWidth(dc, kGraphText, t);
    const Figure f{x, t, x - w / 2, x - w / 2 + w};
    for (const Figure& o : placed)
      if (!always && f.left < o.right + 6 && o.left < f.right + 6) return;
    placed.push_back(f);
  };
  place(x1, 0.0, true);
  place(x2, L, true);
  for (const auto& [x, metres] : columns) place(x, metres, false);
  for (const Figure& f : placed) {
    DrawLine(f.x, y, f.x, y + 5, Black, PS_SOLID, &dc, 1);
    Text(dc, kGraphText, Black, f.x, y + 6, f.text, TA_CENTER);
  }
  Text(dc, kGraphText, Black, (x1 + x2) / 2, y + 6 + kGraphText + 4, "Distance from the left end (m)", TA_CENTER);
}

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
  const bool forces = first == 0;
  const int noteRoom = forces ? kNoteRoom : 0;
  const int pitch = (H - noteRoom - kAxisRoom - 6) / 4;  // a box, its title and the gap under it
  const int boxHeight = pitch - kGraphTitleRoom - 6;
  if (!UsableScale(s) || boxHeight < 10) return;
  const int x1 = cx - Px(L / 2.0 / s), x2 = cx + Px(L / 2.0 / s);
  auto X = [&](int e, int k) { return x1 + Px(st.StationX(e, k) * 1000.0 / s); };

  // The moments and shears are those of the service loads; the design steel
  // and stirrups come from them multiplied by the footing's load factor. The
  // peak soil pressure under them (between the stations as well) is what a
  // safe bearing capacity would be compared with; nothing compares it.
  if (forces) {
    Text(dc, kGraphText, Black, x1, r.top + 2,
         Fmt("Service values (unfactored loads); the design multiplies them by the load factor %.2f", v.footing.Psf), TA_LEFT);
    double at = 0;
    const double peak = st.PeakSoilPressure(&at);
    Text(dc, kGraphText, Black, x1, r.top + 2 + kNoteLine,
         platform::Format("Peak soil pressure %.2f kN/m2 at %.2f m from the left end (not checked against a bearing "
                          "capacity)",
                          peak, at),
         TA_LEFT);
  }

  std::vector<POINT> curve;
  curve.reserve(static_cast<std::size_t>(std::max(elements, 0)) * 11 + 3);
  for (int g = 0; g < 4; ++g) {
    const int q = first + g;
    const COLORREF line = DrawColours[kLineSlot[g]], fill = DrawColours[kLineSlot[g] + 1];
    const int top = r.top + noteRoom + 6 + g * pitch, bottom = top + boxHeight;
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

    Text(dc, kGraphText + 1, line, (x1 + x2) / 2, bottom + 2, cfoot::kResultTitles[q], TA_CENTER, 0, 1);

    // The curve from the zero line at the left end through every station
    // (station 10 of an element and station 0 of the next stand at the same
    // x, so the jumps at the columns are drawn) to the zero line at the right
    // end; the area between it and the zero line is filled in one polygon.
    curve.clear();
    curve.push_back(POINT{x1, y0});
    for (int e = 0; e < elements; ++e)
      for (int k = 0; k <= 10; ++k) curve.push_back(POINT{X(e, k), Yv(st.GetResultValue(e, k, q))});
    curve.push_back(POINT{x2, y0});
    DrawPolygon(curve.data(), static_cast<int>(curve.size()), &dc, PS_SOLID, fill, fill, 0, 0, 1);

    // Grid, ticks, column lines, box.
    for (int i = 0; i <= 5; ++i) {
      const int y = top + i * boxHeight / 5;
      DrawLine(x1, y, x2, y, kCfGridColour, PS_SOLID, &dc, 1);
      DrawLine(x1 - 5, y, x1, y, Black, PS_SOLID, &dc, 1);
    }
    for (int j = 0; j < z.n && j < elements - 1; ++j) {
      const int x = X(j + 1, 0);
      DrawLine(x, top, x, bottom, kCfGridColour, PS_SOLID, &dc, 1);
    }
    DrawRectangle(x1, top, x2, bottom, 0, &dc, Black, Black, 1);

    // The curve, and back along the zero line, in the line colour.
    curve.push_back(POINT{x1, y0});
    PolylineOf(dc, curve, line, 2);

    // The extremes, labelled with their values beside 10-pixel ticks (a
    // quantity of one value everywhere has one label), then the inner grid
    // values where they clear them and fit between the lines.
    std::vector<int> labelled;
    for (int i = 0; i < (mx == mn ? 1 : 2); ++i) {
      const double val = i == 0 ? mx : mn;
      const int y = Yv(val);
      DrawLine(x1 - 10, y, x1, y, Black, PS_SOLID, &dc, 1);
      Text(dc, kGraphText, Black, x1 - 12, y - kGraphText / 2, Fmt("%.2lf", val), TA_RIGHT);
      labelled.push_back(y);
    }
    if (boxHeight / 5 >= kGraphText + 2)
      for (int i = 1; i <= 4; ++i) {
        const int y = top + i * boxHeight / 5;
        const bool clear = std::all_of(labelled.begin(), labelled.end(),
                                       [&](int at) { return std::abs(at - y) >= kGraphText + 3; });
        if (clear) Text(dc, kGraphText, Black, x1 - 7, y - kGraphText / 2, Fmt("%.2f", hi + m - i * (range * 1.1 / 5)), TA_RIGHT);
      }
  }

  std::vector<std::pair<int, double>> columns;
  for (int j = 0; j < z.n && j < elements - 1; ++j) columns.emplace_back(X(j + 1, 0), st.StationX(j + 1, 0));
  DistanceAxis(dc, x1, x2, r.top + noteRoom + 6 + 4 * pitch, L / 1000.0, columns);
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

// The dot of a bar of diameter dia (mm) cut by a section at s mm a pixel, in
// pixels across: to scale, and where that is too small to see, still larger
// for a thicker bar.
int BarDot(int dia, double s) { return std::max(Px(dia / s), 2 + std::max(dia, 0) / 6); }

// Dots of a bar set cut by a section between a and b (pixels) at height y:
// as many as the length over the spacing plus one, never more than fit
// side by side. The dot nearest to the given share of the way from a to b
// is returned for its label.
POINT Dots(DeviceContext& dc, int a, int b, int y, const BarSet& set, double s, double share) {
  if (!set.Chosen() || b <= a) return POINT{a, y};
  const int e = BarDot(set.dia, s);
  const double lengthMm = (b - a) * s;
  long long count = static_cast<long long>(lengthMm / set.spacing) + 1;
  count = std::min<long long>(count, std::max(1, (b - a) / (e + 1)) + 1);
  const double step = count > 1 ? static_cast<double>(b - a) / static_cast<double>(count - 1) : 0;
  for (long long i = 0; i < count; ++i) {
    const int x = a + Px(i * step);
    DrawEllipse(x - e / 2, y - e / 2, x - e / 2 + e, y - e / 2 + e, &dc, PS_SOLID, DrawColours[1], DrawColours[1]);
  }
  const long long k = std::clamp<long long>(std::llround(share * static_cast<double>(count - 1)), 0, count - 1);
  return POINT{a + Px(static_cast<double>(k) * step), y};
}

// The connecting beam's bars, side-face bars and stirrup in the cross-section
// whose web spans xa .. xb and yTop (top of the web) .. yBot (soffit), each
// bar of its own diameter where it is built: inside the stirrup, the bottom
// layers over the slab's bars across; their labels are added to labels.
void DrawBeamBars(DeviceContext& dc, const CombinedFootingDrawing& v, double s, int xa, int xb, int yTop, int yBot,
                  std::vector<Label>& labels) {
  const CFootSettingsRecord& st = CFootSettings;
  const CBeamSteelDetail& det = v.detail;
  const cfoot::FootingBars& bars = v.store.Bars();
  if (!det.IsDetailed() || !CfBeamLayersDrawable(det)) return;
  const auto size = [&](int dia) { return BarDot(dia, s); };
  const double side = st.TopCover + std::max(bars.stirrupDia, 0);  // web side to the stirrup's inner face, mm
  const int gap = Px(st.MinSpacing / s);
  std::vector<POINT> topRow, bottomRow;
  int cornerSize = 2;
  for (int face : {FACE_BOTTOM, FACE_TOP}) {
    const double inset = v.store.BeamStirrupInset(face == FACE_TOP);
    const int layers = det.GetLayerCount(face, SECTION_LEFT);
    for (int l = 1; l <= layers; ++l) {
      int total = 0, groups = 0, dias[kCfMaxLayerGroups], counts[kCfMaxLayerGroups], maxDia = 0;
      if (!det.GetLayerBars(face, SECTION_LEFT, l, &total, &groups, dias, counts, kCfMaxLayerGroups, &maxDia)) return;
      if (groups == 0 || total <= 0) continue;
      // Each bar's diameter: the first group's bars at the corners and in
      // from both ends, the next group's after them.
      const int n = std::min(total, 200);
      std::vector<int> dia(static_cast<std::size_t>(n), 0);
      for (int g = 0, k = 0; g < groups; ++g)
        for (int c = 0; c < counts[g] && k < n; ++c, ++k) {
          const int at = k % 2 == 0 ? k / 2 : n - 1 - k / 2;
          dia[static_cast<std::size_t>(at)] = dias[g];
        }
      // Centres evenly between the corner bars, which touch the stirrup.
      const int a = xa + Px((side + dia.front() / 2.0) / s), b = xb - Px((side + dia.back() / 2.0) / s);
      const int edge = det.LayerEdge(face, SECTION_LEFT, l);
      // Each bar as its dot, clear of its neighbours.
      const int pitch = n > 1 && b > a ? (b - a) / (n - 1) : b - a;
      const auto dot = [&](int d) { return std::clamp(size(d), 2, std::max(2, pitch - 1)); };
      std::vector<POINT> row;
      for (int i = 0; i < n; ++i) {
        const int x = n == 1 || b <= a ? (xa + xb) / 2 : a + Px(static_cast<double>(b - a) * i / (n - 1));
        const double fromFace = inset + edge + dia[static_cast<std::size_t>(i)] / 2.0;
        const int y = face == FACE_BOTTOM ? yBot - Px(fromFace / s) : yTop + Px(fromFace / s);
        const int e = dot(dia[static_cast<std::size_t>(i)]);
        DrawEllipse(x - e / 2, y - e / 2, x - e / 2 + e, y - e / 2 + e, &dc, PS_SOLID, DrawColours[1],
                    DrawColours[1]);
        row.push_back(POINT{x, y});
      }
      if (l == 1) {
        (face == FACE_TOP ? topRow : bottomRow) = row;
        cornerSize = std::max(cornerSize, dot(dia.front()));
      }
      const char* text = det.GetLayerText(face, SECTION_LEFT, l);
      if (text) labels.push_back(Label{row.back(), text});
    }
  }
  if (topRow.empty() || bottomRow.empty()) return;
  const POINT corners[4] = {topRow.front(), topRow.back(), bottomRow.front(), bottomRow.back()};

  int sideDia = 0, sideCount = 0;
  if (st.SideFaceBars && det.GetSideFaceBars(st.MinDiaIndex, &sideDia, &sideCount) && sideCount > 0) {
    SideFaceBarDrawing sideBars{&dc, corners, std::max(2, Px(sideDia / s)), sideDia, sideCount,
                                det.GetMaxLayerCount(FACE_TOP), det.GetMaxLayerCount(FACE_BOTTOM), std::max(gap, 1),
                                PS_SOLID, 1, DrawColours[3], DrawColours[7], DrawColours[8], 14, 0};
    // One label for the pairs, from the right bar of the middle pair.
    POINT at{corners[1].x, (corners[1].y + corners[3].y) / 2};
    sideBars.labelledPair = (sideCount + 1) / 2;
    sideBars.labelAt = &at;
    DrawSideFaceBars(sideBars);
    labels.push_back(Label{at, platform::Format("2-%d# Side-face", sideDia)});
  }
  if (!v.stirrups.IsLoaded()) return;
  int err = 0;
  const int m = static_cast<int>(topRow.size());
  const StirrupDefinition* def = v.stirrups.Find(bars.stirrupLegs, m, &err);
  if (!def) return;
  const std::string label = CfStirrupText(v.store);
  DrawStirrup(&dc, corners, topRow.data(), nullptr, cornerSize, m, def->Count, def->Type, def->First, def->Second,
              STIRRUP_BEAM_LINKS, PS_SOLID, 2, DrawColours[2], 0, 0, 0, label.c_str(), 14, 0, nullptr, 0);
  // The stirrup's label from its right leg, a quarter of the way down.
  const POINT leg{corners[1].x + cornerSize / 2 + 2, corners[1].y + (corners[3].y - corners[1].y) / 4};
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
    labelWidth = std::max(labelWidth, LabelWidth(dc, CfStirrupText(v.store)));
  }
  const int leftWidth = W * 9 / 20;
  const int crossWidth = W - leftWidth - dimRoom - 30 - labelWidth - 24;  // 24: the firm line
  const int leftDrawn = leftWidth - dimRoom - 40;

  // ---- plan and longitudinal section, the whole length at one scale, with
  // every column's line; the first and the last column named.
  const double drawn = z.L;
  // Above the plan the length; under it a band of labels; above the section
  // the column ids and a band of labels, under it a band of labels.
  // Each band holds two rows of labels.
  const int planTop = 40, planBand = 42, sectionAbove = 56, sectionBand = 42;
  const int leftHeight = H - planTop - planBand - sectionAbove - sectionBand - 6;
  if (leftDrawn <= 0 || crossWidth <= 0 || leftHeight <= 0 || drawn <= 0) return;
  const double s = std::max(drawn / leftDrawn, static_cast<double>(z.B + deepest) / leftHeight);
  if (!UsableScale(s)) return;
  const int xl = r.left + dimRoom + 8, xr = xl + Px(drawn / s);
  std::vector<int> colX;
  for (int j = 0; j < z.n; ++j) colX.push_back(xl + Px(z.at[static_cast<std::size_t>(j)] / s));
  const int xc1 = colX.front(), xc2 = colX.back();
  const int ct = std::max(3, Px(st.TopCover / s)), cb = std::max(3, Px(st.BottomCover / s));
  // In plan the bars stand off the outline by the cover, and never on it.
  const int inset = std::max(cb, 6);
  const int spare = std::max(0, leftHeight - Px((z.B + deepest) / s)) / 2;

  // Plan.
  const int pt = r.top + planTop + spare, pb = pt + Px(z.B / s), pc = (pt + pb) / 2;
  DrawRectangle(xl, pt, xr, pb, 0, &dc, DrawColours[0], DrawColours[0], 2);
  if (v.type == 1)
    DrawRectangle(xl, pc - Px(z.b / 2.0 / s), xr, pc + Px(z.b / 2.0 / s), 0, &dc, DrawColours[0], DrawColours[0],
                  1);
  for (int x : colX) DrawLine(x, pt - 4, x, pb + 4, DrawColours[0], PS_DASHDOT, &dc, 1);
  // The first and the last column named, each id beside its column's line
  // clear of the other lines that cross its row.
  std::vector<int> idWidths(colX.size(), 0);
  idWidths.front() = TextWidth(dc, 15, idFirst);
  idWidths.back() = TextWidth(dc, 15, idLast);
  auto Ids = [&](int y, std::vector<int> lines) {
    lines.insert(lines.end(), colX.begin(), colX.end());
    const std::vector<bool> right = IdSides(lines, colX, idWidths);
    for (std::size_t j : {std::size_t{0}, colX.size() - 1}) {
      const std::string& id = j == 0 ? idFirst : idLast;
      Text(dc, 15, DrawColours[1], right[j] ? colX[j] + 3 : colX[j] - 2, y, id, right[j] ? TA_LEFT : TA_RIGHT);
      if (colX.size() == 1) break;
    }
  };
  // In plan the length's extension lines at both ends.
  Ids(pt - 17, {xl, xr});
  const int xt = xc2 + (xr - xc2) / 2;
  Dimension(dc, xl, pt - 22, xr, pt - 22, z.L);
  Dimension(dc, xl - 20, pt, xl - 20, pb, z.B, 1);
  // Bottom bars of the plan: longitudinal along, transverse across.
  BentBar(dc, longBottom, xl + inset, xr - inset, pb - inset, 0);
  if (transverse.Chosen()) DrawLine(xt, pt + inset, xt, pb - inset, DrawColours[1], PS_SOLID, &dc, 2);
  LabelBand(dc, Label{POINT{xl + (xc1 - xl) / 2, pb - inset}, BarText(longBottom, " (Bot)")},
            Label{POINT{xt, pb - inset}, BarText(transverse, " (Bot)")}, pb + 13, 1);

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
  Dimension(dc, xl - 20, sd, xl - 20, sb, z.D, 1);
  for (int x : colX) DrawLine(x, sTop - 18, x, sb + 4, DrawColours[0], PS_DASHDOT, &dc, 1);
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
  // Over the section the leaders of the labels above it, and the frame.
  Ids(sTop - 17, {static_cast<int>(r.left), xLeftEnd, distributionDot.x, static_cast<int>(r.right)});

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
  // Each set where it is built, to scale: the bars across outermost at the
  // bottom cover (under a connecting beam ending straight, or in the bend
  // up at the slab's edges that develops them), the distribution bars
  // outermost at the top, the bars along inside them; a connecting beam's
  // bars take the web, where the slab's bars along stop.
  const auto depthPx = [&](double mm) { return Px(mm / s2); };
  const int transverseLeg =
      v.type != 1 ? leg2 : bars.transverseBent ? depthPx((4.0 + 1.0 + 4.0) * transverse.dia - transverse.dia / 2.0) : 0;
  const int yTransverse = yb - depthPx(st.BottomCover + transverse.dia / 2.0);
  const int yDistribution = yd + depthPx(st.TopCover + distribution.dia / 2.0);
  BentBar(dc, transverse, xa + cb2, xb - cb2, yTransverse, transverseLeg);
  labels.push_back(Label{POINT{xa + (xb - xa) * 3 / 4, yTransverse}, BarText(transverse, " (Bot)")});
  BentBar(dc, distribution, xa + ct2, xb - ct2, yDistribution, -leg2);
  labels.push_back(Label{POINT{xa + (xb - xa) * 3 / 4, yDistribution}, BarText(distribution, " (Top)")});
  const int yCrossBottom = yb - depthPx(st.BottomCover + transverse.dia + longBottom.dia / 2.0) - 1;
  const int yCrossTop = yd + depthPx(st.TopCover + distribution.dia + longTop.dia / 2.0) + 1;
  if (v.type != 1) {
    const POINT bottomDot = Dots(dc, xa + cb2, xb - cb2, yCrossBottom, longBottom, s2, 0.9);
    const POINT topDot = Dots(dc, xa + ct2, xb - ct2, yCrossTop, longTop, s2, 0.9);
    labels.push_back(Label{bottomDot, BarText(longBottom, "")});
    labels.push_back(Label{topDot, BarText(longTop, "")});
  } else {
    const int wa = xa + (xb - xa) / 2 - Px(z.b / 2.0 / s2), wb = wa + Px(z.b / s2), wt = yb - Px(z.d / s2);
    for (const auto& [a, b] : {std::pair{xa + cb2, wa - ct2}, std::pair{wb + ct2, xb - cb2}}) {
      Dots(dc, a, b, yCrossBottom, longBottom, s2, 0.5);
      Dots(dc, a, b, yCrossTop, longTop, s2, 0.5);
    }
    DrawRectangle(wa, wt, wb, yb, 0, &dc, DrawColours[0], DrawColours[0], 2);
    Dimension(dc, xa - 44, wt, xa - 44, yb, z.d, 1);
    DrawBeamBars(dc, v, s2, wa, wb, wt, yb, labels);
  }
  LabelColumn(dc, labels, xb + 30, r.top + 4, r.bottom - 4);
}

}  // namespace

std::string CfStirrupText(const cfoot::CCombinedFootingResult& store) {
  return platform::Format("%1dLg-%d# @ %d", store.Bars().stirrupLegs, store.Bars().stirrupDia,
                          store.RoundStirrupSpacing(CFootSettings.ShearRound));
}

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
  // A refused design leaves the analysis (Forces) and no steel or bars.
  const auto refused = [&] {
    Text(dc, 15, Black, (frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2, kCfBarsRefused, TA_CENTER);
  };
  switch (d.view) {
    case CF_VIEW_FORCES:
      if (CfHasResults(d))
        DrawResultGraphs(dc, frame, d, 0);
      else
        NoResults(dc, frame);
      break;
    case CF_VIEW_STEEL:
      if (CfHasResults(d) && d.store.Refused())
        refused();
      else if (CfHasResults(d))
        DrawResultGraphs(dc, frame, d, 4);
      else
        NoResults(dc, frame);
      break;
    case CF_VIEW_DETAIL:
      if (CfHasResults(d) && d.store.IsDetailed())
        DrawReinforcementDetail(dc, frame, d);
      else if (CfHasResults(d) && d.store.Refused())
        refused();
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
