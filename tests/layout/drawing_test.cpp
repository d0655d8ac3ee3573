// Every drawing of the worked examples, as its page or dialog draws it at the
// size it is shown: each text whole inside the frame, clear of the other
// texts and of every line but its own leader or dimension line. Each drawing
// is also rendered to layout-images/drawing-<name>.png for a reviewer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../footing/core/footing_fixture.h"
#include "beam/beam_page.h"
#include "column/column_page.h"
#include "combined_footing/combined_footing_page.h"
#include "drawing_check.h"
#include "layout_check.h"
#include "footing/footing_page.h"
#include "layout_check.h"
#include "nomenclature/nomenclature_dialogs.h"
#include "project_record.h"
#include "services.h"
#include "slab/slab_page.h"
#include "tables.h"
#include "test_support.h"

using namespace pages;

namespace {

std::string Join(const std::vector<std::string>& faults) {
  std::string text;
  for (const auto& f : faults) text += "  " + f + "\n";
  return text;
}

void ExpectReadable(const RECT& frame, const std::string& name, const std::function<void(DeviceContext&)>& paint) {
  const std::vector<DrawCall> calls = layout_check::RecordAndRender(frame, name, paint);
  EXPECT_FALSE(calls.empty()) << name << ": nothing drawn";
  const auto faults = layout_check::DrawingFaults(calls, frame);
  EXPECT_TRUE(faults.empty()) << name << " (" << faults.size() << " faults):\n" << Join(faults);
}

// A page's drawing as the screen shows it: recorded with the metrics of the
// page it paints on, held to what the group box of its drawing frame leaves
// inside its border and under its caption (all that the screen shows clear of
// the box's own lines and caption), and saved as the page paints it, frame
// and caption included.
void ExpectPageReadable(CMemberPage& page, int frameId, const std::string& name) {
  const DrawingFrame f = page.Frame();
  ASSERT_GT(f.width, 0) << name;
  QGroupBox* box = page.Control<QGroupBox>(frameId);
  ASSERT_NE(box, nullptr) << name;
  // Drawing coordinates are the frame's own shifted by the page's origin.
  const POINT o = page.Placement().origin;
  const QRect inside = box->contentsRect();
  const RECT frame{o.x + inside.left(), o.y + inside.top(), o.x + inside.right() + 1, o.y + inside.bottom() + 1};
  RecordingDC recorded;
  recorded.metrics = [&page](const LOGFONT& font, std::string_view text) {
    return layout_check::FontTextExtent(font, text, &page);
  };
  page.PaintDrawing(recorded);
  EXPECT_FALSE(recorded.calls.empty()) << name << ": nothing drawn";
  const auto faults = layout_check::DrawingFaults(recorded.calls, frame, &page);
  EXPECT_TRUE(faults.empty()) << name << " (" << faults.size() << " faults):\n" << Join(faults);
  const QPoint corner = box->mapTo(&page, QPoint(0, 0));
  layout_check::SaveWidgetArea(&page, RECT{corner.x(), corner.y(), corner.x() + box->width(), corner.y() + box->height()},
                               name);
}

void Type(CMemberPage& page, int id, double v) {
  page.Control<QLineEdit>(id)->setText(QString::number(v, 'g', 10));
}
void Type(CMemberPage& page, int id, const char* text) {
  page.Control<QLineEdit>(id)->setText(QString::fromLatin1(text));
}
struct Typed {
  int id;
  double value;
};
void Type(CMemberPage& page, std::initializer_list<Typed> values) {
  for (const Typed& v : values) Type(page, v.id, v.value);
}
void Pick(CMemberPage& page, int id, int index) {
  QComboBox* list = page.Control<QComboBox>(id);
  list->setCurrentIndex(index);
  emit list->activated(index);
}

class Drawings : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* app = std::getenv("VAREK_APP_DIR");
    platform::SetAppFolderOverride(app ? std::string(app) + "/" : std::string());
    theProject.ProjectDirectory = dir.str();
    theProject.ProjectName = "Proj";
    theProject.ProjectTitle = "Test Project";
  }
  void TearDown() override {
    platform::SetAppFolderOverride("");
    theProject = ProjectRecord{};
  }
  testing_support::TempDir dir;
};

}  // namespace

// The worked beam (230 x 450, span 4000, 50 kN.m hogging at the left): its
// sections and its elevation.
TEST_F(Drawings, Beam) {
  UnitsIndex[MEMBER_BEAM] = UNITS_N_MM;
  CBeamPage page;
  page.InitDialog();
  Type(page, IDC_BEAM_ID, "B1");
  Type(page, {{IDC_BEAM_SPAN, 4000}, {IDC_BEAM_BREADTH, 230}, {IDC_BEAM_DEPTH, 450}, {IDC_BEAM_LEFT_HOGGING, 50e6}});
  Pick(page, IDC_BEAM_CONCRETE, 1);
  Pick(page, IDC_BEAM_MAIN_STEEL, 0);
  Pick(page, IDC_BEAM_MAIN_BARS, 3);
  Pick(page, IDC_BEAM_LAYERS, 0);
  Pick(page, IDC_BEAM_LEGS, 0);
  page.OnDesign();
  ExpectPageReadable(page, IDC_BEAM_FRAME, page.ViewFlag() ? "beam-elevation" : "beam-sections");
  page.OnRedraw();
  ExpectPageReadable(page, IDC_BEAM_FRAME, page.ViewFlag() ? "beam-elevation" : "beam-sections");
}

// A ductile beam hogging at both ends (300 x 600, span 4000, 120 kN.m at
// each support, 60 kN.m sagging at mid span, 90 kN shear): its bars bent
// into the joints at both ends.
TEST_F(Drawings, DuctileBeam) {
  UnitsIndex[MEMBER_BEAM] = UNITS_N_MM;
  BeamSettings.Ductile = 1;
  CBeamPage page;
  page.InitDialog();
  Type(page, IDC_BEAM_ID, "B3");
  Type(page, {{IDC_BEAM_SPAN, 4000},
              {IDC_BEAM_BREADTH, 300},
              {IDC_BEAM_DEPTH, 600},
              {IDC_BEAM_LEFT_HOGGING, 120e6},
              {IDC_BEAM_RIGHT_HOGGING, 120e6},
              {IDC_BEAM_MID_SAGGING, -60e6},
              {IDC_BEAM_LEFT_SHEAR, 90e3},
              {IDC_BEAM_RIGHT_SHEAR, -90e3}});
  Pick(page, IDC_BEAM_CONCRETE, 1);
  Pick(page, IDC_BEAM_MAIN_STEEL, 0);
  Pick(page, IDC_BEAM_MAIN_BARS, 3);
  Pick(page, IDC_BEAM_SHEAR_BARS, 1);
  page.OnDesign();
  ASSERT_TRUE(page.HasDesign());
  ExpectPageReadable(page, IDC_BEAM_FRAME, page.ViewFlag() ? "beam-ductile-elevation" : "beam-ductile-sections");
  page.OnRedraw();
  ExpectPageReadable(page, IDC_BEAM_FRAME, page.ViewFlag() ? "beam-ductile-elevation" : "beam-ductile-sections");
}

// A beam whose supports take very different top steel, each section
// detailed on its own (300 x 600, span 6000, 40 kN.m hogging at the left,
// 250 at the right, 80 kN.m sagging at mid span): its top bars lapped twice,
// the left pair staggered, the right with stirrups closed up over it.
TEST_F(Drawings, BeamWithLaps) {
  UnitsIndex[MEMBER_BEAM] = UNITS_N_MM;
  CBeamPage page;
  page.InitDialog();
  Type(page, IDC_BEAM_ID, "B4");
  Type(page, {{IDC_BEAM_SPAN, 6000},
              {IDC_BEAM_BREADTH, 300},
              {IDC_BEAM_DEPTH, 600},
              {IDC_BEAM_LEFT_HOGGING, 40e6},
              {IDC_BEAM_RIGHT_HOGGING, 250e6},
              {IDC_BEAM_MID_SAGGING, -80e6},
              {IDC_BEAM_LEFT_SHEAR, 100e3},
              {IDC_BEAM_RIGHT_SHEAR, -150e3}});
  Pick(page, IDC_BEAM_CONCRETE, 1);
  Pick(page, IDC_BEAM_MAIN_STEEL, 0);
  Pick(page, IDC_BEAM_MAIN_BARS, 3);
  page.OnDesign();
  ASSERT_TRUE(page.HasDesign());
  ASSERT_FALSE(page.Outcome().layout.laps.empty());
  ExpectPageReadable(page, IDC_BEAM_FRAME, page.ViewFlag() ? "beam-laps-elevation" : "beam-laps-sections");
  page.OnRedraw();
  ExpectPageReadable(page, IDC_BEAM_FRAME, page.ViewFlag() ? "beam-laps-elevation" : "beam-laps-sections");
}

// kN-m beams of two layers at the left support, with torsion and so with
// side-face bars (one a face on 0.3 x 0.6 m, three on 0.23 x 0.8 m): span
// 6 m, 300 kN.m hogging, 12 kN.m torsion, 120 kN.m sagging at mid span.
TEST_F(Drawings, BeamsOfTwoLayers) {
  const struct {
    const char* name;
    double b, D;
  } beams[] = {{"beam-two-layers", 0.3, 0.6}, {"beam-deep-web", 0.23, 0.8}};
  for (const auto& beam : beams) {
    UnitsIndex[MEMBER_BEAM] = UNITS_KN_M;
    CBeamPage page;
    page.InitDialog();
    Type(page, IDC_BEAM_ID, "B2");
    Type(page, {{IDC_BEAM_SPAN, 6}, {IDC_BEAM_BREADTH, beam.b}, {IDC_BEAM_DEPTH, beam.D}, {IDC_BEAM_LEFT_HOGGING, 300},
                {IDC_BEAM_LEFT_TORSION, 12}, {IDC_BEAM_MID_SAGGING, -120}});
    Pick(page, IDC_BEAM_CONCRETE, 1);
    Pick(page, IDC_BEAM_MAIN_STEEL, 0);
    Pick(page, IDC_BEAM_MAIN_BARS, 3);
    page.OnDesign();
    const std::string name = beam.name;
    ExpectPageReadable(page, IDC_BEAM_FRAME, name + (page.ViewFlag() ? "-elevation" : "-sections"));
    page.OnRedraw();
    ExpectPageReadable(page, IDC_BEAM_FRAME, name + (page.ViewFlag() ? "-elevation" : "-sections"));
  }
}

// The worked column (300 x 450, P = 1200 kN, Mz = 120 kN.m) on two faces;
// a column bent both ways on four faces; a deep column whose two faces take
// a second layer; a wide column whose long faces need more than eight tie
// legs.
TEST_F(Drawings, Column) {
  struct Case {
    const char* name;
    double b, D, P, Mz, My, maxPercent;
  } cases[] = {
      {"column", 300, 450, 1200e3, 120e6, 0, 6},
      {"column-four-faces", 450, 600, 1500e3, 100e6, 80e6, 4},
      {"column-two-layers", 300, 600, 1000e3, 380e6, 0, 6},
      {"column-wide", 450, 1400, 5000e3, 900e6, 100e6, 4},
  };
  for (const Case& c : cases) {
    UnitsIndex[MEMBER_COLUMN] = UNITS_N_MM;
    CColumnPage page;
    page.InitDialog();
    Type(page, IDC_COLUMN_ID, "C7");
    Type(page, {{IDC_COLUMN_BREADTH, c.b},
                {IDC_COLUMN_DEPTH, c.D},
                {IDC_COLUMN_COVER_B, 40},
                {IDC_COLUMN_COVER_D, 40},
                {IDC_COLUMN_P, c.P},
                {IDC_COLUMN_MZ, c.Mz},
                {IDC_COLUMN_MY, c.My},
                {IDC_COLUMN_LENGTH, 3000},
                {IDC_COLUMN_LEFF_B, 3000},
                {IDC_COLUMN_LEFF_D, 3000},
                {IDC_COLUMN_MAX_PERCENT, c.maxPercent}});
    Pick(page, IDC_COLUMN_CONCRETE, 2);
    Pick(page, IDC_COLUMN_STEEL, 0);
    page.OnDesign();
    ASSERT_TRUE(page.Outcome().Designed()) << c.name;
    ExpectPageReadable(page, IDC_COLUMN_FRAME, c.name);
  }
}

// The interior slab panel of 3.5 x 4.5 m.
TEST_F(Drawings, Slab) {
  UnitsIndex[MEMBER_SLAB] = UNITS_N_MM;
  CSlabPage page;
  page.InitDialog();
  page.OnSetActive();
  Type(page, IDC_SLAB_ID, "S1");
  Type(page, {{IDC_SLAB_SHORT_SPAN, 3500},
              {IDC_SLAB_LONG_SPAN, 4500},
              {IDC_SLAB_THICKNESS, 150},
              {IDC_SLAB_COVER, 20},
              {IDC_SLAB_LIVE, 5e-3},
              {IDC_SLAB_FLOOR_FINISH, 1.5e-3},
              {IDC_SLAB_PARTITION, 1e-3}});
  Pick(page, IDC_SLAB_CONCRETE, 1);
  Pick(page, IDC_SLAB_STEEL, 1);
  Pick(page, IDC_SLAB_SHORT_BARS, 0);
  Pick(page, IDC_SLAB_LONG_BARS, 0);
  page.OnDesign();
  ExpectPageReadable(page, IDC_SLAB_FRAME, "slab");
  // A one-way panel 3 x 6.5 m continuous over its long edges: its support
  // bars and the distribution bars under them.
  Type(page, {{IDC_SLAB_SHORT_SPAN, 3000}, {IDC_SLAB_LONG_SPAN, 6500}});
  page.OnDesign();
  ASSERT_TRUE(page.Outcome().oneWay);
  ExpectPageReadable(page, IDC_SLAB_FRAME, "slab-one-way");
  // The page itself with the corner steel of a panel with two adjacent
  // edges discontinuous and its shear shown below the drawing: every text
  // whole.
  Type(page, {{IDC_SLAB_SHORT_SPAN, 3500}, {IDC_SLAB_LONG_SPAN, 4200}});
  page.Control<QRadioButton>(IDC_SLAB_PANEL_FIRST + 3)->click();
  page.OnDesign();
  ASSERT_TRUE(page.Outcome().designed);
  layout_check::ShowAtDefaultSize(&page);
  layout_check::SaveImage(&page, "slab-page-designed");
  const auto faults = layout_check::Faults(&page);
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// The concentric and the eccentric worked footings; the eccentric one also
// in kilograms and centimetres, its results (the soil pressures with their
// unit) whole on the page. The concentric one also with its column 0.3 m
// off the centre both ways in kN-m, and tapered, with and without the
// offsets: the offsets' and the taper's dimensions clear of the plan's.
TEST_F(Drawings, IsolatedFooting) {
  auto offset = [](pages::FootingInputs in) {
    in.offsetZ = in.offsetY = 0.3f;
    return in;
  };
  // 1500 kN and 600 kN.m on a 0.45 m column 0.3 m off the centre along z: a
  // long plan (5415 x 2710) whose offset once fell on its length's figure.
  pages::FootingInputs longPlan = footing_test::Concentric(UNITS_KN_M);
  longPlan.p = 1500;
  longPlan.mz = 600;
  longPlan.columnZ = longPlan.columnY = 0.45f;
  longPlan.offsetZ = 0.3f;
  const struct {
    const char* name;
    pages::FootingInputs in;
    int tapered;
  } footings[] = {{"footing-concentric", footing_test::Concentric(UNITS_N_MM), 0},
                  {"footing-eccentric", footing_test::Eccentric(UNITS_N_MM), 0},
                  {"footing-eccentric-kgcm", footing_test::Eccentric(UNITS_KG_CM), 0},
                  {"footing-offset", offset(footing_test::Concentric(UNITS_KN_M)), 0},
                  {"footing-long-offset", longPlan, 0},
                  {"footing-tapered", footing_test::Concentric(UNITS_N_MM), 1},
                  {"footing-tapered-offset", offset(footing_test::Concentric(UNITS_KN_M)), 1}};
  for (const auto& [name, in, tapered] : footings) {
    UnitsIndex[MEMBER_FOOTING] = in.units;
    FootData.Tapered = tapered;
    CFootingPage page;
    page.InitDialog();
    Type(page, IDC_FOOT_ID, in.id.c_str());
    Type(page, {{IDC_FOOT_P, in.p},
                {IDC_FOOT_MZ, in.mz},
                {IDC_FOOT_MY, in.my},
                {IDC_FOOT_COLUMN_Z, in.columnZ},
                {IDC_FOOT_COLUMN_Y, in.columnY},
                {IDC_FOOT_OFFSET_Z, in.offsetZ},
                {IDC_FOOT_OFFSET_Y, in.offsetY},
                {IDC_FOOT_FOUNDING_DEPTH, in.foundingDepth},
                {IDC_FOOT_UNIT_WEIGHT, in.unitWeight},
                {IDC_FOOT_SBC, in.sbc},
                {IDC_FOOT_MIN_STEEL, in.minSteel},
                {IDC_FOOT_PSF, in.psf},
                {IDC_FOOT_EDGE, in.edgeThickness}});
    Pick(page, IDC_FOOT_BOTTOM_BAR, in.bottomBar);
    Pick(page, IDC_FOOT_TOP_BAR, in.topBar);
    page.OnDesign();
    ExpectPageReadable(page, IDC_FOOT_FRAME, name);
    layout_check::ShowAtDefaultSize(&page);
    layout_check::SaveImage(&page, std::string("page-") + name);
    const auto faults = layout_check::Faults(&page);
    EXPECT_TRUE(faults.empty()) << name << ":\n" << Join(faults);
    // A plan length typed over the results: the results and drawing are
    // marked not current, the caption's note whole in the narrowest frame.
    if (std::string_view(name) == "footing-eccentric") {
      Type(page, IDC_FOOT_LZ, 4000);
      ASSERT_FALSE(page.ResultsCurrent());
      ExpectPageReadable(page, IDC_FOOT_FRAME, "footing-not-current");
      layout_check::SaveImage(&page, "page-footing-not-current");
      const auto marked = layout_check::Faults(&page);
      EXPECT_TRUE(marked.empty()) << Join(marked);
    }
  }
}

// Combined footings designed by the Padsolve built in the tree, each of the
// four views: flat slabs and beam-and-slab footings on three columns, short
// projections of 0.5 m at the ends of a two- and a three-column footing (a
// span whose figure barely fits between its ticks) and ten columns 1.2 m
// apart (the most a page holds), two pairs of columns 600 mm apart (a
// middle span whose figure cannot stand between its ticks), and a beam 1100
// mm deep on a slab of 500 (the two depths dimensioned side by side).
TEST_F(Drawings, CombinedFootingViews) {
  struct Column {
    const char* id;
    double distance, load, moment;
  };
  const std::vector<Column> three = {{"C1", 1000, 1.2e6, 2e7}, {"C2", 3500, 1.6e6, -3e7}, {"C3", 3500, 1.1e6, 1.5e7}};
  const std::vector<Column> shortEnds = {{"C1", 500, 1.2e6, 2e7}, {"C2", 3500, 1.6e6, -3e7}, {"C3", 3500, 1.1e6, 1.5e7}};
  const std::vector<Column> two = {{"C1", 500, 1e6, 0}, {"C2", 3000, 1e6, 0}};
  const std::vector<Column> pairs = {
      {"C1", 400, 6e5, 0}, {"C2", 600, 6e5, 0}, {"C3", 3000, 6e5, 0}, {"C4", 600, 6e5, 0}};
  std::vector<Column> ten;
  static const char* const ids[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"};
  for (int j = 0; j < 10; ++j) ten.push_back({ids[j], j == 0 ? 600.0 : 1200.0, 8e5 + 5e4 * j, j % 2 ? 2e7 : -2e7});
  struct Footing {
    const char* name;
    int type;
    double width, depth, beamBreadth, beamDepth, right;
    const std::vector<Column>& columns;
  } const footings[] = {{"flat-slab", 0, 2000, 1150, 0, 0, 1300, three},
                        {"beam-and-slab", 1, 2200, 650, 450, 1200, 1300, three},
                        {"two-columns", 0, 1500, 1050, 0, 0, 500, two},
                        {"beam-and-slab-short-ends", 1, 2000, 650, 450, 1300, 500, shortEnds},
                        {"ten-columns", 0, 2000, 800, 0, 0, 600, ten},
                        {"column-pairs", 0, 1800, 900, 0, 0, 400, pairs},
                        {"deep-beam", 1, 2000, 500, 500, 1100, 1300, three}};
  for (const Footing& f : footings) {
    UnitsIndex[MEMBER_CFOOT_FIRST] = UNITS_N_MM;
    CCombinedFootingPage page;
    page.InitDialog();
    Pick(page, IDC_CF_TYPE, f.type);
    page.OnFootingTypeChange(f.type);
    if (f.type == 1) Type(page, {{IDC_CF_BEAM_BREADTH, f.beamBreadth}, {IDC_CF_BEAM_DEPTH, f.beamDepth}});
    Type(page, {{IDC_CF_WIDTH, f.width}, {IDC_CF_DEPTH, f.depth}, {IDC_CF_RIGHT, f.right}});
    for (const Column& c : f.columns) {
      Type(page, IDC_CF_COLUMN_ID, c.id);
      Type(page, {{IDC_CF_DISTANCE, c.distance}, {IDC_CF_LOAD, c.load}, {IDC_CF_MOMENT, c.moment}});
      page.OnAddColumn();
    }
    page.OnDesign();
    ASSERT_EQ(page.Store().IsLoaded(), 1) << f.name;
    const std::string base = std::string("combined-footing-") + f.name;
    page.OnDrawingView();
    ExpectPageReadable(page, IDC_CF_FRAME, base + "-drawing");
    page.OnForcesView();
    ExpectPageReadable(page, IDC_CF_FRAME, base + "-forces");
    page.OnSteelView();
    ExpectPageReadable(page, IDC_CF_FRAME, base + "-steel");
    page.OnDetailView();
    EXPECT_EQ(page.Store().IsDetailed(), 1) << f.name;  // a worked footing its design does not refuse
    ExpectPageReadable(page, IDC_CF_FRAME, base + "-detail");
  }
}

// The five nomenclature pictures in their dialogs: what the dialog shows of
// the picture is the frame.
TEST_F(Drawings, NomenclaturePictures) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<CNomenclatureDlg>()> make;
  } dialogs[] = {{"beam", [] { return std::make_unique<CBeamNomenDlg>(nullptr); }},
                 {"column", [] { return std::make_unique<CColumnNomemDlg>(nullptr); }},
                 {"footing", [] { return std::make_unique<CFootNomenDlg>(nullptr); }},
                 {"combined-footing", [] { return std::make_unique<CCombinedFootingNomenDlg>(nullptr); }},
                 {"slab", [] { return std::make_unique<CSlabNomenDlg>(nullptr); }}};
  for (const auto& d : dialogs) {
    const std::unique_ptr<CNomenclatureDlg> dialog = d.make();
    const QPoint o = dialog->PictureOrigin();
    const NomenclaturePicture& p = dialog->Picture();
    const RECT frame{std::max(0, -o.x()), std::max(0, -o.y()), std::min(p.width, dialog->width() - o.x()),
                     std::min(p.height, dialog->height() - o.y())};
    ExpectReadable(frame, std::string("nomenclature-") + d.name,
                   [&](DeviceContext& dc) { dialog->PaintPicture(dc); });
  }
}

