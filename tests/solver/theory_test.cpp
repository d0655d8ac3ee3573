// The analysis against closed-form solutions of beams on an elastic
// foundation, equilibrium and shape checks, and the band solver against dense
// elimination.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "analysis.h"
#include "footing_model.h"

namespace {

using padsolve::SolverResultRecord;
using solver_test::FootingModel;
using solver_test::Nodes;
using solver_test::Solve;

const SolverResultRecord& At(const padsolve::RunOutput& r, int element, int station) {
  return r.results.at(static_cast<size_t>(element - 1) * 11 + station);
}

// Largest magnitudes of settlement, moment and shear over every station.
struct Scale {
  double y = 0, M = 0, V = 0;
};
Scale ScaleOf(const padsolve::RunOutput& r) {
  Scale s;
  for (const auto& rec : r.results) {
    s.y = std::max(s.y, std::fabs(rec.Deflection));
    s.M = std::max(s.M, std::fabs(rec.MomentL));
    s.V = std::max(s.V, std::fabs(rec.Shear));
  }
  return s;
}

// The numbers of the member-force rows of a report (element numbers left out).
std::vector<double> MemberForceRows(const std::string& report) {
  std::vector<double> v;
  size_t at = report.find(" Element  Axl Force");
  const size_t end = report.find("*** PRESSURE");
  at = report.find("\r\n\r\n", at) + 4;
  while (at < end) {
    const size_t eol = report.find("\r\n", at);
    const std::string line = report.substr(at, eol - at);
    at = eol + 2;
    if (line.empty()) break;
    const char* p = line.c_str();
    char* next = nullptr;
    std::strtol(p, &next, 10);
    for (int k = 0; k < 6; ++k) {
      p = next;
      v.push_back(std::strtod(p, &next));
    }
  }
  return v;
}

double Lambda(const FootingModel& m) { return std::pow(m.kf() / (4.0 * m.E * m.I), 0.25); }

// Free-free beam of finite length with a central load (Hetényi's closed forms).
TEST(SolverTheory, FiniteFreeBeamWithCentralLoadMatchesHetenyi) {
  for (double k : {2000.0, 20000.0, 200000.0}) {
    SCOPED_TRACE(k);
    FootingModel m;
    const double L = 6.0, P = 1000.0;
    m.k = k;
    m.x = Nodes(L, 2);
    m.loads = {{2, P, 0.0}};
    const auto r = Solve(m);
    ASSERT_TRUE(r.complete) << r.console;
    const double lam = Lambda(m), lL = lam * L, kf = m.kf();
    const double den = std::sinh(lL) + std::sin(lL);
    const double yCentre = P * lam / (2 * kf) * (std::cosh(lL) + std::cos(lL) + 2) / den;
    const double yEnd = 2 * P * lam / kf * std::cosh(lL / 2) * std::cos(lL / 2) / den;
    const double mCentre = P / (4 * lam) * (std::cosh(lL) - std::cos(lL)) / den;
    EXPECT_NEAR(At(r, 1, 10).Deflection, yCentre, 1e-9 * yCentre);
    EXPECT_NEAR(At(r, 1, 0).Deflection, yEnd, 1e-9 * yCentre);
    EXPECT_NEAR(At(r, 2, 10).Deflection, yEnd, 1e-9 * yCentre);
    EXPECT_NEAR(std::fabs(At(r, 1, 10).MomentL), mCentre, 1e-7 * mCentre);
  }
}

// A long beam under a point load behaves as an infinite one: y = Pλ/2kf, M = P/4λ.
TEST(SolverTheory, LongBeamUnderPointLoad) {
  FootingModel m;
  const double P = 800.0;
  m.x = Nodes(40.0, 40);
  m.loads = {{21, P, 0.0}};
  const auto r = Solve(m);
  ASSERT_TRUE(r.complete) << r.console;
  const double lam = Lambda(m);
  ASSERT_GT(lam * 20.0, 5.0);
  EXPECT_NEAR(At(r, 20, 10).Deflection, P * lam / (2 * m.kf()), 1e-4 * P * lam / (2 * m.kf()));
  EXPECT_NEAR(std::fabs(At(r, 20, 10).MomentL), P / (4 * lam), 1e-4 * P / (4 * lam));
  // The infinite beam's settlement shape half a wavelength away.
  const double x = 2.5, y = P * lam / (2 * m.kf()) * std::exp(-lam * x) * (std::cos(lam * x) + std::sin(lam * x));
  EXPECT_NEAR(At(r, 23, 5).Deflection, y, 1e-4 * P * lam / (2 * m.kf()));
}

// A very stiff footing on a soft foundation presses the soil like a rigid body.
TEST(SolverTheory, RigidLimitGivesUniformOrLinearPressure) {
  FootingModel m;
  m.E = 2.5e11;
  m.k = 20.0;
  const double L = 6.0;
  {
    m.x = {0.0, 1.5, 4.5, 6.0};
    m.loads = {{2, 500.0, 0.0}, {3, 500.0, 0.0}};
    const auto r = Solve(m);
    ASSERT_TRUE(r.complete) << r.console;
    ASSERT_LT(Lambda(m) * L, 0.05);
    for (const auto& rec : r.results) EXPECT_NEAR(rec.Pressure, 1000.0 / L, 1e-3 * 1000.0 / L);
  }
  {
    const double P = 600.0, xp = 2.0, e = xp - L / 2;
    m.x = Nodes(L, 3);
    m.loads = {{2, P, 0.0}};
    const auto r = Solve(m);
    ASSERT_TRUE(r.complete) << r.console;
    for (int el = 1; el <= 3; ++el)
      for (int s = 0; s <= 10; ++s) {
        const double x = m.x[el - 1] + 0.2 * s;
        const double p = P / L + 12.0 * P * e * (x - L / 2) / (L * L * L);
        EXPECT_NEAR(At(r, el, s).Pressure, p, 2e-3 * P / L) << el << " " << s;
      }
  }
}

// Soil reaction balances the loads in force and moment; free ends carry no
// moment or shear; settlement, pressure and moment are continuous at nodes and
// the shear steps by the nodal load.
TEST(SolverTheory, EquilibriumAndShape) {
  FootingModel m;
  m.x = {0.0, 0.8, 3.0, 5.5, 6.3};
  m.loads = {{2, 800.0, 0.0}, {3, 1200.0, 0.0}, {4, 600.0, 0.0}};
  m.elementLoads = {{2, 30.0, 0.0}, {3, 0.0, 100.0}};
  const auto r = Solve(m);
  ASSERT_TRUE(r.complete) << r.console;
  double force = 0.0, moment = 0.0;
  for (int el = 1; el <= 4; ++el) {
    const double h = (m.x[el] - m.x[el - 1]) / 10.0;
    for (int s = 0; s <= 10; ++s) {
      const double w = (s == 0 || s == 10) ? 1.0 : (s % 2 ? 4.0 : 2.0);
      const double x = m.x[el - 1] + h * s;
      force += w * h / 3.0 * At(r, el, s).Pressure;
      moment += w * h / 3.0 * At(r, el, s).Pressure * x;
    }
  }
  const double total = 800 + 1200 + 600 + 30 * 2.2 + 100;
  const double about0 = 800 * 0.8 + 1200 * 3.0 + 600 * 5.5 + 30 * 2.2 * 1.9 + 100 * 4.25;
  EXPECT_NEAR(force, total, 1e-5 * total);
  EXPECT_NEAR(moment, about0, 1e-5 * about0);

  EXPECT_NEAR(At(r, 1, 0).MomentL, 0.0, 1e-3);
  EXPECT_NEAR(At(r, 1, 0).Shear, 0.0, 1e-3);
  EXPECT_NEAR(At(r, 4, 10).MomentL, 0.0, 1e-3);
  EXPECT_NEAR(At(r, 4, 10).Shear, 0.0, 1e-3);
  const double nodal[] = {800, 1200, 600};
  const Scale sc = ScaleOf(r);
  for (int el = 1; el <= 3; ++el) {
    const auto& a = At(r, el, 10);
    const auto& b = At(r, el + 1, 0);
    EXPECT_NEAR(a.Deflection, b.Deflection, 1e-7 * sc.y);
    EXPECT_NEAR(a.Pressure, b.Pressure, 1e-7 * sc.y * m.kf());
    EXPECT_NEAR(a.MomentL, b.MomentL, 1e-6 * sc.M);
    EXPECT_NEAR(std::fabs(a.Shear - b.Shear), nodal[el - 1], 1e-6 * sc.V);
  }
}

// The model of `f` taken through the analysis steps of a run, for
// BalanceOfSoil (a run keeps its model to itself).
padsolve::Model Solved(const FootingModel& f) {
  padsolve::Model m;
  const int n = static_cast<int>(f.x.size());
  m.NNODE = n;
  m.NMEMB = n - 1;
  m.NMATL = 1;
  m.Size(n, n - 1, 1);
  for (int i = 1; i <= n; ++i) m.x[i] = f.x[static_cast<size_t>(i - 1)];
  for (int e = 1; e < n; ++e) m.elements[e] = padsolve::Element{e, e + 1, 1, 2};
  padsolve::Material& mt = m.materials[1];
  mt.E = f.E;
  mt.I = f.I;
  mt.A = f.A;
  mt.B = f.B;
  mt.D = f.D;
  mt.k = f.k;
  mt.footingBreadth = f.breadth;
  mt.kf = f.kf();
  padsolve::DesignData& d = m.design;
  d.fy = f.fy;
  d.fck = f.fck;
  d.topCover = f.topCover;
  d.bottomCover = f.bottomCover;
  d.side1 = f.side1;
  d.side2 = f.side2;
  d.ftgType = f.type;
  d.footingBreadth = f.breadth;
  d.footingDepth = f.depth;
  d.sf = f.sf;
  padsolve::BuildRestraints(m);
  padsolve::EQNUMB(m);
  padsolve::NEQCNT(m);
  padsolve::BANDWID(m);
  padsolve::ZEROBAND(m);
  padsolve::STIFFRJ(m);
  EXPECT_EQ(padsolve::GAUSRED(m), 0);
  m.LOADV.assign(static_cast<size_t>(m.NEQNS), 0.0);
  for (const auto& l : f.loads) {
    const double load[3] = {0.0, l.fy, l.mz};
    padsolve::ApplyNodalLoad(m, l.node, load);
  }
  for (const auto& l : f.elementLoads) m.elementLoads.push_back({l.element, 0.0, l.udly, 0.0, l.cony});
  padsolve::ApplyElementLoads(m);
  padsolve::BKSUB(m);
  return m;
}

// A run judges its own results: the soil's reaction must balance the loads
// (force, and moment about the left end) within 0.5 %. Up to the longest
// element a run accepts (lambda L = 25) every model balances far inside that,
// with nodal moments and element loads; well past it the station values are
// noise and the run refuses the element before solving. A soil so soft that
// the element's terms cancel to noise inside the limit is refused by the
// balance itself, with nothing kept.
TEST(SolverTheory, SoilReactionBalancesTheLoadsOrTheRunFails) {
  for (double longest : {0.05, 0.5, 2.0, 8.0, 16.0, 24.9, 45.0}) {
    SCOPED_TRACE(longest);
    FootingModel f;
    f.loads = {{2, -900.0, 40.0}, {3, -1300.0, -25.0}};
    f.elementLoads = {{2, -20.0, -150.0}};
    const double s = longest / Lambda(f);
    f.x = {0.0, 0.2 * s, 1.2 * s, 1.5 * s};
    const padsolve::SoilBalance b = padsolve::BalanceOfSoil(Solved(f));
    const double off = std::max(std::fabs(b.reaction - b.load) / b.forceScale,
                                std::fabs(b.reactionMoment - b.loadMoment) / b.momentScale);
    const auto r = Solve(f);
    if (longest < 25.0) {
      EXPECT_LT(off, 5e-4);
      EXPECT_TRUE(r.complete) << r.console;
    } else {
      EXPECT_GT(off, 5e-3);
      EXPECT_FALSE(r.complete);
      EXPECT_NE(r.console.find("exceeds 25, beyond which its results lose the balance of the loads"),
                std::string::npos)
          << r.console;
    }
  }
  FootingModel soft;
  soft.x = {0.0, 0.5, 4.5, 5.0};
  soft.k = 1e-8;  // kN/m3: the reaction comes out at ten times the loads
  soft.loads = {{2, -1000.0, 0.0}, {3, -1000.0, 0.0}};
  const auto r = Solve(soft);
  EXPECT_FALSE(r.complete);
  EXPECT_TRUE(r.results.empty());
  EXPECT_NE(r.console.find("The soil reaction does not balance the loads"), std::string::npos) << r.console;
}

// A run first judges the balance from estimates of the settlement and sums
// it exactly only where they leave the judgement in doubt. The estimate must
// never pass what the exact sum fails, even by a hair: judged at a tolerance
// just under the exact sum's own imbalance it never passes. At the run's
// tolerance it decides an ordinary footing by itself.
TEST(SolverTheory, BalanceEstimateNeverPassesWhatTheSumFails) {
  struct Case {
    const char* name;
    double longest;  // lambda L of the longest element
    bool midSpanLoads, moments;
  };
  const Case cases[] = {
      {"short stiff elements", 0.05, false, false}, {"moments at the nodes", 2.0, false, true},
      {"mid-span loads", 8.0, true, false},         {"long elements", 16.0, true, true},
      {"near the longest a run takes", 24.9, true, true}, {"past it", 45.0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FootingModel f;
    f.loads = {{2, -900.0, c.moments ? 40.0 : 0.0}, {3, -1300.0, c.moments ? -25.0 : 0.0}};
    f.elementLoads = {{2, -20.0, c.midSpanLoads ? -150.0 : 0.0}, {3, 12.0, c.midSpanLoads ? 80.0 : 0.0}};
    const double s = c.longest / Lambda(f);
    f.x = {0.0, 0.2 * s, 1.2 * s, 1.5 * s};
    const padsolve::Model m = Solved(f);
    const padsolve::SoilBalance b = padsolve::BalanceOfSoil(m);
    const double off = std::max(std::fabs(b.reaction - b.load) / b.forceScale,
                                std::fabs(b.reactionMoment - b.loadMoment) / b.momentScale);
    ASSERT_GT(off, 0.0);
    const double under = off * (1.0 - 0x1p-40);
    ASSERT_FALSE(b.Holds(under));
    EXPECT_FALSE(padsolve::SoilSurelyBalances(m, under));
    const bool surely = padsolve::SoilSurelyBalances(m, 0.005);
    EXPECT_EQ(surely, c.longest <= 16.0);
    EXPECT_TRUE(!surely || b.Holds(0.005));
  }
  // Without loads there is nothing to judge, as BalanceOfSoil's scales say.
  FootingModel unloaded;
  unloaded.x = Nodes(3.0, 3);
  EXPECT_TRUE(padsolve::SoilSurelyBalances(Solved(unloaded), 0.005));
}

// A run keeps the basis of each recurring lambda L and takes the stations of
// every later element of that span from it: the stations are those each
// element gives on its own, to the bit, whether or not a mid-span load
// takes its solution at the mirrored points, and whether the memo keeps a
// span's basis from its second element or, knowing the model, from its
// first.
TEST(SolverTheory, StationsOfRecurringSpansAreTheirOwn) {
  FootingModel f;
  f.x = {0.0, 1.5, 3.0, 5.0, 6.5, 8.0, 10.0, 11.5, 13.0};  // spans of 1.5 and 2 m in turn, exact
  for (int n = 1; n <= 9; ++n) f.loads.push_back({n, n % 2 ? -700.0 : -300.0, n % 3 ? 0.0 : 35.0});
  for (int e = 1; e <= 8; ++e) f.elementLoads.push_back({e, -10.0 * e, e % 3 ? -60.0 * e : 0.0});
  const padsolve::Model m = Solved(f);
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  const auto same = [&](const padsolve::SectionSteel& a, const padsolve::SectionSteel& b) {
    return bits(a.Ast) == bits(b.Ast) && bits(a.pt) == bits(b.pt) && bits(a.Asc) == bits(b.Asc) &&
           bits(a.pc) == bits(b.pc) && a.inadequate == b.inadequate;
  };
  padsolve::SpanMemo second, first(m);
  for (padsolve::SpanMemo* memo : {&second, &first}) {
    for (int e = 1; e <= 8; ++e) {
      SCOPED_TRACE(e);
      const padsolve::ElementQuantities q = padsolve::ElementProps(m, e);
      const auto kept = padsolve::ElementStations(m, q, e, memo);
      const auto own = padsolve::ElementStations(m, q, e);
      for (size_t s = 0; s < own.size(); ++s) {
        const padsolve::StationResult &a = kept[s], &b = own[s];
        const double va[] = {a.y, a.p, a.sbc, a.M, a.MT, a.V, a.Md, a.tauc, a.tauv, a.Vus};
        const double vb[] = {b.y, b.p, b.sbc, b.M, b.MT, b.V, b.Md, b.tauc, b.tauv, b.Vus};
        for (size_t k = 0; k < std::size(va); ++k) EXPECT_EQ(bits(va[k]), bits(vb[k])) << s << " " << k;
        EXPECT_TRUE(same(a.longitudinal, b.longitudinal) && same(a.transverse, b.transverse)) << s;
        EXPECT_EQ(a.xl, b.xl);
      }
    }
  }
}

// A run seeks a turning point between the samples only where it could
// change its station's design: not where it cannot outdo the samples, nor
// where the minimum steel governs on the same face whatever it comes to.
// Every station is then what seeking every turning point gives, to the bit,
// but for the designed moment where such a search was spared: it keeps its
// face. Footings from light loads (the minimum governing) to heavy ones
// (steel above it, the compression steel needed), short and long elements,
// with and without mid-span loads and nodal moments.
TEST(SolverTheory, SparedTurningPointsChangeNoStation) {
  struct Case {
    const char* name;
    int type;        // 1 under a connecting beam, 0 a flat slab
    double longest;  // lambda L of the longest element
    double load;     // kN at the first column
    bool midSpan, moments;
  };
  const Case cases[] = {
      {"light, short elements", 1, 2.0, 60.0, false, false},
      {"light, mid-span loads", 1, 8.0, 150.0, true, true},
      {"moderate, long elements", 1, 16.0, 900.0, true, true},
      {"heavy, near the longest", 1, 24.5, 4000.0, true, false},
      {"very heavy", 1, 12.0, 30000.0, false, true},
      {"flat slab, light", 0, 6.0, 200.0, true, true},
      {"flat slab, heavy", 0, 20.0, 9000.0, true, true},
  };
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  const auto same = [&](const padsolve::SectionSteel& a, const padsolve::SectionSteel& b) {
    return bits(a.Ast) == bits(b.Ast) && bits(a.pt) == bits(b.pt) && bits(a.Asc) == bits(b.Asc) &&
           bits(a.pc) == bits(b.pc) && a.inadequate == b.inadequate;
  };
  int spared = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FootingModel f;
    f.type = c.type;
    const double s = c.longest / Lambda(f);
    f.x = {0.0, 0.2 * s, 1.2 * s, 1.5 * s};
    const double moment = c.moments ? 0.05 * c.load * s : 0.0;
    f.loads = {{2, -c.load, moment}, {3, -1.3 * c.load, -0.5 * moment}};
    f.elementLoads = {{1, -0.01 * c.load / s, 0.0},
                      {2, -0.02 * c.load / s, c.midSpan ? -0.3 * c.load : 0.0},
                      {3, 0.0, c.midSpan ? -0.1 * c.load : 0.0}};
    const padsolve::Model m = Solved(f);
    for (int e = 1; e <= m.NMEMB; ++e) {
      SCOPED_TRACE(e);
      const padsolve::ElementQuantities q = padsolve::ElementProps(m, e);
      const auto needed = padsolve::ElementStations(m, q, e, nullptr, padsolve::TurningPoints::Needed);
      const auto every = padsolve::ElementStations(m, q, e, nullptr, padsolve::TurningPoints::Every);
      for (size_t k = 0; k < every.size(); ++k) {
        const padsolve::StationResult &a = needed[k], &b = every[k];
        const double va[] = {a.y, a.p, a.sbc, a.M, a.MT, a.V, a.tauc, a.tauv, a.Vus};
        const double vb[] = {b.y, b.p, b.sbc, b.M, b.MT, b.V, b.tauc, b.tauv, b.Vus};
        for (size_t v = 0; v < std::size(va); ++v) EXPECT_EQ(bits(va[v]), bits(vb[v])) << k << " " << v;
        EXPECT_TRUE(same(a.longitudinal, b.longitudinal) && same(a.transverse, b.transverse)) << k;
        EXPECT_EQ(a.Md < 0.0, b.Md < 0.0) << k;
        if (bits(a.Md) != bits(b.Md)) ++spared;
      }
    }
  }
  // The minimum steel spared some search whose peak outdoes its samples.
  EXPECT_GT(spared, 0);
}

TEST(SolverTheory, SymmetricModelGivesSymmetricResults) {
  FootingModel m;
  m.x = {0.0, 0.7, 3.2, 5.7, 6.4};
  m.loads = {{2, 900.0, 0.0}, {3, 400.0, 0.0}, {4, 900.0, 0.0}};
  const auto r = Solve(m);
  ASSERT_TRUE(r.complete) << r.console;
  const Scale sc = ScaleOf(r);
  for (int el = 1; el <= 4; ++el)
    for (int s = 0; s <= 10; ++s) {
      const auto& a = At(r, el, s);
      const auto& b = At(r, 5 - el, 10 - s);
      EXPECT_NEAR(a.Deflection, b.Deflection, 1e-7 * sc.y);
      EXPECT_NEAR(a.MomentL, b.MomentL, 1e-6 * sc.M);
      EXPECT_NEAR(a.Shear, -b.Shear, 1e-6 * sc.V);
    }
}

// A load at mid-span of an element acts as a nodal load at a node that splits
// the element there; a uniform load given in two records acts as their sum.
TEST(SolverTheory, ElementLoadsMatchEquivalentModels) {
  FootingModel whole, split;
  whole.x = {0.0, 4.0};
  whole.elementLoads = {{1, 0.0, 500.0}};
  split.x = {0.0, 2.0, 4.0};
  split.loads = {{2, 500.0, 0.0}};
  const auto a = Solve(whole), b = Solve(split);
  ASSERT_TRUE(a.complete && b.complete) << a.console << b.console;
  const Scale sc = ScaleOf(b);
  for (int s = 0; s <= 10; ++s) {
    const auto& wa = At(a, 1, s);
    const auto& sb = s <= 5 ? At(b, 1, 2 * s) : At(b, 2, 2 * s - 10);
    EXPECT_NEAR(wa.Deflection, sb.Deflection, 1e-7 * sc.y) << s;
    EXPECT_NEAR(wa.MomentL, sb.MomentL, 1e-6 * sc.M) << s;
    if (s != 5) {
      EXPECT_NEAR(wa.Shear, sb.Shear, 1e-6 * sc.V) << s;
    }
  }

  FootingModel twice = split, once = split;
  twice.elementLoads = {{1, 10.0, 0.0}, {1, 20.0, 40.0}};
  once.elementLoads = {{1, 30.0, 40.0}};
  const auto t = Solve(twice), o = Solve(once);
  ASSERT_TRUE(t.complete && o.complete);
  ASSERT_EQ(t.results.size(), o.results.size());
  const Scale so = ScaleOf(o);
  for (size_t k = 0; k < t.results.size(); ++k) {
    EXPECT_NEAR(t.results[k].Deflection, o.results[k].Deflection, 1e-12 * so.y) << k;
    EXPECT_NEAR(t.results[k].MomentL, o.results[k].MomentL, 1e-9 * so.M) << k;
    EXPECT_NEAR(t.results[k].Shear, o.results[k].Shear, 1e-9 * so.V) << k;
  }
  // The member forces use both records as well.
  const auto ft = MemberForceRows(t.report), fo = MemberForceRows(o.report);
  ASSERT_EQ(ft.size(), 12u);
  ASSERT_EQ(fo.size(), 12u);
  for (size_t k = 0; k < ft.size(); ++k) EXPECT_NEAR(ft[k], fo[k], 1e-6 * 300) << k;
}

// With a very soft foundation the element is a prismatic beam.
TEST(SolverTheory, StiffnessAtSmallLambdaLIsPrismatic) {
  padsolve::Model m;
  m.NNODE = 2;
  m.NMEMB = 1;
  m.NMATL = 1;
  m.Size(2, 1, 1);
  m.x = {0.0, 0.0, 2.5};
  m.elements[1] = {1, 2, 1, 2};
  m.materials[1].E = 2.5e7;
  m.materials[1].I = 0.02;
  m.materials[1].A = 0.5;
  m.materials[1].kf = 1e-9;
  padsolve::BuildRestraints(m);
  padsolve::EQNUMB(m);
  const auto q = padsolve::ElementProps(m, 1);
  ASSERT_LT(q.Lam, 1e-3);
  const double EI = 2.5e7 * 0.02, L = 2.5;
  EXPECT_NEAR(q.R1, 4 * EI / L, 1e-6 * 4 * EI / L);
  EXPECT_NEAR(q.R2, 2 * EI / L, 1e-6 * 2 * EI / L);
  EXPECT_NEAR(q.T1, 12 * EI / (L * L * L), 1e-6 * 12 * EI / (L * L * L));
  EXPECT_NEAR(q.T2, 12 * EI / (L * L * L), 1e-6 * 12 * EI / (L * L * L));
  EXPECT_NEAR(q.C1, 6 * EI / (L * L), 1e-6 * 6 * EI / (L * L));
  EXPECT_NEAR(q.C2, 6 * EI / (L * L), 1e-6 * 6 * EI / (L * L));
  double K[6][6];
  padsolve::ElementStiffness(q, K);
  EXPECT_DOUBLE_EQ(K[1][2], -q.C1);
  EXPECT_DOUBLE_EQ(K[1][5], -q.C2);
  EXPECT_DOUBLE_EQ(K[2][4], q.C2);
  EXPECT_DOUBLE_EQ(K[4][5], q.C1);
  EXPECT_DOUBLE_EQ(K[0][3], -q.a);
  EXPECT_DOUBLE_EQ(K[0][1], 0.0);

  // kf = 4 EI gives λ = 1, so Λ = L: the quantities follow the material and
  // the length as they stand, whatever they were when formed before.
  m.materials[1].kf = 4 * EI;
  EXPECT_NEAR(padsolve::ElementProps(m, 1).Lam, 2.5, 1e-15);
  m.x[2] = 1.0;
  EXPECT_NEAR(padsolve::ElementProps(m, 1).Lam, 1.0, 1e-15);
}

// Banded Gauss reduction and back-substitution against dense elimination.
TEST(SolverBandSolver, MatchesDenseElimination) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  struct Case {
    int n, band;
  };
  for (const Case c : {Case{1, 0}, Case{5, 1}, Case{12, 3}, Case{30, 7}, Case{9, 8}}) {
    SCOPED_TRACE(c.n);
    std::vector<std::vector<double>> A(c.n, std::vector<double>(c.n, 0.0));
    for (int i = 0; i < c.n; ++i)
      for (int j = i; j < c.n && j <= i + c.band; ++j) A[i][j] = A[j][i] = (i == j) ? 0.0 : u(gen);
    for (int i = 0; i < c.n; ++i) {
      double sum = 1.0;
      for (int j = 0; j < c.n; ++j) sum += std::fabs(A[i][j]);
      A[i][i] = sum;
    }
    std::vector<double> f(c.n);
    for (double& v : f) v = u(gen);

    padsolve::Model m;
    m.NEQNS = c.n;
    m.NBAND = c.band;
    padsolve::ZEROBAND(m);
    for (int r = 1; r <= c.n; ++r)
      for (int t = 1; t <= c.band + 1 && r + t - 1 <= c.n; ++t) m.Band(r, t) = A[r - 1][r + t - 2];
    m.LOADV = f;
    ASSERT_EQ(padsolve::GAUSRED(m), 0);
    padsolve::BKSUB(m);

    auto D = A;
    auto g = f;
    for (int k = 0; k < c.n; ++k)
      for (int i = k + 1; i < c.n; ++i) {
        const double r = D[i][k] / D[k][k];
        for (int j = k; j < c.n; ++j) D[i][j] -= r * D[k][j];
        g[i] -= r * g[k];
      }
    std::vector<double> x(c.n);
    for (int i = c.n - 1; i >= 0; --i) {
      double s = g[i];
      for (int j = i + 1; j < c.n; ++j) s -= D[i][j] * x[j];
      x[i] = s / D[i][i];
    }
    for (int i = 0; i < c.n; ++i) EXPECT_NEAR(m.DISPV[i], x[i], 1e-12 * (1 + std::fabs(x[i])));
  }
}

// A vanishing pivot is reported with its equation, the last one included.
TEST(SolverBandSolver, ReportsTheFirstSingularPivot) {
  struct Case {
    double a11, a22, a12;
    int expected;
  };
  for (const Case& c : {Case{0.0, 1.0, 1.0, 1}, Case{1.0, 1.0, 1.0, 2}, Case{1.0, 2.0, 0.5, 0}}) {
    padsolve::Model m;
    m.NEQNS = 2;
    m.NBAND = 1;
    padsolve::ZEROBAND(m);
    m.Band(1, 1) = c.a11;
    m.Band(2, 1) = c.a22;
    m.Band(1, 2) = c.a12;
    EXPECT_EQ(padsolve::GAUSRED(m), c.expected);
  }
}

// A prescribed settlement is met to within the penalty's accuracy.
TEST(SolverBandSolver, FixedDisplacementIsImposedByPenalty) {
  FootingModel fm;
  fm.x = Nodes(4.0, 2);
  fm.loads = {{2, 300.0, 0.0}};
  std::string text = fm.Text();
  // Announce one fixed-displacement record and insert it after the sides line.
  text.replace(text.find("3 2 0 1"), 7, "3 2 1 1");
  const std::string sides = "0.8 0.8\n";
  text.insert(text.find(sides) + sides.size(), "1 0 0.01 0\n");
  const auto r = padsolve::Analyse(text, "x");
  ASSERT_TRUE(r.complete) << r.console << r.report;
  EXPECT_NEAR(r.results[0].Deflection, 0.01, 1e-6);
  EXPECT_NE(r.report.find("NODES AT WHICH THE VALUE OF DISPLACEMENTS ARE FIXED"), std::string::npos);
}

}  // namespace
