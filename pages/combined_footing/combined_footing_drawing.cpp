#include "combined_footing_drawing.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "drawing.h"
#include "drawing_style.h"
#include "helpers.h"
#include "numeric.h"
#include "stirrup_drawing.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

using cfoot::CCombinedFootingResult;
using cfoot::CFootData;

namespace {

using namespace engine;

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

// The views' own roles: the columns' ids and loads in the bars' colour, a
// view's message in black, and the diagrams' texts, axes and grid in black
// and grey whatever the colour setting.
constexpr DrawRole kIdRole = kCaptionRole.WithText(SlotInk(kBarSlot));
constexpr DrawRole kLoadRole = kNoteRole.WithText(SlotInk(kBarSlot)).WithLine(SlotInk(kBarSlot)).WithWidth(2);
constexpr DrawRole kMessageRole = kCaptionRole.WithText(FixedInk(RGB(0, 0, 0)));
constexpr DrawRole kGraphRole = kNoteRole.WithText(FixedInk(RGB(0, 0, 0))).WithLine(FixedInk(RGB(0, 0, 0)));
constexpr DrawRole kGridRole = kGraphRole.WithLine(FixedInk(kCfGridColour));
// The bar labels of the detail view: many share little room.
constexpr const DrawRole& kBarLabelRole = kSmallLabelRole;

int TextWidth(DeviceContext& dc, const DrawRole& role, const std::string& text) {
  return RoleTextExtent(dc, role, text).cx;
}

// Text widths on one device context, each text of each size measured once
// (a view repeats its figures: spans of one length, loads of one size).
class Widths {
 public:
  explicit Widths(DeviceContext& dc) : dc_(dc) {}
  int operator()(const DrawRole& role, const std::string& text) {
    const auto [at, added] = known_.try_emplace({role.size, text}, 0);
    if (added) at->second = TextWidth(dc_, role, text);
    return at->second;
  }

 private:
  DeviceContext& dc_;
  std::map<std::pair<int, std::string>, int> known_;
};

// Reach of a dimension's ticks either side of its ends (half the text size).
constexpr int kTickReach = kDimensionRole.size / 2;
// Height of a row of dimension figures.
constexpr int kFigureRow = kDimensionRole.size + 2;

// True when a figure stands between the ends of a dimension of that length
// clear of both ticks.
bool FigureFits(DeviceContext& dc, long long length, const std::string& figure) {
  return TextWidth(dc, kDimensionRole, figure) + 2 * (kTickReach + 2) <= std::llabs(length);
}

// The centred figure where it fits, else the one beyond the right or upper
// end.
constexpr int kFigureWhereItFits = -1;

// A dimension line at the measured points themselves with its figure: above a
// horizontal line or left of a vertical one where it fits between the ticks,
// else beyond the right or upper end; or where place says.
void Dimension(DeviceContext& dc, int x1, int y1, int x2, int y2, int value, int place = kFigureWhereItFits) {
  const std::string t = platform::Format("%d", value);
  const bool vertical = x1 == x2;
  if (place == kFigureWhereItFits)
    place = FigureFits(dc, vertical ? y2 - y1 : x2 - x1, t) ? kFigureCentred : kFigureAfter;
  const bool swap = vertical ? place == kFigureAfter && y2 > y1
                             : (place == kFigureAfter && x2 < x1) || (place == kFigureBefore && x1 > x2);
  if (swap) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  DrawRoleDimension(dc, kDimensionRole, {x1, y1}, {x2, y2}, t, DimensionLine::kOnPoints,
                    static_cast<DimensionFigure>(place));
}

void Message(DeviceContext& dc, const RECT& r, const char* text) {
  DrawRoleText(dc, kMessageRole, (r.left + r.right) / 2, (r.top + r.bottom) / 2, text, TA_CENTER);
}

// ---- Drawing view ---------------------------------------------------------------

// Vertical room of the Drawing view outside the plan and the elevation, top
// to bottom: the span chain over the plan (its figures, the line, the column
// ids), the length under the plan, the loads over the elevation, the
// elevation's length and the title.
constexpr int kChainRoom = 43, kPlanLengthRoom = 44, kElevationLengthRoom = 44, kTitleRoom = 26;
// The chain's line over the plan's top edge, and the column ids between them,
// under the reach of the chain's ticks.
constexpr int kChainAbovePlan = 27, kIdAbovePlan = 18;
// A load's arrow, the room of the loads over the elevation, a line of texts.
constexpr int kArrow = 30, kLoadRoom = kArrow + 6, kLoadLine = kLoadRole.size + 1;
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
  LoadTable t{width(kLoadRole, "Id"), width(kLoadRole, "P"), width(kLoadRole, "M")};
  for (int j = 0; j < n; ++j) {
    const cfoot::CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
    t.idWidth = std::max(t.idWidth, width(kLoadRole, c.Id));
    t.pWidth = std::max(t.pWidth, width(kLoadRole, Fmt("%.2f", c.P)));
    t.mWidth = std::max(t.mWidth, width(kLoadRole, Fmt("%.2f", c.Mz)));
  }
  return t;
}

void DrawLoadTable(DeviceContext& dc, const LoadTable& t, const CFootData& f, int n, int left, int top) {
  const int pRight = left + t.idWidth + 12 + t.pWidth, mRight = pRight + 12 + t.mWidth;
  constexpr DrawRole heading = kLoadRole.Underlined();
  DrawRoleText(dc, heading, left, top, "Id", TA_LEFT);
  DrawRoleText(dc, heading, pRight, top, "P", TA_RIGHT);
  DrawRoleText(dc, heading, mRight, top, "M", TA_RIGHT);
  for (int j = 0; j < n; ++j) {
    const cfoot::CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
    const int y = top + (j + 1) * kLoadLine;
    DrawRoleText(dc, kLoadRole, left, y, c.Id, TA_LEFT);
    DrawRoleText(dc, kLoadRole, pRight, y, Fmt("%.2f", c.P), TA_RIGHT);
    DrawRoleText(dc, kLoadRole, mRight, y, Fmt("%.2f", c.Mz), TA_RIGHT);
  }
}

// The Drawing view laid out: its scale, the footing's ends and the columns'
// lines across, the chain's figures and their rows, and the loads' texts
// beside their arrows or in a table.
struct ElevationLayout {
  double s = 0;
  int rows = 0, drawnHeight = 0, xl = 0, xr = 0, cx = 0;
  bool tabled = false;
  std::vector<LoadTexts> loads;
  std::vector<int> values;  // the chain's figures
  std::vector<ChainFigure> figures;
  std::vector<bool> right;  // each load's texts right of its arrow
  std::vector<int> colX, ends;
  RECT room{};  // the picture's share of the frame
  LoadTable table;
};

// The scale and the rooms that follow from it. Raised rows of the chain
// make the picture smaller, which may ask for more of them; the load table
// narrows the picture's room; a few rounds settle it. False when the frame
// leaves no room for the picture.
bool PlaceElevation(Widths& width, const RECT& r, const CombinedFootingDrawing& v, const Sizes& z,
                    ElevationLayout& e) {
  const int H = r.bottom - r.top;
  const int deepest = std::max(z.D, z.d);
  for (int j = 0; j < z.n; ++j) {
    const cfoot::CFootColumn& c = v.footing.Columns[static_cast<std::size_t>(j)];
    LoadTexts t{Fmt("P = %.2f", c.P), Fmt("M = %.2f", c.Mz), 0};
    t.width = std::max(width(kLoadRole, t.p), width(kLoadRole, t.m));
    e.loads.push_back(t);
  }
  // The chain's figures: the left end to the first column, column to
  // column, the last column to the right end.
  for (std::size_t j = 0; j < static_cast<std::size_t>(z.n); ++j) e.values.push_back(z.gap[j]);
  if (z.n > 0) e.values.push_back(z.rp);
  std::vector<int> widths;
  for (int value : e.values) widths.push_back(width(kDimensionRole, platform::Format("%d", value)));

  e.room = r;
  for (int round = 0; round < 5; ++round) {
    e.room = r;
    if (e.tabled) e.room.right = r.right - 24 - e.table.Width() - kTableGap;
    const int W = e.room.right - e.room.left;
    e.drawnHeight = H - e.rows * kFigureRow - kChainRoom - kPlanLengthRoom - kLoadRoom - kElevationLengthRoom -
                    kTitleRoom - 4;
    if (e.drawnHeight <= 0 || W <= 2 * kSideRoom) return false;
    e.s = std::max(static_cast<double>(z.L) / (W - 2 * kSideRoom),
                   static_cast<double>(z.B + deepest) / e.drawnHeight);
    if (!UsableScale(e.s)) return false;
    e.cx = (e.room.left + e.room.right) / 2;
    e.xl = e.cx - Px(z.L / 2.0 / e.s);
    e.xr = e.xl + Px(z.L / e.s);
    e.colX.clear();
    for (int j = 0; j < z.n; ++j) e.colX.push_back(e.xl + Px(z.at[static_cast<std::size_t>(j)] / e.s));
    e.ends = {e.xl};
    e.ends.insert(e.ends.end(), e.colX.begin(), e.colX.end());
    e.ends.push_back(e.xr);
    int needRows = 0;
    e.figures = PlaceChainFigures(e.ends, widths, &needRows);
    const bool needTable = e.tabled || !PlaceLoadsBeside(e.colX, e.loads, e.room, e.right);
    if (needRows <= e.rows && needTable == e.tabled) break;
    e.rows = std::max(e.rows, needRows);
    if (needTable && !e.tabled) e.table = MeasureLoadTable(width, v.footing, z.n);
    e.tabled = needTable;
  }
  return true;
}

// The plan from yTop to yBot: the footing, a connecting beam, the centre
// line, each column's line and mark with its id, the span chain over it
// and the length and width.
void DrawElevationPlan(DeviceContext& dc, Widths& width, const CombinedFootingDrawing& v, const Sizes& z,
                       const ElevationLayout& e, int yTop, int yBot) {
  const double s = e.s;
  const int xl = e.xl, xr = e.xr;
  const int yc = (yTop + yBot) / 2;  // centre line of the plan
  DrawRoleBox(dc, kOutlineRole, xl, yTop, xr, yBot);
  if (v.type == 1) DrawRoleBox(dc, kOutlineRole, xl, yc - Px(z.b / 2.0 / s), xr, yc + Px(z.b / 2.0 / s));
  DrawRoleLine(dc, kCentreLineRole, xl - 10, yc, xr + 10, yc);
  const int chain = yTop - kChainAbovePlan;
  // The ids between the chain's extension lines, each beside its column's.
  std::vector<int> idWidths;
  for (std::size_t j = 0; j < static_cast<std::size_t>(z.n); ++j)
    idWidths.push_back(width(kIdRole, v.footing.Columns[j].Id));
  const std::vector<bool> idRight = IdSides(e.ends, e.colX, idWidths);
  for (std::size_t j = 0; j < static_cast<std::size_t>(z.n); ++j) {
    const int x = e.colX[j];
    DrawRoleText(dc, kIdRole, idRight[j] ? x + 3 : x - 2, yTop - kIdAbovePlan, v.footing.Columns[j].Id,
                 idRight[j] ? TA_LEFT : TA_RIGHT);
    DrawRoleLine(dc, kCentreLineRole, x, yTop - 6, x, yBot + 6);
    DrawRoleLine(dc, kOutlineRole, x - 3, yc - 3, x + 3, yc + 3);
    DrawRoleLine(dc, kOutlineRole, x - 3, yc + 3, x + 3, yc - 3);
  }
  for (std::size_t i = 0; i < e.values.size(); ++i) {
    const int a = e.ends[i], b = e.ends[i + 1];
    Dimension(dc, a, chain, b, chain, e.values[i], e.figures[i].place);
    if (e.figures[i].place == kFigureApart)
      DrawRoleText(dc, kDimensionRole, (a + b) / 2, chain - kDimensionRole.size - e.figures[i].row * kFigureRow,
                   platform::Format("%d", e.values[i]), TA_CENTER);
  }
  Dimension(dc, xl, yBot + 26, xr, yBot + 26, z.L);
  Dimension(dc, xl - 20, yTop, xl - 20, yBot, z.B);
}

// The elevation whose soffit stands at y0: the slab, a connecting beam,
// their depths and the length.
void DrawElevationSection(DeviceContext& dc, const CombinedFootingDrawing& v, const Sizes& z, const ElevationLayout& e,
                          int y0) {
  const int xl = e.xl, xr = e.xr;
  const int yD = y0 - Px(z.D / e.s);
  DrawRoleBox(dc, kOutlineRole, xl, yD, xr, y0);
  if (v.type == 1) {
    const int yd = y0 - Px(z.d / e.s);
    DrawRoleBox(dc, kOutlineRole, xl, yd, xr, y0);
    Dimension(dc, xl - 44, yd, xl - 44, y0, z.d);
  }
  Dimension(dc, xl, y0 + 26, xr, y0 + 26, z.L);
  Dimension(dc, xl - 20, yD, xl - 20, y0, z.D);
}

// Loads over the elevation's top at top: a downward load (typed positive)
// is an arrow pointing down onto the footing; an upward one points away
// from it. Its force and moment stand beside the arrow, or in the table
// right of the picture.
void DrawLoads(DeviceContext& dc, const RECT& r, const CombinedFootingDrawing& v, const Sizes& z,
               const ElevationLayout& e, int top) {
  for (std::size_t j = 0; j < static_cast<std::size_t>(z.n); ++j) {
    const cfoot::CFootColumn& c = v.footing.Columns[j];
    const int x = e.colX[j];
    const int lower = top - 2, upper = lower - kArrow;
    DrawRoleLine(dc, kLoadRole, x, upper, x, lower);
    if (c.P >= 0) {
      DrawRoleLine(dc, kLoadRole, x - 5, lower - 5, x, lower);
      DrawRoleLine(dc, kLoadRole, x + 5, lower - 5, x, lower);
    } else {
      DrawRoleLine(dc, kLoadRole, x - 5, upper + 5, x, upper);
      DrawRoleLine(dc, kLoadRole, x + 5, upper + 5, x, upper);
    }
    if (e.tabled) continue;
    const int tx = e.right[j] ? x + 8 : x - 8;
    const unsigned align = e.right[j] ? TA_LEFT : TA_RIGHT;
    DrawRoleText(dc, kLoadRole, tx, upper, e.loads[j].p, align);
    DrawRoleText(dc, kLoadRole, tx, upper + kLoadLine, e.loads[j].m, align);
  }
  if (e.tabled)
    DrawLoadTable(dc, e.table, v.footing, z.n, e.room.right + kTableGap,
                  r.top + std::max(2, (r.bottom - r.top - e.table.Height(z.n)) / 2));
}

void DrawFootingElevation(DeviceContext& dc, const RECT& r, const CombinedFootingDrawing& v) {
  const Sizes z = SizesOf(v);
  const int deepest = std::max(z.D, z.d);
  // A footing without length or width yet (a new footing) has no picture.
  if (r.right - r.left <= 2 * kSideRoom || z.L <= 0) return;
  Widths width(dc);
  ElevationLayout e;
  if (!PlaceElevation(width, r, v, z, e)) return;

  // The free height is shared out above and below, so the picture stands in
  // the middle of the frame.
  const int spare = std::max(0, e.drawnHeight - Px((z.B + deepest) / e.s)) / 2;
  const int yTop = r.top + 2 + spare + e.rows * kFigureRow + kChainRoom;
  const int yBot = yTop + Px(z.B / e.s);
  DrawElevationPlan(dc, width, v, z, e, yTop, yBot);

  // Elevation, its loads above it.
  const int yLoad = yBot + kPlanLengthRoom + kLoadRoom;
  const int y0 = yLoad + Px(deepest / e.s);
  DrawElevationSection(dc, v, z, e, y0);
  DrawLoads(dc, r, v, z, e, std::min(y0 - Px(z.D / e.s), y0 - Px(z.d / e.s)));
  const std::string title = platform::Format("%s (%d X %d)", v.footing.Name.c_str(), z.L, z.B);
  DrawRoleText(dc, kTitleRole, e.cx, y0 + kElevationLengthRoom, title, TA_CENTER);
}

// ---- Forces and Steel views ---------------------------------------------------------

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
  DrawRoleLine(dc, kGraphRole, x1, y, x2, y);
  struct Figure {
    int x;
    std::string text;
    int left, right;
  };
  std::vector<Figure> placed;
  auto place = [&](int x, double metres, bool always) {
    const std::string t = Fmt("%.2f", metres);
    const int w = TextWidth(dc, kGraphRole, t);
    const Figure f{x, t, x - w / 2, x - w / 2 + w};
    for (const Figure& o : placed)
      if (!always && f.left < o.right + 6 && o.left < f.right + 6) return;
    placed.push_back(f);
  };
  place(x1, 0.0, true);
  place(x2, L, true);
  for (const auto& [x, metres] : columns) place(x, metres, false);
  for (const Figure& f : placed) {
    DrawRoleLine(dc, kGraphRole, f.x, y, f.x, y + 5);
    DrawRoleText(dc, kGraphRole, f.x, y + 6, f.text, TA_CENTER);
  }
  DrawRoleText(dc, kGraphRole, (x1 + x2) / 2, y + 6 + kGraphRole.size + 4, "Distance from the left end (m)",
               TA_CENTER);
}

// The stations of the diagrams across: the left and right ends x1 and x2 at
// s mm a pixel.
struct DiagramAxis {
  const CCombinedFootingResult& st;
  int x1 = 0, x2 = 0;
  double s = 0;
  int X(int e, int k) const { return x1 + Px(st.StationX(e, k) * 1000.0 / s); }
};

// The values of a diagram up its box: the box spans its extremes (a quantity
// that is zero everywhere a unit about its zero line) and a twentieth more
// above and below; y0 is its zero line.
struct DiagramScale {
  double mx = 0, mn = 0, hi = 0, range = 0, u = 0, m = 0;
  int y0 = 0;
  DiagramScale(const CCombinedFootingResult& st, int q, int top, int boxHeight) {
    st.GetExtremes(q, &mx, &mn);
    const bool flat = !(mx - mn > 0) || !std::isfinite(mx - mn);
    hi = flat ? 0.5 : mx;
    const double lo = flat ? -0.5 : mn;
    range = hi - lo;
    u = range * 1.1 / boxHeight;
    m = range * 0.1 * 0.5;
    y0 = top + Px(m / u) + Px(hi / u);
  }
  int Y(double val) const { return platform::ClampCoordinate(static_cast<long long>(y0) - Px(val / u)); }
};

// The service-value notes over the Forces diagrams: the moments and shears
// are those of the service loads; the design steel and stirrups come from
// them multiplied by the footing's load factor. The peak soil pressure under
// them (between the stations as well) is what a safe bearing capacity would
// be compared with; nothing compares it.
void DrawServiceNotes(DeviceContext& dc, const CombinedFootingDrawing& v, int x, int y) {
  DrawRoleText(dc, kGraphRole, x, y,
               Fmt("Service values (unfactored loads); the design multiplies them by the load factor %.2f",
                   v.footing.Psf),
               TA_LEFT);
  double at = 0;
  const double peak = v.store.PeakSoilPressure(&at);
  DrawRoleText(dc, kGraphRole, x, y + kNoteLine,
               platform::Format("Peak soil pressure %.2f kN/m2 at %.2f m from the left end (not checked against a "
                                "bearing capacity)",
                                peak, at),
               TA_LEFT);
}

// The extremes of a diagram from top to top + boxHeight, labelled with their
// values beside 10-pixel ticks (a quantity of one value everywhere has one
// label), then the inner grid values where they clear them and fit between
// the lines.
void LabelDiagram(DeviceContext& dc, int x1, int top, int boxHeight, const DiagramScale& d) {
  std::vector<int> labelled;
  const int half = kGraphRole.size / 2;
  for (int i = 0; i < (d.mx == d.mn ? 1 : 2); ++i) {
    const double val = i == 0 ? d.mx : d.mn;
    const int y = d.Y(val);
    DrawRoleLine(dc, kGraphRole, x1 - 10, y, x1, y);
    DrawRoleText(dc, kGraphRole, x1 - 12, y - half, Fmt("%.2lf", val), TA_RIGHT);
    labelled.push_back(y);
  }
  if (boxHeight / 5 < kGraphRole.size + 2) return;
  for (int i = 1; i <= 4; ++i) {
    const int y = top + i * boxHeight / 5;
    const bool clear = std::all_of(labelled.begin(), labelled.end(),
                                   [&](int at) { return std::abs(at - y) >= kGraphRole.size + 3; });
    if (clear)
      DrawRoleText(dc, kGraphRole, x1 - 7, y - half, Fmt("%.2f", d.hi + d.m - i * (d.range * 1.1 / 5)), TA_RIGHT);
  }
}

// Diagram g of the view, quantity q, in its box from top, boxHeight high:
// its title under the box in its line colour, the area between the curve and
// the zero line filled, the grid, ticks, column lines and box, the curve and
// its values. curve is the caller's, to reuse its room.
void DrawDiagram(DeviceContext& dc, const DiagramAxis& a, const Sizes& z, int q, int g, int top, int boxHeight,
                 std::vector<POINT>& curve) {
  const CCombinedFootingResult& st = a.st;
  const int elements = st.GetElementCount();
  const int x1 = a.x1, x2 = a.x2, bottom = top + boxHeight;
  const int lineSlot = kFirstGraphSlot + 2 * g;
  const COLORREF line = SlotInk(lineSlot).Colour(), fill = SlotInk(lineSlot + 1).Colour();
  const DiagramScale d(st, q, top, boxHeight);

  DrawRoleText(dc, kCaptionRole.WithText(SlotInk(lineSlot)).Underlined(), (x1 + x2) / 2, bottom + 2,
               cfoot::kResultTitles[q], TA_CENTER);

  // The curve from the zero line at the left end through every station
  // (station 10 of an element and station 0 of the next stand at the same
  // x, so the jumps at the columns are drawn) to the zero line at the right
  // end; the area between it and the zero line is filled in one polygon.
  curve.clear();
  curve.push_back(POINT{x1, d.y0});
  for (int e = 0; e < elements; ++e)
    for (int k = 0; k <= 10; ++k) curve.push_back(POINT{a.X(e, k), d.Y(st.GetResultValue(e, k, q))});
  curve.push_back(POINT{x2, d.y0});
  DrawPolygon(curve.data(), static_cast<int>(curve.size()), &dc, PS_SOLID, fill, fill, 0, 0, 1);

  // Grid, ticks, column lines, box.
  for (int i = 0; i <= 5; ++i) {
    const int y = top + i * boxHeight / 5;
    DrawRoleLine(dc, kGridRole, x1, y, x2, y);
    DrawRoleLine(dc, kGraphRole, x1 - 5, y, x1, y);
  }
  for (int j = 0; j < z.n && j < elements - 1; ++j) {
    const int x = a.X(j + 1, 0);
    DrawRoleLine(dc, kGridRole, x, top, x, bottom);
  }
  DrawRoleBox(dc, kGraphRole, x1, top, x2, bottom);

  // The curve, and back along the zero line, in the line colour.
  curve.push_back(POINT{x1, d.y0});
  PolylineOf(dc, curve, line, 2);
  LabelDiagram(dc, x1, top, boxHeight, d);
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
  const DiagramAxis a{st, cx - Px(L / 2.0 / s), cx + Px(L / 2.0 / s), s};

  if (forces) DrawServiceNotes(dc, v, a.x1, r.top + 2);
  std::vector<POINT> curve;
  curve.reserve(static_cast<std::size_t>(std::max(elements, 0)) * 11 + 3);
  for (int g = 0; g < 4; ++g) DrawDiagram(dc, a, z, first + g, g, r.top + noteRoom + 6 + g * pitch, boxHeight, curve);

  std::vector<std::pair<int, double>> columns;
  for (int j = 0; j < z.n && j < elements - 1; ++j) columns.emplace_back(a.X(j + 1, 0), st.StationX(j + 1, 0));
  DistanceAxis(dc, a.x1, a.x2, r.top + noteRoom + 6 + 4 * pitch, L / 1000.0, columns);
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
  DrawRoleLine(dc, kBarRole, x1, y - leg, x1, y);
  DrawRoleLine(dc, kBarRole, x1, y, x2, y);
  DrawRoleLine(dc, kBarRole, x2, y, x2, y - leg);
}

// Width of a label with its shoulder.
int LabelWidth(DeviceContext& dc, const std::string& text) {
  return kBarLabelRole.size + TextWidth(dc, kBarLabelRole, text);
}
// Height of one label's line in a column of labels.
constexpr int kLabelPitch = kBarLabelRole.size + 3;

// A bar label and the point of the bar its leader starts from.
struct Label {
  POINT at;
  std::string text;
};

// A leader from the bar to a short shoulder at (x, y) and the label's text
// beyond the shoulder, centred on it.
void Leader(DeviceContext& dc, POINT from, int x, int y, const std::string& text) {
  if (text.empty()) return;
  DrawRoleLeader(dc, kBarLabelRole, from, {x, y}, text, Shoulder::kRight, kHalfText, TA_LEFT);
}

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
  const int x = label.at.x, end = toRight ? x + kBarLabelRole.size : x - kBarLabelRole.size;
  DrawRoleLine(dc, kBarLabelRole, x, label.at.y, x, y);
  DrawRoleLine(dc, kBarLabelRole, x, y, end, y);
  DrawRoleText(dc, kBarLabelRole, end, y - kBarLabelRole.size / 2, label.text, toRight ? TA_LEFT : TA_RIGHT);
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
    DrawRoleDot(dc, kBarRole, x - e / 2, y - e / 2, x - e / 2 + e, y - e / 2 + e);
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
        DrawRoleDot(dc, kBarRole, x - e / 2, y - e / 2, x - e / 2 + e, y - e / 2 + e);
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
                                kSideFaceBarRole.penStyle, 1, kSideFaceBarRole.line.Colour(),
                                kBarLabelRole.line.Colour(), kBarLabelRole.text.Colour(), kBarLabelRole.size, 0};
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
              STIRRUP_BEAM_LINKS, kStirrupRole.penStyle, kStirrupRole.penWidth, kStirrupRole.line.Colour(), 0, 0, 0,
              label.c_str(), kBarLabelRole.size, 0, nullptr, 0);
  // The stirrup's label from its right leg, a quarter of the way down.
  const POINT leg{corners[1].x + cornerSize / 2 + 2, corners[1].y + (corners[3].y - corners[1].y) / 4};
  labels.push_back(Label{leg, label});
}

// The detail view's bar sets and how its frame is shared out across: the
// plan over the longitudinal section on the left, the whole length at one
// scale, and the cross-section with its column of labels on the right at
// its own.
struct DetailLayout {
  BarSet longBottom, longTop, transverse, distribution;
  int dimRoom = 0;  // depth dimensions left of a drawing
  int leftWidth = 0, crossWidth = 0;
  double s = 0;  // the plan's and the longitudinal section's scale
  int xl = 0, xr = 0;
  std::vector<int> colX;
  int xt = 0;          // the bars across in plan, in the middle of the right projection
  int ct = 0, cb = 0;  // top and bottom cover
  int pt = 0, pb = 0;  // the plan's top and bottom edges
};

// Above the plan the length; under it a band of labels; above the section
// the column ids and a band of labels, under it a band of labels.
// Each band holds two rows of labels.
constexpr int kPlanTop = 40, kPlanBand = 42, kSectionAbove = 56, kSectionBand = 42;

// The widest bar label of the view, with its shoulder.
int WidestDetailLabel(DeviceContext& dc, const CombinedFootingDrawing& v, const DetailLayout& d) {
  int labelWidth = 0;
  for (const std::string& t : {BarText(d.transverse, " (Bot)"), BarText(d.distribution, " (Top)"),
                               BarText(d.longBottom, ""), BarText(d.longTop, "")})
    labelWidth = std::max(labelWidth, LabelWidth(dc, t));
  if (v.type == 1) {
    for (int face : {FACE_BOTTOM, FACE_TOP})
      for (int l = 1; l <= v.detail.GetLayerCount(face, SECTION_LEFT); ++l)
        if (const char* t = v.detail.GetLayerText(face, SECTION_LEFT, l))
          labelWidth = std::max(labelWidth, LabelWidth(dc, t));
    labelWidth = std::max(labelWidth, LabelWidth(dc, "2-32# Side-face"));
    labelWidth = std::max(labelWidth, LabelWidth(dc, CfStirrupText(v.store)));
  }
  return labelWidth;
}

// The view laid out in r; false when the frame leaves no room for it.
bool PlaceDetail(DeviceContext& dc, const RECT& r, const CombinedFootingDrawing& v, const Sizes& z, DetailLayout& d) {
  const cfoot::FootingBars& bars = v.store.Bars();
  const CFootSettingsRecord& st = CFootSettings;
  const int W = r.right - r.left, H = r.bottom - r.top;
  if (z.n < 1 || W <= 0 || H <= 0) return false;
  d.longBottom = BarSet{bars.longBottomDia, bars.longBottomSpacing};
  d.longTop = BarSet{bars.longTopDia, bars.longTopSpacing};
  d.transverse = BarSet{bars.transverseDia, bars.transverseSpacing};
  d.distribution = BarSet{bars.distributionDia, bars.distributionSpacing};
  const int deepest = std::max(z.D, z.d);
  d.dimRoom = v.type == 1 ? 64 : 40;
  const int labelWidth = WidestDetailLabel(dc, v, d);
  d.leftWidth = W * 9 / 20;
  d.crossWidth = W - d.leftWidth - d.dimRoom - 30 - labelWidth - 24;  // 24: the firm line
  const int leftDrawn = d.leftWidth - d.dimRoom - 40;

  const double drawn = z.L;
  const int leftHeight = H - kPlanTop - kPlanBand - kSectionAbove - kSectionBand - 6;
  if (leftDrawn <= 0 || d.crossWidth <= 0 || leftHeight <= 0 || drawn <= 0) return false;
  d.s = std::max(drawn / leftDrawn, static_cast<double>(z.B + deepest) / leftHeight);
  if (!UsableScale(d.s)) return false;
  d.xl = r.left + d.dimRoom + 8;
  d.xr = d.xl + Px(drawn / d.s);
  for (int j = 0; j < z.n; ++j) d.colX.push_back(d.xl + Px(z.at[static_cast<std::size_t>(j)] / d.s));
  d.xt = d.colX.back() + (d.xr - d.colX.back()) / 2;
  d.ct = std::max(3, Px(st.TopCover / d.s));
  d.cb = std::max(3, Px(st.BottomCover / d.s));
  const int spare = std::max(0, leftHeight - Px((z.B + deepest) / d.s)) / 2;
  d.pt = r.top + kPlanTop + spare;
  d.pb = d.pt + Px(z.B / d.s);
  return true;
}

// The first and the last column named at height y, each id beside its
// column's line clear of the other lines that cross its row (lines and the
// columns' own).
void DrawEndIds(DeviceContext& dc, const CombinedFootingDrawing& v, const Sizes& z, const std::vector<int>& colX, int y,
                std::vector<int> lines) {
  const std::string& idFirst = v.footing.Columns[0].Id;
  const std::string& idLast = v.footing.Columns[static_cast<std::size_t>(z.n - 1)].Id;
  std::vector<int> idWidths(colX.size(), 0);
  idWidths.front() = TextWidth(dc, kIdRole, idFirst);
  idWidths.back() = TextWidth(dc, kIdRole, idLast);
  lines.insert(lines.end(), colX.begin(), colX.end());
  const std::vector<bool> right = IdSides(lines, colX, idWidths);
  for (std::size_t j : {std::size_t{0}, colX.size() - 1}) {
    const std::string& id = j == 0 ? idFirst : idLast;
    DrawRoleText(dc, kIdRole, right[j] ? colX[j] + 3 : colX[j] - 2, y, id, right[j] ? TA_LEFT : TA_RIGHT);
    if (colX.size() == 1) break;
  }
}

// The plan: the footing, a connecting beam, every column's line with the
// end columns named, the length and width, and the bottom bars, along and
// across, labelled in the band under it.
void DrawDetailPlan(DeviceContext& dc, const CombinedFootingDrawing& v, const Sizes& z, const DetailLayout& d) {
  const int xl = d.xl, xr = d.xr, pt = d.pt, pb = d.pb, pc = (pt + pb) / 2;
  // In plan the bars stand off the outline by the cover, and never on it.
  const int inset = std::max(d.cb, 6);
  DrawRoleBox(dc, kOutlineRole, xl, pt, xr, pb);
  if (v.type == 1)
    DrawRoleBox(dc, kOutlineRole.WithWidth(1), xl, pc - Px(z.b / 2.0 / d.s), xr, pc + Px(z.b / 2.0 / d.s));
  for (int x : d.colX) DrawRoleLine(dc, kCentreLineRole, x, pt - 4, x, pb + 4);
  // In plan the length's extension lines at both ends.
  DrawEndIds(dc, v, z, d.colX, pt - 17, {xl, xr});
  Dimension(dc, xl, pt - 22, xr, pt - 22, z.L);
  Dimension(dc, xl - 20, pt, xl - 20, pb, z.B);
  BentBar(dc, d.longBottom, xl + inset, xr - inset, pb - inset, 0);
  if (d.transverse.Chosen()) DrawRoleLine(dc, kBarRole, d.xt, pt + inset, d.xt, pb - inset);
  LabelBand(dc, Label{POINT{xl + (d.colX.front() - xl) / 2, pb - inset}, BarText(d.longBottom, " (Bot)")},
            Label{POINT{d.xt, pb - inset}, BarText(d.transverse, " (Bot)")}, pb + 13, 1);
}

// The longitudinal section under the plan: the slab, a connecting beam, the
// columns' lines, the bars along bent up at the ends and the bars across cut
// as dots, labelled in the bands over and under it.
void DrawLongitudinalSection(DeviceContext& dc, const RECT& r, const CombinedFootingDrawing& v, const Sizes& z,
                             const DetailLayout& d) {
  const CFootSettingsRecord& st = CFootSettings;
  const double s = d.s;
  const int xl = d.xl, xr = d.xr, ct = d.ct, cb = d.cb;
  const int sb = d.pb + kPlanBand + kSectionAbove + Px(std::max(z.D, z.d) / s);  // soffit
  const int sd = sb - Px(z.D / s);
  DrawRoleBox(dc, kOutlineRole, xl, sd, xr, sb);
  int sTop = sd;
  if (v.type == 1) {
    sTop = sb - Px(z.d / s);
    DrawRoleBox(dc, kOutlineRole, xl, sTop, xr, sb);
    Dimension(dc, xl - 44, sTop, xl - 44, sb, z.d);
  }
  Dimension(dc, xl - 20, sd, xl - 20, sb, z.D);
  for (int x : d.colX) DrawRoleLine(dc, kCentreLineRole, x, sTop - 18, x, sb + 4);
  const int leg = Px(std::max(0.0, (z.D - st.TopCover - st.BottomCover) / 3.0) / s);
  // The bars across lie outermost in each face, the bars along inside them
  // (the design takes their effective depths so).
  const int rB = d.transverse.Chosen() ? std::max(2, Px(d.transverse.dia / 2.0 / s)) : -1;
  const int rT = d.distribution.Chosen() ? std::max(2, Px(d.distribution.dia / 2.0 / s)) : -1;
  const int yLongBottom = sb - cb - 2 * rB - 2, yLongTop = sd + ct + 2 * rT + 2;
  BentBar(dc, d.longBottom, xl + cb, xr - cb, yLongBottom, leg);
  BentBar(dc, d.longTop, xl + ct, xr - ct, yLongTop, -leg);
  // The dots' labels from the dot nearest the middle of the right
  // projection, clear of the column ids.
  const double share = xr - cb > xl + cb ? static_cast<double>(d.xt - xl - cb) / (xr - xl - 2 * cb) : 1.0;
  const POINT transverseDot = Dots(dc, xl + cb, xr - cb, sb - cb - rB, d.transverse, s, share);
  const POINT distributionDot = Dots(dc, xl + ct, xr - ct, sd + ct + rT, d.distribution, s, share);
  const int xLeftEnd = xl + (d.colX.front() - xl) / 2;
  LabelBand(dc, Label{POINT{xLeftEnd, yLongBottom}, BarText(d.longBottom, " (Bot)")},
            Label{transverseDot, BarText(d.transverse, "")}, sb + 13, 1);
  LabelBand(dc, Label{POINT{xLeftEnd, yLongTop}, BarText(d.longTop, " (Top)")},
            Label{distributionDot, BarText(d.distribution, "")}, sTop - 28, -1);
  // Over the section the leaders of the labels above it, and the frame.
  DrawEndIds(dc, v, z, d.colX, sTop - 17,
             {static_cast<int>(r.left), xLeftEnd, distributionDot.x, static_cast<int>(r.right)});
}

// The cross-section at the right of the last column, across the width, at
// its own scale, its labels in a column right of it.
void DrawCrossSection(DeviceContext& dc, const RECT& r, const CombinedFootingDrawing& v, const Sizes& z,
                      const DetailLayout& d) {
  const CFootSettingsRecord& st = CFootSettings;
  const BarSet &longBottom = d.longBottom, &longTop = d.longTop, &transverse = d.transverse,
               &distribution = d.distribution;
  const int H = r.bottom - r.top, deepest = std::max(z.D, z.d);
  const int crossHeight = H - 20 - 44;
  const double s2 = std::max(static_cast<double>(z.B) / d.crossWidth, static_cast<double>(deepest) / crossHeight);
  if (!UsableScale(s2)) return;
  const int xa = r.left + d.leftWidth + d.dimRoom, xb = xa + Px(z.B / s2);
  const int yb = r.top + 20 + (crossHeight + Px(deepest / s2)) / 2;
  const int yd = yb - Px(z.D / s2);
  const int ct2 = std::max(3, Px(st.TopCover / s2)), cb2 = std::max(3, Px(st.BottomCover / s2));
  const int leg2 = Px(std::max(0.0, (z.D - st.TopCover - st.BottomCover) / 3.0) / s2);
  DrawRoleBox(dc, kOutlineRole, xa, yd, xb, yb);
  Dimension(dc, xa, yb + 22, xb, yb + 22, z.B);
  Dimension(dc, xa - 20, yd, xa - 20, yb, z.D);
  std::vector<Label> labels;
  // Each set where it is built, to scale: the bars across outermost at the
  // bottom cover (under a connecting beam ending straight, or in the bend
  // up at the slab's edges that develops them), the distribution bars
  // outermost at the top, the bars along inside them; a connecting beam's
  // bars take the web, where the slab's bars along stop.
  const auto depthPx = [&](double mm) { return Px(mm / s2); };
  const int transverseLeg = v.type != 1 ? leg2
                            : v.store.Bars().transverseBent
                                ? depthPx((4.0 + 1.0 + 4.0) * transverse.dia - transverse.dia / 2.0)
                                : 0;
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
    DrawRoleBox(dc, kOutlineRole, wa, wt, wb, yb);
    Dimension(dc, xa - 44, wt, xa - 44, yb, z.d);
    DrawBeamBars(dc, v, s2, wa, wb, wt, yb, labels);
  }
  LabelColumn(dc, labels, xb + 30, r.top + 4, r.bottom - 4);
}

void DrawReinforcementDetail(DeviceContext& dc, const RECT& r, const CombinedFootingDrawing& v) {
  const Sizes z = SizesOf(v);
  DetailLayout d;
  if (!PlaceDetail(dc, r, v, z, d)) return;
  DrawDetailPlan(dc, v, z, d);
  DrawLongitudinalSection(dc, r, v, z, d);
  DrawCrossSection(dc, r, v, z, d);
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
  switch (d.view) {
    case CF_VIEW_FORCES:
      if (CfHasResults(d))
        DrawResultGraphs(dc, frame, d, 0);
      else
        Message(dc, frame, kCfNoResults);
      break;
    case CF_VIEW_STEEL:
      if (CfHasResults(d) && d.store.Refused())
        Message(dc, frame, kCfBarsRefused);
      else if (CfHasResults(d))
        DrawResultGraphs(dc, frame, d, 4);
      else
        Message(dc, frame, kCfNoResults);
      break;
    case CF_VIEW_DETAIL:
      if (CfHasResults(d) && d.store.IsDetailed())
        DrawReinforcementDetail(dc, frame, d);
      else if (CfHasResults(d) && d.store.Refused())
        Message(dc, frame, kCfBarsRefused);
      else
        Message(dc, frame, kCfNoResults);
      break;
    default:
      DrawFootingElevation(dc, frame, d);
      break;
  }
  // The credit line reads upwards: its cell lies right of x, inside the frame.
  DrawCreditLine(dc, frame.right - 17, frame.bottom - 10);
}

}  // namespace pages
