#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "beam_flexure.h"
#include "beam_records.h"

namespace {

void UseGrades(double fck, double fy) {
  BeamData.Fck = fck;
  BeamData.Fy = fy;
  BeamData.XuMaxRatio = fy == 500 ? XuMaxRatio[2] : (fy == 250 ? XuMaxRatio[0] : XuMaxRatio[1]);
}

// Root of an increasing f on [lo, hi] by bisection.
double Bisect(const std::function<double(double)>& f, double lo, double hi) {
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (f(mid) < 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

TEST(BeamFlexure, SteelStressOnDesignCurves) {
  struct Case {
    double strain, fy, stress;
  } cases[] = {
      {0.00144, 415, 288},  {0.0027, 415, 350},    {0.0034, 415, 360},   {-0.0034, 415, 360},
      {0.01, 415, 360.9},   {0.0005, 250, 100},    {0.002, 250, 217.5},  {0.00175, 500, 350},
      {0.0031, 500, 422},   {0.0042, 500, 434.78}, {0.02, 500, 434.8},   {0.002, 450, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(get_beam_stlstrs(c.strain, c.fy), c.stress, 0.01) << c.strain << " " << c.fy;
}

TEST(BeamFlexure, SinglyReinforcedMatchesSp16Table2) {
  UseGrades(20, 415);
  const double b = 300, d = 500;
  double pt, Ast, Asc;
  // SP 16 Table 2, M20 / Fe 415: Mu/bd2 = 1.0 needs pt = 0.295.
  beam(1.0 * b * d * d, 0, b, 550, d, &pt, &Ast, &Asc);
  EXPECT_NEAR(pt, 0.295, 0.001);
  EXPECT_NEAR(Ast, 0.295 * b * d / 100, 2);
  EXPECT_EQ(Asc, 0);
  // A small moment gives the minimum steel 85/fy per cent.
  beam(1e6, 0, b, 550, d, &pt, &Ast, &Asc);
  EXPECT_DOUBLE_EQ(pt, 85 / 415.0);
}

TEST(BeamFlexure, LimitingMomentAndPercentage) {
  // SP 16 Table D / E: Mu,lim/bd2 = 2.76 and pt,lim = 0.96 for M20 Fe 415;
  // 2.66 and 0.76 for M20 Fe 500.
  struct Case {
    double fy, muLim, ptLim;
  } cases[] = {{415, 2.76, 0.96}, {500, 2.66, 0.76}};
  for (const auto& c : cases) {
    UseGrades(20, c.fy);
    const double b = 300, d = 500, bd2 = b * d * d;
    double pt, Ast, Asc;
    beam((c.muLim - 0.01) * bd2, 0, b, 550, d, &pt, &Ast, &Asc);
    EXPECT_EQ(Asc, 0) << c.fy;
    EXPECT_NEAR(pt, c.ptLim, 0.02) << c.fy;
    beam((c.muLim + 0.01) * bd2, 0, b, 550, d, &pt, &Ast, &Asc);
    EXPECT_GT(Asc, 0) << c.fy;
    EXPECT_NEAR(get_beam_pt_limit(20, c.fy), c.ptLim, 0.01);
  }
}

TEST(BeamFlexure, DoublyReinforcedBeamWorkedByHand) {
  // b 300, d 500, d' 25, M20 Fe 415, Mu 300 kN.m: Mu,lim = 206.62 kN.m;
  // fsc = 356.2 at a strain of 0.003135; Asc = 93.38e6 / ((356.2 - 8.92) 475).
  UseGrades(20, 415);
  double pt, Ast, Asc;
  beam(300e6, 0, 300, 550, 500, &pt, &Ast, &Asc);
  EXPECT_NEAR(Ast, 1977.3, 1.0);
  EXPECT_NEAR(Asc, 566.1, 1.0);
  EXPECT_NEAR(pt, 100 * Ast / (300 * 500), 1e-9);
}

TEST(BeamFlexure, TorsionOnlyPutsEqualSteelOnBothFaces) {
  // Tu 20 kN.m on 300 x 550: Mt = Tu (1 + D/b)/1.7 = 33.33 kN.m.
  UseGrades(20, 415);
  double pt, Ast, Asc, ptM, AstM, AscM;
  beam(0, 20e6, 300, 550, 500, &pt, &Ast, &Asc);
  beam(33.333333333e6, 0, 300, 550, 500, &ptM, &AstM, &AscM);
  EXPECT_NEAR(Ast, AstM, 1e-3);
  EXPECT_NEAR(Asc, AstM, 1e-3);
  // Mt equal to Mu does not put steel on the compression face.
  beam(-33.333333333333336e6, 20e6, 300, 550, 500, &pt, &Ast, &Asc);
  EXPECT_EQ(Asc, 0);
}

struct Flange {
  double bw = 300, D = 600, d = 550, span = 6000, spacing = 3000, Df = 120;
  int type = 1;
};

double FlangedAst(const Flange& f, double Mu, double* bf = nullptr, double* AscOut = nullptr) {
  double pt, Ast, Asc, width;
  EXPECT_EQ(t_beam(Mu, f.bw, f.D, f.d, f.span, f.spacing, f.Df, &pt, &Ast, &Asc, &width, f.type), 0);
  if (bf) *bf = width;
  if (AscOut) *AscOut = Asc;
  return Ast;
}

TEST(BeamFlexure, FlangedNeutralAxisInFlange) {
  // bf = 0.7 x 6000/6 + 300 + 6 x 120 = 1720; 0.36 fck bf xu (d - 0.416 xu) = 300 kN.m
  // gives xu = 45.6 < Df.
  UseGrades(20, 415);
  Flange f;
  double bf;
  EXPECT_NEAR(FlangedAst(f, 300e6, &bf), 1564.7, 1.0);
  EXPECT_DOUBLE_EQ(bf, 1720);
  // An L beam differs only in the flange width; the flange there is caps
  // it: the web and half the clear distance to the next beam.
  f.type = 2;
  FlangedAst(f, 300e6, &bf);
  EXPECT_DOUBLE_EQ(bf, 350 + 300 + 360);
  f.spacing = 800;
  FlangedAst(f, 300e6, &bf);
  EXPECT_DOUBLE_EQ(bf, 300 + (800 - 300) / 2.0);
  // A small moment gives 0.85 bw d / fy.
  EXPECT_DOUBLE_EQ(FlangedAst(Flange{}, 1e6), 0.85 * 300 * 550 / 415);
}

// Ast from the IS 456 G-2.2 equations for a neutral axis in the web, solved
// by bisection: the flange depth yf is Df, or 0.15 xu + 0.65 Df (not above Df)
// when Df/xu exceeds 0.43.
double WebAstByBisection(const Flange& f, double bf, double Mu) {
  const double fck = BeamData.Fck, fy = BeamData.Fy;
  auto yf = [&](double xu) {
    return f.Df / xu > 3.0 / 7.0 ? std::min(f.Df, 0.15 * xu + 0.65 * f.Df) : f.Df;
  };
  auto moment = [&](double xu) {
    const double y = yf(xu);
    return 0.36 * fck * f.bw * xu * (f.d - 0.416 * xu) +
           0.446 * fck * (bf - f.bw) * y * (f.d - y / 2) - Mu;
  };
  const double xu = Bisect(moment, f.Df, f.d);
  return (0.36 * fck * f.bw * xu + 0.446 * fck * (bf - f.bw) * yf(xu)) / (0.87 * fy);
}

TEST(BeamFlexure, FlangedNeutralAxisInWeb) {
  UseGrades(20, 415);
  Flange f;
  f.Df = 100;
  f.spacing = 1000;  // bf = 1000, Df/d = 0.18
  // Mu,lim = 0.36 k (1 - 0.416 k) fck bw d2 + 0.446 fck (bf - bw) Df (d - Df/2) = 562.8 kN.m
  for (double Mu : {450e6, 540e6}) {
    double Asc;
    const double Ast = FlangedAst(f, Mu, nullptr, &Asc);
    EXPECT_NEAR(Ast, WebAstByBisection(f, 1000, Mu), 0.005 * Ast) << Mu;
    EXPECT_EQ(Asc, 0);
  }
  double Asc;
  FlangedAst(f, 600e6, nullptr, &Asc);
  EXPECT_GT(Asc, 0);
}

TEST(BeamFlexure, FlangedAxisJustBelowWideFlangeUsesFlangeDepthForm) {
  // bf = 3000 (capped), Df/d = 0.18: just past the flange-only capacity the web
  // formula puts the axis above the flange's underside (xu <= 0).
  UseGrades(20, 415);
  Flange f;
  f.Df = 100;
  f.span = 20000;
  const double bf = 3000;
  const double flangeLimit = 0.36 * 20 * bf * f.Df * (f.d - 0.416 * f.Df);
  const double below = FlangedAst(f, flangeLimit * 0.999);
  const double above = FlangedAst(f, flangeLimit * 1.001);
  EXPECT_NEAR(above, WebAstByBisection(f, bf, flangeLimit * 1.001), 0.01 * above);
  EXPECT_GT(above, 0.99 * below);
  EXPECT_GT(above, 3000);  // nowhere near the minimum steel
}

// An L beam's flange (IS 456 23.1.2) and a doubly reinforced flanged
// section: bw 500, D 1025, beams 1600 apart, Df 140, span 8.4 m, M40/Fe500.
TEST(BeamFlexure, LBeamFlangeAndCompressionSteelNetOfTheConcrete) {
  UseGrades(40, 500);
  // l0/12 + bw + 3 Df = 490 + 500 + 420 = 1410, more than the web and half
  // the 1100 clear to the next beam.
  EXPECT_DOUBLE_EQ(engine::FlangeWidth(2, 500, 8400, 1600, 140), 1050);
  EXPECT_DOUBLE_EQ(engine::FlangeWidth(1, 500, 8400, 1600, 140), 1600);

  // Beyond Mu,lim (neutral axis at xu,max = 0.456 d, the flange Df deep as
  // Df/d <= 0.2): the compression steel at dc works at fsc less the
  // concrete's 0.446 fck it displaces (IS 456 G-1.2).
  const double bw = 500, bf = 1050, d = 950, dc = 75, Df = 140, fck = 40, fy = 500;
  const double xu = 0.456 * d;
  const double web = 0.36 * fck * bw * xu, flange = 0.446 * fck * (bf - bw) * Df;
  const double muLim = web * (d - 0.416 * xu) + flange * (d - Df / 2);
  const double fsc = get_beam_stlstrs(0.0035 * (1 - dc / xu), fy);
  for (double Mu : {1.05 * muLim, 1.3 * muLim}) {
    const double Asc = (Mu - muLim) / ((fsc - 0.446 * fck) * (d - dc));
    const double Ast = (web + flange + Asc * (fsc - 0.446 * fck)) / (0.87 * fy);
    double pt, ast, asc;
    engine::FlangedFlexure(Mu, bw, d, dc, bf, Df, &pt, &ast, &asc);
    EXPECT_NEAR(asc, Asc, 1e-6 * Asc) << Mu;
    EXPECT_NEAR(ast, Ast, 1e-6 * Ast) << Mu;
  }
}

TEST(BeamFlexure, SteelNeverFallsAsMomentRises) {
  struct Grade {
    double fck, fy;
  } grades[] = {{15, 415}, {20, 415}, {30, 500}, {40, 500}};
  for (const auto& g : grades) {
    UseGrades(g.fck, g.fy);
    for (double b : {230.0, 300.0, 450.0})
      for (double d : {300.0, 450.0, 700.0}) {
        double prev = 0;
        for (double m = 0; m <= 0.2 * g.fck * b * d * d; m += 0.002 * g.fck * b * d * d) {
          double pt, Ast, Asc;
          beam(m, 0, b, d + 50, d, &pt, &Ast, &Asc);
          EXPECT_GE(Ast, prev - 1e-9) << b << " " << d << " " << m;
          prev = Ast;
        }
      }
    for (double Df : {80.0, 100.0, 150.0, 200.0})
      for (double spacing : {1000.0, 2000.0, 3000.0}) {
        Flange f;
        f.Df = Df;
        f.span = 12000;
        f.spacing = spacing;
        double prev = 0;
        const double top = 0.25 * g.fck * spacing * f.d * f.d;
        for (double m = 0; m <= top; m += top / 500) {
          const double Ast = FlangedAst(f, m);
          // Where a thick flange reaches Mu,lim with the axis still inside it,
          // the doubly reinforced form (axis at xu,max in the web) takes over
          // with a step of under 0.01 per cent from the rounded coefficients.
          EXPECT_GE(Ast, prev * 0.999) << Df << " " << spacing << " " << m;
          prev = std::max(prev, Ast);
        }
      }
  }
}

TEST(BeamFlexure, MomentOfResistanceInvertsTheDesign) {
  UseGrades(25, 415);
  double pt, Ast, Asc;
  beam(150e6, 0, 300, 550, 500, &pt, &Ast, &Asc);
  EXPECT_NEAR(get_beam_moment_of_resistance(25, 415, 300, 500, pt), 150e6, 1e3);
}

}  // namespace
