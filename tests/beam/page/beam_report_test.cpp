// Save and Output of the Beam page, with the test clock and editor.
#include <QPushButton>
#include <filesystem>

#include "beam_fixture.h"
#include "reports.h"

using namespace pages;

namespace {

using testing_support::Count;

}  // namespace

TEST_F(BeamPageTest, SaveAppendsOneBlockPerDesignWithTheBannerOnANewFile) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  theProject.ProjectName = "Hostel";
  theProject.ProjectDesignerName = "R. Iyer";
  TypeWorkedBeam();
  page->OnDesign();
  ASSERT_TRUE(page->SaveButton()->isEnabled());
  page->OnSave();
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  page->OnSave();  // a second press finds Save disabled

  const std::string path = dir / "BeamOutput.txt";
  std::string report = testing_support::ReadFile(path);
  EXPECT_EQ(Count(report, BeamReportTitle), 1);
  EXPECT_NE(report.find(" 5/ 3/2014 -  9: 7:45"), std::string::npos) << report;
  EXPECT_NE(report.find("Hostel"), std::string::npos);
  EXPECT_NE(report.find("B1"), std::string::npos);
  EXPECT_NE(report.find("50"), std::string::npos);  // the typed moment, kN.m
  const size_t once = report.size();

  // A new Design, a new block, no new banner.
  page->OnDesign();
  page->OnSave();
  report = testing_support::ReadFile(path);
  EXPECT_GT(report.size(), once);
  EXPECT_EQ(Count(report, BeamReportTitle), 1);

  // A report deleted between two Saves comes back with its banner.
  std::filesystem::remove(path);
  page->OnDesign();
  page->OnSave();
  EXPECT_EQ(Count(testing_support::ReadFile(path), BeamReportTitle), 1);
}

TEST_F(BeamPageTest, SaveThatCannotWriteSaysSoAndStaysAvailable) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir / "no-such-folder";
  TypeWorkedBeam();
  page->OnDesign();
  page->OnSave();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "File could not be opened for save operation!\nOpening " + dir / "no-such-folder" +
                              "/BeamOutput.txt failed: No such file or directory.");
  EXPECT_TRUE(page->SaveButton()->isEnabled());
}

TEST_F(BeamPageTest, OutputOpensTheReportOrSaysItIsMissing) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  page->OnOutput();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            dir / "BeamOutput.txt" + "\nDesign result file not available!\nVerify the design result file name.");
  EXPECT_TRUE(testing_support::TestServices().editor.opened.empty());

  testing_support::WriteFile(dir / "BeamOutput.txt", "report\r\n");
  page->OnOutput();
  ASSERT_EQ(testing_support::TestServices().editor.opened.size(), 1u);
  EXPECT_EQ(testing_support::TestServices().editor.opened[0], dir / "BeamOutput.txt");

  // A report name that is not a plain file name is never opened.
  std::snprintf(BeamSettings.OutputFile, sizeof BeamSettings.OutputFile, "%s", "../BeamOutput.txt");
  page->OnOutput();
  EXPECT_EQ(testing_support::TestServices().editor.opened.size(), 1u);
  EXPECT_EQ(Messages().size(), 2u);
}
