// The Isolated Footing page as the user works it: its controls, the worked
// footings typed in every unit system, the update path, the New design box,
// Save, the drawing, printing and the session block.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "footing_fixture.h"
#include "footing_page.h"
#include "footing_setting.h"
#include "modal.h"
#include "page_fixture.h"
#include "printer_provider.h"
#include "project_record.h"
#include "session_file.h"
#include "sheet.h"
#include "state.h"
#include "validated_edits.h"

using namespace pages;
using namespace footing_test;

class FootingPageTest : public PageTest<CFootingPage> {
 public:
  // Types a footing's inputs into the page as the user does.
  // Typed as a user types the value: six significant digits.
  void Type(int id, float v) { PageTest::Type(id, QString::number(v, 'g', 6)); }
  void Type(int id, const QString& text) { PageTest::Type(id, text); }
  void TypeInputs(const FootingInputs& in) {
    Type(IDC_FOOT_ID, QString::fromStdString(in.id));
    Type(IDC_FOOT_P, in.p);
    Type(IDC_FOOT_MZ, in.mz);
    Type(IDC_FOOT_MY, in.my);
    Type(IDC_FOOT_COLUMN_Z, in.columnZ);
    Type(IDC_FOOT_COLUMN_Y, in.columnY);
    Type(IDC_FOOT_OFFSET_Z, in.offsetZ);
    Type(IDC_FOOT_OFFSET_Y, in.offsetY);
    Type(IDC_FOOT_FOUNDING_DEPTH, in.foundingDepth);
    Type(IDC_FOOT_UNIT_WEIGHT, in.unitWeight);
    Type(IDC_FOOT_SBC, in.sbc);
    Type(IDC_FOOT_MIN_STEEL, in.minSteel);
    Type(IDC_FOOT_PSF, in.psf);
    Type(IDC_FOOT_EDGE, in.edgeThickness);
    Pick(IDC_FOOT_BOTTOM_BAR, in.bottomBar);
    Pick(IDC_FOOT_TOP_BAR, in.topBar);
  }
  // A page in unit system u with the worked footing designed.
  void DesignWorked(const FootingInputs& in) {
    UnitsIndex[MEMBER_FOOTING] = in.units;
    NewPage();
    TypeInputs(in);
    ASSERT_TRUE(page->DesignButton()->isEnabled()) << page->DesignToolTip().toStdString();
    page->OnDesign();
  }
  QCheckBox* Box() { return page->Control<QCheckBox>(IDC_FOOT_NEW_DESIGN); }
  std::string Static(int id) { return page->Control<QLabel>(id)->text().toStdString(); }
};

TEST_F(FootingPageTest, ControlsHaveTheirIdsKindsAndHints) {
  {  // the kinds by their plain names, within this block only
    using enum ControlKind;
    ExpectControls({
        {IDC_FOOT_ID, Name},
        {IDC_FOOT_CONCRETE, List},
        {IDC_FOOT_STEEL, List},
        {IDC_FOOT_BOTTOM_BAR, List},
        {IDC_FOOT_TOP_BAR, List},
        {IDC_FOOT_P, Float},
        {IDC_FOOT_MZ, Float},
        {IDC_FOOT_MY, Float},
        {IDC_FOOT_COLUMN_Z, Float},
        {IDC_FOOT_COLUMN_Y, Float},
        {IDC_FOOT_OFFSET_Z, Float},
        {IDC_FOOT_OFFSET_Y, Float},
        {IDC_FOOT_EZ, ReadOnly},
        {IDC_FOOT_EY, ReadOnly},
        {IDC_FOOT_FOUNDING_DEPTH, Float},
        {IDC_FOOT_UNIT_WEIGHT, Float},
        {IDC_FOOT_SBC, Float},
        {IDC_FOOT_MIN_STEEL, Float},
        {IDC_FOOT_PSF, Float},
        {IDC_FOOT_EDGE, Float},
        {IDC_FOOT_NEW_DESIGN, Check},
        {IDC_FOOT_LZ, Float},
        {IDC_FOOT_LY, Float},
        {IDC_FOOT_DEPTH_REQUIRED, ReadOnly},
        {IDC_FOOT_EFF_DEPTH_REQUIRED, ReadOnly},
        {IDC_FOOT_DEPTH_PROVIDED, ReadOnly},
        {IDC_FOOT_EFF_DEPTH_PROVIDED, ReadOnly},
        {IDC_FOOT_AST_Z, ReadOnly},
        {IDC_FOOT_AST_Y, ReadOnly},
        {IDC_FOOT_STEEL_Z, ReadOnly},
        {IDC_FOOT_STEEL_Y, ReadOnly},
        {IDC_FOOT_BARS_Z, Whole},
        {IDC_FOOT_BARS_Y, Whole},
        {IDC_FOOT_SETTINGS, Button},
        {IDC_FOOT_DESIGN, Button},
        {IDC_FOOT_SAVE, Button},
        {IDC_FOOT_OUTPUT, Button},
        {IDC_FOOT_REDRAW, Button},
        {IDC_FOOT_NOMENCLATURE, Button},
        {IDC_FOOT_FRAME, Frame},
        {IDC_FOOT_INPUT_FRAME, Frame},
        {IDC_FOOT_PRESSURE_GROUP, Frame},
        {IDC_FOOT_THICKNESS_GROUP, Frame},
        {IDC_FOOT_Q1, Label},
        {IDC_FOOT_Q2, Label},
        {IDC_FOOT_Q3, Label},
        {IDC_FOOT_Q4, Label},
        {IDC_FOOT_QAV, Label},
        {IDC_FOOT_BM_DEPTH, Label},
        {IDC_FOOT_PS_DEPTH, Label},
        {IDC_FOOT_BS_DEPTH, Label},
        {IDC_FOOT_HINT, Label},
    });
  }
  EXPECT_EQ(Static(IDC_FOOT_HINT), "Enter design input values and click Result button for design details.");
  EXPECT_EQ(List(IDC_FOOT_CONCRETE)->count(), 6);
  EXPECT_EQ(List(IDC_FOOT_CONCRETE)->itemText(5).toStdString(), "M40");
  EXPECT_EQ(List(IDC_FOOT_STEEL)->itemText(0).toStdString(), "F250");
  EXPECT_EQ(List(IDC_FOOT_BOTTOM_BAR)->count(), 9);  // 8 to 28 mm in use
  EXPECT_EQ(page->Control<QGroupBox>(IDC_FOOT_INPUT_FRAME)->title().toStdString(),
            "Design Input (Newton - Milimeter (N-mm))");
  EXPECT_EQ(page->HelpId(), 1005);
  // Clicking the result groups shows their hints.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(page->Control<QGroupBox>(IDC_FOOT_PRESSURE_GROUP), &press);
  EXPECT_EQ(Static(IDC_FOOT_HINT), "Shows the soil pressure under the footing.");
  QApplication::sendEvent(page->Control<QGroupBox>(IDC_FOOT_THICKNESS_GROUP), &press);
  EXPECT_EQ(Static(IDC_FOOT_HINT), "Shows the effective thickness of footing for Bending Moment/Punching Shear/Beam Shear.");
}

// The Design button's tool tip names the first unusable edit in this order.
TEST_F(FootingPageTest, DesignToolTipOrder) {
  const int order[19] = {IDC_FOOT_P,         IDC_FOOT_FOUNDING_DEPTH, IDC_FOOT_EDGE,     IDC_FOOT_ID,
                         IDC_FOOT_LY,        IDC_FOOT_LZ,             IDC_FOOT_MZ,       IDC_FOOT_UNIT_WEIGHT,
                         IDC_FOOT_PSF,       IDC_FOOT_COLUMN_Y,       IDC_FOOT_OFFSET_Y, IDC_FOOT_COLUMN_Z,
                         IDC_FOOT_OFFSET_Z,  IDC_FOOT_MY,             IDC_FOOT_MIN_STEEL, IDC_FOOT_SBC,
                         IDC_FOOT_BARS_Y,    IDC_FOOT_BARS_Z,         IDC_FOOT_DEPTH_PROVIDED};
  TypeInputs(Concentric(UNITS_N_MM));
  ASSERT_TRUE(page->DesignButton()->isEnabled());
  EXPECT_EQ(page->DesignToolTipId(), 203);
  const char* const bad[] = {"", "-1", "ABCDEFGHI", "1.2.3"};
  // The tool tip of one edit made unusable with one bad text (0 when the
  // text does not make it unusable).
  auto alone = [&](int id, const char* text) {
    const std::string good = Text(id);
    Type(id, QString::fromLatin1(text));
    const int tip = page->DesignButton()->isEnabled() ? 0 : page->DesignToolTipId();
    Type(id, QString::fromStdString(good));
    return tip;
  };
  for (int k = 0; k + 1 < 19; ++k) {
    const int a = order[k], b = order[k + 1];
    bool judged = false;
    for (const char* ta : bad) {
      const int tipA = alone(a, ta);
      if (!tipA) continue;
      for (const char* tb : bad) {
        const int tipB = alone(b, tb);
        if (!tipB || tipB == tipA) continue;
        const std::string ga = Text(a), gb = Text(b);
        Type(a, QString::fromLatin1(ta));
        Type(b, QString::fromLatin1(tb));
        EXPECT_EQ(page->DesignToolTipId(), tipA) << a << " before " << b;
        Type(a, QString::fromStdString(ga));
        Type(b, QString::fromStdString(gb));
        judged = true;
        break;
      }
      if (judged) break;
    }
    EXPECT_TRUE(judged) << a << " and " << b << " could not be told apart";
  }
}

// The worked concentric footing typed in each unit system: the same footing,
// results in mm whatever the units, eccentricities in the typed unit.
TEST_F(FootingPageTest, WorkedFootingsInEveryUnitSystem) {
  for (int u : {UNITS_N_MM, UNITS_KN_M, UNITS_KG_CM}) {
    DesignWorked(Concentric(u));
    ASSERT_TRUE(Messages().empty()) << Messages()[0];
    EXPECT_EQ(Text(IDC_FOOT_LZ), "2350") << u;
    EXPECT_EQ(Text(IDC_FOOT_LY), "2350");
    const std::string depth = Text(IDC_FOOT_DEPTH_PROVIDED);
    // d 454 to 456, then 50 cover + 12 + 6 below it.
    EXPECT_TRUE(depth == "522" || depth == "523" || depth == "524") << depth;
    // The soil pressures in the page's units, with their unit: 1.1 x 1000 kN
    // over 2.35 m squared.
    const char* const pressure[3] = {"199.185 kN/m\u00b2", "0.199185 N/mm\u00b2", "1.99185 kg/cm\u00b2"};
    EXPECT_EQ(Static(IDC_FOOT_Q1), pressure[u]);
    EXPECT_EQ(Static(IDC_FOOT_Q4), pressure[u]);
    const std::string qav = Static(IDC_FOOT_QAV), qavUnit = std::string(pressure[u]).substr(std::string(pressure[u]).rfind(' '));
    EXPECT_EQ(qav.substr(qav.size() - qavUnit.size()), qavUnit) << qav;
    EXPECT_EQ(Static(IDC_FOOT_BM_DEPTH).substr(0, 5), "216.0");
    EXPECT_EQ(Text(IDC_FOOT_EZ), "0");
    EXPECT_TRUE(page->SaveButton()->isEnabled());
    EXPECT_TRUE(page->RedrawButton()->isEnabled());
    // The inputs are locked, the box cleared and enabled.
    EXPECT_FALSE(Box()->isChecked());
    EXPECT_TRUE(Box()->isEnabled());
    EXPECT_TRUE(Edit(IDC_FOOT_P)->isReadOnly());
    EXPECT_FALSE(List(IDC_FOOT_CONCRETE)->isEnabled());
    EXPECT_FALSE(Edit(IDC_FOOT_LZ)->isReadOnly());
    EXPECT_TRUE(page->HasDesign());
    EXPECT_TRUE(HasText(*Paint(), "F1 (2350 X 2350)"));
  }
  // Eccentricities in the typed length unit.
  DesignWorked(Eccentric(UNITS_KN_M));
  EXPECT_EQ(Text(IDC_FOOT_EZ), "0.1");
  EXPECT_EQ(Text(IDC_FOOT_EY), "0.05");
  DesignWorked(Eccentric(UNITS_KG_CM));
  EXPECT_EQ(Text(IDC_FOOT_EZ), "10");
  EXPECT_EQ(Text(IDC_FOOT_EY), "5");
}

// Bars typed after a design, as a user types them: more are designed with and
// shown with their full area over the design steel; fewer stop the update
// with the reason.
TEST_F(FootingPageTest, UpdateWithTypedBars) {
  DesignWorked(Concentric(UNITS_N_MM));
  const int n = std::stoi(Text(IDC_FOOT_BARS_Z));
  const float design = std::stof(Text(IDC_FOOT_AST_Z));
  EXPECT_GE(std::stof(Text(IDC_FOOT_STEEL_Z)), design);
  for (int bars : {n + 7, n + 1}) {
    ClearMessages();
    Type(IDC_FOOT_BARS_Z, bars);
    page->OnDesign();
    EXPECT_TRUE(Messages().empty()) << bars;
    EXPECT_EQ(Text(IDC_FOOT_BARS_Z), std::to_string(bars));
    EXPECT_EQ(FootData.BarsZ, bars);
    EXPECT_EQ(std::stof(Text(IDC_FOOT_AST_Z)), design);
    EXPECT_GE(std::stof(Text(IDC_FOOT_STEEL_Z)), design);
    EXPECT_TRUE(page->SaveButton()->isEnabled());
  }
  ClearMessages();
  Type(IDC_FOOT_BARS_Z, n - 1);
  page->OnDesign();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Bars in Z-direction give less steel than the design steel.", 0), 0u) << Messages()[0];
  EXPECT_EQ(FootData.BarsZ, n + 1);  // the last design stands
  EXPECT_FALSE(page->SaveButton()->isEnabled());
}

TEST_F(FootingPageTest, UpdatePath) {
  DesignWorked(Eccentric(UNITS_N_MM));
  ASSERT_TRUE(page->HasDesign());
  // Design again without a change: the information box, Save withdrawn.
  ClearMessages();
  page->OnDesign();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "Design result parameters have not been modified and hence \ndesign does not require update.\n\n"
            "If any settings have been modified, please redesign as new footing.");
  EXPECT_EQ(testing_support::TestServices().messages.shown[0].style & MB_ICONMASK, unsigned{MB_ICONINFORMATION});
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  EXPECT_TRUE(page->RedrawButton()->isEnabled());
  EXPECT_TRUE(page->HasDesign());

  // A longer plan is re-checked: the drawing shows it, Save is offered.
  ClearMessages();
  const float lz = std::stof(Text(IDC_FOOT_LZ));
  Type(IDC_FOOT_LZ, lz + 400);
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  page->OnDesign();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(FootData.Lz, lz + 400);
  EXPECT_TRUE(page->SaveButton()->isEnabled());
  EXPECT_TRUE(HasText(*Paint(), "F1 (" + std::to_string(static_cast<int>(lz + 400)) + " X " + Text(IDC_FOOT_LY) + ")"));

  // A plan too short for the soil: refused, the record as it was; the last
  // design shows again, its plan back in the edits, and is drawn.
  const FootDataRecord before = FootData;
  const std::string shownBefore = Text(IDC_FOOT_DEPTH_REQUIRED);
  Type(IDC_FOOT_LZ, lz - 300);
  page->OnDesign();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Soil bearing pressure exceeds design pressure.\nRevise footting dimensions and try again.");
  EXPECT_EQ(std::memcmp(&before, &FootData, sizeof before), 0);
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  EXPECT_TRUE(page->RedrawButton()->isEnabled());
  EXPECT_TRUE(page->HasDesign());
  EXPECT_TRUE(HasText(*Paint(), "F1 (" + std::to_string(static_cast<int>(lz + 400)) + " X " + Text(IDC_FOOT_LY) + ")"));
  EXPECT_EQ(Text(IDC_FOOT_LZ), FormatValue(before.Lz).toStdString());
  EXPECT_EQ(Text(IDC_FOOT_DEPTH_PROVIDED), FormatValue(before.DepthProvided).toStdString());
  EXPECT_EQ(Text(IDC_FOOT_DEPTH_REQUIRED), shownBefore);
  EXPECT_FALSE(shownBefore.empty());
  EXPECT_FALSE(Box()->isChecked());
  // Mended, the update goes through from the last design.
  Type(IDC_FOOT_LZ, lz + 100);
  ClearMessages();
  page->OnDesign();
  EXPECT_TRUE(Messages().empty());
  EXPECT_GE(FootData.DepthProvided, before.DepthProvided - 60);
  EXPECT_TRUE(page->HasDesign());
}

// A flat design switched to tapered in Settings is still drawn flat (no
// taper ring), grey and marked not current; Save waits for a new Design. A
// colour alone changes no design.
TEST_F(FootingPageTest, SettingsThatChangeTheDesignMarkItNotCurrent) {
  DesignWorked(Concentric(UNITS_N_MM));
  ASSERT_TRUE(page->ResultsCurrent());
  auto settings = [this](int button) {
    platform::SetModalRunner([button](QDialog& d) {
      platform::FindControlAs<QAbstractButton>(&d, button)->click();
      platform::FindControlAs<QAbstractButton>(&d, 1)->click();  // OK
      return d.result();
    });
    page->OnSettings();
    platform::SetModalRunner(nullptr);
  };
  auto dotted = [](const RecordingDC& dc) {
    int n = 0;
    for (const DrawCall& c : dc.Of(DrawCall::Line)) n += c.state.pen.style == PS_DOT ? 1 : 0;
    return n;
  };
  settings(IDC_FOOT_SET_COLOUR);
  EXPECT_TRUE(page->ResultsCurrent());
  EXPECT_TRUE(page->SaveButton()->isEnabled());

  settings(IDC_FOOT_SET_TAPERING);
  ASSERT_EQ(FootData.Tapered, 1);
  EXPECT_FALSE(page->ResultsCurrent());
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  EXPECT_EQ(dotted(*Paint()), 0) << "the flat design is drawn as designed";
  page->Control<QCheckBox>(IDC_FOOT_NEW_DESIGN)->click();
  page->OnDesign();
  EXPECT_TRUE(page->ResultsCurrent());
  EXPECT_GT(dotted(*Paint()), 0) << "the tapered design shows its taper";
}

TEST_F(FootingPageTest, StoppedNewDesignLeavesNothingDrawn) {
  DesignWorked(Concentric(UNITS_N_MM));
  ASSERT_TRUE(page->HasDesign());
  Box()->click();  // unlock the inputs for a new design
  EXPECT_FALSE(Edit(IDC_FOOT_P)->isReadOnly());
  EXPECT_TRUE(List(IDC_FOOT_STEEL)->isEnabled());
  EXPECT_EQ(Static(IDC_FOOT_HINT), "Check/Uncheck to indicate new/update footing design.");
  Type(IDC_FOOT_P, 0);
  Type(IDC_FOOT_MZ, 0);
  Type(IDC_FOOT_MY, 0);
  ClearMessages();
  page->OnDesign();
  ASSERT_EQ(Messages(), std::vector<std::string>{"Apply Loads before clicking Result button."});
  EXPECT_FALSE(page->HasDesign());
  EXPECT_TRUE(Paint()->calls.empty());
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  EXPECT_FALSE(page->RedrawButton()->isEnabled());
  EXPECT_EQ(Static(IDC_FOOT_Q1), "");
  EXPECT_EQ(Text(IDC_FOOT_LZ), "0");
  EXPECT_TRUE(page->IsNewDesign());
  // Unchecking the box again still runs a new design: there is none to update.
  Box()->click();
  EXPECT_TRUE(Edit(IDC_FOOT_P)->isReadOnly());
  Box()->click();
  Type(IDC_FOOT_P, 1e6f);
  Box()->click();
  ClearMessages();
  page->OnDesign();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(page->HasDesign());
}

TEST_F(FootingPageTest, GradesAndBarsFromTheLists) {
  TypeInputs(Concentric(UNITS_N_MM));
  Pick(IDC_FOOT_STEEL, 2);
  EXPECT_EQ(FootData.Fy, 500);
  Pick(IDC_FOOT_STEEL, 0);
  EXPECT_EQ(FootData.Fy, 250);
  Pick(IDC_FOOT_CONCRETE, 5);
  EXPECT_EQ(FootData.Fck, 40);
  EXPECT_EQ(FootSettings.ConcreteIndex, 5);
  Pick(IDC_FOOT_BOTTOM_BAR, 3);
  EXPECT_EQ(FootData.BottomBarDia, 16);
  EXPECT_EQ(FootSettings.BottomBarIndex, 3);
  page->OnDesign();
  EXPECT_EQ(FootData.Fy, 250);
  EXPECT_EQ(FootData.BottomBarDia, 16);
}

TEST_F(FootingPageTest, SaveOncePerDesignAndToldWhenItFails) {
  testing_support::TempDir dir;
  theProject.ProjectDirectory = dir.str();
  DesignWorked(Concentric(UNITS_N_MM));
  ASSERT_TRUE(page->SaveButton()->isEnabled());
  page->OnSave();
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  EXPECT_TRUE(std::filesystem::exists(dir / "FootOutput.txt"));
  // A change of an input withdraws Save, a list too.
  DesignWorked(Concentric(UNITS_N_MM));
  Type(IDC_FOOT_LY, 3000);
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  DesignWorked(Concentric(UNITS_N_MM));
  Box()->click();
  Pick(IDC_FOOT_CONCRETE, 2);
  EXPECT_FALSE(page->SaveButton()->isEnabled());
  // A report that cannot be written: told, Save stays.
  DesignWorked(Concentric(UNITS_N_MM));
  theProject.ProjectDirectory = dir / "missing";
  ClearMessages();
  page->OnSave();
  EXPECT_EQ(Messages(), std::vector<std::string>{"File open failed!\nOpening " + dir / "missing/FootOutput.txt" +
                                               " failed: No such file or directory."});
  EXPECT_TRUE(page->SaveButton()->isEnabled());
}

TEST_F(FootingPageTest, PrintingFromTheMiddleOfTheDrawing) {
  DesignWorked(Concentric(UNITS_N_MM));
  EXPECT_EQ(page->Placement().origin.x, 470);
  EXPECT_EQ(page->Placement().origin.y, 20);
  const QRect frame = page->Control<QGroupBox>(IDC_FOOT_FRAME)->geometry();
  EXPECT_TRUE(page->IsInPrintArea(frame.center()));
  EXPECT_FALSE(page->IsInPrintArea(frame.topLeft() + QPoint(5, 5)));
  // The drawing lies inside the frame.
  const auto dc = Paint();
  ASSERT_FALSE(dc->calls.empty());
  for (const auto& c : dc->calls)
    for (const auto& p : c.points) {
      EXPECT_GE(p.x - 470, 0) << c.text;
      EXPECT_LE(p.y - 20, frame.height()) << c.text;
    }
}

TEST_F(FootingPageTest, NomenclatureOpensOnce) {
  page->OnNomenclature();
  QDialog* first = page->Nomenclature();
  ASSERT_NE(first, nullptr);
  page->OnNomenclature();
  EXPECT_EQ(page->Nomenclature(), first);
}

// The block holds the inputs and the box as the page shows them, and with
// the box cleared the plan, thickness and bars of the result edits; a page
// reading it shows them, locked when the box was cleared. Its first Design
// makes the footing the engineer had: the design of the inputs, updated
// with what was kept.
TEST_F(FootingPageTest, SessionBlockKeepsTheInputsAsShown) {
  EXPECT_EQ(WriteBlock().substr(0, 60), Crlf("##Created by Membrix Module\nBeginFootData\nFootId\nF1\nFootParam\n").substr(0, 60));
  EXPECT_EQ(WriteBlock().find("FootUpd"), std::string::npos);  // nothing designed or typed
  DesignWorked(Eccentric(UNITS_KN_M));
  EXPECT_NE(WriteBlock().find("0.120000 0 2 2\r\n"), std::string::npos);  // the box cleared by the Design
  const std::string ly = Text(IDC_FOOT_LY);
  Type(IDC_FOOT_LZ, 5000);
  page->OnDesign();  // an update, with the box cleared
  ASSERT_TRUE(Messages().empty()) << Messages()[0];
  const std::string block = WriteBlock();
  EXPECT_NE(block.find("FootLoad\r\n800.000000 80.000000 40.000000\r\n"), std::string::npos) << block;
  EXPECT_NE(block.find("FootDes\r\n1.500000 230.000000 20.000000 0.120000 0 2 2\r\n"), std::string::npos) << block;
  EXPECT_NE(block.find("FootUpd\r\n5000.000000 " + ly + ".000000 "), std::string::npos) << block;
  // Typed after the Design, a plan length is saved all the same.
  Type(IDC_FOOT_LY, 4000);
  EXPECT_NE(WriteBlock().find("FootUpd\r\n5000.000000 4000.000000 "), std::string::npos);

  VarekResetState();
  NewPage();
  ASSERT_TRUE(ReadBlock(block));
  page->SessionLoaded();
  EXPECT_FALSE(page->IsNewSession());
  EXPECT_TRUE(page->IsNewDesign());
  EXPECT_EQ(UnitsIndex[MEMBER_FOOTING], UNITS_KN_M);
  EXPECT_EQ(Text(IDC_FOOT_P), "800");
  EXPECT_EQ(Text(IDC_FOOT_COLUMN_Y), "0.3");
  EXPECT_EQ(Text(IDC_FOOT_LZ), "5000");
  EXPECT_EQ(Text(IDC_FOOT_LY), ly);
  EXPECT_FALSE(Box()->isChecked());
  EXPECT_TRUE(Box()->isEnabled());
  EXPECT_TRUE(Edit(IDC_FOOT_P)->isReadOnly());
  EXPECT_FALSE(page->HasDesign());
  EXPECT_TRUE(Paint()->calls.empty());
  ClearMessages();
  page->OnDesign();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Text(IDC_FOOT_EZ), "0.1");
  EXPECT_EQ(FootData.Lz, 5000);
  EXPECT_EQ(Text(IDC_FOOT_LZ), "5000");
  EXPECT_TRUE(page->HasDesign());
  EXPECT_TRUE(page->SaveButton()->isEnabled());
  EXPECT_EQ(WriteBlock(), block);
}

// A load, load factor and minimum steel that the edits refuse, in a saved
// session, come back as saved
// with the rest of the block and keep Design disabled.
TEST_F(FootingPageTest, ValuesRefusedByTheirEditsReadBackAsSaved) {
  DesignWorked(Concentric(UNITS_N_MM));
  std::string block = WriteBlock();
  // The first value after the key, replaced.
  auto replace = [&block](const std::string& key, int index, const std::string& value) {
    std::size_t at = block.find(key + "\r\n");
    ASSERT_NE(at, std::string::npos) << key;
    at += key.size() + 2;
    for (int i = 0; i < index; ++i) at = block.find(' ', at) + 1;
    block.replace(at, block.find_first_of(" \r", at) - at, value);
  };
  replace("FootLoad", 0, "-800.000000");
  replace("FootDes", 0, "1.200000");
  replace("FootDes", 3, "0.100000");
  replace("FootDim", 0, "100.000000");  // an edge thinner than 150 mm
  ExpectSavedValuesRefused(block, {{IDC_FOOT_P, "-800"},
                                   {IDC_FOOT_PSF, "1.2"},
                                   {IDC_FOOT_MIN_STEEL, "0.1"},
                                   {IDC_FOOT_EDGE, "100"}});
}

// The edge thickness edit refuses less than 150 mm in the units the page
// has, and the Design button's tool tip says why; a unit change takes the
// least value along.
TEST_F(FootingPageTest, EdgeThicknessEditRefusesLessThan150mm) {
  UnitsIndex[MEMBER_FOOTING] = UNITS_KN_M;
  NewPage();
  TypeInputs(Concentric(UNITS_KN_M));
  ASSERT_TRUE(page->DesignButton()->isEnabled());
  Type(IDC_FOOT_EDGE, QStringLiteral("0.149"));
  EXPECT_FALSE(page->DesignButton()->isEnabled());
  EXPECT_NE(page->DesignToolTip().toStdString().find(
                "Edge thickness: 0.15 or more, m (IS 456 34.1.2: a footing on soil is at least 0.15 m thick"),
            std::string::npos)
      << page->DesignToolTip().toStdString();
  Type(IDC_FOOT_EDGE, QStringLiteral("0.15"));
  EXPECT_TRUE(page->DesignButton()->isEnabled());
  // In centimetres the 0.15 m becomes 15, and 14.9 is refused.
  UnitsIndex[MEMBER_FOOTING] = UNITS_KG_CM;
  page->SettingsApplied();
  EXPECT_EQ(Text(IDC_FOOT_EDGE), "15");
  EXPECT_TRUE(page->DesignButton()->isEnabled());
  Type(IDC_FOOT_EDGE, QStringLiteral("14.9"));
  EXPECT_FALSE(page->DesignButton()->isEnabled());
}

// The page in its slot of the sheet: the sheet saves and restores its block
// and tells it when the whole session was read.
TEST_F(FootingPageTest, SheetSessionRoundTrip) {
  DesignWorked(Eccentric(UNITS_KN_M));
  const std::string session = WriteBlock();
  VarekResetState();
  auto* footing = new CFootingPage;
  footing->InitDialog();
  shell::CVarekSheet sheet("Varek", {nullptr, nullptr, nullptr, footing, nullptr, nullptr});
  std::istringstream in(session);
  shell::ReadSession(sheet.SessionBlocks(), in, 0);
  EXPECT_TRUE(Messages().empty());
  sheet.SessionLoaded();
  EXPECT_FALSE(footing->IsNewSession());
  EXPECT_TRUE(footing->IsNewDesign());
  EXPECT_EQ(footing->Committed().p, 800);
  std::ostringstream out;
  ASSERT_TRUE(shell::WriteSession(sheet.SessionBlocks(), out));
  EXPECT_EQ(out.str(), session);
}

// On the screen, Design, Redraw and the eccentric footing designed leave
// nothing of the page as it stood before them.
TEST_F(FootingPageTest, DesignRedrawAndAnotherFootingLeaveTheScreenAsAFreshPaint) {
  UnitsIndex[MEMBER_FOOTING] = UNITS_N_MM;
  NewPage();
  TypeInputs(Concentric(UNITS_N_MM));
  ExpectScreenFreshAfterEach({{"Design", [&] { page->OnDesign(); }},
                              {"Redraw", [&] { page->OnRedraw(); }},
                              {"eccentric footing", [&] {
                                 TypeInputs(Eccentric(UNITS_N_MM));
                                 page->OnDesign();
                               }}});
}
