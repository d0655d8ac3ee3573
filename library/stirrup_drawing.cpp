#include "stirrup_drawing.h"

#include <cstdio>

#include "drawing.h"
#include "drawing_math.h"
#include "helpers.h"
#include "numeric.h"

using engine::SatInt;
using platform::SaturatingInt;

namespace {

// Bends are drawn as chords of this many degrees.
constexpr float kBendStep = 30.0f;

// Coordinates are worked in 64 bits and saturated where they reach the device
// context.
struct P {
  long long x;
  long long y;
};

class StirrupPen {
 public:
  StirrupPen(DeviceContext* dc, int style, int width, COLORREF colour)
      : dc_(dc), style_(style), width_(width), colour_(colour) {}

  void Line(long long x1, long long y1, long long x2, long long y2) {
    dc_->MoveTo(SatInt(x1), SatInt(y1));
    dc_->LineTo(SatInt(x2), SatInt(y2));
  }
  void Bend(long long cx, long long cy, float radius, float from, float to) {
    DrawArc(dc_, SatInt(cx), SatInt(cy), radius, from, to, kBendStep, style_, width_, colour_);
  }

 private:
  DeviceContext* dc_;
  int style_;
  int width_;
  COLORREF colour_;
};

}  // namespace

void DrawStirrup(DeviceContext* dc, const POINT* corners, const POINT* linkBars,
                 const POINT* tieBars, int barSize, int barCount, int entryCount, const int* types,
                 const int* firsts, const int* seconds, int kind, int penStyle, int penWidth,
                 COLORREF colour, int /*unused1*/, int /*unused2*/, int label,
                 const char* labelText, int textSize, int labelOffset, int* covered,
                 int leaderLength) {
  if (!dc || !corners) return;
  HPEN pen = CreatePen(penStyle, penWidth, colour);
  HGDIOBJ oldPen = dc->SelectObject(pen);
  StirrupPen draw(dc, penStyle, penWidth, colour);

  const int e = roundoffF(static_cast<float>(barSize) * 0.5f);
  const long long g = static_cast<long long>(e) + 2;
  const float radius = static_cast<float>(g);
  const long long p = SaturatingInt(static_cast<float>(g) * 0.7071f);
  const long long d = barSize;
  const long long X = corners[1].x;
  const long long Yb = corners[2].y;

  const int coveredIn = covered ? *covered : 0;
  int c = 0;
  if (kind == STIRRUP_CLOSED_TIES || (kind == STIRRUP_LINKS && coveredIn == 0))
    c = AreEndMainBarsCovered(barCount, entryCount, types, firsts, seconds);

  const bool drawable = kind == STIRRUP_CLOSED_TIES || kind == STIRRUP_LINKS || kind == STIRRUP_BEAM_LINKS;
  const POINT* bars = kind == STIRRUP_CLOSED_TIES ? tieBars : linkBars;
  if (drawable && bars && types && firsts && seconds) {
    auto valid = [&](int bar) { return bar >= 1 && bar <= barCount; };
    for (int i = 0; i < entryCount; ++i) {
      const int F = firsts[i];
      const int S = seconds[i];
      const bool twoBars = types[i] == 1;
      if ((kind == STIRRUP_CLOSED_TIES || kind == STIRRUP_LINKS) && coveredIn != 0 &&
          ((F == 1 && S == barCount) || (F == barCount && S == 1)))
        continue;
      // The definitions come from a text file that may lie in the project
      // folder: an entry naming a bar the row does not have is not drawn.
      if (!valid(F) || (twoBars && !valid(S))) continue;
      const P f{bars[F - 1].x, bars[F - 1].y};
      if (kind == STIRRUP_CLOSED_TIES && twoBars) {
        const P s{bars[S - 1].x, bars[S - 1].y};
        draw.Line(f.x, f.y - g, X, f.y - g);
        draw.Bend(f.x, f.y, radius, 90, 180);
        draw.Line(f.x - g, f.y, f.x - g, s.y);
        draw.Bend(s.x, s.y, radius, 180, 270);
        draw.Line(s.x, s.y + g, X, s.y + g);
        draw.Bend(X, s.y, radius, -135, 45);
        draw.Line(X + g, f.y, X + g, s.y);
        draw.Bend(X, f.y, radius, 0, 90);
        draw.Line(X + p, s.y - p, X + p - d, s.y - p - d);
        draw.Line(X - p, s.y + p, X - p - d, s.y + p - d);
      } else if (twoBars) {
        const P s{bars[S - 1].x, bars[S - 1].y};
        draw.Line(f.x, f.y - g, s.x, f.y - g);
        draw.Bend(f.x, f.y, radius, 90, 180);
        draw.Line(f.x - g, f.y, f.x - g, Yb);
        draw.Bend(f.x, Yb, radius, 180, 270);
        draw.Line(f.x, Yb + g, s.x, Yb + g);
        draw.Bend(s.x, Yb, radius, 270, 360);
        draw.Line(s.x + g, s.y, s.x + g, Yb);
        draw.Bend(s.x, s.y, radius, -45, 135);
        draw.Line(s.x + p, s.y + p, s.x + p - d, s.y + p + d);
        draw.Line(s.x - p, s.y - p, s.x - p - d, s.y - p + d);
      } else if (kind == STIRRUP_CLOSED_TIES) {
        draw.Line(f.x, f.y - g, f.x + d, f.y - g);
        draw.Bend(f.x, f.y, radius, 90, 270);
        draw.Line(f.x, f.y + g, X, f.y + g);
        draw.Bend(X, f.y, radius, -90, 45);
        draw.Line(X + p, f.y - p, X + p - d, f.y - p - d);
      } else {
        draw.Line(f.x + g, f.y, f.x + g, f.y + d);
        draw.Bend(f.x, f.y, radius, 0, 180);
        draw.Line(f.x - g, f.y, f.x - g, Yb);
        draw.Bend(f.x, Yb, radius, 180, 315);
        draw.Line(f.x + p, Yb + p, f.x + p + d, Yb + p - d);
      }
    }
  }

  if (label && drawable) {
    const long long top = corners[1].y;
    const long long bottom = corners[3].y;
    long long y;
    if (kind == STIRRUP_BEAM_LINKS) {
      y = (bottom + top) / 2 + labelOffset;
    } else {
      // One bar pitch below the top; a row without bars has no pitch.
      const long long pitch =
          barCount > 0 ? SaturatingInt(static_cast<double>(bottom - top) / barCount) : 0;
      y = top + pitch + labelOffset;
    }
    const long long x = X + e + 2;
    DrawAnnotation(SatInt(x), SatInt(y), SatInt(x + leaderLength + 10), SatInt(y), colour,
                   PS_SOLID, dc, 1, labelText, colour, textSize, 0, 1, TA_LEFT);
  }

  if (covered) *covered = c;
  dc->SelectObject(oldPen);
  DeleteObject(pen);
}

void DrawSideFaceBars(SideFaceBarDrawing r) {
  if (!r.dc || !r.corners) return;
  HPEN pen = CreatePen(r.penStyle, r.penWidth, r.barColour);
  HGDIOBJ oldPen = r.dc->SelectObject(pen);

  const long long b = r.barSize;
  const long long h = r.barSize / 2;
  const long long n = r.pairs;
  const POINT& P0 = r.corners[0];
  const POINT& P1 = r.corners[1];
  const POINT& P2 = r.corners[2];

  char text[64];
  std::snprintf(text, sizeof text, "2-%d# Side-face", r.barDiameter);

  // The spacing divides by the number of gaps, so it is only worked out when
  // there are bars to place.
  if (n > 0) {
    const long long layers = static_cast<long long>(r.topLayers) + r.bottomLayers - 2;
    const long long s = (static_cast<long long>(P2.y) - (b + r.layerGap) * layers - P0.y) / (n + 1);
    const long long o = (static_cast<long long>(r.topLayers) - 1) * (b + r.layerGap);
    for (long long k = 1; k <= n; ++k) {
      const long long yl = P0.y + o + h + k * s;
      const long long yr = P1.y + o + h + k * s;
      DrawEllipse(SatInt(P0.x - h), SatInt(yl), SatInt(P0.x - h + b), SatInt(yl - b), r.dc,
                  r.penStyle, r.barColour, r.barColour);
      DrawEllipse(SatInt(P1.x - h), SatInt(yr), SatInt(P1.x - h + b), SatInt(yr - b), r.dc,
                  r.penStyle, r.barColour, r.barColour);
      if (r.labelledPair == 0)
        DrawAnnotation(P1.x, SatInt(yr - h), SatInt(static_cast<long long>(P1.x) + r.leaderLength + 13),
                       SatInt(yr - h), r.barColour, PS_SOLID, r.dc, 1, text, r.barColour, r.textSize,
                       0, 1, TA_LEFT);
      else if (k == r.labelledPair && r.labelAt)
        *r.labelAt = POINT{P1.x, SatInt(yr - h)};
    }
  }

  r.dc->SelectObject(oldPen);
  DeleteObject(pen);
}
