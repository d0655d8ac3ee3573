// The minimum plan and the minimum steel of the isolated-footing routines
// for every steel and concrete grade.
#include <gtest/gtest.h>

#include <cmath>

#include "footing_design.h"
#include "footing_plan.h"
#include "footing_records.h"

namespace {

FootDataRecord Column400(float fck, float fy, float dia) {
  FootDataRecord f = FootData;
  f.ColumnZ = f.ColumnY = 400;
  f.Fck = fck;
  f.Fy = fy;
  f.TopBarDia = f.BottomBarDia = dia;
  return f;
}

}  // namespace

// Development length Ld = phi 0.87 fy / (4 tbd), tbd raised 60 % for deformed
// bars; each projection holds Ld plus 60 mm, or the minimum projection.
TEST(FootingMinimumPlan, DevelopmentLengthForTheActualGrades) {
  struct Case {
    float fck, fy, dia;
    double ldPerDia;  // worked by hand
  } cases[] = {
      {15, 415, 12, 361.05 / (4 * 1.0 * 1.6)},  // 56.4
      {20, 415, 12, 361.05 / (4 * 1.2 * 1.6)},  // 47.0
      {20, 500, 12, 435.0 / (4 * 1.2 * 1.6)},   // 56.6: about 20 % more than Fe415
      {25, 500, 16, 435.0 / (4 * 1.4 * 1.6)},
      {30, 415, 16, 361.05 / (4 * 1.5 * 1.6)},
      {35, 500, 20, 435.0 / (4 * 1.7 * 1.6)},
      {40, 415, 12, 361.05 / (4 * 1.9 * 1.6)},  // 29.7: no longer the minimum projection
      {40, 500, 25, 435.0 / (4 * 1.9 * 1.6)},
      {20, 250, 12, 361.05 / (4 * 1.2 * 1.6)},  // plain bars: the deformed Fe415 figure is the safe side
  };
  for (const auto& c : cases) {
    FootDataRecord f = Column400(c.fck, c.fy, c.dia);
    f.MinProjection = 100;  // the development length governs
    double minLz = 0, minLy = 0;
    GetMinLxLy(&f, &minLz, &minLy);
    const double expected = std::ceil(2 * c.ldPerDia * c.dia + 120 + 400);
    EXPECT_NEAR(minLz, expected, 1.0) << "M" << c.fck << " Fe" << c.fy << " " << c.dia;
    EXPECT_EQ(minLz, minLy);
  }
  // Fe500 against Fe415 on M20: 435 / 361.05 = 1.205.
  FootDataRecord a = Column400(20, 415, 16), b = Column400(20, 500, 16);
  double la, lb, unused;
  GetMinLxLy(&a, &la, &unused);
  GetMinLxLy(&b, &lb, &unused);
  EXPECT_NEAR((lb - 520) / (la - 520), 435.0 / 361.05, 0.005);
}

TEST(FootingMinimumPlan, MinimumProjectionAndSquarePlan) {
  FootDataRecord f = Column400(40, 415, 8);  // Ld = 237.5 mm: 300 governs
  f.ColumnY = 600;
  double minLz, minLy;
  GetMinLxLy(&f, &minLz, &minLy);
  EXPECT_EQ(minLz, 2 * 300 + 400);
  EXPECT_EQ(minLy, 2 * 300 + 600);
  f.Square = 1;
  GetMinLxLy(&f, &minLz, &minLy);
  EXPECT_EQ(minLz, 1200);
  EXPECT_EQ(minLy, 1200);
  // An M40 Fe500 footing whose plan the development length lengthens.
  FootDataRecord g = Column400(40, 500, 25);
  g.P = 100e3f;
  g.Sbc = 0.2f;
  int err = 0;
  Ftg_dsn_new(&g, &err);
  ASSERT_EQ(err, 0);
  EXPECT_GE(g.Lz, 2 * 25 * 435.0 / (4 * 1.9 * 1.6) + 120 + 400);
}

// Minimum steel on the gross section, the full width times the overall depth
// (IS 456 26.5.2.1), flat or tapered; with Fe250 never below 0.15 %.
TEST(FootingMinimumSteel, FlatAndTaperedAllGrades) {
  struct Case {
    int tapered;
    float fy, typed, minimum;
  } cases[] = {
      {0, 415, 0.12f, 0.12f}, {1, 415, 0.12f, 0.12f}, {0, 500, 0.2f, 0.2f},  {1, 500, 0.2f, 0.2f},
      {0, 250, 0.12f, 0.15f}, {1, 250, 0.12f, 0.15f}, {1, 250, 0.25f, 0.25f},
  };
  for (const auto& c : cases) {
    FootDataRecord f = Column400(20, c.fy, 12);
    f.Tapered = c.tapered;
    f.EdgeThickness = 150;
    f.Lz = f.Ly = 2000;
    f.MinSteelPercent = c.typed;
    float ast = 0, pt = 0;
    int err = 0;
    Ftg_steel(&f, 1e6f, 2000, 400, 'X', &ast, &pt, &err);  // a small moment
    // d = 400 lies 50 + 12 + 6 below the top: D = 468.
    EXPECT_NEAR(ast, c.minimum * 2000 * 468 / 100, 0.5) << c.tapered << " Fe" << c.fy;
    EXPECT_EQ(err, 0);
    // A moment that needs more than the minimum is not cut down to it.
    float big = 0;
    Ftg_steel(&f, 400e6f, 2000, 400, 'Y', &big, &pt, &err);
    EXPECT_GT(big, c.minimum * 2000 * 468 / 100) << c.tapered << " Fe" << c.fy;
  }
  // A whole tapered design ends with at least the minimum in both directions.
  FootDataRecord t = Column400(20, 250, 12);
  t.P = 1000e3f;
  t.Sbc = 0.2f;
  t.Tapered = 1;
  t.EdgeThickness = 200;
  int err = 0;
  Ftg_dsn_new(&t, &err);
  ASSERT_EQ(err, 0);
  EXPECT_GE(t.AstZ, 0.15f * t.Ly * t.DepthProvided / 100 - 1);
  EXPECT_GE(t.AstY, 0.15f * t.Lz * t.DepthProvided / 100 - 1);
}
