#include "app.h"

#include "modal.h"
#include "open_project_dialog.h"
#include "project_record.h"
#include "session_file.h"
#include "textfile.h"
#include "pictures.h"
#include "version.h"

namespace shell {

CVarekApp::CVarekApp(std::string lockName) : guard_(std::move(lockName)) {}

void CVarekApp::InitInstance() {
  // First of all, so that every way into the program has it: a save beyond
  // the file-size limit fails and is told instead of ending the process.
  platform::IgnoreFileSizeSignal();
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

  int choice = startDialog ? startDialog() : RunStartDialog();
  if (choice < 0) {
    sheet_.reset();
    return;
  }

  // One writer per project: a second program (this user's or another's, on
  // this machine or another sharing the folder) is told who has the project
  // open and kept out, so that neither saves over the other's work.
  if (!theProject.ProjectDirectory.empty() &&
      !projectLock_.Acquire(theProject.ProjectDirectory + "/" + theProject.ProjectName + ".lock")) {
    const std::string project = "The project \"" + theProject.ProjectName + "\"";
    if (!projectLock_.Problem().empty())
      platform::ShowMessage(project + " cannot be opened: " + projectLock_.Problem() + ".", MB_OK | MB_ICONWARNING,
                            "Varek");
    else
      platform::ShowMessage(project + " is open in Varek by " + projectLock_.Holder() +
                                ".\nIt can be opened when that session has ended.",
                            MB_OK | MB_ICONWARNING, "Varek");
    sheet_.reset();
    return;
  }
  // A lock that another user's program left when it ended is no one's now;
  // the user hears of it (that session's unsaved work is gone with it).
  if (!projectLock_.Stale().empty())
    platform::ShowMessage("The project \"" + theProject.ProjectName + "\" was left open by " + projectLock_.Stale() +
                              ", whose program has ended without closing it.\nIt is open here now.",
                          MB_OK | MB_ICONINFORMATION, "Varek");

  sheet_->setWindowIcon(ProgramIcon());
  std::vector<SessionBlock*> blocks = sheet_->SessionBlocks();
  session_ = SessionMemory{};
  if (choice == 1) {
    if (LoadSession(blocks, &session_)) sheet_->SessionLoaded();
  } else {
    LoadTemplateSession(blocks);
  }
  // Save writes the whole session and keeps the sheet open, also when the
  // save failed (the message is shown by the save itself).
  sheet_->saveHandler = [this](CVarekSheet& sheet) { return SaveSession(sheet.SessionBlocks(), &session_); };
  sheet_->sessionText = [this](CVarekSheet& sheet) { return SessionText(sheet.SessionBlocks(), &session_); };
  sheet_->MarkSessionSaved();
  if (prepareSheet) prepareSheet(*sheet_);

  // The instance lock is held while the sheet shows; an instance that showed
  // its sheet since the check at start keeps this one out.
  if (!guard_.Acquire()) {
    platform::ShowMessage("One Instance of Varek is already running!", MB_OK | MB_ICONINFORMATION, "Varek");
  } else {
    platform::RunModal(*sheet_);
    guard_.Release();
  }
  projectLock_.Release();
  sheet_.reset();
}

}  // namespace shell
