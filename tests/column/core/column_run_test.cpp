// The Column page's Design without the page: the worked column in the three
// unit systems against the design routine, and the stops.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "column/column_run.h"
#include "column_fixture.h"
#include "column_design.h"
#include "../column_section_model.h"
#include "state.h"
#include "tables.h"

using namespace pages;

namespace {

using column_test::WorkedColumn;

TEST(ColumnRun, WorkedColumnAgreesWithTheDesignRoutineInEveryUnitSystem) {
  // The design routine called directly with the factored load in N and N.mm.
  ColumnData.B = 300;
  ColumnData.D = 450;
  ColumnData.CoverB = ColumnData.CoverD = 40;
  ColumnData.L = ColumnData.LeffB = ColumnData.LeffD = 3000;
  ColumnData.Fck = 25;
  ColumnData.Fy = 415;
  ColumnData.Psf = 1.5;
  ColumnData.MaxSteelPercent = 6;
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

  ColumnOutcome first;
  for (int u : {UNITS_N_MM, UNITS_KN_M, UNITS_KG_CM}) {
    SCOPED_TRACE(u);
    VarekResetState();
    CColumnSteelDetail detail;
    ColumnOutcome out = RunColumnDesign(WorkedColumn(u), ColumnSettings, detail);
    ASSERT_TRUE(out.Designed());
    EXPECT_TRUE(out.status.noteIds.empty());
    EXPECT_NEAR(out.designArea, ast, ast * 1e-4);
    EXPECT_NEAR(out.designPercent, percent, percent * 1e-4);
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
    int stop;  // the stop's message id
  } cases[] = {
      {"zero breadth", UNITS_N_MM, 0, 450, 40, 6, kColumnSectionTooSmall},
      {"zero depth in kN-m", UNITS_KN_M, 0.3f, 0, 0.04f, 6, kColumnSectionTooSmall},
      {"0.001 mm breadth", UNITS_N_MM, 0.001f, 450, 0, 6, kColumnSectionTooSmall},
      {"covers meet", UNITS_N_MM, 80, 450, 40, 6, kColumnSectionTooSmall},
      {"covers overlap in kg-cm", UNITS_KG_CM, 6, 45, 4, 6, kColumnSectionTooSmall},
      {"inadequate at 4 %", UNITS_N_MM, 300, 450, 40, 4, kColumnInadequate},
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
    EXPECT_EQ(out.status.stopId, c.stop);
    EXPECT_NE(ColumnRunMessage(c.stop).text, nullptr);
    EXPECT_FALSE(out.Designed());
    EXPECT_EQ(detail.IsValid(), 0);
    EXPECT_EQ(out.providedArea, 0.0f);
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
    const RunMessage m = ColumnRunMessage(out.status.stopId);
    ASSERT_NE(m.text, nullptr) << out.status.stopId;
    if (c.start) {
      EXPECT_EQ(std::string(m.text).rfind(c.start, 0), 0u) << m.text;
    }
    EXPECT_EQ(detail.IsValid(), 0);
    for (float v : {out.designArea, out.designPercent, out.providedArea, out.slenderMz, out.eccentricMz})
      EXPECT_TRUE(std::isfinite(v));
  }
}

}  // namespace
