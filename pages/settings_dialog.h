// The settings-dialog kit: what the Beam, Column, Slab, Isolated Footing and
// Combine Footing settings dialogs share.
//
// - Reset()/CanApply()/Apply(): a dialog fills its controls from its
//   member's settings record in Reset() (at construction's end through
//   Init()), checks them as a whole in CanApply() and writes them back in
//   Apply() (OK). CSettingsDialogOn<Values> is the contract on a Qt-free
//   values copy: the dialog edits only the copy (units, report name, bar
//   lists moved with ">"/"<", "Read..." included), so Cancel keeps nothing
//   and OK stores everything or, when a check refuses, nothing.
// - an EditTable as validation host; OK is enabled only while every listed
//   edit is usable and its tool tip names the first failing one in order;
// - the hint line (fixed hints per control, shown on focus or click);
// - the "All"/"Use" bar lists with ">" and "<" (and double-clicks) on the
//   member's bar-availability flags; "<" never empties Use;
// - ReportNameUsable: the report-name rule (a plain file name, else the old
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
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QLineEdit>

#include "edit_table.h"
#include "member_page.h"
#include "session_block.h"
#include "settings_core.h"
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
  // True when typed (blanks around it dropped) is a plain file name of at
  // most 99 characters; otherwise tells the user that current stays.
  static bool ReportNameUsable(const QString& typed, const char* current, std::size_t size);

  // ---- "Read..." ---------------------------------------------------------------
  // Asks for another project file ("Open Template Project", *.kpj), opens that
  // project's session and reads it with read (the member's block reader in
  // settings-only mode), then Reset(). A session that cannot be opened is
  // told: "Varek saved data file open failed!\nData may not have been saved
  // from previous session.". Returns true when the session was read.
  // shown: what shows the values read (Reset() when none is given). With a
  // kind, read sees that block only, wherever it stands in the session.
  bool ReadSettingsFromProject(const std::function<bool(shell::SessionReader&)>& read,
                               const std::function<void()>& shown = {},
                               std::optional<shell::SessionBlockKind> kind = std::nullopt);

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

// The settings contract on a Qt-free values struct V (derived from
// SettingsValues): Reset() takes the values from the records (Load) and shows
// them; OK takes the controls into the values, checks them as a whole (Check,
// which tells the user why it refuses and keeps the dialog open) and stores
// them in one step (Store), after which the page follows (SettingsApplied).
// Cancel stores nothing: every control, the bar lists' ">"/"<" and "Read..."
// work on the copy. The units list, the colour buttons, the report name and
// the bar lists are the kit's; the member shows and takes the rest.
template <class V>
class CSettingsDialogOn : public CSettingsDialog {
 public:
  CSettingsDialogOn(CMemberPage* page, const QString& caption) : CSettingsDialog(page, caption), page_(page) {}

  const V& Values() const { return values_; }
  // The values as the controls hold them now.
  V Typed() {
    TakeAll();
    return values_;
  }

  void Reset() override {
    values_ = Load();
    ShowAll();
  }
  bool CanApply() override {
    TakeAll();
    return Check(values_);
  }
  void Apply() override {
    // A standing design made with other settings is no longer current.
    const bool designChanged = DesignSettingsDiffer(Load(), values_);
    Store(values_);
    if (!page_) return;
    if (designChanged) page_->MarkResultsNotCurrent();
    page_->SettingsApplied();
  }
  // "Read...": another project's settings into the copy, shown.
  void LoadSettingsFromProject() {
    std::optional<shell::SessionBlockKind> kind;
    if (auto* block = dynamic_cast<shell::SessionBlock*>(page_)) kind = block->Kind();
    ReadSettingsFromProject([this](shell::SessionReader& r) { return ReadValues(r, values_); }, [this] { ShowAll(); },
                            kind);
  }

 protected:
  virtual V Load() const = 0;
  // Refusal tells the user (the dialog stays open).
  virtual bool Check(const V& v) = 0;
  virtual void Store(const V& v) = 0;
  // The member's block read in settings-only mode into v.
  virtual bool ReadValues(shell::SessionReader& r, V& v) = 0;
  // The member's own controls from and into the values.
  virtual void Show(const V& v) = 0;
  virtual void Take(V& v) = 0;

  // The common controls, each optional.
  void BindCommon(QComboBox* units, QLineEdit* reportName, QAbstractButton* black, QAbstractButton* colour) {
    units_ = units, reportName_ = reportName, black_ = black, colour_ = colour;
  }
  // The bar lists on the copy's flags.
  BarLists AddBarLists(QWidget* parent, const BarListPlaces& places, std::function<void()> changed) {
    return CSettingsDialog::AddBarLists(parent, places, values_.barInUse, std::move(changed));
  }
  // The "Read..." button.
  QPushButton* AddReadButton(QWidget* parent, int id, const QRect& rect) {
    auto* read = AddButton<QPushButton>(parent, id, "Read...", rect);
    read->setAutoDefault(false);
    connect(read, &QPushButton::clicked, this, [this] { LoadSettingsFromProject(); });
    return read;
  }
  // The report name's check with the kit's message: the name in force stays.
  bool ReportNameChecked(const V& v, const char* current, std::size_t size) {
    return ReportNameUsable(QString::fromStdString(v.reportName), current, size);
  }

  V values_;

 private:
  void ShowAll() {
    if (units_) units_->setCurrentIndex(GuardedUnits(values_.units));
    if (reportName_) reportName_->setText(QString::fromStdString(values_.reportName));
    if (black_ && colour_) (values_.colour == 1 ? colour_ : black_)->setChecked(true);
    FillBarLists();
    Show(values_);
    UpdateOkButton();
  }
  void TakeAll() {
    if (units_ && units_->currentIndex() >= 0 && units_->currentIndex() < 3) values_.units = units_->currentIndex();
    if (reportName_) values_.reportName = reportName_->text().toStdString();
    if (colour_) values_.colour = colour_->isChecked() ? 1 : 0;
    Take(values_);
  }

  CMemberPage* page_;
  QComboBox* units_ = nullptr;
  QLineEdit* reportName_ = nullptr;
  QAbstractButton* black_ = nullptr;
  QAbstractButton* colour_ = nullptr;
};

}  // namespace pages
