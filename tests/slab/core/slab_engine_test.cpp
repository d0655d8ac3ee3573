// The slab engine's deflection and depth checks against IS 456 worked by hand.
#include <gtest/gtest.h>

#include "slab_design.h"
#include "slab_records.h"

namespace {

// A 120 mm slab, cover 15, 10 mm short-span bars: d = 100 mm. Fe415 and
// 0.5 % tension steel at mid span (500 mm2 per metre).
SlabDataRecord DeflectionPanel(int type, float lx) {
  SlabDataRecord s = SlabData;
  s.PanelType = type;
  s.Thickness = 120;
  s.Cover = 15;
  s.ShortBarDia = 10;
  s.Fy = 415;
  s.AstProvided[1] = 500;
  s.Lx = lx;
  return s;
}

// A 150 mm panel of M20, cover 20, 10 mm short-span bars, factor 1.5 and
// no load yet.
SlabDataRecord& DepthPanel(float fy, float lx, float ly, float longBar) {
  SlabDataRecord& s = SlabData;
  s = SlabDataRecord{};
  s.ShortBarDia = 10;
  s.LongBarDia = longBar;
  s.Lx = lx;
  s.Ly = ly;
  s.Thickness = 150;
  s.PanelType = 1;
  s.Cover = 20;
  s.Psf = 1.5f;
  s.Fck = 20;
  s.Fy = fy;
  s.SpacingRound = 25;
  return s;
}

}  // namespace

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
    // M = 1.5 w Lx2 / 8 per metre.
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
  // 4.5 x 5 m that Fe415 still carries is too shallow with Fe500.
  for (float fy : {415.0f, 500.0f}) {
    SlabDataRecord& s = DepthPanel(fy, 4500, 5000, 10);
    // ly/lx = 1.111: alpha_x = 0.037 + 0.006 x 0.111 = 0.03767, alpha_y =
    // 0.032. Short-span moment 41.6 kNm at dx = 125 (limit 42.4 for Fe415,
    // 40.9 for Fe500); long-span 35.3 kNm at dy = 115 (limit 35.9, 34.6).
    s.LiveLoad = 41.6e6f / (0.03767f * 1.5f * 4500 * 4500 * 1000);
    int err = 0;
    EXPECT_EQ(TwoWaySlab(&s, &err), fy == 415 ? 1 : SLAB_ERR_DEPTH) << fy;
  }
}
