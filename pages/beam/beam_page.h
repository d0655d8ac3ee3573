// The Beam Design page: layout and wiring of the inputs of one beam
// (identifier, span, section, grades, bars, actions at the left support, mid
// span and right support). The Design itself is RunBeamDesign (beam_run.h),
// the session block ReadBeamBlock/WriteBeamBlock (beam_block.h), the drawing
// DrawBeam (beam_drawing.h) and the report WriteBeamReport (beam_report.h).
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <string>

#include "beam_detailing.h"
#include "beam_records.h"
#include "beam_run.h"
#include "member_page.h"
#include "session_block.h"
#include "stirrup_table.h"

namespace pages {

// Control ids of the Beam page.
enum BeamControl {
  IDC_BEAM_FRAME = 1000,
  IDC_BEAM_INPUT_FRAME = 1001,
  IDC_BEAM_SETTINGS = 1003,
  IDC_BEAM_HINT = 1006,
  IDC_BEAM_CONCRETE = 1019,
  IDC_BEAM_SHEAR_STEEL = 1020,
  IDC_BEAM_MID_DESIGN_TOP = 1024,
  IDC_BEAM_MID_DESIGN_BOTTOM = 1025,
  IDC_BEAM_MID_DESIGN_SPACING = 1026,
  IDC_BEAM_LEFT_DESIGN_SPACING = 1030,
  IDC_BEAM_RIGHT_DESIGN_SPACING = 1034,
  IDC_BEAM_MAIN_STEEL = 1035,
  IDC_BEAM_LAYERS = 1041,
  IDC_BEAM_LEGS = 1042,
  IDC_BEAM_SPAN = 1052,
  IDC_BEAM_DESIGN = 1066,
  IDC_BEAM_SAVE = 1067,
  IDC_BEAM_NOMENCLATURE = 1068,
  IDC_BEAM_REDRAW = 1069,
  IDC_BEAM_ID = 1077,
  IDC_BEAM_LEFT_HOGGING = 1094,
  IDC_BEAM_LEFT_TORSION = 1095,
  IDC_BEAM_LEFT_SHEAR = 1096,
  IDC_BEAM_BREADTH = 1097,
  IDC_BEAM_DEPTH = 1098,
  IDC_BEAM_EFF_DEPTH = 1099,
  IDC_BEAM_MID_HOGGING = 1100,
  IDC_BEAM_MID_TORSION = 1101,
  IDC_BEAM_MID_SHEAR = 1102,
  IDC_BEAM_MAIN_BARS = 1103,
  IDC_BEAM_SHEAR_BARS = 1104,
  IDC_BEAM_RIGHT_HOGGING = 1105,
  IDC_BEAM_RIGHT_TORSION = 1106,
  IDC_BEAM_RIGHT_SHEAR = 1107,
  IDC_BEAM_LEFT_ACTUAL_TOP = 1108,
  IDC_BEAM_LEFT_ACTUAL_BOTTOM = 1109,
  IDC_BEAM_LEFT_ACTUAL_SPACING = 1110,
  IDC_BEAM_MID_ACTUAL_TOP = 1111,
  IDC_BEAM_MID_ACTUAL_BOTTOM = 1112,
  IDC_BEAM_MID_ACTUAL_SPACING = 1113,
  IDC_BEAM_RIGHT_ACTUAL_TOP = 1114,
  IDC_BEAM_RIGHT_ACTUAL_BOTTOM = 1115,
  IDC_BEAM_RIGHT_ACTUAL_SPACING = 1116,
  IDC_BEAM_LEFT_DESIGN_TOP = 1117,
  IDC_BEAM_LEFT_DESIGN_BOTTOM = 1118,
  IDC_BEAM_RIGHT_DESIGN_TOP = 1119,
  IDC_BEAM_RIGHT_DESIGN_BOTTOM = 1120,
  IDC_BEAM_LEFT_SAGGING = 1121,
  IDC_BEAM_MID_SAGGING = 1122,
  IDC_BEAM_RIGHT_SAGGING = 1123,
  IDC_BEAM_OUTPUT = 1171,
};

inline constexpr int kBeamSheetIndex = 0;
inline constexpr int kBeamIdLength = 7;

// Control ids per section (BEAM_LEFT, BEAM_MID, BEAM_RIGHT) and action
// (ACTION_HOGGING .. ACTION_SHEAR).
extern const int kBeamActionIds[3][4];
// Result controls per section: design top, bottom, spacing; actual top, bottom, spacing.
extern const int kBeamDesignIds[3][3];
extern const int kBeamActualIds[3][3];

class CBeamSetting;

class CBeamPage : public CMemberPage {
  Q_OBJECT
 public:
  explicit CBeamPage(QWidget* parent = nullptr);
  ~CBeamPage() override;

  // ---- commands ----------------------------------------------------------
  // Commit, run, show the outcome's messages, enable the buttons, show results.
  void OnDesign() override;
  // Switches between the elevation and the sections.
  void OnRedraw() override;

  // ---- the beam's block of the design session (beam_block.h) --------------
  void WriteBlock(shell::SessionWriter& out) override;
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly) override;

  // ---- results and state, for the drawing, the report and tests ----------
  const BeamInputs& Inputs() const { return inputs_; }
  const BeamOutcome& Outcome() const { return outcome_; }
  int ViewFlag() const { return viewFlag_; }
  const CBeamSteelDetail& Detail() const { return detail_; }
  CBeamStirrupTable& StirrupTable() { return stirrups_; }
  float ActualValue(int section, int which) const;
  // The stirrup spacing shown and drawn: the required one rounded down to the
  // shear round-off step.
  int DrawnSpacing(int section) const;
  bool SideFaceFlag() const { return outcome_.drawn.sideFlag; }
  int SideFaceCount() const { return outcome_.drawn.sideCount; }

  // Commit the controls to the inputs (edits and lists); the selections into
  // the records.
  void CommitControls();

  // The drawing into any device context (frame-local coordinates).
  void DrawMember(DeviceContext& dc, const DrawingFrame& frame) override;

 protected:
  void ClearResults() override;
  void ShowResults() override;
  ReportSave WriteReport() override;
  void OnInitDialog() override;

 private:
  void BuildInputs(QGroupBox* input);
  void BuildResults();
  void BuildCommands();

  BeamInputs inputs_;    // as typed, as last committed
  BeamOutcome outcome_;  // of the last Design

  int viewFlag_ = 1;

  CBeamSteelDetail detail_;
  CBeamStirrupTable stirrups_;
};

}  // namespace pages
