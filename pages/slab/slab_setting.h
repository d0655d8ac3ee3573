// The Slab Settings dialog: the slab's unit system, report file name, drawing
// colour, the bar diameters offered for slabs, the distribution bar, the
// spacing round-off and the top-bar curtailment ratio, and "Read..." of
// these settings from another project's design session.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "settings_dialog.h"
#include "slab_settings_core.h"

namespace pages {

enum SlabSettingControl {
  IDC_SLAB_SET_REMOVE = 1001,
  IDC_SLAB_SET_UNITS = 1045,
  IDC_SLAB_SET_ALL = 1046,
  IDC_SLAB_SET_USE = 1047,
  IDC_SLAB_SET_ADD = 1048,
  IDC_SLAB_SET_BLACK = 1049,
  IDC_SLAB_SET_COLOUR = 1050,
  IDC_SLAB_SET_REPORT = 1051,
  IDC_SLAB_SET_CURTAIL = 1188,
  IDC_SLAB_SET_ROUND = 1189,
  IDC_SLAB_SET_DIST_BAR = 1190,
  IDC_SLAB_SET_READ = 1225,
};

// On the settings contract (CSettingsDialogOn): the dialog edits a copy of
// the slab settings; OK stores it whole (a report name that is no plain file
// name refuses it), Cancel keeps nothing.
class CSlabSetting : public CSettingsDialogOn<SlabSettingsValues> {
  Q_OBJECT
 public:
  explicit CSlabSetting(CMemberPage* page);

 protected:
  SlabSettingsValues Load() const override;
  bool Check(const SlabSettingsValues& v) override;
  void Store(const SlabSettingsValues& v) override;
  bool ReadValues(shell::SessionReader& r, SlabSettingsValues& v) override;
  void Show(const SlabSettingsValues& v) override;
  void Take(SlabSettingsValues& v) override;

 private:
  // The distribution-bar list from the copy's diameters in use, at index (the
  // first entry when index lies outside).
  void FillDistributionBars(int index);

  QComboBox* units_ = nullptr;
  QComboBox* curtail_ = nullptr;
  QComboBox* round_ = nullptr;
  QComboBox* distBar_ = nullptr;
  QRadioButton* black_ = nullptr;
  QRadioButton* colour_ = nullptr;
  QLineEdit* report_ = nullptr;
};

}  // namespace pages
