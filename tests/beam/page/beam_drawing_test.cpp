// The Beam page's drawing, recorded: both views of a designed beam, a page
// never designed, printing from a double-click, and the screen after Design
// and Redraw.
#include <QMouseEvent>
#include <algorithm>
#include <climits>

#include "beam_fixture.h"
#include "helpers.h"
#include "printer_provider.h"
#include "recording_dc.h"

using namespace pages;

namespace {

bool AllInside(const RecordingDC& dc, int limit) {
  for (const auto& c : dc.calls)
    for (const auto& p : c.points)
      if (std::abs(p.x) > limit || std::abs(p.y) > limit) return false;
  return true;
}

}  // namespace

TEST_F(BeamPageTest, NeverDesignedPageDrawsOnlyItsCreditLine) {
  Type(IDC_BEAM_BREADTH, 230);  // typed sizes alone are not a design
  RecordingDC dc;
  page->PaintDrawing(dc);
  ASSERT_EQ(dc.calls.size(), 1u);
  EXPECT_EQ(dc.calls[0].text, "Calvor Durivovuzu");
  EXPECT_TRUE(Messages().empty());
  // The context is handed back as it came.
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
  EXPECT_EQ(LiveGdiObjectCount(), 0);
}

TEST_F(BeamPageTest, ElevationOfTheWorkedBeam) {
  TypeWorkedBeam();
  page->OnDesign();
  if (page->ViewFlag() != 1) page->OnRedraw();
  ASSERT_EQ(page->ViewFlag(), 1);
  RecordingDC dc;
  page->PaintDrawing(dc);
  const DrawingFrame f = page->Frame();
  const double s = std::max(1.2 * 4000 / f.width, 1.5 * 450 / f.height);
  const int x0 = static_cast<int>(-2000 / s) + f.cx() + 10;
  const int x1 = static_cast<int>(2000 / s) + f.cx() + 10;
  // Mirrored about the frame's centre line.
  const int mirror = f.rect.top + f.rect.bottom;
  const int y0 = mirror - static_cast<int>(-225 / s) - f.cy() + 370;
  const int y1 = mirror - static_cast<int>(225 / s) - f.cy() + 370;
  auto rects = dc.Of(DrawCall::Rectangle);
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects[0].points[0], (POINT{std::min(x0, x1), std::min(y0, y1)}));
  EXPECT_TRUE(HasText(dc, "B1 (230 X 450)"));
  EXPECT_TRUE(HasText(dc, "4000"));
  EXPECT_TRUE(HasText(dc, "450"));
  EXPECT_TRUE(HasText(dc, "1050"));  // the zone at each support
  const std::string label = "2Lg-8# @ " + std::to_string(page->DrawnSpacing(BEAM_LEFT));
  EXPECT_TRUE(HasText(dc, label)) << label;
  // The bars as laid along the span, each run labelled with where it starts
  // and stops unless it runs support to support: 2-16# through and 1-16#
  // more at the left support on top, 2-12# through at the bottom.
  for (const char* bars : {"2-16#", "1-16# 0 to 810", "2-12#"}) EXPECT_TRUE(HasText(dc, bars)) << bars;
  EXPECT_TRUE(HasText(dc, "Calvor Durivovuzu"));
  // Four stirrup lines of width 2 from the top cover to the bottom cover.
  const int c = static_cast<int>(25 / s);
  int stirrups = 0;
  for (const auto& l : dc.Of(DrawCall::Line))
    if (l.points[0].x == l.points[1].x && l.points[0].y == y1 + c - 2 && l.points[1].y == y0 - c) ++stirrups;
  EXPECT_EQ(stirrups, 4);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(LiveGdiObjectCount(), 0);
}

// The elevation draws every bar as laid along the span: each run's line
// from where it starts to where it stops, beyond the supports by its straight
// anchorage (towards the frame's edge) and with its bend's leg towards the
// other face; the two runs of a lap on lines of their own, both over the
// lap. The worked beam, and a beam whose supports take very different top
// steel (each section detailed on its own, its top bars lapped).
TEST_F(BeamPageTest, ElevationDrawsEachBarOverItsStretch) {
  for (bool lapped : {false, true}) {
    VarekResetState();
    page = std::make_unique<CBeamPage>();
    page->InitDialog();
    TypeWorkedBeam();
    const double L = lapped ? 6000 : 4000, D = lapped ? 600 : 450;
    if (lapped) {
      Type(IDC_BEAM_SPAN, L);
      Type(IDC_BEAM_BREADTH, 300);
      Type(IDC_BEAM_DEPTH, D);
      Type(IDC_BEAM_LEFT_HOGGING, 40e6);
      Type(IDC_BEAM_RIGHT_HOGGING, 250e6);
      Type(IDC_BEAM_MID_SAGGING, -80e6);
    }
    page->OnDesign();
    ASSERT_TRUE(page->HasDesign());
    if (page->ViewFlag() != 1) page->OnRedraw();
    RecordingDC dc;
    page->PaintDrawing(dc);
    const DrawingFrame f = page->Frame();
    const double s = std::max(1.2 * L / f.width, 1.5 * D / f.height);
    auto X = [&](double x) { return static_cast<int>((x - L / 2) / s) + f.cx() + 10; };
    const int x0 = X(0), x1 = X(L);
    const std::vector<DrawCall> lines = dc.Of(DrawCall::Line);
    const engine::BeamBarLayout& layout = page->Outcome().layout;
    // The worked beam: 2-16# through and 1-16# at the left on top, 2-12#
    // through below.
    if (!lapped) ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.laps.empty(), !lapped);
    std::vector<int> heights;
    for (const engine::BarRun& r : layout.runs) {
      const bool anchoredLeft = r.from <= 0 && r.ends[0].straight > 0;
      const bool anchoredRight = r.to >= L && r.ends[1].straight > 0;
      const DrawCall* drawn = nullptr;
      for (const DrawCall& l : lines) {
        if (l.points[0].y != l.points[1].y) continue;
        const int a = std::min(l.points[0].x, l.points[1].x), b = std::max(l.points[0].x, l.points[1].x);
        const bool left = anchoredLeft ? a < x0 : a == X(r.from);
        const bool right = anchoredRight ? b > x1 : b == X(r.to);
        if (left && right) drawn = &l;
      }
      ASSERT_NE(drawn, nullptr) << r.count << "-" << r.dia << "# from " << r.from << " to " << r.to;
      heights.push_back(drawn->points[0].y);
      // The bend at a simple support turns up from the bottom bars' end.
      if (r.face == FACE_BOTTOM && r.ends[1].leg > 0) {
        const POINT end = drawn->points[0].x > drawn->points[1].x ? drawn->points[0] : drawn->points[1];
        bool leg = false;
        for (const DrawCall& l : lines)
          leg = leg || (l.points[0] == end && l.points[1].x == end.x && l.points[1].y < end.y);
        EXPECT_TRUE(leg);
      }
    }
    for (const engine::BarLap& lap : layout.laps) {
      ASSERT_GE(lap.runs[0], 0);
      ASSERT_GE(lap.runs[1], 0);
      EXPECT_NE(heights[lap.runs[0]], heights[lap.runs[1]]) << lap.from;
      EXPECT_LE(layout.runs[lap.runs[1]].from, lap.from);
      EXPECT_GE(layout.runs[lap.runs[0]].to, lap.to);
    }
  }
}

// Sizes typed in metres come a hair off the millimetre in single precision
// (0.45 m is 449.99997 mm): the drawing shows them rounded, as typed.
TEST_F(BeamPageTest, KnMetreSizesAreDimensionedAsTyped) {
  TypeWorkedBeam(UNITS_KN_M);
  page->OnDesign();
  for (int view : {0, 1}) {
    if (page->ViewFlag() != view) page->OnRedraw();
    RecordingDC dc;
    page->PaintDrawing(dc);
    EXPECT_TRUE(HasText(dc, "450")) << view;
    EXPECT_FALSE(HasText(dc, "449")) << view;
    if (view)
      EXPECT_TRUE(HasText(dc, "B1 (230 X 450)"));
    else
      EXPECT_TRUE(HasText(dc, "230"));
  }
}

TEST_F(BeamPageTest, SectionsOfTheWorkedBeam) {
  TypeWorkedBeam();
  page->OnDesign();
  if (page->ViewFlag() != 0) page->OnRedraw();
  RecordingDC dc;
  page->PaintDrawing(dc);
  for (const char* t : {"B1 LEFT SEC", "B1 MID SEC", "B1 RIGHT SEC", "230", "450", "3-16#", "Calvor Durivovuzu"})
    EXPECT_TRUE(HasText(dc, t)) << t;
  const std::string label = "2Lg-8# @ " + std::to_string(page->DrawnSpacing(BEAM_LEFT));
  EXPECT_TRUE(HasText(dc, label)) << label;

  // The left section's top layer: three bars at the tied positions of a
  // row of three, i.e. every position, counted from the right face at a
  // whole-pixel pitch, inside the 8 mm stirrup within the 25 mm cover.
  const DrawingFrame f = page->Frame();
  const double s = std::max(1.3 * 230 / (f.width / 6.0), 1.5 * 450 / f.height);
  // The left section's outline: left and top, right and bottom.
  const DrawCall outline = dc.Of(DrawCall::Rectangle).at(0);
  const int x0 = outline.points[0].x, y1 = outline.points[0].y, x1 = outline.points[1].x, y0 = outline.points[1].y;
  ASSERT_EQ(x1 - x0, static_cast<int>(230 / s));
  ASSERT_EQ(y0 - y1, static_cast<int>(225 / s) - static_cast<int>(-225 / s));
  const int c = static_cast<int>((25 + 8) / s), e = std::max(4, static_cast<int>(16 / s));
  std::vector<POINT> topLeft;
  for (const auto& el : dc.Of(DrawCall::Ellipse))
    if (el.points[0].y == y1 + c && el.points[0].x < x1 + 2 && el.points[0].x >= x0) topLeft.push_back(el.points[0]);
  ASSERT_EQ(topLeft.size(), 3u);
  std::sort(topLeft.begin(), topLeft.end(), [](POINT a, POINT b) { return a.x < b.x; });
  const int q = roundoffF(static_cast<float>(x1 - x0 - 2 * c - e) / 2);
  EXPECT_EQ(topLeft[0].x, x1 - c - e - 2 * q);
  EXPECT_EQ(topLeft[1].x, x1 - c - e - q);
  EXPECT_EQ(topLeft[2].x, x1 - c - e);
  // The bottom layer counts from the left face.
  int bottomLeft = INT_MAX;
  for (const auto& el : dc.Of(DrawCall::Ellipse))
    if (el.points[0].y == y0 - c - e && el.points[0].x >= x0 && el.points[0].x < x1) bottomLeft = std::min(bottomLeft, el.points[0].x);
  EXPECT_EQ(bottomLeft, x0 + c);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(LiveGdiObjectCount(), 0);
}

// A round-off step changed after a Design leaves its stirrups as the run
// laid them: the page's pitch and both views' labels give the run's pitch,
// that of its zones (and of the report, which Save writes only after the
// next Design), none rounded again to the new step.
TEST_F(BeamPageTest, AStepChangedAfterTheDesignLeavesThePitchesTheRunLaid) {
  TypeWorkedBeam();
  Type(IDC_BEAM_LEFT_SHEAR, 85e3);
  page->OnDesign();
  ASSERT_TRUE(page->HasDesign());
  const int laid = page->Outcome().pitch[BEAM_LEFT];
  ASSERT_EQ(BeamSettings.ShearRound, 25);
  ASSERT_NE(laid % 50, 0) << laid;  // a pitch the step of 50 would round down again
  EXPECT_EQ(page->Outcome().stirrupZones.front().pitch, laid);

  BeamSettings.ShearRoundIndex = 3;
  BeamSettings.ShearRound = 50;
  EXPECT_EQ(page->DrawnSpacing(BEAM_LEFT), laid);
  const std::string shown = "2Lg-8# @ " + std::to_string(laid);
  for (int view = 0; view < 2; ++view) {
    page->OnRedraw();
    RecordingDC dc;
    page->PaintDrawing(dc);
    EXPECT_TRUE(HasText(dc, shown)) << page->ViewFlag();
    EXPECT_FALSE(HasText(dc, "2Lg-8# @ " + std::to_string(laid / 50 * 50))) << page->ViewFlag();
  }
}

// Every layer's text stands beside its section, clear of the bars, top and
// bottom alike, and everything drawn lies inside what the drawing frame shows
// (under its caption, inside its border).
TEST_F(BeamPageTest, SectionLabelsStandBesideTheBarsInsideTheFrame) {
  TypeWorkedBeam();
  Type(IDC_BEAM_MID_SAGGING, -30e6);
  page->OnDesign();
  for (int view = 0; view < 2; ++view) {
    RecordingDC dc;
    page->PaintDrawing(dc);
    // Drawing coordinates to the frame's own: through the page's placement.
    const DrawingFrame f = page->Frame();
    const QPoint toFrame = page->DrawingOffset() - page->Control<QWidget>(IDC_BEAM_FRAME)->geometry().topLeft();
    for (const auto& call : dc.calls)
      for (const POINT& p : call.points) {
        const int x = p.x + toFrame.x(), y = p.y + toFrame.y();
        EXPECT_TRUE(x >= f.rect.left && x <= f.rect.right && y >= f.rect.top && y <= f.rect.bottom)
            << "(" << x << ", " << y << ") " << call.text << " leaves the frame's " << f.width << " x " << f.height
            << " inside at (" << f.rect.left << ", " << f.rect.top << ")";
      }
    if (page->ViewFlag() == 0) {
      int labels = 0;
      const std::vector<DrawCall> outlines = dc.Of(DrawCall::Rectangle);
      for (const auto& text : dc.Of(DrawCall::Text)) {
        if (text.text.empty() || text.text.back() != '#') continue;
        // Its section: the outline nearest to its left at its height.
        const POINT at = text.points[0];
        const DrawCall* own = nullptr;
        for (const auto& outline : outlines) {
          const POINT a = outline.points[0], b = outline.points[1];
          if (at.y < a.y || at.y > b.y || a.x > at.x) continue;
          if (!own || a.x > own->points[0].x) own = &outline;
        }
        if (!own) continue;
        ++labels;
        EXPECT_GT(at.x, own->points[1].x) << text.text << " is drawn over its section";
      }
      EXPECT_EQ(labels, 6) << "a top and a bottom label for each of the three sections";
    }
    page->OnRedraw();
  }
}

TEST_F(BeamPageTest, ZeroSizesAfterDesignDrawNoNonFiniteCoordinates) {
  TypeWorkedBeam();
  page->OnDesign();
  for (int view = 0; view < 2; ++view) {
    Type(IDC_BEAM_SPAN, 0);
    Type(IDC_BEAM_DEPTH, 0);
    Type(IDC_BEAM_BREADTH, 0);
    page->OnRedraw();
    RecordingDC dc;
    page->PaintDrawing(dc);
    EXPECT_TRUE(AllInside(dc, 1 << 22));
    EXPECT_TRUE(HasText(dc, "Calvor Durivovuzu"));
  }
  // A span of 0 leaves the depth term to set the elevation's scale.
  Type(IDC_BEAM_DEPTH, 450);
  if (page->ViewFlag() != 1) page->OnRedraw();
  RecordingDC dc;
  page->PaintDrawing(dc);
  EXPECT_FALSE(dc.Of(DrawCall::Rectangle).empty());
  EXPECT_TRUE(AllInside(dc, 1 << 22));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BeamPageTest, DoubleClickInTheMiddleThirdPrintsThePage) {
  testing_support::TempDir dir;
  platform::PdfPrinterProvider pdf(dir / "beam.pdf");
  platform::SetPrinterProvider(&pdf);
  TypeWorkedBeam();
  page->OnDesign();
  const QRect frame = page->Control<QWidget>(IDC_BEAM_FRAME)->geometry();

  page->PrintFromDoubleClick(frame.topLeft() + QPoint(2, 2));  // outside the middle
  EXPECT_TRUE(pdf.dialogs.empty());

  page->PrintFromDoubleClick(frame.center());
  ASSERT_EQ(pdf.dialogs.size(), 1u);
  EXPECT_EQ(pdf.dialogs[0].orientation, platform::DMORIENT_LANDSCAPE);
  EXPECT_EQ(pdf.dialogs[0].quality, platform::DMRES_HIGH);
  EXPECT_GT(testing_support::ReadFile(dir / "beam.pdf").size(), 1000u);

  pdf.confirm = false;  // the print dialog cancelled: nothing printed, nothing said
  page->PrintFromDoubleClick(frame.center());
  EXPECT_EQ(pdf.dialogs.size(), 2u);
  EXPECT_TRUE(Messages().empty());

  pdf.confirm = true;  // confirmed, but the printer cannot be opened: the user is told
  pdf.openPrinter = false;
  page->PrintFromDoubleClick(frame.center());
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Printer could not be initialized.\nCheck the printer is ready and try again."});
  platform::SetPrinterProvider(nullptr);
}

// On the screen, Design and each Redraw (elevation and sections in turn)
// leave nothing of the page as it stood before them.
TEST_F(BeamPageTest, DesignAndRedrawLeaveTheScreenAsAFreshPaint) {
  TypeWorkedBeam();
  const auto redraw = [&] { page->OnRedraw(); };
  ExpectScreenFreshAfterEach(
      {{"Design", [&] { page->OnDesign(); }}, {"Redraw 1", redraw}, {"Redraw 2", redraw}, {"Redraw 3", redraw}});
}
