/*
 * Shows a fixed-size white dialog with a drawn picture centred in it. The derived constructors
 * supply only the caption, the size in dialog units and the picture; the base class does the
 * sizing and painting. Each paint event shifts the painter to the centred corner, wraps it as a
 * device context and runs the picture's draw function.
 */
#include "nomenclature_dialogs.h"

#include <QPainter>
#include <algorithm>

#include "qpainter_dc.h"
#include "widgets.h"

namespace pages {

CNomenclatureDlg::CNomenclatureDlg(QWidget* page, const QString& caption, int widthDlu, int heightDlu,
                                   const NomenclaturePicture& picture)
    : QDialog(page), picture_(picture) {
  setWindowTitle(caption);
  // Never smaller than the picture, so that none of it is cut off.
  setFixedSize(std::max(platform::DluX(widthDlu), picture.width), std::max(platform::DluY(heightDlu), picture.height));
  // White behind the picture, as the bitmap's own background.
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
}

QPoint CNomenclatureDlg::PictureOrigin() const {
  // Neither offset is negative, because the fixed size is at least the picture's: a width of 700
  // with a 640 picture gives x = 30.
  return QPoint((width() - picture_.width) / 2, (height() - picture_.height) / 2);
}

void CNomenclatureDlg::PaintPicture(DeviceContext& dc) const {
  // The previous text colour and background mode are kept and put back below, since a caller may
  // go on using dc.
  COLORREF text = dc.SetTextColor(RGB(0, 0, 0));
  int mode = dc.SetBkMode(TRANSPARENT);
  picture_.draw(dc);
  dc.SetTextColor(text);
  dc.SetBkMode(mode);
}

void CNomenclatureDlg::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.translate(PictureOrigin());
  QPainterDC dc(&painter);
  PaintPicture(dc);
}

// Changing window flags hides a widget already on screen, so this is done before the dialog is
// first shown.
CBeamNomenDlg::CBeamNomenDlg(QWidget* page)
    : CNomenclatureDlg(page, QStringLiteral("Beam Nomenclature"), 467, 182, kBeamNomenclature) {
  // Stays above the other windows while the user works on the page.
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

CColumnNomemDlg::CColumnNomemDlg(QWidget* page)
    : CNomenclatureDlg(page, QStringLiteral("Column Nomenclature"), 465, 327, kColumnNomenclature) {}

CFootNomenDlg::CFootNomenDlg(QWidget* page)
    : CNomenclatureDlg(page, QStringLiteral("Footing Nomenclature"), 435, 298, kFootingNomenclature) {}

CCombinedFootingNomenDlg::CCombinedFootingNomenDlg(QWidget* page)
    : CNomenclatureDlg(page, QStringLiteral("Combined Footing Nomenclature"), 443, 298,
                       kCombinedFootingNomenclature) {}

CSlabNomenDlg::CSlabNomenDlg(QWidget* page)
    : CNomenclatureDlg(page, QStringLiteral("Slab Nomenclature"), 420, 314, kSlabNomenclature) {}

}  // namespace pages
