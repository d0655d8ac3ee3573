/*
 * Drives the printing calls from the request for a printer to the finished page. Each test
 * installs its own provider with SetPrinterProvider, lets GetDefaultPrinterDC fill a PRINTDLG and
 * hand out a printer, and in most cases passes both to PrintWindowImage. The results are read back
 * from a PDF file, from an in-memory image or from the provider's record of its dialogs.
 * PrintWindowImage takes over the printer and deletes it, so a test that gets a printer but
 * doesn't print must delete it.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>

#include "printer_provider.h"
#include "printing.h"
#include "test_support.h"

namespace {

// A window whose left half is red and right half blue.
class TwoToneWindow : public QWidget {
 public:
  // The size must match the rectangles in paintEvent, which together cover exactly 100 x 50.
  TwoToneWindow() { resize(100, 50); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(0, 0, 50, 50, Qt::red);
    p.fillRect(50, 0, 50, 50, Qt::blue);
  }
};

// A printer whose page is an image.
class ImagePrinter : public platform::PrinterDevice {
 public:
  // Both pointers are borrowed. They must outlive the printer, because the tests look at the page
  // and the name after it has been deleted.
  ImagePrinter(QImage* page, QString* documentName) : page_(page), documentName_(documentName) {}
  QPaintDevice* Device() override { return page_; }
  void SetDocumentName(const QString& name) override { *documentName_ = name; }

 private:
  QImage* page_;
  QString* documentName_;
};

class ImagePrinterProvider : public platform::PrinterProvider {
 public:
  QImage page{400, 300, QImage::Format_RGB32};
  QString documentName;
  std::optional<platform::PrintSettings> DefaultPrinterSettings() override { return platform::PrintSettings{}; }
  platform::PrintDialogResult ShowPrintDialog(const platform::PrintSettings&) override {
    // A QImage of a given size starts with undefined pixels. White gives a known background, so a
    // pixel that was never printed can be told from red and blue.
    page.fill(Qt::white);
    return {true, std::make_unique<ImagePrinter>(&page, &documentName)};
  }
  platform::PrintDialogResult ShowFilePrintDialog(const platform::PrintSettings& s) override {
    return ShowPrintDialog(s);
  }
};

class PrintingTest : public ::testing::Test {};

TEST_F(PrintingTest, PrintsOneLandscapePageToPdf) {
  testing_support::TempDir dir;
  platform::PdfPrinterProvider pdf(dir / "page.pdf");
  platform::SetPrinterProvider(&pdf);
  TwoToneWindow window;

  PRINTDLG pd;
  PrinterDC printer = nullptr;
  ASSERT_TRUE(GetDefaultPrinterDC(&pd, &printer, DMORIENT_LANDSCAPE, DMCOLOR_COLOR, DMDUP_SIMPLEX, DMRES_HIGH));
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(pd.lStructSize, 66u);
  EXPECT_EQ(pd.Flags, PD_RETURNDC | PD_NOSELECTION | PD_HIDEPRINTTOFILE);
  ASSERT_EQ(pdf.dialogs.size(), 1u);
  // Landscape, colour, simplex and high resolution as numbers, in the order of the call's
  // arguments.
  EXPECT_EQ(pdf.dialogs[0], (platform::PrintSettings{2, 2, 1, -4}));
  EXPECT_TRUE(PrintWindowImage(&window, &pd, printer));
  EXPECT_EQ(pdf.documentNames, std::vector<std::string>{"VAREK Printing"});

  // Latin-1 turns each byte into one character, so the binary parts of the PDF can't upset the
  // text searches.
  const QString text = QString::fromLatin1(QByteArray::fromStdString(testing_support::ReadFile(pdf.path)));
  ASSERT_TRUE(text.startsWith("%PDF"));
  // The word boundary keeps the page tree's "/Type /Pages" out of the count.
  EXPECT_EQ(text.count(QRegularExpression("/Type\\s*/Page\\b")), 1);
  const QRegularExpressionMatch box =
      QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)").match(text);
  ASSERT_TRUE(box.hasMatch());
  EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());  // landscape
  EXPECT_TRUE(testing_support::TestServices().messages.shown.empty());
}

TEST_F(PrintingTest, PresetsOfZeroKeepThePrintersSettings) {
  testing_support::TempDir dir;
  platform::PdfPrinterProvider pdf(dir / "page.pdf");
  pdf.defaults = platform::PrintSettings{1, 1, 2, -3};
  platform::SetPrinterProvider(&pdf);
  PRINTDLG pd;
  PrinterDC printer = nullptr;
  // Only the orientation is preset. The zeros leave the other three defaults alone, so {1, 1, 2,
  // -3} becomes {2, 1, 2, -3}.
  ASSERT_TRUE(GetDefaultPrinterDC(&pd, &printer, 2, 0, 0, 0));
  EXPECT_EQ(pd.devMode, (platform::PrintSettings{2, 1, 2, -3}));
  EXPECT_EQ(pdf.dialogs.at(0), pd.devMode);
  delete printer;
}

TEST_F(PrintingTest, PictureFillsThePrintableAreaWithoutKeepingProportions) {
  ImagePrinterProvider provider;
  platform::SetPrinterProvider(&provider);
  TwoToneWindow window;  // 2:1 on a 4:3 page
  PRINTDLG pd;
  PrinterDC printer = nullptr;
  ASSERT_TRUE(GetDefaultPrinterDC(&pd, &printer, DMORIENT_LANDSCAPE, DMCOLOR_COLOR, DMDUP_SIMPLEX, DMRES_HIGH));
  EXPECT_TRUE(PrintWindowImage(&window, &pd, printer));
  EXPECT_EQ(provider.documentName, "VAREK Printing");
  const QImage& page = provider.page;
  auto at = [&](int x, int y) { return QColor(page.pixel(x, y)); };
  // Stretched to 400 pixels, the colours meet at x = 200, so 190 and 210 stay clear of any
  // blending at the seam. The corners prove the full height: with its proportions kept, the
  // picture would be 400 x 200 and could not reach both y = 0 and y = 299.
  for (QPoint p : {QPoint(0, 0), QPoint(0, 299), QPoint(190, 150)}) EXPECT_EQ(at(p.x(), p.y()), QColor(Qt::red)) << p.x() << "," << p.y();
  for (QPoint p : {QPoint(399, 0), QPoint(399, 299), QPoint(210, 150)}) EXPECT_EQ(at(p.x(), p.y()), QColor(Qt::blue)) << p.x() << "," << p.y();
}

// Without a default printer the print dialog is still offered, with its PDF
// file printer; only a cancelled or failed dialog ends in the message.
TEST_F(PrintingTest, NoDefaultPrinterOffersPrintingToAFile) {
  struct Case {
    const char* name;
    bool confirm, openPrinter, prints;
  };
  // Each failing case turns off one switch only, so confirmation and opening the printer are
  // tested separately.
  for (const Case& c : {Case{"printed to a file", true, true, true}, Case{"cancelled", false, true, false},
                        Case{"no file printer", true, false, false}}) {
    SCOPED_TRACE(c.name);
    // The message list is shared, so without this a case would also see the messages of the one
    // before.
    testing_support::TestServices().messages.shown.clear();
    testing_support::TempDir dir;
    platform::PdfPrinterProvider pdf(dir / "page.pdf");
    pdf.hasDefaultPrinter = false;
    pdf.confirm = c.confirm;
    pdf.openPrinter = c.openPrinter;
    platform::SetPrinterProvider(&pdf);
    PRINTDLG pd;
    PrinterDC printer = reinterpret_cast<PrinterDC>(&pd);  // cleared on a failure
    EXPECT_EQ(GetDefaultPrinterDC(&pd, &printer, DMORIENT_LANDSCAPE, 2, 1, -4), c.prints);
    // The ordinary dialog is skipped altogether; the single request goes to the file dialog.
    EXPECT_TRUE(pdf.dialogs.empty());
    ASSERT_EQ(pdf.fileDialogs.size(), 1u);
    EXPECT_EQ(pdf.fileDialogs[0].orientation, DMORIENT_LANDSCAPE) << "the page's presets reach the dialog";
    if (c.prints) {
      ASSERT_NE(printer, nullptr);
      TwoToneWindow window;
      EXPECT_TRUE(PrintWindowImage(&window, &pd, printer));
      EXPECT_TRUE(std::filesystem::exists(pdf.path));
      EXPECT_TRUE(testing_support::TestServices().messages.Texts().empty());
    } else {
      EXPECT_EQ(printer, nullptr);
      EXPECT_EQ(testing_support::TestServices().messages.Texts(),
                std::vector<std::string>{"Cannot not get the default printer!"});
      EXPECT_FALSE(std::filesystem::exists(pdf.path));
    }
  }
}

TEST_F(PrintingTest, CancelledOrUnopenedPrinter) {
  testing_support::TempDir dir;
  platform::PdfPrinterProvider pdf(dir / "page.pdf");
  platform::SetPrinterProvider(&pdf);
  PRINTDLG pd;
  PrinterDC printer = nullptr;
  pdf.confirm = false;
  // With a default printer present, cancelling returns false without a message, unlike the case
  // with no default printer.
  EXPECT_FALSE(GetDefaultPrinterDC(&pd, &printer, 2, 2, 1, -4));
  EXPECT_EQ(printer, nullptr);
  // Confirmed, but no printer could be opened: the caller learns of it (and
  // tells the user) instead of printing nothing without a word.
  pdf.confirm = true;
  pdf.openPrinter = false;
  // True doesn't promise a printer, so callers must also test the pointer for null.
  EXPECT_TRUE(GetDefaultPrinterDC(&pd, &printer, 2, 2, 1, -4));
  EXPECT_EQ(printer, nullptr);
  EXPECT_TRUE(testing_support::TestServices().messages.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(pdf.path));
}

TEST_F(PrintingTest, WindowWithoutAPictureFailsAndReleasesThePrinter) {
  ImagePrinterProvider provider;
  platform::SetPrinterProvider(&provider);
  QWidget empty;
  empty.resize(0, 0);
  PRINTDLG pd;
  PrinterDC printer = nullptr;
  ASSERT_TRUE(GetDefaultPrinterDC(&pd, &printer, 2, 2, 1, -4));
  EXPECT_FALSE(PrintWindowImage(&empty, &pd, printer));  // the printer is deleted (leak checker)
  // Still the white laid down when the dialog was shown, so nothing was drawn at this corner.
  EXPECT_EQ(QColor(provider.page.pixel(0, 0)), QColor(Qt::white));
}

}  // namespace
