#include <gtest/gtest.h>

#include <cmath>

#include "beam_flexure.h"
#include "ductile.h"

namespace {

struct Steel {
  float area[6];
  int raised[6];
};

int Check(Steel& s, double b = 300, double d = 500, double fck = 20, double fy = 415) {
  return check_ductile_main_steel_requirement(b, d, fck, fy, &s.area[0], &s.raised[0], &s.area[1],
                                              &s.raised[1], &s.area[2], &s.raised[2], &s.area[3],
                                              &s.raised[3], &s.area[4], &s.raised[4], &s.area[5],
                                              &s.raised[5]);
}

TEST(Ductile, MainSteelMinimumAndProportions) {
  // Supports' top steel above the minimum, all else zero: bottom at each
  // support half its top, mid span a quarter of the larger top.
  Steel s = {{2000, 1600, 0, 0, 0, 0}, {9, 9, 9, 9, 9, 9}};
  EXPECT_EQ(Check(s), 0);
  const int expected[6] = {0, 0, 1, 1, 1, 1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s.raised[i], expected[i]) << i;
  EXPECT_NEAR(s.area[2], 1000, 0.01);
  EXPECT_NEAR(s.area[5], 800, 0.01);
  EXPECT_NEAR(s.area[3], 500, 0.01);
  EXPECT_NEAR(s.area[4], 500, 0.01);

  // Steel on any face below 0.24 sqrt(fck)/fy is raised: 0.2586 % of
  // 300 x 500 = 387.9. A mid-span bottom at the IS 456 minimum 85/fy
  // (0.205 %, 307 mm2) falls short of it.
  const float pminArea = static_cast<float>(0.24 * std::sqrt(20.0) / 415 * 150000);
  Steel low = {{100, 100, 200, 307, 100, 200}, {}};
  Check(low);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(low.raised[i], 1) << i;
    EXPECT_NEAR(low.area[i], pminArea, 0.05) << i;
  }

  // End span: the outer support's top and bottom steel are raised to a quarter
  // of the inner support's top steel (3000 / 4 = 750), beyond the half rule.
  Steel end = {{3000, 600, 1500, 750, 750, 400}, {}};
  Check(end);
  const int endRaised[6] = {0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(end.raised[i], endRaised[i]) << i;
    EXPECT_NEAR(end.area[i], i == 0 ? 3000 : (i == 2 ? 1500 : 750), 0.05) << i;
  }

  // Faces at their own effective depths: the proportions are of areas (half
  // the 2000 mm2 top at the left support, a quarter of it elsewhere), the
  // minimum of each face's own b d.
  float a[6] = {2000, 1200, 0, 0, 0, 0};
  int r[6];
  float* ap[6] = {&a[0], &a[1], &a[2], &a[3], &a[4], &a[5]};
  int* rp[6] = {&r[0], &r[1], &r[2], &r[3], &r[4], &r[5]};
  const double depths[6] = {520, 560, 555, 550, 540, 535};
  EXPECT_EQ(engine::DuctileMainSteel(300, depths, 20, 415, ap, rp), 0);
  EXPECT_NEAR(a[2], 1000, 0.05);
  EXPECT_NEAR(a[3], 500, 0.05);
  EXPECT_NEAR(a[5], std::max(600.0, 0.24 * std::sqrt(20.0) / 415 * 300 * 535), 0.05);

  // A bottom percentage equal to half the top is left alone.
  Steel half = {{1200, 1200, 600, 600, 600, 600}, {}};
  Check(half);
  for (int flag : half.raised) EXPECT_EQ(flag, 0);
}

TEST(Ductile, MainSteelAboveTwoAndAHalfPercent) {
  struct Case {
    float top;
    int over;
  } cases[] = {{3750.0f, 0}, {3750.15f, 1}};  // 2.5 % and 2.5001 % of 300 x 500
  for (const auto& c : cases) {
    Steel s = {{c.top, 500, 0, 0, 0, 0}, {}};
    EXPECT_EQ(Check(s), c.over) << c.top;
    EXPECT_EQ(s.raised[2], 1);  // raised in both cases
  }
}

// Moment of resistance by strain compatibility, worked independently: the
// concrete's parabola-rectangle (IS 456 38.1) summed over thin strips, the
// steel on the design curves, the neutral axis where the forces balance. The
// top steel is in compression net of the concrete it displaces, or in
// tension when the axis lies above it.
double MomentByStrips(double b, double d, double As, double Asc, double fck, double fy, double dc) {
  auto concrete = [&](double e) {
    if (e <= 0) return 0.0;
    if (e >= 0.002) return 0.447 * fck;
    const double r = e / 0.002;
    return 0.447 * fck * (2 * r - r * r);
  };
  auto forces = [&](double xu, double* moment) {
    const int strips = 2000;
    double C = 0, M = 0;
    for (int i = 0; i < strips; ++i) {
      const double y = (i + 0.5) * xu / strips, f = concrete(0.0035 * (1 - y / xu)) * b * xu / strips;
      C += f;
      M += f * (d - y);
    }
    const double es = 0.0035 * (1 - dc / xu);
    const double top = es > 0 ? Asc * (get_beam_stlstrs(es, fy) - concrete(es)) : -Asc * get_beam_stlstrs(es, fy);
    if (moment) *moment = M + top * (d - dc);
    return C + top - As * get_beam_stlstrs(0.0035 * (d / xu - 1), fy);
  };
  double lo = 1e-6, hi = d;
  for (int i = 0; i < 100; ++i) {
    const double mid = (lo + hi) / 2;
    (forces(mid, nullptr) < 0 ? lo : hi) = mid;
  }
  double M = 0;
  forces((lo + hi) / 2, &M);
  return M;
}

TEST(Ductile, HingeMomentsByStrainCompatibility) {
  struct Case {
    double b, d, As, Asc, dc, fck, fy;
  } cases[] = {
      {300, 500, 1600, 300, 50, 25, 415},  // axis well below the top steel
      {300, 500, 300, 1600, 50, 25, 415},  // heavy top steel: the axis above it, the top steel in tension
      {200, 249, 226, 508, 51, 35, 500},
      {200, 249, 508, 226, 51, 35, 500},
      {350, 850, 3000, 3000, 60, 30, 500},
  };
  for (const auto& c : cases) {
    const double hand = MomentByStrips(c.b, c.d, c.As, c.Asc, c.fck, c.fy, c.dc);
    EXPECT_NEAR(engine::MomentOfResistance(c.b, c.d, c.As, c.Asc, c.dc, c.fck, c.fy), hand, 0.002 * hand)
        << c.As << " / " << c.Asc;
  }
  // The steel alone, 0.87 fy As (d - dc), falls short where the top steel
  // works in tension beside the concrete.
  EXPECT_GT(engine::MomentOfResistance(200, 249, 226, 508, 51, 35, 500), 1.15 * 0.87 * 500 * 226 * (249 - 51));
}

TEST(Ductile, DesignShearFromHingeMoments) {
  // b 200, d 249, span 3.1 m, top 226 / bottom 508 at the left, 226 / 226 at
  // the right, M35/Fe500, d' 51, w 15 N/mm: V0 = 0.6 w L = 27.9 kN, the left
  // hogging and right sagging hinges 23.23 + 23.16 kN.m, Vleft = 27.9 +
  // 1.4 x 46.39 / 3.1 = 48.85 kN.
  double Vl = 0, Vr = 0;
  ASSERT_EQ(get_ductile_shear_forces(200, 249, 3100, 226, 508, 226, 226, 35, 500, 51, 15, &Vl, &Vr), 1);
  EXPECT_NEAR(Vl, 48.85e3, 0.1e3);

  const double b = 300, d = 500, dc = 50, span = 6000, w = 30, fck = 25, fy = 415;
  // Unequal supports: each support takes the sway case of larger magnitude.
  ASSERT_EQ(get_ductile_shear_forces(b, d, span, 1600, 800, 800, 400, fck, fy, dc, w, &Vl, &Vr), 1);
  const double M0 = MomentByStrips(b, d, 800, 1600, fck, fy, dc);  // left sagging
  const double M1 = MomentByStrips(b, d, 800, 400, fck, fy, dc);   // right hogging
  const double M2 = MomentByStrips(b, d, 1600, 800, fck, fy, dc);  // left hogging
  const double M3 = MomentByStrips(b, d, 400, 800, fck, fy, dc);   // right sagging
  const double V0 = 0.6 * w * span;
  EXPECT_NEAR(Vl, V0 + 1.4 * (M2 + M3) / span, 0.002 * Vl);
  EXPECT_NEAR(Vr, V0 + 1.4 * (M0 + M1) / span, 0.002 * Vr);
  // No gravity load: the sway case of larger magnitude, with its sign.
  ASSERT_EQ(get_ductile_shear_forces(b, d, span, 1600, 800, 800, 400, fck, fy, dc, 0, &Vl, &Vr), 1);
  const double a = 1.4 * (M0 + M1) / span, c = 1.4 * (M2 + M3) / span;
  EXPECT_NEAR(Vl, c >= a ? c : -a, 0.002 * std::max(a, c));
  EXPECT_NEAR(Vr, a >= c ? a : -c, 0.002 * std::max(a, c));
}

TEST(Ductile, StirrupLimitsAndCloselySpacedZone) {
  // End spacing: d/4 and eight smallest-bar diameters, but need not be below 100.
  struct Case {
    double d;
    int dia;
    double endLimit;
  } cases[] = {{600, 12, 100}, {600, 16, 128}, {600, 25, 150}, {300, 20, 100}, {1000, 20, 160}};
  for (const auto& c : cases) {
    double left = 400, mid = 400, right = 400, zone = 100;
    check_ductile_min_stirup_requirement(c.d, c.dia, &left, &mid, &right, &zone);
    EXPECT_DOUBLE_EQ(left, c.endLimit) << c.d << " " << c.dia;
    EXPECT_DOUBLE_EQ(right, c.endLimit);
    EXPECT_DOUBLE_EQ(mid, std::min(400.0, c.d / 2));
    EXPECT_DOUBLE_EQ(zone, 2 * c.d);  // the zone spans at least 2d
  }
  // Each end by its own effective depth and smallest bar: 20 mm bars at the
  // left (d/4 = 139.75 governs), 12 mm at the right (96, so the 100 floor).
  double l = 400, m = 400, r = 400, z = 0;
  engine::DuctileStirrupLimits(559, 20, 565, 557, 12, &l, &m, &r, &z);
  EXPECT_DOUBLE_EQ(l, 559 / 4.0);
  EXPECT_DOUBLE_EQ(r, 100);
  EXPECT_DOUBLE_EQ(m, 565 / 2.0);
  EXPECT_DOUBLE_EQ(z, 2 * 559);

  double left = 90, mid = 150, right = 95, zone = 1500;
  check_ductile_min_stirup_requirement(600, 16, &left, &mid, &right, &zone);
  EXPECT_EQ(left, 90);
  EXPECT_EQ(mid, 150);
  EXPECT_EQ(right, 95);
  EXPECT_EQ(zone, 1500);
}

}  // namespace
