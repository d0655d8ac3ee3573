// The beam's Design and session block as plain functions, without Qt: the
// worked beam in the three unit systems, the stops, the selections, and the
// block written and read back.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cmath>
#include <sstream>
#include <string>

#include "beam/beam_block.h"
#include "beam/beam_report.h"
#include "beam/beam_run.h"
#include "project_record.h"
#include "state.h"
#include "test_support.h"

using namespace pages;

namespace {

// The worked beam: 230 x 450, M20, Fe415, 16 mm bars, one layer, two legs,
// span 4000, left hogging 50 kN.m unfactored, typed in units u.
// Values as the page reads them from typed text: the nearest float.
BeamInputs WorkedBeam(int u) {
  const double L = u == UNITS_KN_M ? 0.001 : (u == UNITS_KG_CM ? 0.1 : 1);
  const double M = u == UNITS_KN_M ? 1e-6 : (u == UNITS_KG_CM ? 0.01 : 1);
  BeamInputs in;
  in.id = "B1";
  in.units = u;
  in.span = static_cast<float>(4000 * L);
  in.breadth = static_cast<float>(230 * L);
  in.depth = static_cast<float>(450 * L);
  in.actions[BEAM_LEFT][ACTION_HOGGING] = static_cast<float>(50e6 * M);
  in.concrete = 1;
  in.mainSteel = 0;
  in.shearSteel = 1;
  in.mainBar = 3;  // 8, 10, 12, 16
  in.shearBar = 0;
  return in;
}

BeamOutcome Design(const BeamInputs& in) {
  BeamSettings.UsableCount = BuildUsableDiameters(BeamSettings.BarInUse, BeamSettings.UsableDiameters);
  StoreBeamSelections(in, BeamSettings, BeamData);
  CBeamSteelDetail detail;
  return RunBeamDesign(in, BeamSettings, detail);
}

std::vector<std::string> Messages() { return testing_support::TestServices().messages.Texts(); }

}  // namespace

TEST(BeamRun, WorkedBeamIsTheSameInEveryUnitSystem) {
  std::vector<BeamOutcome> outcomes;
  for (int u : {UNITS_N_MM, UNITS_KN_M, UNITS_KG_CM}) {
    VarekResetState();
    outcomes.push_back(Design(WorkedBeam(u)));
    const BeamOutcome& o = outcomes.back();
    ASSERT_FALSE(o.status.stopped) << u;
    EXPECT_TRUE(o.status.NoteIds().empty()) << u;
    EXPECT_DOUBLE_EQ(BeamData.Actions[BEAM_LEFT][ACTION_HOGGING], 75e6) << u;
  }
  const BeamOutcome& o = outcomes[0];
  // d = 450 - 25 cover - 8 stirrup - 16/2; Mu/bd2 = 75e6 / (230 x 409^2)
  // = 1.9493 gives pt = 0.6201 (SP 16), 583.3 mm2.
  EXPECT_DOUBLE_EQ(o.effectiveDepth, 409);
  EXPECT_NEAR(o.top[BEAM_LEFT], 583.32, 0.01);
  // The least tension steel at the depth of the bottom bars, 2-12# at
  // 25 + 8 + 6 (IS 456 26.5.1.1(a)): 0.85 x 230 x 411 / 415 = 193.6.
  EXPECT_EQ(o.bars[BEAM_LEFT][1], "2-12#");
  EXPECT_DOUBLE_EQ(o.bottom[BEAM_LEFT], 194);
  EXPECT_FLOAT_EQ(o.provided[BEAM_LEFT][0], 603);
  EXPECT_DOUBLE_EQ(o.zone, 1050);
  for (const BeamOutcome& other : outcomes) {
    for (int s = 0; s < 3; ++s) {
      EXPECT_DOUBLE_EQ(other.top[s], o.top[s]);
      EXPECT_DOUBLE_EQ(other.bottom[s], o.bottom[s]);
      EXPECT_DOUBLE_EQ(other.spacing[s], o.spacing[s]);
      EXPECT_FLOAT_EQ(other.provided[s][0], o.provided[s][0]);
      EXPECT_FLOAT_EQ(other.provided[s][1], o.provided[s][1]);
    }
    EXPECT_DOUBLE_EQ(other.zone, o.zone);
  }
  EXPECT_TRUE(Messages().empty());
}

TEST(BeamRun, StopsCarryTheirMessageAndShowNothing) {
  struct Case {
    const char* what;
    void (*set)(BeamInputs&);
    int stop;
  } cases[] = {
      {"breadth 0", [](BeamInputs& in) { in.breadth = 0; }, kBeamZeroSize},
      {"depth 0", [](BeamInputs& in) { in.depth = 0; }, kBeamZeroSize},
      {"4 %", [](BeamInputs& in) { in.actions[BEAM_LEFT][ACTION_HOGGING] = 400e6f; }, kBeamFourPercent},
      {"no effective depth", [](BeamInputs& in) { in.depth = 30; }, kBeamNoEffectiveDepth},
      {"no room for a bar", [](BeamInputs& in) { in.breadth = 60; }, kBeamNoRoomForABar},
      {"ductile without span",
       [](BeamInputs& in) {
         BeamSettings.Ductile = 1;
         in.span = 0;
       },
       kBeamDuctileWithoutSpan},
      {"left shear", [](BeamInputs& in) { in.actions[BEAM_LEFT][ACTION_SHEAR] = 900e3f; }, kBeamLeftShear},
      {"right shear", [](BeamInputs& in) { in.actions[BEAM_RIGHT][ACTION_SHEAR] = -900e3f; }, kBeamRightShear},
      {"mid shear", [](BeamInputs& in) { in.actions[BEAM_MID][ACTION_SHEAR] = 900e3f; }, kBeamMidShear},
  };
  for (const auto& c : cases) {
    VarekResetState();
    testing_support::TestServices().messages.shown.clear();
    BeamInputs in = WorkedBeam(UNITS_N_MM);
    c.set(in);
    BeamOutcome o = Design(in);
    EXPECT_TRUE(o.status.stopped) << c.what;
    EXPECT_EQ(o.status.StopId(), c.stop) << c.what;
    EXPECT_NE(o.status.StopMessage().text, nullptr) << c.what;
    EXPECT_TRUE(Messages().empty()) << c.what;
  }
}

// The check a Design stops on names what it compares, worked by hand on the
// worked beam (230 x 450, M20, cover 25, 8 mm stirrups, 16 mm bars): the
// clause (none for a rule of the program's own), the value and the limit,
// and the words the page shows.
TEST(BeamRun, TheStopCheckCarriesTheClauseAndTheNumbersItCompares) {
  struct Case {
    const char* what;
    void (*set)(BeamInputs&);
    int id;
    const char* clause;
    double value, limit;  // a value of NAN: any above the limit
    const char* start;
  } cases[] = {
      // d = 30 - (25 + 8 + 16/2) = -11.
      {"no effective depth", [](BeamInputs& in) { in.depth = 30; }, kBeamNoEffectiveDepth, "", -11, 0,
       "Effective depth of the beam is zero or less.\n"},
      // 60 - 2 (25 + 8) = -6 across for a 16 mm bar.
      {"no room for a bar", [](BeamInputs& in) { in.breadth = 60; }, kBeamNoRoomForABar, "", -6, 16,
       "Beam breadth cannot hold one main bar"},
      // 0.04 x 230 x 450 = 4140 mm2.
      {"4 %", [](BeamInputs& in) { in.actions[BEAM_LEFT][ACTION_HOGGING] = 400e6f; }, kBeamFourPercent,
       "IS 456 26.5.1.1(b)", NAN, 4140, "Beam section inadequate for Moment.\n"},
      {"ductile 180 wide",
       [](BeamInputs& in) {
         BeamSettings.Ductile = 1;
         in.breadth = 180;
       },
       kBeamDuctileNarrow, "IS 13920 6.1.2", 180, 200, "Beam breadth is below 200 mm.\n"},
      // 1.5 x 900 kN / (230 x 409) = 14.35 against tau_c,max 2.8 (M20).
      {"left shear", [](BeamInputs& in) { in.actions[BEAM_LEFT][ACTION_SHEAR] = 900e3f; }, kBeamLeftShear,
       "IS 456 40.2.3", 1350e3 / (230 * 409), 2.8, "Beam section inadequate for left span Shear.\n"},
  };
  for (const auto& c : cases) {
    VarekResetState();
    BeamInputs in = WorkedBeam(UNITS_N_MM);
    c.set(in);
    const BeamOutcome o = Design(in);
    ASSERT_EQ(o.status.StopId(), c.id) << c.what;
    const DesignCheck& stop = *o.status.StopCheck();
    EXPECT_EQ(stop.verdict, CheckVerdict::kFails) << c.what;
    EXPECT_EQ(stop.clause, c.clause) << c.what;
    EXPECT_NEAR(stop.limit, c.limit, 1e-9) << c.what;
    if (std::isnan(c.value))
      EXPECT_GT(stop.value, stop.limit) << c.what;
    else
      EXPECT_NEAR(stop.value, c.value, 1e-3) << c.what;
    EXPECT_EQ(stop.text.rfind(c.start, 0), 0u) << c.what << ": " << stop.text;
    EXPECT_STREQ(o.status.StopMessage().text, stop.text.c_str()) << c.what;
  }
  // The worked beam's sections pass their shear checks, tau_v 0 within 2.8.
  VarekResetState();
  const BeamOutcome o = Design(WorkedBeam(UNITS_N_MM));
  for (int id : {kBeamLeftShear, kBeamMidShear, kBeamRightShear}) EXPECT_TRUE(o.status.Made(id, CheckVerdict::kPasses));
}

// The report prints the stirrups as the run laid them: its pitch per
// section, never one worked out again from the required spacing. A pitch
// the run alone could give (130, no multiple of the step of 25) is the one
// printed in the section's row.
TEST(BeamRun, TheReportPrintsThePitchTheRunLaid) {
  VarekResetState();
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  BeamInputs in = WorkedBeam(UNITS_N_MM);
  in.actions[BEAM_LEFT][ACTION_SHEAR] = 85e3f;
  BeamOutcome o = Design(in);
  ASSERT_FALSE(o.status.stopped);
  ASSERT_EQ(o.pitch[BEAM_LEFT], RoundedSpacing(o.spacing[BEAM_LEFT], BeamSettings.ShearRound));
  o.pitch[BEAM_LEFT] = 130;
  ASSERT_EQ(WriteBeamReport(in, o), ReportSave::Saved);
  const std::string report = testing_support::ReadFile(dir / "BeamOutput.txt");
  const size_t row = report.find("Left Support ");
  ASSERT_NE(row, std::string::npos) << report;
  const std::string line = report.substr(row, report.find('\r', row) - row);
  double m1, m2, t, v, top, bottom, printed;
  ASSERT_EQ(std::sscanf(line.c_str() + 18, "%lf %lf %lf %lf %lf %lf %lf", &m1, &m2, &t, &v, &top, &bottom, &printed), 7)
      << line;
  EXPECT_EQ(printed, 130) << line;
}

// Values the page's edits and lists refuse, and sizes they take that no beam
// can be laid out to: each stops with its message and never with a result
// that is not a finite number.
TEST(BeamRun, AbsurdValuesStopWithTheirMessage) {
  struct Case {
    const char* what;
    int u;
    void (*set)(BeamInputs&);
    const char* start;
  } cases[] = {
      {"span not a number", UNITS_N_MM, [](BeamInputs& in) { in.span = std::nanf(""); },
       "Span: Floating-point number not in correct format."},
      {"hogging moment below 0", UNITS_N_MM, [](BeamInputs& in) { in.actions[BEAM_MID][ACTION_HOGGING] = -5; },
       "Mid span hogging moment: Floating-point number is too negative."},
      {"sagging moment above 0", UNITS_N_MM, [](BeamInputs& in) { in.actions[BEAM_LEFT][ACTION_SAGGING] = 5; },
       "Left span sagging moment: Floating-point number is too large."},
      {"legs INT_MIN", UNITS_N_MM, [](BeamInputs& in) { in.legs = INT_MIN; }, "Legs: Not an item of its pick list."},
      {"layers INT_MIN", UNITS_N_MM, [](BeamInputs& in) { in.layers = INT_MIN; },
       "Layers: Not an item of its pick list."},
      {"layers 6", UNITS_N_MM, [](BeamInputs& in) { in.layers = 6; }, "Layers: Not an item of its pick list."},
      {"concrete grade -1", UNITS_N_MM, [](BeamInputs& in) { in.concrete = -1; },
       "Concrete grade: Not an item of its pick list."},
      {"span 3.4e38 m", UNITS_KN_M, [](BeamInputs& in) { in.span = 3.4e38f; }, "Beam section or actions are beyond"},
      {"depth 3.4e38 m", UNITS_KN_M, [](BeamInputs& in) { in.depth = 3.4e38f; }, "Beam section or actions are beyond"},
      {"depth 1e12 mm", UNITS_N_MM, [](BeamInputs& in) { in.depth = 1e12f; }, "Beam section or actions are beyond"},
  };
  for (const auto& c : cases) {
    VarekResetState();
    BeamInputs in = WorkedBeam(c.u);
    c.set(in);
    const BeamOutcome o = Design(in);
    ASSERT_TRUE(o.status.stopped) << c.what;
    const RunMessage m = o.status.StopMessage();
    ASSERT_NE(m.text, nullptr) << c.what;
    EXPECT_EQ(std::string(m.text).rfind(c.start, 0), 0u) << c.what << ": " << m.text;
    for (int s = 0; s < 3; ++s)
      for (double v : {o.top[s], o.bottom[s], o.spacing[s], o.percent[s]}) EXPECT_TRUE(std::isfinite(v)) << c.what;
    EXPECT_TRUE(std::isfinite(o.zone)) << c.what;
  }
}

TEST(BeamRun, SelectionOutsideItsListLeavesTheRecords) {
  VarekResetState();
  BeamSettings.UsableCount = BuildUsableDiameters(BeamSettings.BarInUse, BeamSettings.UsableDiameters);
  BeamInputs in = WorkedBeam(UNITS_N_MM);
  StoreBeamSelections(in, BeamSettings, BeamData);
  EXPECT_DOUBLE_EQ(BeamData.MainDia, 16);
  EXPECT_DOUBLE_EQ(BeamData.Fck, 20);
  in.concrete = 6;
  in.mainBar = BeamSettings.UsableCount;
  in.layers = 0;
  in.legs = 9;
  StoreBeamSelections(in, BeamSettings, BeamData);
  EXPECT_DOUBLE_EQ(BeamData.Fck, 20);
  EXPECT_DOUBLE_EQ(BeamData.MainDia, 16);
  EXPECT_EQ(BeamSettings.Layers, 1);
  EXPECT_EQ(BeamSettings.Legs, 2);
}

TEST(BeamBlock, WrittenBlockReadsBackWholeAndADottedReportNameKeepsWhatFollows) {
  VarekResetState();
  BeamInputs in = WorkedBeam(UNITS_KG_CM);
  in.actions[BEAM_MID][ACTION_SAGGING] = -1234.5f;
  std::snprintf(BeamSettings.OutputFile, sizeof BeamSettings.OutputFile, "%s", "Beam..txt");
  BeamSettings.BarInUse[12] = 1;
  std::ostringstream out;
  shell::SessionWriter w(out);
  WriteBeamBlock(w, in, BeamSettings, UNITS_KG_CM);
  ASSERT_TRUE(w.ok());

  VarekResetState();
  BeamInputs back;
  BeamSettingsSet read{-1, BeamSettings};
  std::istringstream text(out.str());
  shell::SessionReader reader(text);
  EXPECT_TRUE(ReadBeamBlock(reader, 0, back, read));
  StoreBeamRead(back, read, true);
  const int units = read.units;
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(units, UNITS_KG_CM);
  EXPECT_EQ(back.id, "B1");
  EXPECT_FLOAT_EQ(back.actions[BEAM_MID][ACTION_SAGGING], -1234.5f);
  EXPECT_STREQ(BeamSettings.OutputFile, "Beam..txt");
  EXPECT_EQ(BeamSettings.BarInUse[12], 1);  // the bar flags after the name
  std::ostringstream again;
  shell::SessionWriter w2(again);
  WriteBeamBlock(w2, back, BeamSettings, units);
  EXPECT_EQ(again.str(), out.str());
}
