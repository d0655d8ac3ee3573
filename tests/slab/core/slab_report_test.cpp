// Save and Output of the slab report.
#include <gtest/gtest.h>

#include <filesystem>

#include "project_record.h"
#include "reports.h"
#include "slab_fixture.h"
#include "slab/slab_report.h"
#include "test_support.h"
#include "textfile.h"

using namespace pages;
using slab_test::Panel;
using slab_test::Settings;

namespace {

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(SlabReport, BannerOnlyOnTheFirstSave) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  theProject.ProjectName = "Tower";
  ASSERT_TRUE(RunSlabDesign(Panel(3.5f, 4.5f), Settings()).designed);
  EXPECT_EQ(WriteSlabReport(), ReportSave::Saved);
  SlabInputs second = Panel(3.0f, 6.5f);
  second.id = "S2";
  ASSERT_TRUE(RunSlabDesign(second, Settings()).designed);
  EXPECT_EQ(WriteSlabReport(), ReportSave::Saved);
  const std::string text = testing_support::ReadFile(dir / "SlabOutput.txt");
  EXPECT_EQ(Occurrences(text, SlabReportTitle), 1);  // the banner, once
  EXPECT_EQ(text.find("\r\n       * * * *"), 0u);
  EXPECT_EQ(Occurrences(text, "P A N E L   T Y P E S"), 1);
  EXPECT_NE(text.find("    S1 "), std::string::npos);
  EXPECT_NE(text.find("    S2 "), std::string::npos);
  EXPECT_NE(text.find("\r\n"), std::string::npos);
  EXPECT_TRUE(testing_support::TestServices().messages.shown.empty());
}

// A continuous one-way panel's support steel stands in the row's short-span
// negative columns; below each row the corner steel of a two-way panel with
// discontinuous edges and the shear at d from the supports.
TEST(SlabReport, SupportSteelCornerSteelAndShear) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  SlabInputs oneWay = Panel(3.8f, 8.0f);
  oneWay.thickness = 160;
  oneWay.live = 0.004f;
  oneWay.floorFinish = 0.001f;
  oneWay.partition = 0;
  oneWay.shortBarDia = 10;
  SlabSettingsSet set = Settings();
  set.record.ConcreteIndex = 2;  // M25
  const SlabOutcome o = RunSlabDesign(oneWay, set);
  ASSERT_TRUE(o.designed);
  EXPECT_EQ(WriteSlabReport(), ReportSave::Saved);
  SlabInputs corner = Panel(3.5f, 4.2f);
  corner.id = "S2";
  corner.panelIndex = 3;
  ASSERT_TRUE(RunSlabDesign(corner, Settings()).designed);
  EXPECT_EQ(WriteSlabReport(), ReportSave::Saved);
  const std::string text = testing_support::ReadFile(dir / "SlabOutput.txt");
  // Short span: positive 299 mm2 at 263, negative 445 at 176.
  EXPECT_NE(text.find("  10     299   263    445   176      8"), std::string::npos) << text;
  EXPECT_NE(text.find("       Shear at d from the supports: tv = 0.204 N/mm2 <= k.tc = "), std::string::npos);
  EXPECT_EQ(Occurrences(text, "Shear at d from the supports"), 2);
  EXPECT_EQ(Occurrences(text, "Corner steel"), 1);  // the one-way panel has none
  EXPECT_NE(text.find("Corner steel, top and bottom both ways over 700 mm: 1 corner with both edges "
                      "discontinuous 159 mm2 @ 300 mm, 2 corners with one edge continuous 79 mm2 @ 300 mm\r\n"),
            std::string::npos)
      << text;
}

TEST(SlabReport, FailuresAreTold) {
  ASSERT_TRUE(RunSlabDesign(Panel(3.5f, 4.5f), Settings()).designed);
  testing_support::TempDir dir;
  // A folder that does not exist, and a name that is not a plain file name.
  theProject.ProjectDirectory = dir / "missing";
  EXPECT_EQ(WriteSlabReport(), ReportSave::OpenFailed);
  EXPECT_STREQ(ReportSaveMessage(ReportSave::OpenFailed), "File open failed!");
  theProject.ProjectDirectory = dir.str();
  std::snprintf(SlabSettings.OutputFile, sizeof SlabSettings.OutputFile, "%s", "../x.txt");
  EXPECT_EQ(WriteSlabReport(), ReportSave::OpenFailed);
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "x.txt"));
  // A full disk: opened, but nothing can be written.
  theProject.ProjectDirectory = dir.str();
  std::snprintf(SlabSettings.OutputFile, sizeof SlabSettings.OutputFile, "%s", "SlabOutput.txt");
  {
    platform::IgnoreFileSizeSignal();  // as the program does at start
    testing_support::FileSizeLimit full(0);
    ASSERT_TRUE(full.active());
    EXPECT_EQ(WriteSlabReport(), ReportSave::WriteFailed);
  }
  EXPECT_NE(ReportSaveMessage(ReportSave::WriteFailed), nullptr);
}

TEST(SlabReport, OutputOpensTheReportOrSaysItIsMissing) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  auto& services = testing_support::TestServices();
  OpenSlabReport();
  ASSERT_EQ(services.messages.shown.size(), 1u);
  EXPECT_EQ(services.messages.shown[0].text,
            dir / "SlabOutput.txt" + "\nDesign result file not available!\nVerify the design result file name.");
  EXPECT_TRUE(services.editor.opened.empty());
  testing_support::WriteFile(dir / "SlabOutput.txt", "report\r\n");
  OpenSlabReport();
  ASSERT_EQ(services.editor.opened.size(), 1u);
  EXPECT_EQ(services.editor.opened[0], dir / "SlabOutput.txt");
}
