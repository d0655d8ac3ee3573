// The "Footing Settings" dialog: units, drawing colour, flat or tapering
// footing, rectangular or square plan, equal projections, the concrete's
// shear capacity, cover, minimum projection, report file name, bar
// diameters in use, column-bar bend length, taper offset and plan round-off.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "footing_settings_core.h"
#include "settings_dialog.h"

namespace pages {

enum FootSettingControl {
  IDC_FOOT_SET_REMOVE = 1001,  // "<"
  IDC_FOOT_SET_HINT = 1006,
  IDC_FOOT_SET_UNITS = 1045,
  IDC_FOOT_SET_ALL = 1046,
  IDC_FOOT_SET_USE = 1047,
  IDC_FOOT_SET_ADD = 1048,  // ">"
  IDC_FOOT_SET_BLACK = 1049,
  IDC_FOOT_SET_COLOUR = 1050,
  IDC_FOOT_SET_REPORT = 1051,
  IDC_FOOT_SET_FLAT = 1074,
  IDC_FOOT_SET_TAPERING = 1075,
  IDC_FOOT_SET_RECTANGULAR = 1078,
  IDC_FOOT_SET_SQUARE = 1079,
  IDC_FOOT_SET_COVER = 1157,
  IDC_FOOT_SET_MIN_PROJECTION = 1158,
  IDC_FOOT_SET_EQUAL_PROJECTION = 1163,
  IDC_FOOT_SET_CONCRETE_SHEAR = 1164,
  IDC_FOOT_SET_BEND_LENGTH = 1185,
  IDC_FOOT_SET_TAPER_OFFSET = 1186,
  IDC_FOOT_SET_ROUND_OFF = 1187,
  IDC_FOOT_SET_READ = 1223,
};
inline constexpr int kFootReportNameLength = 150;


// On the settings contract (CSettingsDialogOn): the dialog edits a copy of
// the footing settings; OK checks every value before any is stored (a cover
// or minimum projection of zero, a report name that is no plain file name or
// a bend length outside its range keeps the dialog open, the user told);
// Cancel keeps nothing.
class CFootSetting : public CSettingsDialogOn<FootingSettingsValues> {
  Q_OBJECT
 public:
  explicit CFootSetting(CMemberPage* page);
  ~CFootSetting() override;

 protected:
  FootingSettingsValues Load() const override;
  bool Check(const FootingSettingsValues& v) override;
  void Store(const FootingSettingsValues& v) override;
  bool ReadValues(shell::SessionReader& r, FootingSettingsValues& v) override;
  void Show(const FootingSettingsValues& v) override;
  void Take(FootingSettingsValues& v) override;

 private:
  QComboBox* units_ = nullptr;
  QComboBox* taperOffset_ = nullptr;
  QComboBox* roundOff_ = nullptr;
  QRadioButton* black_ = nullptr;
  QRadioButton* colour_ = nullptr;
  QRadioButton* flat_ = nullptr;
  QRadioButton* tapering_ = nullptr;
  QRadioButton* rectangular_ = nullptr;
  QRadioButton* square_ = nullptr;
  QCheckBox* equalProjection_ = nullptr;
  QCheckBox* concreteShear_ = nullptr;
};

}  // namespace pages
