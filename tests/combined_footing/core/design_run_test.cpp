// Design of a combined footing against the Padsolve built in the tree: the
// signs of its results, agreement with the rigid-footing hand calculation,
// how a run is judged, and results that are never taken as current when they
// are stale.
#include <cmath>
#include <filesystem>

#include "cf_design.h"
#include "cf_fixture.h"
#include "cftg_model.h"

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
  EXPECT_EQ(store.IsDetailed(), 1);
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
  f.Depth = 300;
  f.BeamBreadth = 400;
  f.BeamDepth = 900;
  const cfoot::DesignOutcome r = Design();
  ASSERT_TRUE(r.succeeded) << r.consoleText;
  EXPECT_EQ(r.detailCode, 1) << ::testing::PrintToString(Messages());
  EXPECT_GT(store.Bars().beamTopArea, 0);
  EXPECT_GT(store.Bars().beamBottomArea, 0);
  EXPECT_GT(store.Bars().stirrupSpacing, 0);
  EXPECT_GE(detail.GetLayerCount(FACE_TOP, SECTION_MID), 1);
  EXPECT_GE(detail.GetLayerCount(FACE_BOTTOM, SECTION_MID), 1);
}

// The bars of the two example footings, worked by hand from the areas Padsolve
// gives (bars 8 .. 28 mm in use, fy 415, bottom cover 60; a bar of area a =
// pi/4 phi^2 rounded, n = A div a + 1 bars a metre, spacing 1000 div n, cut to
// 300 and 3 d, rounded down to the step, clear gap s - phi at least 25 mm):
//  flat slab 1500 x 600: hogging 4287 mm2 over 1.5 m = 2858 mm2/m; 10 mm gives
//    37 bars, 25 mm (15 clear), 12 mm 26 bars, 25 mm (13 clear), 16 mm 15
//    bars, 66 -> 50 mm (34 clear). Sagging 972 / 1.5 = 648, raised to 0.12 %
//    of 1000 x 600 = 720: 10 mm, 10 bars, 100. Transverse 754 mm2/m and
//    distribution 720: 8 mm (a = 50), 16 and 15 bars, 62 and 66 -> 50.
//  beam and slab, slab 300: transverse 1978 mm2/m; 8 mm 40 bars, 25 (17
//    clear), 10 mm 26 bars, 38 -> 25, 12 mm (a = 113) 18 bars, 55 -> 50 (38
//    clear); step 50 the same 12 @ 50 (8 and 10 mm round to nothing); step 75:
//    12 mm rounds to nothing, 16 mm 10 bars, 100 -> 75. Distribution 0.12 %
//    of 300 000 = 360: 8 mm, 8 bars, 125 (75 at step 75), also the slab's
//    longitudinal bars.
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
      {"flat slab", 0, 25, 754, 2858, 648, {16, 50}, {10, 100}, {8, 50}, {8, 50}},
      {"beam and slab", 1, 25, 1978, 0, 0, {8, 125}, {8, 125}, {12, 50}, {8, 125}},
      {"beam and slab, step 50", 1, 50, 1978, 0, 0, {8, 100}, {8, 100}, {12, 50}, {8, 100}},
      {"beam and slab, step 75", 1, 75, 1978, 0, 0, {8, 75}, {8, 75}, {16, 75}, {8, 75}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFootType[0] = c.type;
    CFootSettings.SpacingRound = c.step;
    cfoot::CFootData& f = footings[0];
    TwoColumns(f);
    if (c.type == 1) {
      f.Depth = 300;
      f.BeamBreadth = 400;
      f.BeamDepth = 900;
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
    for (const std::string& m : Messages()) EXPECT_NE(m, cfoot::kNoSlabBars);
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

}  // namespace
