// The slab drawing, recorded: a one-way and a two-way panel, a page never
// designed, and outcomes that must not divide by zero or loop without end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "recording_dc.h"
#include "slab/slab_drawing.h"
#include "slab_fixture.h"
#include "tables.h"

using namespace pages;
using slab_test::Panel;
using slab_test::Settings;

namespace {

constexpr int kW = 640, kH = 560;
constexpr COLORREF kOutline = RGB(0, 0, 180), kBars = RGB(210, 0, 0);

SlabOutcome Designed(float lx, float ly, float shortBar = 8, int panelIndex = 0) {
  SlabInputs in = Panel(lx, ly);
  in.shortBarDia = shortBar;
  in.panelIndex = panelIndex;
  SlabOutcome o = RunSlabDesign(in, Settings());
  EXPECT_TRUE(o.designed) << o.status.StopMessage().text;
  return o;
}

// The drawing in colour (or black) into a frame of w x h.
void PaintSlabDrawing(RecordingDC& dc, const SlabOutcome& o, int w, int h, int colour = 1) {
  SetDrawColours(colour, 0);
  DrawingFrame frame;
  frame.width = w;
  frame.height = h;
  frame.rect = RECT{0, 0, w, h};
  DrawSlab(dc, frame, o);
}

int Count(const RecordingDC& dc, DrawCall::Kind kind) { return static_cast<int>(dc.Of(kind).size()); }

// Lines drawn with a pen of this colour and width.
int Lines(const RecordingDC& dc, COLORREF colour, int width) {
  int n = 0;
  for (const auto& c : dc.Of(DrawCall::Line))
    if (c.state.pen.color == colour && c.state.pen.width == width) ++n;
  return n;
}

bool HasText(const RecordingDC& dc, const std::string& text) {
  for (const auto& c : dc.Of(DrawCall::Text))
    if (c.text == text) return true;
  return false;
}

bool AllInside(const RecordingDC& dc, int margin) {
  for (const auto& c : dc.calls)
    for (const auto& p : c.points)
      if (p.x < -margin || p.x > kW + margin || p.y < -margin || p.y > kH + margin) return false;
  return true;
}

}  // namespace

TEST(SlabDrawing, NeverDesignedDrawsNothing) {
  RecordingDC dc;
  PaintSlabDrawing(dc, SlabOutcome{}, kW, kH);
  EXPECT_TRUE(dc.calls.empty());
  // A stopped Design is not drawn either.
  SlabInputs in = Panel(3.5f, 4.5f);
  in.thickness = 0;
  PaintSlabDrawing(dc, RunSlabDesign(in, Settings()), kW, kH);
  EXPECT_TRUE(dc.calls.empty());
}

// One-way 3 x 6.5 m, simply supported: one arrow across the short span,
// bottom bars only, the cut bars of both sections as dots, every group
// labelled.
TEST(SlabDrawing, OneWayPanel) {
  const SlabOutcome o = Designed(3.0f, 6.5f, 10, 8);
  ASSERT_TRUE(o.oneWay);
  RecordingDC dc;
  PaintSlabDrawing(dc, o, kW, kH);
  EXPECT_EQ(Lines(dc, kOutline, 1), 3);  // the span arrow and its two barbs
  EXPECT_EQ(Lines(dc, kBars, 2), 4);     // bottom bars in plan and in the sections
  EXPECT_EQ(Count(dc, DrawCall::Rectangle), 3);
  const int dots = static_cast<int>(6500 / o.slab.BarSpacing[1]) + static_cast<int>(3000 / o.slab.BarSpacing[3]);
  EXPECT_EQ(Count(dc, DrawCall::Ellipse), dots);
  EXPECT_TRUE(HasText(dc, "S1 (6500 X 3000)"));
  EXPECT_TRUE(HasText(dc, "10# @ 150 c/c"));
  EXPECT_TRUE(HasText(dc, "8# @ 275 c/c"));
  EXPECT_TRUE(HasText(dc, "6500"));
  EXPECT_TRUE(HasText(dc, "3000"));
  EXPECT_TRUE(HasText(dc, "150"));
  EXPECT_FALSE(HasText(dc, "8# @ 450 c/c"));  // no distribution bars under top bars
  EXPECT_TRUE(HasText(dc, "Calvor Durivovuzu"));
  EXPECT_TRUE(AllInside(dc, 0));
  EXPECT_EQ(LiveGdiObjectCount(), 0);
}

// One-way 3 x 6.5 m continuous over its long edges (interior panel): the
// support bars of IS 456 Table 12 over the long edges, curtailed at 0.3 Lx
// = 900, with the distribution bars under them; no long-span top bars.
TEST(SlabDrawing, ContinuousOneWayPanelShowsItsSupportBars) {
  const SlabOutcome o = Designed(3.0f, 6.5f, 10, 0);
  ASSERT_TRUE(o.oneWay);
  ASSERT_GT(o.shownSpacing[0], 0);
  EXPECT_EQ(o.shownSpacing[2], 0);
  RecordingDC dc;
  PaintSlabDrawing(dc, o, kW, kH);
  EXPECT_TRUE(HasText(dc, "10# @ " + std::to_string(o.shownSpacing[0]) + " c/c"));
  EXPECT_TRUE(HasText(dc, "900"));
  EXPECT_TRUE(HasText(dc, "8# @ 450 c/c"));  // distribution bars under the support bars
  const int bottom = static_cast<int>(6500 / o.slab.BarSpacing[1]) + static_cast<int>(3000 / o.slab.BarSpacing[3]);
  EXPECT_EQ(Count(dc, DrawCall::Ellipse), bottom + 2 * (900 / 450 + 1));
  EXPECT_TRUE(AllInside(dc, 0));
  EXPECT_EQ(LiveGdiObjectCount(), 0);
}

// A panel typed in metres is written as typed: 3 x 4.015 m converts to
// 3000 x 4014.9998 mm, drawn as 4015, not 4014.
TEST(SlabDrawing, LengthsTypedInMetresReadAsTyped) {
  SlabInputs in = Panel(3.0f, 4.015f, UNITS_KN_M);
  const SlabOutcome o = RunSlabDesign(in, Settings(UNITS_KN_M));
  ASSERT_TRUE(o.designed) << o.status.StopMessage().text;
  ASSERT_LT(o.slab.Ly, 4015);  // the conversion falls short
  RecordingDC dc;
  PaintSlabDrawing(dc, o, kW, kH);
  for (const char* text : {"S1 (4015 X 3000)", "4015", "3000", "150"}) EXPECT_TRUE(HasText(dc, text)) << text;
  EXPECT_FALSE(HasText(dc, "4014"));
}

// Two-way interior panel 3.5 x 4.5 m: a cross, top bars over all four
// supports curtailed at 0.3 of the span, the distribution bars under them.
TEST(SlabDrawing, TwoWayPanel) {
  const SlabOutcome o = Designed(3.5f, 4.5f);
  ASSERT_FALSE(o.oneWay);
  RecordingDC dc;
  PaintSlabDrawing(dc, o, kW, kH);
  EXPECT_EQ(Lines(dc, kOutline, 1), 6);  // two arrows
  EXPECT_GT(Lines(dc, kBars, 2), 4);     // top bars and hooks as well
  const int bottom = static_cast<int>(4500 / o.slab.BarSpacing[1]) + static_cast<int>(3500 / o.slab.BarSpacing[3]);
  const int distLong = 1350 / 450 + 1, distShort = 1050 / 450 + 1;  // curtailment / distribution spacing + 1
  EXPECT_EQ(Count(dc, DrawCall::Ellipse), bottom + 2 * distLong + 2 * distShort);
  EXPECT_TRUE(HasText(dc, "S1 (4500 X 3500)"));
  EXPECT_TRUE(HasText(dc, "8# @ 225 c/c"));  // short-span top bars
  EXPECT_TRUE(HasText(dc, "8# @ 275 c/c"));
  EXPECT_TRUE(HasText(dc, "8# @ 450 c/c"));  // distribution bars
  EXPECT_TRUE(HasText(dc, "1350"));          // curtailment lengths
  EXPECT_TRUE(HasText(dc, "1050"));
  EXPECT_TRUE(AllInside(dc, 0));
  EXPECT_EQ(LiveGdiObjectCount(), 0);
  // Black and white: every call in black.
  RecordingDC bw;
  PaintSlabDrawing(bw, o, kW, kH, 0);
  for (const auto& c : bw.calls) {
    EXPECT_EQ(c.state.pen.color, 0u);
    if (c.kind == DrawCall::Text) {
      EXPECT_EQ(c.state.textColor, 0u) << c.text;
    }
  }
}

// Outcomes the drawing must survive: a zero frame, zero and tiny spacings,
// undefined values. The number of dots stays bounded.
TEST(SlabDrawing, GuardsEveryDivisionAndLoop) {
  const SlabOutcome good = Designed(3.5f, 4.5f);
  struct Case {
    const char* what;
    void (*change)(SlabOutcome&);
    int w, h;
  } cases[] = {
      {"zero frame", [](SlabOutcome&) {}, 0, 0},
      {"zero height", [](SlabOutcome&) {}, kW, 0},
      {"zero spans", [](SlabOutcome& o) { o.slab.Lx = o.slab.Ly = 0; }, kW, kH},
      {"zero spacings", [](SlabOutcome& o) { o.slab.BarSpacing[1] = o.slab.BarSpacing[3] = o.slab.DistributionSpacing = 0; }, kW, kH},
      {"tiny spacings", [](SlabOutcome& o) { o.slab.BarSpacing[1] = o.slab.BarSpacing[3] = o.slab.DistributionSpacing = 1e-30f; }, kW, kH},
      {"undefined spacing", [](SlabOutcome& o) { o.slab.BarSpacing[1] = std::numeric_limits<float>::quiet_NaN(); }, kW, kH},
      {"huge thickness", [](SlabOutcome& o) { o.slab.Thickness = 3e38f; }, kW, kH},
      {"huge span", [](SlabOutcome& o) { o.slab.Ly = 3e38f; }, kW, kH},
      {"infinite span", [](SlabOutcome& o) { o.slab.Ly = std::numeric_limits<float>::infinity(); }, kW, kH},
      {"curtailment beyond 1", [](SlabOutcome& o) { o.slab.CurtailRatio = 1e9f; }, kW, kH},
  };
  for (const Case& c : cases) {
    SlabOutcome o = good;
    c.change(o);
    RecordingDC dc;
    PaintSlabDrawing(dc, o, c.w, c.h);
    EXPECT_LE(Count(dc, DrawCall::Ellipse), 6 * kSlabMaxDots) << c.what;
    EXPECT_EQ(LiveGdiObjectCount(), 0) << c.what;
  }
}
