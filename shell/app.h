// The application: refuses a second instance, locates the program folder and
// its help, and runs the main sheet.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "property_page.h"
#include "services.h"
#include "session_file.h"
#include "sheet.h"

namespace shell {

class CVarekApp {
 public:
  // lockName names the single-instance lock (tests use their own).
  explicit CVarekApp(std::string lockName = "varek");

  // The whole run: the single-instance check, the start dialog, the project's
  // lock (a project open elsewhere is told and not opened), the session (the
  // whole session of an opened project, the template's settings for a new
  // one), then the sheet. Returns when the sheet has closed, at once when
  // another instance shows its sheet, or when the start dialog is left.
  void InitInstance();

  // The folder of the program, ending in "/".
  std::string AppFolder() const { return appFolder_; }

  // Builds the sheet's pages; set by the program (each page comes with its own
  // module), empty slots get empty frames.
  std::function<std::array<CPropertyPage*, SHEET_PAGE_COUNT>()> makePages;
  // Called with the sheet after the session was read, before it runs.
  std::function<void(CVarekSheet&)> prepareSheet;
  // The start dialog; returns 1 for an opened project, 0 for a new one, -1 on
  // Exit. Tests replace it.
  std::function<int()> startDialog;

  CVarekSheet* Sheet() const { return sheet_.get(); }
  platform::InstanceGuard& Guard() { return guard_; }

 private:
  platform::InstanceGuard guard_;
  platform::ProjectLock projectLock_;  // on "<project folder>/<project name>.lock"
  std::string appFolder_;
  std::unique_ptr<CVarekSheet> sheet_;
  // The session file as read or last saved, and its damaged blocks kept as read.
  SessionMemory session_;
};

}  // namespace shell
