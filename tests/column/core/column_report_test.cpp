// Save and Output of the column: banner and head on the first Save only, both
// report kinds, and failures that are told instead of being taken for success.
#include <gtest/gtest.h>

#include <filesystem>

#include "column/column_report.h"
#include "column_fixture.h"
#include "project_record.h"
#include "reports.h"
#include "test_support.h"
#include "textfile.h"

using namespace pages;

namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class ColumnReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    theProject.ProjectDirectory = dir.str();
    theProject.ProjectName = "Tower";
    theProject.ProjectDesignerName = "A. Rao";
    CColumnSteelDetail detail;
    ASSERT_TRUE(RunColumnDesign(column_test::WorkedColumn(), ColumnSettings, detail).Designed());
  }
  testing_support::TempDir dir;
};

TEST_F(ColumnReportTest, FirstSaveWritesBannerAndHeadTheSecondOnlyARow) {
  for (int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    ColumnSettings.OutputKind = kind;
    std::snprintf(ColumnSettings.OutputFile, sizeof ColumnSettings.OutputFile, "Kind%d.txt", kind);
    ASSERT_EQ(WriteColumnReport(), ReportSave::Saved);
    const std::string path = dir / ColumnSettings.OutputFile;
    const std::string once = testing_support::ReadFile(path);
    EXPECT_EQ(Count(once, ColumnReportTitle), 1);
    EXPECT_EQ(Count(once, "Designer : A. Rao"), 1);
    EXPECT_EQ(Count(once, "C7"), 1);
    EXPECT_NE(once.find(" 5/ 3/2014 -  9: 7:45"), std::string::npos);

    ASSERT_EQ(WriteColumnReport(), ReportSave::Saved);
    const std::string twice = testing_support::ReadFile(path);
    EXPECT_EQ(Count(twice, ColumnReportTitle), 1);
    EXPECT_EQ(Count(twice, "Designer : A. Rao"), 1);
    EXPECT_EQ(Count(twice, "C7"), 2);
    EXPECT_EQ(twice.compare(0, once.size(), once), 0);
  }
  // The two kinds keep their own heads.
  EXPECT_NE(testing_support::ReadFile(dir / "Kind0.txt"), testing_support::ReadFile(dir / "Kind1.txt"));
}

TEST_F(ColumnReportTest, FailuresAreReported) {
  // A name that is no plain file name, and a folder that does not exist.
  std::snprintf(ColumnSettings.OutputFile, sizeof ColumnSettings.OutputFile, "../Out.txt");
  EXPECT_EQ(WriteColumnReport(), ReportSave::OpenFailed);
  std::snprintf(ColumnSettings.OutputFile, sizeof ColumnSettings.OutputFile, "ColumnOutput.txt");
  theProject.ProjectDirectory = dir / "missing";
  EXPECT_EQ(WriteColumnReport(), ReportSave::OpenFailed);
  EXPECT_STREQ(ReportSaveMessage(ReportSave::OpenFailed), "File open failed!");
  // A full disk: the file opens, the writes fail.
  theProject.ProjectDirectory = dir.str();
  {
    platform::IgnoreFileSizeSignal();  // as the program does at start
    testing_support::FileSizeLimit full(0);
    ASSERT_TRUE(full.active());
    EXPECT_EQ(WriteColumnReport(), ReportSave::WriteFailed);
  }
  EXPECT_NE(ReportSaveMessage(ReportSave::WriteFailed), nullptr);
  // A device under the report's name is no report: it is not opened.
  if (std::filesystem::exists("/dev/full")) {
    theProject.ProjectDirectory = "/dev";
    std::snprintf(ColumnSettings.OutputFile, sizeof ColumnSettings.OutputFile, "full");
    EXPECT_EQ(WriteColumnReport(), ReportSave::OpenFailed);
  }
}

TEST_F(ColumnReportTest, OutputOpensTheReportOrSaysItIsMissing) {
  auto& services = testing_support::TestServices();
  OpenColumnReport();
  EXPECT_TRUE(services.editor.opened.empty());
  ASSERT_EQ(services.messages.shown.size(), 1u);
  EXPECT_EQ(services.messages.shown[0].text,
            dir / "ColumnOutput.txt" + "\nDesign result file not available!\nVerify the design result file name.");
  ASSERT_EQ(WriteColumnReport(), ReportSave::Saved);
  OpenColumnReport();
  ASSERT_EQ(services.editor.opened.size(), 1u);
  EXPECT_EQ(services.editor.opened[0], dir / "ColumnOutput.txt");
}

}  // namespace
