// Section design: limiting moment, minimum steel, shear strength, compression
// steel stress, and the cases where compression steel cannot be designed.
#include <gtest/gtest.h>

#include <cmath>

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

TEST(SolverDesign, MinimumSteelAtZeroMoment) {
  const auto flat = padsolve::SECDESGN(0.0, Beam(1.5, 0.6), Data(415, 20, 0), 3.0, 1);
  EXPECT_NEAR(flat.Ast, 0.0012 * 1500 * 540, 1e-3);
  EXPECT_NEAR(flat.pt, 0.12, 1e-6);
  const auto beam = padsolve::SECDESGN(0.0, Beam(0.3, 0.6), Data(415, 20, 1), 3.0, 1);
  EXPECT_NEAR(beam.Ast, 0.85 * 300 * 540 / 415, 1e-3);
  EXPECT_NEAR(beam.pt, 85.0 / 415, 1e-6);
  EXPECT_TRUE(std::isfinite(padsolve::TAUCRJ(beam.pt, 20)));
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
// depth under a connecting beam, with the section depth of a flat slab.
TEST(SolverDesign, TransverseStripUsesSlabDepth) {
  struct Case {
    int type;
    double expectedDepth;  // mm
  };
  for (const Case& c : {Case{1, 400.0}, Case{0, 900.0}}) {
    DesignData d = Data(415, 20, c.type);
    d.footingDepth = 0.4;
    const auto t = padsolve::SECDESGN(0.0, Beam(0.3, 0.9), d, 2.0, 2);
    EXPECT_NEAR(t.Ast, 0.0012 * 200 * (c.expectedDepth - 60), 1e-3) << c.type;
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
