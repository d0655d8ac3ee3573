// The isolated footing's Design without its page: hand-worked footings in the
// three unit systems, the update path and every message.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "footing_design.h"
#include "footing_fixture.h"
#include "footing_run.h"
#include "input_table.h"
#include "services.h"

using namespace pages;
using namespace footing_test;

namespace {

struct Designer {
  FootSettingsRecord st = FootSettings;
  FootDataRecord data = FootData;

  FootingOutcome Design(const FootingInputs& in, int u, bool pending = true, const FootingShown& shown = {}) {
    EXPECT_EQ(in.units, u);
    return RunFootingDesign(in, shown, pending, st, data);
  }
  // The result edits as Design left them.
  static FootingShown Shown(const FootingResults& r) { return {r.lz, r.ly, r.depthProvided, r.barsZ, r.barsY}; }
};

// IS 456 Annex G: M = 0.87 fy Ast d (1 - Ast fy / (b d fck)), the smaller root.
double AnnexG(double M, double b, double d, double fck, double fy) {
  const double a = 0.87 * fy * fy / (b * fck), c = 0.87 * fy * d;
  return (c - std::sqrt(c * c - 4 * a * M)) / (2 * a);
}

constexpr double kR = 0.36 * 20 * 0.48 * (1 - 0.416 * 0.48);  // M20, Fe415: 2.7659

// IS 456 Table 19 in the SP 16 form: tau_c for pt percent (at most 3).
double TauC(double pt, double fck) {
  pt = std::min(pt, 3.0);
  const double beta = std::max(0.8 * fck / (6.89 * pt), 1.0);
  return 0.85 * std::sqrt(0.8 * fck) * (std::sqrt(1 + 5 * beta) - 1) / (6 * beta);
}

// The factored soil pressure under a footing Lz x Ly, varying linearly with
// the eccentricities: q (1 + 12 ez z / Lz^2 + 12 ey y / Ly^2) at (z, y) from
// the centre. The load and moment of the pressure over the part of the plan
// beyond a section are summed over small cells, by hand as it were.
struct LinearPressure {
  double P, psf, ez, ey, Lz, Ly;

  double At(double z, double y) const {
    return P * psf / (Lz * Ly) * (1 + 12 * ez * z / (Lz * Lz) + 12 * ey * y / (Ly * Ly));
  }
  // Load and moment about the section of the part beyond it. along: 0 for a
  // section across Ly at z = at, 1 for one across Lz at y = at; side +1 the
  // part towards +z (+y), -1 towards -z (-y).
  struct Forces {
    double load = 0, moment = 0;
  };
  Forces Beyond(int along, double at, int side) const {
    const double length = along == 0 ? Lz : Ly, width = along == 0 ? Ly : Lz;
    const double edge = side * length / 2;
    const int n = 400;
    const double dl = (edge - at) / n, dw = width / n;
    Forces f;
    for (int i = 0; i < n; ++i) {
      const double t = at + (i + 0.5) * dl;
      for (int j = 0; j < n; ++j) {
        const double w = -width / 2 + (j + 0.5) * dw;
        const double q = along == 0 ? At(t, w) : At(w, t);
        const double area = std::fabs(dl) * dw;
        f.load += q * area;
        f.moment += q * area * std::fabs(t - at);
      }
    }
    return f;
  }
};

}  // namespace

// By hand: net 230 - 20 x 1.5 = 200 kN/m2. L0 = sqrt(1.1 x 1000 / 200) =
// 2.3452 m, rounded to 2346 and then to 2350 mm. Factored pressure q =
// 1500 / 2.35^2 = 271.62 kN/m2; projection 975 mm; M = 2.35 x 0.975^2 / 2 x
// 271.62 = 303.39 kNm; bending depth sqrt(M / (2.7659 x 2350)) = 216.05 mm.
// One-way shear first holds at d = 454 mm (pt 0.180 %, tau_c 0.3117 >
// tau_v 271.62e-3 x (975 - 454) / 454 = 0.3117); punching on the section at
// d/2 from the faces first holds at d = 382: tau_v = 0.27162 (2350^2 - 782^2)
// / (4 x 782 x 382) = 1.116 < 1.118 (1.121 at 381). Ast = 1923 mm2 (Annex G), 17 or 18 bars of 12 mm (17.0 at d = 454); overall depth
// d + 50 + 12 + 6. Service corner pressure 1.1 x 1000 / 2.35^2 = 199.19 kN/m2.
TEST(FootingRun, ConcentricSquareFootingByHandInEveryUnitSystem) {
  FootingResults first;
  for (int u : {UNITS_N_MM, UNITS_KN_M, UNITS_KG_CM}) {
    Designer run;
    const FootingOutcome o = run.Design(Concentric(u), u);
    ASSERT_FALSE(o.status.stopped) << u;
    EXPECT_TRUE(o.saveable);
    EXPECT_TRUE(o.status.NoteIds().empty());
    const FootingResults& r = o.results;
    EXPECT_EQ(r.lz, 2350) << u;
    EXPECT_EQ(r.ly, 2350) << u;
    // Soil pressures in the typed pressure unit.
    for (float q : r.corner) EXPECT_NEAR(q, Pressure(0.19919f, u), Pressure(2e-5f, u)) << u;
    EXPECT_NEAR(r.qav, Pressure(0.27162f / 1.5f, u), Pressure(2e-5f, u));
    EXPECT_NEAR(r.momentDepth, 216.05f, 0.1);
    EXPECT_GE(r.shearDepth, 454);
    EXPECT_LE(r.shearDepth, 456);  // the search climbs 2 mm a pass when both directions fail
    EXPECT_EQ(r.punchingDepth, 382) << u;
    EXPECT_EQ(r.effDepthRequired, r.shearDepth);
    EXPECT_EQ(r.depthRequired, r.effDepthRequired + 50 + 12 + 6);
    EXPECT_EQ(r.depthProvided, r.depthRequired);  // no round-off step
    const double ast = AnnexG(303.39e6, 2350, r.effDepthRequired, 20, 415);
    EXPECT_NEAR(r.astZ, ast, 3);
    EXPECT_EQ(r.astY, r.astZ);
    EXPECT_EQ(r.barsZ, static_cast<int>(std::ceil(r.astZ / (3.1415927f / 4 * 144))));
    EXPECT_GE(r.barsZ, 17);
    EXPECT_LE(r.barsZ, 18);
    EXPECT_FLOAT_EQ(r.steelZ, 3.1415927f / 4 * 144 * r.barsZ);  // 113.1 mm2 per bar
    EXPECT_GE(r.steelZ, r.astZ);
    EXPECT_EQ(r.ez, 0);
    EXPECT_EQ(r.ey, 0);
    // Identical in every unit system.
    if (u == UNITS_N_MM) {
      first = r;
    } else {
      EXPECT_EQ(r.lz, first.lz);
      EXPECT_EQ(r.depthProvided, first.depthProvided);
      EXPECT_EQ(r.barsZ, first.barsZ);
      EXPECT_EQ(r.barsY, first.barsY);
      EXPECT_NEAR(r.astZ, first.astZ, 1);
    }
  }
}

// By hand on the plan the design found: Ez = 80e6 / 800e3 = 100 mm, Ey =
// 50 mm; corners q (1 + 6 ez/Lz - 6 ey/Ly) ... (order A, B, C, D) within
// the net capacity and all in contact. The moments at the column faces and
// the one-way shear at d from them are those of the linear pressure over the
// whole part of the footing beyond each section (IS 456 34.2.3.1, 34.2.4.1);
// the heavier side of each direction governs.
TEST(FootingRun, EccentricBiaxialFootingByHandInEveryUnitSystem) {
  FootingResults first;
  for (int u : {UNITS_N_MM, UNITS_KN_M, UNITS_KG_CM}) {
    Designer run;
    const FootingOutcome o = run.Design(Eccentric(u), u);
    ASSERT_FALSE(o.status.stopped) << u;
    const FootingResults& r = o.results;
    // Eccentricities in the typed length unit.
    EXPECT_FLOAT_EQ(r.ez, 100 * LengthFactor[1][u]);
    EXPECT_FLOAT_EQ(r.ey, 50 * LengthFactor[1][u]);
    const double Lz = r.lz, Ly = r.ly, P = 800e3;
    EXPECT_GT(Lz, Ly);  // the larger eccentricity along z
    const double z = 6 * 100 / Lz, y = 6 * 50 / Ly, qs = 1.1 * P / (Lz * Ly);
    const double corner[4] = {qs * (1 + z - y), qs * (1 - z - y), qs * (1 - z + y), qs * (1 + z + y)};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(r.corner[i], Pressure(corner[i], u), Pressure(1e-5f, u)) << i;
      EXPECT_GT(r.corner[i], 0);
      EXPECT_LE(r.corner[i], Pressure(0.2f, u));
    }
    // The plan is no larger than it must be: the worst corner uses the
    // capacity to within the 5 mm rounding of the sides.
    EXPECT_GT(r.corner[3], Pressure(0.2f * 0.98f, u));

    const LinearPressure q{P, 1.5, 100, 50, Lz, Ly};
    const double Mz = std::max(q.Beyond(0, 200, +1).moment, q.Beyond(0, -200, -1).moment);
    const double My = std::max(q.Beyond(1, 150, +1).moment, q.Beyond(1, -150, -1).moment);
    EXPECT_NEAR(run.data.MomentZ, Mz, Mz * 1e-3) << u;
    EXPECT_NEAR(run.data.MomentY, My, My * 1e-3) << u;
    const double dm = std::max(std::sqrt(Mz / (kR * Ly)), std::sqrt(My / (kR * Lz)));
    EXPECT_NEAR(r.momentDepth, dm, 0.2);
    // One-way shear at the depth found, on the heavier side of each
    // direction, within the concrete's strength there.
    const double d = r.shearDepth;
    const double tz = q.Beyond(0, 200 + d, +1).load / (Ly * d), ty = q.Beyond(1, 150 + d, +1).load / (Lz * d);
    EXPECT_NEAR(run.data.ShearStressZ, tz, tz * 2e-3) << u;
    EXPECT_NEAR(run.data.ShearStressY, ty, ty * 2e-3) << u;
    EXPECT_LT(tz, run.data.ShearStrengthZ);
    EXPECT_LT(ty, run.data.ShearStrengthY);
    EXPECT_GE(r.shearDepth, r.momentDepth);
    EXPECT_GE(r.effDepthRequired, std::max({r.momentDepth, r.shearDepth, r.punchingDepth}));
    // Steel at the design depth, at least 0.12 % of the gross section.
    const double D = r.depthProvided;
    EXPECT_NEAR(r.astZ, std::ceil(std::max(AnnexG(Mz, Ly, r.effDepthRequired, 20, 415), 0.12 * Ly * D / 100)),
                0.002 * r.astZ);
    EXPECT_NEAR(r.astY, std::ceil(std::max(AnnexG(My, Lz, r.effDepthRequired, 20, 415), 0.12 * Lz * D / 100)),
                0.002 * r.astY);
    if (u == UNITS_N_MM) {
      first = r;
    } else {
      EXPECT_EQ(r.lz, first.lz) << u;
      EXPECT_EQ(r.ly, first.ly) << u;
      EXPECT_EQ(r.depthProvided, first.depthProvided) << u;
      EXPECT_EQ(r.barsZ, first.barsZ) << u;
      EXPECT_EQ(r.barsY, first.barsY) << u;
    }
  }
}

// 900 kN with Mz 120 kNm on a 450 x 300 column, M20, Fe415, on the plan
// 3750 x 1875: Ez = 133.3, raised to 134 mm; service corners 1.1 x 900 /
// (3.75 x 1.875) x (1 +- 6 x 0.134 / 3.75) = 171.0 and 110.6 kN/m2. The
// pressure beyond the +z face (1650 mm of projection) rises from 196.9 to
// 233.2 kN/m2 factored: M = 1.875 x 1.65^2 / 6 x (196.9 + 2 x 233.2) =
// 564.3 kNm, where the mean pressure gives 548.9. The one-way shear on that
// side first holds at d = 681 mm (pt 0.187 %, tau_c 0.317); the mean
// pressure 192 kN/m2 would have given about 550 mm.
TEST(FootingRun, UniaxialEccentricFootingByHandInEveryUnitSystem) {
  for (int u : {UNITS_N_MM, UNITS_KN_M, UNITS_KG_CM}) {
    Designer run;
    FootingInputs in = Concentric(u);
    in.p = Force(900e3f, u);
    in.mz = Force(900e3f, u) * Length(133.3333f, u);
    in.columnZ = Length(450, u);
    in.columnY = Length(300, u);
    const FootingOutcome designed = run.Design(in, u);
    ASSERT_FALSE(designed.status.stopped) << u;
    in.newDesignBox = 0;
    FootingShown plan = Designer::Shown(designed.results);
    plan.lz = 3750;
    plan.ly = 1875;
    plan.depthProvided = 0;  // the depth the forces need
    const FootingOutcome o = run.Design(in, u, false, plan);
    ASSERT_FALSE(o.status.stopped) << u << " " << o.status.StopId();
    const FootingResults& r = o.results;
    EXPECT_NEAR(r.corner[0], Pressure(0.17099f, u), Pressure(2e-5f, u)) << u;  // A, on the +z edge
    EXPECT_NEAR(r.corner[1], Pressure(0.11061f, u), Pressure(2e-5f, u)) << u;

    const LinearPressure q{900e3, 1.5, 134, 0, 3750, 1875};
    const double Mz = q.Beyond(0, 225, +1).moment;
    EXPECT_GT(Mz, q.Beyond(0, -225, -1).moment);  // the heavy side governs
    EXPECT_NEAR(Mz, 564.3e6, 0.1e6);
    EXPECT_NEAR(run.data.MomentZ, Mz, Mz * 1e-3) << u;
    const double My = std::max(q.Beyond(1, 150, +1).moment, q.Beyond(1, -150, -1).moment);
    EXPECT_NEAR(run.data.MomentY, My, My * 1e-3) << u;

    // tau_v on the heavy side against tau_c for the steel at that depth
    // (at least 0.12 % of b x D, D = d + 50 + 12 + 6).
    auto holds = [&](double d) {
      const double ast = std::max(AnnexG(Mz, 1875, d, 20, 415), 0.12 * 1875 * (d + 68) / 100);
      return q.Beyond(0, 225 + d, +1).load / (1875 * d) < TauC(100 * ast / (1875 * d), 20);
    };
    const double d = r.shearDepth;
    EXPECT_TRUE(holds(d)) << u;
    EXPECT_FALSE(holds(d - 3)) << u;  // the search climbs at most 2 mm a pass
    EXPECT_NEAR(d, 681, 2) << u;
    EXPECT_EQ(r.effDepthRequired, d);
    EXPECT_EQ(r.depthRequired, d + 50 + 12 + 6);
  }
}

// The kN and m system: 500 kN, 0.4 m, 150 kN/m2 and 18 kN/m3 reach the
// record in newtons and millimetres; grades from the lists.
TEST(FootingRun, KiloNewtonMetreInputsReachTheRecordConverted) {
  Designer run;
  FootingInputs in = Concentric(UNITS_KN_M);
  in.p = 500;
  in.columnZ = 0.4f;
  in.sbc = 150;
  in.unitWeight = 18;
  in.steel = 2;
  in.concrete = 3;
  run.Design(in, UNITS_KN_M);
  EXPECT_FLOAT_EQ(run.data.P, 500000);
  EXPECT_FLOAT_EQ(run.data.ColumnZ, 400);
  EXPECT_FLOAT_EQ(run.data.Sbc, 0.15f);
  EXPECT_FLOAT_EQ(run.data.SoilUnitWeight, 0.000018f);
  EXPECT_EQ(run.data.Fy, 500);
  EXPECT_EQ(run.data.Fck, 30);
  in.steel = 0;
  run.Design(in, UNITS_KN_M);
  EXPECT_EQ(run.data.Fy, 250);
}

TEST(FootingRun, UpdatePath) {
  Designer run;
  const FootingOutcome designed = run.Design(Eccentric(UNITS_N_MM), UNITS_N_MM);
  ASSERT_FALSE(designed.status.stopped);
  FootingInputs in = Eccentric(UNITS_N_MM);
  in.newDesignBox = 0;  // the box is unchecked after a new design
  EXPECT_EQ(ChooseFootingPath(in, false), FootingPath::Update);
  EXPECT_EQ(ChooseFootingPath(in, true), FootingPath::NewDesign);

  // Nothing changed: the information box, no Save, the design stands.
  FootDataRecord before = run.data;
  before.NewDesign = 0;  // the box state of this Design
  FootingOutcome o = run.Design(in, UNITS_N_MM, false, Designer::Shown(designed.results));
  EXPECT_EQ(o.path, FootingPath::Update);
  EXPECT_FALSE(o.status.stopped);
  EXPECT_FALSE(o.saveable);
  ASSERT_EQ(o.status.NoteIds(), std::vector<int>{kFootNotModified});
  EXPECT_EQ(o.status.Notes()[0]->flags, unsigned{MB_ICONINFORMATION});
  EXPECT_EQ(std::memcmp(&before, &run.data, sizeof before), 0);

  // An enlarged plan is re-checked: lower pressures, the user's sizes kept.
  FootingShown bigger = Designer::Shown(designed.results);
  bigger.lz += 300;
  bigger.ly += 200;
  o = run.Design(in, UNITS_N_MM, false, bigger);
  ASSERT_FALSE(o.status.stopped);
  EXPECT_TRUE(o.saveable);
  EXPECT_EQ(o.results.lz, bigger.lz);
  EXPECT_EQ(o.results.ly, bigger.ly);
  EXPECT_LT(o.results.corner[3], designed.results.corner[3]);
  EXPECT_EQ(run.data.UserBarsZ, bigger.barsZ);

  // A plan below the minimum, and one whose pressure exceeds the capacity,
  // are refused and leave the record as the last design left it.
  const FootDataRecord good = run.data;
  struct Refused {
    float lz, ly;
    int code;
  } refused[] = {{1000, designed.results.ly, FTG_ERR_LZ_MIN},
                 {designed.results.lz, 1000, FTG_ERR_LY_MIN},
                 {designed.results.lz - 150, designed.results.ly - 150, FTG_ERR_PRESSURE}};
  for (const auto& c : refused) {
    FootingShown shown = Designer::Shown(o.results);
    shown.lz = c.lz;
    shown.ly = c.ly;
    const FootingOutcome refusedOutcome = run.Design(in, UNITS_N_MM, false, shown);
    EXPECT_TRUE(refusedOutcome.status.stopped) << c.code;
    EXPECT_EQ(refusedOutcome.code, c.code);
    EXPECT_EQ(refusedOutcome.status.StopId(), c.code);
    EXPECT_EQ(std::memcmp(&good, &run.data, sizeof good), 0) << c.code;
  }

  // Ez = 400 mm: a plan 1700 mm long lifts at two corners (6 Ez > Lz).
  Designer lift;
  FootingInputs heavy = Concentric(UNITS_N_MM);
  heavy.mz = 400e6f;
  ASSERT_FALSE(lift.Design(heavy, UNITS_N_MM).status.stopped);
  const FootDataRecord last = lift.data;
  heavy.newDesignBox = 0;
  FootingShown shown = {1700, 4000, last.DepthProvided, last.BarsZ, last.BarsY};
  o = lift.Design(heavy, UNITS_N_MM, false, shown);
  EXPECT_TRUE(o.status.stopped);
  EXPECT_EQ(o.code, FTG_ERR_LOST_CONTACT);
  EXPECT_EQ(o.status.StopId(), kFootCornerLosesContact);
  EXPECT_EQ(std::memcmp(&last, &lift.data, sizeof last), 0);
}

// An update designs with the bars the user typed: more than the design
// needs are kept (the design steel stays what the forces need, the steel
// provided is the bars' full area); fewer stop the update and say why,
// leaving the last design whole.
TEST(FootingRun, UpdateWithTheBarsTyped) {
  Designer run;
  const FootingOutcome designed = run.Design(Concentric(UNITS_N_MM), UNITS_N_MM);
  ASSERT_FALSE(designed.status.stopped);
  FootingInputs in = Concentric(UNITS_N_MM);
  in.newDesignBox = 0;
  const int n = designed.results.barsZ, m = designed.results.barsY;
  const float bar = 3.1415927f / 4 * 144;
  struct Case {
    int barsZ, barsY;
    int stop;  // 0: designed with the typed bars
  } cases[] = {
      {n + 12, m, 0},
      {n + 1, m, 0},
      {n, m + 3, 0},
      {n - 1, m, kFootBarsZBelowDesign},
      {n, m - 1, kFootBarsYBelowDesign},
      {0, m, kFootBarsZBelowDesign},
  };
  for (const auto& c : cases) {
    Designer again = run;
    const FootDataRecord before = again.data;
    FootingShown shown = Designer::Shown(designed.results);
    shown.barsZ = c.barsZ;
    shown.barsY = c.barsY;
    const FootingOutcome o = again.Design(in, UNITS_N_MM, false, shown);
    EXPECT_EQ(o.status.StopId(), c.stop) << c.barsZ << " " << c.barsY;
    if (c.stop) {
      EXPECT_STRNE(o.status.StopMessage().text, "");
      // The check compares the bars typed with the bars the design needs.
      const bool z = c.stop == kFootBarsZBelowDesign;
      EXPECT_EQ(o.status.StopCheck()->value, z ? c.barsZ : c.barsY);
      EXPECT_EQ(o.status.StopCheck()->limit, z ? n : m);
      EXPECT_EQ(std::memcmp(&before, &again.data, sizeof before), 0);
      continue;
    }
    ASSERT_FALSE(o.status.stopped);
    EXPECT_TRUE(o.saveable);
    EXPECT_EQ(o.results.barsZ, c.barsZ);
    EXPECT_EQ(o.results.barsY, c.barsY);
    EXPECT_EQ(o.results.astZ, designed.results.astZ);  // the forces have not changed
    EXPECT_FLOAT_EQ(o.results.steelZ, bar * c.barsZ);
    EXPECT_FLOAT_EQ(o.results.steelY, bar * c.barsY);
    EXPECT_GE(o.results.steelZ, o.results.astZ);
    EXPECT_GE(o.results.steelY, o.results.astY);
  }
  // Provided steel is never below the design steel after a new design.
  EXPECT_GE(designed.results.steelZ, designed.results.astZ);
  EXPECT_GE(designed.results.steelY, designed.results.astY);
}

// Values the page's edits or lists refuse, and values they take that no
// footing can be built to: each stops the run with its message, never with a
// result that is not a finite number, and an update leaves the last design.
TEST(FootingRun, AbsurdValuesStopWithTheirMessage) {
  struct Case {
    const char* what;
    int units;
    void (*typed)(FootingInputs&);       // a new design
    void (*shown)(FootingShown&);        // or an update of the worked footing
    const char* start;                   // the message's first words; null: any
  } cases[] = {
      {"load not a number", UNITS_N_MM, [](FootingInputs& in) { in.p = std::nanf(""); }, nullptr,
       "Axial load: Floating-point number not in correct format."},
      {"negative load", UNITS_KN_M, [](FootingInputs& in) { in.p = -1000; }, nullptr,
       "Axial load: Floating-point number is too negative."},
      {"factor 0", UNITS_N_MM, [](FootingInputs& in) { in.psf = 0; }, nullptr,
       "Partial safety factor: Floating-point number is too negative."},
      {"minimum steel 0.1", UNITS_N_MM, [](FootingInputs& in) { in.minSteel = 0.1f; }, nullptr,
       "Percentage min. steel: Floating-point number is too negative."},
      {"moment 1e-20", UNITS_N_MM, [](FootingInputs& in) { in.mz = 1e-20f; }, nullptr,
       "Moment Mz: Floating-point number magnitude is too small."},
      {"concrete grade 6", UNITS_N_MM, [](FootingInputs& in) { in.concrete = 6; }, nullptr,
       "Concrete grade: Not an item of its pick list."},
      {"bar INT_MIN", UNITS_N_MM, [](FootingInputs& in) { in.bottomBar = INT_MIN; }, nullptr,
       "Bottom bar: Not an item of its pick list."},
      {"factor 1e9", UNITS_N_MM, [](FootingInputs& in) { in.psf = 1e9f; }, nullptr, nullptr},
      {"column 1e12 m", UNITS_KN_M, [](FootingInputs& in) { in.columnZ = in.columnY = 1e12f; }, nullptr, nullptr},
      {"column 3.4e38 m", UNITS_KN_M, [](FootingInputs& in) { in.columnZ = 3.4e38f; }, nullptr,
       "Input values are too large for the unit system"},
      {"Lz 1e12 mm", UNITS_N_MM, nullptr, [](FootingShown& s) { s.lz = 1e12f; }, nullptr},
      {"Lz not a number", UNITS_N_MM, nullptr, [](FootingShown& s) { s.lz = std::nanf(""); },
       "Footing length Lz: Floating-point number not in correct format."},
      {"depth 1e30 mm", UNITS_N_MM, nullptr, [](FootingShown& s) { s.depthProvided = 1e30f; }, nullptr},
      {"bars INT_MIN", UNITS_N_MM, nullptr, [](FootingShown& s) { s.barsZ = INT_MIN; },
       "Bars, Z: Integer number is too negative."},
      {"bars 32001", UNITS_N_MM, nullptr, [](FootingShown& s) { s.barsY = 32001; },
       "Bars, Y: Integer number is too large."},
  };
  for (const auto& c : cases) {
    Designer run;
    FootingInputs in = Concentric(c.units);
    FootingOutcome o;
    FootDataRecord before{};
    if (c.typed) {
      c.typed(in);
      o = run.Design(in, c.units);
    } else {
      const FootingOutcome designed = run.Design(in, c.units);
      ASSERT_FALSE(designed.status.stopped) << c.what;
      before = run.data;
      in.newDesignBox = 0;
      FootingShown shown = Designer::Shown(designed.results);
      c.shown(shown);
      o = run.Design(in, c.units, false, shown);
    }
    ASSERT_TRUE(o.status.stopped) << c.what;
    const RunMessage m = o.status.StopMessage();
    ASSERT_NE(m.text, nullptr) << c.what << " " << o.status.StopId();
    if (c.start) {
      EXPECT_EQ(std::string(m.text).rfind(c.start, 0), 0u) << c.what << ": " << m.text;
    }
    const FootingResults& r = o.results;
    for (float v : {r.lz, r.ly, r.depthRequired, r.depthProvided, r.astZ, r.astY, r.steelZ, r.steelY, r.qav})
      EXPECT_TRUE(std::isfinite(v)) << c.what;
    if (!c.typed) {
      EXPECT_EQ(std::memcmp(&before, &run.data, sizeof before), 0) << c.what;
    }
  }
}

// Every engine code and page check has its message; each stops the design.
TEST(FootingRun, EveryStopHasItsMessage) {
  struct Case {
    int code;
    const char* start;  // the message's first words
  } table[] = {
      {1, "Design steel exceeds maximum allowable percent."},
      {2, "Footing Z-dimention (Lz) less than minimum required."},
      {3, "Footing Y-dimention (Ly) less than minimum required."},
      {4, "Soil bearing pressure exceeds design pressure."},
      {5, "Footing with equal projections not found"},
      {6, "Net safe bearing capacity is zero or less"},
      {7, "Axial force must not be negative"},
      {8, "Footing sizing is not converging."},
      {9, "A footing corner loses contact with the soil."},
      {10, "Footing bars cannot be laid out"},
      {kFootNoLoads, "Apply Loads before clicking Result button."},
      {kFootNoColumn, "Enter Column/Pedestal dimensions before clicking Result button."},
      {kFootNoBearingCapacity, "Enter Safe Bearing Capacity of soil before clicking Result button."},
      {kFootNoBars, "No bar diameter is available"},
  };
  for (const auto& c : table) {
    const DesignCheck check = FootingStopCheck(c.code);
    EXPECT_EQ(check.id, c.code);
    EXPECT_EQ(check.verdict, CheckVerdict::kFails) << c.code;
    EXPECT_EQ(check.text.rfind(c.start, 0), 0u) << check.text;
    EXPECT_EQ(check.flags, unsigned{MB_OK});
  }
  EXPECT_EQ(FootingStopCheck(0).text, "");
  EXPECT_EQ(FootingStopCheck(11).text, "");

  // Reached through Design from typed inputs (newtons and millimetres).
  constexpr int kRefusedLoad = -1;
  struct Typed {
    const char* what;
    float p, mz, my, columnZ, columnY, sbc, unitWeight;
    int equal;
    int message;  // 0: the design stands
  } typed[] = {
      {"no loads", 0, 0, 0, 400, 400, 0.2f, 0, 0, kFootNoLoads},
      {"no column", 1e6f, 0, 0, 0, 0, 0.2f, 0, 0, kFootNoColumn},
      {"no capacity", 1e6f, 0, 0, 400, 400, 0, 0, 0, kFootNoBearingCapacity},
      {"overburden takes the capacity", 1e6f, 0, 0, 400, 400, 0.02f, 2e-5f, 0, kFootNetCapacityNotPositive},
      {"a moment without a load", 0, 50e6f, 0, 400, 400, 0.2f, 0, 0, kFootAxialLoadInvalid},
      // The axial load edit refuses a negative load (see the refusal below).
      {"uplift", -5e5f, 0, 0, 400, 400, 0.2f, 0, 0, kRefusedLoad},
      {"equal projections beyond 25 m", 2e11f, 0, 0, 400, 400, 0.2f, 0, 1, kFootEqualProjectionNotFound},
      {"a moment beyond any plan", 1, 1e15f, 0, 400, 400, 0.2f, 0, 0, kFootNotConverging},
      {"column 0 x 300 runs", 1e6f, 0, 0, 0, 300, 0.2f, 0, 0, 0},
  };
  for (const auto& t : typed) {
    Designer run;
    FootingInputs in = Concentric(UNITS_N_MM);
    in.p = t.p;
    in.mz = t.mz;
    in.my = t.my;
    in.columnZ = t.columnZ;
    in.columnY = t.columnY;
    in.sbc = t.sbc;
    in.unitWeight = t.unitWeight;
    run.data.EqualProjection = t.equal;
    const FootingOutcome o = run.Design(in, UNITS_N_MM);
    if (t.message == kRefusedLoad) {
      ASSERT_TRUE(o.status.refused) << t.what;
      EXPECT_EQ(o.status.refused->id, IDC_FOOT_P);
      EXPECT_EQ(o.status.refused->verdict, kInputTooNegative);
    } else {
      EXPECT_EQ(o.status.StopId(), t.message) << t.what;
    }
    EXPECT_EQ(o.status.stopped, t.message != 0) << t.what;
    EXPECT_EQ(o.path, FootingPath::NewDesign);
  }
  // No bar diameter in the lists.
  Designer run;
  for (int& flag : run.st.BarInUse) flag = 0;
  EXPECT_EQ(run.Design(Concentric(UNITS_N_MM), UNITS_N_MM).status.StopId(), kFootNoBars);
}

// IS 456 34.1.2: an edge thinner than 150 mm is refused, saying why in the
// units typed; 150 mm itself, typed in any unit system, designs.
TEST(FootingRun, EdgeThicknessAtLeast150mm) {
  struct Case {
    int units;
    float edge;
    const char* start;  // null: it designs
  } cases[] = {
      {UNITS_KN_M, 0.149f, "Edge thickness less than 0.15 m: a footing on soil is at least 0.15 m thick"},
      {UNITS_KN_M, 0.15f, nullptr},
      {UNITS_N_MM, 0, "Edge thickness less than 150 mm: a footing on soil is at least 150 mm thick"},
      {UNITS_N_MM, 125,
       "Edge thickness less than 150 mm: a footing on soil is at least 150 mm thick\nat its edge (IS 456 34.1.2)."
       "\n\nRevise the edge thickness and try again."},
      {UNITS_N_MM, 150, nullptr},
      {UNITS_KG_CM, 14.9f, "Edge thickness less than 15 cm: a footing on soil is at least 15 cm thick"},
      {UNITS_KG_CM, 15, nullptr},
  };
  for (const auto& c : cases) {
    Designer run;
    FootingInputs in = Concentric(c.units);
    in.edgeThickness = c.edge;
    const FootingOutcome o = run.Design(in, c.units);
    EXPECT_EQ(o.status.stopped, c.start != nullptr) << c.units << " " << c.edge;
    if (!c.start) continue;
    const RunMessage m = o.status.StopMessage();
    ASSERT_NE(m.text, nullptr);
    EXPECT_EQ(std::string(m.text).rfind(c.start, 0), 0u) << m.text;
    // The check compares the edge with 150 mm, in millimetres whatever the
    // units typed (14.9 cm is 149 mm).
    const DesignCheck* stop = o.status.StopCheck();
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->clause, "IS 456 34.1.2");
    EXPECT_NEAR(stop->value, c.edge * LengthToMm(c.units), 1e-3) << c.units;
    EXPECT_EQ(stop->limit, 150);
  }
  // What the edit accepts, as the Design button's tool tip says it.
  FootingInputs probe = Concentric(UNITS_KN_M);
  probe.edgeThickness = std::nanf("");
  EXPECT_EQ(FootingInputNote(probe, {}, UNITS_KN_M),
            "Edge thickness: 0.15 or more, m (IS 456 34.1.2: a footing on soil is at least 0.15 m thick at its edge)");
  EXPECT_EQ(FootingMinEdgeThickness(UNITS_KG_CM), 15);
}

// IS 456 34.4: a 490 x 370 column carrying 3757 kN factored on an M20 footing
// of 2504.7 kN x 1.5, the footing large enough for sqrt(A1/A2) = 2: 0.45 x
// 20 x 2 x 490 x 370 = 3263.4 kN; the 493.6 kN beyond it need 493.6e3 /
// (0.67 x 415) = 1775.2 mm2 of dowels. Told after the design, in the units
// typed; a column within bearing says nothing.
TEST(FootingRun, BearingUnderTheColumnTold) {
  for (int u : {UNITS_KN_M, UNITS_N_MM}) {
    Designer run;
    FootingInputs in = Concentric(u);
    in.p = Force(3757e3f / 1.5f, u);
    in.columnZ = Length(490, u);
    in.columnY = Length(370, u);
    in.sbc = Pressure(0.3f, u);
    const FootingOutcome o = run.Design(in, u);
    ASSERT_FALSE(o.status.stopped) << u;
    ASSERT_EQ(o.status.NoteIds(), std::vector<int>{kFootBearingExceeded}) << u;
    const DesignCheck& note = *o.status.Notes()[0];
    // The check compares the factored load with the bearing strength, in
    // newtons: 3757 kN against 3263.4 kN.
    EXPECT_EQ(note.clause, "IS 456 34.4");
    EXPECT_NEAR(note.value, 3757e3, 1);
    EXPECT_NEAR(note.limit, 3263.4e3, 1);
    const RunMessage m = {note.text.c_str(), note.flags};
    const std::string text = m.text;
    EXPECT_EQ(text.rfind("Bearing under the column exceeded (IS 456 34.4)", 0), 0u) << text;
    EXPECT_NE(text.find(u == UNITS_KN_M ? "3757 kN" : "3757000 N"), std::string::npos) << text;
    EXPECT_NE(text.find(u == UNITS_KN_M ? "3263.4 kN" : "3263400 N"), std::string::npos) << text;
    EXPECT_NE(text.find("dowels of at least 1776 mm\u00b2"), std::string::npos) << text;
    EXPECT_EQ(m.flags, unsigned{MB_ICONINFORMATION});
    // The same column at 3000 kN is within bearing: the check passes,
    // told nowhere.
    in.p = Force(2000e3f, u);
    const FootingOutcome within = run.Design(in, u);
    EXPECT_TRUE(within.status.NoteIds().empty()) << u;
    EXPECT_TRUE(within.status.Made(kFootBearingExceeded, CheckVerdict::kPasses)) << u;
  }
}
