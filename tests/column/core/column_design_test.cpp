#include "column_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "column_capacity.h"
#include "column_fixture.h"
#include "column_records.h"
#include "state.h"
#include "column_section_model.h"

namespace {

using column_test::Design;
using column_test::ShortColumn;

// Moment capacity about the axis bent over `depth` of a two-face section at
// steel percentage p under Pu.
double TwoFaceCapacity(double width, double depth, double cover, double p, double pu) {
  const int rows = ColumnData.BarRows;
  ColumnData.BarRows = 2;
  double shares[7], positions[7], mcap = 0;
  fixp(shares, positions, depth, p, cover);
  if (chk_uniaxial(width, depth, p, pu, &mcap, shares, positions) == 0) mcap = 0;
  ColumnData.BarRows = rows;
  return mcap;
}

}  // namespace

TEST(ColumnRecords, StartValues) {
  EXPECT_STREQ(ColumnData.ColumnId, "C1");
  EXPECT_EQ(ColumnData.B, 230);
  EXPECT_EQ(ColumnData.D, 450);
  EXPECT_EQ(ColumnData.CoverB, 35);
  EXPECT_EQ(ColumnData.CoverD, 35);
  EXPECT_EQ(ColumnData.Psf, 1.5);
  EXPECT_EQ(ColumnData.L, 3000);
  EXPECT_EQ(ColumnData.MaxSteelPercent, 4);
  EXPECT_EQ(ColumnData.Fck, 20);
  EXPECT_EQ(ColumnData.Fy, 415);
  EXPECT_EQ(ColumnData.DesignCase, 3);
  EXPECT_EQ(ColumnData.Faces, 4);
  EXPECT_EQ(ColumnData.Ast, 0);
  EXPECT_STREQ(ColumnSettings.OutputFile, "ColumnOutput.txt");
  EXPECT_EQ(ColumnSettings.ConcreteIndex, 1);
  EXPECT_EQ(ColumnSettings.RoundOffIndex, 0);  // "20", the percentage in force
  EXPECT_EQ(ColumnSettings.RoundOffPercent, 20.0f);
  EXPECT_EQ(ColumnSettings.LinkRound, 25);
  EXPECT_EQ(ColumnSettings.MinSpacing, 25);
  EXPECT_EQ(ColumnSettings.MainDiaCount, 0);
  EXPECT_EQ(ColumnSettings.BarInUse[8], 1);
  EXPECT_EQ(ColumnSettings.BarInUse[9], 0);
}

TEST(ColumnRecords, ResetRestoresStartValues) {
  ColumnData.B = 999;
  std::strcpy(ColumnData.ColumnId, "X9");
  ColumnSettings.LinkRound = 75;
  VarekResetState();
  EXPECT_EQ(ColumnData.B, 230);
  EXPECT_STREQ(ColumnData.ColumnId, "C1");
  EXPECT_EQ(ColumnSettings.LinkRound, 25);
}

// SP 16 Table A: design stress at the tabulated strains; a strain equal to a
// point belongs to the segment below it, so the first point is elastic.
TEST(ColumnCapacity, SteelStressFollowsSp16TableA) {
  struct Case {
    double fy, strain, stress;
  } cases[] = {
      {415, 0.00144, 288.0},  {415, 0.00163, 306.7}, {415, 0.00192, 324.8}, {415, 0.00241, 342.8},
      {415, 0.00276, 351.8},  {415, 0.0038, 360.9},  {415, 0.01, 360.9},    {415, -0.00192, 324.8},
      {415, 0.001, 200.0},    {500, 0.00174, 348.0}, {500, 0.00195, 369.6}, {500, 0.00226, 391.3},
      {500, 0.00277, 413.0},  {500, 0.00312, 423.9}, {500, 0.00417, 434.8}, {500, 0.02, 434.8},
      {250, 0.002, 0.0},
  };
  for (const auto& c : cases) {
    ColumnData.Fy = c.fy;
    EXPECT_NEAR(get_col_stlstrs(c.strain), c.stress, 1e-9) << c.fy << " " << c.strain;
  }
  ColumnData.Fy = 415;
  EXPECT_NEAR(get_col_stlstrs(0.002), 324.8 + 18 * (0.002 - 0.00192) / 0.00049, 1e-9);
}

TEST(ColumnCapacity, BarRowsAndInteractionExponent) {
  double shares[7], positions[7];
  ColumnData.BarRows = 6;
  fixp(shares, positions, 450, 2.0, 50);
  const double expected[] = {-175, -105, -35, 35, 105, 175};
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(positions[i], expected[i - 1], 1e-9);
  EXPECT_NEAR(shares[1] + shares[2] + shares[3] + shares[4] + shares[5] + shares[6], 2.0, 1e-12);
  EXPECT_NEAR(shares[1], 0.6, 1e-12);
  ColumnData.BarRows = 2;
  fixp(shares, positions, 450, 2.0, 50);
  EXPECT_EQ(shares[1], 1.0);
  EXPECT_EQ(positions[2], 175);

  struct Case {
    double ratio, alpha;
  } cases[] = {{0.1, 1}, {0.2, 1}, {0.5, 1.5}, {0.8, 2}, {0.95, 2}};
  for (const auto& c : cases) {
    double alpha = 0;
    get_alpha(c.ratio * 1000, 1000, &alpha);
    EXPECT_NEAR(alpha, c.alpha, 1e-12) << c.ratio;
  }
}

// SP 16 Table 60: Pb/(fck.b.D) = k1 + k2.p/fck.
TEST(ColumnCapacity, BalancedLoadFollowsSp16Table60) {
  ShortColumn();
  const double area = 400.0 * 400.0, fck = 20, p = 2;
  struct Case {
    int faces;
    double fy, coverD, coverB, k1z, k2z, k1y, k2y;
  } cases[] = {
      {2, 415, 20, 40, 0.219, 0.096, 0.207, 0.082},
      {2, 500, 60, 80, 0.196, 0.104, 0.184, -0.001},
      {4, 415, 40, 60, 0.207, 0.328, 0.196, 0.203},
      {4, 500, 20, 80, 0.219, 0.545, 0.184, 0.040},
      // d'/D = 0.075: halfway between the 0.05 and 0.10 columns.
      {4, 415, 30, 30, (0.219 + 0.207) / 2, (0.424 + 0.328) / 2, (0.219 + 0.207) / 2, (0.424 + 0.328) / 2},
      // d'/D = 0.20: the table's last column.
      {2, 500, 80, 80, 0.184, -0.001, 0.184, -0.001},
  };
  for (const auto& c : cases) {
    ColumnData.Faces = c.faces;
    ColumnData.Fy = c.fy;
    ColumnData.CoverD = c.coverD;
    ColumnData.CoverB = c.coverB;
    double pbz = 0, pby = 0;
    GetPb(p, &pbz, &pby);
    EXPECT_NEAR(pbz, (c.k1z + c.k2z * p / fck) * fck * area, 1e-6 * fck * area) << c.faces << " " << c.coverD;
    EXPECT_NEAR(pby, (c.k1y + c.k2y * p / fck) * fck * area, 1e-6 * fck * area) << c.faces << " " << c.coverB;
  }
}

// Pure axial capacity with the whole section at 0.002 strain and beyond, and
// a neutral axis at mid-depth, worked by hand from IS 456 clause 39.1.
TEST(ColumnCapacity, StrainCompatibilityMatchesHandWorkedPoints) {
  ShortColumn();
  ColumnData.BarRows = 2;
  double shares[7], positions[7], mcap;
  // 400 x 400, two faces, p = 2 %, cover 40 (d'/D = 0.1).
  fixp(shares, positions, 400, 2.0, 40);
  // Neutral axis at k = 0.5 (xu = 200): concrete 0.36 fck b xu = 576 kN,
  // lever about the centre 200 - 0.416 xu = 116.8 mm.
  // Compression bars at 160 mm above the axis: strain 0.0035.160/200 = 0.0028,
  // stress 351.8 + 9.1 (0.0028 - 0.00276)/0.00104 = 352.15, less the concrete
  // 0.446 fck = 8.92; tension bars at 160 below: 0.0028 in tension, 352.15.
  // P = 576000 + 1600 (352.15 - 8.92) - 1600 (352.15) = 576000 - 14272 = 561728 N.
  const double fsc = 351.8 + 9.1 * (0.0028 - 0.00276) / 0.00104;
  const double P = 576000 + 1600 * (fsc - 8.92) - 1600 * fsc;
  const double M = 576000 * 116.8 + 1600 * (fsc - 8.92) * 160 + 1600 * fsc * 160;
  // The capacity search stops at the first k whose axial force exceeds the
  // load: ask for just below the hand-worked force at k = 0.5.
  ASSERT_EQ(chk_uniaxial(400, 400, 2.0, P - 1, &mcap, shares, positions), 1);
  EXPECT_NEAR(mcap, M, 0.002 * M);
  // A load above 0.446 fck Ac + fs Asc at any neutral axis cannot be carried.
  EXPECT_EQ(chk_uniaxial(400, 400, 2.0, 4.0e6, &mcap, shares, positions), 0);
}

// IS 456 25.4: L/500 + D/30, at least 20 mm, about each axis whatever the
// ratio to the dimension; 25.1.2: a ratio of 12 is slender.
TEST(ColumnDesign, MinimumEccentricityAndSlenderness) {
  ColumnData.L = 3000;
  ColumnData.D = 450;
  ColumnData.B = 230;
  ColumnData.Pu = 800e3;
  double mez, mey;
  GetMinEccMoments(&mez, &mey);
  EXPECT_NEAR(ColumnData.Ex, 21, 1e-12);
  EXPECT_EQ(ColumnData.Ey, 20);  // 6 + 7.67 = 13.67 mm raised to 20 mm
  EXPECT_NEAR(mez, 800e3 * 21, 1e-6);  // 21/450 = 0.047 of D: a moment all the same
  EXPECT_EQ(mey, 800e3 * 20);

  struct Case {
    double leffB, leffD, maddz, madday;
  } cases[] = {
      {2990, 5400, 1000 * 450 * 144.0 / 2000, 1000 * 230 * 13.0 * 13.0 / 2000},  // 5400/450 = 12: slender
      {230 * 11.99, 450 * 11.99, 0, 0},
      {0, 450 * 12.01, 1000 * 450 * 12.01 * 12.01 / 2000, 0},
  };
  for (const Case& c : cases) {
    double maddz = -1, madday = -1;
    AddMoments(230, 450, 35, 35, c.leffB, c.leffD, &maddz, &madday, 1000);
    EXPECT_NEAR(maddz, c.maddz, 1e-6) << c.leffD;
    EXPECT_NEAR(madday, c.madday, 1e-6) << c.leffB;
  }
}

// Pu = 0.4 fck Ac + 0.67 fy Asc (IS 456 clause 39.3): 400 x 400, M20, Fe415,
// Pu = 2000 kN needs (12.5 - 8)/270.05 = 1.6664 %, so the first step of 0.005
// above it is 1.67 %.
TEST(ColumnDesign, AxiallyLoadedShortColumn) {
  ShortColumn();
  ColumnData.L = 2500;  // e = 5 + 13.3 = 18.3 mm: 0.046 of 400, no bending
  ASSERT_EQ(Design(2000e3, 0, 0), 400 * 400 * 1.67 / 100);
  EXPECT_NEAR(ColumnData.SteelPercent, 1.67, 1e-9);
  EXPECT_EQ(ColumnData.Faces, 4);
  EXPECT_EQ(ColumnData.DesignCase, 3);
  // Too heavy for 4 %: inadequate, return 0.
  ColumnData.Pu = 4000e3;
  EXPECT_EQ(DesignColumn(4000e3, 0, 0), 0);
  EXPECT_EQ(ColumnData.Ast, 0);
}

// The 230 x 450 column, L 3000: Pu.21 about z, Pu.20 about y; the narrow
// breadth needs more steel, so the two faces are those across y.
TEST(ColumnDesign, MinimumEccentricityCase) {
  ShortColumn(230, 450);
  ColumnData.L = 3000;
  ColumnData.LeffB = ColumnData.LeffD = 2000;
  ColumnData.CoverB = ColumnData.CoverD = 35;
  Design(800e3, 0, 0);
  EXPECT_EQ(ColumnData.Faces, 2);
  EXPECT_EQ(ColumnData.DesignCase, 1);
  EXPECT_GT(ColumnData.Ast, 0);
  EXPECT_NEAR(ColumnData.MeY, 800e3 * 20 / 1.5, 1e-6);  // reported unfactored
  EXPECT_NEAR(ColumnData.MeZ, 800e3 * 21 / 1.5, 1e-6);
  // The steel found carries Pu with Pu.20 about y.
  EXPECT_GE(TwoFaceCapacity(450, 230, 35, ColumnData.SteelPercent, 800e3), 800e3 * 20);
}

// The percentage found carries the design moment; 0.02 % less does not.
TEST(ColumnDesign, UniaxialResultBracketsTheNeed) {
  ShortColumn(300, 500);
  ColumnData.BarRows = 2;
  ColumnData.Faces = 2;
  ColumnData.CoverD = 50;
  ColumnData.Pu = 1200e3;
  struct Case {
    double pu, m;
  } cases[] = {{1200e3, 200e6}, {600e3, 180e6}, {1800e3, 120e6}};
  for (const auto& c : cases) {
    ColumnData.Pu = c.pu;
    ColumnData.MaddZ = ColumnData.MaddY = 0;
    double p = 0;
    ASSERT_EQ(uniaxial(300, 500, c.pu, c.m, 50, &p, 4), 1) << c.m;
    ASSERT_GT(p, 0.9) << c.m;
    EXPECT_GE(TwoFaceCapacity(300, 500, 50, p, c.pu), c.m);
    EXPECT_LT(TwoFaceCapacity(300, 500, 50, p - 0.02, c.pu), c.m);
  }
  // A section too weak at 4 % returns 0 and leaves the percentage at 0.
  double p = 1;
  EXPECT_EQ(uniaxial(300, 500, 1200e3, 900e6, 50, &p, 4), 0);
  EXPECT_EQ(p, 0);
}

TEST(ColumnDesign, MomentsOfEitherSignDesignAlike) {
  struct Case {
    double mz, my;
  } cases[] = {{60e6, 0}, {0, 40e6}, {60e6, 40e6}};
  for (const auto& c : cases) {
    ShortColumn(300, 450);
    const double positive = Design(1000e3, c.mz, c.my);
    ASSERT_GT(positive, 0);
    for (double sz : {-1.0, 1.0}) {
      for (double sy : {-1.0, 1.0}) {
        ShortColumn(300, 450);
        const double ast = Design(1000e3, sz * c.mz, sy * c.my);
        EXPECT_FALSE(std::isnan(ast));
        EXPECT_NEAR(ast, positive, 1e-9) << sz << " " << sy;
      }
    }
  }
  EXPECT_EQ(chk_biaxial(-50, 100, -50, 100, 1.5), 1);
}

// IS 456 26.5.3.1: at least 0.8 % of the concrete area the load needs at
// 0.4 fck, at most of the gross area; what the moments need when more.
TEST(ColumnDesign, MinimumSteel) {
  struct Case {
    double b, d, pu, fck, percent, expected;
  } cases[] = {
      {300, 600, 2160e3, 30, 0.5, 0.8},                         // the whole section is needed
      {300, 600, 4000e3, 30, 0.5, 0.8},                         // more than the section: 0.8 % of it
      {600, 600, 300e3, 20, 0.05, 0.8 * 300e3 / (8 * 360000)},  // 37500 of 360000 mm2 needed
      {600, 600, 300e3, 20, 0.5, 0.5},
      {300, 600, 2160e3, 30, 0, 0},  // inadequate stays inadequate
  };
  for (const Case& c : cases) {
    double percent = c.percent;
    check_column_minium_steel_requirement(c.b, c.d, c.pu, &percent, c.fck);
    EXPECT_NEAR(percent, c.expected, 1e-12) << c.b << "x" << c.d << " " << c.pu;
  }

  // 300 x 600, M30, Pu = 0.4 fck b D with light moments needs less than
  // 0.8 % for its moments: it gets 0.8 %, not the search's lower end.
  ShortColumn(300, 600);
  ColumnData.Fck = 30;
  ColumnData.L = 3000;
  Design(2160e3, 40e6, 20e6);
  EXPECT_EQ(ColumnData.Faces, 4);
  EXPECT_DOUBLE_EQ(ColumnData.SteelPercent, 0.8);

  // A large, lightly loaded column keeps what its moment needs, at least the
  // reduced minimum.
  for (double m : {150e6, 330e6}) {
    ShortColumn(600, 600);
    ColumnData.CoverB = ColumnData.CoverD = 50;
    Design(300e3, m, 0);
    ASSERT_GT(ColumnData.Ast, 0) << m;
    EXPECT_GE(ColumnData.SteelPercent, 0.8 * 300e3 / (8 * 360000));
    EXPECT_GE(TwoFaceCapacity(600, 600, 50, ColumnData.SteelPercent, 300e3), m) << m;
  }
}

// A steel grade without a design curve carries nothing: no design.
TEST(ColumnDesign, SteelWithoutDesignCurveIsRefused) {
  ShortColumn(300, 450);
  ColumnData.Fy = 250;
  EXPECT_EQ(Design(1000e3, 60e6, 0), 0);
  EXPECT_EQ(DesignColumn(1000e3, 60e6, 0), 0);
  ColumnData.Fy = 500;
  EXPECT_GT(Design(1000e3, 60e6, 0), 0);
}

// Four faces with a small applied moment and large minimum-eccentricity
// moments: a section that cannot carry them at the largest percentage is
// inadequate, never designed above that percentage.
TEST(ColumnDesign, BiaxialNeverExceedsMaximumSteel) {
  for (double pu : {1300e3, 1450e3, 1600e3, 1700e3, 1800e3}) {
    ShortColumn(300, 300);
    ColumnData.L = 3000;
    ColumnData.LeffB = ColumnData.LeffD = 3000;
    Design(pu, 5e6, 0);
    EXPECT_EQ(ColumnData.Faces, 4);
    EXPECT_LE(ColumnData.SteelPercent, 4.0 + 0.01) << pu;
    if (pu >= 1700e3) {
      EXPECT_EQ(ColumnData.Ast, 0) << pu;
    }
  }
}

TEST(ColumnDesign, SlenderBiaxialColumn) {
  ShortColumn(300, 450);
  ColumnData.L = 7000;
  ColumnData.LeffB = 6000;  // 20 x B
  ColumnData.LeffD = 6300;  // 14 x D
  Design(900e3, 60e6, 30e6);
  ASSERT_GT(ColumnData.Ast, 0);
  EXPECT_EQ(ColumnData.DesignCase, 3);
  EXPECT_EQ(ColumnData.BarRows, 6);
  // Reduced additional moments, reported unfactored.
  EXPECT_GT(ColumnData.MaddY, 0);
  EXPECT_LT(ColumnData.MaddY, 900e3 * 300 * 400 / 2000 / 1.5);
  EXPECT_GT(ColumnData.ProofResults[0], 0);
  EXPECT_LE(std::pow(ColumnData.ProofResults[6], ColumnData.ProofResults[4]) +
                std::pow(ColumnData.ProofResults[5], ColumnData.ProofResults[4]),
            1.0);
}

TEST(ColumnDesign, AxialSearchIsBounded) {
  struct Case {
    double maxSteel;
  } cases[] = {{0.5}, {1e12}, {NAN}};
  for (const auto& c : cases) {
    ShortColumn();
    ColumnData.L = 2500;
    ColumnData.MaxSteelPercent = c.maxSteel;
    ColumnData.Pu = 50000e3;
    EXPECT_EQ(DesignForAxial(), 0);
    EXPECT_EQ(ColumnData.Ast, 0);
  }
}

namespace {

// The neutral-axis scan as first written: every step from the shallowest
// depth until the axial capacity exceeds the target.
engine::NeutralAxisStep ScanEveryStep(const engine::NeutralAxisScan& scan, double target) {
  double fs[engine::kMaxModelRows + 1], fc[engine::kMaxModelRows + 1], c1 = 0, largest = -HUGE_VAL;
  for (int step = 1; step <= engine::kNeutralAxisSteps; ++step) {
    const double axial = scan.AxialAt(step, fs, fc, &c1);
    largest = std::max(largest, axial);
    if (axial > target) return {step, true};
  }
  return {engine::kNeutralAxisSteps, largest >= target};
}

// Runs a check with the step-by-step scan in place of the search.
template <class F>
void WithEveryStepScan(F&& f) {
  const engine::NeutralAxisSearch search = engine::SetNeutralAxisSearch(ScanEveryStep);
  f();
  engine::SetNeutralAxisSearch(search);
}

}  // namespace

// Capacities of a section across every target, from below the shallowest
// depth's to above the deepest's, including the depths beyond the slab
// where the capacity of Fe 500 sections falls back a little: the search stops
// at the step the scan stops at and agrees on whether the target is reached.
TEST(ColumnCapacity, NeutralAxisSearchStopsWhereTheScanStops) {
  const engine::NeutralAxisSearch search = engine::SetNeutralAxisSearch(nullptr);
  int compared = 0;
  for (int rows : {2, 6})
    for (double fy : {415.0, 500.0})
      for (double fck : {15.0, 40.0})
        for (double depth : {230.0, 600.0})
          for (double cover : {40.0, 75.0})
            for (double p : {0.6, 2.0, 6.0}) {
              ColumnData.BarRows = rows;
              ColumnData.Fy = fy;
              ColumnData.Fck = fck;
              double shares[7], positions[7];
              fixp(shares, positions, depth, p, cover);
              const engine::NeutralAxisScan scan{rows, depth, fck, shares, positions};
              double fs[engine::kMaxModelRows + 1], fc[engine::kMaxModelRows + 1], c1 = 0;
              const double deepest = scan.AxialAt(engine::kNeutralAxisSteps, fs, fc, &c1);
              for (double target = -0.02; target < deepest + 0.01; target += 0.0037) {
                const engine::NeutralAxisStep want = ScanEveryStep(scan, target);
                const engine::NeutralAxisStep got = search(scan, target);
                ASSERT_EQ(got.step, want.step)
                    << rows << " rows, Fe" << fy << ", M" << fck << ", D " << depth << ", cover "
                    << cover << ", p " << p << ", target " << target;
                ASSERT_EQ(got.reached, want.reached) << target;
                ++compared;
              }
              // A target met exactly at the deepest step is reached there.
              const engine::NeutralAxisStep exact = search(scan, deepest);
              EXPECT_EQ(exact.reached, ScanEveryStep(scan, deepest).reached);
            }
  EXPECT_GT(compared, 10000);
}

// Columns of every kind, grade and steel under loads from light to more than
// the section carries: the design with the search gives every result the
// design with the step-by-step scan gives, to the last bit.
TEST(ColumnDesign, SearchDesignsExactlyAsTheScan) {
  struct Section {
    double b, d, cover, leffB, leffD;
  };
  const Section sections[] = {
      {300, 450, 40, 3000, 3000},  // short, both minimum eccentricities designed
      {230, 600, 40, 2500, 2500},  // short, about one axis only
      {300, 450, 40, 6500, 6500},  // slender both ways
      {450, 450, 60, 3000, 7200},  // slender about z only
  };
  const struct {
    double pu, muz, muy;  // load as a share of 0.4 fck B D, moments as shares of fck B D²
  } actions[] = {
      {0.3, 0, 0},      {1.0, 0, 0},     {2.5, 0, 0},        {0.2, 0.08, 0},
      {0.6, 0.12, 0},   {1.2, 0.05, 0},  {0.5, 0, 0.1},      {0.4, 0.06, 0.04},
      {0.9, 0.1, 0.08}, {1.5, 0.1, 0.1}, {0.05, 0.02, 0.01}, {3.0, 0.3, 0.3},
  };
  const double grades[] = {15, 20, 25, 30, 35, 40};
  int designed = 0, inadequate = 0;
  for (const Section& s : sections)
    for (double fck : grades)
      for (double fy : {415.0, 500.0})
        for (const auto& a : actions) {
          ShortColumn(s.b, s.d);
          ColumnData.CoverB = ColumnData.CoverD = s.cover;
          ColumnData.LeffB = s.leffB;
          ColumnData.LeffD = s.leffD;
          ColumnData.L = std::max(s.leffB, s.leffD);
          ColumnData.Fck = fck;
          ColumnData.Fy = fy;
          const double pu = a.pu * 0.4 * fck * s.b * s.d;
          const double muz = a.muz * fck * s.b * s.d * s.d;
          const double muy = -a.muy * fck * s.d * s.b * s.b;
          ColumnData.Pu = pu;
          ColumnData.Muz = muz;
          ColumnData.Muy = muy;
          const ColumnDataRecord start = ColumnData;
          int wantReturn = 0;
          ColumnDataRecord want{};
          WithEveryStepScan([&] {
            wantReturn = DesignColumn(pu, muz, muy);
            want = ColumnData;
          });
          ColumnData = start;
          const int gotReturn = DesignColumn(pu, muz, muy);
          const auto where = [&] {
            return testing::Message()
                   << s.b << "x" << s.d << " Leff " << s.leffB << "/" << s.leffD << " M" << fck
                   << " Fe" << fy << " Pu " << pu << " Mz " << muz << " My " << muy;
          };
          ASSERT_EQ(gotReturn, wantReturn) << where();
          EXPECT_EQ(ColumnData.Ast, want.Ast) << where();
          EXPECT_EQ(ColumnData.SteelPercent, want.SteelPercent) << where();
          for (int i = 0; i < 8; ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(ColumnData.ProofResults[i]),
                      std::bit_cast<std::uint64_t>(want.ProofResults[i]))
                << "ProofResults[" << i << "] " << where();
          // Every other field, to the bit.
          ASSERT_EQ(std::memcmp(&ColumnData, &want, sizeof want), 0) << where();
          ++designed;
          if (ColumnData.Ast == 0) ++inadequate;
        }
  // The table reaches both ends: designed sections and inadequate ones.
  EXPECT_GT(inadequate, 20);
  EXPECT_GT(designed - inadequate, 200);
}
