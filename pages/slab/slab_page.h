// The Slab Design page: inputs of one slab panel (identifier, spans,
// thickness, cover, loads, panel case, safety factor, grades and bars), the
// Design command, the plan and section drawing, the report and the slab's
// block of the design session.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "sheet_slots.h"
#include "member_page.h"
#include "session_block.h"
#include "slab_inputs.h"
#include "slab_run.h"

namespace pages {

// Result controls in the order short negative, short positive, long
// negative, long positive: design area, provided area, spacing.
extern const int kSlabDesignIds[4];
extern const int kSlabActualIds[4];
extern const int kSlabSpacingIds[4];

class CSlabPage : public CMemberPage {
  Q_OBJECT
 public:
  explicit CSlabPage(QWidget* parent = nullptr);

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
  void BuildInputs(QGroupBox* input) override;
  void BuildResults() override;
  void BuildChecks();
  void BuildCommands() override;
  void WireCommands();

  SlabInputs inputs_;    // as typed, as last committed
  SlabOutcome outcome_;  // of the last Design

  QCheckBox* deflection_ = nullptr;
  QRadioButton* panels_[kSlabPanelCount] = {};
};

}  // namespace pages
