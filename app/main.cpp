#include <QApplication>
#include <clocale>

#include "app.h"
#include "beam/beam_page.h"
#include "footing/footing_page.h"
#include "desktop_services.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varek"));
  // Qt adopts the user's locale; numbers in files and reports keep a decimal point.
  std::setlocale(LC_NUMERIC, "C");
  platform::InstallDesktopServices();
  shell::CVarekApp app;
  app.makePages = [] {
    std::array<shell::CPropertyPage*, shell::SHEET_PAGE_COUNT> pages{};
    pages[0] = new pages::CBeamPage;
    pages[3] = new pages::CFootingPage;
    return pages;
  };
  app.InitInstance();
  return 0;
}
