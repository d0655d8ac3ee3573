// The worked beams' results, report rows and session blocks, compared byte for
// byte with the files under tests/beam/golden (VAREK_UPDATE_GOLDEN=1 writes
// them again from the current program; review the diff).
#include <cstdio>
#include <sstream>

#include "beam_fixture.h"
#include "recording_dc.h"
#include "session_block.h"

using namespace pages;

namespace {

// Seventeen significant digits are enough to tell any two doubles apart, so a change in the last
// bit shows up in the golden file: 0.1 prints as 0.10000000000000001. The longest such text, with
// sign, point and exponent, fits well inside the 40 bytes.
std::string Real(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

struct Case {
  const char* name;
  int units;
  // Null leaves the worked beam as typed. Otherwise it runs after TypeWorkedBeam and before
  // OnDesign, so its values win, and they must be given in the case's own units. A plain function
  // pointer suffices because the lambdas capture nothing and get the fixture as an argument.
  void (*extra)(BeamPageTest&);
};

}  // namespace

class BeamGoldenTest : public BeamPageTest {
 public:
  // Everything a Design leaves behind that a user or a file sees.
  std::string Results() {
    std::string out;
    for (const auto& m : Messages()) out += "message: " + m + "\n";
    for (int id : {IDC_BEAM_EFF_DEPTH}) out += "edit " + std::to_string(id) + ": " + Text(id) + "\n";
    for (int s = 0; s < 3; ++s) {
      for (int k = 0; k < 3; ++k) {
        out += "design " + std::to_string(s) + "," + std::to_string(k) + ": " + Text(kBeamDesignIds[s][k]) + "\n";
        out += "actual " + std::to_string(s) + "," + std::to_string(k) + ": " + Text(kBeamActualIds[s][k]) + "\n";
      }
      out += "top " + std::to_string(s) + ": " + Real(page->Outcome().top[s]) + "\n";
      out += "bottom " + std::to_string(s) + ": " + Real(page->Outcome().bottom[s]) + "\n";
      out += "spacing " + std::to_string(s) + ": " + Real(page->Outcome().spacing[s]) + "\n";
      out += "percent " + std::to_string(s) + ": " + Real(page->Outcome().percent[s]) + "\n";
      for (int face : {FACE_TOP, FACE_BOTTOM})
        for (int l = 1; l <= page->Detail().GetLayerCount(face, s); ++l) {
          const char* t = page->Detail().GetLayerText(face, s, l);
          // A null layer text is written as empty, since adding a null char pointer to a
          // std::string is undefined.
          out += "layer " + std::to_string(face) + "," + std::to_string(s) + "," + std::to_string(l) + ": " +
                 (t ? t : "") + "\n";
        }
    }
    out += "zone: " + Real(page->Outcome().zone) + "\n";
    out += "nominal: " + Real(BeamData.NominalSpacing) + "\n";
    out += "flange width: " + Real(BeamData.FlangeWidth) + "\n";
    for (int s = 0; s < 3; ++s)
      for (int a = 0; a < 4; ++a) out += "action " + std::to_string(s) + "," + std::to_string(a) + ": " + Real(BeamData.Actions[s][a]) + "\n";
    out += "side face: " + std::to_string(page->SideFaceFlag()) + " " + std::to_string(page->SideFaceCount()) + "\n";
    // Results runs after OnSave, so this is the button's state as Save left it, not as Design left
    // it.
    out += "save: " + std::to_string(page->SaveButton()->isEnabled()) + "\n";
    return out;
  }
  // Both views of the drawing as recorded: kind, points, text, colour.
  std::string Drawing() {
    std::string out;
    for (int view = 0; view < 2; ++view) {
      // A fresh recorder for each view, otherwise the second pass would list the first view's
      // calls again.
      RecordingDC dc;
      page->PaintDrawing(dc);
      for (const auto& c : dc.calls) {
        out += std::to_string(c.kind);
        for (const auto& p : c.points) out += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        out += " [" + c.text + "] " + std::to_string(c.color) + " " + std::to_string(c.state.textColor) + "\n";
      }
      // Switches to the other view. The second pass switches once more, which brings back the view
      // the page had on entry.
      page->OnRedraw();
    }
    return out;
  }
  std::string Block() {
    std::ostringstream out;
    shell::SessionWriter w(out);
    page->WriteBlock(w);
    return out.str();
  }
};

TEST_F(BeamGoldenTest, WorkedBeamsAreUnchanged) {
  const Case cases[] = {
      {"worked_nmm", UNITS_N_MM, nullptr},
      {"worked_knm_ductile", UNITS_KN_M,
       [](BeamPageTest& t) {
         t.Type(IDC_BEAM_LEFT_SHEAR, 40.0);
         t.Type(IDC_BEAM_RIGHT_SHEAR, 40.0);
         t.Type(IDC_BEAM_MID_SAGGING, -30.0);
         t.Type(IDC_BEAM_MID_TORSION, 2.0);
         BeamSettings.Ductile = 1;
         // In the page's units, so 40 kN here; a page in N and mm would need 40e3 for the same
         // load.
         BeamSettings.GravityLoad = 40;
       }},
      {"worked_kgcm_tee", UNITS_KG_CM,
       [](BeamPageTest& t) {
         BeamSettings.BeamType = BEAM_TEE;
         BeamSettings.SideFaceBars = 1;
         // Replaces the 45 cm (450 mm) that TypeWorkedBeam has just entered, making the beam 800
         // mm deep.
         t.Type(IDC_BEAM_DEPTH, 80.0);
         t.Type(IDC_BEAM_MID_SHEAR, 6000.0);
         t.Type(IDC_BEAM_MID_SAGGING, -400000.0);
         t.Type(IDC_BEAM_RIGHT_TORSION, 100000.0);
       }},
  };
  for (const Case& c : cases) {
    // The settings are globals, so without a reset before the page is built the ductile flag of
    // one case would carry into the next.
    VarekResetState();
    testing_support::TestServices().messages.shown.clear();
    page = std::make_unique<CBeamPage>();
    page->InitDialog();
    // A new directory per case keeps the reports apart, as Save appends to an existing
    // BeamOutput.txt. It must outlive the ReadFile below.
    testing_support::TempDir dir;
    theProject.ProjectDirectory = dir.str();
    theProject.ProjectName = "Hostel";
    theProject.ProjectDesignerName = "R. Iyer";
    TypeWorkedBeam(c.units);
    if (c.extra) c.extra(*this);
    page->OnDesign();
    page->OnSave();
    const std::string golden = std::string("beam/golden/") + c.name;
    testing_support::ExpectGolden(golden + ".results", Results());
    testing_support::ExpectGolden(golden + ".report", testing_support::ReadFile(dir / "BeamOutput.txt"));
    testing_support::ExpectGolden(golden + ".block", Block());
    testing_support::ExpectGolden(golden + ".drawing", Drawing());
  }
}
