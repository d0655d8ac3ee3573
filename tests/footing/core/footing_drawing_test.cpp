// The isolated footing's drawing, recorded: flat and tapered footings, zero
// offsets, one bar or none in a direction, frames and plans of zero size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dc.h"
#include "footing_drawing.h"
#include "footing_fixture.h"
#include "recording_dc.h"
#include "services.h"
#include "test_support.h"

using namespace pages;
using namespace footing_test;

namespace {

DrawingFrame Frame(int w, int h) { return DrawingFrame{w, h, RECT{0, 0, w, h}}; }
const DrawingFrame kFrame = Frame(426, 560);

// A designed footing of 2000 x 1500 mm: the record as the design leaves it.
FootDataRecord Designed() {
  FootDataRecord f = FootData;
  f.Lz = 2000;
  f.Ly = 1500;
  f.ColumnZ = 400;
  f.ColumnY = 300;
  f.DepthProvided = 500;
  f.EdgeThickness = 200;
  f.Cover = 50;
  f.BarsZ = 12;
  f.BarsY = 15;
  f.BarsZLayer = 0;
  f.BarsYLayer = 1;
  f.TopBarDia = 10;
  f.BottomBarDia = 12;
  return f;
}

struct Drawn {
  RecordingDC dc;
  explicit Drawn(const FootDataRecord& f, DrawingFrame frame = kFrame) {
    SetDrawColours(0, 0);
    DrawFooting(dc, frame, f, "F1");
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& c : dc.Of(DrawCall::Text)) out.push_back(c.text);
    return out;
  }
  bool Has(const std::string& text) const {
    const auto t = Texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  int Count(const std::string& text) const {
    const auto t = Texts();
    return static_cast<int>(std::count(t.begin(), t.end(), text));
  }
  int Lines(int style) const {
    int n = 0;
    for (const auto& c : dc.Of(DrawCall::Line)) n += c.state.pen.style == style;
    return n;
  }
  int Dots() const { return static_cast<int>(dc.Of(DrawCall::Ellipse).size()); }
};

}  // namespace

TEST(FootingDrawing, ScaleFromTheFrame) {
  // The plan's length in the 216 units between the dimensions and the bar
  // labels, the plan's width, the depth and a metre of column in the 405
  // units left by the dimensions and the title: max(2000 / 216, 3000 / 405)
  // = 9.26 mm per unit.
  EXPECT_NEAR(FootingDrawingScale(Designed(), kFrame), 9.2593, 1e-4);
  FootDataRecord f = Designed();
  f.Lz = f.Ly = 0;
  EXPECT_EQ(FootingDrawingScale(f, kFrame), 0);
  EXPECT_EQ(FootingDrawingScale(Designed(), Frame(0, 0)), 0);
  EXPECT_EQ(FootingDrawingScale(Designed(), Frame(426, 1)), 0);
}

TEST(FootingDrawing, FlatFooting) {
  Drawn d(Designed());
  // Plan and section titles, dimensions and bar labels.
  EXPECT_TRUE(d.Has("F1 (2000 X 1500)"));
  EXPECT_EQ(d.Count("2000"), 2);  // plan and section
  EXPECT_TRUE(d.Has("1500"));
  EXPECT_TRUE(d.Has("400"));
  EXPECT_TRUE(d.Has("300"));
  EXPECT_EQ(d.Count("500"), 1);  // a level top: the thickness once, at the edge
  EXPECT_EQ(d.Count("12# - 12 Nos."), 2);  // z bars: lowest layer, 12 mm
  EXPECT_EQ(d.Count("10# - 15 Nos."), 2);  // y bars: upper layer, 10 mm
  EXPECT_TRUE(d.Has("Calvor Durivovuzu"));
  EXPECT_EQ(d.Lines(PS_DOT), 0);          // no taper ring
  EXPECT_EQ(d.Dots(), 15);                // y bars seen end-on
  // Plan outline and column, hollow, in slot 0 at width 2.
  const auto rects = d.dc.Of(DrawCall::Rectangle);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].state.pen.width, 2);
  EXPECT_TRUE(rects[0].state.brush.hollow);
  // The section outline: a level top at the depth, 15 points.
  const auto polygons = d.dc.Of(DrawCall::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  const auto& pts = polygons[0].points;
  ASSERT_EQ(pts.size(), 15u);
  EXPECT_EQ(pts[2].y, pts[3].y);  // edge at G = D
  EXPECT_EQ(pts[13].y, pts[12].y);
  // The dots are 4 units wide, in a row between the cover lines.
  const auto dots = d.dc.Of(DrawCall::Ellipse);
  EXPECT_LT(dots.front().points[0].x, dots.back().points[0].x);
  // Everything inside the frame but the labels' leaders beyond its right edge.
  for (const auto& c : d.dc.calls)
    for (const auto& p : c.points) {
      EXPECT_GE(p.x - kFootingDrawingOrigin.x, 0) << c.text;
      EXPECT_LT(p.x - kFootingDrawingOrigin.x, kFrame.width + 80) << c.text;
      EXPECT_GE(p.y - kFootingDrawingOrigin.y, 0) << c.text;
      EXPECT_LE(p.y - kFootingDrawingOrigin.y, kFrame.height) << c.text;
    }
  // Every pen and brush created was deleted.
  EXPECT_EQ(LiveGdiObjectCount(), 0);
}

// Sizes typed in metres read as typed: a 0.502 m x 0.253 m column converts a
// hair below 502 and 253 mm, and is dimensioned 502 and 253, never 501; the
// taper ring round it 502 + 2 x 75 = 652 and 403.
TEST(FootingDrawing, ConvertedSizesRoundedForDisplay) {
  FootingInputs in = Concentric(UNITS_KN_M);
  in.columnZ = 0.502f;
  in.columnY = 0.253f;
  FootSettingsRecord st = FootSettings;
  FootDataRecord f = FootData;
  f.Tapered = 1;
  ASSERT_FALSE(RunFootingDesign(in, {}, true, st, f).status.stopped);
  ASSERT_LT(f.ColumnZ, 502);  // the conversion's own rounding
  ASSERT_LT(f.ColumnY, 253);
  Drawn d(f);
  for (const char* typed : {"502", "253", "652", "403"}) EXPECT_TRUE(d.Has(typed)) << typed;
  for (const char* truncated : {"501", "252", "651", "402"}) EXPECT_FALSE(d.Has(truncated)) << truncated;
}

TEST(FootingDrawing, TaperedFooting) {
  FootDataRecord f = Designed();
  f.Tapered = 1;
  Drawn d(f);
  // Ring of four dotted lines and four to the corners.
  EXPECT_EQ(d.Lines(PS_DOT), 8);
  // Ring dimensions: column + 2 x 75.
  EXPECT_TRUE(d.Has("550"));
  EXPECT_TRUE(d.Has("450"));
  // Edge thickness at the edge, the depth beside it.
  EXPECT_TRUE(d.Has("200"));
  EXPECT_TRUE(d.Has("500"));
  const auto pts = d.dc.Of(DrawCall::Polygon)[0].points;
  EXPECT_GT(pts[2].y, pts[3].y);  // the top rises from the edge to the column
}

TEST(FootingDrawing, OffsetsDrawnOnlyWhenNotZero) {
  FootDataRecord f = Designed();
  Drawn flat(f);
  EXPECT_FALSE(flat.Has("0"));
  f.OffsetZ = 150;
  f.OffsetY = 100;
  Drawn offset(f);
  EXPECT_TRUE(offset.Has("150"));
  EXPECT_TRUE(offset.Has("100"));
  f.OffsetY = 0;
  Drawn one(f);
  EXPECT_TRUE(one.Has("150"));
  EXPECT_FALSE(one.Has("100"));
}

TEST(FootingDrawing, OneBarOrNoneInADirection) {
  FootDataRecord f = Designed();
  f.BarsY = 1;
  Drawn one(f);
  EXPECT_EQ(one.Dots(), 1);
  EXPECT_EQ(one.Count("10# - 1 Nos."), 2);
  f.BarsY = 0;
  Drawn none(f);
  EXPECT_EQ(none.Dots(), 0);
  EXPECT_EQ(none.Count("10# - 0 Nos."), 0);
  EXPECT_EQ(none.Count("12# - 12 Nos."), 2);
  f.BarsZ = 0;
  Drawn neither(f);
  EXPECT_EQ(neither.Count("12# - 12 Nos."), 0);
  EXPECT_TRUE(neither.Has("F1 (2000 X 1500)"));
  // With the default diameters every label shows 8 mm.
  FootDataRecord g = Designed();
  g.TopBarDia = g.BottomBarDia = 8;
  Drawn eight(g);
  EXPECT_EQ(eight.Count("8# - 12 Nos."), 2);
  EXPECT_EQ(eight.Count("8# - 15 Nos."), 2);
}

TEST(FootingDrawing, NothingToDrawAndExtremeValues) {
  FootDataRecord f = Designed();
  f.Lz = f.Ly = 0;
  EXPECT_TRUE(Drawn(f).dc.calls.empty());
  EXPECT_TRUE(Drawn(Designed(), Frame(0, 0)).dc.calls.empty());
  EXPECT_TRUE(Drawn(Designed(), Frame(-5, 300)).dc.calls.empty());
  // Only one plan size: drawn at a scale from the other.
  f = Designed();
  f.Ly = 0;
  EXPECT_FALSE(Drawn(f).dc.calls.empty());
  // Sizes far beyond the plan, a huge bar count, a huge bend length.
  f = Designed();
  f.ColumnZ = 3e38f;
  f.OffsetY = -3e38f;
  f.BarBendLength = 32000;
  f.BarsY = 2000000000;
  f.TaperOffset = 150;
  f.Tapered = 1;
  Drawn extreme(f);
  EXPECT_EQ(extreme.Dots(), 32000);
  EXPECT_TRUE(testing_support::TestServices().messages.shown.empty());
  EXPECT_EQ(LiveGdiObjectCount(), 0);
}
