// The slab engine against IS 456 worked by hand: the deflection and depth
// checks, continuous one-way panels, the corner steel and the shear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "slab_design.h"
#include "slab_fixture.h"
#include "slab_records.h"

using slab_test::record::DeflectionPanel;
using slab_test::record::DepthPanel;
using slab_test::record::OneWayPanel;

// IS 456 clause 23.2.1 and Fig. 4 by hand, fs = 0.58 x 415 = 240.7 N/mm2 and
// pt = 0.5: MF = 1 / (0.225 + 0.00322 x 240.7 - 0.625 log10(1 / 0.5))
//             = 1 / (0.225 + 0.7751 - 0.1881) = 1 / 0.8119 = 1.232
// (Fig. 4 reads about 1.23 there). A continuous panel (basic 26) may span
// 26 x 1.232 = 32.0 d = 3202 mm; a panel simply supported across its short
// span (basic 20) 20 x 1.232 = 24.6 d = 2463 mm. Continuity counts once: a
// second factor of 1.3 would have passed a continuous panel up to 4160 mm.
TEST(SlabDeflectionCheck, PassFailPointOfContinuousAndSimplePanels) {
  struct Case {
    int type;
    float lx;
    int pass;
  } cases[] = {
      {1, 3195, 1}, {1, 3210, 0}, {1, 4100, 0},  // interior panel
      {2, 3195, 1}, {2, 3210, 0},                // one short edge discontinuous
      {5, 3195, 1}, {5, 4100, 0},                // two short edges discontinuous
      {3, 2455, 1}, {3, 2470, 0},                // one long edge discontinuous: basic 20
      {9, 2455, 1}, {9, 2470, 0},                // four edges discontinuous
  };
  for (const Case& c : cases) {
    int err = -1;
    EXPECT_EQ(SlabDeflection(DeflectionPanel(c.type, c.lx), &err), c.pass) << c.type << " " << c.lx;
    EXPECT_EQ(err, c.pass ? 0 : SLAB_ERR_DEFLECTION) << c.type << " " << c.lx;
  }
}

// The depth check uses the limiting moment of the steel grade: Mu,lim =
// k fck b d2 with k = 0.148 (Fe250), 0.138 (Fe415), 0.133 (Fe500). A one-way
// slab of 4 m, 150 mm, cover 20, 10 mm bars (d = 125, so d - 1 = 124 mm), M20:
// Mu,lim = k x 20 x 1000 x 124^2 = 45.5, 42.4 and 40.9 kNm per metre.
TEST(SlabDepthCheck, LimitingMomentOfTheSteelGrade) {
  struct Case {
    float fy;
    float moment;  // N.mm per metre
    bool depthFails;
  } cases[] = {
      {250, 44.0e6f, false}, {415, 44.0e6f, true},  {500, 44.0e6f, true},
      {250, 41.7e6f, false}, {415, 41.7e6f, false}, {500, 41.7e6f, true},
      {500, 40.5e6f, false},
  };
  for (const Case& c : cases) {
    SlabDataRecord& s = DepthPanel(c.fy, 4000, 9000, 8);
    s.PanelType = 9;  // simply supported: M = 1.5 w Lx2 / 8 per metre
    s.LiveLoad = c.moment / (1.5f * 4000 * 4000 / 8 * 1000);
    int err = 0;
    const int result = OneWaySlab(&s, &err);
    if (c.depthFails) {
      EXPECT_EQ(result, SLAB_ERR_DEPTH) << c.fy << " " << c.moment;
    } else {
      EXPECT_EQ(result, 1) << c.fy << " " << c.moment << " err " << err;
    }
  }
  // The two-way design checks its depths the same way: an interior panel
  // 4.5 x 5 m whose depth Fe415 still carries is too shallow with Fe500.
  // (With Fe415 it goes on to fail in shear: w = 54.5 kN/m2 puts about
  // 1.0 N/mm2 at d from its short edges.)
  for (float fy : {415.0f, 500.0f}) {
    SlabDataRecord& s = DepthPanel(fy, 4500, 5000, 10);
    // ly/lx = 1.111: alpha_x = 0.037 + 0.006 x 0.111 = 0.03767, alpha_y =
    // 0.032. Short-span moment 41.6 kNm at dx = 125 (limit 42.4 for Fe415,
    // 40.9 for Fe500); long-span 35.3 kNm at dy = 115 (limit 35.9, 34.6).
    s.LiveLoad = 41.6e6f / (0.03767f * 1.5f * 4500 * 4500 * 1000);
    int err = 0;
    EXPECT_EQ(TwoWaySlab(&s, &err), fy == 415 ? SLAB_ERR_SHEAR : SLAB_ERR_DEPTH) << fy;
  }
}

namespace {

// The edges of each IS 456 Table 26 case as its name gives them: whether the
// first and second long edges and the first and second short edges are
// continuous.
struct PanelEdges {
  int type;
  bool long1, long2, short1, short2;
};
const PanelEdges kPanels[9] = {
    {1, true, true, true, true},      // interior panel
    {2, true, true, true, false},     // one short edge discontinuous
    {3, true, false, true, true},     // one long edge discontinuous
    {4, true, false, true, false},    // two adjacent edges discontinuous
    {5, true, true, false, false},    // two short edges discontinuous
    {6, false, false, true, true},    // two long edges discontinuous
    {7, true, false, false, false},   // three discontinuous, one long edge continuous
    {8, false, false, true, false},   // three discontinuous, one short edge continuous
    {9, false, false, false, false},  // four edges discontinuous
};

// IS 456 Table 19 (tau_c, N/mm2) for M20 and M25 by steel percentage,
// straight between the rows; 0.15 % and less takes the first row.
double Table19(double fck, double pt) {
  const double p[] = {0.15, 0.25, 0.50, 0.75, 1.00, 1.25, 1.50};
  const double m20[] = {0.28, 0.36, 0.48, 0.56, 0.62, 0.67, 0.72};
  const double m25[] = {0.29, 0.36, 0.49, 0.57, 0.64, 0.70, 0.74};
  const double* t = fck == 20 ? m20 : m25;
  if (pt <= p[0]) return t[0];
  for (int i = 1; i < 7; ++i)
    if (pt <= p[i]) return t[i - 1] + (t[i] - t[i - 1]) * (pt - p[i - 1]) / (p[i] - p[i - 1]);
  return t[6];
}

// IS 456 40.2.1.1: k = 1.30 at 150 mm, 1.00 at 300 mm, 0.05 per 25 mm.
double ShearFactorK(double D) { return std::min(1.3, std::max(1.0, 1.3 - 0.05 * (D - 150) / 25)); }

// Fig. 4 of IS 456 as its curve's expression, capped at 2.
double Fig4(double fs, double pt) {
  const double den = 0.225 + 0.00322 * fs - 0.625 * std::log10(1 / pt);
  return den > 0 ? std::min(1 / den, 2.0) : 2.0;
}

}  // namespace

// A one-way panel by IS 456 22.5 and Table 12, the dead load (7.5 kN/m2
// factored) and the live load (6) each with its own coefficient: with both
// long edges discontinuous wL2/8 and no support steel; with one continuous,
// an end span (span +1/12 and +1/10, support -1/10 and -1/9); with both, an
// interior span (+1/16 and +1/12) whose supports may be next to an end
// support (-1/10 and -1/9). By hand for the interior panel (type 1):
//   support M = (7.5/10 + 6/9) x 3.8^2 = 20.46 kNm/m: Ast = 444 + 1 mm2
//   (10 mm bars at 176 mm; the whole load at wl2/9 would need 472);
//   span M = (7.5/16 + 6/12) x 3.8^2 = 13.99 kNm/m: Ast = 298 + 1 mm2.
TEST(SlabOneWayContinuous, Table12ByTheContinuityOfTheLongEdges) {
  const double wd = 7.5, wl = 6, L2 = 3.8 * 3.8;  // kN/m2 factored, m2
  for (const PanelEdges& p : kPanels) {
    SlabDataRecord& s = OneWayPanel(p.type);
    int err = -1;
    ASSERT_EQ(OneWaySlab(&s, &err), 1) << p.type;
    const int continuous = p.long1 + p.long2;
    double span = (wd + wl) * L2 / 8, support = 0;  // kNm/m
    if (continuous == 1) span = wd * L2 / 12 + wl * L2 / 10, support = wd * L2 / 10 + wl * L2 / 9;
    if (continuous == 2) span = wd * L2 / 16 + wl * L2 / 12, support = wd * L2 / 10 + wl * L2 / 9;
    const double main = slab_test::StripSteel(span * 1e6, 135, 160, 25, 415) + 1;
    EXPECT_NEAR(s.AstRequired[1], main, 0.003 * main) << p.type;
    if (continuous == 0) {
      EXPECT_EQ(s.AstRequired[0], 0) << p.type;
      EXPECT_EQ(s.BarSpacing[0], 0) << p.type;
    } else {
      const double top = slab_test::StripSteel(support * 1e6, 135, 160, 25, 415) + 1;
      EXPECT_NEAR(s.AstRequired[0], top, 0.003 * top) << p.type;
      // 10 mm bars for 445 mm2 at 176.5 mm, laid at 175 (the 25 mm step):
      // 448.8 mm2.
      EXPECT_EQ(s.BarSpacing[0], 175) << p.type;
      EXPECT_NEAR(s.AstProvided[0], 1000 * 3.14159265 / 4 * 100 / 175, 0.01) << p.type;
    }
    EXPECT_EQ(s.AstRequired[2], 0) << p.type;  // no long-span moment
  }
  SlabDataRecord& s = OneWayPanel(1);
  int err = 0;
  ASSERT_EQ(OneWaySlab(&s, &err), 1);
  EXPECT_NEAR(s.AstRequired[0], 445, 1);
  EXPECT_NEAR(s.AstRequired[1], 299, 1);
}

// The same panels checked for deflection as they are designed (IS 456
// 23.2.1): continuous (basic 26) where a long edge is continuous, simply
// supported (basic 20) where neither is, with the bars laid (Fig. 4: fs =
// 0.58 fy x area required / area provided). L/d = 3800 / 135 = 28.1. The
// interior panel: 299 mm2 laid as 10 mm bars at 250 (314.2 mm2), pt 0.233,
// fs 229.1, Fig. 4 gives 1.764, allowed 45.9. Both long edges
// discontinuous: wL2/8 = 24.37 kNm/m needs 536 mm2, laid at 125 (628.3
// mm2), pt 0.465, fs 205.5, Fig. 4 gives 1.473, allowed 29.5: it passes,
// where 536 mm2 as required (pt 0.397, fs 240.7) would allow only 26.7.
TEST(SlabOneWayContinuous, DeflectionAsDesigned) {
  for (const PanelEdges& p : kPanels) {
    SlabDataRecord& s = OneWayPanel(p.type);
    int err = 0;
    ASSERT_EQ(OneWaySlab(&s, &err), 1) << p.type;
    const bool continuous = p.long1 || p.long2;
    const double pt = 100.0 * s.AstProvided[1] / (1000 * 135);
    const double fs = 0.58 * 415 * s.AstRequired[1] / s.AstProvided[1];
    const double allowed = (continuous ? 26 : 20) * Fig4(fs, pt);
    EXPECT_EQ(SlabDeflection(s, &err), 3800 / 135.0 <= allowed ? 1 : 0) << p.type << " allowed " << allowed;
    if (p.type == 1) {
      EXPECT_NEAR(allowed, 45.9, 0.05);
    }
    if (p.type == 9) {
      EXPECT_NEAR(s.AstProvided[1], 628.3, 0.05);
      EXPECT_NEAR(allowed, 29.5, 0.05);
      EXPECT_EQ(err, 0);
    }
  }
}

// IS 456 Fig. 4 with fs = 0.58 fy x area required / area provided. A
// two-adjacent-edges panel 3.5 x 3.5 m, 150 mm, M20, Fe500, 10 mm bars,
// live 2 and finish 1 kN/m2: Mx+ = 0.035 x 10.125 x 3.5^2 = 4.34 kNm/m needs
// the minimum 180 mm2, laid at 300 mm: 261.8 mm2 provided, pt 0.209.
//   fs = 290 x 180 / 261.8 = 199: Fig. 4 gives 2.0, allowed 40 >= 3500 / 125
//   = 28 (with fs = 290: 1.36 and 27.2, refused).
// At 5.2 m the panel needs 41.6 where no steel gives more than 40: refused.
TEST(SlabDeflectionCheck, ServiceStressOfTheSteelRequired) {
  for (float lx : {3500.0f, 5200.0f}) {
    SlabDataRecord& s = DepthPanel(500, lx, lx, 10);
    s.PanelType = 4;
    s.SelfWeight = 0.00375f;
    s.FloorFinish = 0.001f;
    s.LiveLoad = 0.002f;
    int err = 0;
    ASSERT_EQ(TwoWaySlab(&s, &err), 1) << lx;
    const double pt = 100.0 * s.AstProvided[1] / (1000 * 125);
    if (lx == 3500) {
      EXPECT_FLOAT_EQ(s.AstRequired[1], 180);
      EXPECT_NEAR(s.AstProvided[1], 261.8, 0.01);
      EXPECT_NEAR(20 * Fig4(290, pt), 27.2, 0.05);
      EXPECT_NEAR(20 * Fig4(290.0 * 180 / 261.8, pt), 40, 1e-9);
      EXPECT_EQ(SlabDeflection(s, &err), 1);
      EXPECT_EQ(err, 0);
    } else {
      EXPECT_GT(lx / 125.0, 40);
      EXPECT_EQ(SlabDeflection(s, &err), 0);
      EXPECT_EQ(err, SLAB_ERR_DEFLECTION);
    }
  }
  // On the curve below its cap: 400 of 500 mm2 required (pt 0.5, d 100):
  // fs = 240.7 x 0.8 = 192.6, Fig. 4 gives 1.522; one long edge
  // discontinuous (basic 20) may span 30.44 d = 3044 mm.
  const double allowed = 20 * Fig4(0.58 * 415 * 0.8, 0.5);
  EXPECT_NEAR(allowed, 30.44, 0.01);
  for (float lx : {3030.0f, 3060.0f}) {
    SlabDataRecord s = DeflectionPanel(3, lx);
    s.AstRequired[1] = 400;
    int err = -1;
    EXPECT_EQ(SlabDeflection(s, &err), lx < allowed * 100 ? 1 : 0) << lx;
  }
}

// Torsion steel at the corners (IS 456 D-1.8, D-1.9): a corner meets one
// long and one short edge; both discontinuous takes 3/4 of the short-span
// mid-span steel required, one continuous half of that, both continuous
// none. A one-way panel has none.
TEST(SlabCornerSteel, CornersOfEachPanelType) {
  for (const PanelEdges& p : kPanels) {
    SlabDataRecord& s = DepthPanel(415, 3500, 4200, 8);
    s.PanelType = p.type;
    s.SelfWeight = 0.00375f;
    s.LiveLoad = 0.005f;
    s.FloorFinish = 0.0015f;
    s.PartitionLoad = 0.001f;
    int err = 0;
    ASSERT_EQ(TwoWaySlab(&s, &err), 1) << p.type;
    int full = 0, half = 0;
    for (bool l : {p.long1, p.long2})
      for (bool sh : {p.short1, p.short2}) {
        if (!l && !sh) ++full;
        if (l != sh) ++half;
      }
    const engine::SlabCornerSteel c = engine::SlabCornerSteelOf(s);
    EXPECT_EQ(c.fullCorners, full) << p.type;
    EXPECT_EQ(c.halfCorners, half) << p.type;
    EXPECT_FLOAT_EQ(c.extent, 700) << p.type;
    EXPECT_FLOAT_EQ(c.fullArea, full ? 0.75f * s.AstRequired[1] : 0) << p.type;
    EXPECT_FLOAT_EQ(c.halfArea, half ? 0.375f * s.AstRequired[1] : 0) << p.type;
  }
  // Two adjacent edges discontinuous (type 4), ly/lx = 1.2: alpha_x+ = 0.045,
  // w = 16.875 kN/m2: Mx+ = 0.045 x 16.875 x 3.5^2 = 9.30 kNm/m at dx = 126:
  // 212 mm2. One corner 159 mm2 (8 mm bars at 316, laid at 300), two corners
  // 79.5 mm2, over 700 mm each way.
  SlabDataRecord& s = DepthPanel(415, 3500, 4200, 8);
  s.ShortBarDia = 8;
  s.PanelType = 4;
  s.SelfWeight = 0.00375f;
  s.LiveLoad = 0.005f;
  s.FloorFinish = 0.0015f;
  s.PartitionLoad = 0.001f;
  int err = 0;
  ASSERT_EQ(TwoWaySlab(&s, &err), 1);
  const double required = slab_test::StripSteel(0.045 * 16.875 * 3.5 * 3.5 * 1e6, 126, 150, 20, 415);
  EXPECT_NEAR(required, 212, 1);
  const engine::SlabCornerSteel c = engine::SlabCornerSteelOf(s);
  EXPECT_EQ(c.fullCorners, 1);
  EXPECT_EQ(c.halfCorners, 2);
  EXPECT_NEAR(c.fullArea, 0.75 * required, 0.5);
  EXPECT_NEAR(c.halfArea, 0.375 * required, 0.3);
  EXPECT_EQ(c.fullSpacing, 300);
  // One-way: no corner steel.
  s.Ly = 7000;
  EXPECT_EQ(engine::SlabCornerSteelOf(s).fullCorners + engine::SlabCornerSteelOf(s).halfCorners, 0);
}

// Shear at d from the supports against k.tau_c (IS 456 40.2.1.1), the
// reactions of IS 456 Table 13.
TEST(SlabShearCheck, ShearAtDFromTheSupports) {
  // The interior one-way panel: each support takes 0.55 of the dead and 0.6
  // of the live load on the span (inner side of the support next to the
  // end support): V = (0.55 x 7.5 + 0.6 x 6) x 3.8 - 13.5 x 0.135 = 27.53
  // kN/m, tau_v = 0.204; top steel 445 mm2, pt 0.330, tau_c 0.402 (M25),
  // k = 1.28 at 160 mm: 0.514.
  SlabDataRecord& s = OneWayPanel(1);
  int err = 0;
  ASSERT_EQ(OneWaySlab(&s, &err), 1);
  engine::SlabShear v = engine::SlabShearOf(s);
  EXPECT_NEAR(v.tauV, 0.204, 0.001);
  const double pt = 100.0 * s.AstProvided[0] / (1000 * 135);
  // tau_c within 0.01 of Table 19 (the engine takes its SP 16 expression).
  EXPECT_NEAR(v.kTauC / ShearFactorK(160), Table19(25, pt), 0.01);
  EXPECT_NEAR(ShearFactorK(160) * Table19(25, pt), 0.514, 0.002);
  EXPECT_TRUE(v.passes);

  // A heavily loaded strip 1 m wide between walls, 200 mm, M20, live load
  // 200 kN/m2: w = 1.5 x 205 = 307.5 kN/m2, M = 38.4 kNm/m within the
  // limit; V = 307.5 x (0.5 - 0.175) = 99.9 kN/m, tau_v = 0.571 where the
  // 10 mm bars for 38.4 kNm/m (pt about 0.39) give k.tau_c = 1.2 x 0.43:
  // refused. At 300 mm it carries the load.
  for (float D : {200.0f, 300.0f}) {
    SlabDataRecord& h = OneWayPanel(9);
    h.Fck = 20;
    h.Lx = 1000;
    h.Ly = 2500;
    h.Thickness = D;
    h.SelfWeight = D * 25e-6f;
    h.FloorFinish = 0;
    h.LiveLoad = 0.2f;
    const double d = D - 25, w = 1.5 * (D * 0.025 + 200);
    const double tauV = w * (0.5 - d / 1000) / d;
    const double steel = slab_test::StripSteel(w / 8 * 1e6, d, D, 20, 415) + 1;
    const double kTauC = ShearFactorK(D) * Table19(20, 100 * steel / (1000 * d));
    h.AstRequired[1] = -1;
    err = 0;
    const int result = OneWaySlab(&h, &err);
    if (D == 200) {
      EXPECT_NEAR(tauV, 0.571, 0.001);
      EXPECT_GT(tauV, kTauC);
      EXPECT_EQ(result, SLAB_ERR_SHEAR);
      EXPECT_EQ(err, SLAB_ERR_SHEAR);
      EXPECT_EQ(h.AstRequired[1], -1);  // nothing written
    } else {
      EXPECT_LT(tauV, kTauC);
      EXPECT_EQ(result, 1) << err;
      EXPECT_NEAR(engine::SlabShearOf(h).tauV, tauV, 0.001);
    }
  }

  // A two-way interior panel 2.5 x 3 m, 150 mm, M20, 8 mm bars, live load
  // 30 kN/m2 (w = 50.6 kN/m2): every edge takes at most w Lx / 2 = 63.3
  // kN/m (IS 456 24.5). The long edges at dx = 126 (top steel for alpha_x-
  // = 0.053 x 50.6 x 2.5^2 = 16.8 kNm/m): tau_v = 0.452 within k.tau_c =
  // 0.468; the short edges at dy = 118 (top steel for 0.032 x 50.6 x 2.5^2
  // = 10.1 kNm/m): tau_v = 0.486 above 0.427: refused. With 20 kN/m2 both
  // pass.
  for (float live : {0.03f, 0.02f}) {
    SlabDataRecord& t = DepthPanel(415, 2500, 3000, 8);
    t.ShortBarDia = 8;
    t.SelfWeight = 0.00375f;
    t.LiveLoad = live;
    const double w = 1.5 * (3.75 + live * 1000);
    const double V = w * 2.5 / 2;
    const double tauX = (V - w * 0.126) / 126, tauY = (V - w * 0.118) / 118;
    const auto kTauC = [&](double alpha, double d) {
      const double steel = slab_test::StripSteel(alpha * w * 2.5 * 2.5 * 1e6, d, 150, 20, 415);
      return ShearFactorK(150) * Table19(20, 100 * steel / (1000 * d));
    };
    err = 0;
    const int result = TwoWaySlab(&t, &err);
    if (live == 0.03f) {
      EXPECT_NEAR(tauX, 0.452, 0.001);
      EXPECT_NEAR(tauY, 0.486, 0.001);
      EXPECT_LT(tauX, kTauC(0.053, 126));
      EXPECT_GT(tauY, kTauC(0.032, 118));
      EXPECT_EQ(result, SLAB_ERR_SHEAR);
    } else {
      ASSERT_EQ(result, 1) << err;
      v = engine::SlabShearOf(t);
      EXPECT_NEAR(v.tauV, tauY, 0.001);  // the short edges come closest
      EXPECT_NEAR(v.kTauC / ShearFactorK(150), kTauC(0.032, 118) / ShearFactorK(150), 0.01);
      EXPECT_TRUE(v.passes);
    }
  }
}
