#include "printer_provider.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

PrinterProvider* g_provider = nullptr;

class QPrinterDevice : public PrinterDevice {
 public:
  explicit QPrinterDevice(std::unique_ptr<QPrinter> printer, std::vector<std::string>* names = nullptr)
      : printer_(std::move(printer)), names_(names) {}
  QPaintDevice* Device() override { return printer_.get(); }
  void SetDocumentName(const QString& name) override {
    printer_->setDocName(name);
    if (names_) names_->push_back(name.toStdString());
  }

 private:
  std::unique_ptr<QPrinter> printer_;
  std::vector<std::string>* names_;
};

PrintSettings SettingsOf(const QPrinter& printer) {
  PrintSettings s;
  s.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE
                                                                                 : DMORIENT_PORTRAIT;
  s.color = printer.colorMode() == QPrinter::Color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
  switch (printer.duplex()) {
    case QPrinter::DuplexLongSide:
      s.duplex = DMDUP_VERTICAL;
      break;
    case QPrinter::DuplexShortSide:
      s.duplex = DMDUP_HORIZONTAL;
      break;
    default:
      s.duplex = DMDUP_SIMPLEX;
      break;
  }
  s.quality = static_cast<short>(printer.resolution());
  return s;
}

}  // namespace

void ApplyPrintSettings(QPrinter& printer, const PrintSettings& s) {
  if (s.orientation == DMORIENT_PORTRAIT) printer.setPageOrientation(QPageLayout::Portrait);
  if (s.orientation == DMORIENT_LANDSCAPE) printer.setPageOrientation(QPageLayout::Landscape);
  if (s.color == DMCOLOR_MONOCHROME) printer.setColorMode(QPrinter::GrayScale);
  if (s.color == DMCOLOR_COLOR) printer.setColorMode(QPrinter::Color);
  if (s.duplex == DMDUP_SIMPLEX) printer.setDuplex(QPrinter::DuplexNone);
  if (s.duplex == DMDUP_VERTICAL) printer.setDuplex(QPrinter::DuplexLongSide);
  if (s.duplex == DMDUP_HORIZONTAL) printer.setDuplex(QPrinter::DuplexShortSide);
  // Positive qualities are dots per inch; the named ones pick from the
  // printer's resolutions, the highest for high quality.
  if (s.quality > 0) {
    printer.setResolution(s.quality);
  } else if (s.quality < 0) {
    const QList<int> resolutions = QPrinterInfo(printer).supportedResolutions();
    if (!resolutions.isEmpty()) {
      int pick = resolutions.first();
      for (int r : resolutions) {
        if (s.quality == DMRES_HIGH ? r > pick : r < pick) pick = r;
      }
      printer.setResolution(pick);
    }
  }
}

std::optional<PrintSettings> QtPrinterProvider::DefaultPrinterSettings() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return std::nullopt;
  QPrinter printer(info, QPrinter::HighResolution);
  return SettingsOf(printer);
}

PrintDialogResult QtPrinterProvider::ShowPrintDialog(const PrintSettings& settings) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  auto printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                               : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  ApplyPrintSettings(*printer, settings);
  QPrintDialog dialog(printer.get());
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  PrintDialogResult result;
  if (dialog.exec() != QDialog::Accepted) return result;
  result.accepted = true;
  if (printer->isValid()) result.printer = std::make_unique<QPrinterDevice>(std::move(printer));
  return result;
}

PrintDialogResult QtPrinterProvider::ShowFilePrintDialog(const PrintSettings& settings) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QDir::home().filePath(QStringLiteral("Varek.pdf")));
  ApplyPrintSettings(*printer, settings);
  QPrintDialog dialog(printer.get());
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  PrintDialogResult result;
  if (dialog.exec() != QDialog::Accepted) return result;
  result.accepted = true;
  if (printer->isValid() && !printer->outputFileName().isEmpty())
    result.printer = std::make_unique<QPrinterDevice>(std::move(printer));
  return result;
}

std::optional<PrintSettings> PdfPrinterProvider::DefaultPrinterSettings() {
  if (!hasDefaultPrinter) return std::nullopt;
  return defaults;
}

PrintDialogResult PdfPrinterProvider::ShowPrintDialog(const PrintSettings& settings) {
  dialogs.push_back(settings);
  return Answer(settings);
}

PrintDialogResult PdfPrinterProvider::ShowFilePrintDialog(const PrintSettings& settings) {
  fileDialogs.push_back(settings);
  return Answer(settings);
}

PrintDialogResult PdfPrinterProvider::Answer(const PrintSettings& settings) {
  PrintDialogResult result;
  result.accepted = confirm;
  if (!confirm || !openPrinter) return result;
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(path));
  ApplyPrintSettings(*printer, PrintSettings{settings.orientation, settings.color, settings.duplex, 0});
  result.printer = std::make_unique<QPrinterDevice>(std::move(printer), &documentNames);
  return result;
}

void SetPrinterProvider(PrinterProvider* provider) { g_provider = provider; }

PrinterProvider& Printers() {
  static QtPrinterProvider desktop;
  return g_provider ? *g_provider : desktop;
}

}  // namespace platform
