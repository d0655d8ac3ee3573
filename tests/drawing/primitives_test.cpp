#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "draw_test_util.h"
#include "drawing.h"

namespace {

constexpr COLORREF kRed = RGB(210, 0, 0);
constexpr COLORREF kGreen = RGB(0, 150, 0);

TEST(DrawArc, QuarterCircleInThirtyDegreeChords) {
  RecordingDC dc;
  EXPECT_NE(DrawArc(&dc, 0, 0, 10.0f, 0.0f, 90.0f, 30.0f, PS_DASH, 3, kRed), 0);
  EXPECT_EQ(Lines(dc), Chain({{10, 0}, {8, -5}, {4, -8}, {0, -10}}));
  for (const DrawCall& c : dc.calls) {
    // Each chord carries the caller's style, width and colour.
    EXPECT_EQ(c.state.pen, (PenSpec{PS_DASH, 3, kRed}));
  }
}

TEST(DrawArc, RunsClockwiseWhenTheEndAngleIsSmaller) {
  RecordingDC dc;
  DrawArc(&dc, 100, 50, 10.0f, 90.0f, 0.0f, 30.0f, PS_SOLID, 1, kRed);
  EXPECT_EQ(Lines(dc), Chain({{100, 40}, {104, 42}, {108, 45}, {110, 50}}));
}

// Sine and cosine in single precision: the quarter points are exact, so a
// half circle of radius 10 ends 10 pixels left of the centre, not 9, and the
// three-quarter point lies 10 pixels below.
TEST(DrawArc, QuarterPointsAreExact) {
  RecordingDC dc;
  DrawArc(&dc, 0, 0, 10.0f, 0.0f, 270.0f, 90.0f, PS_SOLID, 1, kRed);
  EXPECT_EQ(Lines(dc), Chain({{10, 0}, {0, -10}, {-10, 0}, {0, 10}}));
}

TEST(DrawArc, UnusableStepsDrawNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float step : {100.0f, 0.0f, -30.0f, nan}) {
    RecordingDC dc;
    const int live = LiveGdiObjectCount();
    EXPECT_NE(DrawArc(&dc, 0, 0, 10.0f, 0.0f, 90.0f, step, PS_SOLID, 1, kRed), 0) << step;
    EXPECT_TRUE(dc.calls.empty()) << step;
    EXPECT_EQ(LiveGdiObjectCount(), live);
  }
}

TEST(DrawArc, WildRadiusSaturatesInsteadOfOverflowing) {
  RecordingDC dc;
  DrawArc(&dc, 2147483000, 0, 1e30f, 0.0f, 90.0f, 90.0f, PS_SOLID, 1, kRed);
  ASSERT_EQ(dc.calls.size(), 1u);
  EXPECT_EQ(dc.calls[0].points[0].x, 2147483647);
}

struct DimensionCase {
  const char* name;
  int x1, y1, x2, y2, size, side, offset, placement;
  std::vector<Seg> lines;  // dimension line, extension, tick, extension, tick
  POINT text;
  unsigned align;
  int escapement;
};

TEST(DrawDimension, GeometryOfEachPlacementAndOrientation) {
  const std::vector<Seg> horizontal = {{100, 212, 300, 212}, {100, 222, 100, 202}, {95, 217, 105, 207},
                                       {300, 222, 300, 202}, {295, 217, 305, 207}};
  const std::vector<Seg> vertical = {{32, 100, 32, 300}, {17, 100, 47, 100}, {25, 107, 39, 93},
                                     {17, 300, 47, 300}, {25, 307, 39, 293}};
  const DimensionCase cases[] = {
      // Size 10, offset down by trunc(10 x 1.2) = 12.
      {"horizontal centred", 100, 200, 300, 200, 10, 0, 1, 0, horizontal, {200, 202}, TA_CENTER, 0},
      {"horizontal beyond the end", 100, 200, 300, 200, 10, 0, 1, 1, horizontal, {305, 207}, TA_LEFT, 0},
      {"horizontal before the start", 100, 200, 300, 200, 10, 0, 1, 2, horizontal, {95, 207}, TA_RIGHT, 0},
      // Size 15, offset to the left by trunc(15 x 1.2) = 18.
      {"vertical centred", 50, 100, 50, 300, 15, 1, 1, 0, vertical, {17, 200}, TA_CENTER, 900},
      {"vertical beyond the end", 50, 100, 50, 300, 15, 1, 1, 1, vertical, {25, 293}, TA_LEFT, 900},
      {"vertical before the start", 50, 100, 50, 300, 15, 1, 1, 2, vertical, {25, 107}, TA_RIGHT, 900},
      // Without offset the dimension stays on the points; side up moves up.
      {"horizontal in place", 0, 50, 40, 50, 10, 1, 0, 0,
       {{0, 50, 40, 50}, {0, 60, 0, 40}, {-5, 55, 5, 45}, {40, 60, 40, 40}, {35, 55, 45, 45}}, {20, 40}, TA_CENTER, 0},
      {"horizontal offset up", 0, 50, 40, 50, 10, 1, 1, 0,
       {{0, 38, 40, 38}, {0, 48, 0, 28}, {-5, 43, 5, 33}, {40, 48, 40, 28}, {35, 43, 45, 33}}, {20, 28}, TA_CENTER, 0},
      // Equal points still make a vertical dimension with rotated text.
      {"single point", 60, 70, 60, 70, 10, 0, 1, 0,
       {{72, 70, 72, 70}, {62, 70, 82, 70}, {67, 75, 77, 65}, {62, 70, 82, 70}, {67, 75, 77, 65}}, {62, 70}, TA_CENTER, 900},
  };
  for (const DimensionCase& k : cases) {
    SCOPED_TRACE(k.name);
    RecordingDC dc;
    DrawDimension(k.x1, k.y1, k.x2, k.y2, kRed, PS_SOLID, &dc, 1, "2500", kGreen, k.size, k.side,
                  k.offset, k.placement);
    EXPECT_EQ(Kinds(dc), (std::vector<DrawCall::Kind>{DrawCall::Line, DrawCall::Text, DrawCall::Line,
                                                      DrawCall::Line, DrawCall::Line, DrawCall::Line}));
    EXPECT_EQ(Lines(dc), k.lines);
    const DrawCall text = dc.Of(DrawCall::Text).at(0);
    EXPECT_EQ(text.points[0], k.text);
    EXPECT_EQ(text.text, "2500");
    EXPECT_EQ(text.state.textAlign, k.align);
    EXPECT_EQ(text.state.font.lfEscapement, k.escapement);
    EXPECT_EQ(text.state.font.lfHeight, k.size);
    EXPECT_EQ(text.state.font.lfUnderline, 0);
    EXPECT_EQ(text.state.textColor, kGreen);
    for (const DrawCall& c : dc.Of(DrawCall::Line)) EXPECT_EQ(c.state.pen.color, kRed);
  }
}

// A fitted figure stands between the ends only where it clears both ticks:
// each reaches half the text size past its end and its pen half its width
// further, with a pixel free before the figure. At the shortest such length
// it is centred; a pixel shorter, it stands beyond the right or upper end.
TEST(DrawDimension, FittedFigureStandsBetweenTheTicksOnlyWhereItClearsThem) {
  RecordingDC probe;
  const int w = WindowTextExtent(&probe, 15, "500").cx;
  const struct {
    int pen, length;
    bool vertical;
    unsigned align;
  } cases[] = {
      // Size 15: ticks reach 7; a pen of 1 adds 1, of 3 adds 2; 1 free.
      {1, w + 2 * 9, false, TA_CENTER}, {1, w + 2 * 9 - 1, false, TA_LEFT},
      {3, w + 2 * 10, false, TA_CENTER}, {3, w + 2 * 10 - 1, false, TA_LEFT},
      {1, w + 2 * 9, true, TA_CENTER},  {1, w + 2 * 9 - 1, true, TA_LEFT},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "pen " << k.pen << " length " << k.length << (k.vertical ? " upright" : ""));
    RecordingDC dc;
    if (k.vertical)
      DrawDimension(50, 100 + k.length, 50, 100, kRed, PS_SOLID, &dc, k.pen, "500", kGreen, 15, 0, 0,
                    kDimensionTextFitted);
    else
      DrawDimension(100 + k.length, 50, 100, 50, kRed, PS_SOLID, &dc, k.pen, "500", kGreen, 15, 0, 0,
                    kDimensionTextFitted);
    const DrawCall text = dc.Of(DrawCall::Text).at(0);
    EXPECT_EQ(text.state.textAlign, k.align);
    // Beyond the right end of the line, or above its upper end.
    if (k.align == TA_LEFT) {
      EXPECT_EQ(text.points[0], k.vertical ? (POINT{43, 93}) : (POINT{107 + k.length, 43}));
    }
  }
}

TEST(DrawAnnotation, LabelPositionForEachShiftAndSide) {
  struct Case {
    int side, shift;
    Seg shoulder;
    POINT text;
    int escapement;
  };
  const Case cases[] = {
      // Size 14: t = 0, 7, 14; the label moves by trunc(0.1 t) along the shoulder.
      {0, 0, {50, 40, 64, 40}, {64, 40}, 0},   {0, 1, {50, 40, 64, 40}, {64, 33}, 0},
      {0, 2, {50, 40, 64, 40}, {65, 26}, 0},   {1, 0, {50, 40, 50, 26}, {50, 26}, 900},
      {1, 1, {50, 40, 50, 26}, {43, 26}, 900}, {1, 2, {50, 40, 50, 26}, {36, 25}, 900},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " shift " << k.shift);
    RecordingDC dc;
    EXPECT_EQ(DrawAnnotation(10, 10, 50, 40, kRed, PS_DOT, &dc, 2, "4-16#", kGreen, 14, k.side,
                             k.shift, TA_RIGHT),
              0);
    EXPECT_EQ(Lines(dc), (std::vector<Seg>{{10, 10, 50, 40}, k.shoulder}));
    const DrawCall text = dc.Of(DrawCall::Text).at(0);
    EXPECT_EQ(text.points[0], k.text);
    EXPECT_EQ(text.state.font.lfEscapement, k.escapement);
    EXPECT_EQ(text.state.textAlign, TA_RIGHT);
    EXPECT_EQ(dc.Of(DrawCall::Line)[1].state.pen, (PenSpec{PS_DOT, 2, kRed}));
  }
}

TEST(AreEndMainBarsCovered, NeedsBothEndsAmongFirstAndSecondBars) {
  struct Case {
    int last, count;
    std::vector<int> firsts, seconds;
    int expected;
  };
  const Case cases[] = {
      {4, 2, {1, 2}, {3, 4}, 1},  // bar 1 first, bar 4 second
      {4, 2, {1, 2}, {2, 3}, 0},  // no end bar among the seconds
      {4, 2, {2, 3}, {1, 0}, 0},  // no end bar among the firsts
      {4, 2, {4, 2}, {3, 4}, 1},  // the last bar on both sides counts
      {4, 0, {1}, {4}, 0},        // no entries
      {4, -1, {1}, {4}, 0},
  };
  const int types[] = {1, 1};
  for (const Case& k : cases)
    EXPECT_EQ(AreEndMainBarsCovered(k.last, k.count, types, k.firsts.data(), k.seconds.data()), k.expected)
        << k.last << " " << k.count;
}

TEST(ScaleFixedPoint, MovesPointsRelativeToTheFixedPoint) {
  Point3F pts[2] = {{10, 20, 30}, {0, 0, 0}};
  ScaleFixedPoint(pts, 2, 4, 6, 0.5f, 2);
  EXPECT_FLOAT_EQ(pts[0].x, 6);
  EXPECT_FLOAT_EQ(pts[0].y, 12);
  EXPECT_FLOAT_EQ(pts[0].z, 18);
  EXPECT_FLOAT_EQ(pts[1].x, 1);
  EXPECT_FLOAT_EQ(pts[1].y, 2);
  EXPECT_FLOAT_EQ(pts[1].z, 3);
}

TEST(WindowText, LongTextIsCutToTheBuffer) {
  RecordingDC dc;
  dc.SetTextAlign(TA_CENTER);
  const std::string longText(400, 'x');
  EXPECT_EQ(WindowText(&dc, 12, kRed, 30, 100, "%s and %d", longText.c_str(), 7), 149);
  const DrawCall text = dc.Of(DrawCall::Text).at(0);
  EXPECT_EQ(text.text, std::string(149, 'x'));
  EXPECT_EQ(text.points[0], (POINT{30, 88}));
  EXPECT_EQ(text.state.textAlign, TA_CENTER);
  EXPECT_EQ(text.state.font.lfEscapement, 0);
  EXPECT_EQ(text.state.font.lfFaceName, "Arial");

  EXPECT_EQ(WindowText(&dc, 12, kRed, 0, 0, "%d-%d#", 4, 16), 5);
  EXPECT_EQ(dc.Of(DrawCall::Text).at(1).text, "4-16#");
}

// A non-ASCII identifier reaches the device context as typed (UTF-8); a text
// beyond the buffer loses whole characters only.
TEST(WindowText, Utf8TextIsCutBetweenCharacters) {
  RecordingDC dc;
  const std::string ae = "\xC3\xA4";
  EXPECT_EQ(WindowText(&dc, 12, kRed, 0, 0, "%s (%d X %d)", ("Tr" + ae + "ger1").c_str(), 230, 450), 20);
  EXPECT_EQ(dc.Of(DrawCall::Text).at(0).text, "Tr" + ae + "ger1 (230 X 450)");
  std::string many;
  for (int i = 0; i < 100; ++i) many += ae;  // the 149th byte is the first half of an ä
  EXPECT_EQ(WindowText(&dc, 12, kRed, 0, 0, "%s", many.c_str()), 148);
  EXPECT_EQ(dc.Of(DrawCall::Text).at(1).text, many.substr(0, 148));
}

TEST(Shapes, PensAndBrushesFollowTheFlags) {
  RecordingDC dc;
  DrawRectangle(0, 0, 10, 10, 1, &dc, kRed, kGreen, 2);
  DrawRectangle(0, 0, 10, 10, 0, &dc, kRed, kGreen, 1);
  const POINT tri[] = {{0, 0}, {10, 0}, {5, 8}};
  DrawPolygon(tri, 3, &dc, PS_DASH, kRed, kGreen, 0, 1, 3);
  DrawPolygon(tri, 3, &dc, PS_DASH, kRed, kGreen, 1, 0, 3);
  DrawEllipse(0, 0, 10, 10, &dc, PS_DOT, kRed, kGreen);
  EXPECT_EQ(DrawPoint(3, 4, kRed, &dc), kRed);
  ASSERT_EQ(dc.calls.size(), 6u);
  EXPECT_EQ(dc.calls[0].state.pen, (PenSpec{PS_SOLID, 2, kRed}));
  EXPECT_EQ(dc.calls[0].state.brush, (BrushSpec{false, kGreen}));
  EXPECT_TRUE(dc.calls[1].state.brush.hollow);
  EXPECT_EQ(dc.calls[2].state.pen.style, PS_NULL);
  EXPECT_EQ(dc.calls[2].state.brush, (BrushSpec{false, kGreen}));
  EXPECT_EQ(dc.calls[2].points, std::vector<POINT>(tri, tri + 3));
  EXPECT_EQ(dc.calls[3].state.pen, (PenSpec{PS_DASH, 3, kRed}));
  EXPECT_TRUE(dc.calls[3].state.brush.hollow);
  EXPECT_EQ(dc.calls[4].state.pen, (PenSpec{PS_DOT, 1, kRed}));
  EXPECT_EQ(dc.calls[4].state.brush, (BrushSpec{false, kGreen}));
  EXPECT_EQ(dc.calls[5].kind, DrawCall::Pixel);
}

// Every primitive leaves the context's objects and text settings as it found
// them, deletes what it created, and draws text with a transparent background.
TEST(StateDiscipline, PrimitivesRestoreTheContext) {
  const POINT tri[] = {{0, 0}, {10, 0}, {5, 8}};
  struct Primitive {
    const char* name;
    std::function<void(DeviceContext*)> draw;
    bool drawsLines;
  };
  const Primitive primitives[] = {
      {"line", [](DeviceContext* dc) { DrawLine(0, 0, 5, 5, kRed, PS_DASH, dc, 1); }, true},
      {"rectangle", [](DeviceContext* dc) { DrawRectangle(0, 0, 5, 5, 1, dc, kRed, kGreen, 1); }, false},
      {"polygon", [&](DeviceContext* dc) { DrawPolygon(tri, 3, dc, PS_SOLID, kRed, kGreen, 0, 0, 1); }, false},
      {"ellipse", [](DeviceContext* dc) { DrawEllipse(0, 0, 5, 5, dc, PS_SOLID, kRed, kGreen); }, false},
      {"arc", [](DeviceContext* dc) { DrawArc(dc, 0, 0, 9, 0, 90, 30, PS_SOLID, 2, kRed); }, true},
      {"window text", [](DeviceContext* dc) { WindowText(dc, 12, kRed, 5, 5, "%s", "abc"); }, false},
      {"text", [](DeviceContext* dc) { DrawWindowText(dc, 12, kRed, 5, 5, 1, "abc", 1, TA_RIGHT); }, false},
      {"dimension", [](DeviceContext* dc) { DrawDimension(0, 0, 50, 0, kRed, PS_SOLID, dc, 1, "50", kGreen, 10, 0, 1, 0); }, true},
      {"annotation", [](DeviceContext* dc) { DrawAnnotation(0, 0, 20, 20, kRed, PS_SOLID, dc, 1, "x", kGreen, 10, 1, 1, 0); }, true},
  };
  for (const Primitive& p : primitives) {
    SCOPED_TRACE(p.name);
    RecordingDC dc;
    HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    HFONT font = CreateFont(20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Courier");
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    dc.SelectObject(font);
    dc.SetTextColor(RGB(7, 8, 9));
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(10, 11, 12));
    dc.SetTextAlign(TA_CENTER);
    const int live = LiveGdiObjectCount();

    p.draw(&dc);

    EXPECT_EQ(dc.GetCurrentObject(GdiKind::Pen), pen);
    EXPECT_EQ(dc.GetCurrentObject(GdiKind::Brush), brush);
    EXPECT_EQ(dc.GetCurrentObject(GdiKind::Font), font);
    EXPECT_EQ(dc.State().pen, pen->pen);
    EXPECT_EQ(dc.State().font, font->font);
    EXPECT_EQ(dc.GetTextColor(), RGB(7, 8, 9));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetTextAlign(), TA_CENTER);
    // Lines leave the colour of the pen gaps behind; nothing else touches it.
    EXPECT_EQ(dc.GetBkColor(), p.drawsLines ? kLineGapColour : RGB(10, 11, 12));
    EXPECT_EQ(LiveGdiObjectCount(), live);
    for (const DrawCall& c : dc.Of(DrawCall::Text)) {
      EXPECT_EQ(c.state.bkMode, TRANSPARENT);
      EXPECT_EQ(c.state.font.lfFaceName, "Arial");
      EXPECT_EQ(c.state.font.lfWeight, FW_DONTCARE);
    }
    dc.SelectObject(GetStockObject(BLACK_PEN));
    dc.SelectObject(GetStockObject(WHITE_BRUSH));
    dc.SelectObject(GetStockObject(SYSTEM_FONT));
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(font);
  }
}

TEST(DrawWindowText, VerticalUnderlinedText) {
  RecordingDC dc;
  DrawWindowText(&dc, 16, kGreen, 40, 60, 1, "Section A-A", 1, TA_CENTER);
  const DrawCall text = dc.Of(DrawCall::Text).at(0);
  EXPECT_EQ(text.points[0], (POINT{40, 60}));
  EXPECT_EQ(text.state.font.lfEscapement, 900);
  EXPECT_EQ(text.state.font.lfUnderline, 1);
  EXPECT_EQ(text.state.font.lfHeight, 16);
  EXPECT_EQ(text.state.textColor, kGreen);
  EXPECT_EQ(text.state.textAlign, TA_CENTER);
}

TEST(DrawLine, LeavesGapColourAndPosition) {
  RecordingDC dc;
  EXPECT_NE(DrawLine(3, 4, 30, 40, kRed, PS_DASHDOT, &dc, 1), 0);
  const DrawCall line = dc.calls.at(0);
  EXPECT_EQ(line.state.bkColor, kLineGapColour);
  EXPECT_EQ(line.state.pen, (PenSpec{PS_DASHDOT, 1, kRed}));
  EXPECT_EQ(dc.GetCurrentPosition(), (POINT{30, 40}));
}

}  // namespace

namespace {
TEST(RecordingDC, ApproximateExtentOfTheMostNegativeHeightDoesNotOverflow) {
  LOGFONT lf;
  lf.lfHeight = INT_MIN;
  const SIZE s = ApproximateTextExtent(lf, "abc");
  EXPECT_EQ(s.cy, INT_MAX);
  EXPECT_EQ(s.cx, INT_MAX);
  lf.lfHeight = -10;
  EXPECT_EQ(ApproximateTextExtent(lf, "abcd"), (SIZE{20, 10}));
}
}  // namespace
