#include "desktop_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdlib>

#include "services.h"

namespace platform {

namespace {

class QtMessageService : public MessageService {
 public:
  int Show(const std::string& text, const std::string& title, unsigned style) override {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    switch (style & MB_ICONMASK) {
      case MB_ICONSTOP:
        box.setIcon(QMessageBox::Critical);
        break;
      case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
      case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
      case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
      default:
        break;
    }
    struct Button {
      QMessageBox::StandardButton qt;
      int id;
    };
    std::vector<Button> buttons;
    switch (style & MB_TYPEMASK) {
      case MB_OKCANCEL:
        buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        break;
      case MB_ABORTRETRYIGNORE:
        buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        break;
      case MB_YESNOCANCEL:
        buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
      case MB_YESNO:
        buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        break;
      case MB_RETRYCANCEL:
        buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
        break;
      case MB_SAVEDONTSAVECANCEL:
        buttons = {{QMessageBox::Save, IDYES}, {QMessageBox::Discard, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
      default:
        buttons = {{QMessageBox::Ok, IDOK}};
        break;
    }
    QMessageBox::StandardButtons set;
    for (const auto& b : buttons) set |= b.qt;
    box.setStandardButtons(set);
    box.setDefaultButton(buttons.front().qt);
    if (QAbstractButton* discard = box.button(QMessageBox::Discard)) discard->setText(QStringLiteral("Don't Save"));
    int answer = box.exec();
    for (const auto& b : buttons)
      if (answer == b.qt) return b.id;
    // Closing the box counts as its cancel button, or its only button.
    for (const auto& b : buttons)
      if (b.id == IDCANCEL) return IDCANCEL;
    return buttons.size() == 1 ? buttons.front().id : IDCANCEL;
  }
};

class QtFileDialogService : public FileDialogService {
 public:
  std::optional<std::string> OpenFile(const std::string& title, const std::string& filters,
                                      const std::string& defaultExt,
                                      const std::string& defaultName) override {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(QtFileFilters(filters));
    if (!defaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(defaultExt));
    if (!defaultName.empty()) dialog.selectFile(QString::fromStdString(defaultName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
  }
};

// Reports open in the program named by VAREK_EDITOR when it is set, else in
// the desktop's handler for text files. The path is one argument: no shell
// ever sees it.
class QtEditorService : public EditorService {
 public:
  bool Open(const std::string& path) override {
    const char* editor = std::getenv("VAREK_EDITOR");
    if (editor && *editor) return StartDetached(editor, {path});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
};

}  // namespace

void QtHelpService::ShowTopic(int contextId) {
  QWidget* over = QApplication::activeModalWidget();
  if (window_ && window_->parentWidget() != over) {
    window_->setParent(over, Qt::Window);  // hides it; shown again below
  }
  if (!window_) {
    auto* window = new QDialog(over, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowTitle(QStringLiteral("Varek Help"));
    auto* layout = new QVBoxLayout(window);
    browser_ = new QTextBrowser(window);
    browser_->setOpenLinks(true);
    layout->addWidget(browser_);
    window->resize(640, 520);
    window_ = window;
  }
  QString path = HelpTopicPath(contextId);
  if (QFileInfo::exists(path))
    browser_->setSource(QUrl::fromLocalFile(path));
  else
    browser_->setHtml(QStringLiteral("<p>No help topic %1 is installed.</p>").arg(contextId));
  window_->show();
  window_->raise();
  window_->activateWindow();
}

QString QtFileFilters(const std::string& filters) {
  QStringList parts = QString::fromStdString(filters).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    QString name = parts[i];
    // Qt reads the patterns from the parentheses of the name.
    int open = name.indexOf('(');
    if (open >= 0) name = name.left(open).trimmed();
    out << QStringLiteral("%1 (%2)").arg(name, patterns);
  }
  return out.join(QStringLiteral(";;"));
}

QString HelpTopicPath(int contextId) {
  return QString::fromStdString(AppFolder()) + QStringLiteral("Help/%1.html").arg(contextId);
}

void InstallDesktopServices() {
  static QtMessageService messages;
  static QtFileDialogService files;
  static QtHelpService help;
  static QtEditorService editor;
  SetMessageService(&messages);
  SetFileDialogService(&files);
  SetHelpService(&help);
  SetEditorService(&editor);
}

}  // namespace platform
