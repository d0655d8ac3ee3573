#include "printing.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "services.h"

namespace {

// The print-dialog record's size in the system's layout.
constexpr unsigned kPrintDialogSize = 66;

class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

bool GetDefaultPrinterDC(PRINTDLG* pd, PrinterDC* printer, short orientation, short color, short duplex,
                         short quality) {
  if (printer) *printer = nullptr;
  if (!pd || !printer) return false;
  *pd = PRINTDLG{};
  pd->lStructSize = kPrintDialogSize;
  pd->Flags = PD_RETURNDC | PD_NOSELECTION | PD_HIDEPRINTTOFILE;

  platform::PrinterProvider& printers = platform::Printers();
  const std::optional<platform::PrintSettings> defaults = printers.DefaultPrinterSettings();
  pd->devMode = defaults.value_or(platform::PrintSettings{});
  if (orientation != 0) pd->devMode.orientation = orientation;
  if (color != 0) pd->devMode.color = color;
  if (duplex != 0) pd->devMode.duplex = duplex;
  if (quality != 0) pd->devMode.quality = quality;

  if (!defaults) {
    // No default printer: the dialog still offers its PDF file printer, so the
    // page can be printed to a file. A cancelled or failed dialog is told.
    platform::PrintDialogResult answer = printers.ShowFilePrintDialog(pd->devMode);
    if (!answer.accepted || !answer.printer) {
      platform::ShowMessage("Cannot not get the default printer!");
      return false;
    }
    *printer = answer.printer.release();
    return true;
  }

  platform::PrintDialogResult answer = printers.ShowPrintDialog(pd->devMode);
  if (!answer.accepted) return false;
  // A confirmed dialog is reported as such even when no printer could be
  // opened: the page then tells the user, rather than printing nothing silently.
  *printer = answer.printer.release();
  return true;
}

bool PrintWindowImage(QWidget* window, PRINTDLG* /*pd*/, PrinterDC printer) {
  std::unique_ptr<platform::PrinterDevice> owned(printer);
  WaitCursor wait;
  if (!window) return false;
  // The picture comes from the widget's own painting, at the window's size.
  QImage picture(window->size(), QImage::Format_RGB888);
  if (picture.isNull()) return false;
  picture.fill(Qt::white);
  window->render(&picture);
  if (!owned || !owned->Device()) return true;

  owned->SetDocumentName("VAREK Printing");
  const QRect printable = owned->PrintableRect();
  QPainter painter;
  // A printer that refuses the document prints nothing; that is no failure
  // of the picture.
  if (painter.begin(owned->Device())) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(printable, picture);
    painter.end();
  }
  return true;
}

bool PrintWindowImage(WId window, PRINTDLG* pd, PrinterDC printer) {
  return PrintWindowImage(QWidget::find(window), pd, printer);
}
