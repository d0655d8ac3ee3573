#include "beam_setting.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>

#include "beam_block.h"
#include "beam_page.h"
#include "beam_records.h"
#include "services.h"
#include "tables.h"

namespace pages {

namespace {

using shell::kMax;

using platform::DluRect;

}  // namespace

CBeamSetting::CBeamSetting(CMemberPage* page) : CSettingsDialogOn<BeamSettingsValues>(page, QStringLiteral("Beam Settings")) {
  setFixedSize(platform::DluX(493), platform::DluY(217));
  AddHintLine(DluRect(8, 202, 380, 10), QStringLiteral("Modify settings and click OK."));
  BuildGeneral();
  BuildFlange();
  BuildBars();
  BuildDetailing();
  BuildDuctile();
  AddReadButton(this, IDC_BEAM_SET_READ, DluRect(320, 180, 50, 14));
  AddOkCancel(DluRect(378, 180, 50, 14), DluRect(434, 180, 50, 14));
  Edits().SetToolTipOrder({IDC_BEAM_SET_TEE_SPAN, IDC_BEAM_SET_BEAM_SPACING, IDC_BEAM_SET_SLAB_THICKNESS,
                           IDC_BEAM_SET_COVER, IDC_BEAM_SET_OUTPUT, IDC_BEAM_SET_MIN_SPACING});
  BindCommon(units_, Control<QLineEdit>(IDC_BEAM_SET_OUTPUT), colour_->button(0), colour_->button(1));
  Init();
}

void CBeamSetting::BuildGeneral() {
  AddLabel(this, "Units", DluRect(8, 10, 26, 10));
  units_ = AddList(this, IDC_BEAM_SET_UNITS, DluRect(36, 8, 142, 12), UnitListItems());
  connect(units_, &QComboBox::activated, this, &CBeamSetting::OnUnitsCloseUp);
  SetHint(units_, "Pick the units for design data input and results.");

  colour_ = new QButtonGroup(this);
  colour_->addButton(AddButton<QRadioButton>(this, IDC_BEAM_SET_BLACK, "Black", DluRect(184, 9, 42, 10)), 0);
  colour_->addButton(AddButton<QRadioButton>(this, IDC_BEAM_SET_COLOUR, "Color", DluRect(228, 9, 40, 10)), 1);
  SetHint(colour_->button(0), "Draws the design details in black color.");
  SetHint(colour_->button(1), "Draws the design details in blue color.");

  AddLabel(this, "Output File Name", DluRect(276, 10, 72, 10));
  auto* name = Edits().Create(EditKind::Name, this, IDC_BEAM_SET_OUTPUT, {0, 0, 150});
  name->setGeometry(DluRect(350, 8, 134, 12));
  SetHint(name, "Enter file name for saving design results.");

  AddLabel(this, "Clear Cover (mm) :", DluRect(8, 28, 80, 10));
  auto* cover = Edits().Create(EditKind::Floating, this, IDC_BEAM_SET_COVER, {0, kMax, 0});
  cover->setGeometry(DluRect(90, 26, 50, 12));
  SetHint(cover, "Enter the beam main steel concrete cover.");
}

void CBeamSetting::BuildFlange() {
  auto* group = new QGroupBox(QStringLiteral("Beam Type"), this);
  group->setGeometry(DluRect(8, 44, 222, 62));
  type_ = new QButtonGroup(this);
  type_->addButton(AddButton<QRadioButton>(group, IDC_BEAM_SET_RECTANGULAR, "Rectangular Beam", DluRect(6, 12, 88, 10)),
                   0);
  type_->addButton(AddButton<QRadioButton>(group, IDC_BEAM_SET_TEE, "Tee - Beam", DluRect(6, 26, 88, 10)), 1);
  type_->addButton(AddButton<QRadioButton>(group, IDC_BEAM_SET_L_BEAM, "L - Beam", DluRect(6, 40, 88, 10)), 2);
  SetHint(type_->button(0), "Designs the beam as rectangular beams.");
  SetHint(type_->button(1), "Designs the beam as Tee-beams. Please enter additional Tee-beam design data.");
  connect(type_, &QButtonGroup::idClicked, this, &CBeamSetting::OnBeamType);
  const struct {
    int label, edit;
    const char* text;
    const char* hint;
    int y;
  } flange[] = {
      {IDC_BEAM_SET_THICKNESS_LABEL, IDC_BEAM_SET_SLAB_THICKNESS,
       "Slab thickness :", "Enter slab thickness for Tee-Beam design.", 12},
      {IDC_BEAM_SET_SPACING_LABEL, IDC_BEAM_SET_BEAM_SPACING,
       "Beam spacing :", "Enter the spacing of beams for Tee-Beam design.", 28},
      {IDC_BEAM_SET_SPAN_LABEL, IDC_BEAM_SET_TEE_SPAN, "Beam span :", "Enter the span of beams for Tee-Beam design.",
       44},
  };
  for (const auto& f : flange) {
    AddLabel(group, f.text, DluRect(96, f.y + 2, 65, 10), f.label);
    auto* edit = Edits().Create(EditKind::Floating, group, f.edit, {0, kMax, 0});
    edit->setGeometry(DluRect(162, f.y, 54, 12));
    SetHint(edit, f.hint);
  }
}

void CBeamSetting::BuildBars() {
  auto* group = new QGroupBox(QStringLiteral("Bar Diameters"), this);
  group->setGeometry(DluRect(8, 110, 140, 86));
  AddLabel(group, "All", DluRect(8, 10, 40, 10));
  AddLabel(group, "Use", DluRect(88, 10, 40, 10));
  const BarLists lists =
      AddBarLists(group,
                  {IDC_BEAM_SET_ALL_BARS, DluRect(8, 22, 44, 58), IDC_BEAM_SET_USE_BARS, DluRect(88, 22, 44, 58),
                   IDC_BEAM_SET_ADD_BAR, DluRect(58, 32, 24, 14), IDC_BEAM_SET_REMOVE_BAR, DluRect(58, 52, 24, 14)},
                  [this] { FillMinDiaList(0); });
  lists.add->setAutoDefault(false);
  lists.remove->setAutoDefault(false);
}

void CBeamSetting::BuildDetailing() {
  auto* group = new QGroupBox(QStringLiteral("Detailing"), this);
  group->setGeometry(DluRect(236, 26, 250, 110));
  AddLabel(group, "Minimum spacing between main bars (mm) :", DluRect(6, 12, 184, 10));
  auto* spacing = Edits().Create(EditKind::Integer, group, IDC_BEAM_SET_MIN_SPACING,
                                 {double(kBeamMinSpacingRange.lo), double(kBeamMinSpacingRange.hi), 0});
  spacing->setGeometry(DluRect(192, 10, 52, 12));
  SetHint(spacing, "Enter the minimum distance to be used between main bars while detailing.");
  AddLabel(group, "Minimum bar diameter to be used (mm) :", DluRect(6, 28, 184, 10));
  minDia_ = AddList(group, IDC_BEAM_SET_MIN_DIA, DluRect(192, 26, 52, 12));
  SetHint(minDia_, "Pick the minimum bar diameter to be used while detailing from the availalbe list.");
  AddLabel(group, "Roundoff shear bar spacing to nearest (mm) :", DluRect(6, 44, 184, 10));
  QStringList steps, percents;
  for (int v : BeamShearRoundSteps) steps << QString::number(v);
  for (int v : BeamRoundOffPercents) percents << QString::number(v);
  shearRound_ = AddList(group, IDC_BEAM_SET_SHEAR_ROUND, DluRect(192, 42, 52, 12), steps);
  SetHint(shearRound_, "Pick the nearest distance to which the shear bar spacing needs to be rounded off to.");
  AddLabel(group, "Round off bars when percent of bar used is :", DluRect(6, 60, 184, 10));
  roundOff_ = AddList(group, IDC_BEAM_SET_ROUND_OFF, DluRect(192, 58, 52, 12), percents);
  roundOff_->setEditable(true);
  SetHint(roundOff_, "Pick the percentage area of the bar to be used to round off bars while detailing.");
  match_ = AddButton<QCheckBox>(group, IDC_BEAM_SET_MATCH, "Match steel bars across sections", DluRect(6, 76, 200, 10));
  SetHint(match_, "Checking this will match the bar diamters used across adjacent design sections.");
  sideFace_ = AddButton<QCheckBox>(group, IDC_BEAM_SET_SIDE_FACE, "Provide side face bars per requirements",
                                   DluRect(6, 92, 200, 10));
  SetHint(sideFace_, "Checking this will provide side face bars per IS-456 requirements.");
}

void CBeamSetting::BuildDuctile() {
  auto* group = new QGroupBox(QStringLiteral("Ductile Detailing"), this);
  group->setGeometry(DluRect(154, 138, 330, 38));
  ductile_ =
      AddButton<QCheckBox>(group, IDC_BEAM_SET_DUCTILE, "Enable ductile/seismic detailing", DluRect(6, 10, 170, 10));
  SetHint(ductile_,
          "Checking this will provide ductile detailing as per IS-13920 requirements. Needs DL+LL to be entered.");
  connect(ductile_, &QCheckBox::clicked, this, &CBeamSetting::OnDuctile);
  AddLabel(group, "DL + LL", DluRect(6, 24, 33, 10), IDC_BEAM_SET_GRAVITY_LABEL);
  // Judged and coloured, but OK does not wait for it.
  auto* load = Edits().Create(EditKind::Floating, group, IDC_BEAM_SET_GRAVITY, {0, kMax, 0}, false);
  load->setGeometry(DluRect(42, 22, 60, 12));
  SetHint(load, "Enter the imposed sum of DL and LL on the beam to be considered for ductile design shear.");
  loadMode_ = new QButtonGroup(this);
  loadMode_->addButton(AddButton<QRadioButton>(group, IDC_BEAM_SET_TOTAL, "Total", DluRect(110, 24, 40, 10)), 0);
  loadMode_->addButton(
      AddButton<QRadioButton>(group, IDC_BEAM_SET_PER_SPAN, "Per unit span :", DluRect(154, 24, 76, 10)), 1);
  SetHint(loadMode_->button(0), "Enter the total imposed sum of DL and LL on the beam for the whole span.");
  SetHint(loadMode_->button(1), "Enter the total imposed sum of DL and LL on the beam per unit length of span (UDL).");
}

// ---- state of the controls ----------------------------------------------------------

void CBeamSetting::FillMinDiaList(int select) {
  minDia_->clear();
  for (int i = 0; i < BAR_COUNT; ++i)
    if (values_.barInUse[i]) minDia_->addItem(QString::number(BarDiameters[i]));
  minDia_->setCurrentIndex(select >= 0 && select < minDia_->count() ? select : (minDia_->count() ? 0 : -1));
}

void CBeamSetting::OnBeamType() {
  const int type = type_->checkedId();
  if (type != BEAM_RECTANGULAR && type != BEAM_TEE) return;  // "L - Beam" leaves them as they are
  for (int id : {IDC_BEAM_SET_SPAN_LABEL, IDC_BEAM_SET_SPACING_LABEL, IDC_BEAM_SET_THICKNESS_LABEL,
                 IDC_BEAM_SET_TEE_SPAN, IDC_BEAM_SET_BEAM_SPACING, IDC_BEAM_SET_SLAB_THICKNESS})
    if (QWidget* w = platform::FindControl(this, id)) w->setEnabled(type == BEAM_TEE);
}

void CBeamSetting::OnDuctile() {
  const bool on = ductile_->isChecked();
  for (int id : {IDC_BEAM_SET_GRAVITY_LABEL, IDC_BEAM_SET_GRAVITY, IDC_BEAM_SET_TOTAL, IDC_BEAM_SET_PER_SPAN})
    if (QWidget* w = platform::FindControl(this, id)) w->setEnabled(on);
}

void CBeamSetting::OnUnitsCloseUp() {
  const int u = units_->currentIndex();
  if (u < 0 || u > 2) return;
  // The flange values follow into the new units as they are shown.
  for (int id : {IDC_BEAM_SET_TEE_SPAN, IDC_BEAM_SET_BEAM_SPACING, IDC_BEAM_SET_SLAB_THICKNESS}) {
    auto* edit = Control<QLineEdit>(id);
    const double mm = ParseReal(edit->text().toStdString()) * LengthToMm(shownUnits_);
    edit->setText(QString::fromStdString(FormatReal(static_cast<float>(mm / LengthToMm(u)))));
  }
  // So does DL + LL: a force in total, a force per length per unit span.
  auto* load = Control<QLineEdit>(IDC_BEAM_SET_GRAVITY);
  const bool perSpan = loadMode_->checkedId() == 1;
  const float typed = ParseReal(load->text().toStdString());
  load->setText(QString::fromStdString(
      FormatReal(ConvertTyped(typed, perSpan ? TypedUnit{1, -1} : kForceUnit, shownUnits_, u))));
  shownUnits_ = u;
}

BeamSettingsValues CBeamSetting::Load() const { return BeamSettingsOf(BeamSettings, UnitsIndex[MEMBER_BEAM]); }

void CBeamSetting::Show(const BeamSettingsValues& v) {
  const BeamSettingsRecord& st = v.record;
  shownUnits_ = v.flangeUnits;
  units_->setCurrentIndex(shownUnits_);
  auto show = [this](int id, double value) {
    Control<QLineEdit>(id)->setText(QString::fromStdString(FormatReal(static_cast<float>(value))));
  };
  show(IDC_BEAM_SET_COVER, st.ClearCover);
  show(IDC_BEAM_SET_BEAM_SPACING, v.beamSpacing);
  show(IDC_BEAM_SET_TEE_SPAN, v.teeSpan);
  show(IDC_BEAM_SET_SLAB_THICKNESS, v.flangeThickness);
  show(IDC_BEAM_SET_GRAVITY, st.GravityLoad);
  Control<QLineEdit>(IDC_BEAM_SET_MIN_SPACING)->setText(QString::number(st.MinSpacing));
  if (auto* b = type_->button(st.BeamType)) b->setChecked(true);
  if (auto* b = loadMode_->button(st.LoadMode ? 1 : 0)) b->setChecked(true);
  OnBeamType();
  match_->setChecked(st.MatchBars != 0);
  sideFace_->setChecked(st.SideFaceBars != 0);
  ductile_->setChecked(st.Ductile != 0);
  OnDuctile();
  shearRound_->setCurrentIndex(st.ShearRoundIndex);
  // A typed percent that is no list entry is shown as typed.
  const int index = st.RoundOffIndex;
  if (index >= 0 && index < roundOff_->count() && BeamRoundOffPercents[index] == st.RoundOffPercent)
    roundOff_->setCurrentIndex(index);
  else
    roundOff_->setEditText(QString::fromStdString(FormatReal(st.RoundOffPercent)));
  FillMinDiaList(st.MinDiaIndex);
}

void CBeamSetting::Take(BeamSettingsValues& v) {
  BeamSettingsRecord& st = v.record;
  if (minDia_->currentIndex() >= 0) st.MinDiaIndex = minDia_->currentIndex();
  // A typed percent keeps the last list selection as the stored index.
  if (roundOff_->currentIndex() >= 0 && roundOff_->currentText() == roundOff_->itemText(roundOff_->currentIndex()))
    st.RoundOffIndex = roundOff_->currentIndex();
  st.RoundOffPercent = ParseReal(roundOff_->currentText().toStdString());
  if (shearRound_->currentIndex() >= 0) st.ShearRoundIndex = shearRound_->currentIndex();
  if (type_->checkedId() >= 0) st.BeamType = type_->checkedId();
  st.MinSpacing = Control<QLineEdit>(IDC_BEAM_SET_MIN_SPACING)->text().toInt();
  st.MatchBars = match_->isChecked() ? 1 : 0;
  st.SideFaceBars = sideFace_->isChecked() ? 1 : 0;
  st.Ductile = ductile_->isChecked() ? 1 : 0;
  st.LoadMode = loadMode_->checkedId() == 1 ? 1 : 0;
  auto value = [this](int id) { return static_cast<double>(ParseReal(Control<QLineEdit>(id)->text().toStdString())); };
  st.ClearCover = value(IDC_BEAM_SET_COVER);
  st.GravityLoad = value(IDC_BEAM_SET_GRAVITY);
  v.flangeUnits = shownUnits_;
  v.beamSpacing = value(IDC_BEAM_SET_BEAM_SPACING);
  v.teeSpan = value(IDC_BEAM_SET_TEE_SPAN);
  v.flangeThickness = value(IDC_BEAM_SET_SLAB_THICKNESS);
}

bool CBeamSetting::Check(const BeamSettingsValues& v) {
  const BeamSettingsCheck check = CheckBeamSettings(v);
  auto refuse = [this](const char* message, QWidget* focus) {
    platform::ShowMessage(message, MB_OK | MB_ICONEXCLAMATION);
    if (focus) focus->setFocus();
    return false;
  };
  switch (check) {
    case BeamSettingsCheck::Ok:
      return true;
    case BeamSettingsCheck::Cover:
    case BeamSettingsCheck::FlangeThickness:
    case BeamSettingsCheck::BeamSpacing:
    case BeamSettingsCheck::TeeSpan:
    case BeamSettingsCheck::GravityLoad: {
      static const int kIds[] = {IDC_BEAM_SET_COVER, IDC_BEAM_SET_SLAB_THICKNESS, IDC_BEAM_SET_BEAM_SPACING,
                                 IDC_BEAM_SET_TEE_SPAN, IDC_BEAM_SET_GRAVITY};
      const int id = kIds[static_cast<int>(check) - static_cast<int>(BeamSettingsCheck::Cover)];
      return refuse("Please enter a number between 0 and 100000000.", Control<QLineEdit>(id));
    }
    case BeamSettingsCheck::MinSpacing:
      return refuse("Please enter an integer between 25 and 32000.", Control<QLineEdit>(IDC_BEAM_SET_MIN_SPACING));
    case BeamSettingsCheck::RoundOffPercent:
      return refuse("Please enter a round off percent between 20 and 90.", roundOff_);
    case BeamSettingsCheck::ReportName:
      return ReportNameChecked(v, BeamSettings.OutputFile, sizeof BeamSettings.OutputFile);
  }
  return false;
}

void CBeamSetting::Store(const BeamSettingsValues& v) { StoreBeamSettings(v); }

bool CBeamSetting::ReadValues(shell::SessionReader& r, BeamSettingsValues& v) { return ReadBeamSettings(r, v); }

}  // namespace pages
