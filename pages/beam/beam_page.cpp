#include "beam_page.h"

#include <QLabel>
#include <QShowEvent>
#include <cfloat>
#include <cstring>

#include "services.h"
#include "tables.h"

namespace pages {

const int kBeamActionIds[3][4] = {
    {IDC_BEAM_LEFT_HOGGING, IDC_BEAM_LEFT_SAGGING, IDC_BEAM_LEFT_TORSION, IDC_BEAM_LEFT_SHEAR},
    {IDC_BEAM_MID_HOGGING, IDC_BEAM_MID_SAGGING, IDC_BEAM_MID_TORSION, IDC_BEAM_MID_SHEAR},
    {IDC_BEAM_RIGHT_HOGGING, IDC_BEAM_RIGHT_SAGGING, IDC_BEAM_RIGHT_TORSION, IDC_BEAM_RIGHT_SHEAR}};
const int kBeamDesignIds[3][3] = {
    {IDC_BEAM_LEFT_DESIGN_TOP, IDC_BEAM_LEFT_DESIGN_BOTTOM, IDC_BEAM_LEFT_DESIGN_SPACING},
    {IDC_BEAM_MID_DESIGN_TOP, IDC_BEAM_MID_DESIGN_BOTTOM, IDC_BEAM_MID_DESIGN_SPACING},
    {IDC_BEAM_RIGHT_DESIGN_TOP, IDC_BEAM_RIGHT_DESIGN_BOTTOM, IDC_BEAM_RIGHT_DESIGN_SPACING}};
const int kBeamActualIds[3][3] = {
    {IDC_BEAM_LEFT_ACTUAL_TOP, IDC_BEAM_LEFT_ACTUAL_BOTTOM, IDC_BEAM_LEFT_ACTUAL_SPACING},
    {IDC_BEAM_MID_ACTUAL_TOP, IDC_BEAM_MID_ACTUAL_BOTTOM, IDC_BEAM_MID_ACTUAL_SPACING},
    {IDC_BEAM_RIGHT_ACTUAL_TOP, IDC_BEAM_RIGHT_ACTUAL_BOTTOM, IDC_BEAM_RIGHT_ACTUAL_SPACING}};

namespace {

constexpr double kMax = 3.4e38;

struct HintText {
  int id;
  const char* text;
};
const HintText kHints[] = {
    {IDC_BEAM_LEGS, "Enter number of shear steel legs."},
    {IDC_BEAM_LAYERS, "Enter number of layers of main steel bars."},
    {IDC_BEAM_MAIN_BARS, "Pick the main steel diameter from the pick list."},
    {IDC_BEAM_SHEAR_BARS, "Pick the shear steel diameter from the pick list."},
    {IDC_BEAM_CONCRETE, "Pick the conrete grade from the pick list."},
    {IDC_BEAM_MAIN_STEEL, "Pick the main steel grade from the pick list."},
    {IDC_BEAM_SHEAR_STEEL, "Pick the shear steel grade from the pick list."},
    {IDC_BEAM_BREADTH, "Enter the breadth of the beam."},
    {IDC_BEAM_DEPTH, "Enter the depth of the beam."},
    {IDC_BEAM_EFF_DEPTH, "Shows the effective depth of the beam."},
    {IDC_BEAM_ID, "Enter alpha numberic beam identifier."},
    {IDC_BEAM_SPAN, "Enter the span of the beam. This is used only for drawing."},
    {IDC_BEAM_LEFT_HOGGING, "Enter the left span unfactored hogging (+ve)bending moment."},
    {IDC_BEAM_LEFT_SAGGING, "Enter the left span unfactored sagging (-ve)bending moment."},
    {IDC_BEAM_LEFT_SHEAR, "Enter the left span unfactored shear force."},
    {IDC_BEAM_LEFT_TORSION, "Enter the left span unfactored torsion moment."},
    {IDC_BEAM_MID_HOGGING, "Enter the mid span unfactored hogging (+ve) bending moment."},
    {IDC_BEAM_MID_SAGGING, "Enter the mid span unfactored sagging (-ve) bending moment."},
    {IDC_BEAM_MID_SHEAR, "Enter the mid span unfactored shear force."},
    {IDC_BEAM_MID_TORSION, "Enter the mid span unfactored torsion moment."},
    {IDC_BEAM_RIGHT_HOGGING, "Enter the right span unfactored hogging (+ve) bending moment."},
    {IDC_BEAM_RIGHT_SAGGING, "Enter the right span unfactored sagging (-ve) bending moment."},
    {IDC_BEAM_RIGHT_SHEAR, "Enter the right span unfactored shear force."},
    {IDC_BEAM_RIGHT_TORSION, "Enter the right span unfactored torsion moment."},
    {IDC_BEAM_LEFT_ACTUAL_TOP, "Shows the left span actual main tension steel provided."},
    {IDC_BEAM_LEFT_ACTUAL_BOTTOM, "Shows the left span actual main compress steel provided."},
    {IDC_BEAM_LEFT_ACTUAL_SPACING, "Shows the left span actual shear steel spacing provided."},
    {IDC_BEAM_LEFT_DESIGN_TOP, "Shows the left span design main tension steel."},
    {IDC_BEAM_LEFT_DESIGN_BOTTOM, "Shows the left span design main compression steel."},
    {IDC_BEAM_LEFT_DESIGN_SPACING, "Shows the left span design main shear steel spacing."},
    {IDC_BEAM_MID_ACTUAL_TOP, "Shows the mid span actual main tension steel."},
    {IDC_BEAM_MID_ACTUAL_BOTTOM, "Shows the mid span actual main compression steel."},
    {IDC_BEAM_MID_ACTUAL_SPACING, "Shows the mid span actual shear steel spacing."},
    {IDC_BEAM_MID_DESIGN_TOP, "Shows the mid span design main tension steel."},
    {IDC_BEAM_MID_DESIGN_BOTTOM, "Shows the mid span design main compression steel."},
    {IDC_BEAM_MID_DESIGN_SPACING, "Shows the mid span design main shear steel spacing."},
    {IDC_BEAM_RIGHT_ACTUAL_TOP, "Shows the right span actual main tension steel."},
    {IDC_BEAM_RIGHT_ACTUAL_BOTTOM, "Shows the right span actual main compression steel."},
    {IDC_BEAM_RIGHT_ACTUAL_SPACING, "Shows the right span actual shear steel spacing."},
    {IDC_BEAM_RIGHT_DESIGN_TOP, "Shows the right span design main tension steel."},
    {IDC_BEAM_RIGHT_DESIGN_BOTTOM, "Shows the right span design main compression steel."},
    {IDC_BEAM_RIGHT_DESIGN_SPACING, "Shows the right span design shear steel spacing."},
};

}  // namespace

CBeamPage::CBeamPage(QWidget* parent) : CMemberPage(QStringLiteral("     Beam Design     "), kBeamHelpId, parent) {
  BuildControls();
}

CBeamPage::~CBeamPage() = default;

void CBeamPage::BuildControls() {
  using platform::DluRect;
  setFixedSize(platform::DluX(600), platform::DluY(401));

  // Design input: identifier, span, section, grades, bars and the actions.
  QGroupBox* input = AddGroup(this, IDC_BEAM_INPUT_FRAME, QStringLiteral("Design Input"));
  input->setGeometry(DluRect(5, 3, 590, 138));
  SetInputFrame(input);
  auto label = [&](const char* text, int x, int y, int w = 40) {
    AddLabel(input, QString::fromLatin1(text))->setGeometry(DluRect(x, y, w, 10));
  };
  auto placeFloat = [&](int id, double min, double max, int x, int y) {
    AddFloatingEdit(input, id, min, max)->setGeometry(DluRect(x, y, 48, 12));
  };

  label("Beam Id", 8, 14, 32);
  AddStringEdit(input, IDC_BEAM_ID, kBeamIdLength)->setGeometry(DluRect(42, 12, 46, 12));
  label("Span", 100, 14, 25);
  placeFloat(IDC_BEAM_SPAN, 0, kMax, 126, 12);
  label("Breadth :", 188, 14);
  placeFloat(IDC_BEAM_BREADTH, 0, kMax, 226, 12);
  label("Depth :", 288, 14);
  placeFloat(IDC_BEAM_DEPTH, 0, kMax, 322, 12);
  label("Eff. Depth :", 384, 14, 42);
  AddResultEdit(input, IDC_BEAM_EFF_DEPTH)->setGeometry(DluRect(428, 12, 48, 12));

  auto placeList = [&](const char* text, int id, const QStringList& items, int x, int y) {
    label(text, x, y + 2, 50);
    QComboBox* list = AddList(input, id, items);
    list->setGeometry(DluRect(x + 52, y, 36, 12));
    return list;
  };
  concrete_ = placeList("Concrete :", IDC_BEAM_CONCRETE,
                        {"M15", "M20", "M25", "M30", "M35", "M40"}, 8, 30);
  mainSteel_ = placeList("Main Steel :", IDC_BEAM_MAIN_STEEL, {"F415", "F500"}, 100, 30);
  shearSteel_ = placeList("Shear Steel :", IDC_BEAM_SHEAR_STEEL, {"F250", "F415", "F500"}, 192, 30);
  layers_ = placeList("Steel Layers :", IDC_BEAM_LAYERS, {"1", "2", "3", "4", "5"}, 284, 30);
  mainBars_ = placeList("Main Bars :", IDC_BEAM_MAIN_BARS, {}, 8, 46);
  shearBars_ = placeList("Shear Bars :", IDC_BEAM_SHEAR_BARS, {}, 100, 46);
  legs_ = placeList("Shear Legs :", IDC_BEAM_LEGS, {"2", "3", "4", "5", "6", "7", "8"}, 192, 46);

  static const char* const kSpans[3] = {"Left Span", "Mid Span", "Right Span"};
  for (int s = 0; s < 3; ++s) {
    QGroupBox* group = AddGroup(input, 0, QString::fromLatin1(kSpans[s]));
    group->setGeometry(DluRect(8 + s * 194, 62, 188, 72));
    auto l = [&](const char* text, int y) { AddLabel(group, QString::fromLatin1(text))->setGeometry(DluRect(6, y, 36, 10)); };
    l("Moment :", 14);
    AddFloatingEdit(group, kBeamActionIds[s][ACTION_HOGGING], 0, kMax)->setGeometry(DluRect(44, 12, 64, 12));
    AddFloatingEdit(group, kBeamActionIds[s][ACTION_SAGGING], -kMax, 0)->setGeometry(DluRect(112, 12, 64, 12));
    l("Torsion :", 32);
    AddFloatingEdit(group, kBeamActionIds[s][ACTION_TORSION], -kMax, kMax)->setGeometry(DluRect(44, 30, 64, 12));
    l("Shear :", 50);
    AddFloatingEdit(group, kBeamActionIds[s][ACTION_SHEAR], -kMax, kMax)->setGeometry(DluRect(44, 48, 64, 12));
  }

  // Design results: required and provided steel per section.
  QGroupBox* result = AddGroup(this, 0, QStringLiteral("Design Result (mm)"));
  result->setGeometry(DluRect(5, 143, 590, 62));
  for (int s = 0; s < 3; ++s) {
    QGroupBox* group = AddGroup(result, 0, QString::fromLatin1(kSpans[s]) + QStringLiteral(" Steel"));
    group->setGeometry(DluRect(8 + s * 194, 10, 188, 48));
    static const char* const kHeads[3] = {"Top", "Bottom", "Spacing"};
    for (int k = 0; k < 3; ++k)
      AddLabel(group, QString::fromLatin1(kHeads[k]))->setGeometry(DluRect(40 + k * 48, 8, 46, 10));
    AddLabel(group, QStringLiteral("Design:"))->setGeometry(DluRect(4, 20, 34, 10));
    AddLabel(group, QStringLiteral("Actual"))->setGeometry(DluRect(4, 34, 34, 10));
    for (int k = 0; k < 3; ++k) {
      AddResultEdit(group, kBeamDesignIds[s][k])->setGeometry(DluRect(40 + k * 48, 18, 46, 12));
      auto* actual = AddFloatingEdit(group, kBeamActualIds[s][k], 0, kMax);
      actual->setReadOnly(true);
      actual->setGeometry(DluRect(40 + k * 48, 32, 46, 12));
    }
  }

  // Commands.
  struct ButtonSpec {
    QPushButton** slot;
    int id;
    const char* text;
  } buttons[] = {{&design_btn_, IDC_BEAM_DESIGN, "&Design"},     {&save_, IDC_BEAM_SAVE, "S&ave"},
                 {&output_, IDC_BEAM_OUTPUT, "&Output..."},       {&redraw_, IDC_BEAM_REDRAW, "&Redraw"},
                 {&settings_, IDC_BEAM_SETTINGS, "&Settings..."}, {&nomenclature_, IDC_BEAM_NOMENCLATURE, "&Nomenclature"}};
  int x = 5;
  for (auto& b : buttons) {
    *b.slot = AddButton(this, b.id, QString::fromLatin1(b.text));
    (*b.slot)->setGeometry(DluRect(x, 208, 60, 14));
    x += 66;
  }

  // The hint line and the drawing frame.
  auto* hint = new QLabel(QStringLiteral("Enter design input values and click Result button for design details."), this);
  platform::SetControlId(hint, IDC_BEAM_HINT);
  hint->setGeometry(DluRect(5, 224, 590, 10));
  SetHintLine(hint);
  QGroupBox* frame = AddGroup(this, IDC_BEAM_FRAME, QStringLiteral("Design Drawing"));
  frame->setGeometry(DluRect(5, 235, 590, 163));
  SetDrawingFrame(frame, QStringLiteral("Shows beam nomenclaute/design drawing details."));

  for (const auto& h : kHints)
    if (QWidget* w = platform::FindControl(this, h.id)) SetHint(w, QString::fromLatin1(h.text));

  SetDesignButton(design_btn_);
  using C = ToolTipCheck;
  SetToolTipOrder({
      C{IDC_BEAM_ID, 0, 0, kBeamIdLength},
      C{IDC_BEAM_DEPTH, 0, kMax},
      C{IDC_BEAM_BREADTH, 0, kMax},
      C{IDC_BEAM_LEFT_ACTUAL_TOP, 0, kMax},
      C{IDC_BEAM_LEFT_ACTUAL_SPACING, 0, kMax},
      C{IDC_BEAM_LEFT_ACTUAL_BOTTOM, 0, kMax},
      C{IDC_BEAM_LEFT_HOGGING, 0, kMax},
      C{IDC_BEAM_LEFT_SHEAR, -kMax, kMax},
      C{IDC_BEAM_LEFT_TORSION, -kMax, kMax},
      C{IDC_BEAM_MID_ACTUAL_BOTTOM, 0, kMax},
      C{IDC_BEAM_MID_ACTUAL_SPACING, 0, kMax},
      C{IDC_BEAM_MID_ACTUAL_TOP, 0, kMax},
      C{IDC_BEAM_MID_TORSION, -kMax, kMax},
      C{IDC_BEAM_MID_HOGGING, 0, kMax},
      C{IDC_BEAM_MID_SHEAR, -kMax, kMax},
      C{IDC_BEAM_RIGHT_ACTUAL_BOTTOM, 0, kMax},
      C{IDC_BEAM_RIGHT_ACTUAL_SPACING, 0, kMax},
      C{IDC_BEAM_RIGHT_ACTUAL_TOP, 0, kMax},
      C{IDC_BEAM_RIGHT_HOGGING, 0, kMax},
      C{IDC_BEAM_RIGHT_SHEAR, -kMax, kMax},
      C{IDC_BEAM_RIGHT_TORSION, -kMax, kMax},
      C{IDC_BEAM_SPAN, 0, kMax},
      // Sagging moments last: a button that is disabled never says "OK to proceed".
      C{IDC_BEAM_LEFT_SAGGING, -kMax, 0},
      C{IDC_BEAM_MID_SAGGING, -kMax, 0},
      C{IDC_BEAM_RIGHT_SAGGING, -kMax, 0},
  });

  connect(design_btn_, &QPushButton::clicked, this, &CBeamPage::OnDesign);
  connect(save_, &QPushButton::clicked, this, &CBeamPage::OnSave);
  connect(output_, &QPushButton::clicked, this, &CBeamPage::OnOutput);
  connect(redraw_, &QPushButton::clicked, this, &CBeamPage::OnRedraw);
  connect(settings_, &QPushButton::clicked, this, &CBeamPage::OnSettings);
  connect(nomenclature_, &QPushButton::clicked, this, &CBeamPage::OnNomenclature);
  connect(layers_, &QComboBox::activated, this, &CBeamPage::OnLayersCloseUp);
  connect(legs_, &QComboBox::activated, this, &CBeamPage::OnLegsCloseUp);
  connect(mainBars_, &QComboBox::activated, this, &CBeamPage::OnMainBarsCloseUp);
  connect(shearBars_, &QComboBox::activated, this, &CBeamPage::OnShearBarsCloseUp);
  connect(mainSteel_, &QComboBox::activated, this, &CBeamPage::OnMainSteelCloseUp);
  connect(shearSteel_, &QComboBox::activated, this, &CBeamPage::OnShearSteelCloseUp);
  connect(concrete_, &QComboBox::activated, this, &CBeamPage::OnConcreteCloseUp);

  // Any change of an input after a Design withdraws Save: a report must not
  // pair new inputs with the steel of the earlier Design.
  for (int id : {IDC_BEAM_ID, IDC_BEAM_SPAN, IDC_BEAM_BREADTH, IDC_BEAM_DEPTH})
    connect(Control<QLineEdit>(id), &QLineEdit::textChanged, this, &CBeamPage::InputChanged);
  for (const auto& section : kBeamActionIds)
    for (int id : section) connect(Control<QLineEdit>(id), &QLineEdit::textChanged, this, &CBeamPage::InputChanged);
  for (QComboBox* list : {concrete_, mainSteel_, shearSteel_, mainBars_, shearBars_, layers_, legs_})
    connect(list, &QComboBox::currentIndexChanged, this, &CBeamPage::InputChanged);
}

void CBeamPage::InputChanged() {
  if (updating_) return;
  save_->setEnabled(false);
}

int CBeamPage::UnitSystem() const { return UnitsIndex[MEMBER_BEAM]; }
int CBeamPage::ColourSetting() const { return BeamSettings.Colour; }

void CBeamPage::showEvent(QShowEvent* event) {
  if (!initialised_) InitDialog();
  CMemberPage::showEvent(event);
}

void CBeamPage::InitDialog() {
  if (initialised_) return;
  initialised_ = true;
  stirrups_.LoadOrTell();
  ShowBeamData();
  FillBarCombos();
  SelectGradeLists();
  updating_ = true;
  layers_->setCurrentIndex(BeamSettings.Layers - 1);
  legs_->setCurrentIndex(BeamSettings.Legs - 2);
  updating_ = false;
  save_->setEnabled(false);
  redraw_->setEnabled(false);
  ShowControls();
  UpdateCaptions();
  update();
}

void CBeamPage::ShowBeamData() {
  beamId_ = QString::fromLatin1(BeamData.BeamId);
  breadth_ = static_cast<float>(BeamData.Breadth);
  depth_ = static_cast<float>(BeamData.Depth);
  span_ = static_cast<float>(BeamData.Span);
  for (int s = 0; s < 3; ++s)
    for (int a = 0; a < 4; ++a) actions_[s][a] = static_cast<float>(BeamData.Actions[s][a]);
}

void CBeamPage::SelectGradeLists() {
  BeamSettingsRecord& st = BeamSettings;
  if (st.ConcreteIndex < 0 || st.ConcreteIndex > 5) st.ConcreteIndex = 0;
  if (st.MainSteelIndex < 0 || st.MainSteelIndex > 1) st.MainSteelIndex = 0;
  if (st.ShearSteelIndex < 0 || st.ShearSteelIndex > 2) st.ShearSteelIndex = 1;
  updating_ = true;
  concrete_->setCurrentIndex(st.ConcreteIndex);
  mainSteel_->setCurrentIndex(st.MainSteelIndex);
  shearSteel_->setCurrentIndex(st.ShearSteelIndex);
  updating_ = false;
  BeamData.Fck = ConcreteFck[st.ConcreteIndex];
  BeamData.Fy = MainSteelFy[st.MainSteelIndex];
  BeamData.XuMaxRatio = XuMaxRatio[st.MainSteelIndex + 1];
  BeamData.Fys = SteelFy[st.ShearSteelIndex];
}

void CBeamPage::FillBarCombos() {
  BeamSettingsRecord& st = BeamSettings;
  bool was = updating_;
  updating_ = true;
  mainBars_->clear();
  shearBars_->clear();
  st.UsableCount = BuildUsableDiameters(st.BarInUse, st.UsableDiameters);
  for (int i = 0; i < st.UsableCount; ++i) {
    QString text = QString::number(st.UsableDiameters[i]);
    mainBars_->addItem(text);
    shearBars_->addItem(text);
  }
  if (st.MainDiaIndex < 0 || st.MainDiaIndex > st.UsableCount - 1) st.MainDiaIndex = 0;
  if (st.ShearDiaIndex < 0 || st.ShearDiaIndex > st.UsableCount - 1) st.ShearDiaIndex = 0;
  mainBars_->setCurrentIndex(st.UsableCount ? st.MainDiaIndex : -1);
  shearBars_->setCurrentIndex(st.UsableCount ? st.ShearDiaIndex : -1);
  if (st.UsableCount) {
    BeamData.MainDia = st.UsableDiameters[st.MainDiaIndex];
    BeamData.ShearDia = st.UsableDiameters[st.ShearDiaIndex];
  }
  updating_ = was;
}

void CBeamPage::RebuildLists() { FillBarCombos(); }

void CBeamPage::OnSetActive() {
  CMemberPage::OnSetActive();
  // What the user typed before switching away stays on the page: the page
  // values take the controls' texts (nothing else changes them while the
  // page is hidden), and the Design button follows them.
  if (initialised_) {
    CommitControls();
    UpdateDesignButton();
  }
}

// ---- list close-ups ---------------------------------------------------------

void CBeamPage::OnLayersCloseUp() {
  if (layers_->currentIndex() >= 0) BeamSettings.Layers = layers_->currentIndex() + 1;
}
void CBeamPage::OnLegsCloseUp() {
  if (legs_->currentIndex() >= 0) BeamSettings.Legs = legs_->currentIndex() + 2;
}
void CBeamPage::OnMainBarsCloseUp() {
  int sel = mainBars_->currentIndex();
  if (sel < 0 || sel >= BeamSettings.UsableCount) return;
  BeamSettings.MainDiaIndex = sel;
  BeamData.MainDia = BeamSettings.UsableDiameters[sel];
}
void CBeamPage::OnShearBarsCloseUp() {
  int sel = shearBars_->currentIndex();
  if (sel < 0 || sel >= BeamSettings.UsableCount) return;
  BeamSettings.ShearDiaIndex = sel;
  BeamData.ShearDia = BeamSettings.UsableDiameters[sel];
}
void CBeamPage::OnMainSteelCloseUp() {
  int sel = mainSteel_->currentIndex();
  if (sel < 0 || sel > 1) return;
  BeamSettings.MainSteelIndex = sel;
  BeamData.Fy = MainSteelFy[sel];
  BeamData.XuMaxRatio = XuMaxRatio[sel + 1];
}
void CBeamPage::OnShearSteelCloseUp() {
  int sel = shearSteel_->currentIndex();
  if (sel < 0 || sel > 2) return;
  BeamSettings.ShearSteelIndex = sel;
  BeamData.Fys = SteelFy[sel];
}
void CBeamPage::OnConcreteCloseUp() {
  int sel = concrete_->currentIndex();
  if (sel < 0 || sel > 5) return;
  BeamSettings.ConcreteIndex = sel;
  BeamData.Fck = ConcreteFck[sel];
}

void CBeamPage::OnSettings() {
  // The beam settings dialog is not part of this page yet.
}

// ---- page values and controls -----------------------------------------------

void CBeamPage::CommitControls() {
  beamId_ = Control<QLineEdit>(IDC_BEAM_ID)->text();
  span_ = EditValue(IDC_BEAM_SPAN);
  breadth_ = EditValue(IDC_BEAM_BREADTH);
  depth_ = EditValue(IDC_BEAM_DEPTH);
  effDepth_ = EditValue(IDC_BEAM_EFF_DEPTH);
  for (int s = 0; s < 3; ++s) {
    for (int a = 0; a < 4; ++a) actions_[s][a] = EditValue(kBeamActionIds[s][a]);
    for (int k = 0; k < 3; ++k) {
      design_[s][k] = EditValue(kBeamDesignIds[s][k]);
      actual_[s][k] = EditValue(kBeamActualIds[s][k]);
    }
  }
}

void CBeamPage::ShowControls() {
  updating_ = true;
  auto setText = [&](int id, const QString& text) {
    auto* edit = Control<QLineEdit>(id);
    if (edit && edit->text() != text) edit->setText(text);
  };
  setText(IDC_BEAM_ID, beamId_);
  setText(IDC_BEAM_SPAN, FormatValue(span_));
  setText(IDC_BEAM_BREADTH, FormatValue(breadth_));
  setText(IDC_BEAM_DEPTH, FormatValue(depth_));
  setText(IDC_BEAM_EFF_DEPTH, FormatValue(effDepth_));
  for (int s = 0; s < 3; ++s) {
    for (int a = 0; a < 4; ++a) setText(kBeamActionIds[s][a], FormatValue(actions_[s][a]));
    for (int k = 0; k < 3; ++k) {
      setText(kBeamDesignIds[s][k], FormatValue(design_[s][k]));
      setText(kBeamActualIds[s][k], FormatValue(actual_[s][k]));
    }
  }
  updating_ = false;
  UpdateDesignButton();
}

void CBeamPage::OnRedraw() {
  CommitControls();
  viewFlag_ = viewFlag_ ? 0 : 1;
  update();
}

}  // namespace pages
