// The isolated footing's Design without its page: hand-worked footings in the
// three unit systems, the update path and every message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "footing_design.h"
#include "footing_fixture.h"
#include "footing_run.h"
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

}  // namespace

// By hand: net 230 - 20 x 1.5 = 200 kN/m2. L0 = sqrt(1.1 x 1000 / 200) =
// 2.3452 m, rounded to 2346 and then to 2350 mm. Factored pressure q =
// 1500 / 2.35^2 = 271.62 kN/m2; projection 975 mm; M = 2.35 x 0.975^2 / 2 x
// 271.62 = 303.39 kNm; bending depth sqrt(M / (2.7659 x 2350)) = 216.05 mm.
// One-way shear first holds at d = 454 mm (pt 0.180 %, tau_c 0.3117 >
// tau_v 271.62e-3 x (975 - 454) / 454 = 0.3117); punching at d = 454: tau_v =
// 0.839 < 1.118. Ast = 1923 mm2 (Annex G), 17 or 18 bars of 12 mm (17.0 at d = 454); overall depth
// d + 40 + 12 + 6. Service corner pressure 1.1 x 1000 / 2.35^2 = 199.19 kN/m2.
TEST(FootingRun, ConcentricSquareFootingByHandInEveryUnitSystem) {
  FootingResults first;
  for (int u : {UNITS_N_MM, UNITS_KN_M, UNITS_KG_CM}) {
    Designer run;
    const FootingOutcome o = run.Design(Concentric(u), u);
    ASSERT_FALSE(o.status.stopped) << u;
    EXPECT_TRUE(o.saveable);
    EXPECT_TRUE(o.status.noteIds.empty());
    const FootingResults& r = o.results;
    EXPECT_EQ(r.lz, 2350) << u;
    EXPECT_EQ(r.ly, 2350) << u;
    for (float q : r.corner) EXPECT_NEAR(q, 0.19919f, 2e-5) << u;
    EXPECT_NEAR(r.qav, 0.27162f / 1.5f, 2e-5);
    EXPECT_NEAR(r.momentDepth, 216.05f, 0.1);
    EXPECT_GE(r.shearDepth, 454);
    EXPECT_LE(r.shearDepth, 456);  // the search climbs 2 mm a pass when both directions fail
    EXPECT_EQ(r.punchingDepth, r.shearDepth);
    EXPECT_EQ(r.effDepthRequired, r.shearDepth);
    EXPECT_EQ(r.depthRequired, r.effDepthRequired + 40 + 12 + 6);
    EXPECT_EQ(r.depthProvided, r.depthRequired);  // no round-off step
    const double ast = AnnexG(303.39e6, 2350, r.effDepthRequired, 20, 415);
    EXPECT_NEAR(r.astZ, ast, 3);
    EXPECT_EQ(r.astY, r.astZ);
    EXPECT_EQ(r.barsZ, static_cast<int>(std::ceil(r.astZ / (3.1415927f / 4 * 144))));
    EXPECT_GE(r.barsZ, 17);
    EXPECT_LE(r.barsZ, 18);
    EXPECT_EQ(r.steelZ, 113.0f * r.barsZ);  // 113 mm2 per bar, cut to a whole mm2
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
// the net capacity and all in contact; the face moments from the mean
// pressure over each projection.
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
      EXPECT_NEAR(r.corner[i], corner[i], 1e-5) << i;
      EXPECT_GT(r.corner[i], 0);
      EXPECT_LE(r.corner[i], 0.2);
    }
    // The plan is no larger than it must be: the worst corner uses the
    // capacity to within the 5 mm rounding of the sides.
    EXPECT_GT(r.corner[3], 0.2 * 0.98);

    // Factored corners, then the mean pressure over the +z projection
    // (face pressure at 400 / 2 + the projection from the -z edge).
    const double qf = 1.5 * P / (Lz * Ly);
    const double A = qf * (1 + z - y), B = qf * (1 - z - y), C = qf * (1 - z + y), D = qf * (1 + z + y);
    const double az = (Lz - 400) / 2, ay = (Ly - 300) / 2;
    auto along = [](double a, double b, double t, double l) { return a + (b - a) * t / l; };
    const double facePlusZ = std::max(along(B, A, az + 400, Lz), along(C, D, az + 400, Lz));
    const double wPlusZ = (facePlusZ + std::max(A, D)) / 2;
    const double Mz = Ly * az * az / 2 * wPlusZ;
    const double facePlusY = std::max(along(D, A, ay, Ly), along(C, B, ay, Ly));
    const double wPlusY = (facePlusY + std::max(C, D)) / 2;
    const double My = Lz * ay * ay / 2 * wPlusY;
    EXPECT_NEAR(run.data.MomentZ, Mz, Mz * 1e-4);
    EXPECT_NEAR(run.data.MomentY, My, My * 1e-4);
    const double dm = std::max(std::sqrt(Mz / (kR * Ly)), std::sqrt(My / (kR * Lz)));
    EXPECT_NEAR(r.momentDepth, dm, 0.1);
    EXPECT_GE(r.shearDepth, r.momentDepth);
    EXPECT_GE(r.effDepthRequired, std::max({r.momentDepth, r.shearDepth, r.punchingDepth}));
    EXPECT_NEAR(r.astZ, std::ceil(std::max(AnnexG(Mz, Ly, r.effDepthRequired, 20, 415),
                                           0.12 * Ly * r.effDepthRequired / 100)),
                2);
    EXPECT_NEAR(r.astY, std::ceil(std::max(AnnexG(My, Lz, r.effDepthRequired, 20, 415),
                                           0.12 * Lz * r.effDepthRequired / 100)),
                2);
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
  ASSERT_EQ(o.status.noteIds, std::vector<int>{kFootNotModified});
  EXPECT_EQ(FootingRunMessage(kFootNotModified).flags, unsigned{MB_ICONINFORMATION});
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
    EXPECT_EQ(refusedOutcome.status.stopId, c.code);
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
  EXPECT_EQ(o.status.stopId, kFootCornerLosesContact);
  EXPECT_EQ(std::memcmp(&last, &lift.data, sizeof last), 0);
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
      {kFootNoLoads, "Apply Loads before clicking Result button."},
      {kFootNoColumn, "Enter Column/Pedestal dimensions before clicking Result button."},
      {kFootNoBearingCapacity, "Enter Safe Bearing Capacity of soil before clicking Result button."},
      {kFootNoBars, "No bar diameter is available"},
  };
  for (const auto& c : table) {
    const RunMessage m = FootingRunMessage(c.code);
    ASSERT_NE(m.text, nullptr) << c.code;
    EXPECT_EQ(std::string(m.text).rfind(c.start, 0), 0u) << m.text;
    EXPECT_EQ(m.flags, unsigned{MB_OK});
  }
  EXPECT_EQ(FootingRunMessage(0).text, nullptr);
  EXPECT_EQ(FootingRunMessage(10).text, nullptr);

  // Reached through Design from typed inputs (newtons and millimetres).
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
      {"uplift", -5e5f, 0, 0, 400, 400, 0.2f, 0, 0, kFootAxialLoadInvalid},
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
    EXPECT_EQ(o.status.stopId, t.message) << t.what;
    EXPECT_EQ(o.status.stopped, t.message != 0) << t.what;
    EXPECT_EQ(o.path, FootingPath::NewDesign);
  }
  // No bar diameter in the lists.
  Designer run;
  for (int& flag : run.st.BarInUse) flag = 0;
  EXPECT_EQ(run.Design(Concentric(UNITS_N_MM), UNITS_N_MM).status.stopId, kFootNoBars);
}
