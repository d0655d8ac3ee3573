/*
 * Checks the global beam records in two ways: list indices must point at the values stored beside
 * them, and a reset must undo edits.
 */
#include <gtest/gtest.h>

#include "beam_records.h"
#include "state.h"

namespace {

TEST(BeamRecords, ListSelectionsNameTheStartValues) {
  // Confirming the settings unchanged must change nothing: every list
  // selection names the value the record starts with.
  int usable[BAR_COUNT];
  const int count = BuildUsableDiameters(BeamSettings.BarInUse, usable);
  // Stops here on a wrong count, since entries of usable past the count are never initialised and
  // the next line indexes it.
  ASSERT_EQ(count, 9);
  EXPECT_EQ(usable[BeamSettings.MinDiaIndex], BeamSettings.MinDia);
  EXPECT_EQ(BeamRoundOffPercents[BeamSettings.RoundOffIndex], BeamSettings.RoundOffPercent);
  EXPECT_EQ(BeamShearRoundSteps[BeamSettings.ShearRoundIndex], BeamSettings.ShearRound);
  EXPECT_EQ(SteelFy[BeamSettings.ShearSteelIndex], 415);
  EXPECT_STREQ(BeamData.BeamId, "B1");
  EXPECT_STREQ(BeamSettings.OutputFile, "BeamOutput.txt");
  EXPECT_EQ(BeamData.MainDia, 10);
  EXPECT_EQ(BeamSettings.Legs, 2);
  EXPECT_EQ(BeamSettings.ClearCover, 25);
}

TEST(BeamRecords, ResetRestoresStartValues) {
  // Each edit differs from its start value, such as 6 legs against 2, so a reset that skipped
  // either record would fail.
  BeamData.Actions[1][2] = 5;
  BeamSettings.Legs = 6;
  BeamSettings.BarInUse[12] = 1;
  VarekResetState();
  EXPECT_EQ(BeamData.Actions[1][2], 0);
  EXPECT_EQ(BeamSettings.Legs, 2);
  EXPECT_EQ(BeamSettings.BarInUse[12], 0);
}

}  // namespace
