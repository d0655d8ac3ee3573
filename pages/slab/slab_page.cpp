/*
 * Builds the slab panel page from its input and result tables and carries values between the
 * controls, the committed inputs and the last design outcome. Controls are first committed into
 * inputs_; the design run reads those and the current settings, and its outcome feeds the result
 * fields, the corner and shear texts and the drawing. Grades and bars belong to the settings
 * records, so a commit stores the selections there and takes them back. The panel buttons and the
 * deflection box are placed, read and shown by hand here, beside the table-driven fields.
 */
#include "slab_page.h"

#include <QButtonGroup>
#include <QLabel>
#include <QShowEvent>
#include <algorithm>
#include <cstdio>

#include "slab_block.h"
#include "slab_drawing.h"
#include "slab_report.h"
#include "nomenclature/nomenclature_dialogs.h"
#include "slab_setting.h"
#include "modal.h"
#include "services.h"
#include "tables.h"

namespace pages {

using platform::DluRect;

// ShowResults walks these three arrays with one index that also selects from astRequired,
// astProvided and shownSpacing, so all of them must keep the same order.
const int kSlabDesignIds[4] = {IDC_SLAB_SHORT_NEG_AST, IDC_SLAB_SHORT_POS_AST, IDC_SLAB_LONG_NEG_AST,
                               IDC_SLAB_LONG_POS_AST};
const int kSlabActualIds[4] = {IDC_SLAB_SHORT_NEG_ACTUAL, IDC_SLAB_SHORT_POS_ACTUAL, IDC_SLAB_LONG_NEG_ACTUAL,
                               IDC_SLAB_LONG_POS_ACTUAL};
const int kSlabSpacingIds[4] = {IDC_SLAB_SHORT_NEG_SPACING, IDC_SLAB_SHORT_POS_SPACING, IDC_SLAB_LONG_NEG_SPACING,
                                IDC_SLAB_LONG_POS_SPACING};

namespace {

// The page's grids (SlabGrid), in dialog units.
const InputGrid kSlabGrids[] = {
    {.top = 12, .columns = {{0, 0, 5, 32}}, .caption = "Id", .box = {6, 10, 42, 30}},
    {.top = 12, .columns = {{4, 70, 74, 38}, {116, 54, 170, 38}}, .caption = "Material Properties",
     .box = {50, 10, 212, 30}},
    {.top = 12, .pitch = 16, .columns = {{4, 40, 45, 32}}, .caption = "Slab Spans", .box = {6, 42, 80, 46}},
    {.top = 12, .pitch = 16, .columns = {{4, 46, 51, 32}}, .caption = "Slab Thickness", .box = {88, 42, 86, 46}},
    {.top = 12, .pitch = 16, .columns = {{4, 50, 55, 28}}, .caption = "Bar Diameter (mm)", .box = {176, 42, 88, 46}},
    {.top = 12, .columns = {{4, 52, 58, 68}, {132, 52, 186, 68}}, .caption = "Slab Load", .box = {6, 90, 258, 56}},
    {.top = 149, .columns = {{114, 88, 204, 60}}},
    {.caption = "Design Result (mm)", .box = {5, 269, 268, 84}},
    {.top = 10, .pitch = 12, .columns = {{4, 60, 66, 58}, {0, 0, 128, 58}, {0, 0, 190, 58}}, .labelDrop = 1,
     .caption = "Short Span Steel - Design", .box = {6, 9, 258, 35}, .controlHeight = 11},
    {.top = 10, .pitch = 12, .columns = {{4, 60, 66, 58}, {0, 0, 128, 58}, {0, 0, 190, 58}}, .labelDrop = 1,
     .caption = "Long Span Steel - Design", .box = {6, 46, 258, 35}, .controlHeight = 11},
};

}  // namespace

CSlabPage::CSlabPage(QWidget* parent)
    : CMemberPage(SpecOf<CSlabSetting, CSlabNomenDlg, NomenclatureShown::Modal>(
                      kSlabSheetIndex, SlabSettings, PageLists::Diameters, {WriteSlabReport, OpenSlabReport}),
                  parent) {
  // The committed inputs start from the slab record's start values.
  inputs_.thickness = SlabData.Thickness;
  // Copied without conversion: the record is in newtons and millimetres, which is also the unit
  // system inputs_ starts with.
  inputs_.cover = SlabData.Cover;
  inputs_.psf = SlabData.Psf;
  inputs_.id = SlabId;
  // The lists show the settings' selections among the usable diameters; the
  // records follow.
  SetInputs(kSlabInputs, kSlabResults, kSlabGrids, &inputs_,
            {.convert = ConvertSlabInputs,
             .takeSelections = [](SlabInputs& in) { SlabSelectionsFromSettings(SlabSettings, SlabData, in); },
             .storeSelections = StoreSlabSelections});

  // Called from this constructor's body, where virtual calls already reach this class's Build
  // overrides, and after SetInputs, which supplies the tables and grids they place.
  BuildControls(IDC_SLAB_INPUT_FRAME, platform::DluRect(5, 3, 268, 264));
  // Must follow BuildControls: panels_ and deflection_ are null until BuildInputs has created
  // them.
  WireCommands();
}

void CSlabPage::BuildInputs(QGroupBox* input) {
  for (int grid : {kSlabIdGrid, kSlabMaterialGrid, kSlabSpanGrid, kSlabThicknessGrid, kSlabBarGrid, kSlabLoadGrid})
    PlaceGrid(grid, input);
  deflection_ = new QCheckBox(QStringLiteral("Check for deflection"), input);
  platform::SetControlId(deflection_, IDC_SLAB_DEFLECTION);
  deflection_->setGeometry(DluRect(8, 149, 100, 12));
  PlaceGrid(kSlabFactorGrid, input);

  // The IS 456 Table 26 panel cases.
  QGroupBox* panel = AddGroup(input, IDC_SLAB_PANEL_GROUP, QStringLiteral("Slab Panel Type"));
  panel->setGeometry(DluRect(6, 164, 258, 96));
  auto* buttons = new QButtonGroup(panel);
  for (int i = 0; i < kSlabPanelCount; ++i) {
    panels_[i] = new QRadioButton(QString::fromLatin1(kSlabPanelNames[i]), panel);
    // One index serves as control id offset, button group id and panelIndex: case 3 has control id
    // 1059 and is PanelType 4 in the design record, which counts from 1.
    platform::SetControlId(panels_[i], IDC_SLAB_PANEL_FIRST + i);
    // A fixed pixel pitch: rounded dialog units would let neighbours overlap by a pixel.
    panels_[i]->setGeometry(platform::DluX(6), platform::DluY(10) + i * platform::DluY(9), platform::DluX(248),
                            platform::DluY(9));
    buttons->addButton(panels_[i], i);
  }
}

void CSlabPage::BuildResults() {
  // The result box is the parent of both steel groups, so their boxes are placed relative to it
  // and not to the page.
  QWidget* result = PlaceGrid(kSlabResultGrid, this);
  for (int grid : {kSlabShortSteelGrid, kSlabLongSteelGrid}) {
    QWidget* group = PlaceGrid(grid, result);
    // Column heads beside the caption, clear of the first row of edits.
    AddLabel(group, QStringLiteral("Actual"))->setGeometry(DluRect(128, 0, 40, 9));
    AddLabel(group, QStringLiteral("Spacing"))->setGeometry(DluRect(190, 0, 40, 9));
  }
  BuildChecks();
}

// Below the drawing: the torsion steel at the corners of a two-way panel and
// the shear at d from the supports, as texts.
void CSlabPage::BuildChecks() {
  QGroupBox* checks =
      AddGroup(this, IDC_SLAB_CHECKS_GROUP, QStringLiteral("Corner Steel (Top and Bottom, Both Ways) and Shear"));
  checks->setGeometry(DluRect(278, 344, 317, 42));
  struct Row {
    const char* text;
    int id;
  } const rows[] = {{"Both edges discontinuous :", IDC_SLAB_CORNER_FULL},
                    {"One edge continuous :", IDC_SLAB_CORNER_HALF},
                    {"Shear at d from supports :", IDC_SLAB_SHEAR}};
  for (int i = 0; i < 3; ++i) {
    // Rows start at 10, 20 and 30 units, so the last one ends at 40, inside the box height of 42.
    const int y = 10 + 10 * i;
    AddLabel(checks, QString::fromLatin1(rows[i].text))->setGeometry(DluRect(6, y, 104, 10));
    QLabel* value = AddLabel(checks, QString());
    // The id is what lets ShowResults find this label again; the text stays empty until then.
    platform::SetControlId(value, rows[i].id);
    value->setGeometry(DluRect(110, y, 203, 10));
  }
}

void CSlabPage::BuildCommands() {
  using enum PageCommand;
  AddCommandButtons({{Settings, IDC_SLAB_SETTINGS}, {Design, IDC_SLAB_DESIGN}, {Save, IDC_SLAB_SAVE},
                     {Output, IDC_SLAB_OUTPUT}, {Redraw, IDC_SLAB_REDRAW}, {Nomenclature, IDC_SLAB_NOMENCLATURE}},
                    {.top = 356, .width = 86, .columns = 3, .across = 91, .down = 16});

  AddHintLine(IDC_SLAB_HINT, DluRect(5, 389, 590, 10));
  AddDrawingFrame(IDC_SLAB_FRAME, QStringLiteral("Design Drawing"), DluRect(278, 3, 317, 339), QStringLiteral("Shows slab design drawing details."));
  // The drawing is laid out in the frame's own coordinates.
  SetDrawingPlacement(DrawingPlacement{POINT{0, 0}, POINT{0, 0}});
}

void CSlabPage::WireCommands() {
  // A changed panel case or deflection choice is a changed input.
  for (QRadioButton* b : panels_)
    connect(b, &QRadioButton::toggled, this, [this](bool on) {
      // Moving the choice toggles two buttons, the old one off and the new one on; reacting to the
      // latter alone counts one change once.
      if (on) InputChanged();
    });
  connect(deflection_, &QCheckBox::toggled, this, [this] {
    InputChanged();
  });
}

void CSlabPage::StoreSelections() {
  // The base stores first, then the records are read back. StoreSlabSelections ignores a bar index
  // outside the usable diameters, so with 5 diameters an index of 7 leaves the earlier bar in the
  // record, and that bar's index and diameter return to inputs_. The design uses these diameters,
  // not the list indices.
  CMemberPage::StoreSelections();
  TakeSelections();
}

// Gives 0, the interior panel, when no button is checked.
int CSlabPage::PanelIndex() const {
  for (int i = 0; i < kSlabPanelCount; ++i)
    if (panels_[i]->isChecked()) return i;
  return 0;
}

void CSlabPage::CommitControls() {
  CommitFields();
  // The units are recorded together with the values typed in them, because ConvertSlabInputs later
  // converts from in.units.
  inputs_.units = UnitSystem();
  inputs_.panelIndex = PanelIndex();
  inputs_.checkDeflection = deflection_->isChecked() ? 1 : 0;
  StoreSelections();
}

void CSlabPage::ShowControls() {
  {
    // setChecked fires the toggled handlers of WireCommands, so the guard is held while stored
    // values are shown.
    Updating guard(*this);
    // An index outside 0..8 shows the first case, and the next commit then writes that 0 into
    // inputs_.
    const int panel = inputs_.panelIndex >= 0 && inputs_.panelIndex < kSlabPanelCount ? inputs_.panelIndex : 0;
    panels_[panel]->setChecked(true);
    deflection_->setChecked(inputs_.checkDeflection != 0);
  }
  CMemberPage::ShowControls();
}

void CSlabPage::ShowResults() {
  Updating guard(*this);
  ShowValue(IDC_SLAB_SELF_WEIGHT, inputs_.selfWeight);
  for (int i = 0; i < 4; ++i) {
    ShowValue(kSlabDesignIds[i], outcome_.astRequired[i]);
    ShowValue(kSlabActualIds[i], outcome_.astProvided[i]);
    // Already cut down to a whole rounding step by ShownSpacing: 187.3 mm with a step of 10 shows
    // 180.
    ShowValue(kSlabSpacingIds[i], static_cast<float>(outcome_.shownSpacing[i]));
  }
  // Same order as ids below. Without a design the texts are empty, which blanks the labels; a
  // design with no corner of a kind gives "none".
  const std::string texts[3] = {SlabCornerText(outcome_, true), SlabCornerText(outcome_, false),
                                SlabShearText(outcome_)};
  const int ids[3] = {IDC_SLAB_CORNER_FULL, IDC_SLAB_CORNER_HALF, IDC_SLAB_SHEAR};
  for (int i = 0; i < 3; ++i)
    if (auto* label = Control<QLabel>(ids[i])) {
      label->setText(QString::fromStdString(texts[i]));
      // Greyed with the other results while they are of an earlier input.
      label->setEnabled(!HasDesign() || ResultsCurrent());
    }
}

void CSlabPage::ClearResults() {
  ClearOutcome(outcome_);
  // Follows the clearing, so that a repaint finds no old outcome.
  UpdateDrawing();
}

// ---- commands -----------------------------------------------------------------

void CSlabPage::OnDesign() {
  // The run reads inputs_ and the settings records, and this brings both up to date with the
  // controls.
  CommitControls();
  DesignAndShow([this] {
    outcome_ = RunSlabDesign(inputs_, CurrentSlabSettings());
    // Kept with the inputs because ShowResults and the self weight row of the input table take it
    // from there.
    inputs_.selfWeight = outcome_.selfWeight;
    return outcome_;
  });
}

void CSlabPage::DrawMember(DeviceContext& dc, const DrawingFrame& frame) {
  if (!HasDesign()) return;
  DrawSlab(dc, frame, outcome_);
}

// ---- the session block ------------------------------------------------------------

void CSlabPage::WriteBlock(shell::SessionWriter& out) {
  // Before the controls are initialised, inputs_ is written as it stands; a commit would replace
  // it with what the unfilled controls hold.
  if (IsInitialised()) CommitControls();
  WriteSlabBlock(out, inputs_, CurrentSlabSettings());
}

bool CSlabPage::ReadBlock(shell::SessionReader& in, bool settingsOnly) {
  // CurrentSlabSettings is passed uncalled, so the settings are copied when the reader asks for
  // them. StoreSlabRead replaces the slab identifier only when a member was read.
  return ReadMemberBlock(in, settingsOnly, inputs_, CurrentSlabSettings, ReadSlabBlock, StoreSlabRead);
}

}  // namespace pages
