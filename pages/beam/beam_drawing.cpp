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

void DrawOutline(DeviceContext& dc, int x0, int y0, int x1, int y1, const std::string& title, int width,
                 int depth) {
  DrawRectangle(x0, y0, x1, y1, 0, &dc, DrawColours[0], DrawColours[0], 2);
  // The title under the breadth's dimension, clear of its ticks.
  DrawWindowText(&dc, kTitleText, DrawColours[6], (x0 + x1) / 2, y0 + kTitleBelow, 0, title.c_str(), 1, TA_CENTER);
  std::string w = platform::Format("%d", width);
  std::string d = platform::Format("%d", depth);
  DrawDimension(x0, y0, x1, y0, DrawColours[4], PS_SOLID, &dc, 1, w.c_str(), DrawColours[5], kDimensionText, 0, 1,
                0);
  DrawDimension(x0, y0, x0, y1, DrawColours[4], PS_SOLID, &dc, 1, d.c_str(), DrawColours[5], kDimensionText, 1, 1,
                0);
}

int DrawnSpacing(const BeamDrawing& beam, int section) {
  return RoundedSpacing(beam.outcome.spacing[section], BeamSettings.ShearRound);
}

// One bar layer of the elevation: its section, face and layer, the height of
// its bars' centre line in frame pixels and its text.
struct ElevationLayer {
  int section, face, layer, y;
  const char* text;
};

// A text's box in frame pixels.
struct TextBox {
  int left, top, right, bottom;
};

// A leader from (x, y) to (x + dx, ye) passes through the box.
bool Crosses(const TextBox& box, int x, int y, int dx, int ye) {
  const int lo = std::min(y, ye), hi = std::max(y, ye);
  if (hi < box.top || lo > box.bottom || y == ye) return false;
  auto at = [&](int h) { return x + static_cast<double>(dx) * (y - h) / (y - ye); };
  const double a = at(std::clamp(box.top, lo, hi)), b = at(std::clamp(box.bottom, lo, hi));
  return std::max(a, b) >= box.left && std::min(a, b) <= box.right;
}

void DrawElevation(DeviceContext& dc, const DrawingFrame& f, const BeamDrawing& beam) {
  const BeamSettingsRecord& st = BeamSettings;
  const BeamInputs& in = beam.inputs;
  const CBeamSteelDetail& detail = beam.detail;
  const BeamDrawnBars& drawn = beam.outcome.drawn;
  const double ZoneLength = beam.outcome.zone;
  const float Lf = static_cast<float>(LengthToMm(in.units));
  const float S = in.span * Lf, D = in.depth * Lf, B = in.breadth * Lf;
  const int W = f.width, H = f.height, cx = f.cx(), cy = f.cy();
  const double s = std::max(1.2 * S / W, 1.5 * D / H);
  if (!(s > 0) || !std::isfinite(s)) return;

  // About the frame's centre, y mirrored about it (top + bottom - cy).
  const long long mirror = static_cast<long long>(f.rect.top) + f.rect.bottom;
  auto X = [&](double x) { return platform::ClampCoordinate(static_cast<long long>(Trunc(x / s)) + cx + 10); };
  auto Y = [&](double y) { return platform::ClampCoordinate(mirror - Trunc(y / s) - cy + 370); };
  const int x0 = X(-S / 2.0), y0 = Y(-D / 2.0), x1 = X(S / 2.0), y1 = Y(D / 2.0);

  DrawOutline(dc, x0, y0, x1, y1, platform::Format("%s (%d X %d)", BeamData.BeamId, Shown(B), Shown(D)), Shown(S),
              Shown(D));
  const int c = Trunc(st.ClearCover / s);
  const int z = Trunc(ZoneLength / s);
  const int P = (x1 - x0) / 3;
  const bool detailed = detail.IsDetailed() != 0;

  // The bar layers' centre lines, inside the stirrups as detailed, and the
  // side-face bars spaced evenly between the innermost layers.
  std::vector<ElevationLayer> layers;
  if (detailed)
    for (int k = 0; k < 3; ++k)
      for (int face : {FACE_BOTTOM, FACE_TOP})
        for (int l = 1; l <= detail.GetLayerCount(face, k); ++l) {
          const int centre = Trunc((st.ClearCover + drawn.stirrup + detail.LayerEdge(face, k, l) +
                                    detail.LayerDiameter(face, k, l) / 2.0) /
                                   s);
          const char* text = detail.GetLayerText(face, k, l);
          layers.push_back({k, face, l, face == FACE_BOTTOM ? y0 - centre : y1 + centre, text ? text : ""});
        }
  std::vector<int> sideLines;
  if (detailed && drawn.sideFlag && drawn.sideCount > 0) {
    int topInner = y1 + c, bottomInner = y0 - c;
    for (const ElevationLayer& e : layers)
      (e.face == FACE_TOP ? topInner : bottomInner) =
          e.face == FACE_TOP ? std::max(topInner, e.y) : std::min(bottomInner, e.y);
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
    for (const ElevationLayer& e : layers) lines.push_back({e.y, false});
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
  std::vector<TextBox> labels;
  for (int k = 0; k < 3; ++k) {
    std::string label =
        platform::Format("%1dLg-%d# @ %d", st.Legs, Shown(BeamData.ShearDia), DrawnSpacing(beam, k));
    DrawDimension(stretch[k][0], ym, stretch[k][1], ym, DrawColours[4], PS_SOLID, &dc, 1, label.c_str(),
                  DrawColours[5], 15, 1, 0, 0);
    const SIZE size = WindowTextExtent(&dc, 15, label.c_str());
    const int middle = (stretch[k][0] + stretch[k][1]) / 2;
    labels.push_back({middle - size.cx / 2 - 2, ym - 15 - 2, middle + size.cx / 2 + 2, ym - 15 + size.cy + 2});
  }
  std::string zone = platform::Format("%d", Shown(ZoneLength));
  DrawDimension(x0, y0 + 20, x0 + z, y0 + 20, DrawColours[4], PS_SOLID, &dc, 1, zone.c_str(), DrawColours[5], 15,
                0, 1, 0);
  DrawDimension(x1 - z, y0 + 20, x1, y0 + 20, DrawColours[4], PS_SOLID, &dc, 1, zone.c_str(), DrawColours[5], 15,
                0, 1, 0);
  if (!detailed) return;

  // Main bar layers of the three sections, each labelled above the beam:
  // the top layers in the rows nearest the beam (the outer layer highest),
  // the bottom layers in rows above all of them, so that no leader of a top
  // layer passes a bottom layer's text. A leader that would pass a stirrup
  // label is moved beside it.
  const int reach[3][2] = {{x0 + c, x0 + P + c}, {x0 + P - c, x0 + 2 * P + c}, {x0 + 2 * P - c, x0 + 3 * P - c}};
  const int topRows = detail.GetMaxLayerCount(FACE_TOP);
  for (const ElevationLayer& e : layers) {
    const int a0 = reach[e.section][0], a1 = reach[e.section][1];
    const int n = detail.GetLayerCount(e.face, e.section);
    const int row = e.face == FACE_TOP ? n - e.layer + 1 : topRows + e.layer;
    const int ye = y1 - 2 - 16 * (row - 1);
    int xa = e.face == FACE_BOTTOM ? a0 + 3 * (a1 - a0) / 4 - (e.layer - 1) * c : a0 + (a1 - a0) / 5 + (e.layer - 1) * c;
    for (const TextBox& box : labels)
      if (Crosses(box, xa, e.y, 20, ye)) xa = box.right + 2 <= a1 ? box.right + 2 : box.left - 22;
    DrawLine(a0, e.y, a1, e.y, DrawColours[1], PS_SOLID, &dc, 2);
    DrawAnnotation(xa, e.y, xa + 20, ye, DrawColours[7], PS_SOLID, &dc, 1, e.text, DrawColours[8], 16, 0, 2, TA_LEFT);
  }

  // Side-face bars along the web.
  const std::string side = platform::Format("2-%d#", drawn.sideDia);
  for (int yf : sideLines) {
    DrawLine(x0 + c, yf, x1 - c, yf, DrawColours[3], PS_SOLID, &dc, 2);
    DrawAnnotation(x1 - c - z, yf, x1 - c - z, yf, DrawColours[7], PS_SOLID, &dc, 1, side.c_str(), DrawColours[8], 16,
                   0, 2, TA_LEFT);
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
                Shown(B), Shown(D));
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
