// The beam's rows of the report as the report writer prints them.
#include <gtest/gtest.h>

#include <string>

#include "beam_records.h"
#include "reports.h"
#include "test_support.h"

namespace {

using testing_support::kReportDateTime;
using testing_support::kReportDesigner;
using testing_support::kReportProject;
using testing_support::ReportFile;

// A flanged beam with its table head, then a rectangular one with a blank
// identifier: the head comes once, the blank identifier becomes "Unknown" in
// the report and in the caller's buffer, and the mid-span row prints the
// torsion, shear and stirrup spacing the caller designed (never a spacing of 0).
TEST(Reports, BeamHeadOnceThenBlocks) {
  BeamData.MainDia = 16;
  BeamData.ShearDia = 8;
  BeamData.EffectiveCover = 33;
  BeamData.Fck = 20;
  BeamData.Fy = 415;
  BeamData.Fys = 250;
  BeamData.NominalSpacing = 300;
  BeamSettings.ClearCover = 25;
  BeamSettings.Layers = 1;
  BeamSettings.Legs = 2;
  BeamSettings.BeamType = BEAM_TEE;

  double top[4] = {0, 568, 0, 420.4};
  double bottom[4] = {0, 138, 310.6, 138};
  double moments[7] = {0, -50, 0, -40.25, 0, 60.5, 0};
  double torsion[4] = {0, 2.5, 7, 1.25};
  double shear[4] = {0, 80, 33, 75.125};
  double spacing[4] = {0, 150, 999, 175};
  char id[50] = "B1";

  ReportFile f;
  EXPECT_GE(beam_st_results(f.get(), 230, 450, 120, 1200, 4000, 3000, top, bottom, moments, torsion,
                            shear, spacing, kReportProject, kReportDesigner, kReportDateTime, id),
            0);
  EXPECT_EQ(torsion[2], 7);
  EXPECT_EQ(shear[2], 33);
  EXPECT_EQ(spacing[2], 999);
  EXPECT_EQ(BeamReportHead, 1);

  BeamSettings.BeamType = BEAM_RECTANGULAR;
  char blank[50] = "   ";
  EXPECT_GE(beam_st_results(f.get(), 230, 450, 120, 1200, 4000, 3000, top, bottom, moments, torsion,
                            shear, spacing, kReportProject, kReportDesigner, kReportDateTime, blank),
            0);
  EXPECT_STREQ(blank, "Unknown");
  testing_support::ExpectGolden("beam/golden/beam_two_saves.txt", f.Text());
}

}  // namespace
