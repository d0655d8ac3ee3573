// The Column page's Design without the page: the worked column in the three
// unit systems against the design routine, and the stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "column/column_run.h"
#include "column_fixture.h"
#include "column_design.h"
#include "column_section_model.h"
#include "state.h"
#include "tables.h"

using namespace pages;

namespace {

using column_test::WorkedColumn;
namespace sm = section_model;

// The column of the last Design (factored, N and mm) and its bars where the
// layout put them, for the independent model.
sm::Column LastColumn() {
  const ColumnDataRecord& c = ColumnData;
  return {c.B, c.D, c.Fck, c.Fy, c.Pu, c.Muz, c.Muy, c.L, c.LeffB, c.LeffD};
}
std::vector<sm::PlacedBar> BarsOf(const CColumnSteelDetail& detail) {
  std::vector<sm::PlacedBar> bars;
  for (const ColumnBarPlace& b : detail.Bars())
    bars.push_back({b.x, b.y, static_cast<double>(CColumnSteelDetail::BarArea(b.diameter))});
  return bars;
}

// By the independent model the bars as laid out carry the column, and the
// design steel is what their arrangement needs: the bars with their areas cut
// to the design area carry it, with 3 % less they do not (unless the design
// area is the minimum steel of 26.5.3.1).
void ExpectDesignIsTheBarsNeed(const ColumnOutcome& out, const CColumnSteelDetail& detail) {
  const sm::Column c = LastColumn();
  const std::vector<sm::PlacedBar> bars = BarsOf(detail);
  const int faces = ColumnData.Faces;
  ASSERT_GT(out.providedArea, 0);
  EXPECT_LE(sm::Utilisation(c, bars, faces), 1.005);
  const double share = out.designArea / out.providedArea;
  EXPECT_LE(share, 1.0);
  EXPECT_LE(sm::Utilisation(c, bars, faces, share), 1.01);
  const double minimum = 0.8 * std::min(c.pu / (0.4 * c.fck), c.b * c.D) / 100;
  if (out.designArea > 1.01 * minimum) {
    EXPECT_GT(sm::Utilisation(c, bars, faces, 0.97 * share), 1.0);
  }
}

TEST(ColumnRun, WorkedColumnAgreesWithTheDesignRoutineInEveryUnitSystem) {
  // The design routine called directly with the factored load in N and N.mm.
  column_test::SetColumn({300, 450, 40, 3000, 3000, 3000, 25, 415, 6});
  ColumnData.Pu = 1.8e6;
  ColumnData.Muz = 3e8;
  ColumnData.Muy = 0;
  ASSERT_NE(DesignColumn(1.8e6, 3e8, 0), 0);
  const double ast = ColumnData.Ast, percent = ColumnData.SteelPercent, meZ = ColumnData.MeZ;
  ASSERT_GT(ast, 0);
  EXPECT_EQ(ColumnData.DesignCase, 2);
  // 1.8 MN with 300 kN.m about z on 300 x 450 of M25: the independent model
  // needs 4.38 % on the two faces across z.
  const double need = section_model::LeastSteel(300, 450, 25, 415, 1.8e6, 3e8, 0.08 * 300 * 450, [](double as) {
                        return section_model::TwoFaces(450, 40, as);
                      }) * 100 / (300 * 450);
  EXPECT_NEAR(need, 4.38, 0.01);
  EXPECT_GE(percent, need - 0.01);
  EXPECT_LE(percent, need + 0.03);

  // The page's design steel is what the bars as laid out need: 5948 mm2
  // take ten 25 mm bars and a second layer, whose bars stand 50 mm further
  // in and carry less, so their arrangement needs more than the two faces at
  // the covers the section model assumes.
  ColumnOutcome first;
  for (int u : {UNITS_N_MM, UNITS_KN_M, UNITS_KG_CM}) {
    SCOPED_TRACE(u);
    VarekResetState();
    CColumnSteelDetail detail;
    ColumnOutcome out = RunColumnDesign(WorkedColumn(u), ColumnSettings, detail);
    ASSERT_TRUE(out.Designed());
    EXPECT_TRUE(out.status.NoteIds().empty());
    EXPECT_EQ(detail.GetLayerCount(), 2);
    EXPECT_GT(out.designArea, ast);
    EXPECT_NEAR(out.designPercent, out.designArea * 100 / (300 * 450), 1e-3);
    ExpectDesignIsTheBarsNeed(out, detail);
    // The eccentric moment shows in the typed units, unfactored.
    const double back = ForceFactor[1][u] * LengthFactor[1][u];
    EXPECT_NEAR(out.eccentricMz, meZ * back, meZ * back * 1e-4);
    EXPECT_EQ(out.slenderMz, 0.0f);
    EXPECT_GE(out.providedArea, out.designArea);
    EXPECT_STREQ(ColumnData.ColumnId, "C7");
    EXPECT_EQ(out.section.id, "C7");
    EXPECT_NEAR(out.section.B, 300, 1e-3);
    EXPECT_EQ(detail.IsDetailed(), 1);
    if (u == UNITS_N_MM) {
      first = out;
    } else {
      EXPECT_EQ(out.providedArea, first.providedArea);
      EXPECT_EQ(detail.GetMainBarText(), ([&] {
                  CColumnSteelDetail again;
                  VarekResetState();
                  RunColumnDesign(WorkedColumn(UNITS_N_MM), ColumnSettings, again);
                  return again.GetMainBarText();
                })());
    }
  }
}

// A project whose settings dialog was never confirmed (no diameter count yet)
// and indices beyond the usable list still design with bars.
TEST(ColumnRun, UsableBarsFollowTheFlagsAtEveryDesign) {
  CColumnSteelDetail detail;
  ASSERT_EQ(ColumnSettings.MainDiaCount, 0);
  ColumnOutcome out = RunColumnDesign(WorkedColumn(UNITS_N_MM), ColumnSettings, detail);
  ASSERT_TRUE(out.Designed());
  EXPECT_EQ(out.detailCode, 0);
  EXPECT_GT(out.providedArea, 0);

  // Only 16 and 20 mm in use, indices chosen when the list was longer.
  for (int& f : ColumnSettings.BarInUse) f = 0;
  ColumnSettings.BarInUse[3] = ColumnSettings.BarInUse[5] = 1;  // 16, 20
  ColumnSettings.MainDiaIndex = 7;
  ColumnSettings.LinkDiaIndex = 9;
  out = RunColumnDesign(WorkedColumn(UNITS_N_MM), ColumnSettings, detail);
  ASSERT_TRUE(out.Designed());
  EXPECT_EQ(out.detailCode, 0);
  EXPECT_EQ(ColumnSettings.UsableDiameters[0], 16);
  EXPECT_EQ(ColumnSettings.UsableDiameters[1], 20);
  EXPECT_EQ(detail.GetLinkDia(), 16);
  EXPECT_GE(detail.GetMinDia(), 16);
}

TEST(ColumnRun, StopsAndTheirMessages) {
  struct Case {
    const char* what;
    int u;
    float b, D, cover, maxPercent;  // maximum percentage 6 lets the worked column pass
    int stop;                       // the check the design stops on
    const char* clause;             // and what it compares: the side against twice its cover (mm), the
    double value, limit;            // percentage needed against the maximum
  } cases[] = {
      {"zero breadth", UNITS_N_MM, 0, 450, 40, 6, kColumnSectionTooSmall, "", 0, 80},
      {"zero depth in kN-m", UNITS_KN_M, 0.3f, 0, 0.04f, 6, kColumnSectionTooSmall, "", 0, 80},
      {"0.001 mm breadth", UNITS_N_MM, 0.001f, 450, 0, 6, kColumnSectionTooSmall, "", 0, 0},
      {"covers meet", UNITS_N_MM, 80, 450, 40, 6, kColumnSectionTooSmall, "", 80, 80},
      {"covers overlap in kg-cm", UNITS_KG_CM, 6, 45, 4, 6, kColumnSectionTooSmall, "", 60, 80},
      {"inadequate at 4 %", UNITS_N_MM, 300, 450, 40, 4, kColumnInadequate, "IS 456 26.5.3.1", 4.41, 4},
      // Eight 28 mm bars fill 230 x 230 (9.3 %) and do not carry 300 kN.m.
      {"no layout the section holds", UNITS_N_MM, 230, 230, 40, 4, kColumnNoLayoutCarries,
       "IS 456 26.3.2, 26.5.3.1", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VarekResetState();
    ColumnInputs in = WorkedColumn(c.u);
    in.b = c.b;
    in.D = c.D;
    in.coverB = in.coverD = c.cover;
    in.maxPercent = c.maxPercent;
    CColumnSteelDetail detail;
    ColumnOutcome out = RunColumnDesign(in, ColumnSettings, detail);
    EXPECT_TRUE(out.status.stopped);
    EXPECT_EQ(out.status.StopId(), c.stop);
    EXPECT_NE(out.status.StopMessage().text, nullptr);
    const DesignCheck* check = out.status.StopCheck();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->clause, c.clause);
    EXPECT_NEAR(check->value, c.value, 0.005);
    EXPECT_EQ(check->limit, c.limit);
    // The words are the check's own, and the report's record of the Design
    // holds the same check.
    EXPECT_EQ(check->text, out.status.StopMessage().text);
    ASSERT_FALSE(engine::ColumnChecks.empty());
    EXPECT_EQ(engine::ColumnChecks.back().text, check->text);
    EXPECT_FALSE(out.Designed());
    EXPECT_EQ(detail.IsValid(), 0);
    EXPECT_EQ(out.providedArea, 0.0f);
    if (c.stop == kColumnInadequate) {
      // Pu = 1800 kN, Mu = 300 kN.m on 300 x 450, d'/D = 0.09, M25, Fe415:
      // the SP 16 interaction charts for bars on two faces give p/fck near
      // 0.18, some 4.4 %, above the 4 % allowed.
      EXPECT_STREQ(out.status.StopMessage().text,
                   "Column section is inadequate.\nPercentage of steel required, 4.41 %, exceeds the maximum of 4 % "
                   "allowed.\n\nRevise section and try again.");
      EXPECT_EQ(platform::Format("%.2f", check->value), "4.41");  // the words print the value compared
    }
    if (c.stop == kColumnSectionTooSmall) {
      // The record keeps the column of the last Design.
      EXPECT_EQ(ColumnData.B, 230);
      EXPECT_EQ(ColumnData.D, 450);
      EXPECT_STREQ(ColumnData.ColumnId, "C1");
    }
  }
}

// Values the page's edits or lists refuse, and values they take that no
// column can be laid out to: each stops with its message, never with a
// result that is not a finite number, and never with less steel provided
// than designed.
TEST(ColumnRun, AbsurdValuesStopWithTheirMessage) {
  struct Case {
    const char* what;
    int u;
    void (*change)(ColumnInputs&);
    const char* start;  // the message's first words
  } cases[] = {
      {"negative load", UNITS_KN_M, [](ColumnInputs& in) { in.P = -1000; },
       "Axial load: Floating-point number is too negative."},
      {"factor 0", UNITS_N_MM, [](ColumnInputs& in) { in.psf = 0; },
       "Partial safety factor: Floating-point number is too negative."},
      {"breadth not a number", UNITS_N_MM, [](ColumnInputs& in) { in.b = std::nanf(""); },
       "Breadth: Floating-point number not in correct format."},
      {"moment beyond the edit", UNITS_N_MM, [](ColumnInputs& in) { in.Mz = -std::numeric_limits<float>::infinity(); },
       "Moment Mz: Floating-point number is too negative."},
      {"steel grade 2", UNITS_N_MM, [](ColumnInputs& in) { in.steel = 2; }, "Steel grade: Not an item of its pick list."},
      {"units INT_MAX", UNITS_N_MM, [](ColumnInputs& in) { in.units = INT_MAX; },
       "Unit system: Not an item of its pick list."},
      {"breadth 3.4e38 mm", UNITS_N_MM, [](ColumnInputs& in) { in.b = 3.4e38f; }, "Column section or steel is beyond"},
      {"breadth 3.4e38 m", UNITS_KN_M, [](ColumnInputs& in) { in.b = 3.4e38f; }, "Column section or steel is beyond"},
      {"column 1e9 mm", UNITS_N_MM, [](ColumnInputs& in) { in.b = in.D = 1e9f; }, "Column section or steel is beyond"},
      {"load 3.4e38 kN", UNITS_KN_M, [](ColumnInputs& in) { in.P = 3.4e38f; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VarekResetState();
    ColumnInputs in = WorkedColumn(c.u);
    c.change(in);
    CColumnSteelDetail detail;
    const ColumnOutcome out = RunColumnDesign(in, ColumnSettings, detail);
    ASSERT_TRUE(out.status.stopped);
    const RunMessage m = out.status.StopMessage();
    ASSERT_NE(m.text, nullptr) << out.status.StopId();
    if (c.start) {
      EXPECT_EQ(std::string(m.text).rfind(c.start, 0), 0u) << m.text;
    }
    EXPECT_EQ(detail.IsValid(), 0);
    for (float v : {out.designArea, out.designPercent, out.providedArea, out.slenderMz, out.eccentricMz})
      EXPECT_TRUE(std::isfinite(v));
  }
}

}  // namespace

namespace {

// Every pair of bars at least max(larger diameter, minimum spacing) clear
// (IS 456 26.3.2), and along each face, corners included, no two
// neighbours more than 300 mm apart (26.5.3.1 (g)).
void ExpectSpacing(const CColumnSteelDetail& e, int minSpacing) {
  const std::vector<ColumnBarPlace>& bars = e.Bars();
  ASSERT_GE(bars.size(), 4u);
  for (size_t i = 0; i < bars.size(); ++i)
    for (size_t j = i + 1; j < bars.size(); ++j) {
      const double centres = std::hypot(bars[i].x - bars[j].x, bars[i].y - bars[j].y);
      const double clear = centres - (bars[i].diameter + bars[j].diameter) / 2.0;
      EXPECT_GE(clear + 1e-6, std::max({bars[i].diameter, bars[j].diameter, minSpacing}))
          << "bars at " << bars[i].x << "," << bars[i].y << " and " << bars[j].x << "," << bars[j].y;
    }
  const double eB = e.Breadth() / 2.0 - e.BreadthCover(), eD = e.Depth() / 2.0 - e.DepthCover();
  struct Face {
    bool alongX;
    double at, half;
  } faces[] = {{true, eD, eB}, {true, -eD, eB}, {false, eB, eD}, {false, -eB, eD}};
  for (const Face& f : faces) {
    std::vector<double> along;
    for (const ColumnBarPlace& b : bars)
      if (std::fabs((f.alongX ? b.y : b.x) - f.at) < 0.5) along.push_back(f.alongX ? b.x : b.y);
    std::sort(along.begin(), along.end());
    ASSERT_GE(along.size(), 2u);
    EXPECT_NEAR(along.front(), -f.half, 1e-6);  // the corners
    EXPECT_NEAR(along.back(), f.half, 1e-6);
    for (size_t k = 1; k < along.size(); ++k) EXPECT_LE(along[k] - along[k - 1], 300 + 1e-6) << f.at;
  }
}

// The column typed with its factored load and moments (partial safety
// factor 1.5 on what is typed).
ColumnInputs Factored(float b, float D, float cover, float pu, float mz, float my, float L, float leffB, float leffD,
                      int concrete, int steel, float maxPercent = 4) {
  ColumnInputs in;
  in.id = "C9";
  in.b = b;
  in.D = D;
  in.coverB = in.coverD = cover;
  in.P = pu / 1.5f;
  in.Mz = mz / 1.5f;
  in.My = my / 1.5f;
  in.L = L;
  in.leffB = leffB;
  in.leffD = leffD;
  in.concrete = concrete;
  in.steel = steel;
  in.maxPercent = maxPercent;
  return in;
}

}  // namespace

// Effective lengths of 0 (a new column's) or below half the unsupported
// length are refused by the run, saying which and why; half is taken.
TEST(ColumnRun, EffectiveLengthsOfAtLeastHalfTheUnsupportedLength) {
  struct Case {
    int u;
    float leffB, leffD;
    int refused;  // the effective length's control id
    const char* start;
  } cases[] = {
      {UNITS_N_MM, 3000, 0, IDC_COLUMN_LEFF_D,
       "Effective length, depth: 0 mm is not an effective length: type the column's effective length.\n"
       "An effective length is at least half the unsupported length (IS 456 Annex E): 1500 mm or more."},
      {UNITS_KN_M, 1.499f, 3, IDC_COLUMN_LEFF_B,
       "Effective length, breadth: 1.499 m is less than half the unsupported length.\n"
       "An effective length is at least half the unsupported length (IS 456 Annex E): 1.5 m or more."},
      {UNITS_KG_CM, 150, 150, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u);
    VarekResetState();
    ColumnInputs in = WorkedColumn(c.u);
    in.leffB = c.leffB;
    in.leffD = c.leffD;
    CColumnSteelDetail detail;
    const ColumnOutcome out = RunColumnDesign(in, ColumnSettings, detail);
    EXPECT_EQ(out.status.stopped, c.refused != 0);
    if (c.refused) {
      ASSERT_TRUE(out.status.refused);
      EXPECT_EQ(out.status.refused->id, c.refused);
      EXPECT_EQ(out.status.refused->verdict, kInputRefusedByPage);
      EXPECT_EQ(out.status.refused->text.rfind(c.start, 0), 0u) << out.status.refused->text;
      EXPECT_EQ(detail.IsValid(), 0);
    }
  }
}

// The bars provided never pass the maximum percentage: the 300 x 450 column
// that needs 3.83 % of its 4 % gets bars within 4 %; a section whose
// smallest bars overshoot the maximum is stopped with its reason.
TEST(ColumnRun, BarsWithinTheMaximumPercentage) {
  CColumnSteelDetail detail;
  ColumnOutcome out =
      RunColumnDesign(Factored(300, 450, 40, 2250e3f, 90e6f, 45e6f, 3000, 3000, 3000, 1, 0), ColumnSettings, detail);
  ASSERT_TRUE(out.Designed()) << out.status.StopMessage().text;
  EXPECT_GT(out.designPercent, 3.7f);
  EXPECT_GE(out.providedArea, out.designArea);
  EXPECT_LE(out.providedArea, 0.04f * 300 * 450);
  ExpectSpacing(detail, ColumnSettings.MinSpacing);

  // Only 28 mm bars: four corners alone give 2463 mm2, 4.7 % of 230 x 230.
  VarekResetState();
  for (int& f : ColumnSettings.BarInUse) f = 0;
  ColumnSettings.BarInUse[8] = 1;
  out = RunColumnDesign(Factored(230, 230, 40, 500e3f, 5e6f, 0, 3000, 3000, 3000, 1, 0), ColumnSettings, detail);
  ASSERT_TRUE(out.status.stopped);
  EXPECT_EQ(out.status.StopId(), kColumnOverMaximum);
  EXPECT_NE(std::string(out.status.StopMessage().text).find("maximum percentage"), std::string::npos);
}

// A two-face column checked about the other axis with its bars where they
// stand: the 550 x 325 column (M20, Fe500) under 2721 kN and My 78.8 kN.m
// needs its minimum-eccentricity moment of 54.4 kN.m about z as well; the
// bars as laid out carry both, each alone, by the independent model.
TEST(ColumnRun, TwoFaceColumnCarriesTheOtherAxisWithItsBarsWhereTheyStand) {
  CColumnSteelDetail detail;
  const ColumnOutcome out =
      RunColumnDesign(Factored(550, 325, 50, 2721e3f, 0, 78.8e6f, 3940, 5310, 3260, 1, 1), ColumnSettings, detail);
  ASSERT_TRUE(out.Designed()) << out.status.StopMessage().text;
  EXPECT_EQ(ColumnData.Faces, 2);
  ExpectSpacing(detail, ColumnSettings.MinSpacing);
  auto about = [&](bool y) {
    section_model::Section s{y ? 325.0 : 550.0, y ? 550.0 : 325.0, 20, 500, {}};
    for (const ColumnBarPlace& b : detail.Bars())
      s.bars.push_back({y ? b.x : b.y, static_cast<double>(CColumnSteelDetail::BarArea(b.diameter))});
    return section_model::CapacityEitherWay(s, 2721e3);
  };
  EXPECT_GE(about(false), 0.99 * 2721e3 * 20);                          // Pu x 20 mm about z
  EXPECT_GE(about(true), 0.99 * 78.8e6);                                // My (above Pu x 26.2 mm)
  EXPECT_GE(out.providedPercent, out.designPercent);
}

// The bars as laid out, not the design's bar rows, carry the column by the
// independent model, and the design steel is what they need: a second layer
// inside the first, bars between the corners of a four-face section, a
// column slender about z with d'/D = 0.275, beyond SP 16 Table 60.
TEST(ColumnRun, BarsAsLaidOutCarryTheColumn) {
  struct Case {
    const char* what;
    float b, D, cover, pu, mz, my, L, leffB, leffD;
    int concrete, steel;
    float maxPercent;
    int faces;
  } cases[] = {
      {"525 x 650, two layers", 525, 650, 60, 6697e3f, 1445e6f, 0, 3000, 3000, 3000, 4, 1, 6, 2},
      {"225 x 650, four faces", 225, 650, 40, 1881e3f, 398e6f, 28e6f, 3000, 3000, 3000, 4, 1, 6, 4},
      {"600 x 200, slender", 600, 200, 55, 830e3f, 29.9e6f, 35.2e6f, 4400, 3920, 3610, 5, 0, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VarekResetState();
    CColumnSteelDetail detail;
    const ColumnOutcome out = RunColumnDesign(
        Factored(c.b, c.D, c.cover, c.pu, c.mz, c.my, c.L, c.leffB, c.leffD, c.concrete, c.steel, c.maxPercent),
        ColumnSettings, detail);
    ASSERT_TRUE(out.Designed()) << out.status.StopMessage().text;
    ASSERT_EQ(ColumnData.Faces, c.faces);
    ExpectDesignIsTheBarsNeed(out, detail);
    EXPECT_GE(out.providedArea, out.designArea);
  }
}

// The slender 225 x 225 column (M20, Fe415, covers 40, L 4.5 m, effective
// lengths 3.825 m: 17 times its side) under 440 kN with no applied moment:
// its minimum eccentricities (20 mm) one at a time, with both additional
// moments in each check, and the steel its eight bars need where they stand,
// not the 2.8 % that both minimums at once on six rows of bars asked.
TEST(ColumnRun, SlenderColumnGetsTheSteelItsBarsNeedOneAxisAtATime) {
  CColumnSteelDetail detail;
  const ColumnOutcome out =
      RunColumnDesign(Factored(225, 225, 40, 440e3f, 0, 0, 4500, 3825, 3825, 1, 0), ColumnSettings, detail);
  ASSERT_TRUE(out.Designed()) << out.status.StopMessage().text;
  EXPECT_EQ(ColumnData.Faces, 4);
  EXPECT_EQ(detail.GetMainBarText(), "Main bars:  8-12#");
  EXPECT_NEAR(out.designPercent, 1.55, 0.03);
  ExpectDesignIsTheBarsNeed(out, detail);
}

// A column that the six-row section model refuses at 4 % is designed with a
// layout the rules allow: the 325 x 525 column (M20, Fe500, covers 50,
// L 6.5 m, effective lengths 5.85 and 6.175 m) under 2310 kN factored
// (1540 kN typed), Mz 110 and My 95 kN.m, with ten 28 mm bars on four faces
// (3.60 %), which carry it by the independent model.
TEST(ColumnRun, ColumnTheModelRefusesIsDesignedWithALayoutTheRulesAllow) {
  const ColumnInputs in = Factored(325, 525, 50, 2310e3f, 110e6f, 95e6f, 6500, 5850, 6175, 1, 1);
  column_test::SetColumn({325, 525, 50, 6500, 5850, 6175, 20, 500, 4});
  ColumnData.Pu = 2310e3;
  DesignColumn(2310e3, 110e6, 95e6);
  EXPECT_EQ(ColumnData.Ast, 0);  // the model alone finds no steel within 4 %

  VarekResetState();
  CColumnSteelDetail detail;
  const ColumnOutcome out = RunColumnDesign(in, ColumnSettings, detail);
  ASSERT_TRUE(out.Designed()) << out.status.StopMessage().text;
  EXPECT_EQ(ColumnData.Faces, 4);
  EXPECT_EQ(detail.GetMainBarText(), "Main bars:  10-28#");
  EXPECT_NEAR(out.providedPercent, 3.60, 0.01);
  ExpectSpacing(detail, ColumnSettings.MinSpacing);
  ExpectDesignIsTheBarsNeed(out, detail);
}

// IS 456 26.5.3.1 (g) and 26.3.2 on three sections: the 525 x 1000 column
// bent about z on two faces gets bars along its 1000 mm faces; the
// 475 x 200 column bent both ways keeps a bar's diameter clear on its short
// faces; eight 28 mm bars on 225 x 900 get bars between them along the long
// faces.
TEST(ColumnRun, BarsAroundTheWholePerimeterAndClearOfEachOther) {
  struct Case {
    const char* what;
    ColumnInputs in;
    int faces;
  } cases[] = {
      {"525 x 1000", Factored(525, 1000, 40, 2842e3f, 912e6f, 0, 3000, 3000, 3000, 2, 1), 2},
      {"475 x 200", Factored(475, 200, 40, 940e3f, 20e6f, 78e6f, 3000, 3000, 3000, 2, 0), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VarekResetState();
    CColumnSteelDetail detail;
    const ColumnOutcome out = RunColumnDesign(c.in, ColumnSettings, detail);
    ASSERT_TRUE(out.Designed()) << out.status.StopMessage().text;
    EXPECT_EQ(ColumnData.Faces, c.faces);
    ExpectSpacing(detail, ColumnSettings.MinSpacing);
  }

  CColumnSteelDetail e;
  int diameters[BAR_COUNT] = {28};
  e.SetSection(225, 900, 40, 40);
  e.SetAvailableBars(1, diameters, 0, 0);
  e.SetDetailingRules(25, 20);
  e.SetRequiredArea(8 * 615, 4, 3);
  ASSERT_EQ(e.LayoutMainBars(), 0);
  ExpectSpacing(e, 25);
  EXPECT_EQ(e.FaceBarCount(COLUMN_FACE_DEPTH), 4);  // 820 mm between corners: three gaps
}
