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

namespace pages {

class CSlabPage;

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

class CSlabSetting : public CSettingsDialog {
  Q_OBJECT
 public:
  explicit CSlabSetting(CSlabPage* page);

  // The controls from the slab settings (also after "Read...").
  void Reset() override;
  // OK: the unit system, the distribution bar's entry and the three values
  // that the design and the drawing use.
  void Apply() override;
  void LoadSettingsFromProject();

  int ColourChoice() const { return colour_->isChecked() ? 1 : 0; }
  QString ReportName() const { return report_->text(); }

 private:
  // The distribution-bar list from the diameters in use, keeping its entry
  // or taking the first; the page's bar lists follow at once.
  void FillDistributionBars(bool keep);

  CSlabPage* page_;
  QComboBox* units_ = nullptr;
  QComboBox* curtail_ = nullptr;
  QComboBox* round_ = nullptr;
  QComboBox* distBar_ = nullptr;
  QRadioButton* black_ = nullptr;
  QRadioButton* colour_ = nullptr;
  QLineEdit* report_ = nullptr;
};

}  // namespace pages
