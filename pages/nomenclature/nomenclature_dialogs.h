// The five nomenclature dialogs: a labelled picture of a member's symbols,
// drawn in code (nomenclature_drawing.h) centred in the dialog. Each is
// constructed with its page as parent, so it is closed and destroyed with the
// page. The beam, column, isolated-footing and combined-footing dialogs are
// modeless (CMemberPage::ShowNomenclature<D>() keeps at most one per page);
// the slab's is modal (CMemberPage::RunNomenclature<CSlabNomenDlg>()).
#pragma once

#include <QDialog>

#include "nomenclature_drawing.h"

namespace pages {

class CNomenclatureDlg : public QDialog {
  Q_OBJECT
 public:
  // size in dialog units; the picture in pixels.
  CNomenclatureDlg(QWidget* page, const QString& caption, int widthDlu, int heightDlu,
                   const NomenclaturePicture& picture);
  const NomenclaturePicture& Picture() const { return picture_; }
  // The picture's top-left corner in the dialog (centred).
  QPoint PictureOrigin() const;
  // Draws the picture into dc at the picture's own coordinates.
  void PaintPicture(DeviceContext& dc) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  NomenclaturePicture picture_;
};

class CBeamNomenDlg : public CNomenclatureDlg {
  Q_OBJECT
 public:
  explicit CBeamNomenDlg(QWidget* page);
};

class CColumnNomemDlg : public CNomenclatureDlg {
  Q_OBJECT
 public:
  explicit CColumnNomemDlg(QWidget* page);
};

class CFootNomenDlg : public CNomenclatureDlg {
  Q_OBJECT
 public:
  explicit CFootNomenDlg(QWidget* page);
};

class CCombinedFootingNomenDlg : public CNomenclatureDlg {
  Q_OBJECT
 public:
  explicit CCombinedFootingNomenDlg(QWidget* page);
};

class CSlabNomenDlg : public CNomenclatureDlg {
  Q_OBJECT
 public:
  explicit CSlabNomenDlg(QWidget* page = nullptr);
};

}  // namespace pages
