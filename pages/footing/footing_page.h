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

#include "footing_records.h"
#include "footing_run.h"
#include "member_page.h"
#include "session_block.h"

namespace pages {

// Control ids of the Isolated Footing page.
enum FootingControl {
  IDC_FOOT_FRAME = 1000,
  IDC_FOOT_INPUT_FRAME = 1001,
  IDC_FOOT_SETTINGS = 1003,
  IDC_FOOT_HINT = 1006,
  IDC_FOOT_CONCRETE = 1019,
  IDC_FOOT_STEEL = 1035,
  IDC_FOOT_P = 1040,
  IDC_FOOT_MY = 1042,
  IDC_FOOT_TOP_BAR = 1047,
  IDC_FOOT_FOUNDING_DEPTH = 1048,
  IDC_FOOT_BARS_Y = 1050,
  IDC_FOOT_SBC = 1051,
  IDC_FOOT_PSF = 1052,
  IDC_FOOT_UNIT_WEIGHT = 1053,
  IDC_FOOT_MIN_STEEL = 1054,
  IDC_FOOT_EDGE = 1055,
  IDC_FOOT_COLUMN_Y = 1056,
  IDC_FOOT_OFFSET_Y = 1057,
  IDC_FOOT_EY = 1058,
  IDC_FOOT_COLUMN_Z = 1059,
  IDC_FOOT_OFFSET_Z = 1060,
  IDC_FOOT_EZ = 1061,
  IDC_FOOT_DESIGN = 1066,
  IDC_FOOT_SAVE = 1067,
  IDC_FOOT_NOMENCLATURE = 1068,
  IDC_FOOT_Q1 = 1069,
  IDC_FOOT_Q2 = 1070,
  IDC_FOOT_Q3 = 1071,
  IDC_FOOT_Q4 = 1072,
  IDC_FOOT_QAV = 1073,
  IDC_FOOT_BM_DEPTH = 1074,
  IDC_FOOT_PS_DEPTH = 1075,
  IDC_FOOT_BS_DEPTH = 1076,
  IDC_FOOT_ID = 1077,
  IDC_FOOT_REDRAW = 1079,
  IDC_FOOT_MZ = 1123,
  IDC_FOOT_BOTTOM_BAR = 1131,
  IDC_FOOT_LZ = 1132,
  IDC_FOOT_LY = 1133,
  IDC_FOOT_DEPTH_REQUIRED = 1134,
  IDC_FOOT_DEPTH_PROVIDED = 1135,
  IDC_FOOT_EFF_DEPTH_PROVIDED = 1136,
  IDC_FOOT_EFF_DEPTH_REQUIRED = 1137,
  IDC_FOOT_PRESSURE_GROUP = 1138,
  IDC_FOOT_THICKNESS_GROUP = 1139,
  IDC_FOOT_AST_Z = 1140,
  IDC_FOOT_AST_Y = 1141,
  IDC_FOOT_STEEL_Z = 1142,
  IDC_FOOT_STEEL_Y = 1143,
  IDC_FOOT_BARS_Z = 1144,
  IDC_FOOT_NEW_DESIGN = 1164,
  IDC_FOOT_OUTPUT = 1171,
};

inline constexpr int kFootIdLength = 7;

inline constexpr int kFootingSheetIndex = 3;

class CFootingPage : public CMemberPage {
  Q_OBJECT
 public:
  explicit CFootingPage(QWidget* parent = nullptr);
  ~CFootingPage() override;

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
  void BuildInputs(QGroupBox* input);
  void BuildResults(QGroupBox* result);
  void BuildCommands();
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
