// The Beam Design page: layout and wiring of the inputs of one beam
// (identifier, span, section, grades, bars, actions at the left support, mid
// span and right support). The Design itself is RunBeamDesign (beam_run.h),
// the session block ReadBeamBlock/WriteBeamBlock (beam_block.h), the drawing
// DrawBeam (beam_drawing.h) and the report WriteBeamReport (beam_report.h).
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <string>

#include "sheet_slots.h"
#include "beam_detailing.h"
#include "beam_inputs.h"
#include "beam_records.h"
#include "beam_run.h"
#include "member_page.h"
#include "session_block.h"
#include "stirrup_table.h"

namespace pages {

// Result controls per section: design top, bottom, spacing; actual top, bottom, spacing.
extern const int kBeamDesignIds[3][3];
extern const int kBeamActualIds[3][3];

class CBeamSetting;

class CBeamPage : public CMemberPage {
  Q_OBJECT
 public:
  explicit CBeamPage(QWidget* parent = nullptr);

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
  // The stirrup pitch shown and drawn: the one the run laid the stirrups at.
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
  void BuildInputs(QGroupBox* input) override;
  void BuildResults() override;
  void BuildCommands() override;

  BeamInputs inputs_;    // as typed, as last committed
  BeamOutcome outcome_;  // of the last Design

  int viewFlag_ = 1;

  CBeamSteelDetail detail_;
  CBeamStirrupTable stirrups_;
};

}  // namespace pages
