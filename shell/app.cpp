#include "app.h"

#include "modal.h"
#include "open_project_dialog.h"
#include "session.h"
#include "pictures.h"
#include "version.h"

namespace shell {

CVarekApp::CVarekApp(std::string lockName) : guard_(std::move(lockName)) {}

void CVarekApp::InitInstance() {
  std::array<CPropertyPage*, SHEET_PAGE_COUNT> pages{};
  if (makePages) pages = makePages();
  sheet_ = std::make_unique<CVarekSheet>(QString::fromLatin1(kSheetCaption), pages);

  // Another instance showing its sheet holds the lock; one still in its start
  // dialog does not, and a second instance then starts normally.
  if (!guard_.Acquire()) {
    platform::ShowMessage("One Instance of Varek is already running!", MB_OK | MB_ICONINFORMATION,
                          "Varek");
    sheet_.reset();
    return;
  }
  guard_.Release();

  appFolder_ = platform::AppFolder();
  helpPath_ = appFolder_ + "Help/";

  int choice = startDialog ? startDialog() : RunStartDialog();
  if (choice < 0) {
    sheet_.reset();
    return;
  }

  sheet_->setWindowIcon(ProgramIcon());
  std::vector<SessionBlock*> blocks = sheet_->SessionBlocks();
  if (choice == 1) {
    if (LoadSession(blocks)) sheet_->SessionLoaded();
  } else {
    LoadTemplateSession(blocks);
  }
  // Save writes the whole session and keeps the sheet open, also when the
  // save failed (the message is shown by the save itself).
  sheet_->saveHandler = [](CVarekSheet& sheet) { SaveSession(sheet.SessionBlocks()); };
  if (prepareSheet) prepareSheet(*sheet_);

  // The lock is held while the sheet shows.
  guard_.Acquire();
  platform::RunModal(*sheet_);
  guard_.Release();
  sheet_.reset();
}

}  // namespace shell
