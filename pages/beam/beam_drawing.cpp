#include "beam_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing.h"
#include "helpers.h"
#include "numeric.h"
#include "stirrup_drawing.h"
#include "tables.h"
#include "textfile.h"

namespace pages {

namespace {

int Trunc(double v) { return platform::SaturatingInt(v); }
// A number the drawing shows: sizes converted from the typed units come a
// hair off the whole millimetre (0.45 m is 449.99997 mm in single
// precision), so they are rounded, never truncated.
int Shown(double v) { return roundoffD(v); }

// Section titles of the three-section view.
const char* const kSectionNames[3] = {"LEFT SEC", "MID SEC", "RIGHT SEC"};
// The outline's title stands this far under its bottom edge, at this size.
constexpr int kTitleBelow = 36, kTitleText = 21;
// Dimension figures' size; their ticks reach half of it past the line's ends.
constexpr int kDimensionText = 15;

void DrawCredit(DeviceContext& dc, const DrawingFrame& f) {
  DrawWindowText(&dc, 12, DrawColours[0], f.rect.right - 3, f.rect.bottom + 340, 1, "Calvor Durivovuzu", 1,
                 TA_LEFT);
}

// The outline with its title and dimensions; the depth is dimensioned at xd
// (the outline's left edge, or left of what is drawn beyond it).
void DrawOutline(DeviceContext& dc, int x0, int y0, int x1, int y1, const std::string& title, int width,
                 int depth, int xd) {
  DrawRectangle(x0, y0, x1, y1, 0, &dc, DrawColours[0], DrawColours[0], 2);
  // The title under the breadth's dimension, clear of its ticks.
  DrawWindowText(&dc, kTitleText, DrawColours[6], (x0 + x1) / 2, y0 + kTitleBelow, 0, title.c_str(), 1, TA_CENTER);
  std::string w = platform::Format("%d", width);
  std::string d = platform::Format("%d", depth);
  DrawDimension(x0, y0, x1, y0, DrawColours[4], PS_SOLID, &dc, 1, w.c_str(), DrawColours[5], kDimensionText, 0, 1,
                0);
  DrawDimension(xd, y0, xd, y1, DrawColours[4], PS_SOLID, &dc, 1, d.c_str(), DrawColours[5], kDimensionText, 1, 1,
                0);
}

int DrawnSpacing(const BeamDrawing& beam, int section) {
  return RoundedSpacing(beam.outcome.spacing[section], BeamSettings.ShearRound);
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

// Bar labels' text size and the gap kept round every label.
constexpr int kBarText = 14, kLabelGap = 2;

// What the elevation has drawn, for the labels to keep clear of: the texts'
// boxes and the boxes of the strokes (as wide as their pens).
class Drawn {
 public:
  explicit Drawn(DeviceContext& dc) : dc_(dc) {}
  void Line(int x1, int y1, int x2, int y2, COLORREF colour, int width) {
    DrawLine(x1, y1, x2, y2, colour, PS_SOLID, &dc_, width);
    Stroke(x1, y1, x2, y2, width);
  }
  void Stroke(int x1, int y1, int x2, int y2, int width) {
    const int h = (width + 1) / 2;
    strokes_.push_back({std::min(x1, x2) - h, std::min(y1, y2) - h, std::max(x1, x2) + h, std::max(y1, y2) + h});
  }
  void Text(const TextBox& box) { texts_.push_back(box); }
  // A horizontal dimension from a to b at y with its text centred over it
  // (DrawDimension's placement 0), its ticks half the text size past the
  // ends.
  void Dimension(int a, int b, int y, const std::string& text, int size, int side, int offset) {
    DrawDimension(a, y, b, y, DrawColours[4], PS_SOLID, &dc_, 1, text.c_str(), DrawColours[5], size, side, offset,
                  0);
    const int o = offset ? static_cast<int>(static_cast<float>(size) * 1.2f) * (side ? -1 : 1) : 0;
    const int yl = y + o, r = size / 2 + 1;
    Stroke(a, yl, b, yl, 1);
    Stroke(a - r, yl - size, a + r, yl + size, 1);
    Stroke(b - r, yl - size, b + r, yl + size, 1);
    const SIZE e = WindowTextExtent(&dc_, size, text.c_str());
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

void DrawElevation(DeviceContext& dc, const DrawingFrame& f, const BeamDrawing& beam) {
  const BeamSettingsRecord& st = BeamSettings;
  const BeamInputs& in = beam.inputs;
  const CBeamSteelDetail& detail = beam.detail;
  const BeamDrawnBars& drawn = beam.outcome.drawn;
  const engine::BeamBarLayout& layout = beam.outcome.layout;
  const double ZoneLength = beam.outcome.zone;
  const float Lf = static_cast<float>(LengthToMm(in.units));
  const float S = in.span * Lf, D = in.depth * Lf, B = in.breadth * Lf;
  const bool laid = detail.IsDetailed() != 0 && layout.laid;
  // What the bars reach beyond each support, in mm.
  double beyond[2] = {0, 0};
  auto atLeft = [](const engine::BarRun& r) { return r.from <= 0; };
  auto atRight = [&](const engine::BarRun& r) { return r.to >= S - 0.5; };
  if (laid)
    for (const engine::BarRun& r : layout.runs) {
      if (atLeft(r)) beyond[0] = std::max(beyond[0], r.ends[0].straight);
      if (atRight(r)) beyond[1] = std::max(beyond[1], r.ends[1].straight);
    }
  const int W = f.width, H = f.height, cx = f.cx(), cy = f.cy();
  const double s = std::max(1.2 * S / W, 1.5 * D / H);
  if (!(s > 0) || !std::isfinite(s)) return;

  // About the frame's centre, y mirrored about it (top + bottom - cy).
  const long long mirror = static_cast<long long>(f.rect.top) + f.rect.bottom;
  auto X = [&](double x) { return platform::ClampCoordinate(static_cast<long long>(Trunc(x / s)) + cx + 10); };
  auto Y = [&](double y) { return platform::ClampCoordinate(mirror - Trunc(y / s) - cy + 370); };
  // x from the left support.
  auto XL = [&](double x) { return X(x - S / 2.0); };
  const int x0 = X(-S / 2.0), y0 = Y(-D / 2.0), x1 = X(S / 2.0), y1 = Y(D / 2.0);

  // The straight anchorage beyond the supports at scale, into the frame's
  // margins: left of it the depth's dimension, right of it the credit line.
  // Longer anchorage is drawn broken off at the margin (the report gives it).
  // The frame's edges where the elevation draws (its origin at 10, 370).
  const int frameLeft = f.rect.left + 10, frameRight = f.rect.right + 10, frameTop = f.rect.top + 370,
            frameBottom = f.rect.bottom + 370;
  constexpr int kDepthDimensionRoom = 42, kCreditRoom = 24;
  const int reach[2] = {
      std::clamp(Trunc(beyond[0] / s), 0, std::max(0, x0 - frameLeft - kDepthDimensionRoom)),
      std::clamp(Trunc(beyond[1] / s), 0, std::max(0, frameRight - kCreditRoom - x1))};
  const bool broken[2] = {Trunc(beyond[0] / s) > reach[0], Trunc(beyond[1] / s) > reach[1]};
  const int leftmost = x0 - reach[0] - (reach[0] > 0 ? 6 : 0);
  Drawn out(dc);
  const std::string title = platform::Format("%s (%d X %d)", BeamData.BeamId, Shown(B), Shown(D));
  DrawOutline(dc, x0, y0, x1, y1, title, Shown(S), Shown(D), leftmost);
  out.Stroke(x0, y0, x1, y0, 2);
  out.Stroke(x0, y1, x1, y1, 2);
  out.Stroke(x0, y1, x0, y0, 2);
  out.Stroke(x1, y1, x1, y0, 2);
  {
    const SIZE t = WindowTextExtent(&dc, kTitleText, title.c_str());
    const int middle = (x0 + x1) / 2;
    out.Text({middle - t.cx / 2, y0 + kTitleBelow, middle - t.cx / 2 + t.cx, y0 + kTitleBelow + t.cy});
    // The span's dimension under the beam and the depth's at its left.
    const int o = static_cast<int>(static_cast<float>(kDimensionText) * 1.2f);
    out.Stroke(x0, y0 + o - kDimensionText, x1, y0 + o + kDimensionText, 1);
    out.Stroke(leftmost - o - kDimensionText, y1, leftmost - o + kDimensionText, y0, 1);
  }
  const int c = Trunc(st.ClearCover / s);
  const int z = Trunc(ZoneLength / s);

  // Each run on a line of its own along its face, the outer bars nearest
  // the face, the others a few pixels further in; runs that do not meet
  // along the span share a line.
  std::vector<DrawnRun> runs;
  if (laid) {
    runs.reserve(layout.runs.size());
    for (const engine::BarRun& r : layout.runs) {
      DrawnRun d;
      d.run = &r;
      d.reach0 = atLeft(r) ? x0 - std::min(reach[0], Trunc(r.ends[0].straight / s)) : XL(r.from);
      d.reach1 = atRight(r) ? x1 + std::min(reach[1], Trunc(r.ends[1].straight / s)) : XL(r.to);
      d.start = std::max(XL(r.from), x0 + 3);
      d.stop = std::min(XL(r.to), x1 - 3);
      d.shortText = platform::Format("%d-%d#", r.count, r.dia);
      d.text = r.through ? d.shortText
                         : platform::Format("%s %.f to %.f", d.shortText.c_str(), r.from, r.to);
      runs.push_back(d);
    }
    // Per face and layer, the outer bars first: each run takes the first
    // line no run it meets along the span holds.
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
    // A layer's lines 4 pixels apart, the last at the layer's axis where the
    // cover leaves room (the outer bars nearest the face), else further in;
    // each layer beyond the one before.
    const int depthPx = std::max(1, y0 - y1);
    for (int face : {FACE_BOTTOM, FACE_TOP}) {
      int next = 2;
      for (int layer = 1; layer <= 5; ++layer) {
        int lines = 0, axis = 0;
        for (size_t i = 0; i < runs.size(); ++i)
          if (runs[i].run->face == face && runs[i].run->layer == layer) {
            lines = std::max(lines, tracks[i] + 1);
            axis = std::max(axis, Trunc(runs[i].run->axis / s));
          }
        if (lines == 0) continue;
        const int first = std::max(next, axis - 4 * (lines - 1));
        for (size_t i = 0; i < runs.size(); ++i)
          if (runs[i].run->face == face && runs[i].run->layer == layer) {
            const int inward = std::min(depthPx / 2 - 1, first + 4 * tracks[i]);
            runs[i].y = face == FACE_TOP ? y1 + inward : y0 - inward;
          }
        next = first + 4 * lines;
      }
    }
  }
  // Side-face bars evenly along the web between the bars' lines.
  int topInner = y1 + c, bottomInner = y0 - c;
  for (const DrawnRun& d : runs)
    (d.run->face == FACE_TOP ? topInner : bottomInner) =
        d.run->face == FACE_TOP ? std::max(topInner, d.y) : std::min(bottomInner, d.y);
  std::vector<int> sideLines;
  if (laid && drawn.sideFlag && drawn.sideCount > 0) {
    // No more lines than the web has pixels (only an absurd depth asks more).
    const int n = std::min(drawn.sideCount, std::max(0, bottomInner - topInner));
    for (int i = 1; i <= n; ++i)
      sideLines.push_back(topInner + static_cast<int>(static_cast<long long>(bottomInner - topInner) * i / (n + 1)));
  }

  // The stirrups, zone by zone: a line where each zone ends.
  std::vector<StirrupZone> zones = beam.outcome.stirrupZones;
  if (zones.empty())
    zones = {{0, ZoneLength, DrawnSpacing(beam, BEAM_LEFT), false},
             {ZoneLength, S - ZoneLength, DrawnSpacing(beam, BEAM_MID), false},
             {S - ZoneLength, S, DrawnSpacing(beam, BEAM_RIGHT), false}};
  std::vector<int> stirrupLines{x0 + 2 * c};
  for (size_t i = 1; i < zones.size(); ++i) stirrupLines.push_back(XL(zones[i].from));
  stirrupLines.push_back(x1 - 2 * c);
  for (int x : stirrupLines) out.Line(x, y1 + c - 2, x, y0 - c, DrawColours[2], 2);
  const std::string zone = platform::Format("%d", Shown(ZoneLength));
  out.Dimension(x0, x0 + z, y0 + 20, zone, 15, 0, 1);
  out.Dimension(x1 - z, x1, y0 + 20, zone, 15, 0, 1);

  // Each run over its stretch, its straight anchorage beyond the supports
  // and its bends towards the other face; the side-face bars along the web.
  for (const DrawnRun& d : runs) {
    const engine::BarRun& r = *d.run;
    out.Line(d.reach0, d.y, d.reach1, d.y, DrawColours[1], 2);
    // A bar broken off at the margin: a short stroke across its end.
    if (atLeft(r) && broken[0] && d.reach0 == x0 - reach[0])
      out.Line(d.reach0 - 2, d.y + 4, d.reach0 + 2, d.y - 4, DrawColours[1], 1);
    if (atRight(r) && broken[1] && d.reach1 == x1 + reach[1])
      out.Line(d.reach1 - 2, d.y + 4, d.reach1 + 2, d.y - 4, DrawColours[1], 1);
    const int towards = r.face == FACE_TOP ? 1 : -1;
    const int leftLeg = atLeft(r) ? Trunc(r.ends[0].leg / s) : 0;
    const int rightLeg = atRight(r) ? Trunc(r.ends[1].leg / s) : 0;
    if (leftLeg > 0) out.Line(d.reach0, d.y, d.reach0, d.y + towards * leftLeg, DrawColours[1], 2);
    if (rightLeg > 0) out.Line(d.reach1, d.y, d.reach1, d.y + towards * rightLeg, DrawColours[1], 2);
  }
  for (int yf : sideLines) out.Line(x0 + c, yf, x1 - c, yf, DrawColours[3], 2);

  // Over each zone its stirrups, as a dimension between its lines where the
  // text fits (else the pitch alone), all on one line just under the top
  // bars where they can be (the web under it is left to the bottom bars'
  // labels), else each on the nearest line where its text meets no other
  // text or line.
  auto zoneFits = [&](int a, int b, int y, const std::string& label) {
    const SIZE e = WindowTextExtent(&dc, 15, label.c_str());
    const int middle = (a + b) / 2;
    const TextBox box{middle - e.cx / 2, y - 15, middle - e.cx / 2 + e.cx, y - 15 + e.cy};
    return box.top > y1 + 1 && box.bottom < y0 - 1 && out.Free(box) && out.Free({a + 3, y - 1, b - 3, y + 1});
  };
  std::vector<std::string> zoneTexts(zones.size());
  for (size_t k = 0; k < zones.size(); ++k) {
    const int a = stirrupLines[k], b = stirrupLines[k + 1];
    const std::string full = platform::Format("%1dLg-%d# @ %d", st.Legs, Shown(BeamData.ShearDia), zones[k].pitch);
    const std::string brief = platform::Format("@ %d", zones[k].pitch);
    // Clear of the ticks: half the text size past each end, and a pixel.
    for (const std::string& label : {full, brief})
      if (WindowTextExtent(&dc, 15, label.c_str()).cx + 2 * (15 / 2 + 2) <= b - a) {
        zoneTexts[k] = label;
        break;
      }
  }
  std::vector<int> heights;
  for (int y = topInner + 15 + 3; y < y0; ++y) heights.push_back(y);
  for (int y = topInner + 15 + 2; y > y1; --y) heights.push_back(y);
  int common = -1;
  for (int y : heights) {
    bool all = true;
    for (size_t k = 0; k < zones.size() && all; ++k)
      all = zoneTexts[k].empty() || zoneFits(stirrupLines[k], stirrupLines[k + 1], y, zoneTexts[k]);
    if (all) {
      common = y;
      break;
    }
  }
  for (size_t k = 0; k < zones.size(); ++k) {
    if (zoneTexts[k].empty()) continue;
    const int a = stirrupLines[k], b = stirrupLines[k + 1];
    int at = common;
    for (size_t h = 0; at < 0 && h < heights.size(); ++h)
      if (zoneFits(a, b, heights[h], zoneTexts[k])) at = heights[h];
    if (at >= 0) out.Dimension(a, b, at, zoneTexts[k], 15, 1, 0);
  }
  if (!laid) return;

  // The labels: each run's bars with where they start and stop, each lap's
  // length and each side-face bar's bars, the most hemmed in first. A label
  // stands at the end of a leader from a point of its line: top bars' over
  // the beam, bottom bars' within the beam over the bottom bars (else under
  // the beam, else over it), side-face bars' just over or under their line
  // (else over the beam), each in the nearest row where it meets no text or
  // line and its leader passes through no text.
  std::vector<BarLabel> labels;
  int innerBottom = y0;
  for (const DrawnRun& d : runs)
    if (d.run->face == FACE_BOTTOM) innerBottom = std::min(innerBottom, d.y);
  const int rowHeight = WindowTextExtent(&dc, kBarText, "0").cy + kLabelGap;
  // Rows above the beam a row apart, within it every 2 pixels.
  auto barRows = [&](bool top) {
    std::vector<int> rows, above, inside, below;
    for (int k = 0; k < 12; ++k) above.push_back(y1 - 3 - k * rowHeight);
    for (int k = 0; k < 12; ++k) below.push_back(y0 + 3 + (k + 1) * rowHeight);
    if (top) {
      int innerTop = y1;
      for (const DrawnRun& d : runs)
        if (d.run->face == FACE_TOP) innerTop = std::max(innerTop, d.y);
      for (int b = innerTop + 3 + rowHeight; b < innerBottom - 2; b += 2) inside.push_back(b);
    } else {
      for (int b = innerBottom - 3; b - rowHeight > y1 + c; b -= 2) inside.push_back(b);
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
  };
  for (const DrawnRun& d : runs) {
    BarLabel l;
    l.texts = {d.text};
    if (d.text != d.shortText) l.texts.push_back(d.shortText);
    l.y = d.y;
    l.from = d.start;
    l.to = d.stop;
    l.rows = barRows(d.run->face == FACE_TOP);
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
    int y = lap.face == FACE_TOP ? y1 : y0;
    for (int r : lap.runs)
      if (r >= 0 && r < static_cast<int>(runs.size()))
        y = lap.face == FACE_TOP ? std::max(y, runs[r].y) : std::min(y, runs[r].y);
    BarLabel l;
    l.texts = {platform::Format("lap %.f", lap.to - lap.from)};
    l.y = y;
    l.from = XL(lap.from) + 1;
    l.to = XL(lap.to) - 1;
    l.rows = barRows(lap.face == FACE_TOP);
    labels.push_back(l);
  }
  const std::string side = platform::Format("2-%d#", drawn.sideDia);
  for (int yf : sideLines) {
    BarLabel l;
    l.texts = {side};
    l.y = yf;
    l.from = x0 + c + 2;
    l.to = x1 - c - 2;
    l.preferred = x1 - c - z;
    l.rows = {yf - 2, yf + 3 + rowHeight};
    for (int k = 0; k < 12; ++k) l.rows.push_back(y1 - 3 - k * rowHeight);
    labels.push_back(l);
  }
  std::vector<size_t> order(labels.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return labels[a].to - labels[a].from < labels[b].to - labels[b].from; });
  for (size_t i : order) {
    const BarLabel& l = labels[i];
    bool placed = false;
    for (const std::string& text : l.texts) {
      const SIZE e = WindowTextExtent(&dc, kBarText, text.c_str());
      const int start = l.preferred ? l.preferred : (l.from + l.to) / 2;
      const int span = std::max(0, l.to - l.from);
      for (size_t row = 0; row < l.rows.size() && !placed; ++row) {
        const int bottom = l.rows[row];
        const int top = bottom - e.cy;
        if (top < frameTop + 1 || bottom > frameBottom - 1) continue;
        for (int step = 0; step <= span / 4 + 1 && !placed; ++step)
          for (int sign : {1, -1}) {
            if (step == 0 && sign < 0) continue;
            const int xa = start + sign * step * 4;
            if (xa < l.from || xa > l.to) continue;
            // The text starts at its leader, or ends at it.
            const int leaderEnd = bottom <= l.y ? bottom : top;
            if (!out.Clear(xa, l.y, xa, leaderEnd)) continue;
            for (const TextBox& box : {TextBox{xa - 1, top, xa - 1 + e.cx, bottom},
                                       TextBox{xa + 2 - e.cx, top, xa + 2, bottom}}) {
              if (box.left < frameLeft + 1 || box.right > frameRight - 1 || !out.Free(box)) continue;
              if (leaderEnd != l.y) out.Line(xa, l.y, xa, leaderEnd, DrawColours[7], 1);
              DrawWindowText(&dc, kBarText, DrawColours[8], box.left, top, 0, text.c_str(), 0, TA_LEFT);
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
        DrawEllipse(x, top, x + e, top + e, &dc, PS_SOLID, DrawColours[1], DrawColours[1]);
      }
      // The layer's text from the right-most bar's centre, so that the text
      // stands beside the section and never on the bars of its layer; a
      // layer close to the one before has its text a line further in.
      const char* text = detail.GetLayerText(face, k, l);
      const int xc = at.Left(face, face == FACE_BOTTOM ? m - 1 : 0) + e / 2, yc = top + e / 2;
      int yt = yc;
      if (l > 1) yt = face == FACE_BOTTOM ? std::min(yc, lastText - 16) : std::max(yc, lastText + 16);
      lastText = yt;
      DrawAnnotation(xc, yc, xc + c + 10, yt, DrawColours[7], PS_SOLID, &dc, 1, text ? text : "", DrawColours[8], 14,
                     0, 1, TA_LEFT);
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
        platform::Format("%1dLg-%d# @ %d", BeamSettings.Legs, Shown(BeamData.ShearDia), DrawnSpacing(beam, k));
    DrawStirrup(&dc, corners, topRow.data(), nullptr, e, m, def->Count, def->Type, def->First, def->Second,
                STIRRUP_BEAM_LINKS, PS_SOLID, 2, DrawColours[2], 0, 0, 1, label.c_str(), 14, offset, nullptr, 0);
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
                            PS_SOLID,
                            1,
                            DrawColours[3],
                            DrawColours[7],
                            DrawColours[8],
                            14,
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
  const int lift = (kTitleBelow + WindowTextExtent(&dc, kTitleText, "B").cy - kDimensionText / 2) / 2;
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
  DrawCredit(dc, frame);
}

}  // namespace pages
