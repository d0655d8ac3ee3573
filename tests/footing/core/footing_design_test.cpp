#include <gtest/gtest.h>

#include <cmath>

#include "footing_design.h"
#include "footing_fixture.h"
#include "footing_plan.h"
#include "footing_records.h"

using footing_test::Footing;
using footing_test::kTable19;

TEST(FootingRecords, StartValues) {
  EXPECT_EQ(FootData.FoundingDepth, 1500);
  EXPECT_FLOAT_EQ(FootData.Sbc - FootData.SoilUnitWeight * FootData.FoundingDepth, 0.07f);
  EXPECT_EQ(FootData.TrialCount, 21);
  EXPECT_FLOAT_EQ(FootData.PressureLoadFactor, 1.1f);
  EXPECT_EQ(FootData.UseConcreteShear, 1);
  EXPECT_EQ(FootData.BarsZLayer, 1);
  EXPECT_EQ(FootData.BarBendLength, 450);
  EXPECT_EQ(FootData.TaperOffset, 75);
  EXPECT_FLOAT_EQ(FootData.MinSteelPercent, 0.12f);
  EXPECT_STREQ(FootId, "F1");
  EXPECT_STREQ(FootSettings.OutputFile, "FootOutput.txt");
  EXPECT_EQ(FootSettings.TaperOffsetIndex, 1);
  EXPECT_EQ(FootSettings.Cover, 50);  // IS 456 26.4.2.2: at least 50 mm in footings
  EXPECT_EQ(FootData.Cover, 50);
}

TEST(FootingDesign, ShearStrengthFollowsIs456Table19) {
  FootDataRecord f = FootData;
  const float grades[6] = {15, 20, 25, 30, 35, 40};
  for (const auto& row : kTable19) {
    for (int g = 0; g < 6; ++g) {
      f.Fck = grades[g];
      Ftg_shear(&f, row.pt);
      EXPECT_NEAR(f.ShearStrength, row.tc[g], 0.01) << row.pt << " M" << grades[g];
    }
  }
  // Beyond 3 % the table gives no more strength.
  for (float fck : grades) {
    f.Fck = fck;
    Ftg_shear(&f, 3.0f);
    const float at3 = f.ShearStrength;
    Ftg_shear(&f, 4.5f);
    EXPECT_EQ(f.ShearStrength, at3) << fck;
  }
}

// Worked from the clauses: net SBC 0.2 - 0.03 = 0.17; L0 = sqrt(1.1e6/0.17) =
// 2543.7, rounded 2544 then 2545. q = 1.5e6/2545^2 = 0.23159; projection
// 1072.5; M = 2545 x 1072.5^2/2 x 0.23159 = 338.98 kNm; R = 0.36.20.0.48.
// (1 - 0.416.0.48) = 2.7659, d = sqrt(M/(R.L)) = 219.4. One-way shear at d
// from the face: q (1072.5 - d)/d < tau_c(pt) first holds at d = 452.8
// (pt 0.187, tau_c 0.317). Punching on the section at d/2 from the faces,
// q (L^2 - (d + 400)^2) / (4 (400 + d) d) < 0.25 sqrt(20) = 1.118, first holds
// at d = 387 (1.1135; 1.1181 at 386): the readout shows that, not the
// deeper one-way shear depth.
TEST(FootingDesign, ConcentricSquareFootingHandWorked) {
  FootDataRecord f = Footing();
  int err = -1;
  Ftg_dsn_new(&f, &err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(f.Lz, 2545);
  EXPECT_EQ(f.Ly, 2545);
  EXPECT_NEAR(f.NetSbc, 0.17f, 1e-6);
  EXPECT_NEAR(f.DesignPressure[0], 0.23159f, 1e-5);
  EXPECT_NEAR(f.MomentZ, 338.98e6f, 0.001 * 338.98e6);
  EXPECT_NEAR(f.MomentDepth, 219.4f, 0.2);
  // The search grows the depth in whole millimetres from 219.4.
  EXPECT_GE(f.OneWayShearDepth, 453);
  EXPECT_LE(f.OneWayShearDepth, 455);
  EXPECT_LT(f.ShearStressZ, f.ShearStrengthZ);
  EXPECT_NEAR(f.ShearStrengthZ, 0.317f, 0.002);
  EXPECT_EQ(f.PunchingDepth, 387);
  EXPECT_NEAR(f.ShearStrength, 1.118f, 0.001);
  EXPECT_EQ(f.EffDepthRequired, f.OneWayShearDepth);
  EXPECT_EQ(f.DepthRequired, f.EffDepthRequired + 50 + 12 + 6);
  // Steel at d = 453 by IS 456 Annex G: 2156 mm2 (0.187 %).
  EXPECT_NEAR(f.AstZ, 2156, 0.01 * 2156);
  EXPECT_EQ(f.AstZ, f.AstY);
  EXPECT_EQ(f.BarsZLayer, 0);  // equal steel: z bars lowest
  EXPECT_EQ(f.BarsYLayer, 1);
  EXPECT_EQ(f.BarsZ, static_cast<int>(std::ceil(f.AstZ / (3.1415927f / 4 * 144))));
}

TEST(FootingDesign, SteelNeverFallsAsLoadGrows) {
  float last = 0;
  for (float p = 300e3f; p <= 3000e3f; p += 100e3f) {
    FootDataRecord f = Footing(p);
    f.Mz = 0.05f * p * 1000 / 1000;  // 50 mm eccentricity
    int err = 0;
    Ftg_dsn_new(&f, &err);
    ASSERT_EQ(err, 0) << p;
    EXPECT_GE(f.AstZ, last) << p;
    last = f.AstZ;
  }
}

TEST(FootingPlan, EdgeCases) {
  // No moment: every trial is L0 x L0. L0 = 1234.6 -> 1235 -> 1240.
  FootDataRecord f = Footing(1234.6f * 1234.6f * 0.17f / 1.1f);
  f.ColumnZ = f.ColumnY = 100;
  ASSERT_EQ(Evalplan_Area(&f), 0);
  EXPECT_EQ(f.Lz, 1240);
  EXPECT_EQ(f.Ly, 1240);
  // Eccentricity 12.0 stays, 12.01 rises to 13.
  f = Footing();
  f.Mz = 12.0f * f.P;
  ASSERT_EQ(Evalplan_Area(&f), 0);
  EXPECT_EQ(f.Ez, 12);
  f = Footing();
  f.Mz = 12.01f * f.P;
  ASSERT_EQ(Evalplan_Area(&f), 0);
  EXPECT_EQ(f.Ez, 13);
  // The larger eccentricity along y makes Ly the longer side.
  f = Footing();
  f.My = 300e3f * 1000;
  ASSERT_EQ(Evalplan_Area(&f), 0);
  EXPECT_GT(f.Ly, f.Lz);
  // A column offset beyond the balance of its moment is no relief.
  FootDataRecord plus = Footing(), minus = Footing();
  plus.OffsetZ = 200;
  minus.OffsetZ = -200;
  ASSERT_EQ(Evalplan_Area(&plus), 0);
  ASSERT_EQ(Evalplan_Area(&minus), 0);
  EXPECT_EQ(plus.Lz * plus.Ly, minus.Lz * minus.Ly);
  // M40 and M20 with Fe415: the development length 361.05 / (4 x 1.6 tbd)
  // diameters, tbd 1.9 and 1.2, beyond each column face.
  f = Footing();
  f.Fck = 40;
  double minLz, minLy;
  GetMinLxLy(&f, &minLz, &minLy);
  EXPECT_EQ(minLz, std::ceil(2 * 12 * 361.05 / (4 * 1.9 * 1.6) + 120 + 400));
  f.Fck = 20;
  GetMinLxLy(&f, &minLz, &minLy);
  EXPECT_EQ(minLz, std::ceil(2 * 12 * 361.05 / (4 * 1.2 * 1.6) + 120 + 400));
}

TEST(FootingDesign, DepthRoundingAndBars) {
  FootDataRecord f = Footing();
  f.Cover = 50;
  f.TopBarDia = f.BottomBarDia = 12;  // 68 below the effective depth
  EXPECT_EQ(Ftg_GetEff_depth(&f, 312.0f), 0);
  EXPECT_EQ(f.EffDepthRequired, 312);
  Ftg_GetEff_depth(&f, 312.4f);
  EXPECT_EQ(f.EffDepthRequired, 313);
  f.RoundOffStep = 25;
  Ftg_GetEff_depth(&f, 400 - 68);
  EXPECT_EQ(f.DepthProvided, 425);
  Ftg_GetEff_depth(&f, 410 - 68);
  EXPECT_EQ(f.DepthProvided, 425);
  EXPECT_EQ(f.EffDepthProvided, 425 - 68);
  f.AstZ = 1000;
  f.AstY = 1200;
  f.TopBarDia = 10;
  Ftg_barnos(&f);
  EXPECT_EQ(f.BarsYLayer, 0);  // the larger steel lies lowest
  EXPECT_EQ(f.BarsY, static_cast<int>(std::ceil(1200 / (3.1415927f / 4 * 144))));
  EXPECT_EQ(f.BarsZ, static_cast<int>(std::ceil(1000 / (3.1415927f / 4 * 100))));
}

// The concrete's shear strength is counted once: tau_v <= tau_c whatever
// UseConcreteShear says.
TEST(FootingDesign, OneWayShearComparesFullStress) {
  FootDataRecord a = Footing(), b = Footing();
  a.UseConcreteShear = 1;
  b.UseConcreteShear = 0;
  int ea = 0, eb = 0;
  Ftg_dsn_new(&a, &ea);
  Ftg_dsn_new(&b, &eb);
  EXPECT_EQ(a.OneWayShearDepth, b.OneWayShearDepth);
  const float tv = a.DesignPressure[0] * (1072.5f - a.OneWayShearDepth) / a.OneWayShearDepth;
  EXPECT_LT(tv, a.ShearStrengthZ * 1.0001f);
}

// An offset column: the longer projection decides the one-way shear depth.
TEST(FootingDesign, OneWayShearOnTheLongerProjection) {
  FootDataRecord f = Footing();
  int err = 0;
  Ftg_dsn_new(&f, &err);
  ASSERT_EQ(err, 0);
  FootDataRecord g = f;  // same plan, column moved 300 mm towards -z
  g.OffsetZ = 300;       // ProjectionZ shrinks, the +z projection grows
  g.MinEffDepth = 0;
  Ftg_EvalDesgnpres(&g);
  Ftg_MomentDpth(&g);
  Ftg_BmShrDpth(&g, g.MomentDepth, &err);
  EXPECT_GT(g.OneWayShearDepth, f.OneWayShearDepth);
}

TEST(FootingDesign, BendingDepthTakesTheLargerDirection) {
  FootDataRecord f = Footing();
  f.Ly = 4000;
  f.Lz = 1000;
  f.MomentZ = 100e6f;  // over 4 m
  f.MomentY = 90e6f;   // over 1 m: the deeper need
  Ftg_MomentDpth(&f);
  const float R = 0.36f * 20 * 0.48f * (1 - 0.416f * 0.48f);
  EXPECT_NEAR(f.MomentDepth, std::sqrt(90e6f / (R * 1000)), 0.01);
}

// ks = 0.5 + short side / long side of the column (IS 456 clause 31.6.3.1).
TEST(FootingDesign, PunchingFactorFromTheColumn) {
  struct Case {
    float cz, cy, ks;
  } cases[] = {{400, 400, 1.0f}, {200, 800, 0.75f}, {800, 300, 0.875f}};
  for (const auto& c : cases) {
    FootDataRecord f = Footing();
    f.Lz = 3000;
    f.Ly = 1500;  // a footing ratio that would give ks = 1
    f.ColumnZ = c.cz;
    f.ColumnY = c.cy;
    f.DesignPressure[2] = 0.2f;
    Ftg_PsShrDpth(&f, 100);
    EXPECT_NEAR(f.ShearStrength, 0.25f * std::sqrt(20.0f) * c.ks, 1e-5) << c.cz << "x" << c.cy;
  }
}

TEST(FootingDesign, TaperedSectionAtEdgeThickness) {
  FootDataRecord f = Footing();
  int err = 0;
  Ftg_dsn_new(&f, &err);
  f.Tapered = 1;
  f.EdgeThickness = 200;
  f.MinEffDepth = 0;
  Ftg_BmShrDpth(&f, 200, &err);  // the first pass sits at the edge thickness
  EXPECT_FALSE(std::isnan(f.ShearStressZ));
  EXPECT_GT(f.OneWayShearDepth, 200);
  EXPECT_NE(err, FTG_ERR_NO_CONVERGENCE);
}

TEST(FootingDesign, ErrorInputsReturnTheirCodes) {
  struct Case {
    const char* what;
    float p, mz, sbc, fck;
    int equal;
    int code;
  } cases[] = {
      {"overburden above the capacity", 1000e3f, 0, 0.02f, 20, 0, FTG_ERR_NET_SBC},
      {"overburden equal to the capacity", 1000e3f, 0, 0.03f, 20, 0, FTG_ERR_NET_SBC},
      {"zero load with a moment", 0, 50e6f, 0.2f, 20, 0, FTG_ERR_AXIAL_LOAD},
      {"uplift", -500e3f, 0, 0.2f, 20, 0, FTG_ERR_AXIAL_LOAD},
      {"equal projections beyond 25 m", 2e11f, 0, 0.2f, 20, 1, FTG_ERR_EQUAL_PROJECTION},
      {"moment beyond any plan", 1e3f, 1e15f, 0.2f, 20, 0, FTG_ERR_NO_CONVERGENCE},
      {"no concrete strength", 1000e3f, 0, 0.2f, 0, 0, FTG_ERR_NO_CONVERGENCE},
  };
  for (const auto& c : cases) {
    FootDataRecord f = Footing(c.p);
    f.Mz = c.mz;
    f.Sbc = c.sbc;
    f.Fck = c.fck;
    f.EqualProjection = c.equal;
    int err = 0;
    Ftg_dsn_new(&f, &err);
    EXPECT_EQ(err, c.code) << c.what;
  }
  // A moment too large for the flat section: error 1, never minimum steel.
  FootDataRecord f = Footing();
  float ast = 1, pt = 1;
  int err = 0;
  Ftg_steel(&f, 5e9f, 1000, 200, 'X', &ast, &pt, &err);
  EXPECT_EQ(err, FTG_ERR_STEEL);
  EXPECT_EQ(ast, 0);
}

TEST(FootingDesign, UpdateChecksTheUsersPlan) {
  FootDataRecord f = Footing();
  f.Mz = 400e6f;  // Ez = 400 mm: a plan shorter than 6 Ez = 2.4 m lifts
  int err = 0;
  Ftg_dsn_new(&f, &err);
  ASSERT_EQ(err, 0);
  const FootDataRecord designed = f;

  FootDataRecord u = designed;
  u.Lz = 1000;
  Ftg_dsn_update(&u, &err);
  EXPECT_EQ(err, FTG_ERR_LZ_MIN);
  u = designed;
  u.Ly = 1000;
  err = 0;
  Ftg_dsn_update(&u, &err);
  EXPECT_EQ(err, FTG_ERR_LY_MIN);
  // A plan so short along z that a corner lifts off is refused.
  u = designed;
  u.Lz = 1700;
  u.Ly = 4000;
  err = 0;
  Ftg_dsn_update(&u, &err);
  EXPECT_EQ(err, FTG_ERR_LOST_CONTACT);
  // A deeper slab and more bars than needed are kept; the design steel stays
  // what the forces need at that depth.
  u = designed;
  u.DepthProvided = designed.DepthProvided + 100;
  u.UserBarsZ = designed.BarsZ + 5;
  err = 0;
  Ftg_dsn_update(&u, &err);
  ASSERT_EQ(err, 0);
  EXPECT_GE(u.DepthProvided, designed.DepthProvided + 100);
  EXPECT_EQ(u.BarsZ, designed.BarsZ + 5);
  EXPECT_LE(u.AstZ, u.BarsZ * 3.1415927f / 4 * 144);
  EXPECT_GE(u.AstZ, 0.12f * u.Ly * u.DepthProvided / 100);
  EXPECT_EQ(u.UserDepth, designed.DepthProvided + 100);
}
