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

#include "column_detailing.h"
#include "column_drawing.h"
#include "column_records.h"
#include "column_run.h"
#include "member_page.h"
#include "session_block.h"

namespace pages {

// Control ids of the Column page.
enum ColumnControl {
  IDC_COLUMN_FRAME = 1000,
  IDC_COLUMN_INPUT_FRAME = 1001,
  IDC_COLUMN_RESULT_FRAME = 1002,
  IDC_COLUMN_SETTINGS = 1003,
  IDC_COLUMN_HINT = 1006,
  IDC_COLUMN_CONCRETE = 1019,
  IDC_COLUMN_DESIGN_PERCENT = 1033,
  IDC_COLUMN_STEEL = 1035,
  IDC_COLUMN_COVER_B = 1038,
  IDC_COLUMN_COVER_D = 1039,
  IDC_COLUMN_LEFF_D = 1046,
  IDC_COLUMN_LEFF_B = 1047,
  IDC_COLUMN_SLENDER_MY = 1051,
  IDC_COLUMN_ECCENTRIC_MY = 1052,
  IDC_COLUMN_MAX_PERCENT = 1053,
  IDC_COLUMN_DESIGN = 1066,
  IDC_COLUMN_SAVE = 1067,
  IDC_COLUMN_NOMENCLATURE = 1068,
  IDC_COLUMN_REDRAW = 1069,
  IDC_COLUMN_ID = 1077,
  IDC_COLUMN_LENGTH = 1078,
  IDC_COLUMN_PSF = 1093,
  IDC_COLUMN_BREADTH = 1097,
  IDC_COLUMN_DEPTH = 1098,
  IDC_COLUMN_P = 1122,
  IDC_COLUMN_MZ = 1123,
  IDC_COLUMN_MY = 1124,
  IDC_COLUMN_SLENDER_MZ = 1125,
  IDC_COLUMN_DESIGN_AREA = 1126,
  IDC_COLUMN_ACTUAL_AREA = 1127,
  IDC_COLUMN_ACTUAL_PERCENT = 1128,
  IDC_COLUMN_ECCENTRIC_MZ = 1129,
  IDC_COLUMN_DESIGNED_FOR = 1130,
  IDC_COLUMN_OUTPUT = 1171,
};

inline constexpr int kColumnSheetIndex = 1;
inline constexpr int kColumnIdLength = 7;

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
  void BuildInputs(QGroupBox* input);
  void BuildResults();
  void BuildCommands();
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
