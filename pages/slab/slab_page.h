// The Slab Design page: inputs of one slab panel (identifier, spans,
// thickness, cover, loads, panel case, safety factor, grades and bars), the
// Design command, the plan and section drawing, the report and the slab's
// block of the design session.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "member_page.h"
#include "session_block.h"
#include "slab_run.h"

namespace pages {

// Control ids of the Slab page.
enum SlabControl {
  IDC_SLAB_FRAME = 1000,
  IDC_SLAB_INPUT_FRAME = 1001,
  IDC_SLAB_SETTINGS = 1003,
  IDC_SLAB_HINT = 1006,
  IDC_SLAB_SHORT_SPAN = 1010,
  IDC_SLAB_LONG_SPAN = 1011,
  IDC_SLAB_THICKNESS = 1012,
  IDC_SLAB_COVER = 1013,
  IDC_SLAB_WPC = 1014,
  IDC_SLAB_EXTRA = 1015,
  IDC_SLAB_SELF_WEIGHT = 1016,
  IDC_SLAB_LIVE = 1017,
  IDC_SLAB_FLOOR_FINISH = 1018,
  IDC_SLAB_CONCRETE = 1019,
  IDC_SLAB_PARTITION = 1020,
  IDC_SLAB_SHORT_NEG_AST = 1028,
  IDC_SLAB_SHORT_POS_AST = 1029,
  IDC_SLAB_LONG_NEG_AST = 1031,
  IDC_SLAB_LONG_POS_AST = 1032,
  IDC_SLAB_STEEL = 1035,
  IDC_SLAB_SHORT_BARS = 1039,
  IDC_SLAB_LONG_BARS = 1040,
  IDC_SLAB_SHORT_NEG_ACTUAL = 1042,
  IDC_SLAB_SHORT_POS_ACTUAL = 1043,
  IDC_SLAB_LONG_NEG_ACTUAL = 1044,
  IDC_SLAB_LONG_POS_ACTUAL = 1045,
  IDC_SLAB_SHORT_NEG_SPACING = 1046,
  IDC_SLAB_SHORT_POS_SPACING = 1047,
  IDC_SLAB_LONG_NEG_SPACING = 1048,
  IDC_SLAB_LONG_POS_SPACING = 1049,
  IDC_SLAB_PANEL_FIRST = 1056,  // nine radio buttons 1056 .. 1064
  IDC_SLAB_DESIGN = 1066,
  IDC_SLAB_SAVE = 1067,
  IDC_SLAB_NOMENCLATURE = 1068,
  IDC_SLAB_REDRAW = 1069,
  IDC_SLAB_ID = 1077,
  IDC_SLAB_PSF = 1093,
  IDC_SLAB_PANEL_GROUP = 1121,
  IDC_SLAB_DEFLECTION = 1161,
  IDC_SLAB_OUTPUT = 1171,
  IDC_SLAB_CHECKS_GROUP = 1172,      // corner steel and shear
  IDC_SLAB_CORNER_FULL = 1173,       // corners with both edges discontinuous
  IDC_SLAB_CORNER_HALF = 1174,       // corners with one edge continuous
  IDC_SLAB_SHEAR = 1175,
};

inline constexpr int kSlabSheetIndex = 2;

// Result controls in the order short negative, short positive, long
// negative, long positive: design area, provided area, spacing.
extern const int kSlabDesignIds[4];
extern const int kSlabActualIds[4];
extern const int kSlabSpacingIds[4];

class CSlabPage : public CMemberPage {
  Q_OBJECT
 public:
  explicit CSlabPage(QWidget* parent = nullptr);
  ~CSlabPage() override;

  // ---- commands ----------------------------------------------------------
  void OnDesign() override;

  // ---- the slab's block of the design session (slab_block.h) --------------
  void WriteBlock(shell::SessionWriter& out) override;
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly) override;

  // ---- state, for the drawing and tests -----------------------------------
  const SlabInputs& Inputs() const { return inputs_; }
  const SlabOutcome& Outcome() const { return outcome_; }
  int PanelIndex() const;

  // The controls into the inputs (the panel case and the deflection check
  // too); the selections into the records.
  void CommitControls();
  void DrawMember(DeviceContext& dc, const DrawingFrame& frame) override;

 protected:
  // A list closed up (and every commit): the selections into the records,
  // and the bar diameters they select back.
  void StoreSelections() override;
  void ClearResults() override;
  void ShowControls() override;
  void ShowResults() override;
  void CommitBeforeRead() override { CommitControls(); }

 private:
  void BuildInputs(QGroupBox* input);
  void BuildResults();
  void BuildChecks();
  void BuildCommands();
  void WireCommands();

  SlabInputs inputs_;    // as typed, as last committed
  SlabOutcome outcome_;  // of the last Design

  QCheckBox* deflection_ = nullptr;
  QRadioButton* panels_[kSlabPanelCount] = {};
};

}  // namespace pages
