// The beam's bars along the span checked against hand work from the clauses:
// the moment of a uniformly loaded span through the typed moments, every
// point carried by the bars laid there (IS 456 G-1.1), bars stopped past
// where they are no longer needed (26.2.3.1) and past the points of
// inflection (26.2.3.4), anchored beyond the supports (26.2.3.3, IS 13920
// 6.2.5), the bars of sections detailed on their own lapped where the
// clauses let them be (26.2.5, IS 13920 6.2.6), and stirrups that concrete
// can pass between.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "beam/beam_run.h"
#include "state.h"
#include "test_support.h"

using namespace pages;

namespace {

constexpr double kPi = 3.14159265358979;

BeamOutcome Design(const BeamInputs& in) {
  BeamSettings.UsableCount = BuildUsableDiameters(BeamSettings.BarInUse, BeamSettings.UsableDiameters);
  StoreBeamSelections(in, BeamSettings, BeamData);
  CBeamSteelDetail detail;
  return RunBeamDesign(in, BeamSettings, detail);
}

// A beam b x D (mm) typed in N and mm: concrete and main steel by list
// index (M20 1, M25 2; Fe415 0, Fe500 1), the Main Bars list at mainBar (8,
// 10, 12, 16, 18, 20, 22, 25, 28 mm), stirrups of the list at shearBar, two
// legs, cover 25.
BeamInputs Beam(float b, float D, float span, int concrete, int steel, int mainBar, int shearBar = 0) {
  BeamInputs in;
  in.id = "B1";
  in.breadth = b;
  in.depth = D;
  in.span = span;
  in.concrete = concrete;
  in.mainSteel = steel;
  in.shearSteel = 1;
  in.mainBar = mainBar;
  in.shearBar = shearBar;
  return in;
}

// IS 456 26.2.1: Ld of a deformed bar in tension, tau_bd of 26.2.1.1 x 1.6.
double Ld(double dia, double fck, double fy) {
  const double tbd = fck <= 20 ? 1.2 : (fck <= 25 ? 1.4 : 1.5);
  return dia * 0.87 * fy / (4 * tbd * 1.6);
}

// The bars of a face laid across x: area and distance of their centroid
// from the face, the bars lying in one layer inside the stirrups (inside:
// the cover and the stirrup). Within a lap the two bars count as one, the
// smaller.
struct Laid {
  double area = 0, depth = 0;
  int bars = 0, largest = 0;
};
Laid LaidAt(const BeamOutcome& o, int face, double x, double inside) {
  Laid l;
  double moment = 0;
  for (const engine::BarRun& r : o.layout.runs) {
    if (r.face != face || r.from > x || r.to < x) continue;
    const double a = r.count * kPi * r.dia * r.dia / 4;
    l.area += a;
    moment += a * (inside + r.dia / 2.0);
    l.bars += r.count;
    l.largest = std::max(l.largest, r.dia);
  }
  for (const engine::BarLap& lap : o.layout.laps) {
    if (lap.face != face || lap.from > x || lap.to < x) continue;
    const int larger = std::max(lap.dia[0], lap.dia[1]);
    const double a = lap.count * kPi * larger * larger / 4;
    l.area -= a;
    moment -= a * (inside + larger / 2.0);
    l.bars -= lap.count;
  }
  if (l.area > 0) l.depth = moment / l.area;
  return l;
}

// The moment of a span uniformly loaded through l, m and r at its left
// support, mid span and right support (sagging positive).
double SpanMoment(double l, double m, double r, double xi) {
  return l * (1 - xi) + r * xi + 4 * xi * (1 - xi) * (m - (l + r) / 2);
}

// IS 456 G-1.1 (b): moment of resistance of a singly reinforced section.
double Resistance(double As, double b, double d, double fck, double fy) {
  return 0.87 * fy * As * d * (1 - As * fy / (b * d * fck));
}

// IS 456 G-1.2 for Fe415 beyond the limiting neutral axis (xu,max = 0.48 d):
// Mu,lim and the steel beyond Ast,lim, held by the compression bars Asc at
// dc from the compression face at fsc = 353 N/mm2 (SP 16 Table F, d'/d about
// 0.1).
double DoublyResistance(double As, double Asc, double b, double d, double dc, double fck) {
  const double fy = 415, xumax = 0.48 * d;
  if (0.87 * fy * As / (0.36 * fck * b) <= xumax) return Resistance(As, b, d, fck, fy);
  const double lim = 0.36 * fck * b * xumax * (d - 0.416 * xumax);
  const double beyond = As - lim / (0.87 * fy * (d - 0.416 * xumax));
  const double held = std::min(beyond, Asc * (353 - 0.447 * fck) / (0.87 * fy));
  return lim + 0.87 * fy * held * (d - dc);
}

}  // namespace

// The factored moment of a uniformly loaded span through the typed moments,
// of both signs where a section has both: a support typed with a hogging
// and a sagging moment takes each, and between the sections the sagging can
// pass what any section was typed with.
TEST(BeamBars, MomentBetweenTheSectionsIsAUniformlyLoadedSpan) {
  const double hogging[3] = {100, 0, 100}, sagging[3] = {40, 80, 0};
  const engine::SpanMoments m(6000, hogging, sagging);
  // Curves (-100, 80, -100) and (40, 80, -100); M(xi) = l (1 - xi) + r xi +
  // 4 xi (1 - xi) (m - (l + r) / 2).
  struct Point {
    double x, highest, lowest;
  } points[] = {{0, 40, -100}, {1500, 87.5, 35}, {3000, 80, 80}, {6000, -100, -100}};
  for (const auto& p : points) {
    EXPECT_NEAR(m.Highest(p.x), p.highest, 1e-9) << p.x;
    EXPECT_NEAR(m.Lowest(p.x), p.lowest, 1e-9) << p.x;
  }
  double at = 0;
  // The curve (40, 80, -100) is 40 + 300 xi - 440 xi^2: its vertex.
  EXPECT_NEAR(m.MostSagging(0, 6000, &at), 40 + 300 * 300 / (4.0 * 440), 1e-9);
  EXPECT_NEAR(at, 6000 * 300 / 880.0, 1e-6);
  EXPECT_NEAR(m.MostHogging(0, 6000), 100, 1e-9);

  // Designed: the worked beam's 75 kN.m factored hogging at the left alone
  // makes the span sag 9.375 kN.m at 3/4 of it; the mid span takes that.
  VarekResetState();
  BeamInputs in = Beam(230, 450, 4000, 1, 0, 3);
  in.actions[BEAM_LEFT][ACTION_HOGGING] = 50e6f;
  const BeamOutcome o = Design(in);
  ASSERT_FALSE(o.status.stopped);
  EXPECT_NEAR(o.spanPeak[1], 9.375e6, 1e3);
  EXPECT_NEAR(o.spanPeakAt[1], 3000, 2);
  EXPECT_EQ(o.spanPeak[0], 0);
}

// IS 456 26.2.1 with the 60 % for deformed bars: 12 mm bars of
// M25/Fe500 develop in 583 mm.
TEST(BeamBars, DevelopmentLength) {
  EXPECT_NEAR(engine::DevelopmentLength(12, 25, 500), 582.6, 0.05);
  EXPECT_NEAR(engine::DevelopmentLength(16, 20, 415), 752.2, 0.05);
}

// The 4 m simply supported beam, 250 x 450, M25/Fe500, 86.7 kN.m at mid span
// and 86.7 kN at each support (130.05 factored), 18 mm bars first: 4-18# at
// mid span, of which 2 run into the supports. By hand, with the bars laid:
// every point carried; the two bars stopped at least d = 408 past 776, where
// 2-18# alone carry the moment; a third of the steel into each support,
// anchored beyond the support line for Ld / 3 = 291 (26.2.3.3 (a)), more than
// the 62 that Ld = 874 <= 1.3 M1/V + L0 asks (26.2.3.3 (c)).
TEST(BeamBars, FourMetreSimplySupportedBeamByHand) {
  VarekResetState();
  BeamInputs in = Beam(250, 450, 4000, 2, 1, 4);
  in.actions[BEAM_MID][ACTION_SAGGING] = -86.7e6f;
  in.actions[BEAM_LEFT][ACTION_SHEAR] = 86.7e3f;
  in.actions[BEAM_RIGHT][ACTION_SHEAR] = -86.7e3f;
  const BeamOutcome o = Design(in);
  ASSERT_FALSE(o.status.stopped);
  ASSERT_TRUE(o.layout.laid);
  const double L = 4000, b = 250, fck = 25, fy = 500, inside = 25 + 8, Mu = 130.05e6;
  auto moment = [&](double x) { return 4 * Mu * (x / L) * (1 - x / L); };
  // 114.6 kN.m at 1310 mm.
  EXPECT_NEAR(moment(1310), 114.57e6, 0.01e6);

  for (double x = 0; x <= L; x += 10) {
    const Laid l = LaidAt(o, FACE_BOTTOM, x, inside);
    EXPECT_GE(Resistance(l.area, b, 450 - l.depth, fck, fy), moment(x)) << "at " << x;
  }

  // The curtailed bars: where the others alone carry the moment, by hand.
  const Laid through = LaidAt(o, FACE_BOTTOM, 0, inside);
  const double d = 450 - through.depth;
  const double carried = Resistance(through.area, b, d, fck, fy);
  const double cut = L / 2 * (1 - std::sqrt(1 - carried / Mu));  // 4 Mu xi (1 - xi) = carried
  EXPECT_NEAR(cut, 775.6, 0.5);
  int curtailed = 0;
  for (const engine::BarRun& r : o.layout.runs) {
    if (r.face != FACE_BOTTOM || r.from <= 0) continue;
    ++curtailed;
    EXPECT_LE(r.from, cut - std::max(d, 12.0 * r.dia)) << r.dia;
    EXPECT_GE(r.to, L - cut + std::max(d, 12.0 * r.dia)) << r.dia;
    EXPECT_LE(r.from, L / 2 - Ld(r.dia, fck, fy));
  }
  EXPECT_EQ(curtailed, 1);

  // A third of the positive steel into each support, anchored: M1 of the
  // bars there, 1.3 M1/V = 812 < Ld = 874, so Ld / 3 = 291 governs.
  const double most = o.provided[BEAM_MID][1];
  EXPECT_GE(through.area, most / 3);
  const double m1 = Resistance(through.area, b, d, fck, fy), v = 130.05e3;
  EXPECT_NEAR(1.3 * m1 / v, 812, 1);
  for (const engine::BarRun& r : o.layout.runs) {
    if (r.face != FACE_BOTTOM || r.from > 0) continue;
    for (const engine::BarEnd& e : r.ends) {
      const double ld = Ld(r.dia, fck, fy);
      EXPECT_EQ(e.rule, engine::kEndSimpleSupport);
      EXPECT_NEAR(e.needed, std::max(ld / 3, ld - 1.3 * m1 / v), 1);
      // Straight, then a 90-degree bend worth 8 diameters with its leg.
      EXPECT_GE(e.straight + 8 * r.dia + (e.leg - 4 * r.dia), e.needed);
      EXPECT_LE(e.straight, std::max(d, 12.0 * r.dia));
      EXPECT_GE(e.leg, 4 * r.dia);
    }
  }
  EXPECT_LE(o.layout.worstRatio, 1);
}

// A continuous beam hogging at both ends, 230 x 800, M25/Fe415, 20 mm bars
// in three layers: 675 kN.m factored at each support, 225 at mid span, so
// M(xi) = -675 + 3600 xi (1 - xi), zero at xi = 1/4: inflection at 1500 mm
// from each end. The two through bars are less than a third of the support
// steel: bars making up a third run past 1500 by the largest of d, 12
// diameters and 6000 / 16 (26.2.3.4).
TEST(BeamBars, ContinuousBeamTopBarsPastTheInflection) {
  VarekResetState();
  BeamInputs in = Beam(230, 800, 6000, 2, 0, 5, 1);
  in.layers = 3;
  in.actions[BEAM_LEFT][ACTION_HOGGING] = 450e6f;
  in.actions[BEAM_RIGHT][ACTION_HOGGING] = 450e6f;
  in.actions[BEAM_MID][ACTION_SAGGING] = -150e6f;
  in.actions[BEAM_LEFT][ACTION_SHEAR] = 150e3f;
  in.actions[BEAM_RIGHT][ACTION_SHEAR] = -150e3f;
  const BeamOutcome o = Design(in);
  ASSERT_FALSE(o.status.stopped) << o.status.StopMessage().text;
  ASSERT_TRUE(o.layout.laid);
  EXPECT_NEAR(o.layout.inflection[0], 1500, 0.5);
  EXPECT_NEAR(o.layout.inflection[1], 4500, 0.5);

  const double third = o.provided[BEAM_LEFT][0] / 3;
  double through = 0;
  for (const engine::BarRun& r : o.layout.runs)
    if (r.face == FACE_TOP && r.through) through += r.count * CBeamSteelDetail::WholeArea(r.dia);
  ASSERT_LT(through, third) << "the through bars alone would do";
  // d of the support's top bars as designed.
  const double d = 800 - o.barDepth[BEAM_LEFT][0];
  const double past = std::max({d, 12.0 * 20, 6000 / 16.0});
  for (double x : {1500 + past, 4500 - past}) {
    double area = 0;
    for (const engine::BarRun& r : o.layout.runs)
      if (r.face == FACE_TOP && r.from <= x && r.to >= x) area += r.count * CBeamSteelDetail::WholeArea(r.dia);
    EXPECT_GE(area, third) << x;
  }
  EXPECT_LE(o.layout.worstRatio, 1);
}

// IS 456 26.2.3.3 (c) at a simple support, Ld <= 1.3 M1/V + L0 with L0 at
// most the larger of d and 12 diameters and a 90-degree bend: bars too large
// to anchor are chosen smaller down the Main Bars list; where no bar the
// layers hold will do, the Design stops and says which bars would.
TEST(BeamBars, SimpleSupportAnchorageTakesSmallerBarsOrIsTold) {
  struct Case {
    const char* what;
    float b, D, span, sagging, shear;  // N, mm
    int mainBar, steel, concrete, shearBar;
    const char* told;  // the stop's words, or none
  } cases[] = {
      // 300 x 600, M20/Fe500, 195 kN.m and 450 kN factored: 28 mm bars first.
      {"smaller bars", 300, 600, 5000, 130e6f, 300e3f, 8, 1, 1, 2, nullptr},
      // 230 x 400, one layer: the bars the layer holds are 16 mm; 2-16# at the
      // support carry M1 = 55.1 kN.m, 1.3 M1/V = 398 mm with V = 180 kN, and
      // 906 mm > 398 + 359 + 128; 12 mm bars (Ld 680) would do.
      {"told", 230, 400, 3000, 60e6f, 120e3f, 7, 1, 1, 0,
       "Ld of the 16 mm bars, 907 mm, exceeds 1.3 M1/V + L0 = 885 mm"},
  };
  for (const auto& c : cases) {
    VarekResetState();
    BeamInputs in = Beam(c.b, c.D, c.span, c.concrete, c.steel, c.mainBar, c.shearBar);
    in.actions[BEAM_MID][ACTION_SAGGING] = -c.sagging;
    in.actions[BEAM_LEFT][ACTION_SHEAR] = c.shear;
    in.actions[BEAM_RIGHT][ACTION_SHEAR] = -c.shear;
    const BeamOutcome o = Design(in);
    if (c.told) {
      ASSERT_TRUE(o.status.stopped) << c.what;
      EXPECT_EQ(o.status.StopId(), kBeamNotAnchored) << c.what;
      const std::string text = o.status.StopMessage().text;
      EXPECT_NE(text.find("26.2.3.3 (c)"), std::string::npos) << text;
      EXPECT_NE(text.find(c.told), std::string::npos) << text;
      EXPECT_NE(text.find("Bars of at most 12 mm would anchor there"), std::string::npos) << text;
      continue;
    }
    ASSERT_FALSE(o.status.stopped) << c.what << ": " << o.status.StopMessage().text;
    EXPECT_TRUE(o.smallerBottomBars) << c.what;
    EXPECT_EQ(o.status.NoteIds().front(), kBeamSmallerBottomBars) << c.what;
    for (int end : {0, 1}) {
      const Laid l = LaidAt(o, FACE_BOTTOM, end ? c.span : 0, 25 + 12);
      ASSERT_GT(l.bars, 0);
      EXPECT_LT(l.largest, 28) << c.what;
      const double d = c.D - l.depth, v = 1.5 * c.shear;
      const double m1 = Resistance(l.area, c.b, d, 20, 500);
      for (const engine::BarRun& r : o.layout.runs) {
        if (r.face != FACE_BOTTOM || (end ? r.to < c.span : r.from > 0)) continue;
        const engine::BarEnd& e = r.ends[end];
        EXPECT_LE(e.straight, std::max(d, 12.0 * r.dia)) << c.what;
        EXPECT_LE(Ld(r.dia, 20, 500), 1.3 * m1 / v + e.straight + 8 * r.dia + (e.leg - 4 * r.dia) + 1) << c.what;
      }
    }
  }
}

// IS 13920: the 4 m beam above designed ductile and a beam hogging at both
// ends, with the bars matched across the sections (running through) and with
// each section detailed on its own. Every bar reaching a joint is anchored
// beyond its face by Ld + 10 diameters, the 90-degree bend counted as
// 26.2.2.1 counts it; both faces hold at least two bars and a quarter of the
// larger support top steel all along (6.2.1, 6.2.4), a lapped pair counting
// as one bar; bars that run through are never lapped (at no point does a
// face hold more bars than its fullest section, as a lap would add).
TEST(BeamBars, DuctileJointsAnchoredAndTwoBarsAllAlong) {
  struct Case {
    const char* what;
    float b, D, hogging, sagging, shear;
    int concrete, steel, mainBar;
  } cases[] = {
      {"simply supported", 250, 450, 0, 86.7e6f, 86.7e3f, 2, 1, 4},
      {"hogging at both ends", 300, 600, 120e6f, 60e6f, 90e3f, 1, 0, 3},
  };
  for (const auto& c : cases)
    for (int match : {1, 0}) {
      VarekResetState();
      BeamSettings.Ductile = 1;
      BeamSettings.MatchBars = match;
      BeamInputs in = Beam(c.b, c.D, 4000, c.concrete, c.steel, c.mainBar, 1);
      in.actions[BEAM_LEFT][ACTION_HOGGING] = c.hogging;
      in.actions[BEAM_RIGHT][ACTION_HOGGING] = c.hogging;
      in.actions[BEAM_MID][ACTION_SAGGING] = -c.sagging;
      in.actions[BEAM_LEFT][ACTION_SHEAR] = c.shear;
      in.actions[BEAM_RIGHT][ACTION_SHEAR] = -c.shear;
      const BeamOutcome o = Design(in);
      const std::string what = std::string(c.what) + (match ? ", matched" : ", on their own");
      ASSERT_FALSE(o.status.stopped) << what << ": " << o.status.StopMessage().text;
      ASSERT_TRUE(o.layout.laid);
      const double fck = c.concrete == 2 ? 25 : 20, fy = c.steel ? 500 : 415;
      int anchored = 0;
      for (const engine::BarRun& r : o.layout.runs)
        for (int end : {0, 1}) {
          if (end ? r.to < 4000 : r.from > 0) continue;
          const engine::BarEnd& e = r.ends[end];
          ++anchored;
          EXPECT_EQ(e.rule, engine::kEndDuctileJoint);
          EXPECT_GT(e.leg, 4 * r.dia) << what;
          EXPECT_GE(e.straight + 8 * r.dia + (e.leg - 4 * r.dia), Ld(r.dia, fck, fy) + 10 * r.dia - 1) << what;
        }
      EXPECT_GE(anchored, 4) << what;  // both faces' outer bars at both ends at least
      if (match) {
        EXPECT_TRUE(o.layout.laps.empty()) << what;
      }

      int most[2] = {0, 0};
      for (int face : {FACE_BOTTOM, FACE_TOP})
        for (int s = 0; s < 3; ++s) most[face] = std::max(most[face], LaidAt(o, face, s * 2000.0, 0).bars);
      const double quarter = std::max(o.provided[BEAM_LEFT][0], o.provided[BEAM_RIGHT][0]) / 4;
      for (double x = 0; x <= 4000; x += 20)
        for (int face : {FACE_BOTTOM, FACE_TOP}) {
          const Laid l = LaidAt(o, face, x, 25 + 10);
          if (match) {
            EXPECT_LE(l.bars, most[face]) << what << " at " << x;
          }
          EXPECT_GE(l.bars, 2) << what << " at " << x;
          EXPECT_GE(l.area + 1, quarter) << what << " at " << x;
        }
    }
}

// A beam with very different top steel at its supports, each section
// detailed on its own (the bars not matched): 300 x 600, span 6 m, M20/Fe415,
// 16 mm bars first, 40 kN.m hogging at the left, 250 at the right, 80 kN.m
// sagging at mid span. By hand, factored: M(xi) = -60 + 1035 xi - 1350 xi^2
// kN.m, nil at xi = 0.0632 and 0.7035: the points of inflection 379 mm and
// 4221 mm from the left. The left support needs about 343 mm2 at the top:
// its own bars, never the right support's 25 mm bars (which it takes when
// the bars are matched across the sections). The outer top bars of the
// sections meet where the top is in compression (26.2.5.1 (d)): the 12 mm
// bars of the left with the 16 mm of mid span lapped Ldc = 12 x 0.87 x 415 /
// (4 x 1.2 x 1.6 x 1.25) = 451 -> 460 mm (> 24 x 12), staggered 1.3 laps
// apart, past 379 + max(d, 12 x 12, 6000 / 16) (26.2.3.4); the 16 mm with the
// right's 25 mm lapped Ldc of 16 mm = 602 -> 610 mm before 4221 - max(d, 12 x
// 25, 375): no room to stagger, so both at one place with stirrups closed up
// over it at most 150 mm and d/4 apart (26.2.5). Every point carries its
// moment with a lapped pair as one bar, and each section holds its own bars.
TEST(BeamBars, SectionsDetailedOnTheirOwnAreLapped) {
  auto typed = [] {
    BeamInputs in = Beam(300, 600, 6000, 1, 0, 3);
    in.actions[BEAM_LEFT][ACTION_HOGGING] = 40e6f;
    in.actions[BEAM_RIGHT][ACTION_HOGGING] = 250e6f;
    in.actions[BEAM_MID][ACTION_SAGGING] = -80e6f;
    in.actions[BEAM_LEFT][ACTION_SHEAR] = 100e3f;
    in.actions[BEAM_RIGHT][ACTION_SHEAR] = -150e3f;
    return in;
  };
  // Matched across the sections, the left support takes the right's bars.
  VarekResetState();
  BeamSettings.MatchBars = 1;
  BeamOutcome o = Design(typed());
  ASSERT_FALSE(o.status.stopped) << o.status.StopMessage().text;
  EXPECT_NE(o.bars[BEAM_LEFT][0].find("25#"), std::string::npos) << o.bars[BEAM_LEFT][0];
  EXPECT_TRUE(o.layout.laps.empty());

  VarekResetState();
  o = Design(typed());
  ASSERT_FALSE(o.status.stopped) << o.status.StopMessage().text;
  ASSERT_TRUE(o.layout.laid);
  const double L = 6000, b = 300, D = 600, fck = 20, inside = 25 + 8;
  EXPECT_NEAR(o.layout.inflection[0], 379.1, 0.5);
  EXPECT_NEAR(o.layout.inflection[1], 4220.9, 0.5);
  // The left's own bars: no bar as large as the right's, and within one bar
  // of what it needs.
  EXPECT_EQ(o.bars[BEAM_LEFT][0].find("25#"), std::string::npos) << o.bars[BEAM_LEFT][0];
  EXPECT_EQ(o.bars[BEAM_LEFT][0].find("20#"), std::string::npos) << o.bars[BEAM_LEFT][0];
  EXPECT_LT(o.provided[BEAM_LEFT][0], o.top[BEAM_LEFT] + CBeamSteelDetail::WholeArea(16));

  // Each section holds its own bars and no other: the bars laid across it
  // are those its text names.
  for (int s = 0; s < 3; ++s)
    for (int face : {FACE_TOP, FACE_BOTTOM}) {
      std::vector<int> named, laid;
      const char* p = o.bars[s][face == FACE_TOP ? 0 : 1].c_str();
      int count = 0, dia = 0, used = 0;
      for (; *p; ++p)
        if (std::sscanf(p, "%d-%d#%n", &count, &dia, &used) == 2) {
          named.insert(named.end(), count, dia);
          p += used - 1;
        }
      for (const engine::BarRun& r : o.layout.runs)
        if (r.face == face && r.from <= s * L / 2 && r.to >= s * L / 2) laid.insert(laid.end(), r.count, r.dia);
      std::sort(named.begin(), named.end());
      std::sort(laid.begin(), laid.end());
      EXPECT_EQ(laid, named) << "section " << s << " face " << face;
    }

  // The laps: where the clauses let them be and as long as they ask.
  struct Expected {
    int left, right;
    double length;
  };
  const Expected expected[] = {{12, 16, 460}, {16, 25, 610}};
  int lapped[2] = {0, 0};
  const double dTop = D - o.barDepth[BEAM_RIGHT][0];
  for (const engine::BarLap& lap : o.layout.laps) {
    ASSERT_EQ(lap.face, FACE_TOP);
    const int j = lap.dia[0] == 12 ? 0 : 1;
    EXPECT_EQ(lap.dia[0], expected[j].left);
    EXPECT_EQ(lap.dia[1], expected[j].right);
    EXPECT_FALSE(lap.tension);
    EXPECT_DOUBLE_EQ(lap.to - lap.from, expected[j].length);
    lapped[j] += lap.count;
    // The top in compression all along: the span sagging there.
    for (double x = lap.from; x <= lap.to; x += 10) EXPECT_GE(SpanMoment(-60, 120, -375, x / L), 0) << x;
    EXPECT_GE(lap.from, 379.1);
    EXPECT_LE(lap.to, 4220.9);
    if (j == 0) {
      EXPECT_GT(lap.from, 0);
      EXPECT_LT(lap.to, L / 2);
      EXPECT_GE(lap.to, 379.1 + std::max({dTop, 12.0 * 12, L / 16}));
      EXPECT_FALSE(lap.hooped);
    } else {
      EXPECT_GT(lap.from, L / 2);
      EXPECT_LE(lap.from, 4220.9 - std::max({dTop, 12.0 * 25, L / 16}));
      EXPECT_TRUE(lap.hooped);
    }
  }
  EXPECT_EQ(lapped[0], 2);
  EXPECT_EQ(lapped[1], 2);
  // The left pair staggered: their laps at least 1.3 lap lengths apart.
  std::vector<double> centres;
  for (const engine::BarLap& lap : o.layout.laps)
    if (lap.dia[0] == 12) centres.push_back((lap.from + lap.to) / 2);
  ASSERT_EQ(centres.size(), 2u);
  EXPECT_GE(std::fabs(centres[1] - centres[0]), 1.3 * 460);
  // Stirrups closed up over the right lap, at most 150 mm and d/4 apart.
  for (const engine::BarLap& lap : o.layout.laps) {
    if (!lap.hooped) continue;
    bool covered = false;
    for (const StirrupZone& z : o.stirrupZones)
      if (z.lap && z.from <= lap.from && z.to >= lap.to) {
        covered = true;
        EXPECT_LE(z.pitch, std::min(150.0, o.effectiveDepth / 4));
        EXPECT_GE(z.pitch, 75);
      }
    EXPECT_TRUE(covered) << lap.from;
  }

  // Every point carried, a lapped pair as one bar; near the right support
  // with the bottom bars in compression.
  for (double x = 0; x <= L; x += 10) {
    const double m = SpanMoment(-60e6, 120e6, -375e6, x / L);
    const int face = m < 0 ? FACE_TOP : FACE_BOTTOM;
    const Laid l = LaidAt(o, face, x, inside), other = LaidAt(o, 1 - face, x, inside);
    EXPECT_GE(DoublyResistance(l.area, other.area, b, D - l.depth, other.depth, fck) * 1.01, std::fabs(m))
        << "at " << x;
  }
  EXPECT_LE(o.layout.worstRatio, 1);
}

// IS 13920 6.2.6 on the ductile beam hogging at both ends above, each section
// detailed on its own: no lap within the end quarters of the span or 2d of
// either joint's face, and hoops over every lap at most 150 mm and d/4 apart,
// as drawn and reported in the stirrups' zones.
TEST(BeamBars, DuctileLapsOutsideTheHingesHooped) {
  VarekResetState();
  BeamSettings.Ductile = 1;
  BeamInputs in = Beam(300, 600, 4000, 1, 0, 3, 1);
  in.actions[BEAM_LEFT][ACTION_HOGGING] = 120e6f;
  in.actions[BEAM_RIGHT][ACTION_HOGGING] = 120e6f;
  in.actions[BEAM_MID][ACTION_SAGGING] = -60e6f;
  in.actions[BEAM_LEFT][ACTION_SHEAR] = 90e3f;
  in.actions[BEAM_RIGHT][ACTION_SHEAR] = -90e3f;
  const BeamOutcome o = Design(in);
  ASSERT_FALSE(o.status.stopped) << o.status.StopMessage().text;
  ASSERT_FALSE(o.layout.laps.empty());
  const double L = 4000;
  for (const engine::BarLap& lap : o.layout.laps) {
    const int f = lap.face == FACE_TOP ? 0 : 1;
    double d = 0;
    for (int s = 0; s < 3; ++s) d = std::max(d, 600 - o.barDepth[s][f]);
    EXPECT_GE(lap.from, std::max(L / 4, 2 * d)) << lap.from;
    EXPECT_LE(lap.to, std::min(3 * L / 4, L - 2 * d)) << lap.to;
    EXPECT_GE(lap.to - lap.from, lap.needed);
    EXPECT_TRUE(lap.hooped);
    double pitch = 1e9;
    for (const StirrupZone& z : o.stirrupZones)
      if (z.from < lap.to && z.to > lap.from) {
        EXPECT_TRUE(z.lap) << z.from << " to " << z.to;
        pitch = std::min(pitch, static_cast<double>(z.pitch));
      }
    EXPECT_LE(pitch, std::min(150.0, o.effectiveDepth / 4));
  }
}

// No stirrups closer than 75 mm: the 300 x 600 ductile beam, 450 kN factored
// at its supports, would need 2-legged 8 mm stirrups about 50 mm apart; the
// Design stops and names the stirrup the section needs, and with it the
// stirrups stand at least 75 mm apart everywhere.
TEST(BeamBars, StirrupsNeverCloserThan75) {
  VarekResetState();
  BeamSettings.Ductile = 1;
  BeamInputs in = Beam(300, 600, 6000, 1, 0, 3, 0);
  in.actions[BEAM_LEFT][ACTION_HOGGING] = 100e6f;
  in.actions[BEAM_RIGHT][ACTION_HOGGING] = 100e6f;
  in.actions[BEAM_MID][ACTION_SAGGING] = -80e6f;
  in.actions[BEAM_LEFT][ACTION_SHEAR] = 300e3f;
  in.actions[BEAM_RIGHT][ACTION_SHEAR] = -300e3f;
  BeamOutcome o = Design(in);
  ASSERT_TRUE(o.status.stopped);
  ASSERT_EQ(o.status.StopId(), kBeamStirrupsTooClose);
  const std::string text = o.status.StopMessage().text;
  int legs = 0, dia = 0;
  const size_t at = text.find("The section needs stirrups of ");
  ASSERT_NE(at, std::string::npos) << text;
  ASSERT_EQ(std::sscanf(text.c_str() + at, "The section needs stirrups of %d legs of %d mm", &legs, &dia), 2) << text;
  EXPECT_NE(text.find("Stirrups of 2 legs of 8 mm would stand"), std::string::npos) << text;

  // Designed again with the stirrup named.
  VarekResetState();
  BeamSettings.Ductile = 1;
  in.legs = legs;
  // The Main Bars list of a new project holds the first nine diameters.
  in.shearBar = static_cast<int>(std::find(BarDiameters, BarDiameters + BAR_COUNT, dia) - BarDiameters);
  o = Design(in);
  ASSERT_FALSE(o.status.stopped) << o.status.StopMessage().text;
  for (int s = 0; s < 3; ++s) EXPECT_GE(RoundedSpacing(o.spacing[s], BeamSettings.ShearRound), 75) << s;
}
