// A page of the main sheet. Each page sets the help id when it becomes active.
#pragma once

#include <QString>
#include <QWidget>

namespace shell {

// The help context id of the active page, opened by the sheet's Help button
// and by F1: 1001 at start, then the id of the page last activated.
extern int CurrentHelpId;

class CPropertyPage : public QWidget {
  Q_OBJECT
 public:
  CPropertyPage(const QString& caption, int helpId, QWidget* parent = nullptr);
  QString Caption() const { return caption_; }
  int HelpId() const { return helpId_; }
  // Called each time the page becomes the active page.
  virtual void OnSetActive();
  // Writes a one-line status (e.g. where the session was saved) into the
  // page's message line; a page without one shows nothing.
  virtual void ShowStatus(const QString& text);

 private:
  QString caption_;
  int helpId_;
};

}  // namespace shell
