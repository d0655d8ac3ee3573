// The nomenclature dialogs: one modeless dialog per page that closes with its
// page, and the slab's modal one.
#include <QApplication>

#include "beam_fixture.h"
#include "dialog_fixture.h"
#include "nomenclature/nomenclature_dialogs.h"

using namespace pages;

class NomenclatureTest : public BeamPageTest, public DialogScript {};

TEST_F(NomenclatureTest, BeamButtonOpensOneDialogAndReopensAfterClosing) {
  EXPECT_EQ(page->Nomenclature(), nullptr);
  page->Control<QPushButton>(IDC_BEAM_NOMENCLATURE)->click();
  QDialog* first = page->Nomenclature();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(dynamic_cast<CBeamNomenDlg*>(first), nullptr);
  EXPECT_EQ(first->windowTitle().toStdString(), "Beam Nomenclature");
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->isModal());
  page->OnNomenclature();  // a second press leaves the open one alone
  EXPECT_EQ(page->Nomenclature(), first);
  // Counting the page's child dialogs also catches a second dialog that was created while
  // Nomenclature() still returned the first.
  EXPECT_EQ(page->findChildren<CBeamNomenDlg*>().size(), 1);

  first->close();
  // A deletion put off with deleteLater waits for an event loop, and none runs here, so it is
  // delivered by hand before the pointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(page->Nomenclature(), nullptr);
  page->OnNomenclature();
  ASSERT_NE(page->Nomenclature(), nullptr);
  EXPECT_TRUE(page->Nomenclature()->isVisible());
}

TEST_F(NomenclatureTest, ModelessDialogNeverOutlivesItsPage) {
  page->OnNomenclature();
  // QPointer turns null when its object is destroyed, so it can still be tested once the page is
  // gone; a plain pointer would dangle.
  QPointer<QDialog> open = page->Nomenclature();
  ASSERT_FALSE(open.isNull());
  page.reset();
  EXPECT_TRUE(open.isNull());
}

TEST_F(NomenclatureTest, DialogsOfTwoPagesAreOpenTogether) {
  CBeamPage other;
  page->OnNomenclature();
  // The template argument picks the dialog, so a beam page can show the column one, and the title
  // tells the two apart.
  other.ShowNomenclature<CColumnNomemDlg>();
  ASSERT_NE(page->Nomenclature(), nullptr);
  ASSERT_NE(other.Nomenclature(), nullptr);
  EXPECT_NE(page->Nomenclature(), other.Nomenclature());
  EXPECT_EQ(other.Nomenclature()->windowTitle().toStdString(), "Column Nomenclature");
}

TEST_F(NomenclatureTest, SlabDialogIsModal) {
  std::string title;
  // Set up before the modal run, which returns only once the dialog has ended; the title is copied
  // out while the dialog exists.
  Answer<CSlabNomenDlg>([&](CSlabNomenDlg& d) {
    title = d.windowTitle().toStdString();
    return int(QDialog::Rejected);
  });
  page->RunNomenclature<CSlabNomenDlg>();
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(title, "Slab Nomenclature");
  EXPECT_EQ(page->Nomenclature(), nullptr);
}
