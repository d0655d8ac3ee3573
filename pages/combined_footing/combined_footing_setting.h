// "Combined Footing Settings": units of the footing shown, drawing colour,
// covers, the bars available for combined footings, the footing's bar
// diameters and spacing round-off, and the connecting beam's detailing rules.
// The dialog edits working copies; OK stores them (and the unit system of the
// footing shown), Cancel keeps nothing. "Read..." fills the working copies
// from another project's settings, never its footing count or current footing.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include "combined_footing_records.h"
#include "settings_dialog.h"

namespace pages {

enum CombinedFootingSettingControl {
  IDC_CFS_UNITS = 1045,
  IDC_CFS_ALL = 1046,
  IDC_CFS_USE = 1047,
  IDC_CFS_ADD = 1048,
  IDC_CFS_REMOVE = 1001,
  IDC_CFS_BLACK = 1049,
  IDC_CFS_COLOUR = 1050,
  IDC_CFS_TOP_COVER = 1147,
  IDC_CFS_BOTTOM_COVER = 1170,
  IDC_CFS_LONG_BAR = 1191,
  IDC_CFS_TRANSVERSE_BAR = 1192,
  IDC_CFS_DISTRIBUTION_BAR = 1200,
  IDC_CFS_SPACING_ROUND = 1201,
  IDC_CFS_MIN_SPACING = 1202,
  IDC_CFS_MIN_DIA = 1203,
  IDC_CFS_SHEAR_ROUND = 1204,
  IDC_CFS_ROUND_OFF = 1205,
  IDC_CFS_MATCH = 1206,
  IDC_CFS_SIDE_FACE = 1207,
  IDC_CFS_BEAM_MAIN = 1208,
  IDC_CFS_BEAM_SHEAR = 1209,
  IDC_CFS_LEGS = 1210,
  IDC_CFS_READ = 1221,
};

class CCombinedFootingSetting : public CSettingsDialog {
  Q_OBJECT
 public:
  explicit CCombinedFootingSetting(QWidget* parent = nullptr);

  void Reset() override;
  void Apply() override;
  // OK with the checks of the covers and the minimum spacing.
  void OnOKChecked();
  void OnRead();

  const CFootSettingsRecord& Working() const { return work_; }
  int WorkingUnits() const { return units_; }

 private:
  void FillBarCombos(bool keep);

  CFootSettingsRecord work_;
  int units_ = 1;
  QComboBox* unitList_ = nullptr;
  QButtonGroup* colour_ = nullptr;
  QComboBox* barCombos_[6] = {};  // long, transverse, distribution, min dia, beam main, beam shear
  QComboBox* spacingRound_ = nullptr;
  QComboBox* shearRound_ = nullptr;
  QComboBox* roundOff_ = nullptr;
  QComboBox* legs_ = nullptr;
  QCheckBox* match_ = nullptr;
  QCheckBox* sideFace_ = nullptr;
  QListWidget* all_ = nullptr;
  QListWidget* use_ = nullptr;
};

}  // namespace pages
