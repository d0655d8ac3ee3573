// The nomenclature dialogs: one modeless dialog per page that closes with its
// page, the slab's modal one, and the symbols each picture labels.
#include <QApplication>

#include "beam_fixture.h"
#include "dialog_fixture.h"
#include "nomenclature/nomenclature_dialogs.h"
#include "recording_dc.h"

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
  EXPECT_EQ(page->findChildren<CBeamNomenDlg*>().size(), 1);

  first->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(page->Nomenclature(), nullptr);
  page->OnNomenclature();
  ASSERT_NE(page->Nomenclature(), nullptr);
  EXPECT_TRUE(page->Nomenclature()->isVisible());
}

TEST_F(NomenclatureTest, ModelessDialogNeverOutlivesItsPage) {
  page->OnNomenclature();
  QPointer<QDialog> open = page->Nomenclature();
  ASSERT_FALSE(open.isNull());
  page.reset();
  EXPECT_TRUE(open.isNull());
}

TEST_F(NomenclatureTest, DialogsOfTwoPagesAreOpenTogether) {
  CBeamPage other;
  page->OnNomenclature();
  other.ShowNomenclature<CColumnNomemDlg>();
  ASSERT_NE(page->Nomenclature(), nullptr);
  ASSERT_NE(other.Nomenclature(), nullptr);
  EXPECT_NE(page->Nomenclature(), other.Nomenclature());
  EXPECT_EQ(other.Nomenclature()->windowTitle().toStdString(), "Column Nomenclature");
}

TEST_F(NomenclatureTest, SlabDialogIsModal) {
  std::string title;
  Answer<CSlabNomenDlg>([&](CSlabNomenDlg& d) {
    title = d.windowTitle().toStdString();
    return int(QDialog::Rejected);
  });
  page->RunNomenclature<CSlabNomenDlg>();
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(title, "Slab Nomenclature");
  EXPECT_EQ(page->Nomenclature(), nullptr);
}

TEST(NomenclaturePictures, EverySymbolIsLabelledInsideThePicture) {
  struct Case {
    NomenclaturePicture picture;
    std::vector<std::string> symbols;
  } cases[] = {
      {kBeamNomenclature, {"Span", "b", "D", "Left Section", "Mid Section", "Right Section", "Mu", "Vu", "Tu"}},
      {kColumnNomenclature,
       {"b", "D", "y", "z", "P", "Mz", "My", "Effective length", "Unsupported length", "Cover b", "Cover D"}},
      {kFootingNomenclature,
       {"Lz", "Ly", "Z - Dim", "Y - Dim", "Z - Offset", "Y - Offset", "Depth", "Edge thickness", "P", "Mz", "My", "Q1",
        "Q2", "Q3", "Q4"}},
      {kCombinedFootingNomenclature,
       {"Column 1", "Column 2", "Distance 1-2", "Projection", "Width", "Depth", "Connecting beam"}},
      {kSlabNomenclature,
       {"Lx", "Ly", "1 Interior Panel", "2 One Short Edge", "3 One Long Edge", "4 Two Adjacent Edges",
        "5 Two Short Edges", "6 Two Long Edges", "7 Three Edges Discont.", "(One Long Edge Continuous)",
        "8 Three Edges Discont.", "(One Short Edge Continuous)", "9 Four Edges", "Discontinuous"}},
  };
  for (const auto& c : cases) {
    RecordingDC dc;
    c.picture.draw(dc);
    std::vector<std::string> texts;
    for (const auto& call : dc.Of(DrawCall::Text)) {
      texts.push_back(call.text);
      for (const auto& p : call.points) {
        EXPECT_GE(p.x, 0) << call.text;
        EXPECT_LE(p.x, c.picture.width) << call.text;
        EXPECT_GE(p.y, 0) << call.text;
        EXPECT_LE(p.y, c.picture.height) << call.text;
      }
    }
    for (const auto& s : c.symbols)
      EXPECT_NE(std::find(texts.begin(), texts.end(), s), texts.end()) << c.picture.width << ": " << s;
    EXPECT_EQ(LiveGdiObjectCount(), 0);
  }
}
