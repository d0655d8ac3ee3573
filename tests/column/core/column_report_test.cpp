// Save and Output of the column: banner and head on the first Save only, both
// report kinds, and failures that are told instead of being taken for success;
// the report writer's rows of a column record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "column/column_drawing.h"
#include "column/column_report.h"
#include "column_fixture.h"
#include "column_records.h"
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

// The row's basis is the Design's own check. The 450 x 500 short column
// (M20, Fe415, 3 m) under 1500 kN alone (2250 kN factored) is the axially
// loaded short column of IS 456 39.3: its minimum eccentricities,
// 3000/500 + 500/30 = 22.7 mm over 500 and 3000/500 + 450/30 = 21 mm over
// 450 = 0.047, are within 0.05 of their dimensions. The run passes that
// check; the page says "Axial load: bars on 4 faces" and the row "Axial".
// Without the check the same record prints as a design for moments; the
// exported writer, with no Design behind the record, works the basis out
// from the record.
TEST_F(ColumnReportTest, RowBasisIsTheDesignsOwnCheck) {
  pages::ColumnInputs in;
  in.id = "A1";
  in.b = 450;
  in.D = 500;
  in.coverB = in.coverD = 40;
  in.P = 1500e3f;
  in.L = in.leffB = in.leffD = 3000;
  CColumnSteelDetail detail;
  const ColumnOutcome out = RunColumnDesign(in, ColumnSettings, detail);
  ASSERT_TRUE(out.Designed()) << out.status.StopMessage().text;
  ASSERT_TRUE(out.status.Made(kColumnAxialFormula, engine::CheckVerdict::kPasses));
  const auto axial = std::find_if(out.status.checks.begin(), out.status.checks.end(),
                                  [](const engine::DesignCheck& c) { return c.id == kColumnAxialFormula; });
  EXPECT_EQ(axial->clause, "IS 456 39.3");
  EXPECT_NEAR(axial->value, 21.0 / 450, 1e-9);
  EXPECT_EQ(axial->limit, 0.05);
  EXPECT_EQ(out.designedFor, "Axial load: bars on 4 faces");
  EXPECT_EQ(engine::ColumnChecks.size(), out.status.checks.size());

  auto lastRow = [&] {
    const std::string text = testing_support::ReadFile(dir / ColumnSettings.OutputFile);
    const size_t end = text.rfind('\n', text.size() - 2);
    return text.substr(end + 1);
  };
  ASSERT_EQ(WriteColumnReport(), ReportSave::Saved);
  EXPECT_NE(lastRow().find(" Axial\r\n"), std::string::npos) << lastRow();

  std::erase_if(engine::ColumnChecks, [](const engine::DesignCheck& c) { return c.id == kColumnAxialFormula; });
  ASSERT_EQ(WriteColumnReport(), ReportSave::Saved);
  EXPECT_EQ(lastRow().find("Axial"), std::string::npos) << lastRow();

  testing_support::ReportFile f;
  EXPECT_GE(column_st_results(f.get(), "Tower", "A. Rao", "now", "A1"), 0);
  EXPECT_NE(f.Text().find(" Axial"), std::string::npos);
}

}  // namespace

namespace {

using testing_support::kReportDateTime;
using testing_support::kReportDesigner;
using testing_support::kReportProject;
using testing_support::ReportFile;

void SetColumn() {
  ColumnDataRecord& c = ColumnData;
  c = ColumnDataRecord{};
  c.Pu = 1200e3;
  c.Muz = 90e6;
  c.MaddZ = 12.5e6;
  c.Psf = 1.5;
  c.LeffD = 3000;
  c.LeffB = 3300;
  c.B = 300;
  c.D = 450;
  c.CoverD = 50;
  c.CoverB = 45;
  c.Fck = 25;
  c.Fy = 415;
  c.Ast = 1809.6;
  c.BarRows = 2;
  c.Faces = 2;
  c.DesignCase = 2;
}

// One basis on a row, said in the head: the loads and moments factored,
// the additional moment too (12.5 kN.m unfactored in the record prints
// 18.75); the bars and ties under the row when given. Two-face rows name the
// moment their faces are designed for; an axially loaded short column
// (IS 456 39.3) is "Axial"; an identifier of blanks prints the blanks, an
// empty one "Unknown".
TEST(Reports, ColumnRows) {
  SetColumn();
  ReportFile f;
  const engine::ColumnReportBars bars{"Main bars:  4-20# + 2-16#, 1658 mm2 provided (1.23 %)",
                                      "Ties: 8# @ 250; along the breadth 4 bars, 4 held (tie + links)"};
  EXPECT_GE(engine::ColumnResults(f.get(), kReportProject, kReportDesigner, kReportDateTime, "C1", &bars), 0);
  ColumnData.DesignCase = 1;
  ColumnData.Muy = ColumnData.Muz;
  ColumnData.Muz = 0;
  EXPECT_GE(column_st_results(f.get(), kReportProject, kReportDesigner, kReportDateTime, "C2"), 0);
  ColumnData.Pu = 300e3;
  ColumnData.Muy = 0;
  ColumnData.MaddZ = 0;
  ColumnData.Ast = 905;
  ColumnData.BarRows = 6;
  ColumnData.Faces = 4;
  ColumnData.DesignCase = 3;
  ColumnData.Ex = ColumnData.Ey = 20;  // 20/450 and 20/300: more than 0.05 of b
  EXPECT_GE(column_st_results(f.get(), kReportProject, kReportDesigner, kReportDateTime, "C3"), 0);
  ColumnData.B = 400;
  EXPECT_GE(column_st_results(f.get(), kReportProject, kReportDesigner, kReportDateTime, "      "), 0);
  EXPECT_GE(column_st_results(f.get(), kReportProject, kReportDesigner, kReportDateTime, ""), 0);
  testing_support::ExpectGolden("column/golden/column_rows.txt", f.Text());
}

// The proof check prints loads and moments unfactored: P = Pu / psf, and the
// design moment Mdx = max(Muz / psf, MeZ) + MaddZ, all unfactored terms.
TEST(Reports, ColumnProofCheckIsUnfactored) {
  SetColumn();
  ColumnDataRecord& c = ColumnData;
  c.Pu = 1500e3;
  c.Muz = 90e6;
  c.Muy = 30e6;
  c.MaddZ = 10e6;
  c.MaddY = 5e6;
  c.MeZ = 70e6;
  c.MeY = 15e6;
  c.L = 3200;
  c.Ex = 3200.0 / 500 + 450.0 / 30;
  c.Ey = 3200.0 / 500 + 300.0 / 30;
  c.CoverB = 48;
  c.SteelPercent = 1.34;
  c.BarRows = 6;
  const double proof[8] = {2100, 45e6, 120e6, 0.4, 0.8125, 1.333, 0.5, 0.714};
  std::copy(std::begin(proof), std::end(proof), c.ProofResults);
  ReportFile f;
  EXPECT_GE(column_proof_check(f.get(), kReportProject, kReportDesigner, kReportDateTime, "C1"), 0);
  testing_support::ExpectGolden("column/golden/column_proof_row.txt", f.Text());
}

}  // namespace
