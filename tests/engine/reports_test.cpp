#include "reports.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "beam_records.h"
#include "column_records.h"
#include "footing_records.h"
#include "slab_records.h"
#include "test_support.h"

using testing_support::ReadFile;

namespace {

const char* const kDesigner = "A. Rao";
const char* const kDateTime = " 5/ 3/2014 -  9: 7:45";
const char* const kProject = "Tower";

// A report file in a fresh folder; Text() closes it and gives its bytes.
class ReportFile {
 public:
  ReportFile() : path_(dir_ / "Output.txt"), file_(std::fopen(path_.c_str(), "w")) {}
  ~ReportFile() {
    if (file_) std::fclose(file_);
  }
  FILE* get() { return file_; }
  std::string Text() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    return ReadFile(path_);
  }

 private:
  testing_support::TempDir dir_;
  std::string path_;
  FILE* file_;
};

TEST(Reports, Banner) {
  ReportFile f;
  EXPECT_GE(OutputHeader(f.get(), ReportProductField, BeamReportTitle), 0);
  testing_support::ExpectGolden("engine/golden/banner_beam.txt", f.Text());
  for (const char* title : {BeamReportTitle, ColumnReportTitle, SlabReportTitle, FootReportTitle})
    EXPECT_EQ(std::string(title).size(), 35u);
}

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
                            shear, spacing, kProject, kDesigner, kDateTime, id),
            0);
  EXPECT_EQ(torsion[2], 7);
  EXPECT_EQ(shear[2], 33);
  EXPECT_EQ(spacing[2], 999);
  EXPECT_EQ(BeamReportHead, 1);

  BeamSettings.BeamType = BEAM_RECTANGULAR;
  char blank[50] = "   ";
  EXPECT_GE(beam_st_results(f.get(), 230, 450, 120, 1200, 4000, 3000, top, bottom, moments, torsion,
                            shear, spacing, kProject, kDesigner, kDateTime, blank),
            0);
  EXPECT_STREQ(blank, "Unknown");
  testing_support::ExpectGolden("beam/golden/beam_two_saves.txt", f.Text());
}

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
  EXPECT_GE(engine::ColumnResults(f.get(), kProject, kDesigner, kDateTime, "C1", &bars), 0);
  ColumnData.DesignCase = 1;
  ColumnData.Muy = ColumnData.Muz;
  ColumnData.Muz = 0;
  EXPECT_GE(column_st_results(f.get(), kProject, kDesigner, kDateTime, "C2"), 0);
  ColumnData.Pu = 300e3;
  ColumnData.Muy = 0;
  ColumnData.MaddZ = 0;
  ColumnData.Ast = 905;
  ColumnData.BarRows = 6;
  ColumnData.Faces = 4;
  ColumnData.DesignCase = 3;
  ColumnData.Ex = ColumnData.Ey = 20;  // 20/450 and 20/300: more than 0.05 of b
  EXPECT_GE(column_st_results(f.get(), kProject, kDesigner, kDateTime, "C3"), 0);
  ColumnData.B = 400;
  EXPECT_GE(column_st_results(f.get(), kProject, kDesigner, kDateTime, "      "), 0);
  EXPECT_GE(column_st_results(f.get(), kProject, kDesigner, kDateTime, ""), 0);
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
  EXPECT_GE(column_proof_check(f.get(), kProject, kDesigner, kDateTime, "C1"), 0);
  testing_support::ExpectGolden("column/golden/column_proof_row.txt", f.Text());
}

TEST(Reports, SlabRow) {
  SlabDataRecord& s = SlabData;
  s = SlabDataRecord{};
  s.PanelType = 4;
  s.Lx = 3500;
  s.Ly = 4200;
  s.Cover = 20;
  s.SelfWeight = 0.00375f;
  s.FloorFinish = 0.001f;
  s.PartitionLoad = 0.0005f;
  s.LiveLoad = 0.003f;
  s.Psf = 1.5f;
  s.Thickness = 150;
  s.Fck = 20;
  s.Fy = 415;
  s.ShortBarDia = 10;
  s.LongBarDia = 8;
  // The steel the moments need, and the bars laid: 10 mm at 250 and 300,
  // 8 mm at 200 and 275. The row gives each bar set's spacing and the area
  // its bars provide.
  const float ast[4] = {310, 260, 240, 180};
  const float provided[4] = {314.16f, 261.80f, 251.33f, 182.78f};
  const float spacing[4] = {250, 300, 200, 275};
  std::copy(std::begin(ast), std::end(ast), s.AstRequired);
  std::copy(std::begin(provided), std::end(provided), s.AstProvided);
  std::copy(std::begin(spacing), std::end(spacing), s.BarSpacing);
  ReportFile f;
  EXPECT_GE(slab_st_results(f.get(), kProject, kDesigner, kDateTime, "S1"), 0);
  testing_support::ExpectGolden("slab/golden/slab_row.txt", f.Text());
}

// A flat footing, then the same footing tapered with its edge as thick as
// its middle: the same concrete volume. The flat footing's edge is its depth
// (500), whatever edge thickness the record holds for a sloped one (250).
TEST(Reports, FootingRows) {
  FootDataRecord& d = FootData;
  d = FootDataRecord{};
  d.Lz = 2400;
  d.Ly = 2000;
  d.Ez = 50;
  d.ColumnZ = 450;
  d.ColumnY = 300;
  d.EdgeThickness = 250;
  d.DepthProvided = 500;
  d.Fy = 415;
  d.Fck = 20;
  d.P = 1200e3f;
  d.MzTotal = 60e6f;
  d.My = 25e6f;
  d.Psf = 1.5f;
  const float corners[4] = {0.3f, 0.25f, 0.2f, 0.15f};
  std::copy(std::begin(corners), std::end(corners), d.CornerPressure);
  d.Sbc = 0.25f;
  d.BottomBarDia = 12;
  d.TopBarDia = 10;
  d.AstZ = 1357.2f;
  d.AstY = 1130.4f;
  d.BarsZ = 12;
  d.BarsY = 10;
  d.BarsZLayer = 0;
  d.BarsYLayer = 1;
  d.Cover = 50;
  ReportFile f;
  EXPECT_GE(foot_st_results(f.get(), kProject, kDesigner, kDateTime, "F1"), 0);
  d.Tapered = 1;
  d.EdgeThickness = d.DepthProvided;
  EXPECT_GE(foot_st_results(f.get(), kProject, kDesigner, kDateTime, ""), 0);
  const std::string text = f.Text();
  testing_support::ExpectGolden("footing/golden/footing_rows.txt", text);

  // Each head word and its unit stand over their own value: 2.40 m3 of
  // concrete (2.4 x 2.0 x 0.5), 0.38 kN of steel, 50 mm of cover.
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  auto line = [&](const std::string& start) {
    for (const std::string& l : lines)
      if (l.rfind(start, 0) == 0) return l;
    return std::string();
  };
  const std::string head = line("Footing"), units = line("          mm    mm"), row = line("    F1");
  // The value under the last character of a head word.
  auto valueUnder = [&](const std::string& over, const std::string& word) {
    const std::size_t at = over.rfind(word);
    if (at == std::string::npos) return std::string("(no " + word + ")");
    const std::size_t col = at + word.size() - 1;
    if (col >= row.size() || row[col] == ' ') return std::string();
    const std::size_t first = row.find_last_of(' ', col) + 1, last = row.find(' ', col);
    return row.substr(first, last - first);
  };
  const struct {
    const char* word;
    const char* unit;
    const char* value;
  } columns[] = {{"Volume", "Cu.m", "2.40"}, {"Weight", "KN", "0.38"}, {"Cover", "mm", "50"}};
  for (const auto& c : columns) {
    EXPECT_EQ(valueUnder(head, c.word), c.value) << c.word;
    EXPECT_EQ(valueUnder(units, c.unit), c.value) << c.unit;
  }
}

// A report that cannot be written is reported as a failure by every writer,
// so that the page can say its save failed.
TEST(Reports, FailedWritesAreReported) {
  ASSERT_TRUE(std::filesystem::exists("/dev/full")) << "the full-disk stand-in /dev/full is needed";
  double a[7] = {0};
  char id[50] = "B1";
  struct Case {
    const char* what;
    int (*write)(FILE*);
  };
  static double* arr = a;
  static char* beamId = id;
  const Case cases[] = {
      {"banner", [](FILE* f) { return OutputHeader(f, ReportProductField, SlabReportTitle); }},
      {"beam",
       [](FILE* f) {
         return beam_st_results(f, 1, 1, 0, 0, 0, 0, arr, arr, arr, arr, arr, arr, "", "", "",
                                beamId);
       }},
      {"column", [](FILE* f) { return column_st_results(f, "", "", "", "C"); }},
      {"proof", [](FILE* f) { return column_proof_check(f, "", "", "", "C"); }},
      {"slab", [](FILE* f) { return slab_st_results(f, "", "", "", "S"); }},
      {"footing", [](FILE* f) { return foot_st_results(f, "", "", "", "F"); }},
  };
  for (const Case& c : cases) {
    FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    EXPECT_LT(c.write(full), 0) << c.what;
    std::fclose(full);
  }
  EXPECT_LT(column_st_results(nullptr, "", "", "", "C"), 0);
}

}  // namespace
