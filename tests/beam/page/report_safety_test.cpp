// The member pages' reports under faults: a full disk during Save, names of
// the program's own files, and non-ASCII identifiers through session and
// report.
#include <sys/stat.h>

#include <QPushButton>
#include <filesystem>
#include <sstream>

#include "beam_fixture.h"
#include "reports.h"
#include "session_block.h"

using namespace pages;

namespace {

using testing_support::Count;
using testing_support::FileSizeLimit;

const char* const kWriteFailed =
    "Design results could not be written completely to the report file.\nCheck the disk and save again.";

}  // namespace

// A Save that fails part-way leaves the report exactly as it was (a new report
// not at all), Save stays available, and the retry writes a whole block with
// its banner and table head.
TEST_F(BeamPageTest, FailedSaveLeavesTheReportAsItWas) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  theProject.ProjectName = "Hostel";
  const std::string path = dir / "BeamOutput.txt";
  TypeWorkedBeam();
  page->OnDesign();

  // A new report: the disk fills inside the banner.
  {
    FileSizeLimit limit(60);
    ASSERT_TRUE(limit.active());
    page->OnSave();
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{kWriteFailed});
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(page->SaveButton()->isEnabled());
  page->OnSave();
  std::string report = testing_support::ReadFile(path);
  EXPECT_EQ(Count(report, BeamReportTitle), 1);
  EXPECT_EQ(Count(report, "Design of Beams"), 1);
  EXPECT_EQ(Count(report, " Beam ID - B1"), 1);

  // An existing report: the disk fills inside the appended block.
  testing_support::TestServices().messages.shown.clear();
  page->OnDesign();
  const std::string before = testing_support::ReadFile(path);
  {
    FileSizeLimit limit(before.size() + 40);
    ASSERT_TRUE(limit.active());
    page->OnSave();
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{kWriteFailed});
  EXPECT_EQ(testing_support::ReadFile(path), before);
  EXPECT_TRUE(page->SaveButton()->isEnabled());
  page->OnSave();
  report = testing_support::ReadFile(path);
  EXPECT_EQ(report.compare(0, before.size(), before), 0);
  EXPECT_EQ(Count(report, " Beam ID - B1"), 2);
  EXPECT_EQ(Count(report, BeamReportTitle), 1);
}

// Another user of a shared project folder plants a link, or a FIFO, under the
// report's name: Save writes nothing through the link and does not wait on the
// FIFO; it says the report could not be written and stays available.
TEST_F(BeamPageTest, SaveNeverWritesThroughALinkOrIntoAFifo) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  const std::string path = dir / "BeamOutput.txt";
  const std::string victim = dir / "victim.txt";
  testing_support::WriteFile(victim, "precious");
  TypeWorkedBeam();
  for (const char* planted : {"link", "dangling link", "fifo"}) {
    SCOPED_TRACE(planted);
    testing_support::TestServices().messages.shown.clear();
    std::filesystem::remove(path);
    if (std::string(planted) == "link") std::filesystem::create_symlink(victim, path);
    if (std::string(planted) == "dangling link") std::filesystem::create_symlink(dir / "new.txt", path);
    if (std::string(planted) == "fifo") ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    page->OnDesign();
    page->OnSave();
    EXPECT_EQ(Messages(), std::vector<std::string>{"File could not be opened for save operation!"});
    EXPECT_TRUE(page->SaveButton()->isEnabled());
    EXPECT_EQ(testing_support::ReadFile(victim), "precious");
    EXPECT_FALSE(std::filesystem::exists(dir / "new.txt"));
  }
}

// A non-ASCII identifier comes back from the session into the page as typed,
// and stands in the report as typed.
TEST_F(BeamPageTest, NonAsciiIdentifierSurvivesSessionAndReport) {
  const QString id = QString::fromUtf8("Tr\xC3\xA4ger1");
  TypeWorkedBeam();
  Type(IDC_BEAM_ID, id);
  std::ostringstream out;
  shell::SessionWriter writer(out);
  page->WriteBlock(writer);

  VarekResetState();
  auto fresh = std::make_unique<CBeamPage>();
  std::istringstream in(out.str());
  shell::SessionReader reader(in);
  ASSERT_TRUE(fresh->ReadBlock(reader, 0));
  fresh->InitDialog();
  EXPECT_EQ(fresh->Control<QLineEdit>(IDC_BEAM_ID)->text(), id);
  fresh.reset();

  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  page->OnDesign();
  page->OnSave();
  EXPECT_NE(testing_support::ReadFile(dir / "BeamOutput.txt").find(" Beam ID - Tr\xC3\xA4ger1"), std::string::npos);
}

TEST(ReportFileName, TheProgramsOwnFilesAreNeverAReport) {
  for (const char* own : {"Tower.kpj", "Tower.vkd", "Tower_F1.cfi", "Tower_F1.cfo", "Tower_F1.cff",
                          "BeamStirrup.stp", "Tower.KPJ", "Tower.VkD"})
    EXPECT_FALSE(IsReportFileName(own)) << own;
  EXPECT_TRUE(IsReportFileName("Tower.kpj.txt"));
}
