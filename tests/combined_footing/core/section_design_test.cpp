// The combined footing's sections by IS 456, through the Padsolve built in
// the tree: the design forces are the true extremes between the stations
// (beside Hetényi's solution of the same footing, worked out on its own),
// the slab cantilevers from the face of the connecting beam and is checked
// in one-way shear there, each face is designed at the depth of its bars, a
// slab too thin for its transverse moment is refused with the depth it
// needs, the beam's stirrups keep the minimum shear reinforcement and the
// required areas keep the minimum of the whole section.
#include <algorithm>
#include <cmath>
#include <functional>

#include "cf_beam_detail.h"
#include "cf_design.h"
#include "cf_fixture.h"
#include "elastic_foundation.h"
#include "textfile.h"

namespace {

using cf_test::CombinedFootingTest;
using testing_support::FreeBeamOnFoundation;

class SectionDesignTest : public CombinedFootingTest {
 protected:
  cfoot::DesignOutcome Design() {
    testing_support::TestServices().messages.shown.clear();
    return cfoot::DesignCombinedFooting(footings, 0, store, detail, stirrups);
  }
  // Typed in kN and m.
  void Footing(int type, double width, double depth, std::vector<double> distances, std::vector<double> loads,
               double right, std::vector<double> moments = {}) {
    UnitsIndex[MEMBER_CFOOT_FIRST] = UNITS_KN_M;
    CFootType[0] = type;
    cfoot::CFootData& f = footings[0];
    f.Width = static_cast<float>(width);
    f.Depth = static_cast<float>(depth);
    f.RightProjection = static_cast<float>(right);
    f.ColumnCount = static_cast<int>(loads.size());
    for (std::size_t j = 0; j < loads.size(); ++j) {
      f.Columns[j].Distance = distances[j];
      f.Columns[j].P = static_cast<float>(loads[j]);
      f.Columns[j].Mz = moments.empty() ? 0.0f : static_cast<float>(moments[j]);
    }
  }
  std::vector<std::string> Containing(const std::string& part) const {
    std::vector<std::string> found;
    for (const std::string& m : Messages())
      if (m.find(part) != std::string::npos) found.push_back(m);
    return found;
  }
  cfoot::CCombinedFootingResult store;
  CBeamSteelDetail detail;
  CBeamStirrupTable stirrups;
};

// IS 456 G-1.1 (b): the tension steel of a singly reinforced section.
double Singly(double Mu, double b, double d, double fck, double fy) {
  return 0.5 * fck / fy * (1 - std::sqrt(1 - 4.6 * Mu / (fck * b * d * d))) * b * d;
}

// Two columns of 1000 kN 1 m inside the ends of a flat slab 2 m wide and
// 0.5 m deep on 100 000 kN/m3, M15 (Ec = 1.936e7 kN/m2 as written, lambda =
// (3 k / (E D^3))^(1/4) = 0.59337 per metre), their span lambda L = 8 and 19:
// between the columns the slab hogs most about 2.6 m from each, where no
// station stands (13.4 % and 31 % above the stations' largest). The design
// forces are the extremes of Hetényi's beam within 0.01 %; where the soil
// would pull, the stretch told runs between the zeros of the pressure.
TEST_F(SectionDesignTest, DesignForcesAreTheTrueExtremesBetweenTheStations) {
  const double lambda = std::pow(3 * 100000 / (1.936e7 * 0.125), 0.25);
  for (double lambdaL : {8.0, 19.0}) {
    SCOPED_TRACE(lambdaL);
    const double span = std::round(lambdaL / lambda * 1000) / 1000;
    Footing(0, 2.0, 0.5, {1.0, span}, {1000, 1000}, 1.0);
    footings[0].SubgradeModulus = 100000;
    CFootConcreteIndex[0] = 0;  // M15
    ASSERT_TRUE(Design().succeeded);
    const double L = span + 2.0;
    const FreeBeamOnFoundation beam(lambda, 100000 * 2.0, L, {{1.0, 1000}, {1.0 + span, 1000}});
    const auto M = [&](double x) { return beam.M(x); };
    const auto V = [&](double x) { return beam.V(x); };
    const auto p = [&](double x) { return beam.Pressure(x); };
    const cfoot::DesignForces f = store.ExtremeForces();
    const double hogging = -beam.Extreme(M, 0, L, -1).second;
    EXPECT_NEAR(f.sagging, beam.Extreme(M, 0, L, 1).second, 1e-4 * f.sagging);
    EXPECT_NEAR(f.hogging, hogging, 1e-4 * hogging);
    EXPECT_NEAR(f.shear, std::max(beam.Extreme(V, 0, L, 1).second, -beam.Extreme(V, 0, L, -1).second),
                1e-4 * f.shear);
    EXPECT_NEAR(f.pressure, beam.Extreme(p, 0, L, 1).second, 1e-4 * f.pressure);
    // The stations alone fall well short of the hogging peak.
    double stationMin = 0, unused = 0;
    store.GetExtremes(cfoot::RQ_MOMENT, &unused, &stationMin);
    EXPECT_GT(hogging, -stationMin * 1.1);
    // The top bars are designed for it: 1.5 x the peak on 2000 wide at the
    // depth of the top bars, under the distribution bars across.
    const cfoot::FootingBars& b = store.Bars();
    const double dTop = 500 - 40 - b.distributionDia - b.longTopDia / 2.0;
    EXPECT_NEAR(b.slabTopArea, std::ceil(Singly(1.5 * hogging * 1e6, 2000, dTop, 15, 415) / 2.0), 1.0);

    // Lift-off between the columns: from the first zero of the pressure to
    // the last (4.338 m and 11.144 m for lambda L 8, between stations).
    std::vector<double> zeros;
    for (int i = 0; i < 4000; ++i) {
      const double a = L * i / 4000, c = L * (i + 1) / 4000;
      if ((p(a) < 0) != (p(c) < 0)) zeros.push_back(FreeBeamOnFoundation::Zero(p, a, c));
    }
    const std::vector<cfoot::LiftOffZone> zones = store.LiftOff();
    ASSERT_EQ(zones.size() * 2, zeros.size());
    for (std::size_t z = 0; z < zones.size(); ++z) {
      EXPECT_NEAR(zones[z].from, zeros[2 * z], 1e-4);
      EXPECT_NEAR(zones[z].to, zeros[2 * z + 1], 1e-4);
      EXPECT_NEAR(zones[z].least, beam.Extreme(p, zeros[2 * z], zeros[2 * z + 1], -1).second, 1e-3);
    }
    if (lambdaL == 8.0) {
      EXPECT_NEAR(zones[0].from, 4.338, 0.001);
      const std::vector<std::string> told = Containing("Soil pressure is negative");
      ASSERT_EQ(told.size(), 1u);
      EXPECT_NE(told[0].find("from 4.34 m to 11.14 m from the left end"), std::string::npos) << told[0];
    }
  }
}

// The slab of a beam-and-slab footing 2.0 m wide under a 0.45 x 1.2 m beam
// (three columns of 1200, 1600 and 1100 kN) cantilevers from the beam's
// face, (2.0 - 0.45) / 2 = 0.775 m (IS 456 34.2.3.1), and is checked in
// one-way shear at its effective depth from that face (34.2.4.1 (a)), with
// tau_c of IS 456 Table 19 at the transverse steel provided (12 mm bars
// named; M20, Fe 415).
//  slab 500: the soil presses 486.79 kN/m, 243.4 kN/m2: Mu = 1.5 x 243.4 x
//    0.775^2 / 2 = 109.6 kN.m/m at d = 500 - 60 - 6 = 434: 726 mm2/m, 12 mm
//    at 125 (905). Shear 341 mm beyond d: tau_v = 1.5 x 243.4 x 341 / (1000
//    x 434) = 0.287 N/mm2, pt 0.208 %, tau_c 0.327: it holds. (From the
//    beam's centre line, 1.0 m, the moment would be 182.5 kN.m/m.)
//  slab 300: 243.4 kN/m2, d = 234: 1498 mm2/m, 12 mm at 50 (2262, 0.97 %,
//    tau_c 0.61); tau_v = 1.5 x 243.4 x 541 / 234 000 = 0.84: refused, with
//    the depth at which the slab, with the bars it then takes, passes;
//    designed again that deep, it does.
TEST_F(SectionDesignTest, TheSlabCantileversFromTheBeamsFaceAndIsCheckedInShearThere) {
  const auto threeColumns = [&](double depth) {
    Footing(1, 2.0, depth, {1.0, 3.5, 3.5}, {1200, 1600, 1100}, 1.3, {20, -30, 15});
    footings[0].BeamBreadth = 0.45f;
    footings[0].BeamDepth = 1.2f;
  };
  threeColumns(0.5);
  ASSERT_TRUE(Design().succeeded);
  const cfoot::FootingDesign& dz = store.Design();
  const double q = dz.forces.pressure / 2.0;
  EXPECT_NEAR(q, 243.4, 0.1);
  EXPECT_NEAR(dz.cantilever, 0.775, 1e-9);
  const double Mu = 1.5 * q * 775.0 * 775.0 / 2;  // N mm per metre
  EXPECT_NEAR(dz.transverseMu, Mu / 1e6, 1e-9);
  EXPECT_NEAR(store.Bars().transverseArea, std::ceil(Singly(Mu, 1000, 434, 20, 415)), 1.0);
  EXPECT_EQ(store.Bars().transverseDia, 12);
  EXPECT_EQ(store.Bars().transverseSpacing, 125);
  ASSERT_TRUE(dz.slabShearChecked);
  EXPECT_NEAR(dz.slabTauV, 1.5 * q * (775 - 434) / (1000 * 434), 1e-9);
  EXPECT_NEAR(dz.slabTauC, 0.327, 0.001);
  EXPECT_EQ(dz.refusal, cfoot::FootingDesign::kNone);
  EXPECT_EQ(store.IsDetailed(), 1);

  threeColumns(0.3);
  ASSERT_TRUE(Design().succeeded);
  const double q3 = store.Design().forces.pressure / 2.0;
  EXPECT_EQ(store.Bars().transverseDia, 12);
  EXPECT_EQ(store.Bars().transverseSpacing, 50);
  EXPECT_NEAR(store.Design().slabTauV, 1.5 * q3 * (775 - 234) / (1000 * 234), 1e-9);
  EXPECT_NEAR(store.Design().slabTauC, 0.61, 0.01);
  EXPECT_EQ(store.Design().refusal, cfoot::FootingDesign::kSlabShear);
  EXPECT_EQ(store.IsDetailed(), 0);
  const int needed = store.Design().depthNeeded;
  EXPECT_GT(needed, 300);
  const std::vector<std::string> told = Containing("too thin for one-way shear");
  ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(Messages());
  EXPECT_NE(told[0].find(platform::Format("tau_v %.2f N/mm2 exceeds tau_c %.2f N/mm2", store.Design().slabTauV,
                                          store.Design().slabTauC)),
            std::string::npos)
      << told[0];
  EXPECT_NE(told[0].find(platform::Format("at least %d mm deep", needed)), std::string::npos) << told[0];
  threeColumns(needed / 1000.0);
  ASSERT_TRUE(Design().succeeded);
  EXPECT_EQ(store.Design().refusal, cfoot::FootingDesign::kNone) << ::testing::PrintToString(Messages());
  EXPECT_EQ(store.IsDetailed(), 1);
}

// Fe 500 compression steel as SP 16 Table A gives its stress.
double CompressionStress500(double strain) {
  static const double kStrain[] = {0.00174, 0.00195, 0.00226, 0.00277, 0.00312, 0.00417};
  static const double kStress[] = {347.8, 369.6, 391.3, 413.0, 423.9, 434.8};
  if (strain <= kStrain[0]) return 2e5 * strain;
  for (int i = 0; i < 5; ++i)
    if (strain <= kStrain[i + 1])
      return kStress[i] + (kStress[i + 1] - kStress[i]) * (strain - kStrain[i]) / (kStrain[i + 1] - kStrain[i]);
  return kStress[5];
}

// A face's bars as the detail lays them: their area, the distance of their
// centroid from the inner face of the stirrup (layer 1 against it, each next
// layer the larger bar and 25 mm, the settings' clear spacing, further in),
// and the least clear gap between the bars of a layer across the width
// inside the stirrups.
struct Face {
  double area = 0, centroid = 0, leastGap = 1e9, gapNeeded = 0;
};
Face LaidOut(const CBeamSteelDetail& detail, int face, double insideWidth) {
  Face f;
  double moment = 0, edge = 0;
  int previous = 0;
  for (int l = 1; l <= detail.GetLayerCount(face, SECTION_LEFT); ++l) {
    int total = 0, groups = 0, dias[20], counts[20], largest = 0;
    detail.GetLayerBars(face, SECTION_LEFT, l, &total, &groups, dias, counts, 20, &largest);
    if (previous > 0) edge += previous + std::max({25, previous, largest});
    previous = largest;
    double widths = 0;
    for (int g = 0; g < groups; ++g) {
      const double a = counts[g] * 3.14159265 / 4 * dias[g] * dias[g];
      f.area += a;
      moment += a * (edge + dias[g] / 2.0);
      widths += counts[g] * dias[g];
    }
    if (total > 1) f.leastGap = std::min(f.leastGap, (insideWidth - widths) / (total - 1));
    f.gapNeeded = std::max<double>(f.gapNeeded, std::max(25, largest));
  }
  f.centroid = moment / f.area;
  return f;
}

// The beam-and-slab footing 1.828 m wide, slab 0.379 m, beam 0.705 x 0.739
// m, three columns (1.743, 2.115 and 3.752 m apart; 218.9, 1125.9 and 1066.9
// kN; -159.8, -166.3 and 92.9 kN.m), right projection 1.821 m, 14 848 kN/m3,
// M25, Fe 500. It sags 911.74 kN.m at the middle column and hogs nowhere.
// Where it is built: the slab's bars across outermost at the bottom cover
// (12 mm at 200, d = 379 - 60 - 6 = 313, developed straight: their 320.8 mm
// at the stress their moment needs fit the 561.5 - 60 = 501.5 mm to the
// slab's edge), the beam's stirrups over them (three legs of 10 mm: its 705
// mm web is 705 - 80 - 10 = 615 across its outer legs, more than 600) and
// its bars inside the stirrups, each layer's bars at least the larger bar
// and 25 mm apart. By hand from the bars laid out: d = 739 - 60 - 12 - 10 -
// the centroid of the bottom layers (14 and 5 bars of 20 mm: 21.84) =
// 635.16 mm, d' = 40 + 10 + the top layer's centroid; Mu = 1367.6 kN.m
// exceeds Mu,lim = 0.36 x 25 x 705 xu,max (d - 0.42 xu,max) = 950.0 kN.m, so
// the top takes compression steel: Asc = (Mu - Mu,lim) / ((fsc - 0.446 fck)
// (d - d')) with fsc of SP 16 for the strain 0.0035 (1 - d' / xu,max), 1803
// mm2; Ast = 0.36 fck b xu,max / (0.87 fy) + Asc (fsc - 0.446 fck) / (0.87
// fy), 5930 mm2. Within 1.5 % (the design program's stress curve is IS 456
// Fig. 23 itself, which SP 16's table follows in chords).
TEST_F(SectionDesignTest, TheBeamIsDesignedAtTheDepthsOfItsBarsInsideItsStirrups) {
  Footing(1, 1.828, 0.379, {1.743, 2.115, 3.752}, {218.9, 1125.9, 1066.9}, 1.821, {-159.8, -166.3, 92.9});
  footings[0].BeamBreadth = 0.705f;
  footings[0].BeamDepth = 0.739f;
  footings[0].SubgradeModulus = 14848;
  CFootConcreteIndex[0] = 2;  // M25
  CFootSteelIndex[0] = 1;     // Fe 500
  const cfoot::DesignOutcome r = Design();
  ASSERT_TRUE(r.succeeded);
  ASSERT_EQ(r.detailCode, 1) << ::testing::PrintToString(Messages());
  const cfoot::FootingDesign& dz = store.Design();
  const cfoot::FootingBars& bars = store.Bars();
  EXPECT_NEAR(dz.forces.sagging, 911.74, 0.01);
  EXPECT_NEAR(dz.forces.hogging, 0.0, 1e-6);

  // The slab's bars across at their own level, developed straight.
  EXPECT_EQ(bars.transverseDia, 12);
  EXPECT_NEAR(dz.dTransverse, 313.0, 1e-9);
  EXPECT_NEAR(dz.transverseRoom, 501.5, 1e-6);
  EXPECT_LE(dz.transverseLd, dz.transverseRoom);
  EXPECT_FALSE(bars.transverseBent);
  // The stirrups the width and the shear need, not closer than 75 mm.
  EXPECT_EQ(bars.stirrupLegs, 3);
  EXPECT_EQ(bars.stirrupDia, 10);
  EXPECT_GE(store.RoundStirrupSpacing(CFootSettings.ShearRound), 75);
  EXPECT_GE(235 * 0.87 * 415 * dz.dShear / bars.stirrupSpacing, dz.beamVus);

  const double inside = 705 - 2 * (40 + 10);
  const Face bottom = LaidOut(detail, FACE_BOTTOM, inside), top = LaidOut(detail, FACE_TOP, inside);
  for (const Face& f : {bottom, top}) EXPECT_GE(f.leastGap, f.gapNeeded - 1e-9);
  const double b = 705, fck = 25, fy = 500, Mu = 1.5 * dz.forces.sagging * 1e6;
  const double d = 739 - 60 - 12 - 10 - bottom.centroid, dc = 40 + 10 + top.centroid;
  EXPECT_NEAR(bottom.centroid, 21.84, 0.01);
  EXPECT_NEAR(dz.dBottom, d, 1e-9);
  EXPECT_NEAR(detail.BarDepth(FACE_BOTTOM, SECTION_LEFT) - 50, bottom.centroid, 1e-9);
  const double xu = 0.46 * d, limit = 0.36 * fck * b * xu * (d - 0.42 * xu);
  ASSERT_GT(Mu, limit);
  const double fsc = CompressionStress500(0.0035 * (1 - dc / xu));
  const double Asc = (Mu - limit) / ((fsc - 0.446 * fck) * (d - dc));
  const double Ast = 0.36 * fck * b * xu / (0.87 * fy) + Asc * (fsc - 0.446 * fck) / (0.87 * fy);
  EXPECT_NEAR(Asc, 1803, 1);
  EXPECT_NEAR(bars.beamTopArea, Asc, 0.015 * Asc);
  EXPECT_NEAR(bars.beamBottomArea, Ast, 0.015 * Ast);
  // The bars laid out carry what they were designed for.
  EXPECT_GE(bottom.area, bars.beamBottomArea);
  EXPECT_GE(top.area, bars.beamTopArea);
}

// A flat footing 2.73 m wide and 0.549 m deep, M20, Fe 500, 15 344 kN/m3,
// five columns 1.25 m apart (2606, 1118, 2121, 1441 and 2745 kN), 0.5 m
// projections, typed in kN and m: the soil presses 1900.8 kN/m, 696.3
// kN/m2; the slab's cantilever of 1.365 m carries Mu = 1.5 x 696.3 x 1.365^2
// / 2 = 973.0 kN.m/m, beyond Mu,lim = 0.36 x 0.46 x (1 - 0.42 x 0.46) x 20 x
// 1000 x 485^2 = 628.5 kN.m/m (d = 549 - 60 - 8 / 2). The bars are refused
// and the user is told the depth from which the whole slab passes. Its
// transverse moment alone asks for d = sqrt(Mu / (2.672 x 1000)) = 603.4 mm
// under the 18 mm bars at 50 it then needs, D = 603.4 + 60 + 9 -> 675 mm:
// designed that deep, the slab takes those bars across but fails one-way
// shear at d from its columns, so the depth told is deeper still; designed
// at the depth told (the footing analysed again that deep), it passes.
TEST_F(SectionDesignTest, ASlabTooThinForItsTransverseMomentIsRefusedWithTheDepthItNeeds) {
  const auto fiveColumns = [&](double depth) {
    Footing(0, 2.73, depth, {0.5, 1.25, 1.25, 1.25, 1.25}, {2606, 1118, 2121, 1441, 2745}, 0.5);
    footings[0].SubgradeModulus = 15344;
    CFootSteelIndex[0] = 1;  // Fe 500
  };
  fiveColumns(0.549);
  ASSERT_TRUE(Design().succeeded);
  const cfoot::FootingDesign& dz = store.Design();
  const double q = dz.forces.pressure / 2.73;
  const double Mu = 1.5 * q * 1365.0 * 1365.0 / 2;
  const double k = 0.46, factor = 0.36 * k * (1 - 0.42 * k) * 20 * 1000;
  EXPECT_NEAR(dz.transverseMu, Mu / 1e6, 1e-9);
  EXPECT_NEAR(dz.transverseMuLim, factor * 485 * 485 / 1e6, 1e-6);
  EXPECT_EQ(dz.refusal, cfoot::FootingDesign::kTransverseMoment);
  const int needed = dz.depthNeeded;
  const int forMoment = static_cast<int>(std::ceil((std::sqrt(Mu / factor) + 69) / 5) * 5);
  EXPECT_EQ(forMoment, 675);
  EXPECT_GT(needed, forMoment);
  EXPECT_EQ(store.IsDetailed(), 0);
  const std::vector<std::string> told = Containing("too thin for its transverse moment");
  ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(Messages());
  EXPECT_NE(told[0].find(platform::Format("carries %.1f kN.m per metre (factored), more than the %.1f kN.m",
                                          dz.transverseMu, dz.transverseMuLim)),
            std::string::npos)
      << told[0];
  EXPECT_NE(told[0].find(platform::Format("Make the footing at least %d mm deep and redesign.", needed)),
            std::string::npos)
      << told[0];

  fiveColumns(0.675);
  ASSERT_TRUE(Design().succeeded);
  EXPECT_EQ(store.Design().refusal, cfoot::FootingDesign::kFlatSlabShear);
  EXPECT_EQ(store.Bars().transverseDia, 18);
  EXPECT_EQ(store.Bars().transverseSpacing, 50);
  EXPECT_TRUE(Containing("too thin for its transverse moment").empty());

  fiveColumns(needed / 1000.0);
  ASSERT_TRUE(Design().succeeded);
  EXPECT_EQ(store.Design().refusal, cfoot::FootingDesign::kNone) << ::testing::PrintToString(Messages());
  EXPECT_EQ(store.IsDetailed(), 1);
}

// A connecting beam 971 mm wide and 1.0 m deep on a slab 2.4 m wide and 0.6
// m deep, three columns (P, 1.4 P and P) 3.5 m apart with 1.0 m
// projections, M20, Fe 415, two legs of 10 mm named. Its web is 971 - 80 -
// 10 = 881 mm across its outer legs, more than 600: three legs at least.
//  P = 300 kN: the least shear steel of IS 456 26.5.1.6 holds three legs of
//    10 mm (235 mm2) at 0.87 x 415 x 235 / (0.4 x 971) = 218 mm.
//  P = 2200 kN: the largest shear 1540 kN, tau_v = 1.5 x 1 540 000 / (971 x
//    902) = 2.637 N/mm2, below tau_c,max 2.8; Vus = 1918.8 kN. Two legs of
//    10 mm would stand 157 x 361.05 x 902 / 1 918 842 = 26.6 mm apart (the
//    "2Lg-10# @ 26" nobody can build); three legs of 16 mm (603 mm2) stand
//    102.3 -> 102 mm, 100 on the 25 mm step.
//  P = 2400 kN: tau_v 2.858 passes tau_c,max: the beam is refused with the
//    breadth it needs, 1.5 x 1 680 000 / (2.8 x (908 - 6)) -> 1000 mm (d
//    with the thickest stirrup it may then take, 16 mm); that wide, it is
//    designed.
// Every layer's bars stand at least their diameter and 25 mm apart inside
// the stirrups, which carry the shear at their spacing.
TEST_F(SectionDesignTest, AWideBeamsStirrupsFollowItsWidthAndShear) {
  const auto footing = [&](double load, double breadth) {
    Footing(1, 2.4, 0.6, {1.0, 3.5, 3.5}, {load, 1.4 * load, load}, 1.0);
    footings[0].BeamBreadth = static_cast<float>(breadth);
    footings[0].BeamDepth = 1.0f;
  };
  CFootSettings.BeamShearIndex = 1;  // 10 mm
  CFootSettings.Legs = 2;
  struct Case {
    double load;
    int legs, dia, spacing;
  };
  for (const Case& c : {Case{300, 3, 10, 218}, Case{2200, 3, 16, 102}}) {
    SCOPED_TRACE(c.load);
    footing(c.load, 0.971);
    const cfoot::DesignOutcome r = Design();
    ASSERT_TRUE(r.succeeded);
    ASSERT_EQ(r.detailCode, 1) << ::testing::PrintToString(Messages());
    const cfoot::FootingDesign& dz = store.Design();
    const cfoot::FootingBars& b = store.Bars();
    EXPECT_EQ(b.stirrupLegs, c.legs);
    EXPECT_EQ(b.stirrupDia, c.dia);
    EXPECT_EQ(b.stirrupSpacing, c.spacing);
    EXPECT_GE(store.RoundStirrupSpacing(CFootSettings.ShearRound), 75);
    const double Asv = std::floor(c.legs * 3.14159265 / 4 * c.dia * c.dia);
    EXPECT_GE(Asv * 0.87 * 415 * dz.dShear / b.stirrupSpacing, dz.beamVus);
    EXPECT_LE(b.stirrupSpacing, std::min(0.75 * dz.dShear, 300.0));
    const double inside = 971 - 2 * (40 + c.dia);
    for (int face : {FACE_BOTTOM, FACE_TOP}) {
      const Face f = LaidOut(detail, face, inside);
      EXPECT_GE(f.leastGap, f.gapNeeded - 1e-9) << face;
    }
  }
  EXPECT_NEAR(store.Design().beamVus, 1918842, 100);

  footing(2400, 0.971);
  ASSERT_TRUE(Design().succeeded);
  EXPECT_EQ(store.Design().refusal, cfoot::FootingDesign::kBeamShear);
  EXPECT_EQ(store.IsDetailed(), 0);
  EXPECT_EQ(detail.IsDetailed(), 0);
  const std::vector<std::string> told = Containing("too small for its shear");
  ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(Messages());
  const double wide =
      std::ceil(1.5 * store.Design().forces.shear * 1000 / (2.8 * (store.Design().dShear - 6)) / 5) * 5;
  EXPECT_EQ(wide, 1000);
  EXPECT_NE(told[0].find(platform::Format("about %.0f mm wide", wide)), std::string::npos) << told[0];
  EXPECT_TRUE(Containing("exceeds the maximum shear stress").empty());
  footing(2400, wide / 1000);
  ASSERT_TRUE(Design().succeeded);
  EXPECT_EQ(store.Design().refusal, cfoot::FootingDesign::kNone) << ::testing::PrintToString(Messages());
}

// The required areas shown and reported are at least 0.12 % of the whole
// section (IS 456 26.5.2.1): a flat slab 1.5 m wide and 0.25 m deep under
// light columns needs only the minimum, 0.0012 x 1500 x 250 = 450 mm2 along
// (24 % more than 0.12 % of b d, d = 190) and 300 mm2/m across, at every
// station of the solver's results and in the bars' areas.
TEST_F(SectionDesignTest, RequiredAreasKeepTheMinimumOfTheWholeSection) {
  Footing(0, 1.5, 0.25, {0.5, 1.5}, {60, 60}, 0.5);
  ASSERT_TRUE(Design().succeeded);
  for (int e = 0; e < store.GetElementCount(); ++e)
    for (int s = 0; s < cfoot::CF_STATIONS; ++s) {
      EXPECT_GE(std::fabs(store.GetResultValue(e, s, cfoot::RQ_AST_LONG)), 450.0 - 1e-6) << e << " " << s;
      EXPECT_GE(store.GetResultValue(e, s, cfoot::RQ_AST_TRANS), 300.0 - 1e-6) << e << " " << s;
    }
  EXPECT_EQ(store.Bars().slabBottomArea, 300);
  EXPECT_EQ(store.Bars().transverseArea, 300);
}

}  // namespace
