// Section design: limiting moment, minimum steel, shear strength, compression
// steel stress, and the cases where compression steel cannot be designed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "elastic_foundation.h"
#include "footing_model.h"
#include "section_design.h"

namespace {

using padsolve::DesignData;
using padsolve::Material;

DesignData Data(double fy, double fck, int type) {
  DesignData d;
  d.fy = fy;
  d.fck = fck;
  d.topCover = 50;
  d.bottomCover = 60;
  d.ftgType = type;
  d.footingBreadth = 2.0;
  d.footingDepth = 0.5;
  d.sf = 1.0;
  return d;
}

Material Beam(double B, double D) {
  Material m;
  m.B = B;
  m.D = D;
  return m;
}

// IS 456 26.5.2.1: a slab's least steel is 0.12 % of its whole section; a
// beam's 0.85 b d / fy (26.5.1.1).
TEST(SolverDesign, MinimumSteelAtZeroMoment) {
  const auto flat = padsolve::SECDESGN(0.0, Beam(1.5, 0.6), Data(415, 20, 0), 3.0, 1);
  EXPECT_NEAR(flat.Ast, 0.0012 * 1500 * 600, 1e-3);
  EXPECT_NEAR(flat.pt, 0.12 * 600 / 540, 1e-6);
  const auto beam = padsolve::SECDESGN(0.0, Beam(0.3, 0.6), Data(415, 20, 1), 3.0, 1);
  EXPECT_NEAR(beam.Ast, 0.85 * 300 * 540 / 415, 1e-3);
  EXPECT_NEAR(beam.pt, 85.0 / 415, 1e-6);
  EXPECT_TRUE(std::isfinite(padsolve::TAUCRJ(beam.pt, 20)));
}

// The minimum steel governs up to the moment whose tension steel by IS 456
// G-1.1 (b) reaches it, Mu = 0.87 fy Ast d (1 - Ast fy / (b d fck)), and
// every moment below it on the same face is designed as the least one;
// just above it the steel grows past the minimum. A beam (0.85 b d / fy) and
// a flat slab (0.12 % of b D), sagging and hogging.
TEST(SolverDesign, MinimumSteelGovernsUpToItsMoment) {
  struct Case {
    const char* name;
    int type;
    double Amin, d;  // mm2, mm of the face in tension
    double sign;
  };
  const double b = 300, D = 600, fy = 415, fck = 20;
  const Case cases[] = {
      {"beam, sagging", 1, 0.85 * b * 540 / fy, 540, 1.0},
      {"beam, hogging", 1, 0.85 * b * 550 / fy, 550, -1.0},
      {"flat slab, sagging", 0, 0.0012 * b * D, 540, 1.0},
      {"flat slab, hogging", 0, 0.0012 * b * D, 550, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignData d = Data(fy, fck, c.type);  // safety factor 1
    const double Mstar = 0.87 * fy * c.Amin * c.d * (1 - c.Amin * fy / (b * c.d * fck)) / 1e6;  // kN m
    const auto none = padsolve::SECDESGN(c.sign * 1e-6, Beam(b / 1000, D / 1000), d, 3.0, 1);
    ASSERT_NEAR(none.Ast, c.Amin, 1e-6 * c.Amin);  // single-precision constants
    for (double f = 0.05; f < 0.996; f += 0.05) {
      const auto s = padsolve::SECDESGN(c.sign * std::min(f, 0.995) * Mstar, Beam(b / 1000, D / 1000), d, 3.0, 1);
      EXPECT_EQ(s.Ast, none.Ast) << f;
      EXPECT_EQ(s.pt, none.pt) << f;
      EXPECT_EQ(s.Asc, 0.0);
      EXPECT_FALSE(s.inadequate);
    }
    const auto above = padsolve::SECDESGN(c.sign * 1.005 * Mstar, Beam(b / 1000, D / 1000), d, 3.0, 1);
    EXPECT_GT(above.Ast, none.Ast);
    EXPECT_LT(above.Ast, 1.02 * c.Amin);
  }
}

// Each face is designed at its own depth: the tension steel at the cover of
// the face in tension (top 50, bottom 60), the compression steel at the other
// face's cover. A longitudinal moment sags where positive; the transverse
// strip, signed as the soil pressure, puts its bottom face in tension where
// the soil presses up (negative).
TEST(SolverDesign, EachFaceAtItsOwnCover) {
  const Material m = Beam(0.3, 0.6);
  const DesignData d = Data(415, 20, 1);
  const double fy = 415, fck = 20, b = 300;
  struct Case {
    double M;
    int type;
    double d, dc;  // mm
  };
  for (const Case& c : {Case{150, 1, 540, 50}, Case{-150, 1, 550, 60}, Case{-30, 2, 440, 50}, Case{30, 2, 450, 60}}) {
    SCOPED_TRACE(c.M);
    const double width = c.type == 2 ? 200 : b;  // the strip is 0.1 L = 0.2 m wide
    const auto s = padsolve::SECDESGN(c.M, m, d, 2.0, c.type);
    const double pt = s.pt;
    const double mu = (0.0087 * fy * pt - 8.7435e-5 * fy * fy * pt * pt / fck) * width * c.d * c.d;
    EXPECT_NEAR(mu / 1e6, std::fabs(c.M), 1e-3 * std::fabs(c.M));
  }
  // Beyond the limiting moment the compression steel works at the other
  // face's cover: (Mu - Mulim) = Asc (fsc - 0.446 fck) (d - d').
  for (const Case& c : {Case{400, 1, 540, 50}, Case{-400, 1, 550, 60}}) {
    SCOPED_TRACE(c.M);
    const auto s = padsolve::SECDESGN(c.M, m, d, 2.0, 1);
    const double k = 0.48, mulim = k * 0.36 * (1 - 0.42 * k) * b * c.d * c.d * fck;
    const double fsc = padsolve::FSTEEL((1 - c.dc / (k * c.d)) * 0.0035, fy);
    EXPECT_NEAR(s.Asc * (fsc - 0.446 * fck) * (c.d - c.dc), std::fabs(c.M) * 1e6 - mulim, 1e-3 * mulim);
  }
}

// A very weak concrete makes the smallest moment doubly reinforced; the
// tension steel must still not fall below the minimum of a singly reinforced
// section.
TEST(SolverDesign, DoublyReinforcedSectionKeepsTheMinimumSteel) {
  for (int type : {0, 1}) {
    const auto weak = padsolve::SECDESGN(1.0, Beam(0.3, 0.6), Data(415, 1e-6, type), 3.0, 1);
    const auto none = padsolve::SECDESGN(0.0, Beam(0.3, 0.6), Data(415, 20, type), 3.0, 1);
    EXPECT_GE(weak.Ast, none.Ast) << type;
    EXPECT_GE(weak.pt, none.pt) << type;
  }
}

TEST(SolverDesign, LimitingMomentSeparatesSinglyAndDoublyReinforced) {
  // fy 415, fck 20, b 300, d 540: Mulim = 0.48 x 0.36 x (1 - 0.2016) x 300 x 540² x 20 ≈ 241.4 kN m.
  const Material m = Beam(0.3, 0.6);
  const DesignData d = Data(415, 20, 1);
  const double mulim = 0.48 * 0.36 * (1 - 0.42 * 0.48) * 300 * 540.0 * 540.0 * 20 / 1e6;
  EXPECT_NEAR(mulim, 241.4, 0.1);
  const auto below = padsolve::SECDESGN(mulim * 0.999, m, d, 3.0, 1);
  EXPECT_EQ(below.Asc, 0.0);
  EXPECT_NEAR(below.pt, 0.48 * 0.36 * 20 * 100 / (0.87 * 415), 0.05);  // close to the limiting percentage
  const auto above = padsolve::SECDESGN(mulim * 1.2, m, d, 3.0, 1);
  EXPECT_GT(above.Asc, 0.0);
  EXPECT_FALSE(above.inadequate);
  EXPECT_GT(above.Ast, below.Ast);
  // Singly reinforced steel from the quadratic satisfies the moment equation.
  const auto mid = padsolve::SECDESGN(150.0, m, d, 3.0, 1);
  const double pt = mid.pt, fy = 415, fck = 20;
  const double mu = (0.0087 * fy * pt - 8.7435e-5 * fy * fy * pt * pt / fck) * 300 * 540.0 * 540.0;
  EXPECT_NEAR(mu / 1e6, 150.0, 0.01);
}

TEST(SolverDesign, ShearStrengthOfConcrete) {
  EXPECT_NEAR(padsolve::TAUCRJ(0.5, 20), 0.48, 0.005);
  // beta below 1 is raised to 1
  EXPECT_NEAR(padsolve::TAUCRJ(10.0, 20), std::sqrt(16.0) * 0.85 * (std::sqrt(6.0) - 1) / 6, 1e-6);
}

TEST(SolverDesign, CompressionSteelStress) {
  struct Case {
    double strain, fy, stress;
  };
  for (const Case& c : {Case{0.001, 415, 200.0}, Case{-0.002, 415, 331.184}, Case{0.003, 415, 354.286},
                        Case{0.01, 415, 360.0}, Case{0.001, 500, 200.0}, Case{0.0025, 500, 407.778},
                        Case{0.01, 500, 434.78}, Case{0.001, 250, 200.0}, Case{0.002, 250, 0.87 * 250},
                        Case{0.0015, 550, 300.0}}) {
    EXPECT_NEAR(padsolve::FSTEEL(c.strain, c.fy), c.stress, 0.01) << c.strain << " " << c.fy;
  }
}

// A top cover at the neutral axis leaves the compression steel without stress;
// one beyond the effective depth would need negative steel: both are flagged.
TEST(SolverDesign, CompressionSteelThatCannotBeDesignedIsFlagged) {
  const Material m = Beam(0.3, 0.6);
  for (double cover : {0.48 * 540.0, 560.0}) {
    DesignData d = Data(415, 20, 1);
    d.topCover = cover;
    const auto s = padsolve::SECDESGN(400.0, m, d, 3.0, 1);
    EXPECT_TRUE(s.inadequate) << cover;
    EXPECT_TRUE(std::isfinite(s.Ast));
    EXPECT_EQ(s.Asc, 0.0);
  }
}

// The transverse strip is designed over 0.1 L of the slab: with the slab's
// depth under a connecting beam, with the section depth of a flat slab; its
// least steel 0.12 % of that depth.
TEST(SolverDesign, TransverseStripUsesSlabDepth) {
  struct Case {
    int type;
    double expectedDepth;  // mm
  };
  for (const Case& c : {Case{1, 400.0}, Case{0, 900.0}}) {
    DesignData d = Data(415, 20, c.type);
    d.footingDepth = 0.4;
    const auto t = padsolve::SECDESGN(0.0, Beam(0.3, 0.9), d, 2.0, 2);
    EXPECT_NEAR(t.Ast, 0.0012 * 200 * c.expectedDepth, 1e-3) << c.type;
  }
}

// Each station's sections are designed for the largest values of the tenth
// of the span it stands for, found where the curves turn between stations;
// the slab cantilevers from the face of the connecting beam. Two columns 1 m
// inside the ends of a connecting beam, their span lambda L = 8 and 19, beside
// Hetényi's solution of the same beam: every station of the span carries the
// steel of the extreme moment and pressure of its stretch.
TEST(SolverDesign, StationsAreDesignedForThePeaksOfTheirStretch) {
  for (double lambdaL : {8.0, 19.0}) {
    SCOPED_TRACE(lambdaL);
    solver_test::FootingModel m;
    m.I = 0.005;
    const double lambda = std::pow(m.kf() / (4 * m.E * m.I), 0.25), L = lambdaL / lambda, P = 1500;
    m.x = {0.0, 1.0, 1.0 + L, 2.0 + L};
    m.loads = {{2, -P, 0.0}, {3, -P, 0.0}};  // downward (the solver's y is up)
    const auto r = solver_test::Solve(m);
    ASSERT_TRUE(r.complete) << r.console;
    const testing_support::FreeBeamOnFoundation beam(lambda, m.kf(), 2.0 + L, {{1.0, P}, {1.0 + L, P}});

    Material mat = Beam(m.B, m.D);
    DesignData d = Data(m.fy, m.fck, 1);
    d.topCover = m.topCover;
    d.bottomCover = m.bottomCover;
    d.footingBreadth = m.breadth;
    d.footingDepth = m.depth;
    d.sf = m.sf;
    const double cantilever = m.side1 - m.B / 2;  // from the beam's face
    double peak = 0, stationPeak = 0;              // hogging moments
    for (int k = 0; k <= 10; ++k) {
      SCOPED_TRACE(k);
      const padsolve::SolverResultRecord& rec = r.results.at(11 + static_cast<size_t>(k));
      const double x = 1.0 + L * k / 10;
      const double scale = P / (4 * lambda);
      ASSERT_NEAR(rec.MomentL, beam.M(x), 1e-5 * scale);  // the two analyses agree
      const double lo = std::max(1.0, x - L / 20), hi = std::min(1.0 + L, x + L / 20);
      const auto most = [&](const std::function<double(double)>& f) {
        const double a = beam.Extreme(f, lo, hi, 1).second, b = beam.Extreme(f, lo, hi, -1).second;
        return a >= -b ? a : b;
      };
      const double Md = most([&](double t) { return beam.M(t); });
      const auto longitudinal = padsolve::SECDESGN(Md, mat, d, L, 1);
      EXPECT_NEAR(rec.AstL, Md < 0 ? -longitudinal.Ast : longitudinal.Ast, 1e-5 * longitudinal.Ast);
      // The solver's pressure is negative where the soil presses up.
      const double pd = -most([&](double t) { return beam.Pressure(t); });
      const double MT = pd / m.breadth * 0.05 * cantilever * cantilever * L;
      const auto transverse = padsolve::SECDESGN(MT, mat, d, L, 2);
      EXPECT_NEAR(rec.AstT, transverse.Ast, 1e-5 * transverse.Ast);
      peak = std::min(peak, Md);
      stationPeak = std::min(stationPeak, rec.MomentL);
    }
    // The hogging peak lies between the stations, beyond what they show.
    EXPECT_LT(peak, stationPeak * 1.02);
  }
}

// A run whose section cannot be designed reports the stations and ends without results.
TEST(SolverDesign, InadequateSectionEndsTheRunWithoutResults) {
  const solver_test::FootingModel m = solver_test::InadequateSection();
  const auto r = solver_test::Solve(m);
  EXPECT_FALSE(r.complete);
  EXPECT_TRUE(r.results.empty());
  EXPECT_NE(r.report.find("Longitudinal section inadequate at X/L ="), std::string::npos);
  EXPECT_NE(r.console.find(" * * * ERROR Section inadequate at"), std::string::npos);
  EXPECT_EQ(r.report.find("nan"), std::string::npos);
  EXPECT_EQ(r.report.find("inf"), std::string::npos);
}

}  // namespace
