#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "printer_provider.h"
#include "widgets.h"

namespace testing_support {
void InstallCleanState();
}

namespace {

// No test may open the desktop print dialog: unless a test installs its own
// printer provider, asking for a printer fails the test.
class NoDialogPrinters : public platform::PrinterProvider {
 public:
  std::optional<platform::PrintSettings> DefaultPrinterSettings() override {
    return platform::PrintSettings{};
  }
  platform::PrintDialogResult ShowPrintDialog(const platform::PrintSettings&) override {
    ADD_FAILURE() << "a test asked for the print dialog without a printer provider";
    return {};
  }
  platform::PrintDialogResult ShowFilePrintDialog(const platform::PrintSettings&) override {
    ADD_FAILURE() << "a test asked for the print dialog without a printer provider";
    return {};
  }
};

class InstallPrinters : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    static NoDialogPrinters printers;
    platform::SetPrinterProvider(&printers);
  }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  platform::UseProgramFont();
  // Qt adopts the user's locale; files must be written with a decimal point.
  std::setlocale(LC_NUMERIC, "C");
  ::testing::InitGoogleTest(&argc, argv);
  testing_support::InstallCleanState();
  ::testing::UnitTest::GetInstance()->listeners().Append(new InstallPrinters);
  return RUN_ALL_TESTS();
}
