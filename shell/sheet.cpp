#include "sheet.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShortcut>
#include <QVBoxLayout>

#include "about_dialog.h"
#include "modal.h"
#include "session_file.h"
#include "services.h"
#include "widgets.h"

namespace shell {

const SheetPageInfo kSheetPages[SHEET_PAGE_COUNT] = {
    {"     Beam Design     ", 1002},
    {"     Column Design     ", 1003},
    {"     Slab Design     ", 1004},
    {"     Isolated Footing Design     ", 1005},
    {"     Combine Footing Design     ", 1006},
    {"     Project Information     ", 1007},
};

CVarekSheet::CVarekSheet(const QString& caption, std::array<CPropertyPage*, SHEET_PAGE_COUNT> pages,
                         QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(caption);
  setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  // All six tabs stay in view: the sheet is as wide as its tab texts.
  tabs_->setUsesScrollButtons(false);
  tabs_->setElideMode(Qt::ElideNone);
  layout->addWidget(tabs_);
  for (int i = 0; i < SHEET_PAGE_COUNT; ++i) {
    CPropertyPage* page = pages[i];
    if (!page) page = new CPropertyPage(QString::fromLatin1(kSheetPages[i].caption), kSheetPages[i].helpId);
    pages_[i] = page;
    tabs_->addTab(page, page->Caption());
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  save_ = new QPushButton(QStringLiteral("Save"), this);
  exit_ = new QPushButton(QStringLiteral("Exit"), this);
  about_ = new QPushButton(QStringLiteral("About"), this);
  help_ = new QPushButton(QStringLiteral("Help"), this);
  platform::SetControlId(save_, ID_SAVE);
  platform::SetControlId(exit_, ID_EXIT);
  platform::SetControlId(about_, ID_ABOUT);
  platform::SetControlId(help_, ID_HELP_BUTTON);
  // No default button: Enter in a page never saves the session; a Save is
  // always a deliberate click (or Enter/Space on the focused Save button).
  // Not even one made at show time: a dialog makes its first auto-default
  // button the default when it is shown.
  for (QPushButton* b : {save_, exit_, about_, help_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  for (QPushButton* b : {save_, exit_, about_, help_}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(save_, &QPushButton::clicked, this, &CVarekSheet::OnSave);
  // "Exit" closes the sheet without saving.
  connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
  connect(about_, &QPushButton::clicked, this, &CVarekSheet::OnAbout);
  connect(help_, &QPushButton::clicked, this, &CVarekSheet::OnHelp);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, &CVarekSheet::OnHelp);
  connect(tabs_, &QTabWidget::currentChanged, this, &CVarekSheet::Activate);

  // Blocks that no page provides are kept as read.
  for (int kind = static_cast<int>(SessionBlockKind::Beam); kind <= static_cast<int>(SessionBlockKind::CombinedFooting);
       ++kind) {
    bool provided = false;
    for (CPropertyPage* page : pages_)
      if (auto* block = dynamic_cast<SessionBlock*>(page))
        provided = provided || static_cast<int>(block->Kind()) == kind;
    if (!provided) preserved_.push_back(std::make_unique<PreservedBlock>(static_cast<SessionBlockKind>(kind)));
  }

  // The first page is active from the start.
  Activate(0);
}

CPropertyPage* CVarekSheet::Page(int index) const {
  return index >= 0 && index < SHEET_PAGE_COUNT ? pages_[index] : nullptr;
}

int CVarekSheet::ActiveIndex() const { return tabs_->currentIndex(); }

void CVarekSheet::SetActivePage(int index) { tabs_->setCurrentIndex(index); }

QPushButton* CVarekSheet::Button(int id) const {
  switch (id) {
    case ID_SAVE:
      return save_;
    case ID_EXIT:
      return exit_;
    case ID_ABOUT:
      return about_;
    case ID_HELP_BUTTON:
      return help_;
  }
  return nullptr;
}

std::vector<SessionBlock*> CVarekSheet::SessionBlocks() const {
  std::vector<SessionBlock*> blocks;
  for (CPropertyPage* page : pages_)
    if (auto* block = dynamic_cast<SessionBlock*>(page)) blocks.push_back(block);
  for (const auto& block : preserved_) blocks.push_back(block.get());
  return blocks;
}

void CVarekSheet::SessionLoaded() {
  newSession_ = 0;
  for (SessionBlock* block : SessionBlocks()) block->SessionLoaded();
}

void CVarekSheet::Activate(int index) {
  if (CPropertyPage* page = Page(index)) page->OnSetActive();
}

void CVarekSheet::OnSave() {
  if (saveHandler && saveHandler(*this)) {
    MarkSessionSaved();
    if (CPropertyPage* page = Page(ActiveIndex()))
      page->ShowStatus(QStringLiteral("Design session saved in %1").arg(QString::fromStdString(SessionFilePath())));
  }
}

void CVarekSheet::MarkSessionSaved() {
  if (sessionText) savedText_ = sessionText(*this);
}

bool CVarekSheet::HasUnsavedChanges() { return sessionText && sessionText(*this) != savedText_; }

void CVarekSheet::reject() {
  if (HasUnsavedChanges()) {
    const int answer =
        platform::ShowMessage("Save changes to the design session?", MB_SAVEDONTSAVECANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
      // A failed save has told the user why; the sheet stays open with its work.
      if (!saveHandler || !saveHandler(*this)) return;
      MarkSessionSaved();
    }
  }
  QDialog::reject();
}

void CVarekSheet::OnHelp() { platform::ShowHelp(CurrentHelpId); }

void CVarekSheet::OnAbout() {
  CAboutDlg dialog(nullptr);
  platform::RunModal(dialog);
}

void CVarekSheet::keyPressEvent(QKeyEvent* event) {
  // Esc inside a page would end the program and lose the session: only Exit,
  // the close box and Alt+F4 close the sheet.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  // Enter presses the focused push button and nothing else: never a default
  // button (the dialog's own handling would press one), so Enter on Design,
  // on a list or after a message box never saves the session.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button && button->isEnabled() && button->isVisible() && !event->isAutoRepeat()) button->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace shell
