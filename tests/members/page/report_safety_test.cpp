// The member pages' reports under faults: a full disk during Save, a file
// size limit, a link or a FIFO at the report's name, and non-ASCII
// identifiers through session and report.
#include <sys/stat.h>
#include <csignal>
#include <unistd.h>

#include <QPushButton>
#include <filesystem>
#include <sstream>

#include "app.h"
#include "beam_fixture.h"
#include "modal.h"
#include "session_file.h"
#include "sheet.h"
#include "reports.h"
#include "session_block.h"
#include "textfile.h"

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
  platform::IgnoreFileSizeSignal();  // as the program does at start

  // A new report: the disk fills inside the banner.
  {
    FileSizeLimit limit(60);
    ASSERT_TRUE(limit.active());
    page->OnSave();
  }
  const std::string tooLarge = std::string(kWriteFailed) + "\nWriting " + path + " failed: File too large.";
  EXPECT_EQ(Messages(), std::vector<std::string>{tooLarge});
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
  EXPECT_EQ(Messages(), std::vector<std::string>{tooLarge});
  EXPECT_EQ(testing_support::ReadFile(path), before);
  EXPECT_TRUE(page->SaveButton()->isEnabled());
  page->OnSave();
  report = testing_support::ReadFile(path);
  EXPECT_EQ(report.compare(0, before.size(), before), 0);
  EXPECT_EQ(Count(report, " Beam ID - B1"), 2);
  EXPECT_EQ(Count(report, BeamReportTitle), 1);
}

// Under a file-size limit (ulimit -f) with SIGXFSZ at its default, as a
// user's shell leaves it, the program lives: Save of the report and of the
// session are told what failed and where, the earlier files stay byte for
// byte, and neither a temporary file nor a fragment is left behind.
TEST_F(BeamPageTest, SavesUnderAFileSizeLimitAreToldAndKeepTheEarlierFiles) {
  testing_support::TempDir dir;
  TypeWorkedBeam();
  page->OnDesign();
  std::signal(SIGXFSZ, SIG_DFL);  // as a user's shell leaves it
  const std::string lock = "varek-fsize-" + std::to_string(getpid());
  shell::CVarekApp app(lock);
  app.startDialog = [&] {
    theProject.ProjectDirectory = dir.str();
    theProject.ProjectName = "Hostel";
    return 0;
  };
  app.makePages = [&] {
    std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> pages{};
    pages[0] = page.release();
    return pages;
  };
  const std::string report = dir / "BeamOutput.txt", session = dir / "Hostel.vkd";
  platform::SetModalRunner([&](QDialog& d) -> int {
    auto& sheet = dynamic_cast<shell::CVarekSheet&>(d);
    auto& beam = dynamic_cast<CBeamPage&>(*sheet.Page(0));
    sheet.Button(shell::ID_SAVE)->click();
    beam.OnSave();
    const std::string earlierSession = testing_support::ReadFile(session);
    const std::string earlierReport = testing_support::ReadFile(report);
    testing_support::TestServices().messages.shown.clear();
    beam.OnDesign();
    {
      FileSizeLimit limit(earlierReport.size() + 40);
      EXPECT_TRUE(limit.active());
      beam.OnSave();
    }
    {
      FileSizeLimit limit(100);
      EXPECT_TRUE(limit.active());
      sheet.Button(shell::ID_SAVE)->click();
    }
    EXPECT_EQ(testing_support::TestServices().messages.Texts(),
              (std::vector<std::string>{
                  std::string(kWriteFailed) + "\nWriting " + report + " failed: File too large.",
                  "VAREK data save operation failed.\nWriting " + session + " failed: File too large."}));
    EXPECT_EQ(testing_support::ReadFile(report), earlierReport);
    EXPECT_EQ(testing_support::ReadFile(session), earlierSession);
    EXPECT_EQ(testing_support::NamesUnder(dir.path()),
              (std::vector<std::string>{"BeamOutput.txt", "Hostel.lock", "Hostel.vkd"}));
    return int(QDialog::Rejected);
  });
  app.InitInstance();
  platform::SetModalRunner(nullptr);
  unlink(app.Guard().Path().c_str());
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
    if (std::string(planted) == "fifo") {
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    }
    page->OnDesign();
    page->OnSave();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("File could not be opened for save operation!\nOpening " + path + " failed: ", 0), 0u)
        << Messages()[0];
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
