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
  IDC_FSET_REMOVE = 1001,  // "<"
  IDC_FSET_HINT = 1006,
  IDC_FSET_UNITS = 1045,
  IDC_FSET_ALL = 1046,
  IDC_FSET_USE = 1047,
  IDC_FSET_ADD = 1048,  // ">"
  IDC_FSET_BLACK = 1049,
  IDC_FSET_COLOUR = 1050,
  IDC_FSET_REPORT = 1051,
  IDC_FSET_FLAT = 1074,
  IDC_FSET_TAPERING = 1075,
  IDC_FSET_RECTANGULAR = 1078,
  IDC_FSET_SQUARE = 1079,
  IDC_FSET_COVER = 1157,
  IDC_FSET_MIN_PROJECTION = 1158,
  IDC_FSET_EQUAL_PROJECTION = 1163,
  IDC_FSET_CONCRETE_SHEAR = 1164,
  IDC_FSET_BEND_LENGTH = 1185,
  IDC_FSET_TAPER_OFFSET = 1186,
  IDC_FSET_ROUND_OFF = 1187,
  IDC_FSET_READ = 1223,
};
inline constexpr int kFootReportNameLength = 150;


class CFootingPage;

class CFootSetting : public CSettingsDialog {
  Q_OBJECT
 public:
  explicit CFootSetting(CFootingPage* page);
  ~CFootSetting() override;

  void Reset() override;
  // OK: every value is checked before any is stored; a cover or minimum
  // projection of zero, or a report name that is not a plain file name,
  // keeps the dialog open (the user is told).
  bool CanApply() override;
  // Stores every value (CanApply has checked them).
  void Apply() override;
  // "Read...": the settings of another project's session.
  void LoadSettingsFromProject();

  // The lists store their selection as soon as they close.
  void OnUnitsCloseUp();
  void OnTaperOffsetCloseUp();
  void OnRoundOffCloseUp();

 private:
  // The dialog's values as the controls hold them.
  FootingSettingsValues Values() const;

  CFootingPage* page_;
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
