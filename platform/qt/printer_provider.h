// The printer seam: where the program asks for a printer. The desktop
// provider shows Qt's print dialog for the default printer; tests install a
// provider that prints to a PDF file (or anything else) and never shows a
// dialog.
#pragma once

#include <QPaintDevice>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPrinter;

namespace platform {

// Printer settings that a caller can preset, in the system's device-mode
// values; 0 leaves the printer's own setting.
struct PrintSettings {
  short orientation = 0;  // 1 portrait, 2 landscape
  short color = 0;        // 1 monochrome, 2 colour
  short duplex = 0;       // 1 simplex, 2 long edge, 3 short edge
  short quality = 0;      // -1 draft .. -4 high, or dots per inch
  bool operator==(const PrintSettings&) const = default;
};
enum : short {
  DMORIENT_PORTRAIT = 1,
  DMORIENT_LANDSCAPE = 2,
  DMCOLOR_MONOCHROME = 1,
  DMCOLOR_COLOR = 2,
  DMDUP_SIMPLEX = 1,
  DMDUP_VERTICAL = 2,
  DMDUP_HORIZONTAL = 3,
  DMRES_DRAFT = -1,
  DMRES_LOW = -2,
  DMRES_MEDIUM = -3,
  DMRES_HIGH = -4
};

// A printer chosen in the print dialog, ready for one document.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // Where a painter draws the pages; painting begins the document and its
  // first page, ending the painter ends the document.
  virtual QPaintDevice* Device() = 0;
  // Names the document for the print queue (before painting begins).
  virtual void SetDocumentName(const QString& name) = 0;
  // The printable area in device pixels, origin at its top-left corner.
  QRect PrintableRect() {
    QPaintDevice* d = Device();
    return d ? QRect(0, 0, d->width(), d->height()) : QRect();
  }
};

// The answer of a print dialog: confirmed or not, and the printer when one
// could be opened.
struct PrintDialogResult {
  bool accepted = false;
  std::unique_ptr<PrinterDevice> printer;
};

class PrinterProvider {
 public:
  virtual ~PrinterProvider() = default;
  // The default printer's current settings; none when there is no default printer.
  virtual std::optional<PrintSettings> DefaultPrinterSettings() = 0;
  // Shows the print dialog for the default printer set up with settings.
  virtual PrintDialogResult ShowPrintDialog(const PrintSettings& settings) = 0;
  // Without a default printer: the print dialog with its PDF file printer, so
  // that a page can still be printed to a file.
  virtual PrintDialogResult ShowFilePrintDialog(const PrintSettings& settings) = 0;
};

// The desktop provider: the system's default printer and Qt's print dialog
// (no selection choice, no print-to-file box).
class QtPrinterProvider : public PrinterProvider {
 public:
  std::optional<PrintSettings> DefaultPrinterSettings() override;
  PrintDialogResult ShowPrintDialog(const PrintSettings& settings) override;
  PrintDialogResult ShowFilePrintDialog(const PrintSettings& settings) override;
};

// Applies the device-mode values of settings (those not 0) to a printer.
void ApplyPrintSettings(QPrinter& printer, const PrintSettings& settings);

// Prints to a PDF file instead of a printer, without any dialog; records
// what was asked.
class PdfPrinterProvider : public PrinterProvider {
 public:
  explicit PdfPrinterProvider(std::string path) : path(std::move(path)) {}
  std::string path;
  bool hasDefaultPrinter = true;
  bool confirm = true;         // the user presses Print
  bool openPrinter = true;     // a printer device can be had after confirming
  PrintSettings defaults{DMORIENT_PORTRAIT, DMCOLOR_COLOR, DMDUP_SIMPLEX, DMRES_MEDIUM};
  std::vector<PrintSettings> dialogs;       // settings of every dialog shown
  std::vector<PrintSettings> fileDialogs;   // ... of every dialog shown for printing to a file
  std::vector<std::string> documentNames;   // names given to the documents

  std::optional<PrintSettings> DefaultPrinterSettings() override;
  PrintDialogResult ShowPrintDialog(const PrintSettings& settings) override;
  PrintDialogResult ShowFilePrintDialog(const PrintSettings& settings) override;

 private:
  PrintDialogResult Answer(const PrintSettings& settings);
};

// nullptr restores the desktop provider.
void SetPrinterProvider(PrinterProvider* provider);
PrinterProvider& Printers();

}  // namespace platform
