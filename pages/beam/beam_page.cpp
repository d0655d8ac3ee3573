/*
 * Runs the beam page: it places the fields and results declared in the input tables, commits what
 * is typed to inputs_, runs the design and shows the outcome as figures, drawing and report. The
 * shared behaviour comes from CMemberPage, and the functions here supply the beam's part. Controls
 * are committed before a Design, which fills outcome_ and detail_; the result fields, the drawing
 * and the report then read those members and not the controls. The session block saves and
 * restores the inputs.
 */
#include "beam_page.h"

#include <QLabel>
#include <QShowEvent>

#include "beam_block.h"
#include "beam_drawing.h"
#include "beam_report.h"
#include "beam_setting.h"
#include "nomenclature/nomenclature_dialogs.h"
#include "services.h"
#include "tables.h"

namespace pages {

using platform::DluRect;

// Indexed by section (left, mid, right), then by top, bottom, spacing. ShowResults relies on both
// orders.
const int kBeamDesignIds[3][3] = {
    {IDC_BEAM_LEFT_DESIGN_TOP, IDC_BEAM_LEFT_DESIGN_BOTTOM, IDC_BEAM_LEFT_DESIGN_SPACING},
    {IDC_BEAM_MID_DESIGN_TOP, IDC_BEAM_MID_DESIGN_BOTTOM, IDC_BEAM_MID_DESIGN_SPACING},
    {IDC_BEAM_RIGHT_DESIGN_TOP, IDC_BEAM_RIGHT_DESIGN_BOTTOM, IDC_BEAM_RIGHT_DESIGN_SPACING}};
// Same order as the design ids; the second index is also the one ActualValue takes as which.
const int kBeamActualIds[3][3] = {
    {IDC_BEAM_LEFT_ACTUAL_TOP, IDC_BEAM_LEFT_ACTUAL_BOTTOM, IDC_BEAM_LEFT_ACTUAL_SPACING},
    {IDC_BEAM_MID_ACTUAL_TOP, IDC_BEAM_MID_ACTUAL_BOTTOM, IDC_BEAM_MID_ACTUAL_SPACING},
    {IDC_BEAM_RIGHT_ACTUAL_TOP, IDC_BEAM_RIGHT_ACTUAL_BOTTOM, IDC_BEAM_RIGHT_ACTUAL_SPACING}};

namespace {

// The lists' selections from the settings in force.
void FromSettings(BeamInputs& in) { BeamSelectionsFromSettings(BeamSettings, in); }

// The page's grids (BeamGrid), in dialog units.
const InputGrid kBeamGrids[] = {
    {.top = 12, .columns = {{8, 36, 46, 46}, {100, 24, 126, 48}, {180, 44, 226, 48}, {280, 40, 322, 48},
                            {376, 72, 450, 48}}},
    {.top = 30, .pitch = 16, .columns = {{8, 58, 68, 40}, {114, 58, 174, 40}, {220, 58, 280, 40}, {326, 58, 386, 40}}},
    {.top = 12, .pitch = 18, .columns = {{6, 42, 50, 62}, {0, 0, 116, 62}}, .caption = "Left Span",
     .box = {8, 62, 188, 72}},
    {.top = 12, .pitch = 18, .columns = {{6, 42, 50, 62}, {0, 0, 116, 62}}, .caption = "Mid Span",
     .box = {202, 62, 188, 72}},
    {.top = 12, .pitch = 18, .columns = {{6, 42, 50, 62}, {0, 0, 116, 62}}, .caption = "Right Span",
     .box = {396, 62, 188, 72}},
    {.caption = "Design Result (mm)", .box = {5, 143, 590, 62}},
    {.top = 18, .pitch = 14, .columns = {{4, 34, 40, 46}, {0, 0, 88, 46}, {0, 0, 136, 46}},
     .caption = "Left Span Steel", .box = {8, 10, 188, 48}},
    {.top = 18, .pitch = 14, .columns = {{4, 34, 40, 46}, {0, 0, 88, 46}, {0, 0, 136, 46}},
     .caption = "Mid Span Steel", .box = {202, 10, 188, 48}},
    {.top = 18, .pitch = 14, .columns = {{4, 34, 40, 46}, {0, 0, 88, 46}, {0, 0, 136, 46}},
     .caption = "Right Span Steel", .box = {396, 10, 188, 48}},
};

}  // namespace

CBeamPage::CBeamPage(QWidget* parent)
    : CMemberPage(SpecOf<CBeamSetting, CBeamNomenDlg>(kBeamSheetIndex, BeamSettings, PageLists::Diameters,
                                                      {.open = OpenBeamReport, .openFailed = kBeamReportOpenFailed}),
                  parent) {
  // The lists show the settings' selections (grades, diameters among the
  // usable ones, layers and legs); the records follow.
  SetInputs(kBeamInputs, kBeamResults, kBeamGrids, &inputs_,
            {.convert = ConvertBeamInputs, .takeSelections = FromSettings, .storeSelections = StoreBeamSelections});

  // Comes after SetInputs, which supplies the rows and grids to place. It is called in this
  // constructor because a virtual call made from the base constructor would not reach this class's
  // overrides.
  BuildControls(IDC_BEAM_INPUT_FRAME, platform::DluRect(5, 3, 590, 138));
}

void CBeamPage::BuildInputs(QGroupBox* input) {
  for (int grid : {kBeamTopGrid, kBeamListGrid, kBeamLeftGrid, kBeamMidGrid, kBeamRightGrid}) PlaceGrid(grid, input);
}

void CBeamPage::BuildResults() {
  // The result group must exist first, as the three steel groups are placed inside it and their
  // boxes are measured from it.
  QWidget* result = PlaceGrid(kBeamResultGrid, this);
  static const char* const kHeads[3] = {"Top", "Bottom", "Spacing"};
  for (int grid : {kBeamLeftSteelGrid, kBeamMidSteelGrid, kBeamRightSteelGrid}) {
    QWidget* group = PlaceGrid(grid, result);
    // The heads stand over the value columns of the steel grids: 40 + k * 48 gives 40, 88 and 136,
    // the same left edges as in kBeamGrids. Move both together.
    for (int k = 0; k < 3; ++k)
      AddLabel(group, QString::fromLatin1(kHeads[k]))->setGeometry(DluRect(40 + k * 48, 8, 46, 10));
  }
}

void CBeamPage::BuildCommands() {
  using enum PageCommand;
  AddCommandButtons({{Design, IDC_BEAM_DESIGN}, {Save, IDC_BEAM_SAVE}, {Output, IDC_BEAM_OUTPUT},
                     {Redraw, IDC_BEAM_REDRAW}, {Settings, IDC_BEAM_SETTINGS}, {Nomenclature, IDC_BEAM_NOMENCLATURE}},
                    {.top = 208, .width = 68, .across = 72});

  AddHintLine(IDC_BEAM_HINT, DluRect(5, 224, 590, 10));
  AddDrawingFrame(IDC_BEAM_FRAME, QStringLiteral("Design Drawing"), DluRect(5, 235, 590, 163), QStringLiteral("Shows beam nomenclaute/design drawing details."));
  // The drawing code takes 10, 370 as the frame's origin, so this point and DrawBeam must agree.
  SetDrawingPlacement(DrawingPlacement{POINT{10, 370}, POINT{0, 0}});
}

void CBeamPage::OnInitDialog() {
  // DrawMember passes this table to the drawing, so it is loaded before the base class sets up the
  // page.
  stirrups_.LoadOrTell();
  CMemberPage::OnInitDialog();
}

// ---- inputs and results ---------------------------------------------------------

void CBeamPage::CommitControls() {
  CommitFields();
  inputs_.units = UnitSystem();
  // Stored along with the fields and units, so that a run never mixes new sizes with an earlier
  // choice of grade or bar.
  StoreSelections();
}

void CBeamPage::ShowResults() {
  // Holds until the function returns, so it covers every ShowValue below.
  Updating guard(*this);
  ShowValue(IDC_BEAM_EFF_DEPTH, static_cast<float>(outcome_.effectiveDepth));
  for (int s = 0; s < 3; ++s) {
    ShowValue(kBeamDesignIds[s][0], static_cast<float>(outcome_.top[s]));
    ShowValue(kBeamDesignIds[s][1], static_cast<float>(outcome_.bottom[s]));
    ShowValue(kBeamDesignIds[s][2], static_cast<float>(outcome_.spacing[s]));
    for (int k = 0; k < 3; ++k) ShowValue(kBeamActualIds[s][k], ActualValue(s, k));
  }
}

// Returns 0 for a section or column outside the tables. Spacing comes from the pitch, and only
// while there is a design; top and bottom come straight from the steel provided.
float CBeamPage::ActualValue(int section, int which) const {
  if (section < 0 || section > 2) return 0;
  if (which == 2) return HasDesign() ? static_cast<float>(DrawnSpacing(section)) : 0.0f;
  return which >= 0 && which < 2 ? outcome_.provided[section][which] : 0.0f;
}

int CBeamPage::DrawnSpacing(int section) const {
  // Not range checked here: section must be 0 to 2, which ActualValue ensures before it calls.
  return outcome_.pitch[section];
}

void CBeamPage::ClearResults() { ClearOutcome(outcome_); }

// ---- commands -----------------------------------------------------------------

void CBeamPage::OnDesign() {
  CommitControls();
  // Every Design that goes through switches between the elevation and the
  // sections (OnRedraw).
  DesignAndShow([this] { return outcome_ = RunBeamDesign(inputs_, BeamSettings, detail_); });
}

void CBeamPage::OnRedraw() {
  // Commits the typed fields only, without the units and selections that CommitControls also
  // stores.
  CommitFields();
  // 1 is the elevation and 0 the sections, so two redraws in a row return to the same view.
  viewFlag_ = viewFlag_ ? 0 : 1;
  UpdateDrawing();
}

void CBeamPage::DrawMember(DeviceContext& dc, const DrawingFrame& frame) {
  // BeamDrawing holds references to the page's members, so it is made afresh for each paint and
  // not kept.
  DrawBeam(dc, frame, BeamDrawing{inputs_, outcome_, detail_, stirrups_, HasDesign(), viewFlag_});
}

ReportSave CBeamPage::WriteReport() { return WriteBeamReport(inputs_, outcome_); }

// ---- the session block ------------------------------------------------------------

void CBeamPage::WriteBlock(shell::SessionWriter& out) { WriteMemberBlock(out, inputs_, BeamSettings, WriteBeamBlock); }

bool CBeamPage::ReadBlock(shell::SessionReader& in, bool settingsOnly) {
  return ReadMemberBlock(in, settingsOnly, inputs_, CurrentBeamSettings, ReadBeamBlock, StoreBeamRead);
}

}  // namespace pages
