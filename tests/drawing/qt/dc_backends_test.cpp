#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "drawing.h"
#include "qpainter_dc.h"
#include "recording_dc.h"
#include "stirrup_drawing.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(210, 0, 0);

// An image context that also logs what reaches it, as the recording one does.
class LoggingImageDC : public ImageDC {
 public:
  using ImageDC::ImageDC;
  std::vector<DrawCall> calls;

 protected:
  void DoLine(POINT from, POINT to) override {
    calls.push_back(DrawCall{DrawCall::Line, {from, to}, {}, 0, State()});
    ImageDC::DoLine(from, to);
  }
  void DoRectangle(const RECT& r) override {
    calls.push_back(DrawCall{DrawCall::Rectangle, {{r.left, r.top}, {r.right, r.bottom}}, {}, 0, State()});
    ImageDC::DoRectangle(r);
  }
  void DoEllipse(const RECT& r) override {
    calls.push_back(DrawCall{DrawCall::Ellipse, {{r.left, r.top}, {r.right, r.bottom}}, {}, 0, State()});
    ImageDC::DoEllipse(r);
  }
  void DoPolygon(const std::vector<POINT>& points) override {
    calls.push_back(DrawCall{DrawCall::Polygon, points, {}, 0, State()});
    ImageDC::DoPolygon(points);
  }
  COLORREF DoSetPixel(int x, int y, COLORREF c) override {
    calls.push_back(DrawCall{DrawCall::Pixel, {{x, y}}, {}, c, State()});
    return ImageDC::DoSetPixel(x, y, c);
  }
  void DoTextOut(int x, int y, std::string_view text) override {
    calls.push_back(DrawCall{DrawCall::Text, {{x, y}}, std::string(text), 0, State()});
    ImageDC::DoTextOut(x, y, text);
  }
};

// A beam section with its link, side-face bars, a dimension and a leader.
void DrawSection(DeviceContext* dc) {
  const POINT corners[4] = {{60, 60}, {160, 60}, {60, 260}, {160, 260}};
  const POINT bars[3] = {{60, 60}, {110, 60}, {160, 60}};
  DrawRectangle(40, 40, 181, 281, 0, dc, RGB(0, 0, 180), kWhite, 1);
  for (const POINT& p : bars) DrawEllipse(p.x - 8, p.y - 8, p.x + 8, p.y + 8, dc, PS_SOLID, kRed, kRed);
  const int types[] = {1, 0};
  const int firsts[] = {1, 2};
  const int seconds[] = {3, 0};
  int covered = 0;
  DrawStirrup(dc, corners, bars, bars, 16, 3, 2, types, firsts, seconds, STIRRUP_BEAM_LINKS, PS_SOLID, 2,
              RGB(255, 153, 9), 0, 0, 1, "3Lg-8# @ 150", 14, 0, &covered, 0);
  DrawSideFaceBars(SideFaceBarDrawing{dc, corners, 12, 12, 2, 1, 1, 4, PS_SOLID, 1, RGB(191, 92, 1),
                                      0, 0, 14, 0});
  DrawDimension(40, 281, 181, 281, RGB(146, 66, 103), PS_SOLID, dc, 1, "300", RGB(112, 36, 66), 14, 0, 1, 0);
  DrawDimension(20, 40, 20, 281, RGB(146, 66, 103), PS_DASH, dc, 1, "600", RGB(112, 36, 66), 14, 1, 1, 0);
  DrawAnnotation(110, 160, 200, 120, RGB(109, 160, 0), PS_DOT, dc, 1, "Section", RGB(0, 150, 0), 14, 0, 1, 0);
  const POINT tri[] = {{250, 20}, {290, 20}, {270, 50}};
  DrawPolygon(tri, 3, dc, PS_SOLID, kBlack, RGB(0, 125, 0), 0, 0, 1);
  DrawArc(dc, 250, 200, 30.0f, 0.0f, 180.0f, 30.0f, PS_SOLID, 1, kBlack);
  DrawPoint(5, 5, kRed, dc);
}

bool SameCall(const DrawCall& a, const DrawCall& b) {
  return a.kind == b.kind && a.points == b.points && a.text == b.text && a.color == b.color &&
         a.state == b.state;
}

TEST(QPainterBackend, ReceivesTheSameCallsAsTheRecordingOne) {
  RecordingDC recorded;
  LoggingImageDC painted(320, 320);
  DrawSection(&recorded);
  DrawSection(&painted);
  ASSERT_EQ(painted.calls.size(), recorded.calls.size());
  for (size_t i = 0; i < recorded.calls.size(); ++i) EXPECT_TRUE(SameCall(painted.calls[i], recorded.calls[i])) << i;

  // Every thin solid line left ink at its first pixel.
  for (const DrawCall& c : recorded.Of(DrawCall::Line)) {
    if (c.state.pen.width > 1 || c.state.pen.style != PS_SOLID || c.points[0] == c.points[1]) continue;
    EXPECT_NE(painted.PixelAt(c.points[0].x, c.points[0].y), kWhite)
        << c.points[0].x << "," << c.points[0].y;
  }
  // Bars are filled, the tie's wide legs are painted, the label has ink.
  EXPECT_EQ(painted.PixelAt(110, 60), kRed);
  EXPECT_EQ(painted.PixelAt(110, 50), RGB(255, 153, 9));  // top leg at 60 - (8 + 2)
  EXPECT_EQ(painted.PixelAt(5, 5), kRed);
  int ink = 0;
  for (int x = 185; x < 320; ++x)
    for (int y = 140; y < 175; ++y) ink += painted.PixelAt(x, y) != kWhite;
  EXPECT_GT(ink, 20);
}

TEST(QPainterBackend, ThinLinesAndShapesArePixelExact) {
  ImageDC dc(100, 100);
  dc.MoveTo(10, 10);
  dc.LineTo(50, 10);
  for (int x = 10; x < 50; ++x) EXPECT_EQ(dc.PixelAt(x, 10), kBlack) << x;
  EXPECT_EQ(dc.PixelAt(50, 10), kWhite);  // the end pixel is not drawn
  EXPECT_EQ(dc.PixelAt(9, 10), kWhite);

  dc.MoveTo(10, 20);
  dc.LineTo(20, 30);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(dc.PixelAt(10 + i, 20 + i), kBlack) << i;
  EXPECT_EQ(dc.PixelAt(20, 30), kWhite);

  // Rectangle right and bottom exclusive, filled inside the outline.
  HBRUSH brush = CreateSolidBrush(kRed);
  HGDIOBJ old = dc.SelectObject(brush);
  dc.Rectangle(60, 60, 70, 70);
  dc.SelectObject(old);
  DeleteObject(brush);
  EXPECT_EQ(dc.PixelAt(60, 60), kBlack);
  EXPECT_EQ(dc.PixelAt(69, 69), kBlack);
  EXPECT_EQ(dc.PixelAt(70, 70), kWhite);
  EXPECT_EQ(dc.PixelAt(65, 65), kRed);

  dc.Ellipse(20, 60, 40, 80);
  EXPECT_EQ(dc.PixelAt(30, 60), kBlack);
  EXPECT_EQ(dc.PixelAt(30, 79), kBlack);
  EXPECT_EQ(dc.PixelAt(30, 80), kWhite);
  EXPECT_EQ(dc.PixelAt(30, 70), kWhite);  // the stock white brush
}

// Thin lines are painted as runs of pixels: for every slope, one pixel per
// step along the major axis, each the nearest to the exact line, the end
// pixel left out; a dashed line of any slope keeps its pattern across the
// steps where the line moves sideways.
TEST(QPainterBackend, ThinLinesOfEverySlopeKeepOnePixelPerStepOnTheLine) {
  const POINT ends[] = {{40, 0}, {40, 7},  {40, 20},  {40, 39},  {40, 40},
                        {7, 40}, {0, 40}, {-40, 13}, {13, -40}, {-29, -31}};
  for (const POINT& d : ends) {
    for (int style : {PS_SOLID, PS_DASH}) {
      ImageDC dc(120, 120);
      dc.SetBkMode(TRANSPARENT);
      DrawLine(60, 60, 60 + d.x, 60 + d.y, kBlack, style, &dc, 1);
      const int n = std::max(std::abs(d.x), std::abs(d.y));
      const bool xMajor = std::abs(d.x) >= std::abs(d.y);
      int drawn = 0, expected = 0;
      for (int i = 0; i < n; ++i) {
        if (style == PS_SOLID || i % 24 < 18) ++expected;  // dash 18 on, 6 off
        const double minor = (xMajor ? d.y : d.x) * static_cast<double>(i) / n;
        for (int m = -2; m <= 2; ++m) {
          const int along = 60 + (xMajor ? (d.x < 0 ? -i : i) : (d.y < 0 ? -i : i));
          const int side = 60 + static_cast<int>(std::lround(minor)) + m;
          const int x = xMajor ? along : side, y = xMajor ? side : along;
          if (dc.PixelAt(x, y) != kBlack) continue;
          ++drawn;
          EXPECT_LE(std::abs(side - 60 - minor), 0.5) << d.x << "," << d.y << " step " << i;
        }
      }
      EXPECT_EQ(drawn, expected) << d.x << "," << d.y << " style " << style;
      EXPECT_EQ(dc.PixelAt(60 + d.x, 60 + d.y), kWhite) << d.x << "," << d.y;
    }
  }
}

TEST(QPainterBackend, StyledPensFillTheirGapsInOpaqueMode) {
  ImageDC dc(100, 20);
  DrawLine(0, 5, 60, 5, kBlack, PS_DASH, &dc, 1);  // opaque by default, gaps in the line's gap colour
  for (int x = 0; x < 18; ++x) EXPECT_EQ(dc.PixelAt(x, 5), kBlack) << x;
  for (int x = 18; x < 24; ++x) EXPECT_EQ(dc.PixelAt(x, 5), kLineGapColour) << x;
  EXPECT_EQ(dc.PixelAt(24, 5), kBlack);

  dc.SetBkMode(TRANSPARENT);
  DrawLine(0, 10, 60, 10, kBlack, PS_DOT, &dc, 1);
  EXPECT_EQ(dc.PixelAt(0, 10), kBlack);
  EXPECT_EQ(dc.PixelAt(3, 10), kWhite);
  EXPECT_EQ(dc.PixelAt(6, 10), kBlack);
}

TEST(QPainterBackend, XorDrawingUndoesItself) {
  ImageDC dc(60, 60);
  DrawRectangle(0, 0, 60, 30, 1, &dc, kRed, kRed, 1);
  const QImage before = dc.Image().copy();
  dc.SetROP2(R2_NOTXORPEN);
  for (int pass = 0; pass < 2; ++pass) {
    dc.MoveTo(5, 5);
    dc.LineTo(55, 55);
    dc.MoveTo(30, 0);
    dc.LineTo(30, 60);
    if (pass == 0) {
      EXPECT_EQ(dc.PixelAt(40, 40), kBlack);  // black pen on white shows black
      EXPECT_EQ(dc.PixelAt(30, 50), kBlack);
      EXPECT_NE(dc.PixelAt(30, 10), kRed);
    }
  }
  EXPECT_EQ(dc.Image(), before);
}

TEST(QPainterBackend, TextUsesTheCellHeightAndTopReference) {
  LOGFONT lf;
  lf.lfHeight = 16;
  lf.lfFaceName = "Arial";
  const QFont font = QPainterDC::FontFor(lf);
  EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
  const QFontMetrics m(font);
  EXPECT_NEAR(m.ascent() + m.descent(), 16, 1);

  ImageDC dc(200, 200);
  HFONT f = CreateFontIndirect(lf);
  HGDIOBJ old = dc.SelectObject(f);
  const SIZE extent = dc.GetTextExtent("Section");
  EXPECT_NEAR(extent.cy, 16, 1);
  EXPECT_GT(extent.cx, 30);
  dc.SelectObject(old);
  DeleteObject(f);

  auto inkIn = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int x = std::max(x0, 0); x < std::min(x1, 200); ++x)
      for (int y = std::max(y0, 0); y < std::min(y1, 200); ++y) n += dc.PixelAt(x, y) != kWhite;
    return n;
  };
  DrawWindowText(&dc, 16, kBlack, 20, 20, 0, "HHHH", 0, TA_LEFT);
  EXPECT_GT(inkIn(20, 20, 80, 36), 20);
  EXPECT_EQ(inkIn(0, 0, 200, 19), 0);  // nothing above the top of the cell
  EXPECT_EQ(inkIn(0, 20, 19, 40), 0);  // nothing left of the reference

  // Vertical text reads upwards from the reference: above it, right of it.
  DrawWindowText(&dc, 16, kBlack, 100, 190, 1, "HHHH", 0, TA_LEFT);
  EXPECT_GT(inkIn(100, 120, 117, 190), 20);
  EXPECT_EQ(inkIn(100, 191, 200, 200), 0);
  EXPECT_EQ(inkIn(81, 100, 99, 200), 0);

  // Right alignment ends the text at the reference.
  DrawWindowText(&dc, 16, kBlack, 180, 60, 0, "HHHH", 0, TA_RIGHT);
  EXPECT_GT(inkIn(120, 60, 181, 76), 20);
  EXPECT_EQ(inkIn(182, 60, 200, 76), 0);
}

// A polyline paints what its segments drawn one by one paint: thin pens pixel
// for pixel (each inner point once, the last one left out), wide pens the same
// band with round joins; the recording backend logs it as one call.
TEST(QPainterBackend, APolylinePaintsItsSegmentsInOneStroke) {
  const POINT chain[] = {{10, 60}, {30, 20}, {30, 70}, {60, 70}, {90, 15}, {110, 40}};
  const int n = static_cast<int>(std::size(chain));
  for (int width : {1, 2, 3}) {
    ImageDC whole(120, 90), pieces(120, 90);
    for (ImageDC* dc : {&whole, &pieces}) {
      HPEN pen = CreatePen(PS_SOLID, width, kRed);
      HGDIOBJ old = dc->SelectObject(pen);
      if (dc == &whole) {
        EXPECT_EQ(dc->Polyline(chain, n), 1);
      } else {
        dc->MoveTo(chain[0].x, chain[0].y);
        for (int i = 1; i < n; ++i) dc->LineTo(chain[i].x, chain[i].y);
      }
      dc->SelectObject(old);
      DeleteObject(pen);
    }
    int differing = 0, inked = 0;
    for (int x = 0; x < 120; ++x)
      for (int y = 0; y < 90; ++y) {
        differing += whole.PixelAt(x, y) != pieces.PixelAt(x, y);
        inked += whole.PixelAt(x, y) == kRed;
      }
    if (width == 1) {
      EXPECT_EQ(differing, 0);
      EXPECT_EQ(whole.PixelAt(110, 40), kWhite);  // the last point left out
    } else {
      EXPECT_LE(differing, 4 * n) << width;  // only about the joins and the last end
    }
    EXPECT_GT(inked, 150) << width;
  }

  RecordingDC recorded;
  HPEN pen = CreatePen(PS_SOLID, 2, kRed);
  HGDIOBJ old = recorded.SelectObject(pen);
  recorded.Polyline(chain, n);
  EXPECT_EQ(recorded.Polyline(chain, 1), 0);  // one point is no line
  recorded.SelectObject(old);
  DeleteObject(pen);
  ASSERT_EQ(recorded.calls.size(), 1u);
  EXPECT_EQ(recorded.calls[0].kind, DrawCall::Polyline);
  EXPECT_EQ(recorded.calls[0].points, std::vector<POINT>(chain, chain + n));
  EXPECT_EQ(recorded.calls[0].state.pen.width, 2);
}

TEST(QPainterBackend, WildCoordinatesAreSafe) {
  ImageDC dc(50, 50);
  DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kBlack, PS_DASH, &dc, 1);
  EXPECT_EQ(dc.PixelAt(25, 25), kBlack);
  DrawLine(INT_MIN, 0, INT_MAX, 40, kRed, PS_SOLID, &dc, 3);
  DrawRectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1, &dc, kRed, kRed, 1);
  EXPECT_EQ(dc.PixelAt(10, 10), kRed);
  DrawEllipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX, &dc, PS_SOLID, kBlack, kBlack);
  const POINT wild[] = {{INT_MIN, 0}, {INT_MAX, 0}, {0, INT_MAX}};
  DrawPolygon(wild, 3, &dc, PS_SOLID, kBlack, kBlack, 0, 0, 1);
  for (int width : {1, 3}) {
    HPEN pen = CreatePen(PS_SOLID, width, kRed);
    HGDIOBJ old = dc.SelectObject(pen);
    dc.Polyline(wild, 3);
    dc.SelectObject(old);
    DeleteObject(pen);
  }
  DrawWindowText(&dc, INT_MAX, kBlack, INT_MIN, INT_MAX, 1, "x", 0, 0);
}

}  // namespace
