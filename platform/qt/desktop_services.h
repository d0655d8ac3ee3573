// Installs the desktop implementations of the service seams (message boxes,
// file dialogs, help window, text editor) for the running Qt application.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "services.h"

class QTextBrowser;

namespace platform {

void InstallDesktopServices();

// Converts the program's filter text "Name (*.a)|*.a|All (*.*)|*.*||"
// into the name filters of a Qt file dialog.
QString QtFileFilters(const std::string& filters);

// The file of a help topic: Help/<id>.html in the program's folder.
QString HelpTopicPath(int contextId);

// One help window for the whole run, showing the topic asked for. Asked for
// while a modal dialog runs (the start dialog, the wizard, a settings
// dialog), the window belongs to that dialog: it stands above it and takes
// input, where a window of its own would stay behind, blocked.
class QtHelpService : public HelpService {
 public:
  void ShowTopic(int contextId) override;
  QWidget* Window() const { return window_; }

 private:
  QPointer<QWidget> window_;  // gone with the dialog it belonged to
  QTextBrowser* browser_ = nullptr;
};

}  // namespace platform
