// The settings-dialog kit: what the Beam, Column, Slab, Isolated Footing and
// Combine Footing settings dialogs share.
//
// - Reset()/Apply(): a dialog fills its controls from its member's settings
//   record in Reset() (at construction's end through Init(), and again after
//   "Read...") and writes them back in Apply() (OK). Choices that the dialog
//   stores at once (unit list, bar lists, "Read...") are not undone by Cancel.
// - an EditTable as validation host; OK is enabled only while every listed
//   edit is usable and its tool tip names the first failing one in order;
// - the hint line (fixed hints per control, shown on focus or click);
// - the "All"/"Use" bar lists with ">" and "<" (and double-clicks) on the
//   member's bar-availability flags; "<" never empties Use;
// - TakeReportName: the report-name rule (a plain file name, else the old
//   name stays and the user is told);
// - ReadSettingsFromProject: "Read..." (file dialog seam, the chosen
//   project's session, the member's block reader in settings-only mode).
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "edit_table.h"
#include "session_block.h"
#include "widgets.h"

namespace pages {

class CSettingsDialog : public QDialog {
  Q_OBJECT
 public:
  CSettingsDialog(QWidget* parent, const QString& caption);
  ~CSettingsDialog() override;

  // ---- the contract --------------------------------------------------------
  // Fill the controls from the settings record.
  virtual void Reset() = 0;
  // Write the controls back into the settings record (OK only).
  virtual void Apply() = 0;
  // Checks that need more than one edit's range (limits, the report name);
  // false keeps the dialog open with nothing stored (the user has been told).
  virtual bool CanApply() { return true; }
  // OK: when every gating edit is usable and CanApply(), Apply() and close.
  void OnOK();

  EditTable& Edits() { return edits_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QLabel* HintLabel() const { return hintLabel_; }
  platform::HintLine* Hints() const { return hints_; }
  void UpdateOkButton();

  template <class T>
  T* Control(int id) const {
    return platform::FindControlAs<T>(const_cast<CSettingsDialog*>(this), id);
  }

  // ---- the bar lists ---------------------------------------------------------
  // "All" lists the diameters whose flag is clear, "Use" those whose flag is
  // set, in table order. ">" (or a double-click in All) sets the selected
  // diameter's flag, "<" (or a double-click in Use) clears it unless it is the
  // only one in use; after either the lists are refilled and changed() runs
  // (the dialog refills its minimum-diameter list, the page its lists).
  struct BarLists {
    QListWidget* all = nullptr;
    QListWidget* use = nullptr;
    QPushButton* add = nullptr;     // ">"
    QPushButton* remove = nullptr;  // "<"
    int* barInUse = nullptr;        // the member's BAR_COUNT flags
    std::function<void()> changed;
  };
  void SetBarLists(const BarLists& lists);
  // Builds the two lists and the two buttons under parent, with their ids,
  // places and hints, and takes them as the bar lists (SetBarLists).
  struct BarListPlaces {
    int allId;
    QRect all;
    int useId;
    QRect use;
    int addId;
    QRect add;
    int removeId;
    QRect remove;
  };
  BarLists AddBarLists(QWidget* parent, const BarListPlaces& places, int* barInUse, std::function<void()> changed);
  void FillBarLists();
  void OnAddBar();
  void OnRemoveBar();

  // ---- the report name ---------------------------------------------------------
  // Stores the typed name (blanks around it dropped) into record when it is a
  // plain file name of at most 99 characters and returns true; otherwise the
  // record keeps its name, the user is told, and false is returned.
  static bool TakeReportName(const QString& typed, char* record, std::size_t size);
  // The check alone: true when typed would be taken; otherwise tells the user
  // that current stays.
  static bool ReportNameUsable(const QString& typed, const char* current, std::size_t size);

  // ---- "Read..." ---------------------------------------------------------------
  // Asks for another project file ("Open Template Project", *.kpj), opens that
  // project's session and reads it with read (the member's block reader in
  // settings-only mode), then Reset(). A session that cannot be opened is
  // told: "Varek saved data file open failed!\nData may not have been saved
  // from previous session.". Returns true when the session was read.
  bool ReadSettingsFromProject(const std::function<bool(shell::SessionReader&)>& read);

 protected:
  // ---- building the dialog -------------------------------------------------------
  // Controls under parent at rect (dialog units are the caller's business);
  // a label's id is given only where it is a control of its own.
  static QGroupBox* AddGroup(QWidget* parent, const char* caption, const QRect& rect);
  static QLabel* AddLabel(QWidget* parent, const char* text, const QRect& rect, int id = 0);
  static QComboBox* AddList(QWidget* parent, int id, const QRect& rect, const QStringList& items = {});
  // A push button, radio button or check box with its text.
  template <class Button>
  static Button* AddButton(QWidget* parent, int id, const char* text, const QRect& rect) {
    auto* b = new Button(QString::fromLatin1(text), parent);
    platform::SetControlId(b, id);
    b->setGeometry(rect);
    return b;
  }
  // The names of the unit systems, as the Units lists show them.
  static QStringList UnitListItems();
  // Builds the hint line at rect (static control 1006) with its first text.
  QLabel* AddHintLine(const QRect& rect, const QString& text);
  void SetHint(QWidget* control, const char* hint);
  // OK (1) and Cancel (2) at the given rectangles; OK runs OnOK.
  void AddOkCancel(const QRect& ok, const QRect& cancel);
  // Runs Reset() and refreshes OK: call at the end of the derived constructor.
  void Init();

 private:
  EditTable edits_;
  BarLists bars_;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* hintLabel_ = nullptr;
  platform::HintLine* hints_ = nullptr;
  std::vector<std::pair<QWidget*, const char*>> earlyHints_;
};

}  // namespace pages
