// The combined footing's four views recorded: a flat slab and a beam-and-slab
// footing designed by the real Padsolve, a footing never designed, a footing
// switched to, and frames and quantities that would divide by zero.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "../core/cf_fixture.h"
#include "cf_design.h"
#include "combined_footing/combined_footing_drawing.h"
#include "recording_dc.h"
#include "tables.h"
#include "textfile.h"

using namespace pages;

namespace {

constexpr RECT kFrame{0, 0, 900, 620};

// The calls of one paint.
struct Drawn {
  std::vector<DrawCall> calls;
  std::vector<DrawCall> Of(DrawCall::Kind kind) const {
    std::vector<DrawCall> out;
    for (const auto& c : calls)
      if (c.kind == kind) out.push_back(c);
    return out;
  }
};

bool HasText(const Drawn& dc, const std::string& text) {
  for (const auto& c : dc.Of(DrawCall::Text))
    if (c.text == text) return true;
  return false;
}

bool HasTextStarting(const Drawn& dc, const std::string& head) {
  for (const auto& c : dc.Of(DrawCall::Text))
    if (c.text.rfind(head, 0) == 0) return true;
  return false;
}

// Every coordinate of every call lies within the limit (a non-finite or
// overflowing computation lands far outside).
bool AllInside(const Drawn& dc, int limit) {
  for (const auto& c : dc.calls)
    for (const auto& p : c.points)
      if (std::abs(p.x) > limit || std::abs(p.y) > limit) return false;
  return true;
}

class CfViewsTest : public cf_test::CombinedFootingTest {
 protected:
  void SetUp() override {
    CombinedFootingTest::SetUp();
    SetDrawColours(1, 1);
  }
  bool Design() {
    CurrentCFoot = 0;
    const cfoot::DesignOutcome r = cfoot::DesignCombinedFooting(footings, 0, store, detail, stirrups);
    return r.succeeded;
  }
  Drawn Paint(int view, RECT frame = kFrame) {
    RecordingDC dc;
    CombinedFootingDrawing d{footings[0], FootingUnitsOfFirst(), CFootType[0], store, detail, stirrups, view};
    DrawCombinedFooting(dc, DrawingFrame{frame.right - frame.left, frame.bottom - frame.top, frame}, d);
    return Drawn{dc.calls};
  }
  static int FootingUnitsOfFirst() { return cfoot::FootingUnits(0); }
  void BeamAndSlab() {
    CFootType[0] = 1;
    cf_test::TwoColumns(footings[0]);
    footings[0].Depth = 450;
    footings[0].BeamBreadth = 400;
    footings[0].BeamDepth = 1200;
  }
  cfoot::CCombinedFootingResult store;
  CBeamSteelDetail detail;
  CBeamStirrupTable stirrups;
};

TEST_F(CfViewsTest, NeverDesignedFootingDrawsNoResultsAndNothingNonFinite) {
  // A new footing: no length, no width. Then one typed but never designed.
  for (bool typed : {false, true}) {
    if (typed) cf_test::TwoColumns(footings[0]);
    for (int view = CF_VIEW_DRAWING; view <= CF_VIEW_DETAIL; ++view) {
      Drawn dc = Paint(view);
      EXPECT_TRUE(AllInside(dc, 100000)) << view;
      EXPECT_TRUE(HasText(dc, "Calvor Durivovuzu"));
      EXPECT_EQ(HasText(dc, kCfNoResults), view != CF_VIEW_DRAWING) << view;
    }
  }
  EXPECT_TRUE(Messages().empty());
  // The new footing's drawing is its firm line alone.
  footings[0] = cfoot::CFootData{};
  EXPECT_EQ(Paint(CF_VIEW_DRAWING).calls.size(), 1u);
}

TEST_F(CfViewsTest, DrawingViewShowsPlanElevationAndDownwardLoads) {
  cf_test::TwoColumns(footings[0]);
  footings[0].Name = "F1";
  footings[0].Columns[1].P = -2e5f;  // an uplift on the second column
  Drawn dc = Paint(CF_VIEW_DRAWING);
  EXPECT_TRUE(HasText(dc, "F1 (4000 X 1500)"));
  EXPECT_TRUE(HasText(dc, "C0"));
  EXPECT_TRUE(HasText(dc, "C1"));
  EXPECT_TRUE(HasText(dc, "P = 1000000.00"));
  EXPECT_TRUE(HasText(dc, "P = -200000.00"));
  EXPECT_TRUE(HasText(dc, "500"));   // first column from the left end
  EXPECT_TRUE(HasText(dc, "3000"));  // second from the first
  // A flat slab: the footing's plan and elevation outlines only.
  EXPECT_EQ(dc.Of(DrawCall::Rectangle).size(), 2u);

  // Load lines: vertical, 30 pixels, each with two head strokes meeting at
  // one end. The downward load's head is at the lower end (on the footing),
  // the uplift's at the upper end.
  std::vector<DrawCall> loads;
  const auto lines = dc.Of(DrawCall::Line);
  for (const auto& c : lines)
    if (c.points[0].x == c.points[1].x && c.points[1].y - c.points[0].y == 30 && c.state.pen.width == 2)
      loads.push_back(c);
  ASSERT_EQ(loads.size(), 2u);
  auto headAt = [&](POINT tip) {
    int strokes = 0;
    for (const auto& c : lines)
      if (c.points[1] == tip && c.points[0].x != tip.x) ++strokes;
    return strokes;
  };
  EXPECT_EQ(headAt(loads[0].points[1]), 2);  // P > 0: points down
  EXPECT_EQ(headAt(loads[0].points[0]), 0);
  EXPECT_EQ(headAt(loads[1].points[0]), 2);  // P < 0: points up
}

// Ten columns 1.2 m apart with their loads in N and N.mm: the texts would not
// fit beside the arrows, so every load stands in a table of ids, P and M.
TEST_F(CfViewsTest, CrowdedLoadsStandInATable) {
  cfoot::CFootData& f = footings[0];
  f.Width = 2000;
  f.Depth = 800;
  f.RightProjection = 600;
  f.ColumnCount = 10;
  for (int j = 0; j < 10; ++j) {
    cfoot::CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
    c.Id = "C" + std::to_string(j + 1);
    c.Distance = j == 0 ? 600 : 1200;
    c.P = 8e5f + 5e4f * j;
    c.Mz = j % 2 ? 2e7f : -2e7f;
  }
  Drawn dc = Paint(CF_VIEW_DRAWING);
  EXPECT_FALSE(HasTextStarting(dc, "P = "));
  for (const char* heading : {"Id", "P", "M"}) EXPECT_TRUE(HasText(dc, heading)) << heading;
  for (int j = 0; j < 10; ++j) {
    const cfoot::CFootColumn& c = f.Columns[static_cast<std::size_t>(j)];
    EXPECT_TRUE(HasText(dc, platform::Format("%.2f", c.P))) << j;
    EXPECT_TRUE(HasText(dc, platform::Format("%.2f", c.Mz))) << j;
  }
  EXPECT_TRUE(HasText(dc, "12000"));
}

TEST_F(CfViewsTest, ForcesAndSteelOfADesignedFlatSlabLabelTheStoresExtremes) {
  cf_test::TwoColumns(footings[0]);
  ASSERT_TRUE(Design()) << ::testing::PrintToString(Messages());
  for (int view : {CF_VIEW_FORCES, CF_VIEW_STEEL}) {
    Drawn dc = Paint(view);
    EXPECT_FALSE(HasText(dc, kCfNoResults));
    EXPECT_TRUE(AllInside(dc, 100000));
    const int first = view == CF_VIEW_FORCES ? 0 : 4;
    for (int q = first; q < first + 4; ++q) {
      EXPECT_TRUE(HasText(dc, cfoot::kResultTitles[q])) << q;
      double mx = 0, mn = 0;
      store.GetExtremes(q, &mx, &mn);
      EXPECT_TRUE(HasText(dc, platform::Format("%.2lf", mx))) << q;
      EXPECT_TRUE(HasText(dc, platform::Format("%.2lf", mn))) << q;
    }
    // Each diagram is one filled polygon and one curve, from the zero line at
    // the left end through the 11 stations of each of the 3 elements to the
    // zero line at the right end (and the curve back along the zero line).
    const auto fills = dc.Of(DrawCall::Polygon);
    const auto curves = dc.Of(DrawCall::Polyline);
    ASSERT_EQ(fills.size(), 4u);
    ASSERT_EQ(curves.size(), 4u);
    for (int g = 0; g < 4; ++g) {
      const std::vector<POINT>& fill = fills[static_cast<std::size_t>(g)].points;
      const std::vector<POINT>& curve = curves[static_cast<std::size_t>(g)].points;
      ASSERT_EQ(fill.size(), 1u + 3u * 11u + 1u) << g;
      ASSERT_EQ(curve.size(), fill.size() + 1) << g;
      EXPECT_TRUE(std::equal(fill.begin(), fill.end(), curve.begin())) << g;
      EXPECT_EQ(curve.back(), fill.front()) << g;
      EXPECT_EQ(fill.front().y, fill.back().y) << g;  // both ends on the zero line
      EXPECT_EQ(curves[static_cast<std::size_t>(g)].state.pen.width, 2);
      EXPECT_EQ(curves[static_cast<std::size_t>(g)].state.pen.color, DrawColours[9 + 2 * g]);
      EXPECT_EQ(fills[static_cast<std::size_t>(g)].state.brush.color, DrawColours[10 + 2 * g]);
    }
    // One distance axis under the diagrams: its figures at both ends and the
    // columns, in metres.
    EXPECT_TRUE(HasText(dc, "Distance from the left end (m)"));
    for (const char* at : {"0.00", "0.50", "3.50", "4.00"}) EXPECT_TRUE(HasText(dc, at)) << at;
    // Only the Forces view says its values are those of the service loads.
    EXPECT_EQ(HasTextStarting(dc, "Service values (unfactored loads)"), view == CF_VIEW_FORCES);
  }
  EXPECT_EQ(store.GetElementCount(), 3);
}

TEST_F(CfViewsTest, TheShearJumpsAtEachColumnAreDrawn) {
  cf_test::TwoColumns(footings[0]);
  ASSERT_TRUE(Design());
  Drawn dc = Paint(CF_VIEW_FORCES);
  const COLORREF shearLine = DrawColours[15];
  // The shear curve holds a vertical segment at each of the two columns, as
  // long as the jump of the shear there.
  int jumps = 0;
  for (const auto& c : dc.Of(DrawCall::Polyline))
    if (c.state.pen.color == shearLine)
      for (std::size_t i = 1; i < c.points.size(); ++i)
        if (c.points[i - 1].x == c.points[i].x && std::abs(c.points[i - 1].y - c.points[i].y) > 10) ++jumps;
  EXPECT_EQ(jumps, 2);
  for (int e = 0; e < 2; ++e) {
    const double before = store.GetResultValue(e, 10, cfoot::RQ_SHEAR);
    const double after = store.GetResultValue(e + 1, 0, cfoot::RQ_SHEAR);
    EXPECT_GT(std::abs(before - after), 100.0) << e;  // about the column load in kN
  }
}

TEST_F(CfViewsTest, DetailOfAFlatSlabShowsItsBarsAndNoBeam) {
  cf_test::TwoColumns(footings[0]);
  ASSERT_TRUE(Design());
  ASSERT_EQ(store.IsDetailed(), 1);
  Drawn dc = Paint(CF_VIEW_DETAIL);
  const cfoot::FootingBars& b = store.Bars();
  ASSERT_GT(b.longBottomDia, 0);
  EXPECT_TRUE(HasText(dc, platform::Format("%d# @ %d c/c (Bot)", b.longBottomDia, b.longBottomSpacing)));
  EXPECT_TRUE(HasText(dc, platform::Format("%d# @ %d c/c (Top)", b.longTopDia, b.longTopSpacing)));
  EXPECT_TRUE(HasText(dc, platform::Format("%d# @ %d c/c (Bot)", b.transverseDia, b.transverseSpacing)));
  EXPECT_TRUE(HasText(dc, platform::Format("%d# @ %d c/c (Top)", b.distributionDia, b.distributionSpacing)));
  EXPECT_TRUE(HasText(dc, "4000"));  // the true total length
  EXPECT_FALSE(dc.Of(DrawCall::Ellipse).empty());
  EXPECT_FALSE(HasTextStarting(dc, "2Lg-"));
  EXPECT_TRUE(AllInside(dc, 100000));
  EXPECT_TRUE(CfBeamLayersDrawable(detail));
}

// The plan and the long section of the Detail view are drawn whole at one
// scale: a line for every column, no break marks, and in plan the bars stand
// clear of the footing's outline.
TEST_F(CfViewsTest, DetailPlanIsWholeWithItsBarsOffTheOutline) {
  cf_test::TwoColumns(footings[0]);
  footings[0].ColumnCount = 3;
  footings[0].Columns[2].Distance = 1000;
  footings[0].Columns[2].P = 5e5f;
  ASSERT_TRUE(Design()) << ::testing::PrintToString(Messages());
  Drawn dc = Paint(CF_VIEW_DETAIL);
  const auto rectangles = dc.Of(DrawCall::Rectangle);
  ASSERT_FALSE(rectangles.empty());
  const RECT plan{rectangles[0].points[0].x, rectangles[0].points[0].y, rectangles[0].points[1].x,
                  rectangles[0].points[1].y};
  int columnLines = 0, barsInPlan = 0;
  for (const auto& c : dc.Of(DrawCall::Line)) {
    const POINT a = c.points[0], b = c.points[1];
    // Slanted lines are ticks and leaders, never in the outline's colour.
    if (a.x != b.x && a.y != b.y) {
      EXPECT_NE(c.state.pen.color, DrawColours[0]) << a.x << "," << a.y;
    }
    if (c.state.pen.style == PS_DASHDOT && a.x == b.x) ++columnLines;
    const bool inPlan = std::min(a.y, b.y) >= plan.top && std::max(a.y, b.y) <= plan.bottom &&
                        std::min(a.x, b.x) >= plan.left && std::max(a.x, b.x) <= plan.right;
    if (c.state.pen.color == DrawColours[1] && c.state.pen.width == 2 && inPlan) {
      ++barsInPlan;
      // Inside the outline (right and bottom exclusive, 2 pixels wide) by
      // at least a few clear pixels.
      EXPECT_GE(std::min(a.x, b.x) - plan.left, 5);
      EXPECT_GE(plan.right - 1 - std::max(a.x, b.x), 5);
      EXPECT_GE(std::min(a.y, b.y) - plan.top, 5);
      EXPECT_GE(plan.bottom - 1 - std::max(a.y, b.y), 5);
    }
  }
  EXPECT_EQ(columnLines, 2 * 3);  // every column in plan and section
  EXPECT_GE(barsInPlan, 2);       // a longitudinal and a transverse bar
}

TEST_F(CfViewsTest, DetailOfABeamAndSlabFootingShowsTheBeamsLayersAndStirrup) {
  BeamAndSlab();
  ASSERT_TRUE(Design()) << ::testing::PrintToString(Messages());
  ASSERT_EQ(detail.IsDetailed(), 1);
  Drawn dc = Paint(CF_VIEW_DETAIL);
  const std::string stirrup = platform::Format("%1dLg-%d# @ %d", store.Bars().stirrupLegs, store.Bars().stirrupDia,
                                               store.RoundStirrupSpacing(CFootSettings.ShearRound));
  EXPECT_EQ(stirrup, CfStirrupText(store));
  EXPECT_TRUE(HasText(dc, stirrup));
  const char* bottom = detail.GetLayerText(FACE_BOTTOM, SECTION_LEFT, 1);
  const char* top = detail.GetLayerText(FACE_TOP, SECTION_LEFT, 1);
  ASSERT_TRUE(bottom && top);
  EXPECT_TRUE(HasText(dc, bottom));
  EXPECT_TRUE(HasText(dc, top));
  EXPECT_TRUE(HasText(dc, "1200"));  // beam depth dimensioned
  // The slab's longitudinal sets carry the distribution bars.
  EXPECT_EQ(store.Bars().longBottomDia, store.Bars().distributionDia);
  EXPECT_TRUE(AllInside(dc, 100000));

  // In the cross-section (right of the plan and section) the bars stand
  // where they are built: the beam's bottom bars over the slab's bars
  // across and the stirrup, each drawn at its own diameter, a beam bar of 20
  // mm larger than the slab's 8 mm bars.
  const int right = kFrame.right * 9 / 20;
  RECT slab{}, web{};
  for (const DrawCall& c : dc.Of(DrawCall::Rectangle)) {
    const RECT r{c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y};
    if (r.left < right) continue;
    if (r.right - r.left > slab.right - slab.left) slab = r;
  }
  for (const DrawCall& c : dc.Of(DrawCall::Rectangle))
    if (c.points[0].x > slab.left && c.points[1].x < slab.right && c.points[0].y < slab.top)
      web = RECT{c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y};
  ASSERT_GT(web.right, web.left);
  const double s = footings[0].Width / (slab.right - slab.left);  // mm a pixel
  int across = 0;  // the slab's bars across: the lowest bar line through the web
  for (const DrawCall& c : dc.Of(DrawCall::Line))
    if (c.state.pen.color == DrawColours[1] && c.points[0].y == c.points[1].y &&
        std::min(c.points[0].x, c.points[1].x) < web.left && std::max(c.points[0].x, c.points[1].x) > web.right)
      across = std::max(across, static_cast<int>(c.points[0].y));
  ASSERT_GT(across, 0);
  const cfoot::FootingBars& b = store.Bars();
  const double under = 60 + b.transverseDia + b.stirrupDia;  // soffit to the beam's bars, mm
  int beamDot = 0, slabDot = 1000, beamBars = 0;
  for (const DrawCall& c : dc.Of(DrawCall::Ellipse)) {
    const int cx = (c.points[0].x + c.points[1].x) / 2, cy = (c.points[0].y + c.points[1].y) / 2;
    const int size = c.points[1].x - c.points[0].x;
    if (c.state.brush.color != DrawColours[1] || cx < slab.left || cy < (slab.top + slab.bottom) / 2) continue;
    if (cx > web.left && cx < web.right) {
      ++beamBars;
      beamDot = std::max(beamDot, size);
      EXPECT_LT(c.points[1].y, across) << cx;
      EXPECT_GE((slab.bottom - cy) * s, under) << cx;
    } else {
      slabDot = std::min(slabDot, size);
    }
  }
  EXPECT_GE(beamBars, 2);
  EXPECT_GT(beamDot, slabDot);
  // Plan and elevation of the Drawing view show the beam too.
  EXPECT_EQ(Paint(CF_VIEW_DRAWING).Of(DrawCall::Rectangle).size(), 4u);
}

// A footing its design refuses leaves nothing drawn as designed: Steel and
// Detail say so (no steel diagram, no bar), Forces shows the analysis, and
// the refusal is told once however often the views ask for the bars again.
// The slab 300 mm under the 400 mm beam fails one-way shear at d from the
// beam's face; the flat slab 600 mm deep fails it at d from its columns; the
// beam's top bars, 8 mm only at a clear spacing of 65 mm, need more layers
// than the beam holds.
TEST_F(CfViewsTest, ARefusedDesignShowsNoSteelNorBarsAndIsToldOnce) {
  struct Case {
    const char* what;
    std::function<void()> footing;
    const char* told;
  };
  const Case cases[] = {
      {"slab under the beam",
       [&] {
         BeamAndSlab();
         footings[0].Depth = 300;
       },
       "too thin for one-way shear at its effective depth (234 mm) from the face of the connecting beam"},
      {"flat slab",
       [&] {
         CFootType[0] = 0;
         cf_test::TwoColumns(footings[0]);
         footings[0].Depth = 600;
       },
       "too thin for one-way shear at its effective depth from the column line"},
      {"beam's top bars",
       [&] {
         BeamAndSlab();
         for (int i = 0; i < BAR_COUNT; ++i) CFootSettings.BarInUse[i] = i == 0;
         CFootSettings.MinSpacing = 65;
       },
       "The connecting beam's top bars cannot be laid out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestServices().messages.shown.clear();
    c.footing();
    ASSERT_TRUE(Design());
    const auto told = [&] {
      int n = 0;
      for (const std::string& m : Messages())
        if (m.find(c.told) != std::string::npos) ++n;
      return n;
    };
    EXPECT_EQ(told(), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(store.IsDetailed(), 0);
    EXPECT_EQ(detail.IsDetailed(), 0);
    EXPECT_EQ(store.SelectFootingBars(CFootSettings), 0);  // a view asking again
    EXPECT_EQ(told(), 1);
    for (int view : {CF_VIEW_STEEL, CF_VIEW_DETAIL}) {
      const Drawn dc = Paint(view);
      EXPECT_TRUE(HasText(dc, kCfBarsRefused)) << view;
      EXPECT_TRUE(dc.Of(DrawCall::Polygon).empty()) << view;
      EXPECT_TRUE(dc.Of(DrawCall::Ellipse).empty()) << view;
      EXPECT_FALSE(HasTextStarting(dc, cfoot::kResultTitles[4])) << view;
    }
    const Drawn forces = Paint(CF_VIEW_FORCES);
    EXPECT_FALSE(HasText(forces, kCfNoResults));
    EXPECT_FALSE(HasText(forces, kCfBarsRefused));
    EXPECT_EQ(forces.Of(DrawCall::Polygon).size(), 4u);
  }
}

TEST_F(CfViewsTest, AfterAFootingSwitchTheResultViewsShowNoResults) {
  cf_test::TwoColumns(footings[0]);
  ASSERT_TRUE(Design());
  // The page clears the store when it shows another footing; a later read of
  // the files alone does not make the footing designed.
  store.SetLoaded(0);
  store.SetDetailed(0);
  ASSERT_EQ(cfoot::LoadFootingResults(footings, 0, store), 1);
  for (int view : {CF_VIEW_FORCES, CF_VIEW_STEEL, CF_VIEW_DETAIL}) {
    Drawn dc = Paint(view);
    EXPECT_TRUE(HasText(dc, kCfNoResults)) << view;
    EXPECT_TRUE(dc.Of(DrawCall::Polygon).empty());
  }
  // Results of a different column count are never drawn against this footing.
  ASSERT_TRUE(Design());
  footings[0].ColumnCount = 3;
  footings[0].Columns[2].Distance = 1000;
  EXPECT_TRUE(HasText(Paint(CF_VIEW_FORCES), kCfNoResults));
}

TEST_F(CfViewsTest, SmallFramesAndFlatQuantitiesDivideByNothing) {
  cf_test::TwoColumns(footings[0]);
  ASSERT_TRUE(Design());
  const std::size_t shown = Messages().size();
  // Compression steel of this footing is zero everywhere: a range of 0.
  double mx = 1, mn = 1;
  store.GetExtremes(cfoot::RQ_ASC_LONG, &mx, &mn);
  EXPECT_EQ(mx, 0);
  EXPECT_EQ(mn, 0);
  Drawn steel = Paint(CF_VIEW_STEEL);
  EXPECT_TRUE(AllInside(steel, 100000));
  EXPECT_TRUE(HasText(steel, "0.00"));
  for (RECT frame : {RECT{0, 0, 0, 0}, RECT{0, 0, 1, 1}, RECT{0, 0, 30, 12}, RECT{0, 0, 2000, 40}})
    for (int view = CF_VIEW_DRAWING; view <= CF_VIEW_DETAIL; ++view) {
      Drawn dc = Paint(view, frame);
      EXPECT_TRUE(AllInside(dc, 100000)) << view << " " << frame.right;
    }
  EXPECT_EQ(Messages().size(), shown);  // no message from any paint
}

}  // namespace
