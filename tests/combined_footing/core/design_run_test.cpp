// Design of a combined footing against the Padsolve built in the tree: the
// signs of its results, agreement with the rigid-footing hand calculation,
// how a run is judged, and results that are never taken as current when they
// are stale.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "cf_design.h"
#include "cf_fixture.h"
#include "cftg_model.h"
#include "combined_footing/combined_footing_run.h"
#include "textfile.h"

namespace {

using cf_test::CombinedFootingTest;
using cf_test::TwoColumns;
namespace fs = std::filesystem;

class DesignRunTest : public CombinedFootingTest {
 protected:
  cfoot::DesignOutcome Design() {
    return cfoot::DesignCombinedFooting(footings, 0, store, detail, stirrups);
  }
  cfoot::CCombinedFootingResult store;
  CBeamSteelDetail detail;
  CBeamStirrupTable stirrups;
};

// Answers every run with a fixed result and remembers what it was asked.
class FakeRunner : public platform::ProcessRunner {
 public:
  platform::ProcessResult answer;
  std::string program;
  std::vector<std::string> args;
  int timeoutMs = 0;
  platform::ProcessResult Run(const std::string& p, const std::vector<std::string>& a, int t) override {
    program = p;
    args = a;
    timeoutMs = t;
    return answer;
  }
};

TEST_F(DesignRunTest, TwoEqualDownwardLoadsPressTheSoilAndBendTheSlabBothWays) {
  TwoColumns(footings[0]);
  const cfoot::DesignOutcome r = Design();
  ASSERT_TRUE(r.succeeded) << r.consoleText;
  EXPECT_EQ(store.IsLoaded(), 1);
  EXPECT_EQ(store.IsDesigned(), 1);
  ASSERT_EQ(store.GetElementCount(), 3);
  for (int e = 0; e < 3; ++e)
    for (int s = 0; s < 11; ++s) {
      EXPECT_GT(store.GetResultValue(e, s, cfoot::RQ_PRESSURE), 0) << e << " " << s;
      EXPECT_GT(store.GetResultValue(e, s, cfoot::RQ_SETTLEMENT), 0) << e << " " << s;
    }
  // Under a column the slab sags (bottom steel); between them it hogs (top).
  EXPECT_GT(store.GetResultValue(0, 10, cfoot::RQ_MOMENT), 0);
  EXPECT_GT(store.GetResultValue(0, 10, cfoot::RQ_AST_LONG), 0);
  EXPECT_LT(store.GetResultValue(1, 5, cfoot::RQ_MOMENT), 0);
  EXPECT_LT(store.GetResultValue(1, 5, cfoot::RQ_AST_LONG), 0);
  EXPECT_GT(store.GetBottomSteelArea(), 0);
  EXPECT_GT(store.GetTopSteelArea(), store.GetBottomSteelArea());
  // The run was shown, then the bars were chosen for the view.
  ASSERT_FALSE(Messages().empty());
  EXPECT_NE(Messages()[0].find(cfoot::kSuccessLine), std::string::npos);
  // The results say what they do not cover: no punching check without column sizes.
  EXPECT_NE(Messages()[0].find(cfoot::kNoPunchingCheckNote), std::string::npos);
  EXPECT_EQ(store.IsDetailed(), 1) << ::testing::PrintToString(Messages());
  EXPECT_GT(store.Bars().longBottomDia, 0);
  EXPECT_GT(store.Bars().longTopDia, 0);
  EXPECT_TRUE(cfoot::ResultsCurrent(footings, 0));
}

TEST_F(DesignRunTest, TheSameFootingTypedInAnotherUnitSystemGivesTheSameResults) {
  TwoColumns(footings[0]);
  ASSERT_TRUE(Design().succeeded);
  cfoot::CCombinedFootingResult nMm;
  ASSERT_EQ(cfoot::LoadFootingResults(footings, 0, nMm), 1);

  UnitsIndex[MEMBER_CFOOT_FIRST] = UNITS_KN_M;
  TwoColumns(footings[0], 0.001f, 0.001f);
  ASSERT_TRUE(Design().succeeded);
  for (int q = 0; q < cfoot::RQ_COUNT; ++q) {
    double a, b, c, d;
    nMm.GetExtremes(q, &a, &b);
    store.GetExtremes(q, &c, &d);
    EXPECT_NEAR(a, c, 1e-6 * (1 + std::fabs(a))) << q;
    EXPECT_NEAR(b, d, 1e-6 * (1 + std::fabs(b))) << q;
  }
}

// The two-column footing 600 mm deep fails one-way shear at d from its
// columns; the depth told is the same typed in every unit system, each trial
// analysis taking that depth as the user would type it there.
TEST_F(DesignRunTest, ARefusedSlabIsToldTheSameDepthInEveryUnitSystem) {
  const struct {
    int units;
    float length, force;
  } systems[] = {{UNITS_N_MM, 1, 1}, {UNITS_KN_M, 0.001f, 0.001f}, {UNITS_KG_CM, 0.1f, 0.1f}};
  for (const auto& s : systems) {
    SCOPED_TRACE(s.units);
    UnitsIndex[MEMBER_CFOOT_FIRST] = s.units;
    TwoColumns(footings[0], s.length, s.force);
    footings[0].Depth = 600 * s.length;
    ASSERT_TRUE(Design().succeeded);
    EXPECT_EQ(store.Design().refusal, cfoot::FootingDesign::kFlatSlabShear);
    EXPECT_EQ(store.Design().depthNeeded, 1020);
  }
}

TEST_F(DesignRunTest, ARefusedFootingLeavesTheStoreAsItWas) {
  TwoColumns(footings[0]);
  ASSERT_TRUE(Design().succeeded);
  footings[0].Width = 0;
  const cfoot::DesignOutcome r = Design();
  EXPECT_FALSE(r.checked);
  EXPECT_EQ(store.IsLoaded(), 1);
  EXPECT_EQ(store.IsDesigned(), 1);
  EXPECT_EQ(Messages().back().rfind("Footing width must be greater than zero.", 0), 0u);
}

// The page's run stops silently on a footing the client refused: the client
// has told why, once, and the page tells nothing more.
TEST_F(DesignRunTest, ThePagesRunStopsSilentlyWhereTheClientToldWhy) {
  TwoColumns(footings[0]);
  const pages::CombinedFootingOutcome designed =
      pages::RunCombinedFootingDesign(footings, 0, store, detail, stirrups);
  EXPECT_FALSE(designed.status.stopped);
  EXPECT_EQ(designed.status.StopCheck(), nullptr);
  footings[0].Width = 0;
  const std::size_t told = Messages().size();
  const pages::CombinedFootingOutcome refused =
      pages::RunCombinedFootingDesign(footings, 0, store, detail, stirrups);
  EXPECT_TRUE(refused.status.stopped);
  EXPECT_EQ(refused.status.StopId(), pages::kCfNotDesigned);
  EXPECT_EQ(refused.status.StopMessage().text, nullptr);
  EXPECT_TRUE(refused.status.Notes().empty());
  EXPECT_EQ(Messages().size(), told + 1);
}

TEST_F(DesignRunTest, AVeryLongProjectPathIsToldAndTheRunGoesOn) {
  const fs::path deep = dir.path() / std::string(120, 'd');
  fs::create_directories(deep);
  theProject.ProjectDirectory = deep.string();
  TwoColumns(footings[0]);
  ASSERT_GT(deep.string().size() + 18, 150u);
  const cfoot::DesignOutcome r = Design();
  EXPECT_TRUE(r.succeeded) << r.consoleText;
  ASSERT_GE(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0].rfind("The project directory lengh may be too long.", 0), 0u);
}

TEST_F(DesignRunTest, AFootingMuchStifferThanItsSoilAgreesWithTheRigidHandCalculation) {
  // 4 m long, two 1000 kN columns at 0.5 m from each end: a rigid footing
  // presses 2000 / 4 = 500 kN/m uniformly; at mid span M = 500 x 2^2 / 2 -
  // 1000 x 1.5 = -500 kN.m and under a column 500 x 0.5^2 / 2 = 62.5 kN.m.
  cfoot::CFootData& f = footings[0];
  TwoColumns(f);
  f.Depth = 2000;
  f.SubgradeModulus = 500;
  const cfoot::DesignOutcome r = Design();
  ASSERT_TRUE(r.succeeded) << r.consoleText;
  double max, min;
  store.GetExtremes(cfoot::RQ_PRESSURE, &max, &min);
  EXPECT_NEAR(max, 500.0, 5.0);
  EXPECT_NEAR(store.GetResultValue(0, 0, cfoot::RQ_PRESSURE), 500.0, 5.0);
  EXPECT_NEAR(store.GetResultValue(1, 5, cfoot::RQ_MOMENT), -500.0, 5.0);
  EXPECT_NEAR(store.GetResultValue(0, 10, cfoot::RQ_MOMENT), 62.5, 2.0);
  store.GetExtremes(cfoot::RQ_MOMENT, &max, &min);
  EXPECT_NEAR(min, -500.0, 5.0);
}

TEST_F(DesignRunTest, AnAnticlockwiseMomentRaisesThePressureAtTheLeftEnd) {
  cfoot::CFootData& f = footings[0];
  TwoColumns(f);
  f.Depth = 2000;
  f.Columns[0].Mz = f.Columns[1].Mz = 2e8f;  // 200 kN.m each
  ASSERT_TRUE(Design().succeeded);
  EXPECT_GT(store.GetResultValue(0, 0, cfoot::RQ_PRESSURE), store.GetResultValue(2, 10, cfoot::RQ_PRESSURE) + 100);
}

TEST_F(DesignRunTest, BeamAndSlabFootingIsDesignedAndItsBeamDetailed) {
  CFootType[0] = 1;
  cfoot::CFootData& f = footings[0];
  TwoColumns(f);
  f.Depth = 450;
  f.BeamBreadth = 400;
  f.BeamDepth = 1200;
  const cfoot::DesignOutcome r = Design();
  ASSERT_TRUE(r.succeeded) << r.consoleText;
  EXPECT_EQ(r.detailCode, 1) << ::testing::PrintToString(Messages());
  EXPECT_GT(store.Bars().beamTopArea, 0);
  EXPECT_GT(store.Bars().beamBottomArea, 0);
  EXPECT_GT(store.Bars().stirrupSpacing, 0);
  EXPECT_GE(detail.GetLayerCount(FACE_TOP, SECTION_MID), 1);
  EXPECT_GE(detail.GetLayerCount(FACE_BOTTOM, SECTION_MID), 1);
}

// The bars of the two example footings, worked by hand from the design
// forces (bars 8 .. 28 mm in use, fy 415, M20, covers 40 top and 60 bottom,
// load factor 1.5; IS 456 G-1.1 (b) Ast = 0.5 fck / fy (1 - sqrt(1 - 4.6 Mu /
// (fck b d^2))) b d, at least 0.12 % of b D; a bar of area a = pi/4 phi^2
// rounded, n = A div a + 1 bars a metre, spacing 1000 div n, cut to 300 and
// 3 d, rounded down to the step, clear gap s - phi at least 25 mm):
//  flat slab 1500 x 1050: the soil presses 501.55 kN/m at the ends, 334.4
//    kN/m2; across, the slab cantilevers 0.75 m from the column line: Mu =
//    1.5 x 334.4 x 0.75^2 / 2 = 141.1 kN.m/m at d = 1050 - 60 - 8 / 2 = 986
//    needs 400 mm2/m, less than 0.12 % of 1 050 000 = 1260: 8 mm 26 bars,
//    38 -> 25 (17 clear), 10 mm 16 bars, 62 -> 50 (40 clear). Distribution
//    the same 1260 mm2/m: 10 mm at 50, outermost at the top. Along, the
//    hogging 499.09 kN.m between the columns at d = 1050 - 40 - 10 - 10 / 2
//    = 995 under the top distribution bars: 2149.1 mm2 over 1.5 m = 1433
//    mm2/m, 10 mm 19 bars, 52 -> 50. Sagging 62.7 kN.m under the columns
//    needs less than 0.12 % of 1500 x 1050 = 1890 mm2, 1260 mm2/m: 10 mm at
//    50. One-way shear at the smaller effective depth, 975, from each column
//    line (IS 456 34.2.4.1 (a)), 1.475 m from the ends, where the slab hogs:
//    V = 262 kN (rigid: 1000 - 500 x 1.475), tau_v = 1.5 x 262 000 / (1500 x
//    995) = 0.263 N/mm2 against tau_c 0.286 of pt = 1571 / 995 000 = 0.158
//    %: it holds (600 deep it would not: tau_v 0.89 against tau_c 0.56).
//  beam and slab, slab 450 under a 400 x 1200 mm beam: 502.2 kN/m, 334.8
//    kN/m2; the slab cantilevers 0.55 m from the beam's face: Mu = 76.0
//    kN.m/m at d = 386: 562.3 -> 563 mm2/m, 8 mm 12 bars, 83 -> 75 (50 at
//    step 50, 75 at step 75), developed straight (Ld = 8 x 0.87 x 415 / (4 x
//    1.6 x 1.2) = 376 mm of the 550 - 60 = 490 to the slab's edge).
//    Distribution 540 mm2/m: 8 mm, 11 bars, 90 -> 75 (50, 75), also the
//    slab's longitudinal bars.
TEST_F(DesignRunTest, ExampleFootingsGetTheHandWorkedBars) {
  struct Bars {
    int dia, spacing;
  };
  struct Case {
    const char* name;
    int type, step;
    int transverseArea, topArea, bottomArea;  // mm2 per metre; slab areas 0 for type 1
    Bars top, bottom, transverse, distribution;
  };
  const Case cases[] = {
      {"flat slab", 0, 25, 1260, 1433, 1260, {10, 50}, {10, 50}, {10, 50}, {10, 50}},
      {"beam and slab", 1, 25, 563, 0, 0, {8, 75}, {8, 75}, {8, 75}, {8, 75}},
      {"beam and slab, step 50", 1, 50, 563, 0, 0, {8, 50}, {8, 50}, {8, 50}, {8, 50}},
      {"beam and slab, step 75", 1, 75, 563, 0, 0, {8, 75}, {8, 75}, {8, 75}, {8, 75}},
  };
  // The hand work starts the longitudinal bars at 10 mm, the others at 8 mm.
  CFootSettings.LongBarIndex = 1;
  CFootSettings.TransverseBarIndex = CFootSettings.DistributionBarIndex = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFootType[0] = c.type;
    CFootSettings.SpacingRound = c.step;
    cfoot::CFootData& f = footings[0];
    TwoColumns(f);
    if (c.type == 1) {
      f.Depth = 450;
      f.BeamBreadth = 400;
      f.BeamDepth = 1200;
    }
    ASSERT_TRUE(Design().succeeded);
    const cfoot::FootingBars& b = store.Bars();
    EXPECT_EQ(b.transverseArea, c.transverseArea);
    EXPECT_EQ(b.slabTopArea, c.topArea);
    EXPECT_EQ(b.slabBottomArea, c.bottomArea);
    const std::pair<Bars, Bars> sets[] = {{{b.longTopDia, b.longTopSpacing}, c.top},
                                          {{b.longBottomDia, b.longBottomSpacing}, c.bottom},
                                          {{b.transverseDia, b.transverseSpacing}, c.transverse},
                                          {{b.distributionDia, b.distributionSpacing}, c.distribution}};
    for (const auto& [got, want] : sets) {
      EXPECT_EQ(got.dia, want.dia);
      EXPECT_EQ(got.spacing, want.spacing);
    }
    EXPECT_EQ(store.Design().refusal, cfoot::FootingDesign::kNone) << ::testing::PrintToString(Messages());
    if (c.type == 0) {
      const std::vector<cfoot::SlabShearSection>& at = store.Design().slabSections;
      ASSERT_EQ(at.size(), 2u);
      for (const cfoot::SlabShearSection& s : at) {
        EXPECT_NEAR(s.d, 995.0, 1e-9);
        EXPECT_NEAR(s.tauV, 0.263, 0.002);
        EXPECT_NEAR(s.tauC, 0.2863, 0.0005);
      }
    }
    testing_support::TestServices().messages.shown.clear();
  }
}

TEST_F(DesignRunTest, AModelThatPadsolveRefusesIsNotASuccess) {
  // A node number beyond the node count: Padsolve reports it in its report
  // and ends without the success line.
  testing_support::WriteFile(dir / "Proj_BAD.cfi",
                             "Bad\r\n3 2 0 1\r\n1 0\r\n5 2\r\n1 1 2 1\r\n2 2 3 1\r\n"
                             "2.5e7 1e6 0.027 0.9 1.5 0.6 0 1.5 0.6 1.5 8000\r\n415 20 40 60\r\n0.75 0.75\r\n0\r\n0\r\n");
  cfoot::SolverJob job{dir.path(), "Proj_BAD"};
  const platform::ProcessResult run = cfoot::RunSolver(job);
  EXPECT_TRUE(run.started);
  EXPECT_FALSE(cfoot::JudgeSolverRun(run)) << run.output;
  EXPECT_FALSE(fs::exists(job.Result()));
}

TEST_F(DesignRunTest, AMissingPadsolveIsAnInstallationProblem) {
  TwoColumns(footings[0]);
  platform::SetAppFolderOverride(dir / "empty");
  const cfoot::DesignOutcome r = Design();
  EXPECT_TRUE(r.checked);
  EXPECT_FALSE(r.ran);
  EXPECT_FALSE(r.succeeded);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], cfoot::kInstallationMessage);
  EXPECT_EQ(store.IsLoaded(), 0);
  EXPECT_EQ(store.IsDesigned(), 0);
}

TEST_F(DesignRunTest, RunGoesThroughTheSeamWithAnArgumentListAndATimeLimit) {
  TwoColumns(footings[0]);
  FakeRunner runner;
  runner.answer.started = true;
  runner.answer.timedOut = true;
  runner.answer.exitCode = -1;
  runner.answer.output = " Input File:\n Finished Analysis and Design.\n";
  platform::SetProcessRunner(&runner);
  const cfoot::DesignOutcome r = Design();
  platform::SetProcessRunner(nullptr);
  EXPECT_EQ(runner.program, (fs::path(std::getenv("VAREK_APP_DIR")) / "Padsolve").string());
  ASSERT_EQ(runner.args.size(), 1u);
  EXPECT_EQ(runner.args[0], dir / "Proj_NEW_CF1.#$@");  // no quotes: they would become part of the path
  EXPECT_EQ(runner.timeoutMs, cfoot::kSolverTimeLimitMs);
  EXPECT_FALSE(r.succeeded);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("stopped after 60 seconds"), std::string::npos);
}

TEST_F(DesignRunTest, OnlyAWholeSuccessLineOfAZeroExitCounts) {
  struct Case {
    const char* what;
    bool started, timedOut;
    int exit;
    const char* output;
    bool success;
  };
  const Case cases[] = {
      {"complete", true, false, 0, " Input File:\n Finished Analysis and Design.\n", true},
      {"CRLF console", true, false, 0, " Finished Analysis and Design.\r\n", true},
      {"in a path line", true, false, 0, " /p/Finished Analysis and Design./x.cfi\n", false},
      {"not last word", true, false, 0, " Finished Analysis and Design. Not.\n", false},
      {"failed exit", true, false, 1, " Finished Analysis and Design.\n", false},
      {"timed out", true, true, 0, " Finished Analysis and Design.\n", false},
      {"not started", false, false, 0, " Finished Analysis and Design.\n", false},
  };
  for (const Case& c : cases) {
    platform::ProcessResult run;
    run.started = c.started;
    run.timedOut = c.timedOut;
    run.exitCode = c.exit;
    run.output = c.output;
    EXPECT_EQ(cfoot::JudgeSolverRun(run), c.success) << c.what;
  }
}

TEST_F(DesignRunTest, AStaleResultFileIsNeverReadAsCurrent) {
  TwoColumns(footings[0]);
  ASSERT_TRUE(Design().succeeded);
  const std::string result = dir / "Proj_NEW_CF1.cff";
  const std::string earlier = testing_support::ReadFile(result);
  ASSERT_FALSE(earlier.empty());

  // Any edit since the run makes the results on disk stale.
  footings[0].Columns[1].P = 2e6f;
  EXPECT_FALSE(cfoot::ResultsCurrent(footings, 0));
  cfoot::CCombinedFootingResult other;
  EXPECT_EQ(cfoot::LoadFootingResults(footings, 0, other), 0);
  CFootSettings.BottomCover = 75;
  footings[0].Columns[1].P = 1e6f;
  EXPECT_FALSE(cfoot::ResultsCurrent(footings, 0));
  CFootSettings.BottomCover = 60;
  EXPECT_TRUE(cfoot::ResultsCurrent(footings, 0));
  EXPECT_EQ(cfoot::LoadFootingResults(footings, 0, other), 1);

  // A run that claims success but leaves no result file: the earlier file is
  // gone before the run, so nothing is read.
  footings[0].Columns[1].P = 3e6f;
  FakeRunner runner;
  runner.answer.started = true;
  runner.answer.exitCode = 0;
  runner.answer.output = " Finished Analysis and Design.\n";
  platform::SetProcessRunner(&runner);
  const cfoot::DesignOutcome r = Design();
  platform::SetProcessRunner(nullptr);
  EXPECT_FALSE(r.succeeded);
  EXPECT_FALSE(fs::exists(result));
  EXPECT_EQ(store.IsLoaded(), 0);
  EXPECT_EQ(store.IsDesigned(), 0);
  EXPECT_FALSE(cfoot::ResultsCurrent(footings, 0));
}

// The flat slab of 1000 and 1200 kN columns 3.5 m apart, 2.2 m wide, 1.0 m
// and 1.3 m projections (N and mm).
void UnequalColumns(cfoot::CFootData& f, float depth) {
  f.Width = 2200;
  f.Depth = depth;
  f.RightProjection = 1300;
  f.ColumnCount = 2;
  f.Columns[0].Distance = 1000;
  f.Columns[1].Distance = 3500;
  f.Columns[0].P = 1e6f;
  f.Columns[1].P = 1.2e6f;
}

std::vector<std::string> Containing(const std::vector<std::string>& messages, const std::string& part) {
  std::vector<std::string> found;
  for (const std::string& m : messages)
    if (m.find(part) != std::string::npos) found.push_back(m);
  return found;
}

// One-way shear is judged where IS 456 judges it: at d from each column line,
// on both sides, tau_v against tau_c of Table 19 at the steel provided, not
// at the column lines where the shear jumps by the column load. At 1.9 m the
// sections between the columns carry little shear (the outer ones fall
// outside the 1.0 and 1.3 m projections). At 0.37 m the bottom bars are
// 16 mm at 50 (4021 mm2/m) over the transverse 12 mm bars: d = 370 - 60 - 12
// - 8 = 290 mm, pt = 1.387 %, tau_c = 0.67 + 0.05 x 0.137 / 0.25 = 0.697
// N/mm2 (M20). Left of column 1, 0.71 m from the end, the soil under the
// projection gives about 270 kN (rigid: 2200 / 5.8 x 0.71): tau_v = 1.5 x
// 270 000 / (2200 x 290) = 0.63, it holds. Right of it, at 1.29 m, the
// column's 1000 kN less the soil (rigid: 2200 / 5.8 x 1.29 = 489 kN) leaves
// about 510 kN: tau_v = 1.2, it fails: the slab is refused (not detailed),
// each failing section told, with the depth from which it passes. That depth
// is worked under the analysis of the footing that deep: the 370 mm
// analysis alone asks for less, and designed at that depth the stiffer slab
// is refused again; designed at the depth told, it passes.
TEST_F(DesignRunTest, FlatSlabShearIsJudgedAtTheEffectiveDepthFromEachColumn) {
  const char kThin[] = "too thin for one-way shear at its effective depth from the column line";
  UnequalColumns(footings[0], 1900);
  ASSERT_TRUE(Design().succeeded);
  EXPECT_TRUE(Containing(Messages(), "too thin").empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(store.IsDetailed(), 1);
  const cfoot::ShearFindings deep = store.Shear();
  ASSERT_EQ(deep.slabSections.size(), 2u);  // the right of column 1, the left of column 2
  for (const cfoot::SlabShearSection& s : deep.slabSections) {
    EXPECT_FALSE(s.Fails());
    EXPECT_LT(s.tauV, 0.1);
  }
  EXPECT_EQ(deep.slabSections[0].column, 1);
  EXPECT_EQ(deep.slabSections[0].side, 1);

  testing_support::TestServices().messages.shown.clear();
  UnequalColumns(footings[0], 370);
  ASSERT_TRUE(Design().succeeded);
  EXPECT_EQ(store.Design().refusal, cfoot::FootingDesign::kFlatSlabShear);
  EXPECT_EQ(store.IsDetailed(), 0);
  const cfoot::ShearFindings thin = store.Shear();
  ASSERT_EQ(thin.slabSections.size(), 4u);
  const cfoot::SlabShearSection& left = thin.slabSections[0];
  const cfoot::SlabShearSection& right = thin.slabSections[1];
  EXPECT_EQ(left.column, 1);
  EXPECT_EQ(left.side, -1);
  EXPECT_EQ(right.column, 1);
  EXPECT_EQ(right.side, 1);
  EXPECT_EQ(store.Bars().longBottomDia, 16);
  EXPECT_EQ(store.Bars().longBottomSpacing, 50);
  EXPECT_EQ(store.Bars().transverseDia, 12);
  EXPECT_NEAR(left.x, 1.0 - 0.29, 1e-5);
  EXPECT_NEAR(right.x, 1.0 + 0.29, 1e-5);
  EXPECT_NEAR(left.d, 290.0, 1e-3);
  EXPECT_NEAR(left.pt, 100.0 * 3.14159265 / 4 * 16 * 16 * 1000 / 50 / (1000 * 290), 1e-5);
  EXPECT_NEAR(left.tauC, 0.697, 0.001);
  EXPECT_NEAR(left.tauV, 0.63, 0.04);
  EXPECT_FALSE(left.Fails());
  EXPECT_NEAR(right.tauV, 1.2, 0.05);
  EXPECT_TRUE(right.Fails());
  // tau_c,max is judged at the same sections, not at the column lines.
  double most = 0;
  for (const cfoot::SlabShearSection& s : thin.slabSections) most = std::max(most, s.tauV);
  EXPECT_DOUBLE_EQ(thin.tauV, most);
  const std::vector<std::string> told = Containing(Messages(), kThin);
  ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(Messages());
  EXPECT_EQ(told[0], store.Design().refusalText);
  // Every failing section is named with its column, side and the two stresses.
  for (const cfoot::SlabShearSection& s : thin.slabSections) {
    const std::string line = platform::Format("column %d, %s side", s.column, s.side < 0 ? "left" : "right");
    EXPECT_EQ(told[0].find(line) != std::string::npos, s.Fails()) << line;
    if (s.Fails()) {
      EXPECT_NE(told[0].find(platform::Format("tau_v %.2f N/mm2 exceeds tau_c %.2f N/mm2", s.tauV, s.tauC)),
                std::string::npos);
    }
  }
  const int needed = store.Design().depthNeeded;
  EXPECT_NE(told[0].find(platform::Format("Make the footing at least %d mm deep and redesign.", needed)),
            std::string::npos)
      << told[0];
  // What the 370 mm analysis alone asks for (chosen again without a new analysis).
  store.SetDetailed(false);
  EXPECT_EQ(store.SelectFootingBars(CFootSettings), 0);
  const int firstGuess = store.Design().depthNeeded;
  ASSERT_GT(firstGuess, 370);
  ASSERT_LT(firstGuess, needed);

  for (const int depth : {firstGuess, needed}) {
    SCOPED_TRACE(depth);
    testing_support::TestServices().messages.shown.clear();
    UnequalColumns(footings[0], static_cast<float>(depth));
    ASSERT_TRUE(Design().succeeded);
    const bool passes = depth == needed;
    EXPECT_EQ(store.Design().refusal,
              passes ? cfoot::FootingDesign::kNone : cfoot::FootingDesign::kFlatSlabShear);
    EXPECT_EQ(store.IsDetailed(), passes);
    EXPECT_EQ(Containing(Messages(), kThin).empty(), passes) << ::testing::PrintToString(Messages());
  }
}

// IS 456 Table 19 as printed, between its rows and between its grades.
TEST(TableTauC, ReadsTheTableAndInterpolates) {
  struct Case {
    double fck, pt, tauC;
  };
  const Case cases[] = {
      {20, 0.10, 0.28}, {20, 0.15, 0.28}, {20, 0.50, 0.48},  {25, 1.00, 0.64}, {40, 3.00, 1.01},
      {40, 5.00, 1.01}, {15, 2.50, 0.71}, {20, 0.375, 0.42}, {22.5, 1.0, 0.63}, {20, 0.0, 0.28},
  };
  for (const Case& c : cases) EXPECT_NEAR(cfoot::TableTauC(c.fck, c.pt), c.tauC, 1e-12) << c.fck << " " << c.pt;
}

// Soil cannot pull: where the pressure turns negative the user is told where
// and how much. 1000 and 250 kN at 0.5 m and 3.5 m of a 4 m footing: taken
// as rigid, the resultant 1250 kN acts 1.1 m from the left end, 0.9 m off
// the middle, beyond the kern (4 / 6): p = 312.5 - 210.9 (x - 2) kN/m is
// negative from x = 3.48 m to the right end, -109 kN/m there; with 100 kN,
// -231 kN/m; with 250 kN of uplift, -516 kN/m.
TEST_F(DesignRunTest, NegativeSoilPressureIsToldWithWhereAndHowMuch) {
  struct Case {
    const char* name;
    float right;  // N: the right column's load, downward positive
    double rigidLeast;
  };
  const Case cases[] = {
      {"unequal loads", 250e3f, 312.5 - 210.9 * 2},
      {"a lighter column", 100e3f, 275.0 - 12.0 * 1100.0 * (2.0 - 850.0 / 1100.0) / 64.0 * 2},
      {"an uplift", -250e3f, 187.5 - 12.0 * 750.0 * 2.5 / 64.0 * 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestServices().messages.shown.clear();
    TwoColumns(footings[0]);
    footings[0].Columns[1].P = c.right;
    ASSERT_TRUE(Design().succeeded);
    const std::vector<cfoot::LiftOffZone> zones = store.LiftOff();
    ASSERT_EQ(zones.size(), 1u);
    const cfoot::LiftOffZone& z = zones[0];
    EXPECT_NEAR(z.to, 4.0, 1e-6);
    EXPECT_NEAR(z.at, 4.0, 1e-6);
    EXPECT_NEAR(z.least, c.rigidLeast, 0.15 * std::fabs(c.rigidLeast));
    // The least pressure is at least as low as the stations show (here at
    // the end, a station itself).
    double max, min;
    store.GetExtremes(cfoot::RQ_PRESSURE, &max, &min);
    EXPECT_LE(z.least, min + 1e-9 * std::fabs(min));
    EXPECT_NEAR(z.least, min, 1e-5 * std::fabs(min));
    const std::vector<std::string> told = Containing(Messages(), "Soil pressure is negative");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(platform::Format("from %.2f m to 4.00 m from the left end, down to %.1f kN/m at 4.00 m",
                                            z.from, z.least)),
              std::string::npos)
        << told[0];
    EXPECT_NE(told[0].find("the footing lifts off the soil there"), std::string::npos);
  }
  // A footing pressed everywhere is not told.
  testing_support::TestServices().messages.shown.clear();
  TwoColumns(footings[0]);
  ASSERT_TRUE(Design().succeeded);
  EXPECT_TRUE(store.LiftOff().empty());
  EXPECT_TRUE(Containing(Messages(), "Soil pressure is negative").empty());
}

// A distance the solver could not analyse on its soil is refused before it
// runs, in the page's terms: which distance, how long it may be, what to
// change. Columns 200 m and 1 km apart on the 1500 x 600 slab (Ec 2.236e7
// kN/m2, I = 1.5 x 0.6^3 / 12 = 0.027 m4, kf = 8000 x 1.5 = 12 000 kN/m2:
// lambda = (12 000 / (4 x 2.236e7 x 0.027))^(1/4) = 0.2655 per metre, at most
// 25 / 0.2655 = 94.16 m; lambda L 53.1 and 265.5) and a subgrade modulus of
// 1e12 kN/m3 (lambda 28.07 per metre: 0.89 m, the 3 m span 84.2). The store
// keeps what it held, as for every refused input, and nothing on disk is
// current.
TEST_F(DesignRunTest, ADistanceTooLongForItsSoilIsRefusedInThePagesTerms) {
  struct Case {
    const char* name;
    float distance, soil;
    const char* told;
  };
  const Case cases[] = {
      {"columns 200 m apart", 200e3f, 8000,
       "The distance between columns C0 and C1 (200.00 m) is too long for the footing on its soil: the modulus of "
       "subgrade reaction, the footing's width and its depth let it span at most 94.16 m (lambda L = 53.1 exceeds "
       "25"},
      {"columns 1 km apart", 1e6f, 8000, "(1000.00 m) is too long for the footing on its soil"},
      {"subgrade modulus 1e12 kN/m3", 3000, 1e12f, "span at most 0.89 m (lambda L = 84.2 exceeds 25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoColumns(footings[0]);
    footings[0].Depth = 600;
    ASSERT_TRUE(Design().succeeded);
    testing_support::TestServices().messages.shown.clear();
    footings[0].Columns[1].Distance = c.distance;
    footings[0].SubgradeModulus = c.soil;
    const cfoot::DesignOutcome r = Design();
    EXPECT_FALSE(r.checked);
    EXPECT_FALSE(r.ran);
    EXPECT_FALSE(cfoot::ResultsCurrent(footings, 0));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(c.told), std::string::npos) << Messages()[0];
    EXPECT_NE(Messages()[0].find("Make the footing deeper, or bring the columns closer together or the ends nearer "
                                 "the columns, and try again."),
              std::string::npos);
  }
  // The ends are named as the page names them.
  TwoColumns(footings[0]);
  footings[0].Depth = 600;
  footings[0].SubgradeModulus = 8000;
  footings[0].RightProjection = 100e3f;
  std::string message;
  EXPECT_FALSE(cfoot::MakeSolverModel(footings[0], 0, &message));
  EXPECT_EQ(message.rfind("The distance from column C1 to the right end (100.00 m)", 0), 0u) << message;
}

// The balance the solver checks never refuses a sound footing: the worked
// footings of these tests, at depths from 0.35 m to 1.9 m and soils from 1000
// to 200 000 kN/m3, all finish.
TEST_F(DesignRunTest, SoundFootingsAlwaysPassTheBalance) {
  for (float depth : {350.0f, 600.0f, 1900.0f})
    for (float soil : {1000.0f, 8000.0f, 200000.0f})
      for (int shape = 0; shape < 2; ++shape) {
        SCOPED_TRACE(::testing::Message() << depth << " " << soil << " " << shape);
        if (shape == 0)
          TwoColumns(footings[0]);
        else
          UnequalColumns(footings[0], depth);
        footings[0].Depth = depth;
        footings[0].SubgradeModulus = soil;
        const cfoot::DesignOutcome r = Design();
        EXPECT_TRUE(r.succeeded) << r.consoleText;
      }
}

}  // namespace
