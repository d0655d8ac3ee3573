// The Project Information page: the project's fields, the five report paths
// formed at every activation, and View for a report that is missing or whose
// page is not in the sheet.
#include <QLineEdit>
#include <memory>

#include "beam/beam_page.h"
#include "cf_page_fixture.h"
#include "project_info/project_info_page.h"
#include "services.h"
#include "slab_records.h"

using namespace pages;

namespace {

class ProjectInfoTest : public CfPageTest {
 protected:
  void SetUp() override {
    CfPageTest::SetUp();
    theProject.ProjectClientName = "Client Co";
    beam = std::make_unique<CBeamPage>();
    std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> sheet{};
    sheet[0] = beam.get();
    sheet[4] = page.get();
    info = std::make_unique<CProjectInformation>(sheet);
  }
  void TearDown() override {
    info.reset();
    beam.reset();
    CfPageTest::TearDown();
  }
  std::string Shown(int id) { return platform::FindControlAs<QLineEdit>(info.get(), id)->text().toStdString(); }
  std::unique_ptr<CBeamPage> beam;
  std::unique_ptr<CProjectInformation> info;
};

TEST_F(ProjectInfoTest, DefaultPathsAndTheProjectsFields) {
  info->OnSetActive();
  EXPECT_EQ(shell::CurrentHelpId, 1007);
  EXPECT_EQ(Shown(IDC_PI_TITLE), "Test Project");
  EXPECT_EQ(Shown(IDC_PI_CLIENT), "Client Co");
  EXPECT_EQ(Shown(kReportEditIds[0]), dir.str() + "/" + BeamSettings.OutputFile);
  EXPECT_EQ(Shown(kReportEditIds[2]), dir.str() + "/" + SlabSettings.OutputFile);
  EXPECT_EQ(Shown(kReportEditIds[4]), dir.str() + "/Proj_NEW_CF1.cfo");
}

TEST_F(ProjectInfoTest, PathsFollowTheFootingShownAndTheSettingsAtEachActivation) {
  info->OnSetActive();
  Pick(IDC_CF_FOOTINGS, 2);
  std::snprintf(BeamSettings.OutputFile, sizeof BeamSettings.OutputFile, "%s", "Beams2.txt");
  info->OnSetActive();
  EXPECT_EQ(Shown(kReportEditIds[4]), dir.str() + "/Proj_NEW_CF3.cfo");
  EXPECT_EQ(Shown(kReportEditIds[0]), dir.str() + "/Beams2.txt");
}

TEST_F(ProjectInfoTest, ViewOpensAnExistingReportAndTellsAMissingOne) {
  info->OnSetActive();
  const std::string missing = "\nDesign result file not available!\nVerify the design result file name.";
  info->OnView(4);  // never designed
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], dir.str() + "/Proj_NEW_CF1.cfo" + missing);
  // A member whose page is not in the sheet: its report is not available,
  // even when a file of that name lies in the folder.
  testing_support::WriteFile(dir / ColumnSettings.OutputFile, "old");
  info->OnView(1);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], dir.str() + "/" + ColumnSettings.OutputFile + missing);
  // The combined footing's report after a Design opens in the editor.
  TypeTwoColumns();
  page->OnDesign();
  info->OnView(4);
  ASSERT_EQ(testing_support::TestServices().editor.opened.size(), 1u);
  EXPECT_EQ(testing_support::TestServices().editor.opened[0], dir.str() + "/Proj_NEW_CF1.cfo");
}

}  // namespace
