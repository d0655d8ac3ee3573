#include "footing_page.h"

#include <QMouseEvent>
#include <QShowEvent>
#include <cstdio>

#include "footing_block.h"
#include "nomenclature/nomenclature_dialogs.h"
#include "footing_drawing.h"
#include "footing_report.h"
#include "footing_setting.h"
#include "services.h"
#include "tables.h"

namespace pages {

using platform::DluRect;

namespace {

using shell::kMax;

constexpr const char* kPressureHint = "Shows the soil pressure under the footing.";
constexpr const char* kThicknessHint =
    "Shows the effective thickness of footing for Bending Moment/Punching Shear/Beam Shear.";
constexpr const char* kNewDesignHint = "Check/Uncheck to indicate new/update footing design.";

// The inputs that the New design box locks, and the four lists.
constexpr int kLockedEdits[14] = {
    IDC_FOOT_ID,          IDC_FOOT_P,   IDC_FOOT_FOUNDING_DEPTH, IDC_FOOT_EDGE,     IDC_FOOT_MZ,
    IDC_FOOT_UNIT_WEIGHT, IDC_FOOT_PSF, IDC_FOOT_COLUMN_Y,       IDC_FOOT_OFFSET_Y, IDC_FOOT_COLUMN_Z,
    IDC_FOOT_OFFSET_Z,    IDC_FOOT_MY,  IDC_FOOT_MIN_STEEL,      IDC_FOOT_SBC,
};
// The input frame's grids (FootingGrid): the lists two to a row, then a
// column of column data and one of soil and design data.
const InputGrid kFootingGrids[] = {
    {.top = 28, .pitch = 16, .columns = {{8, 64, 74, 40}, {130, 104, 236, 40}}},
    {.top = 62, .pitch = 15, .columns = {{8, 64, 74, 50}, {130, 104, 236, 56}}},
};

// Result texts shown with "%g".
QString G(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return QString::fromLatin1(text);
}

}  // namespace

CFootingPage::CFootingPage(QWidget* parent)
    : CMemberPage(SpecOf<CFootSetting, CFootNomenDlg>(kFootingSheetIndex, FootSettings, PageLists::Diameters,
                                                      {WriteFootingReport, OpenFootingReport}),
                  parent) {
  model_.committed.id = FootId;
  model_.typed.in = model_.committed;
  // The lists show the settings' selections among the usable diameters; the
  // records follow.
  SetInputs(kFootingInputs, kFootingResults, kFootingGrids, &model_.typed,
            {.note = [](const FootingPageValues& v, int units) { return FootingInputNote(v.in, v.shown, units); },
             .takeSelections = [](FootingPageValues& v) { FootingSelectionsFromSettings(FootSettings, v.in); },
             .storeSelections = [](const FootingPageValues& v) { StoreFootingSelections(v.in); }});

  BuildControls(IDC_FOOT_INPUT_FRAME, platform::DluRect(5, 3, 300, 186));
  connect(newDesignBox_, &QCheckBox::clicked, this, &CFootingPage::OnNewDesign);
}

void CFootingPage::BuildInputs(QGroupBox* input) {
  PlaceGrid(kFootHeadGrid, input);
  PlaceGrid(kFootRowGrid, input);
  // The least edge thickness follows the unit system the value is typed in.
  Edits().SetRange(IDC_FOOT_EDGE, {FootingMinEdgeThickness(model_.typed.in.units), kMax, 0});
  concrete_ = Control<QComboBox>(IDC_FOOT_CONCRETE);
  steel_ = Control<QComboBox>(IDC_FOOT_STEEL);
  bottomBars_ = Control<QComboBox>(IDC_FOOT_BOTTOM_BAR);
  topBars_ = Control<QComboBox>(IDC_FOOT_TOP_BAR);
}

void CFootingPage::BuildResults() {
  QGroupBox* result = AddGroup(this, 0, QStringLiteral("Design Result (mm)"));
  result->setGeometry(DluRect(5, 191, 300, 164));
  auto label = [&](QWidget* parent, const char* text, int x, int y, int w) {
    AddLabel(parent, QString::fromLatin1(text))->setGeometry(DluRect(x, y, w, 10));
  };
  newDesignBox_ = new QCheckBox(QStringLiteral("New design"), result);
  platform::SetControlId(newDesignBox_, IDC_FOOT_NEW_DESIGN);
  newDesignBox_->setGeometry(DluRect(8, 12, 60, 12));
  label(result, "Length - Lz :", 74, 14, 51);
  Place(IDC_FOOT_LZ, result, DluRect(126, 12, 50, 12));
  label(result, "Length - Ly :", 180, 14, 51);
  Place(IDC_FOOT_LY, result, DluRect(232, 12, 50, 12));

  label(result, "Design", 104, 30, 50);
  label(result, "Actual", 158, 30, 50);
  label(result, "Bars", 212, 30, 40);
  label(result, "Thickness - overall :", 8, 44, 94);
  Place(IDC_FOOT_DEPTH_REQUIRED, result, DluRect(104, 42, 50, 12));
  Place(IDC_FOOT_DEPTH_PROVIDED, result, DluRect(158, 42, 50, 12));
  label(result, "Thickness - effective :", 8, 59, 94);
  Place(IDC_FOOT_EFF_DEPTH_REQUIRED, result, DluRect(104, 57, 50, 12));
  Place(IDC_FOOT_EFF_DEPTH_PROVIDED, result, DluRect(158, 57, 50, 12));
  label(result, "Steel - Z - Direction :", 8, 74, 94);
  Place(IDC_FOOT_AST_Z, result, DluRect(104, 72, 50, 12));
  Place(IDC_FOOT_STEEL_Z, result, DluRect(158, 72, 50, 12));
  Place(IDC_FOOT_BARS_Z, result, DluRect(212, 72, 40, 12));
  label(result, "Steel - Y - Direction :", 8, 89, 94);
  Place(IDC_FOOT_AST_Y, result, DluRect(104, 87, 50, 12));
  Place(IDC_FOOT_STEEL_Y, result, DluRect(158, 87, 50, 12));
  Place(IDC_FOOT_BARS_Y, result, DluRect(212, 87, 40, 12));

  // A label and its value; the soil pressures carry their unit and take the
  // wider values.
  auto stat = [&](QWidget* parent, const char* text, int id, int x, int y, int labelWidth, int valueWidth) {
    label(parent, text, x, y, labelWidth);
    QLabel* value = AddLabel(parent, QString());
    platform::SetControlId(value, id);
    value->setGeometry(DluRect(x + labelWidth, y, valueWidth, 10));
  };
  pressureGroup_ = AddGroup(result, IDC_FOOT_PRESSURE_GROUP, QStringLiteral("Soil Pressure"));
  pressureGroup_->setGeometry(DluRect(8, 104, 186, 56));
  stat(pressureGroup_, "Q1 :", IDC_FOOT_Q1, 6, 12, 22, 64);
  stat(pressureGroup_, "Q2 :", IDC_FOOT_Q2, 94, 12, 22, 64);
  stat(pressureGroup_, "Q3 :", IDC_FOOT_Q3, 6, 26, 22, 64);
  stat(pressureGroup_, "Q4 :", IDC_FOOT_Q4, 94, 26, 22, 64);
  stat(pressureGroup_, "Qav :", IDC_FOOT_QAV, 6, 40, 22, 64);
  thicknessGroup_ = AddGroup(result, IDC_FOOT_THICKNESS_GROUP, QStringLiteral("Effective Thickness"));
  thicknessGroup_->setGeometry(DluRect(198, 104, 98, 56));
  stat(thicknessGroup_, "B M :", IDC_FOOT_BM_DEPTH, 6, 12, 22, 54);
  stat(thicknessGroup_, "P S :", IDC_FOOT_PS_DEPTH, 6, 26, 22, 54);
  stat(thicknessGroup_, "B S :", IDC_FOOT_BS_DEPTH, 6, 40, 22, 54);
  for (QGroupBox* group : {pressureGroup_, thicknessGroup_}) group->installEventFilter(this);
}

void CFootingPage::BuildCommands() {
  int x = 5;
  using enum PageCommand;
  AddCommandButtons({{Settings, IDC_FOOT_SETTINGS}, {Design, IDC_FOOT_DESIGN}, {Save, IDC_FOOT_SAVE},
                     {Output, IDC_FOOT_OUTPUT}, {Redraw, IDC_FOOT_REDRAW}, {Nomenclature, IDC_FOOT_NOMENCLATURE}},
                    [&x](int, int id) {
                      // Each as wide as its text needs; the six fit under the input frames.
                      const int w = id == IDC_FOOT_NOMENCLATURE ? 64
                                    : id == IDC_FOOT_SETTINGS  ? 50
                                    : id == IDC_FOOT_OUTPUT    ? 46
                                    : id == IDC_FOOT_SAVE      ? 38
                                                               : 42;
                      x += w + 3;
                      return DluRect(x - w - 3, 360, w, 14);
                    });

  AddHintLine(IDC_FOOT_HINT, DluRect(5, 380, 590, 10));
  AddDrawingFrame(IDC_FOOT_FRAME, QString(), DluRect(310, 3, 284, 372), QStringLiteral("Shows footing design drawing details."));
  SetDrawingPlacement(DrawingPlacement{kFootingDrawingOrigin, POINT{0, 0}});
}

// The inputs of the last Design (what the session keeps) and the edits' values
// each follow from the unit system they are in.
bool CFootingPage::ConvertTypedValues(int units) {
  // The edge thickness edit judges in the units its value is typed in.
  Edits().SetRange(IDC_FOOT_EDGE, {FootingMinEdgeThickness(units), kMax, 0});
  if (!model_.FollowUnits(units)) return false;
  // The results go with the conversion: no design stands to be updated.
  model_.SetNewDesignPending(true);
  return true;
}

bool CFootingPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && HintLabel()) {
    if (watched == pressureGroup_) HintLabel()->setText(QString::fromLatin1(kPressureHint));
    if (watched == thicknessGroup_) HintLabel()->setText(QString::fromLatin1(kThicknessHint));
  }
  return CMemberPage::eventFilter(watched, event);
}

void CFootingPage::OnInitDialog() {
  ShowFootData();
  CMemberPage::OnInitDialog();
}

// The committed inputs and the identifier on the page; the inputs editable
// exactly when the box is checked.
void CFootingPage::ShowFootData() {
  const FootingInputs& committed = model_.committed;
  model_.typed.in = committed;
  // An update the session kept shows in the result edits.
  if (committed.newDesignBox == 0 && !committed.update.Empty()) model_.typed.shown = committed.update;
  {
    Updating guard(*this);
    newDesignBox_->setChecked(committed.newDesignBox != 0);
    // Before a session was read the box can only be unchecked, never checked
    // again without a design to update.
    newDesignBox_->setEnabled(!newSession_ || committed.newDesignBox != 0);
  }
  SetInputsEditable(committed.newDesignBox != 0);
}

void CFootingPage::SetInputsEditable(bool editable) {
  for (int id : kLockedEdits)
    if (auto* edit = Control<QLineEdit>(id)) edit->setReadOnly(!editable);
  for (QComboBox* list : {concrete_, steel_, bottomBars_, topBars_}) list->setEnabled(editable);
}

void CFootingPage::OnNewDesign() {
  if (HintLabel()) HintLabel()->setText(QString::fromLatin1(kNewDesignHint));
  CommitFields();
  SetInputsEditable(newDesignBox_->isChecked());
}

void CFootingPage::CommitControls() {
  CommitFields();
  FootingPageValues& typed = model_.typed;
  typed.in.newDesignBox = newDesignBox_->isChecked() ? 1 : 0;
  typed.in.units = UnitSystem();
  typed.shown.depthProvided = EditValue(IDC_FOOT_DEPTH_PROVIDED);
  // With the box unchecked the result edits hold the plan of an update (or of
  // the last design): the session keeps them.
  typed.in.update = typed.in.newDesignBox == 0 ? typed.shown : FootingShown{};
  StoreSelections();
}

void CFootingPage::ShowResults() {
  Updating guard(*this);
  const FootingResults& r = model_.Outcome().results;
  const bool stands = HasDesign();
  // Without a design standing the results are blank; the actual thickness,
  // judged like an input, keeps a number.
  auto show = [&](int id, float value) {
    if (stands)
      ShowValue(id, value);
    else
      ShowText(id, QString());
  };
  show(IDC_FOOT_EZ, r.ez);
  show(IDC_FOOT_EY, r.ey);
  show(IDC_FOOT_DEPTH_REQUIRED, r.depthRequired);
  show(IDC_FOOT_EFF_DEPTH_REQUIRED, r.effDepthRequired);
  // The thickness of the plan in the result edits: the last design's, or
  // that of an update the session kept.
  ShowValue(IDC_FOOT_DEPTH_PROVIDED, model_.typed.shown.depthProvided);
  show(IDC_FOOT_EFF_DEPTH_PROVIDED, r.effDepthProvided);
  show(IDC_FOOT_AST_Z, r.astZ);
  show(IDC_FOOT_AST_Y, r.astY);
  show(IDC_FOOT_STEEL_Z, r.steelZ);
  show(IDC_FOOT_STEEL_Y, r.steelY);
  const int statics[8] = {IDC_FOOT_Q1, IDC_FOOT_Q2, IDC_FOOT_Q3, IDC_FOOT_Q4,
                          IDC_FOOT_QAV, IDC_FOOT_BM_DEPTH, IDC_FOOT_PS_DEPTH, IDC_FOOT_BS_DEPTH};
  const float values[8] = {r.corner[0], r.corner[1], r.corner[2], r.corner[3],
                           r.qav, r.momentDepth, r.punchingDepth, r.shearDepth};
  for (int i = 0; i < 8; ++i) {
    auto* label = Control<QLabel>(statics[i]);
    if (!label) continue;
    // The soil pressures in the page's units, with their unit.
    const QString text = i < 5 ? QString::fromStdString(FootingPressureText(values[i], UnitSystem())) : G(values[i]);
    label->setText(stands ? text : QString());
    // Greyed with the other results while they are of an earlier input.
    label->setEnabled(!stands || ResultsCurrent());
  }
}

void CFootingPage::ClearResults() {
  model_.ClearResults();
  ShowResults();
}

void CFootingPage::OnDesign() {
  CommitControls();
  WithdrawSave();
  RedrawButton()->setEnabled(false);
  const FootingOutcome& outcome = model_.Design();
  const bool designed = FinishDesign(outcome.status);
  SetHasDesign(model_.Settle(UnitSystem()));
  if (!designed) {
    // A refused update leaves the last design standing: its results, its
    // plan back in the edits and its drawing.
    if (HasDesign()) {
      ShowControls();
      RedrawButton()->setEnabled(true);
    } else {
      ShowFields();
      ShowResults();
    }
    UpdateDrawing();
    return;
  }
  if (!outcome.saveable) WithdrawSave();
  {
    Updating guard(*this);
    newDesignBox_->setEnabled(true);
    newDesignBox_->setChecked(false);
  }
  SetInputsEditable(false);
  ShowControls();
  OnRedraw();
}

void CFootingPage::OnRedraw() {
  CommitFields();
  UpdateDrawing();
}

void CFootingPage::DrawMember(DeviceContext& dc, const DrawingFrame& frame) {
  // Nothing is drawn while the next Design is a new one.
  if (!HasDesign() || model_.NewDesignPending()) return;
  DrawFooting(dc, frame, model_.Designed(), FootId);
}

void CFootingPage::WriteBlock(shell::SessionWriter& out) {
  // The inputs on the page as they stand now, designed or not, as every page
  // saves them.
  if (IsInitialised()) CommitControls();
  WriteFootingBlock(out, model_.typed.in, FootSettings, FootData, UnitsIndex[MEMBER_FOOTING]);
}

// The block is read into the committed inputs (what a session keeps).
bool CFootingPage::ReadBlock(shell::SessionReader& in, bool settingsOnly) {
  return ReadMemberBlock(in, settingsOnly, model_.committed, CurrentFootingSettings, ReadFootingBlock,
                         StoreFootingRead);
}

void CFootingPage::CommitBeforeRead() {
  CommitControls();
  model_.committed = model_.typed.in;
}

void CFootingPage::ValuesRead(bool memberRead) {
  // Values read are in the block's units; start values follow them.
  if (memberRead) model_.committed.units = UnitSystem();
  if (!IsInitialised()) model_.typed.in = model_.committed;
}

void CFootingPage::ShowBlockRead(bool memberRead) {
  if (memberRead) ShowFootData();
  CMemberPage::ShowBlockRead(memberRead);
}

void CFootingPage::SessionLoaded() {
  CMemberPage::SessionLoaded();
  newSession_ = false;
  model_.SessionLoaded();
  if (IsInitialised()) {
    ShowFootData();
    UpdateDrawing();
  }
}

}  // namespace pages
