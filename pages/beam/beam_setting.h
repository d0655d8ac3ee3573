// The "Beam Settings" dialog, run by the Beam page's Settings button: unit
// system, drawing colour, report file name, clear cover, beam type and flange
// data, the usable bar diameters, the detailing rules, the ductile option
// with its gravity load, and "Read..." from another project's session.
//
// On the settings contract (CSettingsDialogOn): the dialog edits a copy of
// the beam settings; OK stores it whole or, when a check refuses, nothing;
// Cancel keeps nothing. Flange values are shown in the beam's units and
// converted back with the units they are shown in (a change of Units
// re-shows them in the new units).
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "beam_settings_core.h"
#include "settings_dialog.h"

namespace pages {

enum BeamSettingControl {
  IDC_BEAM_SET_ALL_BARS = 1046,
  IDC_BEAM_SET_USE_BARS = 1047,
  IDC_BEAM_SET_ADD_BAR = 1048,
  IDC_BEAM_SET_REMOVE_BAR = 1001,
  IDC_BEAM_SET_UNITS = 1045,
  IDC_BEAM_SET_BLACK = 1049,
  IDC_BEAM_SET_COLOUR = 1050,
  IDC_BEAM_SET_OUTPUT = 1051,
  IDC_BEAM_SET_TEE_SPAN = 1052,
  IDC_BEAM_SET_BEAM_SPACING = 1053,
  IDC_BEAM_SET_SLAB_THICKNESS = 1054,
  IDC_BEAM_SET_COVER = 1055,
  IDC_BEAM_SET_RECTANGULAR = 1043,
  IDC_BEAM_SET_TEE = 1044,
  IDC_BEAM_SET_L_BEAM = 1160,
  IDC_BEAM_SET_SPAN_LABEL = 1149,
  IDC_BEAM_SET_SPACING_LABEL = 1150,
  IDC_BEAM_SET_THICKNESS_LABEL = 1151,
  IDC_BEAM_SET_MIN_SPACING = 1178,
  IDC_BEAM_SET_MIN_DIA = 1179,
  IDC_BEAM_SET_ROUND_OFF = 1180,
  IDC_BEAM_SET_MATCH = 1181,
  IDC_BEAM_SET_SHEAR_ROUND = 1182,
  IDC_BEAM_SET_SIDE_FACE = 1183,
  IDC_BEAM_SET_DUCTILE = 1184,
  IDC_BEAM_SET_GRAVITY = 1186,
  IDC_BEAM_SET_TOTAL = 1213,
  IDC_BEAM_SET_GRAVITY_LABEL = 1214,
  IDC_BEAM_SET_PER_SPAN = 1215,
  IDC_BEAM_SET_READ = 1218,
};

class CBeamSetting : public CSettingsDialogOn<BeamSettingsValues> {
  Q_OBJECT
 public:
  explicit CBeamSetting(CMemberPage* page);

  void OnUnitsCloseUp();
  void OnBeamType();
  void OnDuctile();

 protected:
  BeamSettingsValues Load() const override;
  bool Check(const BeamSettingsValues& v) override;
  void Store(const BeamSettingsValues& v) override;
  bool ReadValues(shell::SessionReader& r, BeamSettingsValues& v) override;
  void Show(const BeamSettingsValues& v) override;
  void Take(BeamSettingsValues& v) override;

 private:
  void BuildGeneral();
  void BuildFlange();
  void BuildBars();
  void BuildDetailing();
  void BuildDuctile();
  void FillMinDiaList(int select);

  int shownUnits_ = 1;  // the units the flange values are shown in
  QComboBox* units_ = nullptr;
  QButtonGroup* colour_ = nullptr;
  QButtonGroup* type_ = nullptr;
  QButtonGroup* loadMode_ = nullptr;
  QComboBox* minDia_ = nullptr;
  QComboBox* shearRound_ = nullptr;
  QComboBox* roundOff_ = nullptr;
  QCheckBox* match_ = nullptr;
  QCheckBox* sideFace_ = nullptr;
  QCheckBox* ductile_ = nullptr;
};

}  // namespace pages
