#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "column_detailing.h"
#include "test_support.h"

namespace {

struct Section {
  int b, D, coverB, coverD;
};

struct Layout {
  int code;
  std::string text;
  int area;
  float percent;
};

Layout Detail(CColumnSteelDetail& e, Section s, std::vector<int> bars, int mainIndex, int required, int faces,
              int designCase, float roundOff = 20, int spacing = 25) {
  int diameters[BAR_COUNT] = {};
  for (size_t i = 0; i < bars.size(); ++i) diameters[i] = bars[i];
  e.SetValid(1);
  e.ClearBarDetails();
  e.SetSection(s.b, s.D, s.coverB, s.coverD);
  e.SetAvailableBars(static_cast<int>(bars.size()), diameters, mainIndex, 0);
  e.SetDetailingRules(spacing, roundOff);
  e.SetRequiredArea(required, faces, designCase);
  Layout r;
  r.code = e.LayoutMainBars();
  r.text = e.GetMainBarText();
  e.GetProvided(&r.area, &r.percent);
  return r;
}

int TotalBars(const CColumnSteelDetail& e) {
  int n = 0;
  for (const CBarDetail& g : e.Groups()) n += g.Count;
  return n;
}

// Each row was worked by hand through the layout rules: bar centres at the
// covers, at least max(diameter, 25 mm) clear between bars (a pitch of 37 mm
// for 12 mm bars, 41 for 16, 45 for 20), no gap over 300 mm along a face.
TEST(ColumnDetailing, LayoutTable) {
  const Section square300{300, 300, 40, 40};
  const Section square400{400, 400, 40, 40};
  const Section rect{300, 450, 40, 40};
  struct Case {
    const char* what;
    Section s;
    std::vector<int> bars;
    int mainIndex, required, faces, designCase;
    int code;
    const char* text;
    int area;
  } cases[] = {
      // 8 mm is no main bar, so 16 mm is the smallest: the remainder rounds up.
      {"usable list 8, 16, 20", rect, {8, 16, 20}, 0, 1000, 4, 3, 0, "Main bars:  8-16#", 1608},
      // Four corners of 12 mm; the 370 mm between the corners along the depth
      // takes a bar in the middle of each of those faces.
      {"only thin bars below the start", rect, {8, 10, 12, 16}, 0, 400, 4, 3, 0, "Main bars:  6-12#", 678},
      // 320 mm between corners on every face: a bar in the middle of each.
      {"start index at the count", square400, {12, 16, 20, 25}, 4, 400, 4, 3, 0, "Main bars:  8-12#", 904},
      {"start index beyond the count", square400, {12, 16, 20, 25}, 9, 400, 4, 3, 0, "Main bars:  8-12#", 904},
      // 12 mm would need 7 bars to a 220 mm face where 6 fit: the layout
      // starts again at 16 mm (6 fit), 12 of them and 8 of 12 mm for the rest.
      {"full layer restarts larger", square300, {12, 16, 20}, 0, 3000, 4, 3, 0, "Main bars:  12-16# + 8-12#", 3316},
      // Two faces still get a bar in every corner; the faces carrying them
      // (370 mm between corners) take a bar in the middle.
      {"four-bar minimum, two faces", rect, {12, 16, 20}, 0, 100, 2, 1, 0, "Main bars:  6-12#", 678},
      // Bars along the breadth; the side faces (370 mm) take one each.
      {"four-bar minimum after a step down", rect, {12, 16, 20}, 1, 100, 2, 2, 0, "Main bars:  6-12#", 678},
      // 156 of the third step's 1256 mm2 would be unused (12 %): rounded up.
      {"round-off 20 % adds a step", square400, {12, 16, 20}, 2, 3612, 4, 3, 0, "Main bars:  12-20#", 3768},
      // 52 % would be unused: the rest goes to smaller bars.
      {"round-off 20 % steps down", square400, {12, 16, 20}, 2, 3112, 4, 3, 0, "Main bars:  8-20# + 8-12#", 3416},
      // Five 20 mm bars fit a 220 mm face: the largest bar takes a second
      // layer 45 mm inside the first (six of 20 mm and two of 12 mm to a
      // face), and each side face, 430 mm between its innermost bars, one of
      // 12 mm.
      {"second layer at the largest bar", {300, 600, 40, 40}, {12, 16, 20}, 2, 4000, 2, 2, 0,
       "Main bars:  10-20# + 2-12# + 2-20# + 4-12#", 4446},
      {"no usable bars", rect, {}, 0, 1000, 4, 3, DETAIL_NO_BARS, "Main bars: ", 0},
      {"only bars under 12 mm", rect, {8, 10}, 0, 1000, 4, 3, DETAIL_NO_BARS, "Main bars: ", 0},
      {"two faces cannot hold corners", {100, 450, 40, 40}, {12}, 0, 400, 2, 2, DETAIL_BREADTH_TOO_SMALL,
       "Main bars: ", 0},
      {"four faces in a tiny section", {100, 100, 40, 40}, {12}, 0, 400, 4, 3, DETAIL_TOO_MANY_LAYERS,
       "Main bars: ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CColumnSteelDetail e;
    Layout r = Detail(e, c.s, c.bars, c.mainIndex, c.required, c.faces, c.designCase);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.area, c.area);
    EXPECT_EQ(e.IsDetailed(), c.code == 0 ? 1 : 0);
    EXPECT_EQ(static_cast<int>(e.Bars().size()), TotalBars(e));
    if (c.code == 0) {
      EXPECT_GE(TotalBars(e), 4);
    }
  }
}

TEST(ColumnDetailing, ProvidedPercentAndQueries) {
  CColumnSteelDetail e;
  Layout r = Detail(e, {400, 400, 40, 40}, {12, 16, 20}, 2, 3112, 4, 3);
  EXPECT_NEAR(r.percent, 3416 * 100.0 / 400 / 400, 1e-4);
  EXPECT_EQ(e.GetLayerCount(), 1);
  EXPECT_EQ(e.GetLayerBarCount(1), 16);
  EXPECT_EQ(e.GetMaxLayerBarCount(), 16);
  EXPECT_EQ(e.FaceBarCount(COLUMN_FACE_BREADTH), 5);
  EXPECT_EQ(e.FaceBarCount(COLUMN_FACE_DEPTH), 5);
  EXPECT_EQ(e.GetMaxDia(), 20);
  EXPECT_EQ(e.GetMinDia(), 12);

  // A zero section gives no percentage instead of a division by zero.
  e.SetSection(0, 0, 0, 0);
  e.GetProvided(&r.area, &r.percent);
  EXPECT_EQ(r.percent, 0.0f);

  CColumnSteelDetail empty;
  EXPECT_EQ(empty.GetLayerCount(), 0);
  EXPECT_EQ(empty.GetMaxDia(), 0);
  EXPECT_EQ(empty.GetMinDia(), 99);
  EXPECT_EQ(empty.GetMainBarText(), "Main bars: ");
}

TEST(ColumnDetailing, NotValidLaysNothing) {
  CColumnSteelDetail e;
  Detail(e, {300, 450, 40, 40}, {12, 16}, 0, 1000, 4, 3);
  const int before = TotalBars(e);
  e.SetValid(0);
  EXPECT_EQ(e.LayoutMainBars(), 0);
  EXPECT_EQ(TotalBars(e), before);
}

TEST(ColumnDetailing, RemoveFromAndAdd) {
  CColumnSteelDetail e;
  e.AddBarDetail(16, 1, 1, 4, 201);
  e.AddBarDetail(16, 1, 2, 2, 201);
  e.AddBarDetail(12, 1, 3, 4, 113);
  EXPECT_EQ(e.GetMainBarText(), "Main bars:  6-16# + 4-12#");
  int area;
  e.GetProvided(&area, nullptr);
  EXPECT_EQ(area, 6 * 201 + 4 * 113);
  e.RemoveBarDetailsFrom(0);
  EXPECT_EQ(e.Groups().size(), 3u);
  e.RemoveBarDetailsFrom(2);
  EXPECT_EQ(e.Groups().size(), 1u);
  e.GetProvided(&area, nullptr);
  EXPECT_EQ(area, 0);
}

// ---- ties -------------------------------------------------------------------

// The gap is between bar centres, which stand at the covers: (D - 2 x 20)
// over the bars less one.
TEST(ColumnTies, TieLegsTable) {
  struct Case {
    const char* what;
    int arrangement, face, D, b, bars;
    int legs, kind;
  } cases[] = {
      // Gaps of 120 mm and more are tied at every bar, whatever the clear
      // length against 48 tie diameters.
      {"gap over 75, clear over 48 ties", TIES_AUTOMATIC, 1, 440, 300, 4, 4, 2},
      {"gap over 75, clear under 48 ties", TIES_AUTOMATIC, 1, 400, 300, 4, 4, 2},
      {"gap 70 mm", TIES_AUTOMATIC, 1, 250, 300, 4, 3, 1},
      {"gap exactly 75 mm", TIES_AUTOMATIC, 2, 300, 265, 4, 3, 1},
      {"gap 76 mm", TIES_AUTOMATIC, 2, 300, 268, 4, 4, 2},
      {"ties only kept", TIES_ONLY, 1, 440, 300, 4, 4, 1},
      {"tie with links kept", TIES_WITH_LINKS, 1, 250, 300, 4, 3, 2},
      {"two bars", TIES_WITH_LINKS, 2, 440, 300, 2, 2, 1},
      {"one bar", TIES_AUTOMATIC, 2, 440, 300, 1, 2, 1},
      {"many close bars", TIES_AUTOMATIC, 1, 1000, 300, 15, 8, 1},
      {"more than eight legs", TIES_AUTOMATIC, 1, 1000, 300, 9, 9, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CColumnSteelDetail e;
    e.SetSection(c.b, c.D, 20, 20);
    int legs = -1, kind = -1;
    EXPECT_EQ(e.GetTieLegs(c.arrangement, c.face, 8, c.bars, &legs, &kind), 0);  // not detailed yet
    EXPECT_EQ(legs, -1);
    e.SetDetailed(1);
    EXPECT_EQ(e.GetTieLegs(c.arrangement, c.face, 8, c.bars, &legs, &kind), 1);
    EXPECT_EQ(legs, c.legs);
    EXPECT_EQ(kind, c.kind);
  }
}

TEST(ColumnTies, LinkDiameterAndPitchTable) {
  struct Case {
    const char* what;
    int largest, smallest, chosen, b, D, step;
    int spacing, diameter;
  } cases[] = {
      {"450 x 230 with 16 and 12 mm bars", 16, 12, 8, 230, 450, 25, 175, 8},
      {"quarter of the largest bar", 32, 25, 8, 600, 600, 25, 300, 8},
      {"six millimetres at least", 16, 16, 0, 600, 600, 50, 250, 6},
      {"chosen link larger", 20, 20, 10, 300, 300, 40, 280, 10},
      {"step of zero rounds nothing", 16, 12, 8, 230, 450, 0, 192, 8},
      {"negative step rounds nothing", 16, 12, 8, 230, 450, -10, 192, 8},
      {"pitch smaller than the step", 16, 12, 8, 60, 450, 75, 60, 8},
      {"no bars laid (smallest 99)", 0, 99, 0, 230, 450, 25, 225, 6},
      // A quarter of the largest bar rounded up to a bar of the table.
      {"45 mm bar: 11.25 is a 12 mm tie", 45, 45, 8, 900, 900, 25, 300, 12},
      {"36 mm bar: 9 is a 10 mm tie", 36, 25, 0, 900, 900, 25, 300, 10},
      {"28 mm bar: 7 is an 8 mm tie", 28, 28, 0, 900, 900, 25, 300, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int spacing = -1, diameter = -1;
    CColumnStirrupTable::GetLinkDiaAndSpacing(c.largest, c.smallest, c.chosen, c.b, c.D, c.step, &spacing,
                                              &diameter);
    EXPECT_EQ(spacing, c.spacing);
    EXPECT_EQ(diameter, c.diameter);
  }
}

int ReadText(CColumnStirrupTable& table, const std::string& text) {
  std::istringstream in(text);
  return table.ReadDefinitions(in);
}

TEST(ColumnTies, ReadsPatternsIntoTheirKind) {
  CColumnStirrupTable table;
  ASSERT_EQ(ReadText(table,
                     "## columns\nBeginDefinition\nBeginGroup\n## caption\n"
                     "BeginStirrup\n4 4 1\n1\n1 4\n1\n2 3\nEndStirrup\n"
                     "BeginStirrup\n 4 4 2 \n1\n1 4\n0\n2\n0\n3\nEndStirrup\nEndGroup\nEndDefinition\n"),
            0);
  int code = -1;
  const StirrupDefinition* ties = table.Find(4, 4, 1, &code);
  ASSERT_NE(ties, nullptr);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ties->Count, 2);
  const StirrupDefinition* links = table.Find(4, 4, 2, &code);
  ASSERT_NE(links, nullptr);
  EXPECT_EQ(links->Count, 3);
  EXPECT_EQ(ColumnStirrupLargestKey, 4);
  for (auto [legs, key, kind] : {std::tuple{4, 4, 0}, {4, 4, 3}, {9, 4, 1}, {1, 4, 1}, {4, 5, 1}, {3, 4, 1}}) {
    EXPECT_EQ(table.Find(legs, key, kind, &code), nullptr);
    EXPECT_EQ(code, STIRRUP_NOT_DEFINED);
  }
}

TEST(ColumnTies, DefinitionErrors) {
  struct Case {
    const char* what;
    std::string stirrup;
    int result;
  } cases[] = {
      {"two-number header", "BeginStirrup\n4 4\n1\n1 4\nEndStirrup\nEndGroup\n", STIRRUP_FILE_FAULTY},
      {"kind 0", "BeginStirrup\n2 4 0\n1\n1 4\nEndStirrup\nEndGroup\n", STIRRUP_FILE_FAULTY},
      {"kind 3", "BeginStirrup\n2 4 3\n1\n1 4\nEndStirrup\nEndGroup\n", STIRRUP_FILE_FAULTY},
      {"legs 21", "BeginStirrup\n21 22 1\n1\n1 22\nEndStirrup\nEndGroup\n", STIRRUP_FILE_FAULTY},
      {"bar beyond the face", "BeginStirrup\n2 4 1\n1\n1 5\nEndStirrup\nEndGroup\n", STIRRUP_FILE_FAULTY},
      {"ends inside a stirrup", "BeginStirrup\n2 4 1\n1\n", STIRRUP_FILE_FAULTY},
      // Ends cleanly after its group without "EndDefinition".
      {"no end of definition", "BeginStirrup\n2 4 1\n1\n1 4\nEndStirrup\nEndGroup\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CColumnStirrupTable table;
    EXPECT_EQ(ReadText(table, "BeginGroup\n## caption\n" + c.stirrup), c.result);
  }
}

std::string g_project;

TEST(ColumnTies, LoadSearchesProjectThenProgramFolder) {
  testing_support::TempDir project, program;
  g_project = project.str();
  engine::SetProjectFolderSource([] { return g_project; });
  platform::SetAppFolderOverride(program.str());
  CColumnStirrupTable table;
  EXPECT_EQ(table.Load(), STIRRUP_FILE_MISSING);
  EXPECT_EQ(table.IsLoaded(), 0);
  testing_support::WriteFile(program / "ColumnStirrup2Face.stp",
                             testing_support::ReadFile(testing_support::SourceDir() +
                                                       "/resources/data/ColumnStirrup2Face.stp"));
  EXPECT_EQ(table.Load(), 0);
  EXPECT_EQ(table.IsLoaded(), 1);
  // A faulty file in the project folder hides it.
  testing_support::WriteFile(project / "ColumnStirrup2Face.stp", "BeginGroup\nx\nBeginStirrup\n2 2\nEndStirrup\n");
  CColumnStirrupTable faulty;
  EXPECT_EQ(faulty.Load(), STIRRUP_FILE_FAULTY);
  EXPECT_EQ(faulty.IsLoaded(), 0);
  EXPECT_NE(std::string(CColumnStirrupTable::MessageOf(STIRRUP_FILE_FAULTY)).find("ColumnStirrup2Face.stp"),
            std::string::npos);
  engine::SetProjectFolderSource(nullptr);
}

// The supplied file holds a pattern for every face that the layout and the
// tie rule produce, over a grid of sections up to 1.5 m wide, areas, face
// counts and arrangements, faces of more than eight legs among them.
TEST(ColumnTies, SuppliedFileCoversEveryLayout) {
  CColumnStirrupTable table;
  std::ifstream in(testing_support::SourceDir() + "/resources/data/ColumnStirrup2Face.stp", std::ios::binary);
  ASSERT_TRUE(in);
  ASSERT_EQ(table.ReadDefinitions(in), 0);
  const std::vector<int> bars = {8, 10, 12, 16, 20, 25, 28, 32};
  int layouts = 0, lookups = 0, wide = 0;
  for (int b = 200; b <= 1500; b += 100)
    for (int D = 200; D <= 1500; D += 125)
      for (int designCase = 1; designCase <= 3; ++designCase)
        for (int faces : {2, 4})
          for (double percent : {0.8, 1.5, 2.5, 4.0})
            for (int mainIndex : {0, 3, 5}) {
              CColumnSteelDetail e;
              const int required = static_cast<int>(percent * b * D / 100);
              Layout r = Detail(e, {b, D, 40, 40}, bars, mainIndex, required, faces, designCase);
              if (r.code != 0) continue;
              ++layouts;
              ASSERT_GE(TotalBars(e), 4);
              ASSERT_GE(r.area, required);
              for (int face : {1, 2}) {
                const int n = e.FaceBarCount(face);
                for (int arrangement = 0; arrangement <= 2; ++arrangement) {
                  int legs = 0, kind = 0;
                  ASSERT_EQ(e.GetTieLegs(arrangement, face, 8, n, &legs, &kind), 1);
                  int code = -1;
                  ++lookups;
                  wide += legs > 8;
                  EXPECT_NE(table.Find(legs, n, kind, &code), nullptr)
                      << "b " << b << " D " << D << " case " << designCase << " legs " << legs << " bars " << n
                      << " kind " << kind;
                }
              }
            }
  EXPECT_GT(layouts, 500);
  EXPECT_GT(lookups, 1000);
  EXPECT_GT(wide, 100);
}

}  // namespace

namespace {

// Clear distance of every pair of bars, the gaps along the faces, corners
// included, and the faces that mirror each other.
void ExpectRules(const CColumnSteelDetail& e, int spacing) {
  const std::vector<ColumnBarPlace>& bars = e.Bars();
  for (size_t i = 0; i < bars.size(); ++i)
    for (size_t j = i + 1; j < bars.size(); ++j) {
      const double clear =
          std::hypot(bars[i].x - bars[j].x, bars[i].y - bars[j].y) - (bars[i].diameter + bars[j].diameter) / 2.0;
      ASSERT_GE(clear + 1e-6, std::max({bars[i].diameter, bars[j].diameter, spacing}));
    }
  const double eB = e.Breadth() / 2.0 - e.BreadthCover(), eD = e.Depth() / 2.0 - e.DepthCover();
  for (int face : {COLUMN_FACE_BREADTH, COLUMN_FACE_DEPTH}) {
    const std::vector<ColumnBarPlace> along = e.FaceBars(face);
    ASSERT_GE(along.size(), 2u);
    for (size_t k = 1; k < along.size(); ++k) {
      const double gap = face == COLUMN_FACE_BREADTH ? along[k].x - along[k - 1].x : along[k - 1].y - along[k].y;
      ASSERT_LE(gap, 300 + 1e-6);
    }
    EXPECT_NEAR(face == COLUMN_FACE_BREADTH ? along.front().x : along.front().y,
                face == COLUMN_FACE_BREADTH ? -eB : eD, 1e-6);
  }
  // The faces that carry the area mirror each other with everything inside
  // them: top and bottom across z (and on four faces), left and right across
  // y (and on four faces).
  const int designCase = e.DesignCase();
  for (const ColumnBarPlace& b : bars) {
    auto found = [&](double x, double y) {
      int n = 0;
      for (const ColumnBarPlace& m : bars)
        n += std::fabs(m.x - x) < 1e-6 && std::fabs(m.y - y) < 1e-6 && m.diameter == b.diameter;
      return n;
    };
    if (designCase == 2 || (designCase == 3 && std::fabs(std::fabs(b.y) - eD) < 1e-6)) {
      EXPECT_EQ(found(b.x, -b.y), 1);
    }
    if (designCase == 1 || (designCase == 3 && std::fabs(std::fabs(b.x) - eB) < 1e-6)) {
      EXPECT_EQ(found(-b.x, b.y), 1);
    }
  }
}

}  // namespace

// Sections of every shape, both face counts, areas up to the maximum: every
// layout keeps its bars clear (26.3.2) and within 300 mm along each face
// (26.5.3.1 (g)), provides the area and stays within the maximum, or says
// why it cannot.
TEST(ColumnDetailing, EveryLayoutKeepsTheRules) {
  const std::vector<int> bars = {10, 12, 16, 20, 25, 28};
  int laid = 0, overMaximum = 0;
  for (int b = 200; b <= 1000; b += 150)
    for (int D = 200; D <= 1200; D += 250)
      for (int designCase = 1; designCase <= 3; ++designCase)
        for (double percent : {0.8, 2.0, 3.9})
          for (int spacing : {25, 40}) {
            const int faces = designCase == 3 ? 4 : 2;
            CColumnSteelDetail e;
            const int required = static_cast<int>(percent * b * D / 100);
            int diameters[BAR_COUNT] = {};
            std::copy(bars.begin(), bars.end(), diameters);
            e.SetSection(b, D, 40, 50);
            e.SetAvailableBars(static_cast<int>(bars.size()), diameters, 2, 0);
            e.SetDetailingRules(spacing, 20);
            e.SetRequiredArea(required, faces, designCase);
            const long long maximum = 4LL * b * D / 100;
            e.SetMaximumArea(maximum);
            const int code = e.LayoutMainBars();
            SCOPED_TRACE(testing::Message() << b << "x" << D << " case " << designCase << " " << percent << "% s "
                                            << spacing << " " << e.GetMainBarText());
            if (code == COLUMN_DETAIL_OVER_MAXIMUM) {
              ++overMaximum;
              EXPECT_TRUE(e.Bars().empty());
              continue;
            }
            if (code != 0) continue;
            ++laid;
            int area = 0;
            e.GetProvided(&area, nullptr);
            EXPECT_GE(area, required);
            EXPECT_LE(area, maximum);
            ExpectRules(e, spacing);
          }
  EXPECT_GT(laid, 300);
  EXPECT_GT(overMaximum, 0);
}

// Two faces whose bars need two layers: the second stands one bar pitch
// (diameter and clear distance) inside the first; four bars of 12 mm that
// overshoot a maximum of 420 mm2 are refused.
TEST(ColumnDetailing, SecondLayerInsideTheFirstAndTheMaximum) {
  CColumnSteelDetail e;
  Detail(e, {300, 600, 40, 40}, {12, 16, 20}, 2, 4000, 2, 2);
  ASSERT_EQ(e.GetLayerCount(), 2);
  int sideBars = 0;
  for (const ColumnBarPlace& b : e.Bars()) {
    if (b.layer == 2) {
      EXPECT_NEAR(std::fabs(b.y), 260 - 45, 1e-9);  // 20 mm bars, 25 mm clear: pitch 45
    }
    if (b.layer == 1 && std::fabs(b.y) != 260) {
      // The 12 mm bars halfway up the side faces, 430 mm between layers.
      ++sideBars;
      EXPECT_EQ(b.diameter, 12);
      EXPECT_NEAR(std::fabs(b.x), 110, 1e-9);
      EXPECT_NEAR(b.y, 0, 1e-9);
    }
  }
  EXPECT_EQ(sideBars, 2);
  ExpectRules(e, 25);

  CColumnSteelDetail small;
  int twelve[BAR_COUNT] = {12};
  small.SetSection(300, 300, 40, 40);
  small.SetAvailableBars(1, twelve, 0, 0);
  small.SetDetailingRules(25, 20);
  small.SetRequiredArea(400, 4, 3);
  small.SetMaximumArea(420);
  EXPECT_EQ(small.LayoutMainBars(), COLUMN_DETAIL_OVER_MAXIMUM);
  EXPECT_EQ(small.IsDetailed(), 0);
  EXPECT_NE(CColumnSteelDetail::LayoutMessage(COLUMN_DETAIL_OVER_MAXIMUM), nullptr);
}
