#include "beam_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drawing_style.h"
#include "helpers.h"
#include "numeric.h"
#include "stirrup_drawing.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

namespace {

using namespace engine;

int Trunc(double v) { return platform::SaturatingInt(v); }
// A number the drawing shows: sizes converted from the typed units come a
// hair off the whole millimetre (0.45 m is 449.99997 mm in single
// precision), so they are rounded, never truncated.
int Shown(double v) { return roundoffD(v); }

// Section titles of the three-section view.
const char* const kSectionNames[3] = {"LEFT SEC", "MID SEC", "RIGHT SEC"};
// The outline's title stands this far under its bottom edge.
constexpr int kTitleBelow = 36;

// The outline with its title and dimensions; the depth is dimensioned at xd
// (the outline's left edge, or left of what is drawn beyond it).
void DrawOutline(DeviceContext& dc, int x0, int y0, int x1, int y1, const std::string& title, int width,
                 int depth, int xd) {
  DrawRoleBox(dc, kOutlineRole, x0, y0, x1, y1);
  // The title under the breadth's dimension, clear of its ticks.
  DrawRoleText(dc, kTitleRole, (x0 + x1) / 2, y0 + kTitleBelow, title, TA_CENTER);
  DrawRoleDimension(dc, kDimensionRole, {x0, y0}, {x1, y0}, platform::Format("%d", width),
                    DimensionLine::kRightOrBelow, kFigureCentred);
  DrawRoleDimension(dc, kDimensionRole, {xd, y0}, {xd, y1}, platform::Format("%d", depth),
                    DimensionLine::kLeftOrAbove, kFigureCentred);
}

// A text's box in frame pixels.
struct TextBox {
  int left, top, right, bottom;
  bool Meets(const TextBox& o, int gap) const {
    return left < o.right + gap && o.left < right + gap && top < o.bottom + gap && o.top < bottom + gap;
  }
};

// The segment from (ax, ay) to (bx, by) passes through the box (shrunk by a
// pixel, so that a line ending at its edge does not).
bool Crosses(const TextBox& box, int ax, int ay, int bx, int by) {
  double t0 = 0, t1 = 1;
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - (box.left + 1.0), (box.right - 1.0) - ax, ay - (box.top + 1.0), (box.bottom - 1.0) - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

// One run of bars as the elevation draws it: its line's height, its reach
// (with the straight anchorage beyond the supports), its stretch within the
// span, and its texts (with where it starts and stops, and without).
struct DrawnRun {
  const engine::BarRun* run;
  int y = 0, reach0 = 0, reach1 = 0, start = 0, stop = 0;
  std::string text, shortText;
};

// The gap kept round every bar label (the labels are small: many share the
// elevation).
constexpr int kLabelGap = 2;

// What the elevation has drawn, for the labels to keep clear of: the texts'
// boxes and the boxes of the strokes (as wide as their pens).
class Drawn {
 public:
  explicit Drawn(DeviceContext& dc) : dc_(dc) {}
  void Line(const DrawRole& role, int x1, int y1, int x2, int y2) {
    DrawRoleLine(dc_, role, x1, y1, x2, y2);
    Stroke(x1, y1, x2, y2, role.penWidth);
  }
  void Stroke(int x1, int y1, int x2, int y2, int width) {
    const int h = (width + 1) / 2;
    strokes_.push_back({std::min(x1, x2) - h, std::min(y1, y2) - h, std::max(x1, x2) + h, std::max(y1, y2) + h});
  }
  void Text(const TextBox& box) { texts_.push_back(box); }
  // A horizontal dimension from a to b at y with its text centred over it,
  // its ticks half the text size past the ends.
  void Dimension(int a, int b, int y, const std::string& text, DimensionLine line) {
    const int size = kDimensionRole.size;
    DrawRoleDimension(dc_, kDimensionRole, {a, y}, {b, y}, text, line, kFigureCentred);
    const int off = static_cast<int>(static_cast<float>(size) * 1.2f);
    const int o = line == DimensionLine::kOnPoints ? 0 : line == DimensionLine::kLeftOrAbove ? -off : off;
    const int yl = y + o, r = size / 2 + 1;
    Stroke(a, yl, b, yl, 1);
    Stroke(a - r, yl - size, a + r, yl + size, 1);
    Stroke(b - r, yl - size, b + r, yl + size, 1);
    const SIZE e = RoleTextExtent(dc_, kDimensionRole, text);
    const int middle = (a + b) / 2;
    texts_.push_back({middle - e.cx / 2, yl - size, middle - e.cx / 2 + e.cx, yl - size + e.cy});
  }
  // The box is clear of every text (by the gap) and every stroke.
  bool Free(const TextBox& box) const {
    for (const TextBox& t : texts_)
      if (box.Meets(t, kLabelGap)) return false;
    for (const TextBox& s : strokes_)
      if (box.Meets(s, 0)) return false;
    return true;
  }
  // The segment passes through no text.
  bool Clear(int x1, int y1, int x2, int y2) const {
    for (const TextBox& t : texts_)
      if (Crosses(t, x1, y1, x2, y2)) return false;
    return true;
  }
  DeviceContext& dc() { return dc_; }

 private:
  DeviceContext& dc_;
  std::vector<TextBox> texts_, strokes_;
};

// A label to place: its texts (the first that finds room is drawn), the
// point it names on a bar's line, the stretch of the line it may be taken
// from, and where it may stand: rows above the beam (top bars), or within
// the beam above the bottom bars and then below the beam (bottom bars).
struct BarLabel {
  std::vector<std::string> texts;
  int y = 0, from = 0, to = 0, preferred = 0;
  std::vector<int> rows;  // the bottoms of the rows it may stand in, nearest first
};

// The elevation in the frame: its scale about the frame's centre (y
// mirrored about it), the beam's outline, the frame's edges where it draws
// (its origin at 10, 370), and how far the straight anchorage reaches into
// the margins.
struct Elevation {
  double s = 0;
  float S = 0, D = 0, B = 0;  // span, depth and breadth, mm
  bool laid = false;          // the bars are laid along the span
  int cx = 0, cy = 0;
  long long mirror = 0;  // top + bottom of the frame
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int frameLeft = 0, frameRight = 0, frameTop = 0, frameBottom = 0;
  int reach[2] = {0, 0};             // the anchorage drawn beyond each support
  bool broken[2] = {false, false};   // longer anchorage broken off at the margin
  int leftmost = 0;                  // left of what is drawn
  int c = 0, z = 0;                  // the clear cover and the end zones' length
  int X(double x) const { return platform::ClampCoordinate(static_cast<long long>(Trunc(x / s)) + cx + 10); }
  int Y(double y) const { return platform::ClampCoordinate(mirror - Trunc(y / s) - cy + 370); }
  // x from the left support.
  int XL(double x) const { return X(x - S / 2.0); }
  static bool AtLeft(const engine::BarRun& r) { return r.from <= 0; }
  bool AtRight(const engine::BarRun& r) const { return r.to >= S - 0.5; }
};

std::optional<Elevation> PlaceElevation(const DrawingFrame& f, const BeamDrawing& beam) {
  const BeamInputs& in = beam.inputs;
  const engine::BeamBarLayout& layout = beam.outcome.layout;
  Elevation e;
  const float Lf = static_cast<float>(LengthToMm(in.units));
  e.S = in.span * Lf;
  e.D = in.depth * Lf;
  e.B = in.breadth * Lf;
  e.laid = beam.detail.IsDetailed() != 0 && layout.laid;
  // What the bars reach beyond each support, in mm.
  double beyond[2] = {0, 0};
  if (e.laid)
    for (const engine::BarRun& r : layout.runs) {
      if (e.AtLeft(r)) beyond[0] = std::max(beyond[0], r.ends[0].straight);
      if (e.AtRight(r)) beyond[1] = std::max(beyond[1], r.ends[1].straight);
    }
  e.cx = f.cx();
  e.cy = f.cy();
  e.s = std::max(1.2 * e.S / f.width, 1.5 * e.D / f.height);
  if (!(e.s > 0) || !std::isfinite(e.s)) return std::nullopt;
  e.mirror = static_cast<long long>(f.rect.top) + f.rect.bottom;
  e.x0 = e.X(-e.S / 2.0);
  e.y0 = e.Y(-e.D / 2.0);
  e.x1 = e.X(e.S / 2.0);
  e.y1 = e.Y(e.D / 2.0);

  // The straight anchorage beyond the supports at scale, into the frame's
  // margins: left of it the depth's dimension, right of it the credit line.
  // Longer anchorage is drawn broken off at the margin (the report gives it).
  e.frameLeft = f.rect.left + 10;
  e.frameRight = f.rect.right + 10;
  e.frameTop = f.rect.top + 370;
  e.frameBottom = f.rect.bottom + 370;
  constexpr int kDepthDimensionRoom = 42, kCreditRoom = 24;
  e.reach[0] = std::clamp(Trunc(beyond[0] / e.s), 0, std::max(0, e.x0 - e.frameLeft - kDepthDimensionRoom));
  e.reach[1] = std::clamp(Trunc(beyond[1] / e.s), 0, std::max(0, e.frameRight - kCreditRoom - e.x1));
  e.broken[0] = Trunc(beyond[0] / e.s) > e.reach[0];
  e.broken[1] = Trunc(beyond[1] / e.s) > e.reach[1];
  e.leftmost = e.x0 - e.reach[0] - (e.reach[0] > 0 ? 6 : 0);
  e.c = Trunc(BeamSettings.ClearCover / e.s);
  e.z = Trunc(beam.outcome.zone / e.s);
  return e;
}

// The beam's outline with its title and dimensions, kept clear of.
void DrawElevationOutline(DeviceContext& dc, const Elevation& e, Drawn& out) {
  const int x0 = e.x0, y0 = e.y0, x1 = e.x1, y1 = e.y1;
  const std::string title = platform::Format("%s (%d X %d)", BeamData.BeamId, Shown(e.B), Shown(e.D));
  DrawOutline(dc, x0, y0, x1, y1, title, Shown(e.S), Shown(e.D), e.leftmost);
  out.Stroke(x0, y0, x1, y0, 2);
  out.Stroke(x0, y1, x1, y1, 2);
  out.Stroke(x0, y1, x0, y0, 2);
  out.Stroke(x1, y1, x1, y0, 2);
  const SIZE t = RoleTextExtent(dc, kTitleRole, title);
  const int middle = (x0 + x1) / 2;
  out.Text({middle - t.cx / 2, y0 + kTitleBelow, middle - t.cx / 2 + t.cx, y0 + kTitleBelow + t.cy});
  // The span's dimension under the beam and the depth's at its left.
  const int size = kDimensionRole.size;
  const int o = static_cast<int>(static_cast<float>(size) * 1.2f);
  out.Stroke(x0, y0 + o - size, x1, y0 + o + size, 1);
  out.Stroke(e.leftmost - o - size, y1, e.leftmost - o + size, y0, 1);
}

// Per face and layer, the outer bars first: each run takes the first line
// no run it meets along the span holds.
std::vector<int> RunTracks(const std::vector<DrawnRun>& runs) {
  std::vector<size_t> order(runs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return runs[a].run->chain && !runs[b].run->chain; });
  std::vector<int> tracks(runs.size(), -1);
  for (size_t i : order) {
    const engine::BarRun& r = *runs[i].run;
    for (int t = 0;; ++t) {
      bool clash = false;
      for (size_t j = 0; j < runs.size() && !clash; ++j) {
        if (tracks[j] != t || j == i) continue;
        const engine::BarRun& o = *runs[j].run;
        clash = o.face == r.face && o.layer == r.layer && runs[j].reach0 <= runs[i].reach1 + 4 &&
                runs[i].reach0 <= runs[j].reach1 + 4;
      }
      if (!clash) {
        tracks[i] = t;
        break;
      }
    }
  }
  return tracks;
}

// A layer's lines 4 pixels apart, the last at the layer's axis where the
// cover leaves room (the outer bars nearest the face), else further in;
// each layer beyond the one before.
void PlaceRunLines(const Elevation& e, std::vector<DrawnRun>& runs, const std::vector<int>& tracks) {
  const int depthPx = std::max(1, e.y0 - e.y1);
  for (int face : {FACE_BOTTOM, FACE_TOP}) {
    int next = 2;
    for (int layer = 1; layer <= 5; ++layer) {
      int lines = 0, axis = 0;
      for (size_t i = 0; i < runs.size(); ++i)
        if (runs[i].run->face == face && runs[i].run->layer == layer) {
          lines = std::max(lines, tracks[i] + 1);
          axis = std::max(axis, Trunc(runs[i].run->axis / e.s));
        }
      if (lines == 0) continue;
      const int first = std::max(next, axis - 4 * (lines - 1));
      for (size_t i = 0; i < runs.size(); ++i)
        if (runs[i].run->face == face && runs[i].run->layer == layer) {
          const int inward = std::min(depthPx / 2 - 1, first + 4 * tracks[i]);
          runs[i].y = face == FACE_TOP ? e.y1 + inward : e.y0 - inward;
        }
      next = first + 4 * lines;
    }
  }
}

// Each run on a line of its own along its face, the outer bars nearest the
// face, the others a few pixels further in; runs that do not meet along the
// span share a line.
std::vector<DrawnRun> LayRuns(const Elevation& e, const engine::BeamBarLayout& layout) {
  std::vector<DrawnRun> runs;
  if (!e.laid) return runs;
  runs.reserve(layout.runs.size());
  for (const engine::BarRun& r : layout.runs) {
    DrawnRun d;
    d.run = &r;
    d.reach0 = e.AtLeft(r) ? e.x0 - std::min(e.reach[0], Trunc(r.ends[0].straight / e.s)) : e.XL(r.from);
    d.reach1 = e.AtRight(r) ? e.x1 + std::min(e.reach[1], Trunc(r.ends[1].straight / e.s)) : e.XL(r.to);
    d.start = std::max(e.XL(r.from), e.x0 + 3);
    d.stop = std::min(e.XL(r.to), e.x1 - 3);
    d.shortText = platform::Format("%d-%d#", r.count, r.dia);
    d.text = r.through ? d.shortText : platform::Format("%s %.f to %.f", d.shortText.c_str(), r.from, r.to);
    runs.push_back(d);
  }
  PlaceRunLines(e, runs, RunTracks(runs));
  return runs;
}

// The web between the innermost bars' lines of the two faces (the cover's
// where a face has none), and the side-face bars evenly along it.
struct Web {
  int topInner = 0, bottomInner = 0;
  std::vector<int> sideLines;
};

Web WebOf(const Elevation& e, const std::vector<DrawnRun>& runs, const BeamDrawnBars& drawn) {
  Web w{e.y1 + e.c, e.y0 - e.c, {}};
  for (const DrawnRun& d : runs)
    (d.run->face == FACE_TOP ? w.topInner : w.bottomInner) =
        d.run->face == FACE_TOP ? std::max(w.topInner, d.y) : std::min(w.bottomInner, d.y);
  if (e.laid && drawn.sideFlag && drawn.sideCount > 0) {
    // No more lines than the web has pixels (only an absurd depth asks more).
    const int n = std::min(drawn.sideCount, std::max(0, w.bottomInner - w.topInner));
    for (int i = 1; i <= n; ++i)
      w.sideLines.push_back(w.topInner +
                            static_cast<int>(static_cast<long long>(w.bottomInner - w.topInner) * i / (n + 1)));
  }
  return w;
}

// The stirrups, zone by zone, and the lines where the zones end.
struct StirrupLines {
  std::vector<StirrupZone> zones;
  std::vector<int> x;
};

StirrupLines StirrupLinesOf(const Elevation& e, const BeamDrawing& beam) {
  const double ZoneLength = beam.outcome.zone;
  const float S = e.S;
  StirrupLines l{beam.outcome.stirrupZones, {e.x0 + 2 * e.c}};
  if (l.zones.empty())
    l.zones = {{0, ZoneLength, beam.outcome.pitch[BEAM_LEFT], false},
               {ZoneLength, S - ZoneLength, beam.outcome.pitch[BEAM_MID], false},
               {S - ZoneLength, S, beam.outcome.pitch[BEAM_RIGHT], false}};
  for (size_t i = 1; i < l.zones.size(); ++i) l.x.push_back(e.XL(l.zones[i].from));
  l.x.push_back(e.x1 - 2 * e.c);
  return l;
}

// Each run over its stretch, its straight anchorage beyond the supports and
// its bends towards the other face; the side-face bars along the web.
void DrawRuns(Drawn& out, const Elevation& e, const std::vector<DrawnRun>& runs, const Web& web) {
  for (const DrawnRun& d : runs) {
    const engine::BarRun& r = *d.run;
    out.Line(kBarRole, d.reach0, d.y, d.reach1, d.y);
    // A bar broken off at the margin: a short stroke across its end.
    if (e.AtLeft(r) && e.broken[0] && d.reach0 == e.x0 - e.reach[0])
      out.Line(kBarRole.WithWidth(1), d.reach0 - 2, d.y + 4, d.reach0 + 2, d.y - 4);
    if (e.AtRight(r) && e.broken[1] && d.reach1 == e.x1 + e.reach[1])
      out.Line(kBarRole.WithWidth(1), d.reach1 - 2, d.y + 4, d.reach1 + 2, d.y - 4);
    const int towards = r.face == FACE_TOP ? 1 : -1;
    const int leftLeg = e.AtLeft(r) ? Trunc(r.ends[0].leg / e.s) : 0;
    const int rightLeg = e.AtRight(r) ? Trunc(r.ends[1].leg / e.s) : 0;
    if (leftLeg > 0) out.Line(kBarRole, d.reach0, d.y, d.reach0, d.y + towards * leftLeg);
    if (rightLeg > 0) out.Line(kBarRole, d.reach1, d.y, d.reach1, d.y + towards * rightLeg);
  }
  for (int yf : web.sideLines) out.Line(kSideFaceBarRole, e.x0 + e.c, yf, e.x1 - e.c, yf);
}

// Over each zone its stirrups, as a dimension between its lines where the
// text fits (else the pitch alone), all on one line just under the top bars
// where they can be (the web under it is left to the bottom bars' labels),
// else each on the nearest line where its text meets no other text or line.
void DrawZoneStirrups(DeviceContext& dc, Drawn& out, const Elevation& e, const StirrupLines& lines, int topInner) {
  const int size = kDimensionRole.size;
  auto zoneFits = [&](int a, int b, int y, const std::string& label) {
    const SIZE t = RoleTextExtent(dc, kDimensionRole, label);
    const int middle = (a + b) / 2;
    const TextBox box{middle - t.cx / 2, y - size, middle - t.cx / 2 + t.cx, y - size + t.cy};
    return box.top > e.y1 + 1 && box.bottom < e.y0 - 1 && out.Free(box) && out.Free({a + 3, y - 1, b - 3, y + 1});
  };
  const std::vector<StirrupZone>& zones = lines.zones;
  std::vector<std::string> zoneTexts(zones.size());
  for (size_t k = 0; k < zones.size(); ++k) {
    const int a = lines.x[k], b = lines.x[k + 1];
    const std::string full =
        platform::Format("%1dLg-%d# @ %d", BeamSettings.Legs, Shown(BeamData.ShearDia), zones[k].pitch);
    const std::string brief = platform::Format("@ %d", zones[k].pitch);
    // Clear of the ticks: half the text size past each end, and a pixel.
    for (const std::string& label : {full, brief})
      if (RoleTextExtent(dc, kDimensionRole, label).cx + 2 * (size / 2 + 2) <= b - a) {
        zoneTexts[k] = label;
        break;
      }
  }
  std::vector<int> heights;
  for (int y = topInner + size + 3; y < e.y0; ++y) heights.push_back(y);
  for (int y = topInner + size + 2; y > e.y1; --y) heights.push_back(y);
  int common = -1;
  for (int y : heights) {
    bool all = true;
    for (size_t k = 0; k < zones.size() && all; ++k)
      all = zoneTexts[k].empty() || zoneFits(lines.x[k], lines.x[k + 1], y, zoneTexts[k]);
    if (all) {
      common = y;
      break;
    }
  }
  for (size_t k = 0; k < zones.size(); ++k) {
    if (zoneTexts[k].empty()) continue;
    const int a = lines.x[k], b = lines.x[k + 1];
    int at = common;
    for (size_t h = 0; at < 0 && h < heights.size(); ++h)
      if (zoneFits(a, b, heights[h], zoneTexts[k])) at = heights[h];
    if (at >= 0) out.Dimension(a, b, at, zoneTexts[k], DimensionLine::kOnPoints);
  }
}

// The rows a bar label of the top or the bottom face may stand in, nearest
// first: above the beam a row apart, within it every 2 pixels (over the
// bottom bars, innerBottom the innermost), below it a row apart.
std::vector<int> BarRows(const Elevation& e, const std::vector<DrawnRun>& runs, int rowHeight, int innerBottom,
                         bool top) {
  std::vector<int> rows, above, inside, below;
  for (int k = 0; k < 12; ++k) above.push_back(e.y1 - 3 - k * rowHeight);
  for (int k = 0; k < 12; ++k) below.push_back(e.y0 + 3 + (k + 1) * rowHeight);
  if (top) {
    int innerTop = e.y1;
    for (const DrawnRun& d : runs)
      if (d.run->face == FACE_TOP) innerTop = std::max(innerTop, d.y);
    for (int b = innerTop + 3 + rowHeight; b < innerBottom - 2; b += 2) inside.push_back(b);
  } else {
    for (int b = innerBottom - 3; b - rowHeight > e.y1 + e.c; b -= 2) inside.push_back(b);
  }
  if (top) {
    rows = above;
    rows.insert(rows.end(), inside.begin(), inside.end());
  } else {
    rows = inside;
    rows.insert(rows.end(), below.begin(), below.end());
    rows.insert(rows.end(), above.begin(), above.end());
  }
  return rows;
}

// The labels: each run's bars with where they start and stop, each lap's
// length and each side-face bar's bars. Top bars' over the beam, bottom
// bars' within the beam over the bottom bars (else under the beam, else over
// it), side-face bars' just over or under their line (else over the beam).
std::vector<BarLabel> BarLabels(DeviceContext& dc, const Elevation& e, const BeamDrawing& beam,
                                const std::vector<DrawnRun>& runs, const Web& web) {
  const engine::BeamBarLayout& layout = beam.outcome.layout;
  std::vector<BarLabel> labels;
  int innerBottom = e.y0;
  for (const DrawnRun& d : runs)
    if (d.run->face == FACE_BOTTOM) innerBottom = std::min(innerBottom, d.y);
  const int rowHeight = RoleTextExtent(dc, kSmallLabelRole, "0").cy + kLabelGap;
  for (const DrawnRun& d : runs) {
    BarLabel l;
    l.texts = {d.text};
    if (d.text != d.shortText) l.texts.push_back(d.shortText);
    l.y = d.y;
    l.from = d.start;
    l.to = d.stop;
    l.rows = BarRows(e, runs, rowHeight, innerBottom, d.run->face == FACE_TOP);
    labels.push_back(l);
  }
  // Laps of one place and bars once: their length over the inner line.
  for (size_t i = 0; i < layout.laps.size(); ++i) {
    const engine::BarLap& lap = layout.laps[i];
    bool seen = false;
    for (size_t k = 0; k < i; ++k) {
      const engine::BarLap& o = layout.laps[k];
      seen = seen || (o.face == lap.face && o.from == lap.from && o.to == lap.to);
    }
    if (seen) continue;
    int y = lap.face == FACE_TOP ? e.y1 : e.y0;
    for (int r : lap.runs)
      if (r >= 0 && r < static_cast<int>(runs.size()))
        y = lap.face == FACE_TOP ? std::max(y, runs[r].y) : std::min(y, runs[r].y);
    BarLabel l;
    l.texts = {platform::Format("lap %.f", lap.to - lap.from)};
    l.y = y;
    l.from = e.XL(lap.from) + 1;
    l.to = e.XL(lap.to) - 1;
    l.rows = BarRows(e, runs, rowHeight, innerBottom, lap.face == FACE_TOP);
    labels.push_back(l);
  }
  const std::string side = platform::Format("2-%d#", beam.outcome.drawn.sideDia);
  for (int yf : web.sideLines) {
    BarLabel l;
    l.texts = {side};
    l.y = yf;
    l.from = e.x0 + e.c + 2;
    l.to = e.x1 - e.c - 2;
    l.preferred = e.x1 - e.c - e.z;
    l.rows = {yf - 2, yf + 3 + rowHeight};
    for (int k = 0; k < 12; ++k) l.rows.push_back(e.y1 - 3 - k * rowHeight);
    labels.push_back(l);
  }
  return labels;
}

// Each label, the most hemmed in first, at the end of a leader from a point
// of its line, in the nearest row where it meets no text or line and its
// leader passes through no text.
void PlaceBarLabels(DeviceContext& dc, Drawn& out, const Elevation& e, const std::vector<BarLabel>& labels) {
  std::vector<size_t> order(labels.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return labels[a].to - labels[a].from < labels[b].to - labels[b].from; });
  for (size_t i : order) {
    const BarLabel& l = labels[i];
    bool placed = false;
    for (const std::string& text : l.texts) {
      const SIZE t = RoleTextExtent(dc, kSmallLabelRole, text);
      const int start = l.preferred ? l.preferred : (l.from + l.to) / 2;
      const int span = std::max(0, l.to - l.from);
      for (size_t row = 0; row < l.rows.size() && !placed; ++row) {
        const int bottom = l.rows[row];
        const int top = bottom - t.cy;
        if (top < e.frameTop + 1 || bottom > e.frameBottom - 1) continue;
        for (int step = 0; step <= span / 4 + 1 && !placed; ++step)
          for (int sign : {1, -1}) {
            if (step == 0 && sign < 0) continue;
            const int xa = start + sign * step * 4;
            if (xa < l.from || xa > l.to) continue;
            // The text starts at its leader, or ends at it.
            const int leaderEnd = bottom <= l.y ? bottom : top;
            if (!out.Clear(xa, l.y, xa, leaderEnd)) continue;
            for (const TextBox& box : {TextBox{xa - 1, top, xa - 1 + t.cx, bottom},
                                       TextBox{xa + 2 - t.cx, top, xa + 2, bottom}}) {
              if (box.left < e.frameLeft + 1 || box.right > e.frameRight - 1 || !out.Free(box)) continue;
              if (leaderEnd != l.y) out.Line(kSmallLabelRole, xa, l.y, xa, leaderEnd);
              DrawRoleText(dc, kSmallLabelRole, box.left, top, text, TA_LEFT);
              out.Text(box);
              placed = true;
              break;
            }
            if (placed) break;
          }
      }
      if (placed) break;
    }
  }
}

void DrawElevation(DeviceContext& dc, const DrawingFrame& f, const BeamDrawing& beam) {
  const std::optional<Elevation> placed = PlaceElevation(f, beam);
  if (!placed) return;
  const Elevation& e = *placed;
  Drawn out(dc);
  DrawElevationOutline(dc, e, out);
  const std::vector<DrawnRun> runs = LayRuns(e, beam.outcome.layout);
  const Web web = WebOf(e, runs, beam.outcome.drawn);
  const StirrupLines lines = StirrupLinesOf(e, beam);
  for (int x : lines.x) out.Line(kStirrupRole, x, e.y1 + e.c - 2, x, e.y0 - e.c);
  const std::string zone = platform::Format("%d", Shown(beam.outcome.zone));
  out.Dimension(e.x0, e.x0 + e.z, e.y0 + 20, zone, DimensionLine::kRightOrBelow);
  out.Dimension(e.x1 - e.z, e.x1, e.y0 + 20, zone, DimensionLine::kRightOrBelow);
  DrawRuns(out, e, runs, web);
  DrawZoneStirrups(dc, out, e, lines, web.topInner);
  if (!e.laid) return;
  PlaceBarLabels(dc, out, e, BarLabels(dc, e, beam, runs, web));
}

// Where the bars of one section stand: the outline's corners, the bar
// positions per layer (m), the bar's drawn size (e) and the cover (c).
struct SectionLayout {
  int x0, y0, x1, y1;
  int m, e, c;
  float q;  // pitch between positions
  // Left edge of position j of a face (bottom counted from the left, top
  // from the right); a single bar sits in the middle.
  int Left(int face, int j) const {
    if (m == 1) return (x0 + x1) / 2 - e / 2;
    return face == FACE_BOTTOM ? x0 + Trunc(j * q) + c : x1 - Trunc(j * q) - c - e;
  }
};

// The bar layers of section k, each with its text; false when the layout
// cannot be read.
bool DrawSectionBars(DeviceContext& dc, const BeamDrawing& beam, int k, const SectionLayout& at,
                     const StirrupDefinition* def, double s, std::vector<int>& textRows) {
  const CBeamSteelDetail& detail = beam.detail;
  const int m = at.m, e = at.e, c = at.c;
  std::vector<int> marked(m);
  for (int face : {FACE_BOTTOM, FACE_TOP}) {
    const int layers = detail.GetLayerCount(face, k);
    int lastText = 0;  // height of the face's previous layer text
    for (int l = 1; l <= layers; ++l) {
      int total = 0, groups = 0, dias[10], counts[10], maxDia = 0;
      if (!detail.GetLayerBars(face, k, l, &total, &groups, dias, counts, 10, &maxDia)) return false;
      if (groups == 0) continue;
      // The layer's outer edge as detailed, from the stirrup inward.
      const int o = Trunc(detail.LayerEdge(face, k, l) / s);
      CBeamStirrupTable::GetTiedBars(total, m, def ? def->Count : 0, def ? def->Type : nullptr,
                                     def ? def->First : nullptr, def ? def->Second : nullptr, marked.data());
      const int yEdge = face == FACE_BOTTOM ? at.y0 - c - o : at.y1 + c + o;
      const int top = face == FACE_BOTTOM ? yEdge - e : yEdge;
      for (int j = 0; j < m; ++j) {
        const bool bar = m == 1 ? true : (face == FACE_BOTTOM ? marked[j] : marked[m - 1 - j]);
        if (!bar) continue;
        const int x = at.Left(face, j);
        DrawRoleDot(dc, kBarRole, x, top, x + e, top + e);
      }
      // The layer's text from the right-most bar's centre, so that the text
      // stands beside the section and never on the bars of its layer; a
      // layer close to the one before has its text a line further in.
      const char* text = detail.GetLayerText(face, k, l);
      const int xc = at.Left(face, face == FACE_BOTTOM ? m - 1 : 0) + e / 2, yc = top + e / 2;
      int yt = yc;
      if (l > 1) yt = face == FACE_BOTTOM ? std::min(yc, lastText - 16) : std::max(yc, lastText + 16);
      lastText = yt;
      DrawRoleLeader(dc, kSmallLabelRole, {xc, yc}, {xc + c + 10, yt}, text ? text : "", Shoulder::kRight, kHalfText,
                     TA_LEFT);
      textRows.push_back(yt);
    }
  }
  return true;
}

// Links around the bars of section k (only with an arrangement for the legs
// and bars) and the side-face bars.
void DrawSectionLinks(DeviceContext& dc, const BeamDrawing& beam, int k, const SectionLayout& at,
                      const StirrupDefinition* def, double s, std::vector<int> textRows) {
  const BeamDrawnBars& drawn = beam.outcome.drawn;
  const CBeamSteelDetail& detail = beam.detail;
  const int m = at.m, e = at.e, c = at.c;
  // Corner and top-row centres, from the outer layers' positions.
  std::vector<POINT> topRow(m);
  for (int j = 0; j < m; ++j) topRow[m - 1 - j] = POINT{at.Left(FACE_TOP, j) + e / 2, at.y1 + c + e / 2};
  POINT corners[4] = {topRow[0], topRow[m - 1], POINT{at.Left(FACE_BOTTOM, 0) + e / 2, at.y0 - c - e / 2},
                      POINT{at.Left(FACE_BOTTOM, m - 1) + e / 2, at.y0 - c - e / 2}};

  // Side-face bars evenly between the innermost layers of the section; their
  // labels stand at the bars' heights.
  const bool sideBars = drawn.sideFlag && drawn.sideCount > 0;
  int sideCount = 0;
  POINT inner[4] = {corners[0], corners[1], corners[2], corners[3]};
  if (sideBars) {
    const int topLayers = detail.GetLayerCount(FACE_TOP, k), bottomLayers = detail.GetLayerCount(FACE_BOTTOM, k);
    const int top = at.y1 + c + Trunc(detail.LayerEdge(FACE_TOP, k, topLayers) / s) + e / 2;
    const int bottom = at.y0 - c - Trunc(detail.LayerEdge(FACE_BOTTOM, k, bottomLayers) / s) - e / 2;
    inner[0].y = inner[1].y = top;
    inner[2].y = inner[3].y = bottom;
    // No more bars than the web has pixels (only an absurd depth asks more).
    sideCount = std::min(drawn.sideCount, std::max(0, bottom - top));
    const long long gap = (static_cast<long long>(bottom) - top) / (sideCount + 1);
    for (int i = 1; i <= sideCount; ++i) textRows.push_back(platform::ClampCoordinate(top + i * gap));
  }
  if (def) {
    // The stirrup's label in the widest gap between the texts beside the
    // section nearest its middle.
    const int middle = (corners[3].y + corners[1].y) / 2;
    int offset = 0;
    textRows.push_back(corners[1].y - 16);
    textRows.push_back(corners[3].y + 16);
    std::sort(textRows.begin(), textRows.end());
    int bestDistance = -1;
    for (size_t i = 0; i + 1 < textRows.size(); ++i) {
      if (textRows[i + 1] - textRows[i] < 32) continue;
      const int centre = (textRows[i] + textRows[i + 1]) / 2;
      if (bestDistance < 0 || std::abs(centre - middle) < bestDistance) {
        bestDistance = std::abs(centre - middle);
        offset = centre - middle;
      }
    }
    std::string label =
        platform::Format("%1dLg-%d# @ %d", BeamSettings.Legs, Shown(BeamData.ShearDia), beam.outcome.pitch[k]);
    DrawStirrup(&dc, corners, topRow.data(), nullptr, e, m, def->Count, def->Type, def->First, def->Second,
                STIRRUP_BEAM_LINKS, kStirrupRole.penStyle, kStirrupRole.penWidth, kStirrupRole.line.Colour(), 0, 0, 1,
                label.c_str(), kSmallLabelRole.size, offset, nullptr, 0);
  }
  if (sideBars) {
    SideFaceBarDrawing side{&dc,
                            inner,
                            Trunc(BeamData.MainDia / s),
                            drawn.sideDia,
                            sideCount,
                            1,
                            1,
                            0,
                            kSideFaceBarRole.penStyle,
                            1,
                            kSideFaceBarRole.line.Colour(),
                            kSmallLabelRole.line.Colour(),
                            kSmallLabelRole.text.Colour(),
                            kSmallLabelRole.size,
                            0};
    DrawSideFaceBars(side);
  }
}

bool DrawSections(DeviceContext& dc, const DrawingFrame& f, const BeamDrawing& beam) {
  const BeamSettingsRecord& st = BeamSettings;
  const BeamInputs& in = beam.inputs;
  const CBeamSteelDetail& detail = beam.detail;
  const float Lf = static_cast<float>(LengthToMm(in.units));
  const float D = in.depth * Lf, B = in.breadth * Lf;
  const int W = f.width, H = f.height, cx = f.cx(), cy = f.cy();
  const double s = std::max(1.3 * B / (W / 6.0), 1.5 * D / H);
  if (!(s > 0) || !std::isfinite(s)) return true;
  // Each section with its dimensions and title is centred in the frame's
  // height: the depth's tick reaches half a figure above the outline, the
  // title ends its height under kTitleBelow.
  const int lift = (kTitleBelow + RoleTextExtent(dc, kTitleRole, "B").cy - kDimensionRole.size / 2) / 2;
  const long long mirror = static_cast<long long>(f.rect.top) + f.rect.bottom;

  for (int k = 0; k < 3; ++k) {
    const int ok = cx + 30 - W / 2 + k * (W / 3);
    auto X = [&](double x) { return platform::ClampCoordinate(static_cast<long long>(Trunc(x / s)) + ok + 30); };
    auto Y = [&](double y) { return platform::ClampCoordinate(mirror - Trunc(y / s) - cy + 370 - lift); };
    SectionLayout at{X(0), Y(-D / 2.0), X(B), Y(D / 2.0), 0, 0, 0, 0};
    DrawOutline(dc, at.x0, at.y0, at.x1, at.y1, platform::Format("%s %s", BeamData.BeamId, kSectionNames[k]),
                Shown(B), Shown(D), at.x0);
    if (!detail.IsDetailed()) continue;

    at.m = detail.GetMaxBarsInLayer(k);
    if (!beam.stirrups.IsLoaded()) return false;
    if (at.m < 1) continue;
    int err = 0;
    const StirrupDefinition* def = beam.stirrups.Find(st.Legs, at.m, &err);
    // Bars of the section's largest diameter, inside the stirrups.
    at.e = std::max(4, Trunc(detail.GetMinBarDia(k, 2, 1) / s));
    at.c = Trunc((st.ClearCover + beam.outcome.drawn.stirrup) / s);
    at.q = at.m > 1 ? static_cast<float>(roundoffF(static_cast<float>(at.x1 - at.x0 - 2 * at.c - at.e) / (at.m - 1)))
                    : 0.0f;
    std::vector<int> textRows;
    if (!DrawSectionBars(dc, beam, k, at, def, s, textRows)) return false;
    DrawSectionLinks(dc, beam, k, at, def, s, std::move(textRows));
  }
  return true;
}

}  // namespace

void DrawBeam(DeviceContext& dc, const DrawingFrame& frame, const BeamDrawing& beam) {
  // A page without a Design has nothing to draw but its credit line.
  if (beam.hasDesign) {
    bool finished = beam.viewFlag ? (DrawElevation(dc, frame, beam), true) : DrawSections(dc, frame, beam);
    if (!finished) return;
  }
  DrawCreditLine(dc, frame.rect.right - 3, frame.rect.bottom + 340);
}

}  // namespace pages
