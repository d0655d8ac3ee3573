// The Combine Footing Design page: the five combined footings of the project,
// one shown at a time with its type, grades, dimensions, soil value, load
// factor, connecting beam and table of up to ten columns; Design runs Padsolve
// (cfoot::DesignCombinedFooting), the four views draw the results
// (combined_footing_drawing.h), Output opens the solver's report. The page is also the
// combined footings' block of the design session.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include "beam_detailing.h"
#include "combined_footing_drawing.h"
#include "combined_footing_inputs.h"
#include "cf_footings.h"
#include "cf_result.h"
#include "combined_footing_run.h"
#include "member_page.h"
#include "session_block.h"
#include "stirrup_table.h"

namespace pages {

inline constexpr const char* kCfTypeChangeMessage =
    "Changing the footing type invalidates the current design results.\nPlease redesign to update design results.";

class CCombinedFootingPage : public CMemberPage {
  Q_OBJECT
 public:
  explicit CCombinedFootingPage(QWidget* parent = nullptr);

  // ---- commands ----------------------------------------------------------
  void OnDesign() override;
  void OnAddColumn();
  void OnUpdateColumn();
  void OnDeleteColumn();
  void OnColumnRowClick(int row);
  void OnFootingSelChange(int index);
  void OnFootingIdKillFocus();
  void OnFootingTypeChange(int type);
  void OnGradeChange();
  void OnSettings() override;
  // Opens the report while it belongs to the inputs as they stand (the
  // rule of the views) and their design is not refused (results not yet
  // read are read and designed first); otherwise does nothing.
  void OnOutput() override;
  void OnDrawingView();
  void OnForcesView();
  void OnSteelView();
  void OnDetailView();
  // The results read and detailed for the footing as its edits stand.
  void OnRedraw() override;
  // The shown footing was designed and its results stand.
  bool HasDesign() const override { return model_.Results().IsDesigned(); }
  void OnSetActive() override;
  // An analysis input changed: the results shown are stale.
  void OnInputChanged();
  // After the settings dialog's OK: unit system and settings may have changed.
  void SettingsApplied() override;

  void OpenCombinedFootingReport() const;

  // ---- session block ----------------------------------------------------------
  void WriteBlock(shell::SessionWriter& out) override;
  bool ReadBlock(shell::SessionReader& in, bool settingsOnly) override;
  void ViewReport() override { OpenCombinedFootingReport(); }

  // ---- state, for the views, the Project Information page and tests -----------
  const cfoot::CCombinedFootings& Footings() const { return model_.Footings(); }
  const cfoot::CCombinedFootingResult& Store() const { return model_.Results(); }
  const CBeamSteelDetail& Detail() const { return detail_; }
  const CfInputs& Inputs() const { return model_.Inputs(); }
  int View() const { return view_; }
  // The ".cfo" of the footing shown.
  std::string ReportPath() const;

  void DrawMember(DeviceContext& dc, const DrawingFrame& frame) override;

 protected:
  int UnitSystem() const override;
  int ColourSlots() const override { return DRAW_COLOUR_COUNT; }
  // The store drops results that no longer belong to the inputs
  // (OnInputChanged): no results of an earlier input stand to be marked.
  bool MarksResultsNotCurrent() const override { return false; }
  void ClearResults() override;
  void OnInitDialog() override;

 private:
  void BuildInputs(QGroupBox* input) override;
  void BuildCommands() override;
  void Wire();
  // Footing index loaded (the model's Load) and shown in every control.
  void LoadFooting(int index);
  void ShowFooting();
  // Commits the edits, the lists and the typed name into footing index (the
  // model's Commit); returns the footing the name field names when it is
  // another footing's (its name is then not stored), else -1.
  int StoreFooting(int index);
  // A command's commit of the footing shown: false when the name field named
  // another footing, which is then shown instead and the command stops.
  bool StoreShown();
  // The name field's text for footing index: a name shown unchanged keeps its
  // bytes (bytes that are not UTF-8 show as U+FFFD and would come back as
  // that character).
  std::string TypedName(int index) const;
  // Whether the edit of a working field holds a usable value.
  CombinedFootingModel::Usable Usable() const;
  // After a typed name was judged: a renamed footing's buttons follow its
  // files; the footing the name names when it is another's, else -1.
  int NameJudged(const TypedFootingName& typed);
  // The connecting beam's edits follow the type selected.
  void EnableBeamEdits();
  void FillFootingList();
  void FillColumnTable();
  // The shown footing's results on disk belong to its inputs as they stand:
  // what enables the views and Output.
  bool ResultsShowable() const;
  void RefreshResultButtons();
  void UpdateButtons();
  void SwitchTo(int index);
  void SetView(int view, bool readResults);

  CombinedFootingModel model_;
  CBeamSteelDetail detail_;
  CBeamStirrupTable stirrups_;
  int selectedRow_ = -1;
  int view_ = CF_VIEW_DRAWING;
  int unitsBeforeSettings_ = -1;  // while the settings dialog runs: the units typed in; -1 none

  QComboBox* concrete_ = nullptr;
  QComboBox* steel_ = nullptr;
  QComboBox* footingList_ = nullptr;
  QComboBox* type_ = nullptr;
  QComboBox* sections_ = nullptr;
  QTableWidget* columns_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* update_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* viewButtons_[4] = {};
};

}  // namespace pages
