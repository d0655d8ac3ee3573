// The combined-footing page: its controls, the five footings and their
// columns, the buttons' enabling, Design end to end with the real Padsolve in
// each unit system, stale results after an input change, the settings
// dialog's working copies, and what a click repaints.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPaintEvent>
#include <QStyle>
#include <QTableWidget>
#include <cmath>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "cf_page_fixture.h"
#include "cf_session.h"
#include "tables.h"
#include "test_support.h"
#include "textfile.h"

using namespace pages;

namespace {

TEST_F(CfPageTest, ControlTable) {
  {  // the kinds by their plain names, within this block only
    using enum ControlKind;
    ExpectControls({
        {IDC_CF_CONCRETE, List},
        {IDC_CF_STEEL, List},
        {IDC_CF_FOOTINGS, List},
        {IDC_CF_TYPE, List},
        {IDC_CF_SECTIONS, List},
        {IDC_CF_NAME, Edit},
        {IDC_CF_RIGHT, Edit},
        {IDC_CF_WIDTH, Edit},
        {IDC_CF_DEPTH, Edit},
        {IDC_CF_BEAM_BREADTH, Edit},
        {IDC_CF_BEAM_DEPTH, Edit},
        {IDC_CF_COLUMN_ID, Edit},
        {IDC_CF_DISTANCE, Edit},
        {IDC_CF_LOAD, Edit},
        {IDC_CF_MOMENT, Edit},
        {IDC_CF_SOIL, Edit},
        {IDC_CF_PSF, Edit},
        {IDC_CF_ADD, Button},
        {IDC_CF_UPDATE, Button},
        {IDC_CF_DELETE, Button},
        {IDC_CF_SETTINGS, Button},
        {IDC_CF_DESIGN, Button},
        {IDC_CF_OUTPUT, Button},
        {IDC_CF_REDRAW, Button},
        {IDC_CF_DRAWING_VIEW, Button},
        {IDC_CF_FORCES_VIEW, Button},
        {IDC_CF_STEEL_VIEW, Button},
        {IDC_CF_DETAIL_VIEW, Button},
        {IDC_CF_NOMENCLATURE, Button},
        {IDC_CF_FRAME, Frame},
        {IDC_CF_INPUT_FRAME, Frame},
        {IDC_CF_COLUMNS, Table},
    });
  }
  // A new project: the first footing, no columns, soil value 8000, load factor 1.5.
  EXPECT_EQ(Text(IDC_CF_NAME), "NEW_CF1");
  EXPECT_EQ(Text(IDC_CF_SOIL), "8000");
  EXPECT_EQ(Text(IDC_CF_PSF), "1.5");
  EXPECT_EQ(List(IDC_CF_FOOTINGS)->count(), 5);
  EXPECT_EQ(List(IDC_CF_TYPE)->currentText().toStdString(), "Flat Slab");
  EXPECT_EQ(List(IDC_CF_CONCRETE)->currentText().toStdString(), "M20");
  EXPECT_FALSE(Edit(IDC_CF_BEAM_BREADTH)->isEnabled());
  EXPECT_FALSE(Button(IDC_CF_FORCES_VIEW)->isEnabled());
  EXPECT_EQ(page->HelpId(), 1006);
}

TEST_F(CfPageTest, FiveFootingsSwitchedAndRenamedKeepTheirColumns) {
  for (int i = 0; i < 5; ++i) {
    Pick(IDC_CF_FOOTINGS, i);
    Type(IDC_CF_WIDTH, 1000 + i);
    for (int c = 0; c <= i; ++c) AddColumn("K", 100 * (c + 1), i);
  }
  Pick(IDC_CF_FOOTINGS, 2);
  TypeName("RENAMED");
  for (int i = 0; i < 5; ++i) {
    Pick(IDC_CF_FOOTINGS, i);
    const cfoot::CFootData& f = page->Footings()[i];
    EXPECT_EQ(f.ColumnCount, i + 1) << i;
    EXPECT_EQ(f.Width, 1000 + i) << i;
    EXPECT_EQ(Text(IDC_CF_WIDTH), std::to_string(1000 + i));
    EXPECT_EQ(page->findChild<QTableWidget*>()->rowCount(), i + 1);
  }
  EXPECT_EQ(page->Footings()[2].Name, "RENAMED");
  EXPECT_EQ(List(IDC_CF_FOOTINGS)->itemText(2).toStdString(), "RENAMED");

  // An empty name and one that is not a file name keep the old name.
  Pick(IDC_CF_FOOTINGS, 1);
  for (const char* bad : {"", "a/b", "..", "a b"}) {
    TypeName(QString::fromLatin1(bad));
    EXPECT_EQ(page->Footings()[1].Name, "NEW_CF2") << bad;
    EXPECT_EQ(Text(IDC_CF_NAME), "NEW_CF2") << bad;
  }
  // Typing another footing's name switches to it and keeps both names.
  TypeName("RENAMED");
  EXPECT_EQ(CurrentCFoot, 2);
  EXPECT_EQ(page->Footings()[1].Name, "NEW_CF2");
  // A value its edit refuses is kept as typed when the footing is left, and
  // shows again when it comes back.
  Type(IDC_CF_WIDTH, "-3");
  Pick(IDC_CF_FOOTINGS, 0);
  EXPECT_EQ(page->Footings()[2].Width, -3);
  Pick(IDC_CF_FOOTINGS, 2);
  EXPECT_EQ(Text(IDC_CF_WIDTH), "-3");
  EXPECT_FALSE(Button(IDC_CF_DESIGN)->isEnabled());
}

TEST_F(CfPageTest, DesignNeedsTwoColumnsAndAddStopsAtTen) {
  Type(IDC_CF_WIDTH, 1500);
  Type(IDC_CF_DEPTH, 600);
  Type(IDC_CF_RIGHT, 500);
  AddColumn("A", 500, 1000);
  EXPECT_FALSE(Button(IDC_CF_DESIGN)->isEnabled());
  AddColumn("B", 500, 1000);
  EXPECT_TRUE(Button(IDC_CF_DESIGN)->isEnabled());
  for (int c = 2; c < 10; ++c) {
    EXPECT_TRUE(Button(IDC_CF_ADD)->isEnabled()) << c;
    AddColumn("X", 100, 1);
  }
  EXPECT_EQ(page->Footings()[0].ColumnCount, 10);
  EXPECT_FALSE(Button(IDC_CF_ADD)->isEnabled());
  page->OnAddColumn();  // even when asked, the eleventh is not added
  EXPECT_EQ(page->Footings()[0].ColumnCount, 10);
  // An invalid edit disables both.
  Type(IDC_CF_PSF, 1.2);
  EXPECT_FALSE(Button(IDC_CF_DESIGN)->isEnabled());
  // A zero distance is refused with its message.
  Type(IDC_CF_PSF, 1.5);
  page->OnDeleteColumn();
  page->OnColumnRowClick(9);
  page->OnDeleteColumn();
  ClearMessages();
  AddColumn("Z", 0, 1);
  EXPECT_EQ(page->Footings()[0].ColumnCount, 9);
  EXPECT_EQ(Messages(), std::vector<std::string>{kCfZeroDistance});
}

TEST_F(CfPageTest, ColumnsWithTheSameIdAreTakenByRow) {
  AddColumn("C1", 500, 10);
  AddColumn("C1", 700, 20);
  AddColumn("C1", 900, 30);
  page->OnColumnRowClick(1);
  EXPECT_EQ(Text(IDC_CF_DISTANCE), "700");
  Type(IDC_CF_DISTANCE, 750);
  page->OnUpdateColumn();
  const cfoot::CFootData& f = page->Footings()[0];
  EXPECT_EQ(f.Columns[0].Distance, 500);
  EXPECT_EQ(f.Columns[1].Distance, 750);
  EXPECT_EQ(f.Columns[2].Distance, 900);
  page->OnColumnRowClick(0);
  page->OnDeleteColumn();
  EXPECT_EQ(f.ColumnCount, 2);
  EXPECT_EQ(f.Columns[0].Distance, 750);
  EXPECT_FALSE(Button(IDC_CF_UPDATE)->isEnabled());
  page->OnDeleteColumn();  // no row selected: nothing but a refill
  EXPECT_EQ(f.ColumnCount, 2);
}

// Every value in the column list shows whole: a load of 1500000 N is never
// cut to "1500000.0..." (the list scrolls sideways instead).
TEST_F(CfPageTest, ColumnListShowsEveryValueWhole) {
  AddColumn("Column-A1", 12500.25, 1.5e6, -2.5e8);
  AddColumn("C2", 500, 10);
  auto* table = page->Control<QTableWidget>(IDC_CF_COLUMNS);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 2);
  const QFontMetrics metrics(table->font());
  // A cell's text stands inside the style's text margin on either side.
  const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
  for (int row = 0; row < table->rowCount(); ++row)
    for (int col = 0; col < table->columnCount(); ++col) {
      const QString text = table->item(row, col)->text();
      EXPECT_GE(table->columnWidth(col), metrics.horizontalAdvance(text) + 2 * margin) << text.toStdString();
    }
  for (int col = 0; col < table->columnCount(); ++col) {
    const QString heading = table->horizontalHeaderItem(col)->text();
    EXPECT_GE(table->columnWidth(col), metrics.horizontalAdvance(heading)) << heading.toStdString();
  }
}

// The list reads as the edits do, and a footing's usual values leave all
// four columns, the moment's too, in view without scrolling.
TEST_F(CfPageTest, ColumnListReadsAsTheEditsAndShowsEveryColumn) {
  AddColumn("C1", 1000, 450.5, -20);
  AddColumn("C2", 3600, 800, 35.25);
  auto* table = page->Control<QTableWidget>(IDC_CF_COLUMNS);
  ASSERT_EQ(table->rowCount(), 2);
  const char* const shown[2][4] = {{"C1", "1000", "450.5", "-20"}, {"C2", "3600", "800", "35.25"}};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) EXPECT_EQ(table->item(row, col)->text().toStdString(), shown[row][col]);
  page->show();
  int widths = 0;
  for (int col = 0; col < 4; ++col) widths += table->columnWidth(col);
  EXPECT_LE(widths, table->viewport()->width()) << "the Moment column is cut off";
}

TEST_F(CfPageTest, TheColumnIdFieldIsTheFootingsOwn) {
  std::snprintf(ColumnData.ColumnId, sizeof ColumnData.ColumnId, "%s", "COLX");
  Type(IDC_CF_COLUMN_ID, "Q7");
  Pick(IDC_CF_FOOTINGS, 3);
  Pick(IDC_CF_FOOTINGS, 0);
  EXPECT_STREQ(ColumnData.ColumnId, "COLX");
  EXPECT_EQ(Text(IDC_CF_COLUMN_ID), "Q7");
}

// The example footing designed in each unit system gives the same results.
TEST_F(CfPageTest, ExampleDesignedInEachUnitSystemShowsTheSameResults) {
  struct System {
    int units;
    double length, force;
  } const systems[] = {{UNITS_N_MM, 1, 1}, {UNITS_KN_M, 0.001, 0.001}, {UNITS_KG_CM, 0.1, 0.1}};
  double reference[cfoot::RQ_COUNT][2] = {};
  for (const System& s : systems) {
    UnitsIndex[MEMBER_CFOOT_FIRST] = s.units;
    NewPage();
    TypeTwoColumns(s.length, s.force);
    ASSERT_TRUE(Button(IDC_CF_DESIGN)->isEnabled());
    page->OnDesign();
    ASSERT_EQ(page->Store().IsLoaded(), 1) << ::testing::PrintToString(Messages());
    EXPECT_TRUE(Button(IDC_CF_FORCES_VIEW)->isEnabled());
    EXPECT_TRUE(Button(IDC_CF_OUTPUT)->isEnabled());
    for (int q = 0; q < cfoot::RQ_COUNT; ++q) {
      double mx = 0, mn = 0;
      page->Store().GetExtremes(q, &mx, &mn);
      if (s.units == UNITS_N_MM) {
        reference[q][0] = mx;
        reference[q][1] = mn;
      } else {
        EXPECT_NEAR(mx, reference[q][0], 1e-3 * (1 + std::abs(reference[q][0]))) << s.units << " " << q;
        EXPECT_NEAR(mn, reference[q][1], 1e-3 * (1 + std::abs(reference[q][1]))) << s.units << " " << q;
      }
    }
    page->OnForcesView();
    auto dc = Paint();
    double mx = 0, mn = 0;
    page->Store().GetExtremes(cfoot::RQ_MOMENT, &mx, &mn);
    EXPECT_TRUE(HasText(*dc, platform::Format("%.2lf", mx)));
    EXPECT_FALSE(HasText(*dc, kCfNoResults));
  }
}

TEST_F(CfPageTest, AnyAnalysisInputChangeMakesTheResultsStale) {
  struct Change {
    const char* what;
    std::function<void(CfPageTest&)> act;
  } const changes[] = {
      {"grade", [](CfPageTest& t) { t.Pick(IDC_CF_STEEL, 1); t.page->OnGradeChange(); }},
      {"width", [](CfPageTest& t) { emit t.Edit(IDC_CF_WIDTH)->textEdited("1600"); }},
      {"soil", [](CfPageTest& t) { emit t.Edit(IDC_CF_SOIL)->textEdited("9000"); }},
      {"add", [](CfPageTest& t) { t.AddColumn("C3", 200, 5); }},
      {"update", [](CfPageTest& t) { t.page->OnColumnRowClick(0); t.Type(IDC_CF_LOAD, 2e6); t.page->OnUpdateColumn(); }},
      {"delete", [](CfPageTest& t) { t.page->OnColumnRowClick(1); t.page->OnDeleteColumn(); }},
      {"type", [](CfPageTest& t) { t.Pick(IDC_CF_TYPE, 1); t.page->OnFootingTypeChange(1); }},
      {"switch", [](CfPageTest& t) { t.Pick(IDC_CF_FOOTINGS, 1); }},
      {"refused design", [](CfPageTest& t) { t.Type(IDC_CF_WIDTH, 0); t.page->OnDesign(); }},
  };
  for (const Change& c : changes) {
    ResetRecords();
    UnitsIndex[MEMBER_CFOOT_FIRST] = UNITS_N_MM;
    NewPage();
    TypeTwoColumns();
    page->OnDesign();
    ASSERT_EQ(page->Store().IsLoaded(), 1) << c.what;
    ClearMessages();
    c.act(*this);
    EXPECT_EQ(page->Store().IsLoaded(), 0) << c.what;
    EXPECT_FALSE(Button(IDC_CF_FORCES_VIEW)->isEnabled()) << c.what;
    page->OnForcesView();
    EXPECT_TRUE(HasText(*Paint(), kCfNoResults)) << c.what;
    if (std::string(c.what) == "type") {
      EXPECT_EQ(Messages(), std::vector<std::string>{kCfTypeChangeMessage});
    }
  }
}

TEST_F(CfPageTest, SettingsOkStoresAndMakesResultsStale) {
  TypeTwoColumns();
  page->OnDesign();
  ASSERT_EQ(page->Store().IsLoaded(), 1);
  // A zero cover is refused with its message; then OK stores the units.
  AnswerSettings([this](CCombinedFootingSetting& d) {
    platform::FindControlAs<QLineEdit>(&d, IDC_CF_SET_TOP_COVER)->setText("0.0005");
    Click(d, 1);
    EXPECT_EQ(Messages().back(), "Footing top cover must be greater than zero.\n\nReivse top cover and try again.");
    platform::FindControlAs<QLineEdit>(&d, IDC_CF_SET_TOP_COVER)->setText("40");
    platform::FindControlAs<QComboBox>(&d, IDC_CF_SET_UNITS)->setCurrentIndex(UNITS_KN_M);
    Click(d, 1);
    return d.result();
  });
  page->OnSettings();
  EXPECT_EQ(UnitsIndex[MEMBER_CFOOT_FIRST], UNITS_KN_M);
  EXPECT_EQ(page->Store().IsLoaded(), 0);
  EXPECT_FALSE(Button(IDC_CF_FORCES_VIEW)->isEnabled());
  EXPECT_EQ(page->Control<QGroupBox>(IDC_CF_INPUT_FRAME)->title().toStdString(),
            std::string("Design Input (") + UnitNames[UNITS_KN_M] + ")");
}

TEST_F(CfPageTest, ReadFromAnotherProjectTakesItsSettingsOnly) {
  // Another project, saved with the third footing current and other covers.
  testing_support::TempDir other;
  {
    CFootSettingsRecord kept = CFootSettings;
    CFootSettings.TopCover = 65;
    CFootSettings.BottomCover = 75;
    CurrentCFoot = 2;
    std::ostringstream out;
    shell::SessionWriter w(out);
    cfoot::CCombinedFootings footings;
    cfoot::CCombinedFootingResult store;
    cfoot::WriteCombinedFootingBlock(w, footings, store);
    testing_support::WriteFile(other / "Other.vkd", out.str());
    testing_support::WriteFile(other / "Other.kpj", "");
    CFootSettings = kept;
    CurrentCFoot = 0;
  }
  testing_support::TestServices().files.answers.push_back(other / "Other.kpj");
  std::string shownTop;
  AnswerSettings([&](CCombinedFootingSetting& d) {
    Click(d, IDC_CF_SET_READ);
    shownTop = platform::FindControlAs<QLineEdit>(&d, IDC_CF_SET_TOP_COVER)->text().toStdString();
    EXPECT_EQ(CFootSettings.TopCover, 40);  // nothing stored before OK
    Click(d, 1);
    return d.result();
  });
  page->OnSettings();
  EXPECT_EQ(shownTop, "65");
  EXPECT_EQ(CFootSettings.TopCover, 65);
  EXPECT_EQ(CFootSettings.BottomCover, 75);
  EXPECT_EQ(CurrentCFoot, 0);
  EXPECT_EQ(CFootCount, 5);
}

TEST_F(CfPageTest, SessionBlockRoundTripsTheFiveFootings) {
  TypeTwoColumns();
  Pick(IDC_CF_FOOTINGS, 3);
  Type(IDC_CF_WIDTH, 2000);
  AddColumn("Z9", 300, -5);
  const std::string block = WriteBlock();
  ResetRecords();
  NewPage();
  ASSERT_TRUE(ReadBlock(block));
  EXPECT_EQ(CurrentCFoot, 3);
  EXPECT_EQ(Text(IDC_CF_WIDTH), "2000");
  EXPECT_EQ(page->Footings()[0].ColumnCount, 2);
  EXPECT_EQ(page->Footings()[3].Columns[0].Id, "Z9");
  EXPECT_EQ(WriteBlock(), block);
  // Settings only: the footings stay as they are.
  NewPage();
  Pick(IDC_CF_FOOTINGS, 0);
  ASSERT_TRUE(ReadBlock(block, 1));
  EXPECT_EQ(page->Footings()[3].ColumnCount, 0);
}

// A width and load factor that the edits refuse, in a saved session (the page
// saves only what its edits accept), come back as saved and keep Design
// disabled.
TEST_F(CfPageTest, ValuesRefusedByTheirEditsReadBackAsSaved) {
  TypeTwoColumns();
  std::string block = WriteBlock();
  const std::string sizes = "\r\n1500.000000 1050.000000 500.000000 0.000000\r\n";
  std::size_t at = block.find(sizes);
  ASSERT_NE(at, std::string::npos) << block;
  block.replace(at + 2, 4, "-1500");
  at = block.find(' ', block.find("\r\n", at + 2) + 2) + 1;  // the load factor
  ASSERT_EQ(block.compare(at, 9, "1.500000 "), 0) << block.substr(at, 20);
  block.replace(at, 8, "1.200000");
  ExpectSavedValuesRefused(block, {{IDC_CF_WIDTH, "-1500"}, {IDC_CF_PSF, "1.2"}});
}

}  // namespace

namespace {
// The paint events a widget receives and the regions they cover.
class PaintLog : public QObject {
 public:
  std::vector<QRegion> regions;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};
}  // namespace

// A view button or Design repaints the drawing, all of it, and leaves the
// controls that did not change as they stand on the screen; the screen then
// shows what a full repaint would.
TEST_F(CfPageTest, ViewAndDesignRepaintTheWholeDrawingAndNoIdleControl) {
  TypeTwoColumns();
  page->OnDesign();
  page->show();
  QApplication::processEvents();
  const QRect drawing = page->DrawingArea();
  ASSERT_FALSE(drawing.isEmpty());
  ASSERT_FALSE(drawing.contains(Edit(IDC_CF_WIDTH)->geometry()));
  const std::pair<const char*, std::function<void()>> clicks[] = {
      {"Forces", [&] { page->OnForcesView(); }},
      {"Detail", [&] { page->OnDetailView(); }},
      {"Drawing", [&] { page->OnDrawingView(); }},
      {"Design", [&] { page->OnDesign(); }},
  };
  for (const auto& [name, click] : clicks) {
    PaintLog onPage, onWidth;
    page->installEventFilter(&onPage);
    Edit(IDC_CF_WIDTH)->installEventFilter(&onWidth);
    click();
    QApplication::processEvents();
    page->removeEventFilter(&onPage);
    Edit(IDC_CF_WIDTH)->removeEventFilter(&onWidth);
    QRegion painted;
    for (const QRegion& r : onPage.regions) painted += r;
    EXPECT_TRUE((QRegion(drawing) - painted).isEmpty()) << name << ": part of the drawing left as it was";
    EXPECT_TRUE(onWidth.regions.empty()) << name << ": an unchanged edit repainted";
    EXPECT_TRUE(ScreenShowsFreshPaint()) << name << ": the screen differs from the page painted afresh";
  }
}
