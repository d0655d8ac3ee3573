// The Isolated Footing Design page: the inputs of one pad footing (identifier,
// grades, bars, column load and moments, column size and offsets, soil and
// design data), the Design command (a new design, or the update of a design
// whose plan or bar counts the user edited), the plan and section drawing,
// the report and the footing's block of the design session.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "sheet_slots.h"
#include "footing_records.h"
#include "footing_inputs.h"
#include "footing_run.h"
#include "member_page.h"
#include "session_block.h"

namespace pages {

// The page over its Qt-free model (FootingDesignModel): a new design or the
// update of the last one.
class CFootingPage : public CMemberPage {
  Q_OBJECT
 public:
  explicit CFootingPage(QWidget* parent = nullptr);

  // ---- commands ----------------------------------------------------------
  void OnDesign() override;
  // The controls read back and the page repainted.
  void OnRedraw() override;
  void OnNewDesign();
  // Read-only inputs and disabled lists unless editable.
  void SetInputsEditable(bool editable);

  // ---- the footing's block of the design session --------------------------
  void WriteBlock(shell::SessionWriter& out) override;
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly) override;
  // After a full session read: no new session, and the next Design is new.
  void SessionLoaded() override;

  // ---- state, for the sheet and tests ---------------------------------------
  void SetNewSession(bool flag) { newSession_ = flag; }
  bool IsNewSession() const { return newSession_; }
  void SetNewDesign(bool flag) { model_.SetNewDesignPending(flag); }
  bool IsNewDesign() const { return model_.NewDesignPending(); }
  const FootingInputs& Committed() const { return model_.committed; }
  const FootingOutcome& Outcome() const { return model_.Outcome(); }

  void CommitControls();
  void DrawMember(DeviceContext& dc, const DrawingFrame& frame) override;

 protected:
  void ClearResults() override;
  void ShowResults() override;
  bool ConvertTypedValues(int units) override;
  void OnInitDialog() override;
  void CommitBeforeRead() override;
  void ValuesRead(bool memberRead) override;
  void ShowBlockRead(bool memberRead) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildInputs(QGroupBox* input) override;
  void BuildResults() override;
  void BuildCommands() override;
  void ShowFootData();

  FootingDesignModel model_;
  bool newSession_ = true;  // no session has been read

  QComboBox* concrete_ = nullptr;
  QComboBox* steel_ = nullptr;
  QComboBox* bottomBars_ = nullptr;
  QComboBox* topBars_ = nullptr;
  QCheckBox* newDesignBox_ = nullptr;
  QGroupBox* pressureGroup_ = nullptr;
  QGroupBox* thicknessGroup_ = nullptr;
};

}  // namespace pages
