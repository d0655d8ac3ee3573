// The modal dialog "Column Settings": units, report kind and file name,
// drawing colour, the bar diameters in use and the detailing rules of the
// column (main and link bar, round-off, minimum spacing, link spacing step,
// tie arrangement), and "Read..." for another project's column settings.
#pragma once

#include <QButtonGroup>
#include <QComboBox>

#include "column_settings_core.h"
#include "settings_dialog.h"

namespace pages {

enum ColumnSettingControl {
  IDC_COLUMN_SET_REMOVE = 1001,
  IDC_COLUMN_SET_UNITS = 1045,
  IDC_COLUMN_SET_ALL = 1046,
  IDC_COLUMN_SET_USE = 1047,
  IDC_COLUMN_SET_ADD = 1048,
  IDC_COLUMN_SET_BLACK = 1049,
  IDC_COLUMN_SET_COLOR = 1050,
  IDC_COLUMN_SET_FILE = 1051,
  IDC_COLUMN_SET_NORMAL = 1176,
  IDC_COLUMN_SET_PROOF = 1177,
  IDC_COLUMN_SET_LINK_BAR = 1191,
  IDC_COLUMN_SET_MAIN_BAR = 1192,
  IDC_COLUMN_SET_ROUND_OFF = 1193,
  IDC_COLUMN_SET_SPACING = 1194,
  IDC_COLUMN_SET_LINK_STEP = 1195,
  IDC_COLUMN_SET_ARRANGEMENT = 1196,
  IDC_COLUMN_SET_READ = 1219,
};

// On the settings contract (CSettingsDialogOn): the dialog edits a copy of
// the column settings; OK stores it whole (a report name that is no plain file
// name, or a minimum spacing outside 25 to 32000, refuses it), Cancel keeps
// nothing.
class CColumnSetting : public CSettingsDialogOn<ColumnSettingsValues> {
  Q_OBJECT
 public:
  explicit CColumnSetting(CMemberPage* page);

 protected:
  ColumnSettingsValues Load() const override;
  bool Check(const ColumnSettingsValues& v) override;
  void Store(const ColumnSettingsValues& v) override;
  bool ReadValues(shell::SessionReader& r, ColumnSettingsValues& v) override;
  void Show(const ColumnSettingsValues& v) override;
  void Take(ColumnSettingsValues& v) override;

 private:
  void FillDiameterLists(int mainIndex, int linkIndex);

  QComboBox* units_ = nullptr;
  QComboBox* mainBar_ = nullptr;
  QComboBox* linkBar_ = nullptr;
  QComboBox* roundOff_ = nullptr;
  QComboBox* linkStep_ = nullptr;
  QComboBox* arrangement_ = nullptr;
  QButtonGroup* kind_ = nullptr;
};

}  // namespace pages
