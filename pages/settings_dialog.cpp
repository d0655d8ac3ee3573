/*
 * Supplies the parts that settings dialogs share: control makers, a hint line, OK and Cancel, a
 * pair of bar lists, the report name check and reading settings from another project. Init runs
 * Reset and then sets the state of the OK button. After that, edits_ reports changes through its
 * callback, and OK is enabled only while all its edits are usable. The bar lists write straight
 * into the flag array they were given and are rebuilt from it after each move. OnOK applies the
 * values and closes the dialog once every check has passed.
 */
#include "settings_dialog.h"

#include <cstdio>
#include <fstream>
#include <filesystem>

#include "member_core.h"
#include "services.h"
#include "session_file.h"
#include "tables.h"

namespace pages {

CSettingsDialog::CSettingsDialog(QWidget* parent, const QString& caption) : QDialog(parent) {
  setWindowTitle(caption);
  // May fire while the dialog is still being built; UpdateOkButton returns at once until there is
  // an OK button.
  edits_.changed = [this] { UpdateOkButton(); };
}

CSettingsDialog::~CSettingsDialog() = default;

// AddOkCancel has to come before this call, or the OK button misses its first update and stays
// enabled whatever the edits hold.
void CSettingsDialog::Init() {
  Reset();
  UpdateOkButton();
}

QGroupBox* CSettingsDialog::AddGroup(QWidget* parent, const char* caption, const QRect& rect) {
  auto* group = new QGroupBox(QString::fromLatin1(caption), parent);
  group->setGeometry(rect);
  return group;
}

QLabel* CSettingsDialog::AddLabel(QWidget* parent, const char* text, const QRect& rect, int id) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  // An id of 0 means the label gets no control id.
  if (id) platform::SetControlId(label, id);
  label->setGeometry(rect);
  return label;
}

QComboBox* CSettingsDialog::AddList(QWidget* parent, int id, const QRect& rect, const QStringList& items) {
  auto* list = new QComboBox(parent);
  platform::SetControlId(list, id);
  list->addItems(items);
  list->setGeometry(rect);
  return list;
}

QStringList CSettingsDialog::UnitListItems() {
  QStringList items;
  for (const char* name : UnitNames) items << QString::fromLatin1(name);
  return items;
}

QLabel* CSettingsDialog::AddHintLine(const QRect& rect, const QString& text) {
  hintLabel_ = new QLabel(text, this);
  platform::SetControlId(hintLabel_, 1006);
  hintLabel_->setGeometry(rect);
  hints_ = new platform::HintLine(hintLabel_, this);
  // Hands over the hints that SetHint collected so far; from here on hints_ is set and SetHint
  // passes new ones on directly.
  for (const auto& [control, hint] : earlyHints_) hints_->SetHint(control, QString::fromLatin1(hint));
  earlyHints_.clear();
  return hintLabel_;
}

void CSettingsDialog::SetHint(QWidget* control, const char* hint) {
  if (!control) return;
  // A hint given before the hint line is built waits for it.
  if (!hints_)
    earlyHints_.emplace_back(control, hint);
  else
    hints_->SetHint(control, QString::fromLatin1(hint));
}

void CSettingsDialog::AddOkCancel(const QRect& ok, const QRect& cancel) {
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  platform::SetControlId(ok_, 1);
  ok_->setGeometry(ok);
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  platform::SetControlId(cancel_, 2);
  cancel_->setGeometry(cancel);
  // With auto-default left on, Cancel would take the Enter key from OK while it has the focus.
  cancel_->setAutoDefault(false);
  connect(ok_, &QPushButton::clicked, this, &CSettingsDialog::OnOK);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void CSettingsDialog::UpdateOkButton() {
  if (!ok_) return;
  ok_->setEnabled(edits_.AllUsable());
  ok_->setToolTip(edits_.ToolTip());
}

// The edits are tested again for a call that does not come through the enabled button. Apply comes
// after both tests, so a refusal leaves the dialog open with nothing applied.
void CSettingsDialog::OnOK() {
  if (ok_ && !edits_.AllUsable()) return;
  if (!CanApply()) return;
  Apply();
  accept();
}

// ---- bar lists -------------------------------------------------------------------

void CSettingsDialog::SetBarLists(const BarLists& lists) {
  // Call this once for a set of widgets: a second call would connect the same buttons again, and
  // one click would run its handler twice.
  bars_ = lists;
  connect(bars_.add, &QPushButton::clicked, this, &CSettingsDialog::OnAddBar);
  connect(bars_.remove, &QPushButton::clicked, this, &CSettingsDialog::OnRemoveBar);
  connect(bars_.all, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // OnAddBar works on the current item, so the one double-clicked is made current first. The
    // item must not be used after the call, because refilling the lists deletes it.
    bars_.all->setCurrentItem(item);
    OnAddBar();
  });
  connect(bars_.use, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    bars_.use->setCurrentItem(item);
    OnRemoveBar();
  });
}

CSettingsDialog::BarLists CSettingsDialog::AddBarLists(QWidget* parent, const BarListPlaces& places, int* barInUse,
                                                       std::function<void()> changed) {
  BarLists lists;
  lists.all = new QListWidget(parent);
  platform::SetControlId(lists.all, places.allId);
  lists.all->setGeometry(places.all);
  lists.use = new QListWidget(parent);
  platform::SetControlId(lists.use, places.useId);
  lists.use->setGeometry(places.use);
  lists.add = new QPushButton(QStringLiteral(">"), parent);
  platform::SetControlId(lists.add, places.addId);
  lists.add->setGeometry(places.add);
  lists.remove = new QPushButton(QStringLiteral("<"), parent);
  platform::SetControlId(lists.remove, places.removeId);
  lists.remove->setGeometry(places.remove);
  // Kept as a pointer, not copied: the array needs BAR_COUNT entries and must live as long as the
  // lists are used. The lists stay empty until FillBarLists runs.
  lists.barInUse = barInUse;
  lists.changed = std::move(changed);
  SetHint(lists.all, "Double click or Pick bar diameter and click > button to add to available list.");
  SetHint(lists.use, "Double click or Pick bar diameter and click < button to remove from available list.");
  SetBarLists(lists);
  return lists;
}

// Shows each diameter in exactly one list, chosen by its flag, and keeps the order of the bar
// table in both. Without a flag array it does nothing, so it can be called before the lists are
// set.
void CSettingsDialog::FillBarLists() {
  if (!bars_.barInUse) return;
  bars_.all->clear();
  bars_.use->clear();
  for (int i = 0; i < BAR_COUNT; ++i)
    (bars_.barInUse[i] ? bars_.use : bars_.all)->addItem(QString::number(BarDiameters[i]));
}

namespace {

// Index in the bar table of the diameter a list item shows, or -1.
int BarIndexOf(const QListWidgetItem* item) {
  if (!item) return -1;
  // Reads back the number FillBarLists wrote as the item's text, so a change to that text, such as
  // an added unit, would break the match.
  const int diameter = item->text().toInt();
  for (int i = 0; i < BAR_COUNT; ++i)
    if (BarDiameters[i] == diameter) return i;
  return -1;
}

}  // namespace

void CSettingsDialog::OnAddBar() {
  const int i = BarIndexOf(bars_.all->currentItem());
  if (i < 0) return;
  bars_.barInUse[i] = 1;
  FillBarLists();
  // Called last, so the callback finds both the flags and the lists already up to date.
  if (bars_.changed) bars_.changed();
}

void CSettingsDialog::OnRemoveBar() {
  const int i = BarIndexOf(bars_.use->currentItem());
  if (i < 0 || bars_.use->count() <= 1) return;  // the last diameter in use stays
  bars_.barInUse[i] = 0;
  FillBarLists();
  if (bars_.changed) bars_.changed();
}

// ---- report name -------------------------------------------------------------------

bool CSettingsDialog::ReportNameUsable(const QString& typed, const char* current, std::size_t size) {
  const std::string name = typed.trimmed().toStdString();
  // The size counts UTF-8 bytes, so an accented letter takes two or more, and the strict
  // comparison leaves room for the terminating null.
  if (IsReportFileName(name) && name.size() < size) return true;
  platform::ShowMessage("\"" + name +
                        "\" is not a usable design result file name.\nA plain file name without blanks or "
                        "folders is needed; the name \"" +
                        std::string(current) + "\" is kept.");
  return false;
}

// ---- "Read..." -----------------------------------------------------------------------

bool CSettingsDialog::ReadSettingsFromProject(const std::function<bool(shell::SessionReader&)>& read,
                                              const std::function<void()>& shown,
                                              std::optional<shell::SessionBlockKind> kind) {
  platform::FileDialogService* files = platform::FileDialogs();
  if (!files) return false;
  std::optional<std::string> chosen =
      files->OpenFile("Open Template Project", "Project Files(*.kpj)|*.kpj|All Files(*.*)|*.*||", "kpj", "Settings");
  // A cancelled file dialog ends here without a message and with the settings as they were.
  if (!chosen) return false;
  std::optional<std::string> session = shell::TemplateSessionPath(*chosen);
  std::ifstream in;
  std::error_code ec;
  // On some platforms a directory opens as a stream and fails only when read, so it is ruled out
  // first; ec keeps the test from throwing. With no session path the stream stays closed and ends
  // in the same message.
  if (session && !std::filesystem::is_directory(*session, ec)) in.open(*session, std::ios::binary);
  if (!in.is_open()) {
    platform::ShowMessage("Varek saved data file open failed!\nData may not have been saved from previous session.");
    return false;
  }
  // With a kind, ReadOneBlock runs read for that block; without one, read gets a reader on the
  // stream from its start.
  if (kind) {
    shell::ReadOneBlock(in, *kind, read);
  } else {
    shell::SessionReader reader(in);
    read(reader);
  }
  // A caller that passes shown takes over the refresh of the controls from Reset; the OK button is
  // updated after either.
  if (shown)
    shown();
  else
    Reset();
  UpdateOkButton();
  return true;
}

}  // namespace pages
