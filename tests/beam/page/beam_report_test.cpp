// Save and Output of the Beam page, with the test clock and editor.
#include <QPushButton>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "beam_fixture.h"
#include "recording_dc.h"
#include "reports.h"
#include "textfile.h"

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

// Report and drawing give one stirrup spacing per zone: the report's table
// and its stirrup line print the spacings the drawing labels, and a ductile
// beam's report names its IS 13920 design shear and hinge zones.
TEST_F(BeamPageTest, ReportGivesTheStirrupsAsDrawn) {
  for (bool ductile : {false, true}) {
    VarekResetState();
    page = std::make_unique<CBeamPage>();
    page->InitDialog();
    testing_support::TempDir dir;
    theProject.ProjectDirectory = dir.str();
    TypeWorkedBeam();
    Type(IDC_BEAM_LEFT_SHEAR, 40e3);
    Type(IDC_BEAM_RIGHT_SHEAR, -40e3);
    Type(IDC_BEAM_MID_SAGGING, -30e6);
    Type(IDC_BEAM_MID_SHEAR, 20e3);
    BeamSettings.Ductile = ductile ? 1 : 0;
    BeamSettings.GravityLoad = 40e3;
    page->OnDesign();
    ASSERT_TRUE(page->HasDesign()) << ductile;
    page->OnSave();
    const std::string report = testing_support::ReadFile(dir / "BeamOutput.txt");
    if (page->ViewFlag() != 1) page->OnRedraw();
    RecordingDC dc;
    page->PaintDrawing(dc);

    int spacing[3];
    static const char* const kRows[3] = {"Left Support ", "Mid Span ", "Right Support "};
    for (int s = 0; s < 3; ++s) {
      spacing[s] = page->DrawnSpacing(s);
      EXPECT_TRUE(HasText(dc, "2Lg-8# @ " + std::to_string(spacing[s]))) << ductile << " " << s;
      // The table's spacing column, before the legs.
      const size_t row = report.find(kRows[s]);
      ASSERT_NE(row, std::string::npos);
      const std::string line = report.substr(row, report.find('\r', row) - row);
      double m1, m2, t, v, top, bottom, printed;
      ASSERT_EQ(std::sscanf(line.c_str() + 18, "%lf %lf %lf %lf %lf %lf %lf", &m1, &m2, &t, &v, &top, &bottom,
                            &printed),
                7)
          << line;
      EXPECT_EQ(printed, spacing[s]) << line;
    }
    const int zone = static_cast<int>(page->Outcome().zone);
    // Zone by zone, the hoops over a ductile beam's laps among them, as the
    // drawing labels them.
    const std::vector<StirrupZone>& zones = page->Outcome().stirrupZones;
    ASSERT_GE(zones.size(), 3u);
    EXPECT_EQ(zones.front().to, zone);
    EXPECT_EQ(zones.back().from, 4000 - zone);
    EXPECT_EQ(zones.front().pitch, spacing[0]);
    EXPECT_EQ(zones.back().pitch, spacing[2]);
    for (const StirrupZone& z : zones) {
      const std::string text = platform::Format("  %.f to %.f @ %d%s", z.from, z.to, z.pitch, z.lap ? " (lap)" : "");
      EXPECT_NE(report.find(text), std::string::npos) << text << "\n" << report;
      bool drawn = false;
      for (const auto& call : dc.Of(DrawCall::Text))
        drawn = drawn || call.text == "2Lg-8# @ " + std::to_string(z.pitch) || call.text == "@ " + std::to_string(z.pitch);
      EXPECT_TRUE(drawn) << z.pitch;
    }
    const bool named = report.find("IS 13920 design shear (factored, 6.3.3):") != std::string::npos;
    EXPECT_EQ(named, ductile);
    if (ductile) {
      const std::string shears =
          platform::Format("Left %+.3f KN   Mid Span %+.3f KN   Right %+.3f KN",
                           BeamData.Actions[BEAM_LEFT][ACTION_SHEAR] / 1000,
                           BeamData.Actions[BEAM_MID][ACTION_SHEAR] / 1000, BeamData.Actions[BEAM_RIGHT][ACTION_SHEAR] / 1000);
      EXPECT_NE(report.find(shears), std::string::npos) << shears;
      EXPECT_GT(std::fabs(BeamData.Actions[BEAM_LEFT][ACTION_SHEAR]), 60e3);  // above the factored 60 kN
      EXPECT_NE(report.find(platform::Format("IS 13920 hinge zones (6.3.5): %d from each support, stirrups @ %d (left) "
                                             "and @ %d (right)",
                                             zone, spacing[0], spacing[2])),
                std::string::npos);
    }
  }
}

// Report and drawing give the same bars along the span: for a beam whose
// supports take very different top steel, each section detailed on its own,
// every run where it starts and stops, and every lap where it lies and how
// long it is.
TEST_F(BeamPageTest, ReportAndDrawingGiveTheBarsAndLapsAlike) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  TypeWorkedBeam();
  Type(IDC_BEAM_SPAN, 6000);
  Type(IDC_BEAM_BREADTH, 300);
  Type(IDC_BEAM_DEPTH, 600);
  Type(IDC_BEAM_LEFT_HOGGING, 40e6);
  Type(IDC_BEAM_RIGHT_HOGGING, 250e6);
  Type(IDC_BEAM_MID_SAGGING, -80e6);
  Type(IDC_BEAM_LEFT_SHEAR, 100e3);
  Type(IDC_BEAM_RIGHT_SHEAR, -150e3);
  page->OnDesign();
  ASSERT_TRUE(page->HasDesign());
  page->OnSave();
  const std::string report = testing_support::ReadFile(dir / "BeamOutput.txt");
  if (page->ViewFlag() != 1) page->OnRedraw();
  RecordingDC dc;
  page->PaintDrawing(dc);

  const engine::BeamBarLayout& layout = page->Outcome().layout;
  ASSERT_FALSE(layout.laps.empty());
  for (const engine::BarRun& r : layout.runs) {
    const std::string group = platform::Format("%d-%d#", r.count, r.dia);
    const std::string line = platform::Format(" %-7s %-7s layer %d  x = %5.f to %5.f", r.face == FACE_TOP ? "Top" : "Bottom",
                                              group.c_str(), r.layer, r.from, r.to);
    EXPECT_NE(report.find(line), std::string::npos) << line;
    const std::string label = r.through ? group : platform::Format("%s %.f to %.f", group.c_str(), r.from, r.to);
    EXPECT_TRUE(HasText(dc, label)) << label;
  }
  for (const engine::BarLap& l : layout.laps) {
    const std::string line = platform::Format("x = %5.f to %5.f  lap %.f >= %.f", l.from, l.to, l.to - l.from,
                                              std::ceil(l.needed));
    EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    EXPECT_TRUE(HasText(dc, platform::Format("lap %.f", l.to - l.from)));
  }
}
