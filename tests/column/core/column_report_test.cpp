// Save and Output of the column: banner and head on the first Save only, both
// report kinds, and failures that are told instead of being taken for success.
#include <gtest/gtest.h>

#include <filesystem>

#include "column/column_drawing.h"
#include "column/column_report.h"
#include "column_fixture.h"
#include "project_record.h"
#include "recording_dc.h"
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

// The row on one basis and the bars and ties as the drawing shows them: the
// slender 225 x 225 column (440 kN factored, effective lengths 3.825 m) has
// its additional moments in the row factored, as its loads (the page shows
// them unfactored); under the row its bars with their area, and its ties
// with the diameter and pitch of the drawing's label and the bars each
// face's pattern holds.
TEST_F(ColumnReportTest, RowOnOneBasisAndTheBarsAndTiesAsDrawn) {
  pages::ColumnInputs in;
  in.id = "S1";
  in.b = in.D = 225;
  in.coverB = in.coverD = 40;
  in.P = 440e3f / 1.5f;
  in.L = 4500;
  in.leffB = in.leffD = 3825;
  CColumnSteelDetail detail;
  CColumnStirrupTable table;
  ASSERT_EQ(column_test::LoadSuppliedTies(table), 0);
  const ColumnOutcome out = RunColumnDesign(in, ColumnSettings, detail);
  ASSERT_TRUE(out.Designed());
  ASSERT_GT(out.slenderMz, 0);
  const ColumnDrawing drawing{&out.section, &detail, &table, TIES_AUTOMATIC, 25};
  ASSERT_EQ(WriteColumnReport(&drawing), ReportSave::Saved);
  const std::string text = testing_support::ReadFile(dir / "ColumnOutput.txt");
  EXPECT_NE(text.find("All loads and moments factored (PSF applied)"), std::string::npos);

  const size_t row = text.find("\nS1 ");
  ASSERT_NE(row, std::string::npos);
  double p = 0, mz = 0, my = 0, addZ = 0, addY = 0, psf = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + row, " S1 %lf %lf %lf %lf %lf %lf", &p, &mz, &my, &addZ, &addY, &psf), 6);
  EXPECT_NEAR(p, 440, 0.01);
  EXPECT_NEAR(addZ, out.slenderMz * 1.5 / 1e6, 0.01);
  EXPECT_NEAR(addY, out.slenderMy * 1.5 / 1e6, 0.01);

  // The drawing's tie label and the report's ties.
  RecordingDC dc;
  DrawingFrame frame;
  frame.width = 540;
  frame.height = 600;
  frame.rect = RECT{0, 0, 540, 600};
  DrawColumn(dc, frame, drawing);
  const ColumnTies ties = ColumnTiesOf(drawing);
  bool labelled = false;
  for (const auto& c : dc.Of(DrawCall::Text))
    labelled = labelled || c.text == platform::Format("%d#  @ %d", ties.diameter, ties.spacing);
  EXPECT_TRUE(labelled);
  const std::string under = text.substr(text.find('\n', row + 1) + 1);
  EXPECT_EQ(under.rfind("        Main bars:  8-12#, 904 mm2 provided (1.79 %)\r\n", 0), 0u) << under;
  const std::string tiesLine = platform::Format("        Ties: %d# @ %d; along the depth 3 bars, 2 held (ties); "
                                                "along the breadth 3 bars, 2 held (ties)\r\n",
                                                ties.diameter, ties.spacing);
  EXPECT_NE(under.find(tiesLine), std::string::npos) << under;

  // The proof-check row has the same lines under it.
  ColumnSettings.OutputKind = 1;
  std::snprintf(ColumnSettings.OutputFile, sizeof ColumnSettings.OutputFile, "Proof.txt");
  ASSERT_EQ(WriteColumnReport(&drawing), ReportSave::Saved);
  const std::string proof = testing_support::ReadFile(dir / "Proof.txt");
  EXPECT_NE(proof.find("  Biaxial\r\n        Main bars:  8-12#, 904 mm2 provided (1.79 %)\r\n" + tiesLine),
            std::string::npos)
      << proof;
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
