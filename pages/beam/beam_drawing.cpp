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
// span, and its text.
struct DrawnRun {
  const engine::BarRun* run;
  int y = 0, reach0 = 0, reach1 = 0, start = 0, stop = 0;
  std::string text;
};

// A leader with its label placed above the beam.
struct Label {
  int x, y, ye;  // from (x, y) on the run to (x + 20, ye), then the shoulder
  TextBox box;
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
  const int frameLeft = f.rect.left + 10, frameRight = f.rect.right + 10, frameTop = f.rect.top + 370;
  constexpr int kDepthDimensionRoom = 42, kCreditRoom = 24;
  const int reach[2] = {
      std::clamp(Trunc(beyond[0] / s), 0, std::max(0, x0 - frameLeft - kDepthDimensionRoom)),
      std::clamp(Trunc(beyond[1] / s), 0, std::max(0, frameRight - kCreditRoom - x1))};
  const bool broken[2] = {Trunc(beyond[0] / s) > reach[0], Trunc(beyond[1] / s) > reach[1]};
  const int leftmost = x0 - reach[0] - (reach[0] > 0 ? 6 : 0);
  DrawOutline(dc, x0, y0, x1, y1, platform::Format("%s (%d X %d)", BeamData.BeamId, Shown(B), Shown(D)), Shown(S),
              Shown(D), leftmost);
  const int c = Trunc(st.ClearCover / s);
  const int z = Trunc(ZoneLength / s);

  // Each run's line at its bars' axis; runs of one layer that meet along
  // the span are drawn a few pixels apart, inwards.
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
      d.text = platform::Format("%d-%d#", r.count, r.dia);
      runs.push_back(d);
    }
    std::vector<int> tracks(runs.size(), 0);
    for (size_t i = 0; i < runs.size(); ++i) {
      const engine::BarRun& r = *runs[i].run;
      for (int t = 0;; ++t) {
        bool clash = false;
        for (size_t j = 0; j < i && !clash; ++j) {
          const engine::BarRun& o = *runs[j].run;
          clash = o.face == r.face && o.layer == r.layer && tracks[j] == t &&
                  runs[j].reach0 <= runs[i].reach1 + 2 && runs[i].reach0 <= runs[j].reach1 + 2;
        }
        if (!clash) {
          tracks[i] = t;
          break;
        }
      }
      // Towards the face, never onto it.
      const int inward = std::max(1, Trunc(r.axis / s) - 3 * tracks[i]);
      runs[i].y = r.face == FACE_TOP ? y1 + inward : y0 - inward;
    }
  }
  std::vector<int> sideLines;
  if (laid && drawn.sideFlag && drawn.sideCount > 0) {
    int topInner = y1 + c, bottomInner = y0 - c;
    for (const DrawnRun& d : runs)
      (d.run->face == FACE_TOP ? topInner : bottomInner) =
          d.run->face == FACE_TOP ? std::max(topInner, d.y) : std::min(bottomInner, d.y);
    // No more lines than the web has pixels (only an absurd depth asks more).
    const int n = std::min(drawn.sideCount, std::max(0, bottomInner - topInner));
    for (int i = 1; i <= n; ++i)
      sideLines.push_back(topInner + static_cast<int>(static_cast<long long>(bottomInner - topInner) * i / (n + 1)));
  }

  // Stirrup lines at the ends of the zones and their labels. The labels'
  // line runs through the widest gap between the bars' lines nearest the
  // middle, clear of the side-face bars and their texts (each text stands
  // just above its bar).
  for (int x : {x0 + 2 * c, x0 + z, x1 - z, x1 - 2 * c})
    DrawLine(x, y1 + c - 2, x, y0 - c, DrawColours[2], PS_SOLID, &dc, 2);
  const int textHeight = WindowTextExtent(&dc, 15, "0").cy;
  int ym = ((y0 - c) + (y1 + c - 2)) / 2 + (drawn.sideFlag && drawn.sideCount % 2 == 1 ? 12 : 0);
  {
    std::vector<std::pair<int, bool>> lines{{y1 + c - 2, false}, {y0 - c, false}};
    for (const DrawnRun& d : runs) lines.push_back({d.y, false});
    for (int y : sideLines) lines.push_back({y, true});
    std::sort(lines.begin(), lines.end());
    const int middle = (y0 + y1) / 2;
    int best = -1, bestDistance = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      const int upper = lines[i].first, lower = lines[i + 1].first;
      if (lines[i + 1].second || lower - upper < textHeight + 4) continue;
      const int centre = (upper + lower) / 2;
      if (best < 0 || std::abs(centre - middle) < bestDistance) {
        best = static_cast<int>(i);
        bestDistance = std::abs(centre - middle);
      }
    }
    if (best >= 0) ym = (lines[best].first + lines[best + 1].first) / 2 + textHeight / 2;
  }
  const int stretch[3][2] = {{x0 + 2 * c, x0 + z}, {x0 + z, x1 - z}, {x1 - z, x1 - 2 * c}};
  std::vector<TextBox> obstacles;
  for (int k = 0; k < 3; ++k) {
    std::string label =
        platform::Format("%1dLg-%d# @ %d", st.Legs, Shown(BeamData.ShearDia), DrawnSpacing(beam, k));
    DrawDimension(stretch[k][0], ym, stretch[k][1], ym, DrawColours[4], PS_SOLID, &dc, 1, label.c_str(),
                  DrawColours[5], 15, 1, 0, 0);
    const SIZE size = WindowTextExtent(&dc, 15, label.c_str());
    const int middle = (stretch[k][0] + stretch[k][1]) / 2;
    obstacles.push_back({middle - size.cx / 2 - 2, ym - 15 - 2, middle + size.cx / 2 + 2, ym - 15 + size.cy + 2});
  }
  std::string zone = platform::Format("%d", Shown(ZoneLength));
  DrawDimension(x0, y0 + 20, x0 + z, y0 + 20, DrawColours[4], PS_SOLID, &dc, 1, zone.c_str(), DrawColours[5], 15,
                0, 1, 0);
  DrawDimension(x1 - z, y0 + 20, x1, y0 + 20, DrawColours[4], PS_SOLID, &dc, 1, zone.c_str(), DrawColours[5], 15,
                0, 1, 0);
  if (!laid) return;

  // Each run over its stretch, its straight anchorage beyond the supports
  // and its bends towards the other face.
  for (const DrawnRun& d : runs) {
    const engine::BarRun& r = *d.run;
    DrawLine(d.reach0, d.y, d.reach1, d.y, DrawColours[1], PS_SOLID, &dc, 2);
    // A bar broken off at the margin: a short stroke across its end.
    if (atLeft(r) && broken[0] && d.reach0 == x0 - reach[0])
      DrawLine(d.reach0 - 2, d.y + 4, d.reach0 + 2, d.y - 4, DrawColours[1], PS_SOLID, &dc, 1);
    if (atRight(r) && broken[1] && d.reach1 == x1 + reach[1])
      DrawLine(d.reach1 - 2, d.y + 4, d.reach1 + 2, d.y - 4, DrawColours[1], PS_SOLID, &dc, 1);
    const int towards = r.face == FACE_TOP ? 1 : -1;
    const int leftLeg = atLeft(r) ? Trunc(r.ends[0].leg / s) : 0;
    const int rightLeg = atRight(r) ? Trunc(r.ends[1].leg / s) : 0;
    if (leftLeg > 0) DrawLine(d.reach0, d.y, d.reach0, d.y + towards * leftLeg, DrawColours[1], PS_SOLID, &dc, 2);
    if (rightLeg > 0) DrawLine(d.reach1, d.y, d.reach1, d.y + towards * rightLeg, DrawColours[1], PS_SOLID, &dc, 2);
  }

  // Side-face bars along the web, their texts just above them.
  const std::string side = platform::Format("2-%d#", drawn.sideDia);
  const SIZE sideSize = WindowTextExtent(&dc, 16, side.c_str());
  for (int yf : sideLines) {
    DrawLine(x0 + c, yf, x1 - c, yf, DrawColours[3], PS_SOLID, &dc, 2);
    DrawAnnotation(x1 - c - z, yf, x1 - c - z, yf, DrawColours[7], PS_SOLID, &dc, 1, side.c_str(), DrawColours[8], 16,
                   0, 2, TA_LEFT);
    const int left = x1 - c - z + 16;
    obstacles.push_back({left, yf - 16, left + sideSize.cx + 2, yf - 16 + sideSize.cy});
  }

  // The runs' texts above the beam, top runs nearest it: each in the lowest
  // row where it meets no other text and its leader, from a point of its
  // run, passes through none.
  std::vector<Label> placed;
  auto fits = [&](int xa, int ya, int ye, const TextBox& box) {
    if (box.top < frameTop + 1 || box.right > frameRight - 1) return false;
    for (const Label& p : placed) {
      if (box.Meets(p.box, 2)) return false;
      if (Crosses(p.box, xa, ya, xa + 20, ye) || Crosses(p.box, xa + 20, ye, xa + 36, ye)) return false;
      if (Crosses(box, p.x, p.y, p.x + 20, p.ye) || Crosses(box, p.x + 20, p.ye, p.x + 36, p.ye)) return false;
    }
    for (const TextBox& o : obstacles)
      if (box.Meets(o, 1) || Crosses(o, xa, ya, xa + 20, ye)) return false;
    return true;
  };
  std::vector<const DrawnRun*> order;
  for (int face : {FACE_TOP, FACE_BOTTOM})
    for (const DrawnRun& d : runs)
      if (d.run->face == face) order.push_back(&d);
  for (const DrawnRun* d : order) {
    const SIZE size = WindowTextExtent(&dc, 16, d->text.c_str());
    const int span = std::max(0, d->stop - d->start);
    const int preferred = d->start + (d->run->face == FACE_TOP ? span / 5 : 3 * span / 4);
    bool done = false;
    Label chosen{preferred, d->y, y1 - 2, {}};
    for (int row = 0; row < 12 && !done; ++row) {
      const int ye = y1 - 2 - 16 * row;
      for (int step = 0; step <= span / 6 + 1 && !done; ++step)
        for (int sign : {1, -1}) {
          const int xa = preferred + sign * step * 6;
          if (xa < d->start || xa > d->stop || (step == 0 && sign < 0)) continue;
          const TextBox box{xa + 37, ye - 16, xa + 37 + size.cx, ye - 16 + size.cy};
          if (!fits(xa, d->y, ye, box)) continue;
          chosen = {xa, d->y, ye, box};
          done = true;
          break;
        }
    }
    if (!done) chosen.box = {chosen.x + 37, chosen.ye - 16, chosen.x + 37 + size.cx, chosen.ye - 16 + size.cy};
    placed.push_back(chosen);
    DrawAnnotation(chosen.x, chosen.y, chosen.x + 20, chosen.ye, DrawColours[7], PS_SOLID, &dc, 1, d->text.c_str(),
                   DrawColours[8], 16, 0, 2, TA_LEFT);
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
