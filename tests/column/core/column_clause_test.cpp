// Column designs checked against the independent section model of the tests
// (IS 456 38.1, 39.1 and Fig. 23): each axis for its own moment on two faces,
// the minimum eccentricity about each axis, slenderness from a ratio of 12,
// the balanced load beyond SP 16 Table 60 and the reduction factor between 0
// and 1, a load at Puz refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "column_capacity.h"
#include "column_design.h"
#include "column_fixture.h"
#include "column_records.h"
#include "column_section_model.h"

namespace {

namespace sm = section_model;

using column_test::Column;

// The column designed for Pu, Muz and Muy (N, N.mm); gives its steel
// percentage.
double Design(const Column& c, double pu, double muz, double muy) {
  column_test::SetColumn(c);
  column_test::Design(pu, muz, muy);
  return ColumnData.SteelPercent;
}

// The model's section about z (depth d, width b) or about y (depth b).
sm::Section About(const Column& c, bool y, std::vector<sm::Bar> bars) {
  return y ? sm::Section{c.d, c.b, c.fck, c.fy, std::move(bars)} : sm::Section{c.b, c.d, c.fck, c.fy, std::move(bars)};
}

// The least percentage the model needs about one axis with the bars on the
// two faces across it.
double TwoFaceNeed(const Column& c, bool y, double pu, double m) {
  const double width = y ? c.d : c.b, depth = y ? c.b : c.d, gross = c.b * c.d;
  const double as = sm::LeastSteel(width, depth, c.fck, c.fy, pu, m, 0.08 * gross,
                                   [&](double a) { return sm::TwoFaces(depth, c.cover, a); });
  return as < 0 ? -1 : as * 100 / gross;
}

// The minimum eccentricity of 25.4 by hand: L/500 + D/30, at least 20 mm.
double Eccentricity(double L, double dimension) { return std::max(L / 500 + dimension / 30, 20.0); }

// Two faces: each axis designed alone for its own moment (max(M, Pu.e) plus
// its additional moment), the larger steel kept and its axis named; the
// other axis carries its minimum-eccentricity moment with the same bars
// spread along their faces. A 300 x 600 and a 350 x 600 column under Mz,
// the same 300 x 600 column turned (My on the wide breadth), and a square.
TEST(ColumnClauses, TwoFacesDesignEachAxisForItsOwnMoment) {
  struct Case {
    const char* what;
    Column c;
    double pu, muz, muy;
    int designCase;
    double byHand;  // the model's percentage, worked out once (IS 456 39.1)
  } cases[] = {
      // P 1000 kN and Mz 150 kN.m typed, factored by 1.5: 1.40 % by strain
      // compatibility, where the minor axis took the 225 kN.m (3.41 %).
      {"300 x 600 under Mz", {300, 600, 40, 3000, 3000, 3000, 20, 415}, 1500e3, 225e6, 0, 2, 1.40},
      {"350 x 600 under Mz", {350, 600, 40, 3000, 3000, 3000, 20, 415}, 1500e3, 225e6, 0, 2, 0.905},
      {"600 x 300 under My", {600, 300, 40, 3000, 3000, 3000, 20, 415}, 1500e3, 0, 225e6, 1, 1.40},
      {"square 400 x 400", {400, 400, 40, 3000, 3000, 3000, 25, 415}, 1600e3, 160e6, 0, 2, -1},
      // Both eccentricities are the 20 mm floor (L/500 + D/30 = 15.7 mm,
      // 0.045 D): the floor alone does not make the column a four-face one.
      {"square 350 x 350, floor only", {350, 350, 40, 2000, 2000, 2000, 20, 415}, 1800e3, 50e6, 0, 2, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const double p = Design(k.c, k.pu, k.muz, k.muy);
    ASSERT_GT(ColumnData.Ast, 0);
    EXPECT_EQ(ColumnData.Faces, 2);
    EXPECT_EQ(ColumnData.DesignCase, k.designCase);
    const bool y = k.designCase == 1;
    const double m = std::max(y ? k.muy : k.muz, k.pu * Eccentricity(k.c.L, y ? k.c.b : k.c.d));
    const double need = TwoFaceNeed(k.c, y, k.pu, m);
    if (k.byHand > 0) {
      EXPECT_NEAR(need, k.byHand, 0.01);
    }
    // On the safe side of the model, by no more than the search's step.
    EXPECT_GE(p, need - 0.01);
    EXPECT_LE(p, need + 0.03);
    // The other axis: its minimum-eccentricity moment with the bars spread
    // along the faces that carry them.
    const double as = p * k.c.b * k.c.d / 100;
    const double width = y ? k.c.d : k.c.b;
    const sm::Section other = About(k.c, !y, sm::Spread(y ? k.c.d : k.c.b, k.c.cover, as, 10));
    (void)width;
    EXPECT_GE(sm::Capacity(other, k.pu), 0.995 * k.pu * Eccentricity(k.c.L, y ? k.c.d : k.c.b));
  }
}

// 25.4 about each axis, one at a time, with the 20 mm floor: the 400 x 800
// column under 4800 kN carries 157 kN.m about z and 96 kN.m about y whether
// its applied moment is 20 kN.m or 0.001 kN.m; with none at all the
// axially loaded short column of 39.3 (both eccentricities at most 0.05 of
// the dimension) takes the axial formula. The 300 x 600 column under 2700 kN
// has 20 mm = 0.067 b about y: no axial formula, Pu x 20 mm about y.
TEST(ColumnClauses, MinimumEccentricityAboutEachAxis) {
  const Column c{400, 800, 40, 3000, 3000, 3000, 25, 415};
  const double pu = 4800e3;
  const double meZ = pu * Eccentricity(3000, 800), meY = pu * 20;
  EXPECT_NEAR(meZ, 156.8e6, 0.1e6);
  double tiny = 0;
  for (double mz : {20e6, 1e3}) {
    SCOPED_TRACE(mz);
    const double p = Design(c, pu, mz, 0);
    ASSERT_GT(ColumnData.Ast, 0);
    ASSERT_EQ(ColumnData.Faces, 2);
    EXPECT_NEAR(ColumnData.MeZ * 1.5, meZ, 1);
    EXPECT_NEAR(ColumnData.MeY * 1.5, meY, 1);
    // The bars where the design puts them carry each axis's moment.
    const bool y = ColumnData.DesignCase == 1;
    const double as = p * c.b * c.d / 100;
    const sm::Section z = About(c, false, y ? sm::Spread(c.d, c.cover, as, 10) : sm::TwoFaces(c.d, c.cover, as));
    const sm::Section yy = About(c, true, y ? sm::TwoFaces(c.b, c.cover, as) : sm::Spread(c.b, c.cover, as, 10));
    EXPECT_GE(sm::Capacity(z, pu), 0.995 * meZ);
    EXPECT_GE(sm::Capacity(yy, pu), 0.995 * meY);
    // And no more than the axis that needs more asks of two faces.
    EXPECT_LE(p, std::max(TwoFaceNeed(c, false, pu, meZ), TwoFaceNeed(c, true, pu, meY)) + 0.05);
    if (mz == 1e3) tiny = p;
  }
  // The axial formula: (4800e3/320000 - 10)/(0.67 x 415 - 10) = 1.865 %,
  // 1.87 % at the 0.005 step.
  const double axial = Design(c, pu, 0, 0);
  EXPECT_NEAR(axial, 1.87, 1e-9);
  EXPECT_EQ(ColumnData.Faces, 4);
  EXPECT_GT(tiny, 0.85 * axial);  // a tiny moment no longer removes a third of the steel

  const Column short300{300, 600, 40, 2000, 2000, 2000, 25, 415};
  const double p = Design(short300, 2700e3, 0, 0);
  ASSERT_GT(ColumnData.Ast, 0);
  EXPECT_EQ(ColumnData.Ey, 20);  // what the report prints as ey/b: 0.067
  EXPECT_EQ(ColumnData.Faces, 2);
  EXPECT_EQ(ColumnData.DesignCase, 1);
  const double need = TwoFaceNeed(short300, true, 2700e3, 2700e3 * 20);
  EXPECT_NEAR(need, 2.0, 0.1);
  EXPECT_GE(p, need - 0.01);
}

// 25.4 on four faces, the minimum eccentricity about one axis at a time: the
// short 300 x 300 column (L 3 m: e = 20 mm = 0.067 b both ways), M25, Fe415,
// covers 40, under 1500 kN, worked with the six-row bar model of the design
// by the independent model. With no moment each check is one axis alone
// (Pu x 20 = 30 kN.m about z, then about y): 2.61 % where both minimums at
// once would ask 3.01 %. With Mz = 20 kN.m, less than Pu x 20, the check that
// governs is Mz with 30 kN.m about y by the interaction of 39.6: 2.81 %.
TEST(ColumnClauses, FourFacesTakeTheMinimumEccentricityOneAxisAtATime) {
  const Column c{300, 300, 40, 3000, 3000, 3000, 25, 415};
  const double pu = 1500e3, me = pu * 20;
  ASSERT_EQ(Eccentricity(c.L, 300), 20);
  // The larger interaction sum of the two checks (one = true) or the sum
  // with both minimums at once, with the six rows at percentage p.
  auto interaction = [&](double p, double mz, bool one) {
    const double gross = c.b * c.d, as = p * gross / 100, puz = sm::Puz(c.fck, c.fy, gross, as);
    const sm::Section s{c.b, c.d, c.fck, c.fy, sm::SixRows(c.d, c.cover, as)};
    const double mu1 = sm::Capacity(s, pu), alpha = sm::Alpha(pu, puz);
    auto sum = [&](double z, double y) { return std::pow(z / mu1, alpha) + std::pow(y / mu1, alpha); };
    if (!one) return sum(std::max(mz, me), me);
    return std::max(sum(std::max(mz, me), 0), sum(mz, me));
  };
  auto need = [&](double mz, bool one) {
    double lo = 0, hi = 6;
    while (hi - lo > 0.001) {
      const double mid = (lo + hi) / 2;
      (interaction(mid, mz, one) <= 1 ? hi : lo) = mid;
    }
    return hi;
  };
  struct Case {
    double mz, one, both;  // the need by hand, one axis at a time and both at once (%)
  } cases[] = {{0, 2.61, 3.01}, {20e6, 2.81, 3.01}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mz);
    const double one = need(k.mz, true);
    EXPECT_NEAR(one, k.one, 0.01);
    EXPECT_NEAR(need(k.mz, false), k.both, 0.01);
    const double p = Design(c, pu, k.mz, 0);
    ASSERT_GT(ColumnData.Ast, 0);
    EXPECT_EQ(ColumnData.Faces, 4);
    EXPECT_GE(p, one - 0.005);
    EXPECT_LE(p, one + 0.015);
  }
}

// 25.1.2: short only below 12. The 300 x 600 column with ley = 3600 mm
// (ley/b = 12) gets the additional moment Pu b 12^2/2000 about y and the
// steel of ley = 3601 mm, not that of a short column.
TEST(ColumnClauses, SlendernessRatioOfTwelveIsSlender) {
  auto steel = [](double leffB) {
    return Design({300, 600, 40, 4000, leffB, 3600, 30, 415}, 1620e3, 150e6, 60e6);
  };
  const double at12 = steel(3600), above = steel(3601), below = steel(3599);
  EXPECT_NEAR(at12, above, 0.02);
  EXPECT_GT(at12, below + 0.1);
  steel(3600);
  EXPECT_GT(ColumnData.MaddY, 0);
  EXPECT_LE(ColumnData.MaddY * 1.5, 1620e3 * 300 * 144 / 2000 + 1);
}

// Pb of 39.7.1.1 beyond SP 16 Table 60 (d'/D 0.04, 0.275) by strain
// compatibility, against the model with the same bar rows; inside the table
// the table agrees with the model within 1 %.
TEST(ColumnClauses, BalancedLoadForAnyCoverRatio) {
  struct Case {
    int faces;
    double fy, cover;
  } cases[] = {{2, 415, 40}, {2, 500, 275}, {4, 415, 275}, {4, 500, 40}, {2, 415, 100}, {4, 500, 150}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.faces << " faces Fe" << k.fy << " d'/D " << k.cover / 1000);
    column_test::SetColumn({1000, 1000, k.cover, 3000, 3000, 3000, 20, k.fy});
    ColumnData.Faces = k.faces;
    ColumnData.BarRows = k.faces == 2 ? 2 : 6;
    const double p = 2, as = p * 1e6 / 100;
    double pbz = 0, pby = 0;
    GetPb(p, &pbz, &pby);
    const sm::Section s{1000, 1000, 20, k.fy,
                        k.faces == 2 ? sm::TwoFaces(1000, k.cover, as) : sm::SixRows(1000, k.cover, as)};
    const double model = sm::BalancedLoad(s);
    EXPECT_NEAR(pbz, model, 0.01 * model);
    EXPECT_NEAR(pby, pbz, 1e-6 * model);
    EXPECT_GT(pbz, 0);
  }
}

// The reduction factor k = (Puz - Pu)/(Puz - Pb) of 39.7.1.1 is never below
// 0: a slender 350 x 350 column under 2177 kN is designed where Puz exceeds
// the load, with its additional moments whole or reduced, never subtracted,
// and the section at the steel found meets the interaction of 39.6 by the
// model. A load that reaches Puz at the maximum steel is refused.
TEST(ColumnClauses, SlenderReductionNeverBelowZeroAndPuzRefused) {
  const Column c{350, 350, 40, 4000, 4500, 4500, 20, 415, 6};
  const double pu = 2177e3;
  const double p = Design(c, pu, 0, 0);
  ASSERT_GT(ColumnData.Ast, 0);
  EXPECT_EQ(ColumnData.Faces, 4);
  const double gross = c.b * c.d, as = p * gross / 100;
  const double puz = sm::Puz(c.fck, c.fy, gross, as);
  EXPECT_GT(puz, pu);
  EXPECT_GE(ColumnData.MaddZ, 0);
  EXPECT_GE(ColumnData.MaddY, 0);
  // By the model: k from its own Pb and Puz, then the interaction with the
  // minimum eccentricity about one axis at a time (25.4), both additional
  // moments in each check.
  const double madd = pu * 350 * std::pow(4500.0 / 350, 2) / 2000;
  const sm::Section s{c.b, c.d, c.fck, c.fy, sm::SixRows(c.d, c.cover, as)};
  const double k = std::clamp((puz - pu) / (puz - sm::BalancedLoad(s)), 0.0, 1.0);
  const double md = pu * Eccentricity(c.L, 350) + k * madd;
  const double mu1 = sm::Capacity(s, pu);
  ASSERT_GT(mu1, 0);
  const double alpha = sm::Alpha(pu, puz);
  EXPECT_LE(std::pow(md / mu1, alpha) + std::pow(k * madd / mu1, alpha), 1.03);

  // Pu above 0.45 fck Ac + 0.75 fy Asc at 6 %: no design.
  EXPECT_GT(pu * 1.6, sm::Puz(c.fck, c.fy, gross, 0.06 * gross));
  Design(c, pu * 1.6, 0, 0);
  EXPECT_EQ(ColumnData.Ast, 0);
  Design(c, pu * 1.6, 30e6, 20e6);
  EXPECT_EQ(ColumnData.Ast, 0);
}

// The 600 x 200 column (d'/D 0.275), M40, slender about z, biaxially bent:
// the steel found meets 39.6 by the model with k from the model's Pb.
TEST(ColumnClauses, BiaxialColumnBeyondTheTableMeetsTheInteraction) {
  const Column c{600, 200, 55, 4400, 3920, 3610, 40, 415};
  const double pu = 830e3, mz = 29.9e6, my = 35.2e6;
  const double p = Design(c, pu, mz, my);
  ASSERT_GT(ColumnData.Ast, 0);
  ASSERT_EQ(ColumnData.Faces, 4);
  auto interaction = [&](double percent) {
    const double gross = c.b * c.d, as = percent * gross / 100;
    const double puz = sm::Puz(c.fck, c.fy, gross, as);
    const sm::Section z{c.b, c.d, c.fck, c.fy, sm::SixRows(c.d, c.cover, as)};
    const sm::Section y{c.d, c.b, c.fck, c.fy, sm::SixRows(c.b, c.cover, as)};
    const double k = std::clamp((puz - pu) / (puz - sm::BalancedLoad(z)), 0.0, 1.0);
    const double mdz = std::max(mz, pu * Eccentricity(c.L, c.d)) + k * pu * c.d * std::pow(c.leffD / c.d, 2) / 2000;
    const double mdy = std::max(my, pu * Eccentricity(c.L, c.b));
    const double alpha = sm::Alpha(pu, puz);
    return std::pow(mdz / sm::Capacity(z, pu), alpha) + std::pow(mdy / sm::Capacity(y, pu), alpha);
  };
  EXPECT_LE(interaction(p), 1.02);
  EXPECT_GT(interaction(p - 0.05), 1.0);
}

}  // namespace
