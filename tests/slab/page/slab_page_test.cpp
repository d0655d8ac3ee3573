// The Slab page as a form and through its commands: controls, hints, lists,
// the Design button and its tool tip, Design in three unit systems, Save
// withdrawn by every change, a stopped Design, the report and the session
// block through the page, and the drawing of the page.
#include <QGroupBox>
#include <QPushButton>
#include <filesystem>
#include <sstream>

#include "modal.h"
#include "nomenclature/nomenclature_dialogs.h"
#include "printer_provider.h"
#include "recording_dc.h"
#include "slab/slab_block.h"
#include "slab_page_fixture.h"
#include "validated_edits.h"

using namespace pages;

TEST_F(SlabPageTest, ControlsHaveTheirIdsKindsAndHints) {
  {  // the kinds by their plain names, within this block only
    using enum ControlKind;
    ExpectControls({
        {IDC_SLAB_CONCRETE, List},
        {IDC_SLAB_STEEL, List},
        {IDC_SLAB_SHORT_BARS, List},
        {IDC_SLAB_LONG_BARS, List},
        {IDC_SLAB_ID, Name},
        {IDC_SLAB_SHORT_SPAN, Input},
        {IDC_SLAB_LONG_SPAN, Input},
        {IDC_SLAB_THICKNESS, Input},
        {IDC_SLAB_COVER, Input},
        {IDC_SLAB_LIVE, Input},
        {IDC_SLAB_FLOOR_FINISH, Input},
        {IDC_SLAB_PARTITION, Input},
        {IDC_SLAB_WPC, Input},
        {IDC_SLAB_EXTRA, Input},
        {IDC_SLAB_SELF_WEIGHT, Result},
        {IDC_SLAB_PSF, Input},
        {IDC_SLAB_SHORT_NEG_AST, Result},
        {IDC_SLAB_SHORT_POS_AST, Result},
        {IDC_SLAB_LONG_NEG_AST, Result},
        {IDC_SLAB_LONG_POS_AST, Result},
        {IDC_SLAB_SHORT_NEG_ACTUAL, Result},
        {IDC_SLAB_SHORT_POS_ACTUAL, Result},
        {IDC_SLAB_LONG_NEG_ACTUAL, Result},
        {IDC_SLAB_LONG_POS_ACTUAL, Result},
        {IDC_SLAB_SHORT_NEG_SPACING, Shown},
        {IDC_SLAB_SHORT_POS_SPACING, Shown},
        {IDC_SLAB_LONG_NEG_SPACING, Shown},
        {IDC_SLAB_LONG_POS_SPACING, Shown},
        {IDC_SLAB_DEFLECTION, AnyButton},
        {IDC_SLAB_DESIGN, AnyButton},
        {IDC_SLAB_SAVE, AnyButton},
        {IDC_SLAB_OUTPUT, AnyButton},
        {IDC_SLAB_REDRAW, AnyButton},
        {IDC_SLAB_SETTINGS, AnyButton},
        {IDC_SLAB_NOMENCLATURE, AnyButton},
        {IDC_SLAB_FRAME, Frame},
        {IDC_SLAB_INPUT_FRAME, Frame},
        {IDC_SLAB_PANEL_GROUP, Frame},
    });
  }
  // The nine panel cases of IS 456 Table 26, in order.
  const char* const panels[9] = {"Interior Panel",
                                 "One Short Edge Discontinuous",
                                 "One Long Edge Discontinuous",
                                 "Two Adjacent Edges Discontinuous",
                                 "Two Short Edges Discontinuous",
                                 "Two Long Edges Discontinuous",
                                 "Three Edges Discontinuous (One Long Edge Continuous)",
                                 "Three Edges Discontinuous (One Short Edge Continuous)",
                                 "Four Edges Discontinuous"};
  for (int i = 0; i < 9; ++i) {
    auto* radio = page->Control<QRadioButton>(IDC_SLAB_PANEL_FIRST + i);
    ASSERT_NE(radio, nullptr) << i;
    EXPECT_EQ(radio->text().toStdString(), panels[i]);
  }
  EXPECT_TRUE(page->Control<QRadioButton>(IDC_SLAB_PANEL_FIRST)->isChecked());
}

TEST_F(SlabPageTest, InitialisationShowsTheStartValuesAndLists) {
  EXPECT_EQ(Text(IDC_SLAB_ID), "S1");
  EXPECT_EQ(Text(IDC_SLAB_THICKNESS), "125");
  EXPECT_EQ(Text(IDC_SLAB_COVER), "20");
  EXPECT_EQ(Text(IDC_SLAB_PSF), "1.5");
  EXPECT_EQ(Text(IDC_SLAB_SHORT_SPAN), "0");
  EXPECT_EQ(List(IDC_SLAB_CONCRETE)->count(), 6);
  EXPECT_EQ(List(IDC_SLAB_CONCRETE)->currentText().toStdString(), "M15");
  EXPECT_EQ(List(IDC_SLAB_STEEL)->currentText().toStdString(), "F415");
  ASSERT_EQ(List(IDC_SLAB_SHORT_BARS)->count(), 9);  // 8 .. 28 mm in use
  EXPECT_EQ(List(IDC_SLAB_LONG_BARS)->itemText(8).toStdString(), "28");
  EXPECT_TRUE(page->Control<QCheckBox>(IDC_SLAB_DEFLECTION)->isChecked());
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  EXPECT_FALSE(page->RedrawButton()->isEnabled());
  // Activation: the help topic and the caption with the unit name.
  page->OnSetActive();
  EXPECT_EQ(page->Control<QGroupBox>(IDC_SLAB_INPUT_FRAME)->title().toStdString(),
            "Design Input (Newton - Milimeter (N-mm))");
}

// The tool tip names the first unusable edit in the order identifier, long
// span, long-span spacings, short span, short-span spacings, cover, extra,
// floor finish, live, partition, thickness, W.P.C, factor. Each pair in that
// order: the earlier one empty, the later one out of range.
TEST_F(SlabPageTest, DesignToolTipOrder) {
  const int order[] = {IDC_SLAB_LONG_SPAN, IDC_SLAB_SHORT_SPAN, IDC_SLAB_COVER, IDC_SLAB_EXTRA,
                       IDC_SLAB_FLOOR_FINISH, IDC_SLAB_LIVE, IDC_SLAB_PARTITION, IDC_SLAB_THICKNESS,
                       IDC_SLAB_WPC, IDC_SLAB_PSF};
  Type(IDC_SLAB_PSF, QStringLiteral("1"));
  const int outOfRange = page->DesignToolTipId();
  EXPECT_NE(outOfRange, 203);
  Type(IDC_SLAB_PSF, QStringLiteral("1.5"));
  EXPECT_EQ(page->DesignToolTipId(), 203);
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    const QString earlier = Edit(order[i])->text(), later = Edit(order[i + 1])->text();
    Type(order[i + 1], order[i + 1] == IDC_SLAB_PSF ? QStringLiteral("1") : QStringLiteral("-1"));
    const int laterTip = page->DesignToolTipId();
    Type(order[i], QString());
    const int earlierTip = page->DesignToolTipId();
    EXPECT_NE(earlierTip, laterTip) << i;
    EXPECT_FALSE(page->DesignButton()->isEnabled());
    Type(order[i], earlier);
    EXPECT_EQ(page->DesignToolTipId(), laterTip) << i;
    Type(order[i + 1], later);
    EXPECT_EQ(page->DesignToolTipId(), 203) << i;
  }
  // The identifier comes first, and at most 7 characters are accepted.
  Type(IDC_SLAB_ID, QStringLiteral("S234567"));
  EXPECT_TRUE(page->DesignButton()->isEnabled());
  Type(IDC_SLAB_ID, QStringLiteral("S2345678"));
  Type(IDC_SLAB_LONG_SPAN, QString());
  const int idTip = page->DesignToolTipId();
  Type(IDC_SLAB_ID, QStringLiteral("S1"));
  EXPECT_NE(page->DesignToolTipId(), idTip);
  EXPECT_EQ(page->DesignButton()->toolTip(), page->DesignToolTip());
}

// The worked interior panel 3.5 x 4.5 m typed in each unit system: the
// same results in millimetres, the self weight in the typed units.
TEST_F(SlabPageTest, DesignOfTheWorkedPanelInThreeUnitSystems) {
  const double selfWeight[3] = {3.75, 0.00375, 0.0375};
  for (int u : {UNITS_N_MM, UNITS_KN_M, UNITS_KG_CM}) {
    TypePanel(3.5, 4.5, u);
    page->OnDesign();
    ASSERT_TRUE(Messages().empty()) << Messages()[0];
    EXPECT_NEAR(Value(IDC_SLAB_SELF_WEIGHT), selfWeight[u], 1e-6 * selfWeight[u]) << u;
    EXPECT_NEAR(Value(IDC_SLAB_SHORT_NEG_AST), 219, 1.5) << u;
    // 180 mm2 needed, 8 mm bars laid at 275: 50.27 x 1000 / 275 = 182.8.
    EXPECT_NEAR(Value(IDC_SLAB_SHORT_POS_ACTUAL), 182.78, 0.01) << u;
    EXPECT_EQ(Text(IDC_SLAB_SHORT_NEG_SPACING), "225") << u;
    EXPECT_EQ(Text(IDC_SLAB_SHORT_POS_SPACING), "275") << u;
    EXPECT_EQ(Text(IDC_SLAB_LONG_NEG_SPACING), "275") << u;
    EXPECT_EQ(Text(IDC_SLAB_LONG_POS_SPACING), "275") << u;
    EXPECT_TRUE(page->SaveButton()->isEnabled());
    EXPECT_TRUE(page->RedrawButton()->isEnabled());
    EXPECT_EQ(SlabData.Lx, 3500);
    EXPECT_EQ(SlabData.Ly, 4500);
  }
  // Long span typed first: the same panel.
  TypePanel(4.5, 3.5);
  page->OnDesign();
  EXPECT_EQ(SlabData.Lx, 3500);
  EXPECT_EQ(Text(IDC_SLAB_SHORT_NEG_SPACING), "225");
  // A ratio of exactly 2 is designed one-way: an interior panel is a span of
  // a continuous slab with steel over its long edges, none along them; a
  // panel whose long edges are discontinuous has no support steel.
  TypePanel(3.0, 6.0);
  Type(IDC_SLAB_THICKNESS, 200);
  page->OnDesign();
  ASSERT_TRUE(Messages().empty());
  EXPECT_TRUE(page->Outcome().oneWay);
  EXPECT_GT(Value(IDC_SLAB_SHORT_NEG_AST), 0);
  EXPECT_GT(Value(IDC_SLAB_SHORT_NEG_SPACING), 0);
  EXPECT_EQ(Text(IDC_SLAB_LONG_NEG_AST), "0");
  EXPECT_EQ(LabelText(IDC_SLAB_CORNER_FULL), "none");
  PickPanel(5);
  page->OnDesign();
  ASSERT_TRUE(Messages().empty());
  EXPECT_EQ(Text(IDC_SLAB_SHORT_NEG_AST), "0");
  EXPECT_EQ(Text(IDC_SLAB_SHORT_NEG_SPACING), "0");
}

// The corner steel and the shear below the drawing: shown after a Design,
// cleared by a stopped one.
TEST_F(SlabPageTest, CornerSteelAndShearShown) {
  EXPECT_EQ(LabelText(IDC_SLAB_SHEAR), "");
  TypePanel(3.5, 4.2);
  PickPanel(3);  // two adjacent edges discontinuous
  page->OnDesign();
  ASSERT_TRUE(Messages().empty());
  EXPECT_EQ(LabelText(IDC_SLAB_CORNER_FULL), SlabCornerText(page->Outcome(), true));
  EXPECT_EQ(LabelText(IDC_SLAB_CORNER_FULL).rfind("1 corner: 159 mm", 0), 0u);
  EXPECT_EQ(LabelText(IDC_SLAB_CORNER_HALF).rfind("2 corners: 79 mm", 0), 0u);
  EXPECT_EQ(LabelText(IDC_SLAB_SHEAR), SlabShearText(page->Outcome()));
  EXPECT_NE(LabelText(IDC_SLAB_SHEAR), "");
  Type(IDC_SLAB_THICKNESS, 70);
  page->OnDesign();
  for (int id : {IDC_SLAB_CORNER_FULL, IDC_SLAB_CORNER_HALF, IDC_SLAB_SHEAR}) EXPECT_EQ(LabelText(id), "") << id;
}

// Save is withdrawn by every change of an input, a list or the panel case,
// and at the start of every Design; a stopped Design clears the results and
// the drawing.
TEST_F(SlabPageTest, SaveWithdrawnAndStoppedDesignCleared) {
  struct Change {
    const char* what;
    void (*apply)(SlabPageTest&);
  } changes[] = {
      {"span", [](SlabPageTest& t) { t.Type(IDC_SLAB_SHORT_SPAN, 3600); }},
      {"load", [](SlabPageTest& t) { t.Type(IDC_SLAB_WPC, 0.0005); }},
      {"identifier", [](SlabPageTest& t) { t.Type(IDC_SLAB_ID, QStringLiteral("S9")); }},
      {"concrete", [](SlabPageTest& t) { t.Pick(IDC_SLAB_CONCRETE, 2); }},
      {"bars", [](SlabPageTest& t) { t.Pick(IDC_SLAB_LONG_BARS, 1); }},
      {"panel", [](SlabPageTest& t) { t.PickPanel(3); }},
      {"deflection", [](SlabPageTest& t) { t.page->Control<QCheckBox>(IDC_SLAB_DEFLECTION)->click(); }},
  };
  for (const auto& c : changes) {
    TypePanel(3.5, 4.5);
    page->OnDesign();
    ASSERT_TRUE(page->SaveButton()->isEnabled()) << c.what;
    c.apply(*this);
    EXPECT_FALSE(page->SaveButton()->isEnabled()) << c.what;
  }
  // A Design that stops: its message, no results, nothing drawn, no Save.
  TypePanel(3.5, 4.5);
  page->OnDesign();
  ASSERT_TRUE(page->SaveButton()->isEnabled());
  Type(IDC_SLAB_THICKNESS, 70);
  page->OnDesign();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Insufficient slab thickness.\n\nIncrease the slab thickness and try again.");
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  EXPECT_FALSE(page->RedrawButton()->isEnabled());
  EXPECT_EQ(Text(IDC_SLAB_SHORT_NEG_AST), "0");
  EXPECT_EQ(Text(IDC_SLAB_SHORT_NEG_SPACING), "0");
  RecordingDC dc;
  page->PaintDrawing(dc);
  EXPECT_TRUE(dc.calls.empty());
  // A zero thickness and the spacing step: their messages.
  ClearMessages();
  Type(IDC_SLAB_THICKNESS, 0);
  page->OnDesign();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Slab thickness is zero.\nPlease enter valid value and continue."});
}

TEST_F(SlabPageTest, DrawingOfTheDesignedPanelStaysInItsFrame) {
  RecordingDC never;
  page->PaintDrawing(never);
  EXPECT_TRUE(never.calls.empty());
  TypePanel(3.5, 4.5);
  page->OnDesign();
  RecordingDC dc;
  page->PaintDrawing(dc);
  ASSERT_FALSE(dc.calls.empty());
  const DrawingFrame f = page->Frame();
  for (const auto& c : dc.calls)
    for (const auto& p : c.points) {
      EXPECT_GE(p.x, f.rect.left - 2);
      EXPECT_LE(p.x, f.rect.right + 2);
      EXPECT_GE(p.y, f.rect.top - 2);
      EXPECT_LE(p.y, f.rect.bottom + 2);
    }
  EXPECT_EQ(LiveGdiObjectCount(), 0);
}

TEST_F(SlabPageTest, SaveWritesTheReportOnceAndTellsAFailure) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  TypePanel(3.5, 4.5);
  page->OnDesign();
  page->OnSave();
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  page->OnSave();  // withdrawn: nothing more
  const std::string text = testing_support::ReadFile(dir / "SlabOutput.txt");
  EXPECT_EQ(text.find("SLAB DESIGN"), text.rfind("SLAB DESIGN"));
  // A report that cannot be opened: told, and Save stays available.
  page->OnDesign();
  theProject.ProjectDirectory = dir / "gone";
  page->OnSave();
  EXPECT_EQ(Messages(), std::vector<std::string>{"File open failed!\nOpening " + dir / "gone/SlabOutput.txt" +
                                               " failed: No such file or directory."});
  EXPECT_TRUE(page->SaveButton()->isEnabled());
}

TEST_F(SlabPageTest, SessionBlockThroughThePage) {
  TypePanel(3.5, 4.5);
  Type(IDC_SLAB_ID, QStringLiteral("P2"));
  PickPanel(4);
  page->OnDesign();
  std::ostringstream out;
  shell::SessionWriter writer(out);
  page->WriteBlock(writer);
  ASSERT_TRUE(writer.ok());

  // A second page reads it back: inputs shown, nothing drawn until a Design.
  pages::CSlabPage other;
  other.InitDialog();
  std::istringstream in(out.str());
  shell::SessionReader reader(in);
  ASSERT_TRUE(other.ReadBlock(reader, 0));
  EXPECT_EQ(other.Control<QLineEdit>(IDC_SLAB_ID)->text().toStdString(), "P2");
  EXPECT_EQ(other.Control<QLineEdit>(IDC_SLAB_LONG_SPAN)->text().toStdString(), "4500");
  EXPECT_TRUE(other.Control<QRadioButton>(IDC_SLAB_PANEL_FIRST + 4)->isChecked());
  EXPECT_STREQ(SlabId, "P2");
  EXPECT_FALSE(other.SaveButton()->isEnabled());
  // After the session has been read at start nothing is drawn until a Design.
  EXPECT_FALSE(Paint()->calls.empty());
  ASSERT_TRUE(ReadBlock(out.str()));
  page->SessionLoaded();
  EXPECT_TRUE(Paint()->calls.empty());
}

// A saved thickness and load factor that the edits refuse come back as saved
// and keep Design disabled.
TEST_F(SlabPageTest, ValuesRefusedByTheirEditsReadBackAsSaved) {
  TypePanel(3.5, 4.5);
  ExpectRefusedValuesReadBack({{IDC_SLAB_THICKNESS, "-150"}, {IDC_SLAB_PSF, "1.2"}});
}

TEST_F(SlabPageTest, DoubleClickInTheMiddleThirdPrintsThePage) {
  testing_support::TempDir dir;
  platform::PdfPrinterProvider pdf(dir / "slab.pdf");
  platform::SetPrinterProvider(&pdf);
  TypePanel(3.5, 4.5);
  page->OnDesign();
  const QRect frame = page->Control<QWidget>(IDC_SLAB_FRAME)->geometry();
  page->PrintFromDoubleClick(frame.topLeft() + QPoint(2, 2));  // outside the middle
  EXPECT_TRUE(pdf.dialogs.empty());
  page->PrintFromDoubleClick(frame.center());
  ASSERT_EQ(pdf.dialogs.size(), 1u);
  EXPECT_EQ(pdf.dialogs[0].orientation, platform::DMORIENT_LANDSCAPE);
  EXPECT_GT(testing_support::ReadFile(dir / "slab.pdf").size(), 1000u);
  platform::SetPrinterProvider(nullptr);
}

// The slab's nomenclature dialog is modal: the page waits until it closes.
TEST_F(SlabPageTest, NomenclatureRunsModally) {
  int runs = 0;
  platform::SetModalRunner([&runs](QDialog& d) {
    ++runs;
    EXPECT_NE(dynamic_cast<CSlabNomenDlg*>(&d), nullptr);
    return int(QDialog::Rejected);
  });
  page->Control<QPushButton>(IDC_SLAB_NOMENCLATURE)->click();
  platform::SetModalRunner(nullptr);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(page->Nomenclature(), nullptr);  // nothing left open
}

// On the screen, Design, Redraw and another panel designed leave nothing of
// the page as it stood before them.
TEST_F(SlabPageTest, DesignRedrawAndAnotherPanelLeaveTheScreenAsAFreshPaint) {
  TypePanel(3.5, 4.5);
  ExpectScreenFreshAfterEach({{"Design", [&] { page->OnDesign(); }},
                              {"Redraw", [&] { page->OnRedraw(); }},
                              {"one-way panel", [&] {
                                 TypePanel(3.0, 6.0);
                                 page->OnDesign();
                               }}});
}
