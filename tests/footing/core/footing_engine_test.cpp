// The minimum plan (an offset column's too), the minimum steel and depth of
// the isolated-footing routines for every steel and concrete grade, the
// sloped footing's one-way shear and the bearing under the column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "footing_design.h"
#include "footing_fixture.h"
#include "footing_run.h"
#include "footing_plan.h"
#include "footing_records.h"

using footing_test::Column400;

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

namespace {

using footing_test::TauCM20;

// A sloped footing of a concentrically loaded column, by hand. The top is
// level for `level` mm beyond the column faces, then falls to the edge
// thickness T at the footing's edges; the steel lies `below` mm above the
// base. One direction: projections u beyond the column side c, across the
// footing width L whose column side is cOther.
struct SlopedByHand {
  double q;                   // uniform factored pressure, N/mm2
  double L, c, cOther;        // footing side along the direction, column sides
  double T, below, level;     // edge thickness, steel level, level top
  double fck = 20, fy = 415;
  double u() const { return (L - c) / 2; }
  // Effective section at d from the face: the footing width times the
  // effective depth at the edge, and the trapezium of concrete between the
  // slopes above it.
  double Area(double d) const {
    const double edge = T - below;
    const double t = std::clamp((d - level) / (u() - level), 0.0, 1.0);
    const double depth = d - (d - edge) * t;
    const double ring = cOther + 2 * level;
    const double top = ring + (L - ring) * t;
    return L * edge + (depth - edge) * (L + top) / 2;
  }
  double Shear(double d) const { return q * L * (u() - d); }  // the footing is square: width L
  // Bending steel at the face over the width cOther + (L - cOther) / 8, at
  // least 0.12 % of the whole width by the overall depth.
  double Steel(double d) const {
    const double M = q * L * u() * u() / 2;
    const double bw = cOther + (L - cOther) / 8;
    const double ast = 0.5 * fck / fy * (1 - std::sqrt(1 - 4.6 * M / (fck * bw * d * d))) * bw * d;
    return std::max(ast, 0.12 * L * (d + below) / 100);
  }
  double TauV(double d) const { return Shear(d) / Area(d); }
  double TauC(double d, double ast) const { return TauCM20(100 * ast / Area(d)); }
  bool Holds(double d) const { return TauV(d) <= TauC(d, Steel(d)); }
};

}  // namespace

// A sloped footing under 2115 kN on a 530 x 260 column, SBC 240 kN/m2 at
// 1.8 m (net 204), M20, Fe415, 16 mm bars, cover 50, edge 150, the slope
// starting 75 mm from the column: 3380 x 3380, q = 1.5 x 2115 / 3.38^2 =
// 277.7 kN/m2. At d = 730 (D 804, as designed on a section widened by the
// neutral-axis depth) the real section at d from the 530 face is 76 mm deep
// at the edges and 412.7 under the slope, 1851 mm level between the hips:
// 1.1375e6 mm2, tau_v = 652.3 kN / 1.1375e6 = 0.573, and the 4505 mm2 of
// steel over it give 0.396 %, tau_c 0.430: it fails (IS 456 34.2.4.1). The
// footing is deepened until the section at d holds in both directions.
TEST(FootingSlopedShear, RealSectionAtDFromTheFace) {
  FootDataRecord f = FootData;
  f.P = 2115e3f;
  f.ColumnZ = 530;
  f.ColumnY = 260;
  f.Sbc = 0.24f;
  f.FoundingDepth = 1800;
  f.Fck = 20;
  f.Fy = 415;
  f.TopBarDia = f.BottomBarDia = 16;
  f.Tapered = 1;
  ASSERT_EQ(f.Cover, 50);
  ASSERT_EQ(f.TaperOffset, 75);
  ASSERT_EQ(f.EdgeThickness, 150);
  const double q = 1.5 * 2115e3 / (3380.0 * 3380.0);
  const SlopedByHand z{q, 3380, 530, 260, 150, 74, 75};  // sections across Ly
  const SlopedByHand y{q, 3380, 260, 530, 150, 74, 75};  // sections across Lz

  // The hand figures at d = 730.
  EXPECT_NEAR(z.Area(730), 1.1375e6, 0.001e6);
  EXPECT_NEAR(z.TauV(730), 0.573, 0.001);
  EXPECT_NEAR(z.Steel(730), 4505, 2);
  EXPECT_NEAR(z.TauC(730, z.Steel(730)), 0.430, 0.001);
  EXPECT_FALSE(z.Holds(730));

  int err = -1;
  Ftg_dsn_new(&f, &err);
  ASSERT_EQ(err, 0);
  ASSERT_EQ(f.Lz, 3380);
  ASSERT_EQ(f.Ly, 3380);
  const double d = f.OneWayShearDepth;
  // The stresses the design shows are those of the real sections at d, and
  // the concrete's strength that of the steel over them.
  EXPECT_NEAR(f.ShearStressZ, z.TauV(d), 0.002 * z.TauV(d));
  EXPECT_NEAR(f.ShearStressY, y.TauV(d), 0.002 * y.TauV(d));
  EXPECT_NEAR(f.ShearStrengthZ, z.TauC(d, f.AstZ), 0.01);
  EXPECT_NEAR(f.ShearStrengthY, y.TauC(d, f.AstY), 0.01);
  // Deep enough, and no deeper than the search's step: at d both sections
  // hold (Table 19 read to 0.01), 2 mm less one fails.
  EXPECT_LE(z.TauV(d), z.TauC(d, z.Steel(d)) + 0.01);
  EXPECT_LE(y.TauV(d), y.TauC(d, y.Steel(d)) + 0.01);
  EXPECT_FALSE(z.Holds(d - 2) && y.Holds(d - 2)) << d;
  EXPECT_GT(f.DepthProvided, 804);
  EXPECT_EQ(f.DepthProvided, f.EffDepthRequired + 74);

  // Typed in each unit system, the page's design is the same footing.
  for (int u : {UNITS_KN_M, UNITS_N_MM, UNITS_KG_CM}) {
    using namespace footing_test;
    pages::FootingInputs in = Concentric(u);
    in.p = Force(2115e3f, u);
    in.columnZ = Length(530, u);
    in.columnY = Length(260, u);
    in.sbc = Pressure(0.24f, u);
    in.foundingDepth = Length(1800, u);
    in.bottomBar = in.topBar = 3;  // 16 mm
    FootSettingsRecord st = FootSettings;
    FootDataRecord g = FootData;
    g.Tapered = 1;
    const pages::FootingOutcome o = pages::RunFootingDesign(in, {}, true, st, g);
    ASSERT_FALSE(o.status.stopped) << u;
    EXPECT_EQ(o.results.depthProvided, f.DepthProvided) << u;
    EXPECT_EQ(o.results.shearDepth, f.OneWayShearDepth) << u;
    EXPECT_EQ(o.results.lz, 3380) << u;
  }
}

// Punching of a sloped footing (IS 456 31.6) on its real section at d/2 from
// the column faces: 4154 kN on a 300 x 600 column, SBC 1000 kN/m2 at 1.5 m
// (net 970), M25, Fe415, 16 mm bars, cover 50, edge 150, the slope starting
// 50 mm from the column: 2175 x 2175, q = 1.5 x 4154 / 2.175^2 = 1317.2
// kN/m2; tau_c = 0.25 sqrt(25) x 1 = 1.25 N/mm2 (ks = 0.5 + 300/600). The
// section is as deep as the footing: d over the level ring, falling along
// the slope to the edge's 150 - 74 = 76 mm; the 600 faces, with the shorter
// projection 787.5 (737.5 of slope), give the shallowest.
//   d = 1033 (taken before as 150 + 883 x 271 / 787.5 = 453.9 deep at d/2,
//   tau_v 1.249): 427.7 deep, V = 1317.2e-3 x (2175^2 - 1333 x 1633) =
//   3363.8 kN over 5932 x 427.7: tau_v 1.326 > 1.25, punching fails.
//   d = 1086: 410.8 deep, V = 3153.1 kN over 6144 x 410.8: tau_v 1.249,
//   it holds (1085: 1.2505).
TEST(FootingSlopedPunching, RealSectionAtHalfDFromTheFace) {
  struct ByHand {
    double q = 1.5 * 4154e3 / (2175.0 * 2175.0);
    double TauV(double d) const {
      const double deep = d - (d - 76) * (d / 2 - 50) / 737.5;
      const double V = q * (2175.0 * 2175.0 - (d + 300) * (d + 600));
      return V / (2 * (300 + 600 + 2 * d) * deep);
    }
  } hand;
  EXPECT_NEAR(hand.TauV(1033), 1.326, 0.001);
  EXPECT_GT(hand.TauV(1085), 1.25);
  EXPECT_NEAR(hand.TauV(1086), 1.249, 0.001);

  FootDataRecord f = FootData;
  f.P = 4154e3f;
  f.ColumnZ = 300;
  f.ColumnY = 600;
  f.Sbc = 1.0f;
  f.Fck = 25;
  f.Fy = 415;
  f.TopBarDia = f.BottomBarDia = 16;
  f.Tapered = 1;
  f.TaperOffset = 50;
  ASSERT_EQ(f.EdgeThickness, 150);
  ASSERT_EQ(f.Cover, 50);
  int err = -1;
  Ftg_dsn_new(&f, &err);
  ASSERT_EQ(err, 0);
  ASSERT_EQ(f.Lz, 2175);
  ASSERT_EQ(f.Ly, 2175);
  EXPECT_NEAR(f.ShearStrength, 1.25, 1e-5);
  EXPECT_EQ(f.PunchingDepth, 1086);
  EXPECT_GT(f.PunchingDepth, f.OneWayShearDepth);  // punching governs
  EXPECT_EQ(f.EffDepthRequired, 1086);
  EXPECT_EQ(f.DepthProvided, 1086 + 74);
}

// Each side of an offset column holds the bars' development length from the
// face (IS 456 34.2.4.3, 26.2.1): a 310 x 430 column offset 101 / 143 mm,
// 585 kN, SBC 290 kN/m2 at 1.7 m, M25, Fe500, 20 mm bars. Ld = 0.87 x 500 x
// 20 / (4 x 1.4 x 1.6) = 971 mm; (L - c) / 2 + 60 on each side left the
// shorter y side 888 mm, 838 past the cover.
TEST(FootingMinimumPlan, OffsetColumnEverySideHoldsItsDevelopmentLength) {
  FootDataRecord f = Column400(25, 500, 20);
  f.ColumnZ = 310;
  f.ColumnY = 430;
  f.OffsetZ = 101;
  f.OffsetY = 143;
  f.P = 585e3f;
  f.Sbc = 0.29f;
  f.FoundingDepth = 1700;
  int err = -1;
  Ftg_dsn_new(&f, &err);
  ASSERT_EQ(err, 0);
  const double ld = 0.87 * 500 * 20 / (4 * 1.4 * 1.6);
  const double sides[4] = {f.ProjectionZ, f.Lz - f.ProjectionZ - f.ColumnZ, f.ProjectionY,
                           f.Ly - f.ProjectionY - f.ColumnY};
  for (double side : sides) EXPECT_GE(side - f.Cover, ld) << side;
  // The least plan by the old rule is refused now.
  FootDataRecord u = f;
  u.Ly = 2492;
  err = 0;
  Ftg_dsn_update(&u, &err);
  EXPECT_EQ(err, FTG_ERR_LY_MIN);
}

// IS 456 34.1.2: a flat footing of a light column is 150 mm deep, its edge;
// a sloped one is no thinner at the column than at its edge.
TEST(FootingMinimumDepth, NeverThinnerThanTheEdge) {
  FootDataRecord f = Column400(20, 415, 8);  // 50 + 8 + 4 below d
  f.ColumnZ = f.ColumnY = 230;
  f.P = 60e3f;
  f.Sbc = 0.2f;
  int err = -1;
  Ftg_dsn_new(&f, &err);
  ASSERT_EQ(err, 0);
  EXPECT_LT(f.GoverningDepth, 150 - 62);  // the forces need less
  EXPECT_EQ(f.DepthRequired, 150);
  EXPECT_EQ(f.EffDepthRequired, 88);
  f.Tapered = 1;
  f.EdgeThickness = 250;
  Ftg_dsn_new(&f, &err);
  ASSERT_EQ(err, 0);
  EXPECT_GE(f.DepthRequired, 250);
}

// IS 456 34.4: the factored column load against 0.45 fck sqrt(A1/A2) over the
// column's area, A1 the base of the largest frustum of slope 1 : 2 on the
// column area within the footing; beyond it the dowels for the excess at
// 0.67 fy, at least 0.5 % of the column's area.
TEST(FootingBearing, UnderTheColumn) {
  struct Case {
    const char* what;
    float cz, cy, L, D, pu;
    int tapered;
    double factor, dowels;  // by hand
  } cases[] = {
      // 0.45 x 20 x 2 x 490 x 370 = 3263.4 kN; (3757 - 3263.4) / (0.67 x 415).
      {"490 x 370 on M20", 490, 370, 3000, 600, 3757e3f, 0, 2, (3757e3 - 3263.4e3) / (0.67 * 415)},
      {"within bearing", 490, 370, 3000, 600, 3000e3f, 0, 2, 0},
      // A frustum reaching the 150 mm projections: A1 = 700^2, sqrt(A1/A2) =
      // 1.75: 2520 kN; the excess needs 288 mm2, the least is 800.
      {"small flat footing", 400, 400, 700, 400, 2600e3f, 0, 1.75, 800},
      // The top falls 650 over 425 mm past the 75 mm level: the frustum's
      // side meets it 75 x 1.529 / (1.529 - 0.5) = 111.4 mm beyond the face.
      {"steep slope", 400, 400, 1400, 800, 2000e3f, 1, (400 + 2 * 111.43) / 400.0, 0},
  };
  for (const auto& c : cases) {
    FootDataRecord f = Column400(20, 415, 12);
    f.ColumnZ = c.cz;
    f.ColumnY = c.cy;
    f.Lz = f.Ly = c.L;
    f.ProjectionZ = (c.L - c.cz) / 2;
    f.ProjectionY = (c.L - c.cy) / 2;
    f.DepthProvided = c.D;
    f.Tapered = c.tapered;
    f.EdgeThickness = 150;
    f.P = c.pu / 1.5f;
    f.Psf = 1.5f;
    FootBearing b;
    Ftg_bearing(&f, &b);
    EXPECT_NEAR(b.load, c.pu, 1) << c.what;
    EXPECT_NEAR(b.factor, c.factor, 0.001) << c.what;
    EXPECT_NEAR(b.strength, 0.45 * 20 * c.factor * c.cz * c.cy, 0.001 * b.strength) << c.what;
    EXPECT_NEAR(b.dowelArea, c.dowels, 0.5) << c.what;
  }
}
