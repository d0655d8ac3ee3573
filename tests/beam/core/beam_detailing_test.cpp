#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "beam_detailing.h"
#include "beam_records.h"
#include "stirrup_table.h"
#include "test_support.h"

namespace {

using testing_support::TestServices;
const int kBars[] = {8, 10, 12, 16, 20, 25, 28};
constexpr int kBarCount = 7;

struct Layout {
  int b = 300, D = 600, cover = 25;
  int start = 3;  // 16 mm
  int layers = 1, match = 0, legs = 2;
  int minSpacing = 25, minDia = 12;
  float roundOff = 20;
  int count = kBarCount;
};

void Prepare(CBeamSteelDetail& e, const Layout& s) {
  e.ClearBarDetails();
  e.ClearLayerTexts();
  e.SetSection(s.b, s.D, s.cover);
  e.SetAvailableBars(s.count, kBars, s.start, s.layers, s.match, s.legs);
  e.SetDetailingRules(s.minSpacing, s.minDia, s.roundOff, 25);
  e.SetSideFaceBars(1, s.D, 0, 0, 0);
}

int Detail(CBeamSteelDetail& e, const Layout& s, int left, int mid, int right, int face = 0) {
  Prepare(e, s);
  e.SetRequiredAreas(left, mid, right);
  const int r = e.DetailBars(face);
  e.BuildLayerTexts();
  return r;
}

std::string Text(const CBeamSteelDetail& e, int face, int section, int layer) {
  const char* t = e.GetLayerText(face, section, layer);
  return t ? t : "(none)";
}

TEST(BeamDetailing, WorkedSections) {
  CBeamSteelDetail e;
  Layout s;
  // 300 wide, 25 cover, 25 clear: six 16 mm bars a layer.
  // Left 800: 2 + 1 bars of 16 leave 197, 2 % short of a bar: round up to 4-16.
  // Mid 700: 3-16 leave 97, 52 % of a 16 but 14 % of a 12: one 12 mm bar.
  // Right 0: the legs in the smallest allowed bar, 2-12.
  ASSERT_EQ(Detail(e, s, 800, 700, 0), 1);
  EXPECT_EQ(Text(e, 0, SECTION_LEFT, 1), "4-16#");
  EXPECT_EQ(Text(e, 0, SECTION_MID, 1), "3-16# + 1-12#");
  EXPECT_EQ(Text(e, 0, SECTION_RIGHT, 1), "2-12#");
  int l, m, r;
  e.GetProvidedAreas(&l, &m, &r);
  EXPECT_EQ(l, 804);
  EXPECT_EQ(m, 716);
  EXPECT_EQ(r, 226);
  EXPECT_EQ(e.IsDetailed(), 1);
  EXPECT_EQ(e.GetLayerCount(0, SECTION_MID), 1);
  EXPECT_EQ(e.GetLayerText(0, SECTION_MID, 2), nullptr);
  EXPECT_EQ(e.GetMaxBarsInLayer(SECTION_MID), 4);
  EXPECT_EQ(e.GetMinBarDia(SECTION_MID, 0, 0), 12);
  EXPECT_EQ(e.GetMinBarDia(SECTION_MID, 0, 1), 16);
  EXPECT_EQ(e.GetMinBarDia(SECTION_MID, 1, 0), 999);  // nothing on the top face

  int total, groups, dias[10], counts[10], largest;
  ASSERT_EQ(e.GetLayerBars(0, SECTION_MID, 1, &total, &groups, dias, counts, 10, &largest), 1);
  EXPECT_EQ(total, 4);
  EXPECT_EQ(groups, 2);
  EXPECT_EQ(counts[0], 3);
  EXPECT_EQ(dias[1], 12);
  EXPECT_EQ(e.GetLayerBars(0, SECTION_MID, 1, &total, &groups, dias, counts, 1, &largest), 0);
}

TEST(BeamDetailing, SecondLayerAndRestartOneDiameterUp) {
  CBeamSteelDetail e;
  Layout s;
  s.layers = 2;
  // 2000 mm2 in 16 mm: six in layer 1, then a pair and more in layer 2.
  ASSERT_EQ(Detail(e, s, 2000, 0, 0), 1);
  EXPECT_EQ(Text(e, 0, 0, 1), "6-16#");
  EXPECT_EQ(Text(e, 0, 0, 2), "4-16#");
  // With one preferred layer the section starts again in 20 mm (five a
  // layer), then 25 mm: 4-25 leave 40 mm2, which one 12 mm bar covers.
  s.layers = 1;
  ASSERT_EQ(Detail(e, s, 2000, 100, 0), 1);
  EXPECT_EQ(Text(e, 0, 0, 1), "4-25# + 1-12#");
  EXPECT_EQ(Text(e, 0, 1, 1), "2-12#");
  int l, m, r;
  e.GetProvidedAreas(&l, &m, &r);
  EXPECT_GE(l, 2000);
}

TEST(BeamDetailing, ErrorCodes) {
  CBeamSteelDetail e;
  Layout s;
  struct Case {
    const char* what;
    int b, D, legs, count, area, code;
  } cases[] = {
      {"no usable bars", 300, 600, 2, 0, 500, 40004},
      {"no bar fits the breadth", 20, 600, 2, kBarCount, 500, 40005},
      {"legs do not fit", 100, 600, 4, kBarCount, 500, 40007},
      {"too many layers", 300, 200, 2, kBarCount, 6000, 40006},
  };
  for (const auto& c : cases) {
    s.b = c.b;
    s.D = c.D;
    s.legs = c.legs;
    s.count = c.count;
    EXPECT_EQ(Detail(e, s, c.area, 0, 0), c.code) << c.what;
    EXPECT_EQ(e.IsDetailed(), 0) << c.what;
  }
  e.SetValid(0);
  EXPECT_EQ(e.DetailBars(0), 40008);
  EXPECT_EQ(e.ShowDetailingError(40008), 0);
  EXPECT_EQ(e.ShowDetailingError(40005), 1);
  ASSERT_EQ(TestServices().messages.shown.size(), 1u);
  EXPECT_EQ(TestServices().messages.shown[0].text,
            "Beam cannot be detailed.\nBeam breadth may be inadequate for bars.");
}

// Sizes the page accepts but no beam has (a depth or breadth of a million
// metres, the largest area an int holds) end at once with "too many layers":
// a face holds at most ten layers of at most a hundred bars.
TEST(BeamDetailing, AbsurdSectionsStopInsteadOfLayingOutMillionsOfBars) {
  CBeamSteelDetail e;
  struct Case {
    const char* what;
    int b, D, area;
  } cases[] = {
      {"deep", 230, 999999000, 2147483647},
      {"deep and wide", 999999000, 999999000, 2147483647},
      {"minimum steel of the deep section", 230, 999999000, 471084000},
  };
  for (const auto& c : cases) {
    Layout s;
    s.b = c.b;
    s.D = c.D;
    EXPECT_EQ(Detail(e, s, c.area, c.area, c.area), 40006) << c.what;
    EXPECT_EQ(e.IsDetailed(), 0) << c.what;
  }
  // Ten full layers of a beam still detail: four 28 mm bars a layer at 28
  // mm apart in 300 mm, 2460 mm2 a layer.
  Layout s;
  s.b = 300;
  s.D = 5000;
  s.layers = 10;
  EXPECT_EQ(Detail(e, s, 24000, 0, 0), 1);
  EXPECT_LE(e.GetLayerCount(0, 0), 10);
}

TEST(BeamDetailing, MatchingCopiesTheFirstNeighbour) {
  CBeamSteelDetail e;
  Layout s;
  s.match = 1;
  ASSERT_EQ(Detail(e, s, 700, 700, 700), 1);
  EXPECT_EQ(Text(e, 0, 0, 1), "3-16# + 1-12#");
  EXPECT_EQ(Text(e, 0, 1, 1), "3-16# + 1-12#");
  EXPECT_EQ(Text(e, 0, 2, 1), "3-16# + 1-12#");
  // A smaller mid section takes bars from the left until covered.
  ASSERT_EQ(Detail(e, s, 700, 300, 700), 1);
  EXPECT_EQ(Text(e, 0, 1, 1), "2-16#");
}

TEST(BeamDetailing, RestartsThatWouldRepeatForeverEnd) {
  CBeamSteelDetail e;
  Layout s;
  // 205 wide with 4 legs: four 12, 16 or 20 mm bars a layer. 453 mm2 is
  // 1 mm2 more than 4-12: the layer is full with 12 mm, a restart goes to 16,
  // whose four bars waste too much, so the section comes back down to 12.
  s.b = 205;
  s.legs = 4;
  // With 12 mm as the smallest bar the second visit to 16 mm rounds up.
  ASSERT_EQ(Detail(e, s, 453, 0, 0), 1);
  EXPECT_EQ(Text(e, 0, 0, 1), "4-16#");
  // With 10 mm allowed, the same restart would repeat without end; the
  // section goes above every diameter tried, where 25 mm holds only three,
  // and then takes the least steel in one layer that holds the four legs.
  s.minDia = 10;
  EXPECT_EQ(Detail(e, s, 453, 0, 0), 1);
  EXPECT_EQ(Text(e, 0, 0, 1), "4-16#");
  EXPECT_EQ(e.GetLayerCount(0, 0), 1);
}

// Where the search from the chosen bar ends in "legs cannot be
// accommodated", "too many layers" or steel above the most allowed, the
// layouts the rules allow are tried before the face is refused: bars of one
// diameter down to the minimum one, the last layer completed with smaller
// bars, the least steel. Refused only when none fits, with the rule that
// stops every layout. Bars inside 8 mm stirrups, 25 cover and clear.
TEST(BeamDetailing, LayoutsTheRulesAllowBeforeRefusing) {
  struct Case {
    const char* what;
    int b, D, legs, layers, start, area;
    double mostSteel;
    int result;
    const char* bars;  // layers outer first
  } cases[] = {
      // 164 clear: three 25 mm bars at 25 clear, four 20 mm at 25.
      {"legs", 230, 600, 4, 1, 5, 1200, 0, 1, "4-20#"},
      // Two layers of 28 mm within 400 / 2 - 2 x 33 = 134 mm (3389 mm2);
      // three of 20 mm, four a layer.
      {"layers", 250, 400, 2, 1, 6, 3400, 0, 1, "4-20# / 4-20# / 1-20# + 3-16#"},
      // 3-28 / 3-12 (2184 mm2) stand 54.5 deep: above 2.5 % of 250 x 345.5
      // (2160 mm2); these 2110 mm2 stand 60.8 deep, within 2120.
      {"most steel", 250, 400, 2, 2, 6, 2090, 0.025, 1, "4-20# / 2-20# + 2-12#"},
      // 84 clear holds at most three 8 mm bars.
      {"no bar holds six legs", 150, 600, 6, 1, 3, 500, 0, DETAIL_LEGS_DO_NOT_FIT, ""},
      // 300 / 2 - 66 = 84 mm holds two layers of any bar: at most 8-28
      // (4920 mm2), four a layer.
      {"no layout within the depth", 300, 300, 2, 1, 6, 5000, 0, DETAIL_TOO_MANY_LAYERS, ""},
  };
  CBeamSteelDetail e;
  for (const auto& c : cases) {
    Layout s;
    s.b = c.b;
    s.D = c.D;
    s.legs = c.legs;
    s.layers = c.layers;
    s.start = c.start;
    Prepare(e, s);
    e.SetStirrup(8);
    e.SetMostSteel(c.mostSteel);
    e.SetRequiredAreas(c.area, 0, 0);
    ASSERT_EQ(e.DetailBars(FACE_TOP), c.result) << c.what;
    if (c.result != 1) {
      EXPECT_EQ(e.IsDetailed(), 0) << c.what;
      continue;
    }
    e.BuildLayerTexts();
    std::string bars;
    for (int l = 1; l <= e.GetLayerCount(FACE_TOP, 0); ++l)
      bars += (l > 1 ? " / " : "") + Text(e, FACE_TOP, 0, l);
    EXPECT_EQ(bars, c.bars) << c.what;
    int provided, mid, right;
    e.GetProvidedAreas(&provided, &mid, &right);
    EXPECT_GE(provided, c.area) << c.what;
    if (c.mostSteel > 0) {
      EXPECT_LE(provided, c.mostSteel * c.b * (c.D - e.BarDepth(FACE_TOP, 0))) << c.what;
    }
    // Every layer at the clear spacing of its larger bar, the outer one
    // holding the legs, and no layer beyond half the depth less the insets.
    const int clearWidth = c.b - 66;
    for (int l = 1; l <= e.GetLayerCount(FACE_TOP, 0); ++l) {
      int total, groups, dias[10], counts[10], largest;
      e.GetLayerBars(FACE_TOP, 0, l, &total, &groups, dias, counts, 10, &largest);
      int width = 0;
      for (int g = 0; g < groups; ++g) width += counts[g] * dias[g];
      if (l == 1) {
        EXPECT_GE(total, c.legs) << c.what;
      }
      if (total > 1) {
        EXPECT_GE((clearWidth - width) / (total - 1.0), std::max(25, largest)) << c.what << " layer " << l;
      }
      EXPECT_LE(e.LayerEdge(FACE_TOP, 0, l) + largest, c.D / 2 - 66) << c.what << " layer " << l;
    }
  }
}

TEST(BeamDetailing, SideFaceBarsUseTheOwnersMinimumDiameter) {
  CBeamSteelDetail e;
  Layout s;
  s.D = 900;
  ASSERT_EQ(Detail(e, s, 800, 800, 800), 1);
  int dia = -1, n = -1;
  EXPECT_EQ(e.GetSideFaceBars(2, &dia, &n), 1);
  EXPECT_EQ(dia, 12);
  EXPECT_GT(n, 0);
  EXPECT_EQ(e.GetSideFaceBars(3, &dia, &n), 1);
  EXPECT_EQ(dia, 16);
  s.D = 700;  // not deep enough for side-face bars
  ASSERT_EQ(Detail(e, s, 800, 800, 800), 1);
  EXPECT_EQ(e.GetSideFaceBars(2, &dia, &n), 0);
  EXPECT_EQ(dia, 0);
  EXPECT_EQ(n, 0);
}

// Bars of d a layer holds at a clear spacing of at least the larger of the
// minimum spacing and the bar (IS 456 26.3.2(a)).
int Capacity(const Layout& s, int d) { return (s.b - 2 * s.cover - d) / (std::max(s.minSpacing, d) + d) + 1; }

// Runs the detailing over a grid of sections, rules and areas; calls check for
// every section of every successful run.
template <typename Check>
void OverGrid(CBeamSteelDetail& e, Check check) {
  for (int b : {200, 300, 450, 700, 1000})
    for (int D : {400, 600, 1000})
      for (int legs : {2, 3, 4, 6, 8})
        for (int layers : {1, 2, 3})
          for (int match : {0, 1})
            for (float roundOff : {20.0f, 50.0f, 90.0f})
              for (int start : {0, 3, 6})
                for (int area : {0, 150, 700, 1900, 4200, 9000}) {
                  Layout s;
                  s.b = b;
                  s.D = D;
                  s.legs = legs;
                  s.layers = layers;
                  s.match = match;
                  s.roundOff = roundOff;
                  s.start = start;
                  const int areas[3] = {area, area / 2 + 13, area + 101};
                  for (int face : {0, 1}) {
                    if (Detail(e, s, areas[0], areas[1], areas[2], face) != 1) continue;
                    for (int section = 0; section < 3; ++section)
                      check(s, face, section, areas[section]);
                  }
                }
}

TEST(BeamDetailing, PropertiesOverGrid) {
  CBeamSteelDetail e;
  int runs = 0;
  OverGrid(e, [&](const Layout& s, int face, int section, int required) {
    ++runs;
    int provided[3];
    e.GetProvidedAreas(&provided[0], &provided[1], &provided[2]);
    // Whole bar areas are truncated: a pair can fall short of R <= 2a by 1 mm2.
    EXPECT_GE(provided[section], required - 1) << s.b << " " << s.legs << " " << required;
    int total, groups, dias[10], counts[10], largest;
    e.GetLayerBars(face, section, 1, &total, &groups, dias, counts, 10, &largest);
    EXPECT_GE(total, s.legs);
    for (int layer = 1; layer <= e.GetLayerCount(face, section); ++layer) {
      e.GetLayerBars(face, section, layer, &total, &groups, dias, counts, 10, &largest);
      EXPECT_LE(total, Capacity(s, largest)) << s.b << " layer " << layer;
      EXPECT_STRNE(e.GetLayerText(face, section, layer), "Not Detailed");
    }
  });
  EXPECT_GT(runs, 1000);
}

// The bars lie inside 8 mm stirrups: a clear width of b - 2 (25 + 8).
struct Placed {
  int count = 0, width = 0, largest = 0;  // bars, their diameters' sum, the largest
};
Placed OuterLayer(const CBeamSteelDetail& e, int face, int section) {
  int total, groups, dias[10], counts[10], largest;
  e.GetLayerBars(face, section, 1, &total, &groups, dias, counts, 10, &largest);
  Placed p;
  for (int g = 0; g < groups; ++g) {
    p.count += counts[g];
    p.width += counts[g] * dias[g];
  }
  p.largest = largest;
  return p;
}

TEST(BeamDetailing, BarsStandAtTheCodesClearSpacings) {
  CBeamSteelDetail e;
  Layout s;
  s.layers = 2;
  s.start = 6;  // 28 mm
  // 253 wide: 187 clear inside the stirrups holds four 28 mm bars 25 mm
  // apart but only three at 28 mm (IS 456 26.3.2(a)).
  s.b = 253;
  Prepare(e, s);
  e.SetStirrup(8);
  e.SetRequiredAreas(2460, 0, 0);
  ASSERT_EQ(e.DetailBars(FACE_BOTTOM), 1);
  for (int layer = 1; layer <= e.GetLayerCount(FACE_BOTTOM, SECTION_LEFT); ++layer) {
    int total, groups, dias[10], counts[10], largest;
    e.GetLayerBars(FACE_BOTTOM, SECTION_LEFT, layer, &total, &groups, dias, counts, 10, &largest);
    int width = 0;
    for (int g = 0; g < groups; ++g) width += counts[g] * dias[g];
    if (total > 1) {
      EXPECT_GE((187 - width) / (total - 1.0), std::max(25, largest)) << "layer " << layer;
    }
  }

  // A 600 mm beam's tension face: two 20 mm bars would carry 600 mm2 but
  // stand 494 apart; Table 15 (Fe 415, 26.3.3(a)) allows 180, so more and
  // smaller bars.
  s = Layout{};
  s.b = 600;
  s.start = 4;  // 20 mm
  for (int maxClear : {0, 180}) {
    Prepare(e, s);
    e.SetStirrup(8);
    e.SetMaxClearSpacing(FACE_BOTTOM, SECTION_LEFT, maxClear);
    e.SetRequiredAreas(600, 0, 0);
    ASSERT_EQ(e.DetailBars(FACE_BOTTOM), 1);
    const Placed p = OuterLayer(e, FACE_BOTTOM, SECTION_LEFT);
    const double gap = (534.0 - p.width) / (p.count - 1);
    int l, m, r;
    e.GetProvidedAreas(&l, &m, &r);
    EXPECT_GE(l, 600);
    if (maxClear) {
      EXPECT_LE(gap, maxClear);
      EXPECT_FALSE(e.ExceedsMaxSpacing(FACE_BOTTOM, SECTION_LEFT));
    } else {
      EXPECT_GT(gap, 180);  // the rule makes the difference
    }
  }
  // A minimum spacing beyond the most allowed: no arrangement can keep it,
  // and the face says so.
  s.minSpacing = 200;
  Prepare(e, s);
  e.SetStirrup(8);
  e.SetMaxClearSpacing(FACE_BOTTOM, SECTION_LEFT, 180);
  e.SetRequiredAreas(600, 0, 0);
  ASSERT_EQ(e.DetailBars(FACE_BOTTOM), 1);
  EXPECT_TRUE(e.ExceedsMaxSpacing(FACE_BOTTOM, SECTION_LEFT));
}

// Where the bars stand: the outer layer against the 8 mm stirrup inside the
// 25 mm cover, each further layer the clear spacing of its larger bars
// beyond; the face's bar depth is their centroid.
TEST(BeamDetailing, LayersStandInsideTheStirrup) {
  CBeamSteelDetail e;
  Layout s;
  s.layers = 2;
  Prepare(e, s);
  e.SetStirrup(8);
  e.SetRequiredAreas(2000, 0, 0);
  ASSERT_EQ(e.DetailBars(FACE_TOP), 1);
  e.BuildLayerTexts();
  // 234 clear holds six 16 mm bars; 6-16 in layer 1 at 33 + 8 = 41, the
  // rest in layer 2 at 41 + 16 + 25 = 82.
  ASSERT_EQ(Text(e, FACE_TOP, 0, 1), "6-16#");
  ASSERT_EQ(Text(e, FACE_TOP, 0, 2), "4-16#");
  EXPECT_EQ(e.LayerEdge(FACE_TOP, 0, 1), 0);
  EXPECT_EQ(e.LayerEdge(FACE_TOP, 0, 2), 16 + 25);
  EXPECT_NEAR(e.BarDepth(FACE_TOP, 0), (6 * 41 + 4 * 82) / 10.0, 1e-9);
  EXPECT_EQ(e.BarDepth(FACE_BOTTOM, 0), 0);  // no bars laid there
  // A 28 mm layer keeps 28 mm to the next.
  s.start = 6;
  Prepare(e, s);
  e.SetStirrup(8);
  e.SetRequiredAreas(3690, 0, 0);
  ASSERT_EQ(e.DetailBars(FACE_TOP), 1);
  e.BuildLayerTexts();
  ASSERT_EQ(Text(e, FACE_TOP, 0, 1), "4-28#");
  EXPECT_EQ(e.LayerEdge(FACE_TOP, 0, 2), 28 + 28);
}

TEST(BeamDetailing, SideFaceBarsForTorsionBeyond450) {
  CBeamSteelDetail e;
  Layout s;
  struct Case {
    int D;
    double torsion;
    int expected;  // 1 with side-face bars
  } cases[] = {{600, 12e6, 1}, {600, 0, 0}, {450, 12e6, 0}, {800, 0, 1}};
  for (const auto& c : cases) {
    s.D = c.D;
    Prepare(e, s);
    e.SetSideFaceBars(1, c.D, 0, c.torsion, 0);
    e.SetRequiredAreas(500, 500, 500);
    ASSERT_EQ(e.DetailBars(FACE_BOTTOM), 1);
    int dia = 0, n = 0;
    EXPECT_EQ(e.GetSideFaceBars(2, &dia, &n), c.expected) << c.D << " " << c.torsion;
    if (c.expected) {
      EXPECT_GT(n, 0);
    }
  }
}

TEST(BeamDetailing, SuppliedStirrupFileCoversEveryLayout) {
  platform::SetAppFolderOverride(testing_support::SourceDir() + "/resources/data");
  CBeamStirrupTable table;
  ASSERT_EQ(table.Load(), 0);
  int err = 0;
  for (int legs = 2; legs <= 8; ++legs)
    for (int bars = legs; bars <= 40; ++bars) {
      const StirrupDefinition* def = table.Find(legs, bars, &err);
      ASSERT_NE(def, nullptr) << legs << " " << bars;
      int ties = 0;
      for (int i = 0; i < def->Count; ++i) ties += def->Type[i] == 0 ? 1 : 2;
      EXPECT_EQ(ties, legs);
      EXPECT_EQ(def->First[0], 1);  // the outer link holds the corner bars
      EXPECT_EQ(def->Second[0], bars);
    }
  CBeamSteelDetail e;
  OverGrid(e, [&](const Layout& s, int, int section, int) {
    const int most = e.GetMaxBarsInLayer(section);
    int code = 0;
    EXPECT_NE(table.Find(s.legs, most, &code), nullptr) << s.legs << " " << most;
  });
}

}  // namespace
