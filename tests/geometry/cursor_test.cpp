/*
 * Drives a rubber-band cursor against a recording device context and checks its coordinate
 * mapping, its point store, its XOR drawing and its segment crossing tests. A drawing session
 * picks a kind and shape, fixes the first point, calls Begin, alternates SetCursorPoint with
 * ShowCursor, and closes with End. The recorder keeps the calls with their points and drawing
 * state, so erasure is shown by counting equal calls instead of comparing pixels. Points handed to
 * the cursor are drawing units with y upwards; recorded points are pixels with y downwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "cursor.h"
#include "recording_dc.h"

namespace {

// The cursor of the mapping example: window 0..100 x 0..50 in a viewport of
// 208 x 108 pixels (200 x 100 inside the 4-pixel inset).
Cursor Mapped() {
  // Both axes come out at 2 pixels per unit: x maps to 4 + 2x and y, which is flipped, to 104 -
  // 2y. Pixel values expected in the tests rest on these numbers.
  Cursor c;
  c.SetWindow(0, 0, 100, 50);
  c.SetViewPort(0, 0, 208, 108);
  return c;
}

TEST(CursorMapping, WindowToViewportAndBack) {
  Cursor c = Mapped();
  struct Case {
    float x, y;
    POINT device;
  } cases[] = {{0, 0, {4, 104}}, {100, 50, {204, 4}}, {50, 25, {104, 54}}, {25, 40, {54, 24}}};
  for (const Case& k : cases) {
    EXPECT_EQ(c.WindowToScreen(k.x, k.y), k.device) << k.x << "," << k.y;
    const XYCOORD back = c.ScreenToWindow(k.device.x, k.device.y);
    EXPECT_FLOAT_EQ(back.x, k.x);
    EXPECT_FLOAT_EQ(back.y, k.y);
  }
  // Zoom multiplies the finished pixel position, inset included: (204, 4) becomes (204 x 2, 4 x
  // 0.5) = (408, 2).
  c.zoom = 1;
  c.zoomX = 2;
  c.zoomY = 0.5f;
  EXPECT_EQ(c.WindowToScreen(100, 50), (POINT{408, 2}));
}

TEST(CursorMapping, ZeroSizeWindowOrViewportKeepsTheFactors) {
  Cursor c = Mapped();
  auto factors = [](const Cursor& k) {
    return std::vector<double>{k.deviceToDrawingXScale, k.deviceToDrawingXOffset,
                               k.deviceToDrawingYScale, k.deviceToDrawingYOffset,
                               k.drawingToDeviceXScale, k.drawingToDeviceXOffset,
                               k.drawingToDeviceYScale, k.drawingToDeviceYOffset};
  };
  const std::vector<double> before = factors(c);
  c.SetWindow(5, 0, 5, 50);
  EXPECT_EQ(factors(c), before);
  // A usable window again, so that the viewport alone is degenerate in the next step: 18 - 10
  // leaves 8 pixels and the inset takes 4 from each side.
  c.SetWindow(0, 0, 100, 50);
  c.SetViewPort(10, 10, 18, 200);  // 0 wide inside the inset
  EXPECT_EQ(factors(c), before);
}

TEST(CursorMapping, FarPointsSaturate) {
  Cursor c = Mapped();
  // Converting a float beyond the int range is undefined, so the mapping has to clamp first. With
  // y flipped, -1e30 ends at INT_MAX too.
  EXPECT_EQ(c.WindowToScreen(1e30f, -1e30f), (POINT{INT_MAX, INT_MAX}));
  EXPECT_EQ(c.WindowToScreen(-1e30f, 1e30f).x, INT_MIN);
  c.zoom = 1;
  // The clamp must also cover the zoom: x = 50 maps to pixel 104, which leaves the int range once
  // multiplied by 1e20.
  c.zoomX = 1e20f;
  EXPECT_EQ(c.WindowToScreen(50, 25).x, INT_MAX);
}

TEST(CursorState, ConstructorSetsEveryValue) {
  const Cursor c;
  EXPECT_EQ(c.active, 0);
  EXPECT_EQ(c.pointCount, 0);
  EXPECT_EQ(c.colour, RGB(255, 255, 255));
  EXPECT_EQ(c.markSize, 4);
  EXPECT_EQ(c.penWidth, 1);
  EXPECT_FLOAT_EQ(c.firstPoint.x, -20000.0f);
  EXPECT_FLOAT_EQ(c.nextPoint.y, -20000.0f);
  for (const XYCOORD& p : c.points) EXPECT_FLOAT_EQ(p.x, -20000.0f);
  // One drawing unit per pixel until a window and viewport are set.
  EXPECT_DOUBLE_EQ(c.deviceToDrawingXScale, 1.0);
  EXPECT_DOUBLE_EQ(c.deviceToDrawingYOffset, 0.0);
}

TEST(CursorPoints, ClampedIntoTheWindowAndFiftyAtMost) {
  Cursor c = Mapped();
  c.SetCursor(2, kShapePolyline);
  // The point is passed by reference and comes back clamped, so the caller sees the position that
  // was stored.
  XYCOORD p{-10, 70};
  c.SetFirstPoint(p);
  EXPECT_FLOAT_EQ(p.x, 0.0f);
  EXPECT_FLOAT_EQ(p.y, 50.0f);
  // The first point takes index 0, so vertex i lands at index i up to 49. The calls for 50 to 59
  // must leave the count at 50.
  for (int i = 1; i < 60; ++i) {
    XYCOORD q{static_cast<float>(i), 1.0f};
    c.SetNextPoint(q);
  }
  EXPECT_EQ(c.pointCount, Cursor::kMaxPoints);
  EXPECT_FLOAT_EQ(c.points[49].x, 49.0f);
  // The live vertex after the fiftieth stays within the cursor.
  RecordingDC dc;
  c.Begin(&dc);
  XYCOORD live{80, 20};
  c.SetCursorPoint(live);
  // The live vertex goes to index 50, so the array needs one entry more than kMaxPoints. The two
  // checks after it show that the write did not spill into other state.
  EXPECT_FLOAT_EQ(c.points[50].x, 80.0f);
  EXPECT_EQ(c.active, 1);
  EXPECT_EQ(c.shape, kShapePolyline);
}

// How often each distinct drawing call was made: under XOR, a figure drawn an
// even number of times has left the picture as it was.
std::map<std::tuple<int, int, int, int, int>, int> Tally(const RecordingDC& dc) {
  // The key holds the kind and the first two points, so a call needs at least two. Direction
  // counts: a line from A to B does not cancel one from B to A, and an erasing call has to repeat
  // the drawing call exactly.
  std::map<std::tuple<int, int, int, int, int>, int> n;
  for (const DrawCall& c : dc.calls) {
    const POINT a = c.points[0], b = c.points[1];
    ++n[{c.kind, a.x, a.y, b.x, b.y}];
  }
  return n;
}

TEST(CursorDrawing, EverySessionErasesWhatItDrew) {
  struct Case {
    int kind, shape, fixed;
  } cases[] = {{1, 1, 0}, {1, 2, 0}, {1, 3, 0}, {1, 4, 0}, {2, 1, 0}, {2, 2, 0},
               {2, 7, 0}, {2, 5, 1}, {2, 5, 3}, {2, 6, 1}, {2, 6, 3}, {1, 6, 3}};
  for (const Case& k : cases) {
    Cursor c = Mapped();
    c.SetCursor(k.kind, k.shape);
    XYCOORD first{10, 10};
    c.SetFirstPoint(first);
    // The first point counts as fixed, so this adds fixed - 1 more: for 3, the vertices (30, 17)
    // and (50, 24).
    for (int i = 1; i < k.fixed; ++i) {
      XYCOORD q{10.0f + 20 * i, 10.0f + 7 * i};
      c.SetNextPoint(q);
    }
    RecordingDC dc;
    const int objects = LiveGdiObjectCount();
    c.Begin(&dc);
    for (XYCOORD p : {XYCOORD{30, 40}, XYCOORD{60, 20}, XYCOORD{95, 45}}) {
      c.SetCursorPoint(p);
      c.ShowCursor(&dc);
    }
    c.End(&dc);
    const std::string name = "kind " + std::to_string(k.kind) + " shape " +
                             std::to_string(k.shape) + " fixed " + std::to_string(k.fixed);
    // With no calls recorded, the loops below would pass without proving anything.
    EXPECT_FALSE(dc.calls.empty()) << name;
    for (const auto& [call, times] : Tally(dc)) EXPECT_EQ(times % 2, 0) << name;
    for (const DrawCall& call : dc.calls) EXPECT_EQ(call.state.rop2, R2_XORPEN) << name;
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN) << name;
    EXPECT_EQ(LiveGdiObjectCount(), objects) << name;
  }
}

TEST(CursorDrawing, FixingAVertexKeepsItsSegmentAndNothingElse) {
  Cursor c = Mapped();
  c.SetCursor(2, kShapePolyline);
  XYCOORD first{10, 10}, p{30, 40}, q{60, 20};
  c.SetFirstPoint(first);
  RecordingDC dc;
  c.Begin(&dc);
  c.SetCursorPoint(p);
  c.ShowCursor(&dc);
  c.SetNextPoint(p);
  c.SetCursorPoint(q);
  c.ShowCursor(&dc);
  c.End(&dc);
  // Only the fixed segment stays drawn; no figure reaches outside the view.
  const POINT a = c.WindowToScreen(10, 10), b = c.WindowToScreen(30, 40);
  // The fixed segment runs from (24, 84) to (64, 24) in pixels. Drawn an odd number of times it
  // remains visible; the other lines must cancel in pairs.
  for (const auto& [call, times] : Tally(dc)) {
    const auto [kind, x1, y1, x2, y2] = call;
    if (kind == DrawCall::Line && x1 == x2 && y1 == y2) continue;  // sets no pixel
    const bool fixed = x1 == a.x && y1 == a.y && x2 == b.x && y2 == b.y;
    EXPECT_EQ(times % 2, fixed ? 1 : 0) << x1 << "," << y1 << "-" << x2 << "," << y2;
    // A vertex still at its starting value of -20000 would map to x = 4 - 40000 = -39996 and fail
    // here.
    for (int v : {x1, x2}) EXPECT_TRUE(v >= 0 && v <= 208) << v;
    for (int v : {y1, y2}) EXPECT_TRUE(v >= 0 && v <= 108) << v;
  }
}

TEST(CursorDrawing, ElasticRectangleFollowsThePoint) {
  Cursor c = Mapped();
  c.SetCursor(2, kShapeRectangle);
  c.colour = RGB(10, 20, 30);
  XYCOORD first{0, 0}, p{50, 25};
  c.SetFirstPoint(first);
  RecordingDC dc;
  c.Begin(&dc);
  c.SetCursorPoint(p);
  c.ShowCursor(&dc);
  const std::vector<DrawCall> rects = dc.Of(DrawCall::Rectangle);
  ASSERT_EQ(rects.size(), 3u);
  // Drawn at the anchor, erased there, drawn to the live point.
  EXPECT_EQ(rects[1].points, rects[0].points);
  // The anchor (0, 0) maps to (4, 104) and the live point (50, 25) to (104, 54); the recorded
  // corners are ordered as upper left and lower right.
  EXPECT_EQ(rects[2].points, (std::vector<POINT>{{4, 54}, {104, 104}}));
  EXPECT_EQ(rects[2].state.pen, (PenSpec{PS_SOLID, 1, RGB(10, 20, 30)}));
  EXPECT_TRUE(rects[2].state.brush.hollow);
}

TEST(CursorDrawing, NothingOutsideBeginAndEnd) {
  Cursor c = Mapped();
  c.SetCursor(2, kShapeRectangle);
  RecordingDC dc;
  // ShowCursor and End before any Begin must draw nothing. Further down, a second Begin and a
  // second End must also add no calls, since an extra XOR drawing would bring back an erased
  // figure.
  c.ShowCursor(&dc);
  c.End(&dc);
  EXPECT_TRUE(dc.calls.empty());
  c.Begin(&dc);
  const std::size_t drawn = dc.calls.size();
  c.Begin(&dc);
  EXPECT_EQ(dc.calls.size(), drawn);
  c.End(&dc);
  const std::size_t ended = dc.calls.size();
  c.End(&dc);
  c.ShowCursor(&dc);
  EXPECT_EQ(dc.calls.size(), ended);
}

TEST(CursorSegments, CrossingTouchingAndCollinear) {
  Cursor c;
  struct Case {
    XYCOORD p1, p2, p3, p4;
    int code;
  } cases[] = {
      {{0, 0}, {4, 4}, {0, 4}, {4, 0}, 3},
      {{0, 0}, {2, 0}, {1, -1}, {1, 1}, 3},  // vertical second segment
      {{0, 0}, {2, 0}, {2, -1}, {2, 1}, 2},  // touching the first's end
      {{0, 0}, {2, 0}, {2, 0}, {3, 5}, 0},   // end to end
      {{0, 0}, {2, 0}, {0, 0}, {-3, 5}, 0},
      {{0, 0}, {0, 2}, {0, 1}, {0, 3}, 4},   // vertical, collinear
      {{0, 0}, {0, 1}, {0, 2}, {0, 3}, 5},
  };
  // Code 3 is a true crossing, 2 a point inside the second segment but at an end of the first, 0 a
  // shared end point, 4 collinear with overlap and 5 collinear without.
  for (const Case& k : cases) {
    XYCOORD out{-1, -1};
    EXPECT_EQ(c.LineIntersect(k.p1, k.p2, k.p3, k.p4, &out), k.code)
        << k.p1.x << "," << k.p1.y << " " << k.p3.x << "," << k.p3.y;
  }
  XYCOORD out{};
  c.LineIntersect({0, 0}, {4, 4}, {0, 4}, {4, 0}, &out);
  EXPECT_FLOAT_EQ(out.x, 2.0f);
  EXPECT_FLOAT_EQ(out.y, 2.0f);
}

TEST(CursorSegments, NewPolylineSegmentMustNotCrossTheFixedOnes) {
  Cursor c;
  // A wide window keeps the clamp from moving the vertices used below.
  c.SetWindow(-100, -100, 100, 100);
  c.SetCursor(2, kShapePolyline);
  EXPECT_EQ(c.CheckForLineIntersect({5, -5}), 1);
  for (XYCOORD p : {XYCOORD{0, 0}, XYCOORD{10, 0}, XYCOORD{10, 10}}) c.SetNextPoint(p);
  // The new segment starts at the last vertex (10, 10) and meets y = 0 at x = 6.67, inside the
  // fixed segment from (0, 0) to (10, 0). A result of 0 means it crosses, 1 that it may be added.
  EXPECT_EQ(c.CheckForLineIntersect({5, -5}), 0);
  EXPECT_EQ(c.CheckForLineIntersect({20, 20}), 1);
  EXPECT_EQ(c.CheckForLineIntersect({0, 0}), 1);  // closing on the first vertex touches only
}

TEST(GetSnapValue, UsesTheDefaultCursorsOneToOneMapping) {
  float x = -1, y = -1;
  EXPECT_EQ(GetSnapValue(6, &x, &y), 1);
  EXPECT_FLOAT_EQ(x, 2.0f);
  EXPECT_FLOAT_EQ(y, 6.0f);
}

}  // namespace
