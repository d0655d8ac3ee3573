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

// Section titles of the three-section view.
const char* const kSectionNames[3] = {"LEFT SEC", "MID SEC", "RIGHT SEC"};

void DrawCredit(DeviceContext& dc, const DrawingFrame& f) {
  DrawWindowText(&dc, 12, DrawColours[0], f.rect.right - 3, f.rect.bottom + 340, 1, "Calvor Durivovuzu", 1,
                 TA_LEFT);
}

void DrawOutline(DeviceContext& dc, int x0, int y0, int x1, int y1, const std::string& title, int width,
                 int depth) {
  DrawRectangle(x0, y0, x1, y1, 0, &dc, DrawColours[0], DrawColours[0], 2);
  // The title under the breadth's dimension, clear of its ticks.
  DrawWindowText(&dc, 21, DrawColours[6], (x0 + x1) / 2, y0 + 36, 0, title.c_str(), 1, TA_CENTER);
  std::string w = platform::Format("%d", width);
  std::string d = platform::Format("%d", depth);
  DrawDimension(x0, y0, x1, y0, DrawColours[4], PS_SOLID, &dc, 1, w.c_str(), DrawColours[5], 15, 0, 1, 0);
  DrawDimension(x0, y0, x0, y1, DrawColours[4], PS_SOLID, &dc, 1, d.c_str(), DrawColours[5], 15, 1, 1, 0);
}

int DrawnSpacing(const BeamDrawing& beam, int section) {
  return RoundedSpacing(beam.outcome.spacing[section], BeamSettings.ShearRound);
}

// The elevation's outline in frame pixels with the cover (c), the zone (z)
// and the layer pitch (p) at the drawing's scale.
struct ElevationBox {
  int x0, y0, x1, y1, c, z, p;
};

// Side-face bars along the web.
void DrawElevationSideBars(DeviceContext& dc, const BeamDrawing& beam, const ElevationBox& at) {
  const BeamDrawnBars& drawn = beam.outcome.drawn;
  if (!drawn.sideFlag || drawn.sideCount <= 0) return;
  const std::string text = platform::Format("2-%d#", drawn.sideDia);
  const int t = beam.detail.GetMaxLayerCount(FACE_TOP);
  const int b = beam.detail.GetMaxLayerCount(FACE_BOTTOM);
  const int n = drawn.sideCount, c = at.c, p = at.p;
  int yf = at.y1 + c + (t - 1) * p;
  const int g = (at.y0 - 2 * c - (t + b - 2) * p - at.y1) / (n + 1);
  for (int i = 0; i < n; ++i) {
    yf += g;
    DrawLine(at.x0 + c, yf, at.x1 - c, yf, DrawColours[3], PS_SOLID, &dc, 2);
    DrawAnnotation(at.x1 - c - at.z, yf, at.x1 - c - at.z, yf, DrawColours[7], PS_SOLID, &dc, 1, text.c_str(),
                   DrawColours[8], 16, 0, 2, TA_LEFT);
  }
}

void DrawElevation(DeviceContext& dc, const DrawingFrame& f, const BeamDrawing& beam) {
  const BeamSettingsRecord& st = BeamSettings;
  const BeamInputs& in = beam.inputs;
  const CBeamSteelDetail& detail_ = beam.detail;
  const BeamDrawnBars& drawn_ = beam.outcome.drawn;
  const double ZoneLength = beam.outcome.zone;
  const float Lf = static_cast<float>(LengthToMm(in.units));
  const float S = in.span * Lf, D = in.depth * Lf, B = in.breadth * Lf;
  const int W = f.width, H = f.height, cx = f.cx(), cy = f.cy();
  const double s = std::max(1.2 * S / W, 1.5 * D / H);
  if (!(s > 0) || !std::isfinite(s)) return;

  auto X = [&](double x) { return platform::ClampCoordinate(static_cast<long long>(Trunc(x / s)) + cx + 10); };
  auto Y = [&](double y) { return platform::ClampCoordinate(static_cast<long long>(H) - Trunc(y / s) - cy + 370); };
  const int x0 = X(-S / 2.0), y0 = Y(-D / 2.0), x1 = X(S / 2.0), y1 = Y(D / 2.0);

  DrawOutline(dc, x0, y0, x1, y1, platform::Format("%s (%d X %d)", BeamData.BeamId, Trunc(B), Trunc(D)), Trunc(S),
              Trunc(D));
  const int c = Trunc(st.ClearCover / s);
  const int z = Trunc(ZoneLength / s);
  const int P = (x1 - x0) / 3;
  const int v = drawn_.sideFlag && drawn_.sideCount % 2 == 1 ? 12 : 0;

  // Stirrup lines at the ends of the zones and their labels.
  for (int x : {x0 + 2 * c, x0 + z, x1 - z, x1 - 2 * c})
    DrawLine(x, y1 + c - 2, x, y0 - c, DrawColours[2], PS_SOLID, &dc, 2);
  const int ym = ((y0 - c) + (y1 + c - 2)) / 2 + v;
  const int stretch[3][2] = {{x0 + 2 * c, x0 + z}, {x0 + z, x1 - z}, {x1 - z, x1 - 2 * c}};
  for (int k = 0; k < 3; ++k) {
    std::string label =
        platform::Format("%1dLg-%d# @ %d", st.Legs, Trunc(BeamData.ShearDia), DrawnSpacing(beam, k));
    DrawDimension(stretch[k][0], ym, stretch[k][1], ym, DrawColours[4], PS_SOLID, &dc, 1, label.c_str(),
                  DrawColours[5], 15, 1, 0, 0);
  }
  std::string zone = platform::Format("%d", Trunc(ZoneLength));
  DrawDimension(x0, y0 + 20, x0 + z, y0 + 20, DrawColours[4], PS_SOLID, &dc, 1, zone.c_str(), DrawColours[5], 15,
                0, 1, 0);
  DrawDimension(x1 - z, y0 + 20, x1, y0 + 20, DrawColours[4], PS_SOLID, &dc, 1, zone.c_str(), DrawColours[5], 15,
                0, 1, 0);

  if (!detail_.IsDetailed()) return;
  // Main bar layers of the three sections.
  const int p = Trunc((drawn_.minSpacing + BeamData.MainDia) / s);
  const int reach[3][2] = {{x0 + c, x0 + P + c}, {x0 + P - c, x0 + 2 * P + c}, {x0 + 2 * P - c, x0 + 3 * P - c}};
  for (int k = 0; k < 3; ++k) {
    const int a0 = reach[k][0], a1 = reach[k][1];
    for (int face : {FACE_BOTTOM, FACE_TOP}) {
      const int n = detail_.GetLayerCount(face, k);
      for (int l = 1; l <= n; ++l) {
        const char* text = detail_.GetLayerText(face, k, l);
        int y, xa, ye;
        if (face == FACE_BOTTOM) {
          y = y0 - c - 2 - (l - 1) * p;
          xa = a0 + 3 * (a1 - a0) / 4 - (l - 1) * c;
          ye = y + y1 - y0 - 16 * (l - 1);
        } else {
          y = y1 + c + (l - 1) * p;
          xa = a0 + (a1 - a0) / 5 + (l - 1) * c;
          ye = y - c - 16 * (n - l + 1);
        }
        DrawLine(a0, y, a1, y, DrawColours[1], PS_SOLID, &dc, 2);
        DrawAnnotation(xa, y, xa + 20, ye, DrawColours[7], PS_SOLID, &dc, 1, text ? text : "", DrawColours[8], 16,
                       0, 2, TA_LEFT);
      }
    }
  }

  DrawElevationSideBars(dc, beam, ElevationBox{x0, y0, x1, y1, c, z, p});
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
                     const StirrupDefinition* def, double s) {
  const CBeamSteelDetail& detail = beam.detail;
  const int m = at.m, e = at.e, c = at.c;
  std::vector<int> marked(m);
  for (int face : {FACE_BOTTOM, FACE_TOP}) {
    int o = 0;
    const int layers = detail.GetLayerCount(face, k);
    for (int l = 1; l <= layers; ++l) {
      int total = 0, groups = 0, dias[10], counts[10], maxDia = 0;
      if (!detail.GetLayerBars(face, k, l, &total, &groups, dias, counts, 10, &maxDia)) return false;
      if (groups == 0) continue;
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
      // stands beside the section and never on the bars of its layer.
      const char* text = detail.GetLayerText(face, k, l);
      const int xc = at.Left(face, face == FACE_BOTTOM ? m - 1 : 0) + e / 2, yc = top + e / 2;
      DrawAnnotation(xc, yc, xc + c + 10, yc, DrawColours[7], PS_SOLID, &dc, 1, text ? text : "", DrawColours[8], 14,
                     0, 1, TA_LEFT);
      o += Trunc((beam.outcome.drawn.minSpacing + maxDia) / s);
    }
  }
  return true;
}

// Links around the bars of section k (only with an arrangement for the legs
// and bars) and the side-face bars.
void DrawSectionLinks(DeviceContext& dc, const BeamDrawing& beam, int k, const SectionLayout& at,
                      const StirrupDefinition* def, double s) {
  const BeamDrawnBars& drawn = beam.outcome.drawn;
  const int m = at.m, e = at.e, c = at.c;
  // Corner and top-row centres, from the outer layers' positions.
  std::vector<POINT> topRow(m);
  for (int j = 0; j < m; ++j) topRow[m - 1 - j] = POINT{at.Left(FACE_TOP, j) + e / 2, at.y1 + c + e / 2};
  POINT corners[4] = {topRow[0], topRow[m - 1], POINT{at.Left(FACE_BOTTOM, 0) + e / 2, at.y0 - c - e / 2},
                      POINT{at.Left(FACE_BOTTOM, m - 1) + e / 2, at.y0 - c - e / 2}};
  if (def) {
    const int v = drawn.sideFlag && drawn.sideCount % 2 == 1 ? 12 : 0;
    std::string label =
        platform::Format("%1dLg-%d# @ %d", BeamSettings.Legs, Trunc(BeamData.ShearDia), DrawnSpacing(beam, k));
    DrawStirrup(&dc, corners, topRow.data(), nullptr, e, m, def->Count, def->Type, def->First, def->Second,
                STIRRUP_BEAM_LINKS, PS_SOLID, 2, DrawColours[2], 0, 0, 1, label.c_str(), 14, v, nullptr, 0);
  }
  if (drawn.sideFlag && drawn.sideCount > 0) {
    SideFaceBarDrawing side{&dc,
                            corners,
                            Trunc(BeamData.MainDia / s),
                            drawn.sideDia,
                            drawn.sideCount,
                            beam.detail.GetMaxLayerCount(FACE_TOP),
                            beam.detail.GetMaxLayerCount(FACE_BOTTOM),
                            Trunc(drawn.minSpacing / s),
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

  for (int k = 0; k < 3; ++k) {
    const int ok = cx + 30 - W / 2 + k * (W / 3);
    auto X = [&](double x) { return platform::ClampCoordinate(static_cast<long long>(Trunc(x / s)) + ok + 30); };
    // Centred 16 px above the frame's middle: the depth ticks stay below the
    // frame's caption and the section's title above the frame's bottom.
    auto Y = [&](double y) { return platform::ClampCoordinate(static_cast<long long>(H) - Trunc(y / s) - cy + 354); };
    SectionLayout at{X(0), Y(-D / 2.0), X(B), Y(D / 2.0), 0, 0, 0, 0};
    DrawOutline(dc, at.x0, at.y0, at.x1, at.y1, platform::Format("%s %s", BeamData.BeamId, kSectionNames[k]),
                Trunc(B), Trunc(D));
    if (!detail.IsDetailed()) continue;

    at.m = detail.GetMaxBarsInLayer(k);
    if (!beam.stirrups.IsLoaded()) return false;
    if (at.m < 1) continue;
    int err = 0;
    const StirrupDefinition* def = beam.stirrups.Find(st.Legs, at.m, &err);
    at.e = std::max(4, Trunc(BeamData.MainDia / s));
    at.c = Trunc(st.ClearCover / s);
    at.q = at.m > 1 ? static_cast<float>(roundoffF(static_cast<float>(at.x1 - at.x0 - 2 * at.c - at.e) / (at.m - 1)))
                    : 0.0f;
    if (!DrawSectionBars(dc, beam, k, at, def, s)) return false;
    DrawSectionLinks(dc, beam, k, at, def, s);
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
