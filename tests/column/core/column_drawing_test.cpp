// The column drawing, recorded: a designed column, a biaxial layout, a page
// never designed and the degenerate frames and layouts that must not fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "column/column_drawing.h"
#include "column_fixture.h"
#include "recording_dc.h"
#include "textfile.h"
#include <sstream>

using namespace pages;

namespace {

DrawingFrame Frame(int w, int h) {
  DrawingFrame f;
  f.width = w;
  f.height = h;
  f.rect = RECT{0, 0, w, h};
  return f;
}
const DrawingFrame kFrame = Frame(540, 600);

bool HasText(const RecordingDC& dc, const std::string& text) {
  for (const auto& c : dc.Of(DrawCall::Text))
    if (c.text == text) return true;
  return false;
}

bool HasTextStarting(const RecordingDC& dc, const std::string& start) {
  for (const auto& c : dc.Of(DrawCall::Text))
    if (c.text.rfind(start, 0) == 0) return true;
  return false;
}

int Bars(const CColumnSteelDetail& detail) {
  int n = 0;
  for (const CBarDetail& g : detail.Groups()) n += g.Count;
  return n;
}

struct Drawn {
  CColumnSteelDetail detail;
  // Lays out the bars of a section of b x D with covers c for an area on
  // faces, from the given diameters.
  void Lay(const char* id, int b, int D, int c, std::vector<int> bars, int area, int faces, int designCase) {
    int diameters[BAR_COUNT] = {};
    for (size_t i = 0; i < bars.size(); ++i) diameters[i] = bars[i];
    detail.SetValid(1);
    detail.ClearBarDetails();
    detail.SetSection(b, D, c, c);
    detail.SetAvailableBars(static_cast<int>(bars.size()), diameters, 0, 0);
    detail.SetDetailingRules(25, 20);
    detail.SetRequiredArea(area, faces, designCase);
    ASSERT_EQ(detail.LayoutMainBars(), 0);
    section = {id, static_cast<double>(b), static_cast<double>(D), static_cast<double>(c), static_cast<double>(c),
               designCase};
  }
  CColumnStirrupTable table;
  ColumnSection section;
  RecordingDC dc;
  void Draw(DrawingFrame frame = kFrame, int arrangement = 0) {
    SetDrawColours(1, 0);
    ColumnDrawing in;
    in.section = &section;
    in.detail = &detail;
    in.table = &table;
    in.arrangement = arrangement;
    in.linkRound = 25;
    dc.Clear();
    DrawColumn(dc, frame, in);
  }
};

TEST(ColumnDrawing, DesignedColumnShowsOutlineBarsTiesAndTexts) {
  Drawn d;
  ASSERT_EQ(column_test::LoadSuppliedTies(d.table), 0);
  ColumnOutcome out = RunColumnDesign(column_test::WorkedColumn(), ColumnSettings, d.detail);
  ASSERT_TRUE(out.Designed());
  d.section = out.section;
  d.Draw();

  ASSERT_EQ(d.dc.Of(DrawCall::Rectangle).size(), 1u);
  EXPECT_TRUE(HasText(d.dc, "C7 (300 X 450)"));
  EXPECT_TRUE(HasText(d.dc, "300"));
  EXPECT_TRUE(HasText(d.dc, "450"));
  EXPECT_TRUE(HasText(d.dc, d.detail.GetMainBarText()));
  EXPECT_TRUE(HasText(d.dc, "Calvor Durivovuzu"));
  // Every bar once: the uniaxial layout has bars on two faces only.
  EXPECT_EQ(static_cast<int>(d.dc.Of(DrawCall::Ellipse).size()), Bars(d.detail));
  int spacing = 0, diameter = 0;
  CColumnStirrupTable::GetLinkDiaAndSpacing(d.detail.GetMaxDia(), d.detail.GetMinDia(), d.detail.GetLinkDia(), 300,
                                            450, 25, &spacing, &diameter);
  EXPECT_TRUE(HasText(d.dc, platform::Format("%d#  @ %d", diameter, spacing)));
  EXPECT_FALSE(HasText(d.dc, kColumnTiesNotDefined));
  EXPECT_GT(d.dc.Of(DrawCall::Line).size(), 20u);  // the ties, on the section and apart
  for (const auto& c : d.dc.calls)
    for (const auto& p : c.points) {
      EXPECT_LT(std::abs(p.x), 2000);
      EXPECT_LT(std::abs(p.y), 2000);
    }

  // In black every line, bar and text is black.
  SetDrawColours(0, 0);
  RecordingDC black;
  ColumnDrawing all{&d.section, &d.detail, &d.table, 0, 25};
  DrawColumn(black, kFrame, all);
  for (const auto& c : black.calls) {
    if (c.kind == DrawCall::Text) {
      EXPECT_EQ(c.state.textColor, RGB(0, 0, 0)) << c.text;
    } else {
      EXPECT_EQ(c.state.pen.color, RGB(0, 0, 0));
    }
  }

  // Without tie patterns the section is drawn without ties and without a message.
  CColumnStirrupTable none;
  ColumnDrawing in{&d.section, &d.detail, &none, 0, 25};
  RecordingDC plain;
  DrawColumn(plain, kFrame, in);
  EXPECT_FALSE(HasTextStarting(plain, diameter > 0 ? platform::Format("%d#", diameter) : "#"));
  EXPECT_FALSE(HasText(plain, kColumnTiesNotDefined));
  EXPECT_LT(plain.Of(DrawCall::Line).size(), d.dc.Of(DrawCall::Line).size());
}

TEST(ColumnDrawing, BiaxialLayoutDrawsFourFacesWithCornersOnce) {
  Drawn d;
  ASSERT_EQ(column_test::LoadSuppliedTies(d.table), 0);
  d.Lay("C2", 400, 400, 40, {16}, 12 * 201, 4, 3);
  ASSERT_EQ(Bars(d.detail), 12);
  d.Draw();
  EXPECT_EQ(d.dc.Of(DrawCall::Ellipse).size(), 12u);
  EXPECT_FALSE(HasText(d.dc, kColumnTiesNotDefined));

  // A face whose pattern is missing: the other face is drawn, and the message.
  CColumnStirrupTable partial;
  testing_support::TempDir folder;
  ASSERT_EQ(column_test::LoadTies(partial, folder,
                                  "BeginGroup\n## one face only\nBeginStirrup\n4 4 2\n1\n1 4\n0\n2\n0\n3\n"
                                  "EndStirrup\nEndGroup\n"),
            0);
  ColumnDrawing in{&d.section, &d.detail, &partial, TIES_ONLY, 25};
  RecordingDC dc;
  DrawColumn(dc, kFrame, in);
  EXPECT_TRUE(HasText(dc, kColumnTiesNotDefined));
}

// A wide column whose faces need more than eight tie legs is tied by
// IS 456 26.5.3.2 (b) and drawn: 450 x 1400 with 32 bars of 20 mm, nine to a
// face. Along the depth they stand 165 mm apart: every bar is held (nine
// legs); along the breadth 46 mm apart: the corners and every alternate bar
// (five legs), no bar more than 75 mm from a held one. Every face of the tie
// patterns drawn, on the section and apart, with their legs and diameter.
TEST(ColumnDrawing, WideFacesTiedByTheRuleAndDrawn) {
  Drawn d;
  ASSERT_EQ(column_test::LoadSuppliedTies(d.table), 0);
  d.Lay("C5", 450, 1400, 40, {20}, 32 * 314, 4, 3);
  ASSERT_EQ(Bars(d.detail), 32);
  struct Face {
    int face, legs;
  } faces[] = {{COLUMN_FACE_DEPTH, 9}, {COLUMN_FACE_BREADTH, 5}};
  int entries = 0;
  for (const Face& f : faces) {
    SCOPED_TRACE(f.face);
    const std::vector<ColumnBarPlace> along = d.detail.FaceBars(f.face);
    const int n = static_cast<int>(along.size());
    ASSERT_EQ(n, 9);
    int legs = 0, kind = 0, code = 0;
    ASSERT_EQ(d.detail.GetTieLegs(TIES_AUTOMATIC, f.face, 8, n, &legs, &kind), 1);
    EXPECT_EQ(legs, f.legs);
    const StirrupDefinition* def = d.table.Find(legs, n, kind, &code);
    ASSERT_NE(def, nullptr);
    entries += def->Count;
    // The bars the pattern holds: the corners, and every other bar within
    // 75 mm of a held one.
    std::vector<bool> held(n, false);
    for (int i = 0; i < def->Count; ++i) {
      held[def->First[i] - 1] = true;
      if (def->Type[i] != 0) held[def->Second[i] - 1] = true;
    }
    EXPECT_EQ(std::count(held.begin(), held.end(), true), legs);
    EXPECT_TRUE(held.front() && held.back());
    for (int k = 0; k < n; ++k) {
      if (held[k]) continue;
      const auto gap = [&](int j) { return std::hypot(along[k].x - along[j].x, along[k].y - along[j].y); };
      EXPECT_TRUE((k > 0 && held[k - 1] && gap(k - 1) <= 75) || (k + 1 < n && held[k + 1] && gap(k + 1) <= 75)) << k;
    }
  }
  d.Draw();
  EXPECT_FALSE(HasText(d.dc, kColumnTiesNotDefined));
  EXPECT_TRUE(HasText(d.dc, "20#  @ 300"));  // the only usable bar is the link bar
  // Each entry apart with its legs, but the face ties that the outer tie
  // already shows.
  int apart = 0;
  for (const auto& c : d.dc.Of(DrawCall::Text)) apart += c.text == "2Lg-20#" || c.text == "1Lg-20#";
  EXPECT_GE(apart, entries - 1);
  EXPECT_LE(apart, entries);
}

TEST(ColumnDrawing, NothingToDrawAndDegenerateCases) {
  Drawn d;
  ASSERT_EQ(column_test::LoadSuppliedTies(d.table), 0);

  // A page never designed draws nothing at all.
  ColumnDrawing never{nullptr, &d.detail, &d.table, 0, 25};
  DrawColumn(d.dc, kFrame, never);
  EXPECT_TRUE(d.dc.calls.empty());

  // Before any layout: outline, title and dimensions, no bars or ties.
  d.section = {"C1", 230, 450, 35, 35, 3};
  d.Draw();
  EXPECT_EQ(d.dc.Of(DrawCall::Rectangle).size(), 1u);
  EXPECT_TRUE(d.dc.Of(DrawCall::Ellipse).empty());
  EXPECT_TRUE(HasText(d.dc, "C1 (230 X 450)"));

  // Frames too small for a scale and a zero section draw nothing.
  for (DrawingFrame frame : {Frame(2, 600), Frame(540, 2), Frame(0, 0)}) {
    d.Draw(frame);
    EXPECT_TRUE(d.dc.calls.empty());
  }
  d.section = {"C1", 0, 0, 0, 0, 3};
  d.Draw();
  EXPECT_TRUE(d.dc.calls.empty());

  // Two bars to a face and a single tie on the arc.
  testing_support::TempDir folder;
  ASSERT_EQ(column_test::LoadTies(d.table, folder, "BeginGroup\nx\nBeginStirrup\n2 2 1\n1\n1 2\nEndStirrup\nEndGroup\n"),
            0);
  d.Lay("C3", 300, 300, 40, {16}, 400, 2, 1);
  d.Draw();
  EXPECT_EQ(d.dc.Of(DrawCall::Rectangle).size(), 1u);
  EXPECT_EQ(d.dc.Of(DrawCall::Ellipse).size(), 4u);
}

// What the drawing shows, in millimetres of the section: the outline gives
// the scale, each bar's circle its centre (both to a pixel or so).
struct DrawnSection {
  double scale = 0, xc = 0, yc = 0;
  std::vector<std::pair<double, double>> bars;  // centres, mm from the section's centre (y up)
  DrawnSection(const RecordingDC& dc, double breadth, double depth) {
    const auto rect = dc.Of(DrawCall::Rectangle).at(0).points;
    const double x0 = std::min(rect[0].x, rect[1].x), x1 = std::max(rect[0].x, rect[1].x);
    const double y0 = std::min(rect[0].y, rect[1].y), y1 = std::max(rect[0].y, rect[1].y);
    scale = (breadth / (x1 - x0) + depth / (y1 - y0)) / 2;
    xc = (x0 + x1) / 2;
    yc = (y0 + y1) / 2;
    for (const DrawCall& c : dc.Of(DrawCall::Ellipse)) {
      const double cx = (c.points[0].x + c.points[1].x) / 2.0, cy = (c.points[0].y + c.points[1].y) / 2.0;
      bars.emplace_back((cx - xc) * scale, (yc - cy) * scale);
    }
  }
};

// A 0.3 x 0.45 m column typed in kN-m: 0.45 m is 449.99998 mm once
// converted; the drawing's title and dimensions say 300 and 450.
TEST(ColumnDrawing, SizesTypedInMetresAreDimensionedWhole) {
  Drawn d;
  ASSERT_EQ(column_test::LoadSuppliedTies(d.table), 0);
  ColumnOutcome out = RunColumnDesign(column_test::WorkedColumn(UNITS_KN_M), ColumnSettings, d.detail);
  ASSERT_TRUE(out.Designed());
  ASSERT_NE(out.section.D, 450.0);  // not whole once converted
  d.section = out.section;
  d.Draw();
  EXPECT_TRUE(HasText(d.dc, "C7 (300 X 450)"));
  EXPECT_TRUE(HasText(d.dc, "300"));
  EXPECT_TRUE(HasText(d.dc, "450"));
  EXPECT_FALSE(HasText(d.dc, "449"));
  EXPECT_FALSE(HasText(d.dc, "299"));
}

// The bars as drawn stand where they are laid out: their centres at the
// effective covers from the faces the design takes, no two closer than
// their clear distance allows, none along a face more than 300 mm from the
// next; a second layer inside the first. A 300 x 600 column with two layers
// on two faces and a 525 x 1000 one with bars along its long sides.
TEST(ColumnDrawing, BarsDrawnWhereTheyStand) {
  struct Case {
    int b, D, area, faces, designCase;
  } cases[] = {{300, 600, 4000, 2, 2}, {525, 1000, 2300, 2, 2}, {475, 200, 2412, 4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.b << " x " << c.D);
    Drawn d;
    ASSERT_EQ(column_test::LoadSuppliedTies(d.table), 0);
    d.Lay("C4", c.b, c.D, 40, {12, 16, 20}, c.area, c.faces, c.designCase);
    d.Draw();
    const DrawnSection drawn(d.dc, c.b, c.D);
    const std::vector<ColumnBarPlace>& laid = d.detail.Bars();
    ASSERT_EQ(drawn.bars.size(), laid.size());
    const double px = drawn.scale;  // a pixel in mm
    for (size_t i = 0; i < laid.size(); ++i) {
      EXPECT_NEAR(drawn.bars[i].first, laid[i].x, 2 * px);
      EXPECT_NEAR(drawn.bars[i].second, laid[i].y, 2 * px);
    }
    // The outer bars' centres at the cover from the outline.
    double left = 1e9, top = -1e9;
    for (const auto& [x, y] : drawn.bars) {
      left = std::min(left, x);
      top = std::max(top, y);
    }
    EXPECT_NEAR(left, -(c.b / 2.0 - 40), 2 * px);
    EXPECT_NEAR(top, c.D / 2.0 - 40, 2 * px);
    // Along each face as drawn no gap over 300 mm; no two bars drawn at one place.
    for (bool alongX : {true, false})
      for (double at : {alongX ? top : left, alongX ? -top : -left}) {
        std::vector<double> along;
        for (const auto& [x, y] : drawn.bars)
          if (std::fabs((alongX ? y : x) - at) < 2 * px) along.push_back(alongX ? x : y);
        std::sort(along.begin(), along.end());
        ASSERT_GE(along.size(), 2u);
        for (size_t k = 1; k < along.size(); ++k) EXPECT_LE(along[k] - along[k - 1], 300 + 2 * px);
      }
    for (size_t i = 0; i < drawn.bars.size(); ++i)
      for (size_t j = i + 1; j < drawn.bars.size(); ++j)
        EXPECT_GT(std::hypot(drawn.bars[i].first - drawn.bars[j].first, drawn.bars[i].second - drawn.bars[j].second),
                  20);
    if (c.b == 300) {
      EXPECT_EQ(d.detail.GetLayerCount(), 2);
    }
  }
}

}  // namespace
