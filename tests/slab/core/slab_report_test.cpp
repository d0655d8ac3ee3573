// Save and Output of the slab report; the report writer's row of a slab
// record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "project_record.h"
#include "recording_dc.h"
#include "reports.h"
#include "slab_fixture.h"
#include "slab/slab_drawing.h"
#include "slab/slab_report.h"
#include "slab_records.h"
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
  // Short span as laid: positive 10 mm bars at 250 (314 mm2 for the 299
  // needed), negative at 175 (449 mm2 for 445).
  EXPECT_NE(text.find("  10     314   250    449   175      8"), std::string::npos) << text;
  EXPECT_NE(text.find("       Shear at d from the supports: tv = 0.204 N/mm2 <= k.tc = "), std::string::npos);
  EXPECT_EQ(Occurrences(text, "Shear at d from the supports"), 2);
  EXPECT_EQ(Occurrences(text, "Corner steel"), 1);  // the one-way panel has none
  EXPECT_NE(text.find("Corner steel, top and bottom both ways over 700 mm: 1 corner with both edges "
                      "discontinuous 159 mm2 @ 300 mm, 2 corners with one edge continuous 79 mm2 @ 300 mm\r\n"),
            std::string::npos)
      << text;
}

// What the engineer signs is what is laid: for a panel of each family typed
// in each unit system, the page's spacings and "Actual" areas, the report's
// row and the drawing's labels give the same bars, each set at the spacing
// its area needs rounded down to the 25 mm step and the area those bars
// provide at it (mm2 per metre, pi/4 dia^2 x 1000 / spacing).
//   Two-way, 4 x 5 m with two adjacent edges discontinuous, 150 mm, M25,
//   Fe500, 10 mm short-span and 8 mm long-span bars, live 4 and finish 1.5
//   kN/m2 (w = 13.875 kN/m2, ly/lx 1.25): short span 266.6 mm2 over the
//   support at 294.6 -> 275 (285.6), 198.2 at mid span at 396 -> 3d = 375
//   -> 300 (261.8); long span 214.8 over the support at 234.0 -> 225
//   (223.4), the minimum 180 at mid span at 279.3 -> 275 (182.8).
//   One-way, the interior panel 3.8 x 8 m of 160 mm (M25, Fe415): support
//   445 mm2 at 176.5 -> 175 (448.8), span 299 at 262.7 -> 250 (314.2),
//   distribution 193 at 260.4 -> 250 (201.1).
TEST(SlabReport, PageDrawingAndReportGiveTheBarsLaid) {
  struct Case {
    const char* what;
    float lx, ly, thickness, live, finish;
    int panelIndex, concrete, steel;
    float shortBar;
    int spacing[4];  // short negative, short positive, long negative, long positive
  } const cases[] = {
      {"two-way", 4.0f, 5.0f, 0.15f, 4, 1.5f, 3, 2, 2, 10, {275, 300, 225, 275}},
      {"one-way continuous", 3.8f, 8.0f, 0.16f, 4, 1, 0, 2, 1, 10, {175, 250, 0, 250}},
  };
  const float length[3] = {1, 1000, 100}, load[3] = {1, 0.001f, 0.01f};
  for (const Case& c : cases) {
    for (int u : {UNITS_KN_M, UNITS_N_MM, UNITS_KG_CM}) {
      const std::string what = std::string(c.what) + " in unit system " + std::to_string(u);
      testing_support::TempDir dir;
      theProject.ProjectDirectory = dir.str();
      SlabInputs in = Panel(c.lx, c.ly, u);
      in.thickness = c.thickness * length[u];
      in.live = c.live * load[u];
      in.floorFinish = c.finish * load[u];
      in.partition = 0;
      in.panelIndex = c.panelIndex;
      in.shortBarDia = c.shortBar;
      SlabSettingsSet set = Settings(u);
      set.record.ConcreteIndex = c.concrete;
      set.record.SteelIndex = c.steel;
      const SlabOutcome o = RunSlabDesign(in, set);
      ASSERT_TRUE(o.designed) << what << ": " << o.status.StopMessage().text;

      // The page: the spacing laid and the area of its bars.
      const float dia[4] = {c.shortBar, c.shortBar, 8, 8};
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(o.shownSpacing[i], c.spacing[i]) << what << " " << i;
        const double area = c.spacing[i] > 0 ? 3.14159265 / 4 * dia[i] * dia[i] * 1000 / c.spacing[i] : 0;
        EXPECT_NEAR(o.astProvided[i], area, 0.01) << what << " " << i;
        EXPECT_GE(o.astProvided[i], o.astRequired[i] * (1 - 1e-5)) << what << " " << i;
      }

      // The report: the row's last ten columns, short span positive then
      // negative, long span likewise, each diameter, area and spacing.
      ASSERT_EQ(WriteSlabReport(), ReportSave::Saved);
      const std::string text = testing_support::ReadFile(dir / "SlabOutput.txt");
      const std::size_t at = text.find("\n    S1 ");
      ASSERT_NE(at, std::string::npos) << text;
      std::istringstream row(text.substr(at + 1, text.find('\r', at + 1) - at - 1));
      std::vector<double> columns;
      for (std::string token; row >> token;) columns.push_back(std::atof(token.c_str()));
      ASSERT_GE(columns.size(), 10u);
      const double* tail = columns.data() + columns.size() - 10;
      const int order[4] = {1, 0, 3, 2};  // the row's order: positive before negative
      for (int k = 0; k < 4; ++k) {
        const int i = order[k];
        EXPECT_EQ(tail[k / 2 * 5 + 1 + k % 2 * 2], std::round(o.astProvided[i])) << what << " " << i;
        EXPECT_EQ(tail[k / 2 * 5 + 2 + k % 2 * 2], o.shownSpacing[i]) << what << " " << i;
      }

      // The drawing: every bar label is one of the sets laid.
      RecordingDC dc;
      SetDrawColours(1, 0);
      DrawingFrame frame;
      frame.width = 640;
      frame.height = 560;
      frame.rect = RECT{0, 0, 640, 560};
      DrawSlab(dc, frame, o);
      std::set<std::string> laid, drawn;
      for (int i = 0; i < 4; ++i)
        if (c.spacing[i] > 0)
          laid.insert(std::to_string(static_cast<int>(dia[i])) + "# @ " + std::to_string(c.spacing[i]) + " c/c");
      laid.insert("8# @ 450 c/c");  // distribution bars under the top bars: 5d above 450
      for (const auto& call : dc.Of(DrawCall::Text))
        if (call.text.find("# @ ") != std::string::npos) drawn.insert(call.text);
      EXPECT_EQ(drawn, laid) << what;
    }
  }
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

namespace {

using testing_support::kReportDateTime;
using testing_support::kReportDesigner;
using testing_support::kReportProject;
using testing_support::ReportFile;

// The report's shear is the run's own check, the one the page shows: a
// check changed after the run is what the report prints. A record no Design
// stands behind (changed since) has its shear worked out of it.
TEST(Reports, SlabShearIsTheRunsCheck) {
  const SlabOutcome o = RunSlabDesign(Panel(3.5f, 4.5f), Settings());
  ASSERT_TRUE(o.designed);
  const DesignCheck* check = SlabCheckMade(o, kSlabShear);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->clause, "IS 456 40.2.1.1");
  EXPECT_EQ(check->verdict, CheckVerdict::kPasses);
  EXPECT_EQ(SlabShearText(o), check->text);
  EXPECT_EQ(SlabShearText(o), platform::Format("\u03c4v = %.3f \u2264 k\u00b7\u03c4c = %.3f N/mm\u00b2",
                                               check->value, check->limit));
  auto reportShear = [] {
    ReportFile f;
    EXPECT_GE(slab_st_results(f.get(), kReportProject, kReportDesigner, kReportDateTime, "S1"), 0);
    const std::string text = f.Text();
    const std::size_t at = text.rfind("Shear at d from the supports: ");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\r', at) - at);
  };
  EXPECT_EQ(reportShear(), platform::Format("Shear at d from the supports: tv = %.3f N/mm2 <= k.tc = %.3f N/mm2",
                                            check->value, check->limit));
  SlabChecks.shear.value = 0.0123;
  SlabChecks.shear.limit = 0.5;
  EXPECT_EQ(reportShear(), "Shear at d from the supports: tv = 0.012 N/mm2 <= k.tc = 0.500 N/mm2");
  SlabData.LiveLoad *= 2;
  const engine::SlabShear worked = engine::SlabShearOf(SlabData);
  EXPECT_GT(worked.tauV, check->value);
  EXPECT_EQ(reportShear(), platform::Format("Shear at d from the supports: tv = %.3f N/mm2 <= k.tc = %.3f N/mm2",
                                            worked.tauV, worked.kTauC));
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
  EXPECT_GE(slab_st_results(f.get(), kReportProject, kReportDesigner, kReportDateTime, "S1"), 0);
  testing_support::ExpectGolden("slab/golden/slab_row.txt", f.Text());
}

}  // namespace
