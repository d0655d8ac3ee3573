#include <QApplication>
#include <clocale>

#include "app.h"
#include "desktop_services.h"
#include "sheet_pages.h"
#include "widgets.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::UseProgramFont();
  QApplication::setApplicationName(QStringLiteral("Varek"));
  // Qt adopts the user's locale; numbers in files and reports keep a decimal point.
  std::setlocale(LC_NUMERIC, "C");
  platform::InstallDesktopServices();
  shell::CVarekApp app;
  app.makePages = pages::MakeSheetPages;
  app.InitInstance();
  return 0;
}
