// The main window: six pages in a fixed order and the buttons "Save", "Exit",
// "About" and Help.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "preserved_block.h"
#include "property_page.h"
#include "session_block.h"

namespace shell {

enum SheetButtonId { ID_SAVE = 1 /* IDOK */, ID_EXIT = 2 /* IDCANCEL */, ID_HELP_BUTTON = 9, ID_ABOUT = 12321 };
enum { SHEET_PAGE_COUNT = 6 };

// Tab texts and help ids of the six pages, in sheet order.
struct SheetPageInfo {
  const char* caption;
  int helpId;
};
extern const SheetPageInfo kSheetPages[SHEET_PAGE_COUNT];

class CVarekSheet : public QDialog {
  Q_OBJECT
 public:
  // pages: the six pages in sheet order; an empty slot gets an empty frame
  // with the page's tab text and help id.
  explicit CVarekSheet(const QString& caption,
                       std::array<CPropertyPage*, SHEET_PAGE_COUNT> pages = {},
                       QWidget* parent = nullptr);

  CPropertyPage* Page(int index) const;
  int ActiveIndex() const;
  void SetActivePage(int index);
  QTabWidget* Tabs() const { return tabs_; }
  QPushButton* Button(int id) const;

  // The session blocks of the pages that have one, in page order, then a
  // preserved block for each kind that no page provides: a Save writes those
  // back as they were read at start, so no block is ever dropped.
  std::vector<SessionBlock*> SessionBlocks() const;

  // The whole session was read at start: the new-session flag is cleared and
  // every block is told (SessionBlock::SessionLoaded). Not for a
  // settings-only (template) read.
  void SessionLoaded();

  int IsNewSession() const { return newSession_; }
  void SetNewSession(int flag) { newSession_ = flag; }

  // Writes the design session; installed by the program (the sheet stays open).
  std::function<void(CVarekSheet&)> saveHandler;

  void OnAbout();
  void OnHelp();
  void OnSave();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Activate(int index);

  QTabWidget* tabs_;
  std::array<CPropertyPage*, SHEET_PAGE_COUNT> pages_{};
  std::vector<std::unique_ptr<PreservedBlock>> preserved_;
  QPushButton* save_;
  QPushButton* exit_;
  QPushButton* about_;
  QPushButton* help_;
  int newSession_ = 1;
};

}  // namespace shell
