// The beam's Design checked against hand work from the clauses, worked here
// independently: each section designed at the effective depth of the bars
// detailed (IS 456 Annex G, 26.4), flanged mid spans under shear and torsion,
// the IS 13920 rules of a ductile beam, and the spacing of the bars.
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
constexpr int kTop = 0, kBottom = 1;  // second index of the outcome's faces

BeamOutcome Design(const BeamInputs& in) {
  BeamSettings.UsableCount = BuildUsableDiameters(BeamSettings.BarInUse, BeamSettings.UsableDiameters);
  StoreBeamSelections(in, BeamSettings, BeamData);
  CBeamSteelDetail detail;
  return RunBeamDesign(in, BeamSettings, detail);
}

// A beam b x D (mm) of M20/Fe415 concrete and steel, 8 mm two-legged Fe415
// stirrups, cover 25, the Main Bars list at index mainBar (8, 10, 12, 16, 18,
// 20, 22, 25, 28 mm as a project starts), typed in N and mm.
BeamInputs Beam(float b, float D, float span, int mainBar = 0) {
  BeamInputs in;
  in.id = "B1";
  in.breadth = b;
  in.depth = D;
  in.span = span;
  in.concrete = 1;
  in.mainSteel = 0;
  in.shearSteel = 1;
  in.mainBar = mainBar;
  return in;
}

// A face's bars as the outcome names them ("4-28# / 2-16# + 1-12#"): per
// layer, outer first, its groups of (count, diameter).
using Layers = std::vector<std::vector<std::pair<int, int>>>;
Layers ParseBars(const std::string& text) {
  Layers layers(1);
  int count = 0, dia = 0, pos = 0;
  const char* p = text.c_str();
  while (*p) {
    if (std::sscanf(p, "%d-%d#%n", &count, &dia, &pos) == 2) {
      layers.back().push_back({count, dia});
      p += pos;
    } else if (*p == '/') {
      layers.emplace_back();
      ++p;
    } else {
      ++p;
    }
  }
  return layers;
}

// Distance from the face to the centroid of its bars: the outer layer
// against the stirrup within the cover, each further layer the clear
// spacing (at least 25 mm and the larger bar) beyond the one before.
double Centroid(const Layers& layers, double cover = 25, double stirrup = 8, double minSpacing = 25) {
  double edge = cover + stirrup, area = 0, moment = 0;
  for (size_t l = 0; l < layers.size(); ++l) {
    int largest = 0;
    for (auto [n, dia] : layers[l]) {
      const double a = n * kPi * dia * dia / 4;
      area += a;
      moment += a * (edge + dia / 2.0);
      largest = std::max(largest, dia);
    }
    int next = 0;
    if (l + 1 < layers.size())
      for (auto [n, dia] : layers[l + 1]) next = std::max(next, dia);
    edge += largest + std::max({minSpacing, static_cast<double>(largest), static_cast<double>(next)});
  }
  return moment / area;
}

int BarsIn(const std::vector<std::pair<int, int>>& layer, int* width = nullptr) {
  int n = 0, w = 0;
  for (auto [count, dia] : layer) {
    n += count;
    w += count * dia;
  }
  if (width) *width = w;
  return n;
}

// IS 456 Fig. 23 for Fe 415 from the points of SP 16 Table A.
double Fe415Stress(double strain) {
  static const double t[][2] = {{0, 0},          {0.00144, 288.7}, {0.00163, 306.7}, {0.00192, 324.8},
                                {0.00241, 342.8}, {0.00276, 351.8}, {0.00380, 360.9}};
  if (strain >= t[6][0]) return t[6][1];
  int i = 1;
  while (strain > t[i][0]) ++i;
  return t[i - 1][1] + (t[i][1] - t[i - 1][1]) * (strain - t[i - 1][0]) / (t[i][0] - t[i - 1][0]);
}

// Annex G for a rectangular section, M20/Fe415: the tension and compression
// steel for Mu at d with the compression steel at dc.
void HandRectangular(double Mu, double b, double d, double dc, double* Ast, double* Asc) {
  const double fck = 20, fy = 415, k = 0.479;
  const double xu = k * d;
  const double muLim = 0.36 * fck * b * xu * (d - 0.42 * xu);
  if (Mu <= muLim) {
    // Mu = 0.87 fy Ast d (1 - Ast fy / (b d fck)), smaller root.
    const double A = 0.87 * fy * fy / (b * fck), B = -0.87 * fy * d;
    *Ast = std::max((-B - std::sqrt(B * B - 4 * A * Mu)) / (2 * A), 0.85 * b * d / fy);
    *Asc = 0;
    return;
  }
  const double fsc = Fe415Stress(0.0035 * (1 - dc / xu));
  *Asc = (Mu - muLim) / ((fsc - 0.446 * fck) * (d - dc));
  *Ast = (0.36 * fck * b * xu + *Asc * (fsc - 0.446 * fck)) / (0.87 * fy);
}

// IS 456 Table 19, M20 and M25, linearly between its rows.
double Table19(double fck, double pt) {
  static const double rows[][3] = {{0.15, 0.28, 0.29}, {0.25, 0.36, 0.36}, {0.50, 0.48, 0.49}, {0.75, 0.56, 0.57},
                                   {1.00, 0.62, 0.64}, {1.25, 0.67, 0.70}, {1.50, 0.72, 0.74}, {1.75, 0.75, 0.78},
                                   {2.00, 0.79, 0.82}, {2.25, 0.81, 0.85}, {2.50, 0.82, 0.88}, {2.75, 0.82, 0.90},
                                   {3.00, 0.82, 0.92}};
  const int col = fck == 20 ? 1 : 2;
  if (pt <= rows[0][0]) return rows[0][col];
  for (int i = 1; i < 13; ++i)
    if (pt <= rows[i][0])
      return rows[i - 1][col] + (rows[i][col] - rows[i - 1][col]) * (pt - rows[i - 1][0]) / (rows[i][0] - rows[i - 1][0]);
  return rows[12][col];
}

}  // namespace

// 300 x 600, cover 25, 8 mm stirrups, the list's 8 mm bars as a project
// starts: 300 kN.m typed at the left support (450 factored) needs two layers
// of 28 mm bars; 200 (300 factored) one layer. Each is designed at the depth
// of the bars detailed (and its compression steel at theirs), and the bars
// cover what that depth needs; so is a beam designed first for three layers
// of 25 mm bars that lie in one, whose depth comes back up to theirs.
TEST(BeamAsBuilt, DesignedAtTheDepthOfTheBarsDetailed) {
  struct Case {
    float hogging;  // typed, N.mm
    int selected;   // Steel Layers
    int mainBar;    // index into the Main Bars list
    size_t layers;  // of the top face at the left support
  } cases[] = {{300e6f, 1, 0, 2}, {200e6f, 1, 0, 1}, {200e6f, 3, 7, 1}};
  for (const auto& c : cases) {
    VarekResetState();
    BeamInputs in = Beam(300, 600, 6000, c.mainBar);
    in.layers = c.selected;
    in.actions[BEAM_LEFT][ACTION_HOGGING] = c.hogging;
    const BeamOutcome o = Design(in);
    ASSERT_FALSE(o.status.stopped) << c.hogging;
    const Layers top = ParseBars(o.bars[BEAM_LEFT][kTop]), bottom = ParseBars(o.bars[BEAM_LEFT][kBottom]);
    ASSERT_EQ(top.size(), c.layers) << o.bars[BEAM_LEFT][kTop];
    // The depths designed with are those of the bars.
    const double aTop = Centroid(top), aBottom = Centroid(bottom);
    EXPECT_NEAR(o.barDepth[BEAM_LEFT][kTop], aTop, 0.01) << o.bars[BEAM_LEFT][kTop];
    EXPECT_NEAR(o.barDepth[BEAM_LEFT][kBottom], aBottom, 0.01) << o.bars[BEAM_LEFT][kBottom];
    // The tension and compression steel of Annex G at those depths.
    double Ast = 0, Asc = 0;
    HandRectangular(1.5 * c.hogging, 300, 600 - o.barDepth[BEAM_LEFT][kTop], o.barDepth[BEAM_LEFT][kBottom], &Ast,
                    &Asc);
    EXPECT_NEAR(o.top[BEAM_LEFT], Ast, 0.003 * Ast) << c.hogging << " " << c.selected;
    EXPECT_NEAR(o.bottom[BEAM_LEFT], std::max(Asc, 0.85 * 300 * (600 - o.barDepth[BEAM_LEFT][kBottom]) / 415),
                0.01 * o.bottom[BEAM_LEFT])
        << c.hogging << " " << c.selected;
    EXPECT_GE(o.provided[BEAM_LEFT][kTop], o.top[BEAM_LEFT]);
    EXPECT_GE(o.provided[BEAM_LEFT][kBottom], o.bottom[BEAM_LEFT]);
    // The page shows the smallest effective depth designed with.
    double deepest = 0;
    for (const auto& section : o.barDepth) deepest = std::max({deepest, section[kTop], section[kBottom]});
    EXPECT_NEAR(o.effectiveDepth, 600 - deepest, 1e-9);
  }
}

// The least tension steel of every face at the effective depth of its own
// bars: 0.85 b d / fy (IS 456 26.5.1.1(a)), 0.24 sqrt(fck) b d / fy for a
// ductile beam (IS 13920 6.2.1). A 450 x 450 Tee of M30/Fe415, cover 45,
// 10 mm stirrups, 12 mm bars, three layers assumed, 16.3 kN.m of torsion at
// mid span: its top bars there lie in one layer, 45 + 10 + 6 = 61 deep, so
// d = 389 and the least steel 0.85 x 450 x 389 / 415 = 358.5 mm2 (3-12#,
// 339 mm2, would be short of it).
TEST(BeamAsBuilt, LeastSteelAtTheDepthOfTheBars) {
  for (int ductile : {0, 1}) {
    VarekResetState();
    BeamSettings.Ductile = ductile;
    BeamSettings.BeamType = BEAM_TEE;
    BeamSettings.TeeSpan = 6000;
    BeamSettings.BeamSpacing = 3000;
    BeamSettings.FlangeThickness = 120;
    BeamSettings.ClearCover = 45;
    BeamInputs in = Beam(450, 450, 6000, 2);
    in.concrete = 3;
    in.shearBar = 1;
    in.layers = 3;
    in.actions[BEAM_MID][ACTION_TORSION] = 16.3e6f;
    const BeamOutcome o = Design(in);
    ASSERT_FALSE(o.status.stopped) << ductile;
    const double ratio = ductile ? 0.24 * std::sqrt(30.0) / 415 : 0.85 / 415;
    for (int s = 0; s < 3; ++s)
      for (int f : {kTop, kBottom}) {
        const Layers bars = ParseBars(o.bars[s][f]);
        const double a = Centroid(bars, 45, 10);
        EXPECT_NEAR(o.barDepth[s][f], a, 0.01) << ductile << " " << s << " " << f;
        EXPECT_GE(o.provided[s][f], ratio * 450 * (450 - a)) << ductile << " " << s << " " << f << " " << o.bars[s][f];
      }
    if (!ductile) {
      EXPECT_EQ(ParseBars(o.bars[BEAM_MID][kTop]).size(), 1u);
      EXPECT_NEAR(o.barDepth[BEAM_MID][kTop], 61, 1e-9);
      EXPECT_DOUBLE_EQ(o.top[BEAM_MID], 359);  // 358.5 rounded up to the whole mm2 laid
    }
  }
}

// The issue's worked figures for the two-layer case: 4-28 / 2-28 at the top
// (d = 600 - 65.67 = 534.33) and 18 mm bars below (d' = 25 + 8 + 9 = 42).
TEST(BeamAsBuilt, TwoLayersOf28WorkedByHand) {
  VarekResetState();
  BeamInputs in = Beam(300, 600, 6000);
  in.actions[BEAM_LEFT][ACTION_HOGGING] = 300e6f;
  const BeamOutcome o = Design(in);
  ASSERT_FALSE(o.status.stopped);
  EXPECT_EQ(o.bars[BEAM_LEFT][kTop], "4-28# / 2-28#");
  // Layer 1 at 33 + 14 = 47, layer 2 at 33 + 28 + 28 + 14 = 103.
  EXPECT_NEAR(o.barDepth[BEAM_LEFT][kTop], (4 * 47 + 2 * 103) / 6.0, 0.01);
  // Mu,lim = 0.36 x 20 x 300 x 255.94 (534.33 - 0.42 x 255.94) = 236.2 kN.m;
  // 450 kN.m needs about 2735 mm2 and 1263 mm2 (fsc 352 at a strain of 0.00293).
  EXPECT_NEAR(o.top[BEAM_LEFT], 2735, 5);
  EXPECT_NEAR(o.bottom[BEAM_LEFT], 1263, 8);
}

// A Tee mid span (bw 300, D 600, bf 1720, Df 120, M25/Fe415) under Mu 150
// and Tu 30 kN.m factored, with 10 mm stirrups: the flange takes Mu + Mt (IS
// 456 41.4.2) and the web its shear and torsion like a support (40, 41.3,
// 41.4), refused above tau_c,max.
TEST(BeamAsBuilt, FlangedMidSpanUnderShearAndTorsion) {
  struct Case {
    float shear;  // typed, N
    bool refused;
  } cases[] = {{0, false}, {150e3f, false}, {500e3f, true}};
  double dv = 0;  // the web's depth for shear, of the cases that pass (the bars are the same in all)
  for (const auto& c : cases) {
    VarekResetState();
    BeamSettings.BeamType = BEAM_TEE;
    BeamSettings.TeeSpan = 6000;  // 4200/6 + 300 + 6 x 120 = 1720
    BeamSettings.BeamSpacing = 3000;
    BeamSettings.FlangeThickness = 120;
    BeamInputs in = Beam(300, 600, 6000, 3);
    in.concrete = 2;
    in.shearBar = 1;  // 10 mm
    in.actions[BEAM_MID][ACTION_SAGGING] = -100e6f;
    in.actions[BEAM_MID][ACTION_TORSION] = 20e6f;
    in.actions[BEAM_MID][ACTION_SHEAR] = c.shear;
    const BeamOutcome o = Design(in);
    if (c.refused) {
      // tau_ve = (750 + 160) kN / (300 x 557) = 5.4 > 3.1: the check the
      // Design stops on compares these two (IS 456 41.3.2 under torsion).
      EXPECT_TRUE(o.status.stopped);
      ASSERT_EQ(o.status.StopId(), kBeamMidShear);
      const DesignCheck& stop = *o.status.StopCheck();
      EXPECT_EQ(stop.clause, "IS 456 41.3.2");
      ASSERT_GT(dv, 0);
      EXPECT_NEAR(stop.value, 910e3 / (300 * dv), 1e-9);
      EXPECT_DOUBLE_EQ(stop.limit, 3.1);
      EXPECT_EQ(stop.text, "Beam section inadequate for mid span Shear.\n\nRevise Section and try again.");
      continue;
    }
    ASSERT_FALSE(o.status.stopped) << c.shear;

    EXPECT_DOUBLE_EQ(BeamData.FlangeWidth, 1720);
    const double d = 600 - o.barDepth[BEAM_MID][kBottom];
    // Me = 150 + 30 (1 + 600/300)/1.7 = 202.94 kN.m; the axis in the flange:
    // 0.36 fck bf xu (d - 0.416 xu) = Me.
    const double Me = 150e6 + 30e6 * 3 / 1.7, k = 0.36 * 25 * 1720;
    const double xu = (d - std::sqrt(d * d - 4 * 0.416 * Me / k)) / (2 * 0.416);
    ASSERT_LT(xu, 120);
    EXPECT_NEAR(o.bottom[BEAM_MID], k * xu / (0.87 * 415), 0.002 * o.bottom[BEAM_MID]);

    // Stirrups of the web: Ve = Vu + 1.6 Tu / b; closed stirrups for the
    // torsion on the corner bars' core (41.4.3), within x1, (x1 + y1)/4 and
    // 300 (26.5.1.7(a)).
    const double Vu = 1.5 * c.shear, Tu = 30e6, b = 300, fy = 0.87 * 415, Asv = 2 * kPi * 25;
    dv = 600 - std::max(o.barDepth[BEAM_MID][kTop], o.barDepth[BEAM_MID][kBottom]);
    const double Ve = Vu + 1.6 * Tu / b, tauVe = Ve / (b * dv);
    // The mid span's shear check passes with the tau_ve its stirrups were
    // designed for, within tau_c,max 3.1 (M25).
    const auto midShear = std::find_if(o.status.checks.begin(), o.status.checks.end(),
                                       [](const DesignCheck& k) { return k.id == kBeamMidShear; });
    ASSERT_NE(midShear, o.status.checks.end()) << c.shear;
    EXPECT_EQ(midShear->verdict, CheckVerdict::kPasses) << c.shear;
    EXPECT_NEAR(midShear->value, tauVe, 1e-9) << c.shear;
    EXPECT_DOUBLE_EQ(midShear->limit, 3.1) << c.shear;
    // Table 19 (M25), linearly, at the pt of the bottom steel: the sagging
    // moment stretches it, and Mt (52.9 kN.m) is less than Mu, so the top is
    // in compression (41.4.2.1).
    const double pt = 100 * o.bottom[BEAM_MID] / (b * d);
    EXPECT_NEAR(o.percent[BEAM_MID], pt, 1e-9);
    ASSERT_GE(pt, 0.50);
    ASSERT_LE(pt, 0.75);
    const double tauC = 0.49 + (0.57 - 0.49) * (pt - 0.50) / 0.25;
    const int topCorner = ParseBars(o.bars[BEAM_MID][kTop])[0][0].second;
    const int bottomCorner = ParseBars(o.bars[BEAM_MID][kBottom])[0][0].second;
    const double b1 = b - 70 - std::max(topCorner, bottomCorner), d1 = 600 - 70 - (topCorner + bottomCorner) / 2.0;
    const double x1 = 300 - 60, y1 = 600 - 60;
    double hand = std::min({BeamData.NominalSpacing, fy * Asv * dv / (Ve - tauC * b * dv),
                            Asv / (Tu / (b1 * d1 * fy) + Vu / (2.5 * d1 * fy)), fy * Asv / ((tauVe - tauC) * b), x1,
                            (x1 + y1) / 4, 300.0});
    EXPECT_NEAR(o.spacing[BEAM_MID], hand, 0.015 * hand) << c.shear;
  }
}

// Stirrups with tau_c of the tension steel of the moment that acts (IS 456
// 40.2.1, Table 19), 8 mm two-legged Fe415, 150 kN typed (225 factored):
// - a 300 x 600 Tee (bf 1720, Df 120, M25/Fe415) with 250 kN.m sagging and
//   247.5 hogging at mid span: the flange's bottom steel is the lesser, so
//   it governs. 4-25# below, d = 554.5: 375 kN.m puts the axis 45.2 deep in
//   the flange, Ast = 0.36 x 25 x 1720 x 45.2 / (0.87 x 415) = 1939 mm2,
//   pt = 1.166, tau_c = 0.680, s = 361.05 x 100.5 x 554.5 / (225000 - 0.680
//   x 300 x 554.5) = 179.8 mm (179.6 by the SP 16 form of the table); the
//   top steel's pt, 1.37, would give 190.9;
// - a rectangular 300 x 600 of M20 with 150 kN.m hogging only at the left
//   support: the top steel, not the bottom's least steel.
TEST(BeamAsBuilt, StirrupsFromTheSteelTheMomentStretches) {
  struct Case {
    const char* what;
    int section, face;  // where, and the face whose steel governs
    bool tee;
    int concrete;
    float hogging, sagging;  // typed, N.mm
  } cases[] = {
      {"Tee mid span, both signs", BEAM_MID, kBottom, true, 2, 247.5e6f, -250e6f},
      {"support, hogging only", BEAM_LEFT, kTop, false, 1, 150e6f, 0},
  };
  for (const auto& c : cases) {
    VarekResetState();
    if (c.tee) {
      BeamSettings.BeamType = BEAM_TEE;
      BeamSettings.TeeSpan = 6000;
      BeamSettings.BeamSpacing = 3000;
      BeamSettings.FlangeThickness = 120;
    }
    BeamInputs in = Beam(300, 600, 6000, 3);
    in.concrete = c.concrete;
    in.actions[c.section][ACTION_HOGGING] = c.hogging;
    in.actions[c.section][ACTION_SAGGING] = c.sagging;
    in.actions[c.section][ACTION_SHEAR] = 150e3f;
    const BeamOutcome o = Design(in);
    ASSERT_FALSE(o.status.stopped) << c.what;
    const double fck = c.concrete == 2 ? 25 : 20;
    const double d = 600 - o.barDepth[c.section][c.face];
    double As = c.face == kTop ? o.top[c.section] : o.bottom[c.section];
    if (c.tee) {
      // The axis in the flange: 0.36 fck bf xu (d - 0.416 xu) = Mu.
      const double k = 0.36 * fck * 1720, Mu = 375e6;
      const double xu = (d - std::sqrt(d * d - 4 * 0.416 * Mu / k)) / (2 * 0.416);
      ASSERT_LT(xu, 120);
      EXPECT_NEAR(As, k * xu / (0.87 * 415), 0.002 * As);
      As = k * xu / (0.87 * 415);
    }
    const double pt = 100 * As / (300 * d);
    EXPECT_NEAR(o.percent[c.section], pt, 0.002 * pt) << c.what;
    const double dv = 600 - std::max(o.barDepth[c.section][kTop], o.barDepth[c.section][kBottom]);
    const double Asv = 2 * kPi * 8 * 8 / 4;
    const double sv = 0.87 * 415 * Asv * dv / (225e3 - Table19(fck, pt) * 300 * dv);
    EXPECT_NEAR(o.spacing[c.section], sv, 0.005 * sv) << c.what;
    if (c.tee) {
      EXPECT_NEAR(o.spacing[c.section], 179.6, 1) << c.what;
    }
  }
}

// IS 13920 at the supports: the hinge shear replaces the factored shear only
// when larger in magnitude, with its own sign; the sway shear stands at mid
// span too. 10 mm stirrups.
TEST(BeamAsBuilt, DuctileShearByMagnitudeAlongTheSpan) {
  VarekResetState();
  BeamSettings.Ductile = 1;
  BeamInputs in = Beam(300, 600, 6000, 3);
  in.concrete = 2;
  in.shearBar = 1;
  in.actions[BEAM_LEFT][ACTION_HOGGING] = 40e6f;
  in.actions[BEAM_RIGHT][ACTION_HOGGING] = 180e6f;
  in.actions[BEAM_MID][ACTION_SAGGING] = -60e6f;
  in.actions[BEAM_LEFT][ACTION_SHEAR] = 20e3f;     // small: the hinge shear governs
  in.actions[BEAM_RIGHT][ACTION_SHEAR] = -300e3f;  // -450 kN factored: stays
  in.actions[BEAM_MID][ACTION_SHEAR] = 10e3f;
  const BeamOutcome o = Design(in);
  ASSERT_FALSE(o.status.stopped);
  EXPECT_DOUBLE_EQ(BeamData.Actions[BEAM_RIGHT][ACTION_SHEAR], -450e3);
  // No gravity load: at the left the sway case of larger magnitude; the
  // heavy right top steel (right hogging) with the left bottom (left
  // sagging) makes it the negative one, taken over +30 kN.
  const double left = BeamData.Actions[BEAM_LEFT][ACTION_SHEAR];
  EXPECT_LT(left, -30e3);
  // Along the span the sway shear stands, in the sense of the typed shear.
  EXPECT_NEAR(BeamData.Actions[BEAM_MID][ACTION_SHEAR], -left, 1e-6 * -left);
}

// A ductile beam: at least 200 mm wide (IS 13920 6.1.2); b/D >= 0.3 (6.1.1)
// and D <= a quarter of the clear span (6.1.3) are said with the results;
// no face above 2.5 % (6.2.2).
TEST(BeamAsBuilt, DuctileSectionRules) {
  struct Case {
    const char* what;
    float b, D, span, hogging;
    int stop;
    std::vector<int> notes;
  } cases[] = {
      {"180 wide", 180, 450, 4000, 30e6f, kBeamDuctileNarrow, {}},
      {"200 wide", 200, 450, 4000, 30e6f, 0, {}},
      {"slender and deep", 200, 700, 2400, 30e6f, 0, {kBeamDuctileWidthRatio, kBeamDuctileDepthSpan}},
      {"left top above 2.5 %", 300, 600, 6000, 500e6f, kBeamFaceAboveLimit, {}},
  };
  for (const auto& c : cases) {
    VarekResetState();
    BeamSettings.Ductile = 1;
    BeamInputs in = Beam(c.b, c.D, c.span, 3);
    in.actions[BEAM_LEFT][ACTION_HOGGING] = c.hogging;
    const BeamOutcome o = Design(in);
    EXPECT_EQ(o.status.stopped, c.stop != 0) << c.what;
    EXPECT_EQ(o.status.StopId(), c.stop) << c.what;
    if (c.stop == kBeamFaceAboveLimit) {
      // The face's steel against 2.5 % of b d at its bars' depth, d between
      // 500 and 600, and the face named.
      const DesignCheck& stop = *o.status.StopCheck();
      EXPECT_EQ(stop.clause, "IS 13920 6.2.2");
      EXPECT_GT(stop.value, stop.limit);
      EXPECT_GT(stop.limit, 0.025 * 300 * 500);
      EXPECT_LT(stop.limit, 0.025 * 300 * 600);
      EXPECT_EQ(stop.text,
                "Longitudinal steel at the left support top exceeds 2.5%.\nIS:13920 - Cl. 6.2.2 allows at most 2.5% "
                "of b.d on any face, and no bars within it could be chosen.\n\nRevise Section and try again.");
    }
    if (c.stop) {
      EXPECT_NE(o.status.StopMessage().text, nullptr) << c.what;
      continue;
    }
    for (int note : c.notes) EXPECT_TRUE(o.status.Made(note, CheckVerdict::kNote)) << c.what;
    if (c.notes.empty()) {
      for (int note : {kBeamDuctileWidthRatio, kBeamDuctileDepthSpan})
        EXPECT_FALSE(o.status.Made(note, CheckVerdict::kNote)) << c.what;
    }
    for (int s = 0; s < 3; ++s)
      for (int f : {kTop, kBottom})
        EXPECT_LE(o.provided[s][f], 0.025 * c.b * (c.D - o.barDepth[s][f])) << c.what << " " << s << " " << f;
  }
}

// The hinge zone at each end by its own effective depth and smallest bar
// (IS 13920 6.3.5): d/4 and 8 bars, but not below 100. M40/Fe500, 20 kN.m
// hogging at the left (16 mm bars there: 128), 150 at the right (a 12 mm bar
// among its top bars: 96, so 100).
TEST(BeamAsBuilt, HingeZoneSpacingAtEachEnd) {
  VarekResetState();
  BeamSettings.Ductile = 1;
  BeamInputs in = Beam(300, 600, 6000, 5);  // 20 mm bars first
  in.concrete = 5;
  in.mainSteel = 1;
  in.actions[BEAM_LEFT][ACTION_HOGGING] = 20e6f;
  in.actions[BEAM_RIGHT][ACTION_HOGGING] = 150e6f;
  const BeamOutcome o = Design(in);
  ASSERT_FALSE(o.status.stopped);
  for (int s : {BEAM_LEFT, BEAM_RIGHT}) {
    int smallest = 999;
    for (int f : {kTop, kBottom})
      for (const auto& layer : ParseBars(o.bars[s][f]))
        for (auto [n, dia] : layer) smallest = std::min(smallest, dia);
    const double d = 600 - std::max(o.barDepth[s][kTop], o.barDepth[s][kBottom]);
    const double limit = std::max(std::min(d / 4, 8.0 * smallest), 100.0);
    EXPECT_LE(o.spacing[s], limit + 1e-9) << s;
    // Shear is light here: the limit itself is the spacing.
    EXPECT_NEAR(o.spacing[s], limit, 1e-9) << s << " smallest " << smallest;
    EXPECT_EQ(smallest, s == BEAM_LEFT ? 16 : 12);
  }
}

// Four stirrup legs in a 230 mm beam with 25 mm Main Bars: 164 mm inside
// the stirrups holds three 25 mm bars at 25 mm clear, four 20 mm bars, so
// the beam is designed with smaller bars. A 150 mm beam with eight legs
// holds no more than three bars of any size abreast: the Design stops on the
// legs and says so.
TEST(BeamAsBuilt, SmallerBarsWhereTheChosenOnesCannotHoldTheLegs) {
  struct Case {
    float b;
    int legs;
    bool designed;
  } cases[] = {{230, 4, true}, {150, 8, false}};
  for (const auto& c : cases) {
    VarekResetState();
    testing_support::TestServices().messages.shown.clear();
    BeamInputs in = Beam(c.b, 450, 4000, 7);  // 25 mm
    in.legs = c.legs;
    in.actions[BEAM_LEFT][ACTION_HOGGING] = 80e6f;
    const BeamOutcome o = Design(in);
    const std::vector<std::string> messages = testing_support::TestServices().messages.Texts();
    if (!c.designed) {
      EXPECT_TRUE(o.status.stopped) << c.b;
      ASSERT_EQ(messages.size(), 1u) << c.b;
      EXPECT_NE(messages[0].find("shear legs"), std::string::npos) << messages[0];
      continue;
    }
    ASSERT_FALSE(o.status.stopped) << c.b;
    EXPECT_TRUE(messages.empty()) << c.b;
    for (int s = 0; s < 3; ++s)
      for (int f : {kTop, kBottom}) {
        const Layers bars = ParseBars(o.bars[s][f]);
        int width = 0;
        const int n = BarsIn(bars[0], &width);
        EXPECT_GE(n, c.legs) << o.bars[s][f];
        for (const auto& layer : bars) {
          int w = 0, largest = 0;
          const int k = BarsIn(layer, &w);
          for (auto [count, dia] : layer) largest = std::max(largest, dia);
          EXPECT_LE(largest, 20) << o.bars[s][f];
          if (k > 1) {
            EXPECT_GE((c.b - 66.0 - w) / (k - 1), std::max(25, largest)) << o.bars[s][f];
          }
        }
      }
    EXPECT_GE(o.provided[BEAM_LEFT][kTop], o.top[BEAM_LEFT]);
  }
}

// Side-face bars with torsion beyond 450 mm (IS 456 26.5.1.7(b)) and on a
// deep web: on each face at least 0.05 % of b D, at most 300 mm or b apart.
TEST(BeamAsBuilt, SideFaceBarsByArea) {
  struct Case {
    float b, D, torsion;  // typed torsion, N.mm
  } cases[] = {{230, 600, 8e6f}, {230, 800, 0}, {575, 975, 0}};
  for (const auto& c : cases) {
    VarekResetState();
    BeamInputs in = Beam(c.b, c.D, 6000, 3);
    in.actions[BEAM_LEFT][ACTION_HOGGING] = 40e6f;
    in.actions[BEAM_LEFT][ACTION_TORSION] = c.torsion;
    const BeamOutcome o = Design(in);
    ASSERT_FALSE(o.status.stopped) << c.D;
    int n = 0, dia = 0;
    ASSERT_EQ(std::sscanf(o.sideBars.c_str(), "%d-%d#", &n, &dia), 2) << c.D << " [" << o.sideBars << "]";
    EXPECT_GE(n * kPi * dia * dia / 4, 0.0005 * c.b * c.D) << c.D;
    EXPECT_LE((c.D - 2 * 33 - dia) / (n + 1), std::min(300.0f, c.b)) << c.D;
  }
}

// The bars of a tension face keep IS 456 Table 15 (180 mm clear for Fe 415)
// and each layer's clear spacing at least the larger bar (26.3.2(a)).
TEST(BeamAsBuilt, TensionBarsWithinTheirSpacings) {
  struct Case {
    float b, D, hogging;
  } cases[] = {{600, 600, 40e6f}, {600, 750, 350e6f}, {300, 600, 300e6f}};
  for (const auto& c : cases) {
    VarekResetState();
    BeamInputs in = Beam(c.b, c.D, 6000, 3);
    in.actions[BEAM_LEFT][ACTION_HOGGING] = c.hogging;
    const BeamOutcome o = Design(in);
    ASSERT_FALSE(o.status.stopped) << c.b;
    EXPECT_TRUE(o.status.NoteIds().empty()) << c.b;
    const Layers top = ParseBars(o.bars[BEAM_LEFT][kTop]);
    int width = 0;
    const int n = BarsIn(top[0], &width);
    ASSERT_GE(n, 2);
    EXPECT_LE((c.b - 66.0 - width) / (n - 1), 180) << o.bars[BEAM_LEFT][kTop];
    for (const auto& layer : top) {
      int w = 0, largest = 0;
      const int k = BarsIn(layer, &w);
      for (auto [count, dia] : layer) largest = std::max(largest, dia);
      if (k > 1) {
        EXPECT_GE((c.b - 66.0 - w) / (k - 1), std::max(25, largest)) << o.bars[BEAM_LEFT][kTop];
      }
    }
  }
}
