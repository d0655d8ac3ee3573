// "Combined Footing Settings": units of the footing shown, drawing colour,
// covers, the bars available for combined footings, the footing's bar
// diameters and spacing round-off, and the connecting beam's detailing rules.
// On the settings contract (CSettingsDialogOn): the dialog edits a copy of the
// settings (combined_footing_settings_core.h, the bar lists included); OK
// checks and stores them all, with the unit system of the footing shown, and
// lets the page follow; Cancel keeps nothing. "Read..." fills the copy from
// another project's settings, never its footing count or current footing.
#pragma once

#include <QCheckBox>
#include <QComboBox>

#include "combined_footing_records.h"
#include "combined_footing_settings_core.h"
#include "settings_dialog.h"

namespace pages {

enum CombinedFootingSettingControl {
  IDC_CF_SET_UNITS = 1045,
  IDC_CF_SET_ALL = 1046,
  IDC_CF_SET_USE = 1047,
  IDC_CF_SET_ADD = 1048,
  IDC_CF_SET_REMOVE = 1001,
  IDC_CF_SET_BLACK = 1049,
  IDC_CF_SET_COLOUR = 1050,
  IDC_CF_SET_TOP_COVER = 1147,
  IDC_CF_SET_BOTTOM_COVER = 1170,
  IDC_CF_SET_LONG_BAR = 1191,
  IDC_CF_SET_TRANSVERSE_BAR = 1192,
  IDC_CF_SET_DISTRIBUTION_BAR = 1200,
  IDC_CF_SET_SPACING_ROUND = 1201,
  IDC_CF_SET_MIN_SPACING = 1202,
  IDC_CF_SET_MIN_DIA = 1203,
  IDC_CF_SET_SHEAR_ROUND = 1204,
  IDC_CF_SET_ROUND_OFF = 1205,
  IDC_CF_SET_MATCH = 1206,
  IDC_CF_SET_SIDE_FACE = 1207,
  IDC_CF_SET_BEAM_MAIN = 1208,
  IDC_CF_SET_BEAM_SHEAR = 1209,
  IDC_CF_SET_LEGS = 1210,
  IDC_CF_SET_READ = 1221,
};

class CCombinedFootingSetting : public CSettingsDialogOn<CombinedFootingSettingsValues> {
  Q_OBJECT
 public:
  explicit CCombinedFootingSetting(CMemberPage* page = nullptr);
  ~CCombinedFootingSetting() override;

 protected:
  CombinedFootingSettingsValues Load() const override;
  // The covers and the minimum spacing; a refusal is told.
  bool Check(const CombinedFootingSettingsValues& v) override;
  // Every value, and the unit system of the footing shown.
  void Store(const CombinedFootingSettingsValues& v) override;
  bool ReadValues(shell::SessionReader& r, CombinedFootingSettingsValues& v) override;
  void Show(const CombinedFootingSettingsValues& v) override;
  void Take(CombinedFootingSettingsValues& v) override;

 private:
  // The six bar lists from the diameters in use: each keeps its selection,
  // or (keep false, after ">"/"<") starts at the first diameter.
  void FillBarCombos(const CombinedFootingSettingsValues& v, bool keep);
  // The dialog's parts, top to bottom, each with its hints: the units list,
  // the colour radios (returned for BindCommon) and the covers; the footing's
  // bar lists and spacing step; the connecting beam's rules, enabled only
  // for a footing with a connecting beam.
  struct ColourRadios {
    QAbstractButton* black;
    QAbstractButton* colour;
  };
  ColourRadios AddUnitsColourAndCovers();
  void AddFootingRules(const QStringList& steps);
  void AddBeamRules(const QStringList& steps);

  QComboBox* unitList_ = nullptr;
  QComboBox* barCombos_[kCfBarListCount] = {};
  QComboBox* spacingRound_ = nullptr;
  QComboBox* shearRound_ = nullptr;
  QComboBox* roundOff_ = nullptr;
  QComboBox* legs_ = nullptr;
  QCheckBox* match_ = nullptr;
  QCheckBox* sideFace_ = nullptr;
};

}  // namespace pages
