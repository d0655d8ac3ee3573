// The Column Design page: inputs of one column (identifier, section, covers,
// lengths, loads, design parameters, grades), the Design command, the section
// drawing with its ties, the report and the column's block of the design
// session. The design itself is column_run.h; this file is the page's field
// table, layout and wiring.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <memory>
#include <string>

#include "sheet_slots.h"
#include "column_detailing.h"
#include "column_drawing.h"
#include "column_inputs.h"
#include "column_records.h"
#include "column_run.h"
#include "member_page.h"
#include "session_block.h"

namespace pages {

// The page, with the effective lengths judged against the unsupported length.
class CColumnPage : public CMemberPage {
  Q_OBJECT
 public:
  explicit CColumnPage(QWidget* parent = nullptr);
  ~CColumnPage() override;

  // ---- commands ----------------------------------------------------------
  void OnDesign() override;

  // ---- the column's block of the design session (column_block.h) -----------
  void WriteBlock(shell::SessionWriter& out) override;
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly) override;

  // ---- state, for the drawing, the report and tests -------------------------
  const ColumnInputs& Inputs() const { return inputs_; }
  const ColumnOutcome& Outcome() const { return outcome_; }
  const CColumnSteelDetail& Detail() const { return detail_; }
  CColumnStirrupTable& StirrupTable() { return stirrups_; }

  void CommitControls();
  void DrawMember(DeviceContext& dc, const DrawingFrame& frame) override;
  // What the drawing shows: the section of the last Design, its bars, its ties.
  ColumnDrawing Drawing() const;

  // Why the effective length edit id (depth or breadth) refuses its typed
  // value with the unsupported length as typed ("" when it takes it).
  std::string EffectiveLengthRefused(int id) const;

 protected:
  void ClearResults() override;
  void ShowResults() override;
  // Save's writer: the row and, under it, the bars and ties as drawn.
  ReportSave WriteReport() override;
  void OnInitDialog() override;
  // The effective lengths' own rule: the edit's tool tip and the Design
  // button's say why a length is refused.
  std::string RefusalReason(int id) const override { return EffectiveLengthRefused(id); }

 private:
  void BuildInputs(QGroupBox* input) override;
  void BuildResults() override;
  void BuildCommands() override;
  // The effective length edits judge their value against the unsupported
  // length as well as their range (RefusalReason says why).
  void BindEffectiveLengths();
  class LengthHost;
  friend class LengthHost;
  std::unique_ptr<LengthHost> lengthHost_;

  ColumnInputs inputs_;    // as typed, as last committed
  ColumnOutcome outcome_;  // of the last Design

  CColumnSteelDetail detail_;
  CColumnStirrupTable stirrups_;
};

}  // namespace pages
