// A member page built and initialised without being shown, with the supplied
// data files, and helpers to type into it, pick from its lists, read its
// edits, round-trip its session block and record its drawing. Any page test
// derives from PageTest<CPage>:
//
//   class ColumnPageTest : public PageTest<pages::CColumnPage> {};
//   TEST_F(ColumnPageTest, ...) { Type(IDC_COLUMN_B, 300); page->OnDesign(); ... }
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "recording_dc.h"
#include "services.h"
#include "session_block.h"
#include "state.h"
#include "test_support.h"
#include "validated_edits.h"
#include "widgets.h"

// What a control of a page's control table is:
// Float: a floating edit; Input / Shown: one the user types into / one that
// only shows; Whole: an integer edit; Name: a string edit; Result: a
// read-only line edit outside validation; ReadOnly: any read-only line edit;
// Edit: any line edit; List, Check, Button (a push button), AnyButton (push
// button or check box), Frame (a group box), Label, Table.
enum class ControlKind { Float, Input, Shown, Whole, Name, Result, ReadOnly, Edit, List, Check, Button, AnyButton, Frame, Label, Table };

struct ControlCase {
  int id;
  ControlKind kind;
};

template <class Page>
class PageTest : public ::testing::Test {
 public:
  void SetUp() override {
    const char* app = std::getenv("VAREK_APP_DIR");
    if (app) platform::SetAppFolderOverride(std::string(app) + "/");
    NewPage();
  }
  void TearDown() override { page.reset(); }

  // A fresh page on the current records (call VarekResetState() first for
  // start values), initialised as before it is first shown.
  void NewPage() {
    page.reset();
    page = std::make_unique<Page>();
    if constexpr (requires(Page& p) { p.InitDialog(); }) page->InitDialog();
  }

  QLineEdit* Edit(int id) { return page->template Control<QLineEdit>(id); }
  QComboBox* List(int id) { return page->template Control<QComboBox>(id); }
  void Type(int id, const QString& text) { Edit(id)->setText(text); }
  void Type(int id, double v) { Edit(id)->setText(QString::number(v, 'g', 10)); }
  // Picks a list entry as the user does: selection, then the close-up.
  void Pick(int id, int index) {
    List(id)->setCurrentIndex(index);
    emit List(id)->activated(index);
  }
  std::string Text(int id) { return Edit(id)->text().toStdString(); }
  // The repaints asked for so far done, the window as the screen holds it is
  // the page painted afresh: no part of the drawing or of a control was left
  // as it stood before a change (the page must be shown).
  bool ScreenShowsFreshPaint() {
    // A blinking text cursor would repaint its edit at any moment between the
    // two pictures.
    QApplication::setCursorFlashTime(0);
    QApplication::processEvents();
    QApplication::processEvents();
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(page->winId()).toImage();
    return screen.convertToFormat(QImage::Format_RGB32) == page->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The page shown, then each step taken in turn: after each the screen
  // shows what a fresh paint would.
  void ExpectScreenFreshAfterEach(std::initializer_list<std::pair<const char*, std::function<void()>>> steps) {
    page->show();
    ASSERT_TRUE(ScreenShowsFreshPaint()) << "shown";
    for (const auto& [what, step] : steps) {
      step();
      EXPECT_TRUE(ScreenShowsFreshPaint()) << what;
    }
  }
  std::vector<std::string> Messages() { return testing_support::TestServices().messages.Texts(); }
  void ClearMessages() { testing_support::TestServices().messages.shown.clear(); }

  // The page's session block as written now, and a read into a page.
  static std::string WriteBlock(shell::SessionBlock& block) {
    std::ostringstream out;
    shell::SessionWriter w(out);
    block.WriteBlock(w);
    EXPECT_TRUE(w.ok());
    return out.str();
  }
  std::string WriteBlock() { return WriteBlock(*page); }
  static bool ReadBlock(shell::SessionBlock& block, const std::string& text, bool settingsOnly = 0) {
    std::istringstream in(text);
    shell::SessionReader r(in);
    return block.ReadBlock(r, settingsOnly);
  }
  bool ReadBlock(const std::string& text, bool settingsOnly = 0) { return ReadBlock(*page, text, settingsOnly); }
  // LF text with CRLF line ends, as the session and report files hold them.
  static std::string Crlf(const std::string& lf) {
    std::string out;
    for (char c : lf) {
      if (c == '\n') out += '\r';
      out += c;
    }
    return out;
  }

  // Values outside their edits' ranges (control id and the text it shows),
  // typed and saved with the session: see ExpectSavedValuesRefused.
  void ExpectRefusedValuesReadBack(std::initializer_list<std::pair<int, const char*>> typed) {
    for (const auto& [id, text] : typed) Type(id, QString::fromLatin1(text));
    ExpectSavedValuesRefused(WriteBlock(), typed);
  }
  // The block saved is read into a fresh page before it is first shown (the
  // order of a start) and again into the shown page: each time every value
  // stands in its edit as saved, the edit shows it refused, Design is
  // disabled, no message is shown and the block written again is the saved.
  void ExpectSavedValuesRefused(const std::string& saved,
                                std::initializer_list<std::pair<int, const char*>> refused) {
    VarekResetState();
    ClearMessages();
    page.reset();
    page = std::make_unique<Page>();
    EXPECT_TRUE(ReadBlock(saved));
    if constexpr (requires(Page& p) { p.InitDialog(); }) page->InitDialog();
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass == 0 ? "read before the page was shown" : "read into the shown page");
      if (pass == 1) {
        EXPECT_TRUE(ReadBlock(saved));
      }
      for (const auto& [id, text] : refused) {
        EXPECT_EQ(Text(id), text) << id;
        auto* edit = dynamic_cast<shell::CValidatedEdit*>(Edit(id));
        ASSERT_NE(edit, nullptr) << id;
        EXPECT_FALSE(edit->IsUsable()) << id;
      }
      EXPECT_FALSE(page->DesignButton()->isEnabled());
      EXPECT_TRUE(Messages().empty());
      EXPECT_EQ(WriteBlock(), saved);
    }
  }

  // The page's drawing into a recording device context.
  std::unique_ptr<RecordingDC> Paint() {
    auto dc = std::make_unique<RecordingDC>();
    page->PaintDrawing(*dc);
    return dc;
  }
  static bool HasText(const RecordingDC& dc, const std::string& text) {
    for (const auto& c : dc.Of(DrawCall::Text))
      if (c.text == text) return true;
    return false;
  }

  // Every control of the table is on the page under its id, of its kind,
  // with a hint.
  void ExpectControls(std::initializer_list<ControlCase> cases) {
    for (const ControlCase& c : cases) {
      QWidget* w = platform::FindControl(page.get(), c.id);
      ASSERT_NE(w, nullptr) << c.id;
      auto* line = qobject_cast<QLineEdit*>(w);
      auto* real = dynamic_cast<shell::CFloatingEdit*>(w);
      switch (c.kind) {
        case ControlKind::Float:
          EXPECT_NE(real, nullptr) << c.id;
          break;
        case ControlKind::Input:
        case ControlKind::Shown:
          ASSERT_NE(real, nullptr) << c.id;
          EXPECT_EQ(real->isReadOnly(), c.kind == ControlKind::Shown) << c.id;
          break;
        case ControlKind::Whole:
          EXPECT_NE(dynamic_cast<shell::CIntegerEdit*>(w), nullptr) << c.id;
          break;
        case ControlKind::Name:
          EXPECT_NE(dynamic_cast<shell::CStringEdit*>(w), nullptr) << c.id;
          break;
        case ControlKind::Result:
          EXPECT_TRUE(line && line->isReadOnly()) << c.id;
          EXPECT_EQ(dynamic_cast<shell::CValidatedEdit*>(w), nullptr) << c.id;
          break;
        case ControlKind::ReadOnly:
          ASSERT_NE(line, nullptr) << c.id;
          EXPECT_TRUE(line->isReadOnly()) << c.id;
          break;
        case ControlKind::Edit:
          EXPECT_NE(line, nullptr) << c.id;
          break;
        case ControlKind::List:
          EXPECT_NE(qobject_cast<QComboBox*>(w), nullptr) << c.id;
          break;
        case ControlKind::Check:
          EXPECT_NE(qobject_cast<QCheckBox*>(w), nullptr) << c.id;
          break;
        case ControlKind::Button:
          EXPECT_NE(qobject_cast<QPushButton*>(w), nullptr) << c.id;
          break;
        case ControlKind::AnyButton:
          EXPECT_NE(qobject_cast<QAbstractButton*>(w), nullptr) << c.id;
          break;
        case ControlKind::Frame:
          EXPECT_NE(qobject_cast<QGroupBox*>(w), nullptr) << c.id;
          break;
        case ControlKind::Label:
          EXPECT_NE(qobject_cast<QLabel*>(w), nullptr) << c.id;
          break;
        case ControlKind::Table:
          EXPECT_NE(qobject_cast<QTableWidget*>(w), nullptr) << c.id;
          break;
      }
      // Every control but a command button, a frame, a label or a table says
      // on the hint line what it is for.
      const bool hinted = !qobject_cast<QPushButton*>(w) && c.kind != ControlKind::Frame &&
                          c.kind != ControlKind::Label && c.kind != ControlKind::Table;
      if (hinted) {
        EXPECT_FALSE(page->Hints()->HintOf(w).isEmpty()) << c.id;
      }
    }
  }

  std::unique_ptr<Page> page;
};
