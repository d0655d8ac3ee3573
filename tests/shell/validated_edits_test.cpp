/*
 * Checks the number, integer and text edits, which judge their text on each change and ask a host
 * whether the value is acceptable. Text first gets a state from its form; a well-formed value then
 * goes to the host's CheckValue, and the host hears through ValidityChanged when the outcome
 * changes. Host plays that part with one fixed range and a list of reports. The tables pair a text
 * with the state shown and the id of its message, where 203 is the id for a usable value.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include "string_table.h"
#include "validated_edits.h"

using shell::CFloatingEdit;
using shell::CIntegerEdit;
using shell::CStringEdit;
using shell::CValidatedEdit;
using State = CValidatedEdit::TextState;

namespace {

// A host with a fixed range for every edit, counting its questions and reports.
class Host : public QWidget, public shell::ValidationHost {
 public:
  // One pair of limits serves both number kinds; for integer edits it is cast to int, so keep the
  // values whole and within int there.
  double min = -1000, max = 1000;
  int maxLength = 7;
  int questions = 0;
  std::vector<std::pair<int, int>> reports;  // control id, flag

  // The edit's kind decides which check runs. The last cast is unchecked, so a new kind of edit
  // needs its own branch above it.
  int CheckValue(CValidatedEdit* edit) override {
    ++questions;
    if (auto* f = dynamic_cast<CFloatingEdit*>(edit)) return f->IsValueInRange(min, max, 1);
    if (auto* i = dynamic_cast<CIntegerEdit*>(edit))
      return i->IsIntegerInRange(static_cast<int>(min), static_cast<int>(max), 1);
    return static_cast<CStringEdit*>(edit)->IsStringValid(maxLength, 1);
  }
  void ValidityChanged(CValidatedEdit* edit, int flag) override {
    reports.emplace_back(edit->ControlId(), flag);
  }
};

}  // namespace

TEST(FloatingEdit, TextStatesColoursAndValidityTexts) {
  // A well-formed number can still be Invalid: "1.5e+3" is 1500, above 1000, and gives 185, while
  // "-2000" gives 188. "1.5e+" is only Partial because another digit can complete it. A comma has
  // its own id, 204, so the user is told the reason and not just that the format is wrong.
  struct Case {
    const char* text;
    State state;
    int id;  // validity text id for the range -1000..1000
  } cases[] = {
      {"", State::Empty, 184},        {"-", State::Partial, 183},       {"1.5e", State::Partial, 183},
      {"1.5e+", State::Partial, 183}, {"1.5e+3", State::Invalid, 185}, {".5", State::Valid, 203},
      {"5.", State::Valid, 203},      {"+.", State::Valid, 203},        {" \t12", State::Valid, 203},
      {"1 2", State::Invalid, 183},   {"1e-20", State::Invalid, 187},   {"-2000", State::Invalid, 188},
      {"0", State::Valid, 203},       {"1..2", State::Invalid, 183},    {"e5", State::Valid, 203},
      {"0,3", State::Invalid, 204},   {"1,500.5", State::Invalid, 204},
  };
  Host host;
  for (const auto& c : cases) {
    // A new edit for each case keeps the state of the previous text from affecting the next one.
    // It is deleted before the host, its parent, would do so.
    auto* edit = new CFloatingEdit(&host, 1001);
    edit->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(edit->LastState(), c.state) << c.text;
    EXPECT_EQ(edit->GetCheckMessageId(host.min, host.max, 1), c.id) << c.text;
    delete edit;
  }
  CFloatingEdit edit(&host);
  edit.setText("-");
  // Yellow marks text that can still become a number, green a usable value and red a refused one.
  EXPECT_EQ(edit.StateColour(), QColor(255, 255, 150));
  edit.setText("7");
  EXPECT_EQ(edit.StateColour(), QColor(200, 255, 200));
  edit.setText("x");
  EXPECT_EQ(edit.StateColour(), QColor(255, 200, 200));
}

TEST(FloatingEdit, RangeChecksRunInTheirOrder) {
  // Zero passes every range; too large is tested before too small.
  EXPECT_EQ(CFloatingEdit::CheckRange(10, 100, 0, 1), 0);
  // 1e-20 also lies below the minimum of 10, but the magnitude test comes first, so the answer is
  // 187 and not 188.
  EXPECT_EQ(CFloatingEdit::CheckRange(10, 100, 1e-20, 1), 187);
  // Here 1e-20 is above the maximum of 1e-30 as well as tiny, and the maximum wins with 185.
  EXPECT_EQ(CFloatingEdit::CheckRange(10, 1e-30, 1e-20, 1), 185);
  EXPECT_EQ(CFloatingEdit::CheckRange(10, 100, 5, 1), 188);
  // With a last argument of 0 the limits are not applied: 5 passes although it is below 10.
  EXPECT_EQ(CFloatingEdit::CheckRange(10, 100, 5, 0), 0);
  EXPECT_EQ(shell::LoadString(187), "Floating-point number magnitude is too small");
}

TEST(IntegerEdit, StatesAndSaturation) {
  Host host;
  host.min = 1;
  host.max = 50;
  CIntegerEdit edit(&host, 1002);
  // "99" is above 50 and gives 189, "-3" is below 1 and gives 191. "1.5" is a format error, 193,
  // while the comma in "1,5" gets its own id, 205.
  struct Case {
    const char* text;
    State state;
    int id;
  } cases[] = {{"", State::Empty, 192},        {"+", State::Partial, 193},
               {"12", State::Valid, 203},      {"1.5", State::Invalid, 193},
               {"99", State::Invalid, 189},    {"-3", State::Invalid, 191},
               {"99999999999999999999", State::Invalid, 189}, {"1,5", State::Invalid, 205}};
  for (const auto& c : cases) {
    edit.setText(QString::fromLatin1(c.text));
    EXPECT_EQ(edit.LastState(), c.state) << c.text;
    EXPECT_EQ(edit.GetIntegerCheckMessageId(1, 50, 1), c.id) << c.text;
  }
  // Digits beyond the range of int stop at its limit. If they wrapped round, a huge number could
  // land between 1 and 50 and be accepted.
  edit.setText("-99999999999999999999");
  EXPECT_EQ(edit.Value(), INT_MIN);
}

TEST(StringEdit, BlanksRefusedCharactersAndLength) {
  Host host;
  CStringEdit edit(&host, 1003);
  // Blanks alone show as Empty but give 199, not the 200 of an empty field. Blanks in front of a
  // name are allowed. "ABCDEFGH" has 8 characters against a limit of 7 and gives 201.
  struct Case {
    const char* text;
    State state;
    int id;
  } cases[] = {{"", State::Empty, 200},         {"   ", State::Empty, 199},
               {"B1", State::Valid, 203},       {"ABCDEFGH", State::Invalid, 201},
               {"a/b", State::Invalid, 199},    {"x\"y", State::Invalid, 199},
               {"  B2", State::Valid, 203}};
  for (const auto& c : cases) {
    edit.setText(QString::fromLatin1(c.text));
    EXPECT_EQ(edit.LastState(), c.state) << c.text;
    EXPECT_EQ(edit.GetStringCheckMessageId(host.maxLength, 1), c.id) << c.text;
  }
}

TEST(ValidatedEdit, OneReportPerChangeAndNoLoop) {
  Host host;
  CFloatingEdit edit(&host, 1010);
  edit.setText("1");
  edit.setText("12");   // still valid and accepted: no report
  edit.Validate();      // the repaint that follows a report finds nothing new
  edit.setText("12e");  // partial: one report
  edit.setText("");     // still not valid: no report
  edit.setText("5000"); // valid but refused: accepted stays 0, valid changes: one report
  ASSERT_EQ(host.reports.size(), 3u);
  EXPECT_EQ(host.reports[0], std::make_pair(1010, 1));
  EXPECT_EQ(host.reports[1], std::make_pair(1010, 0));
  // The flag carries acceptance, not form: 5000 is well formed, so m_bValid turns 1 and causes the
  // report, but the host refuses it and the flag is 0.
  EXPECT_EQ(host.reports[2], std::make_pair(1010, 0));
  EXPECT_EQ(edit.m_bValid, 1);
  EXPECT_EQ(edit.m_bAccepted, 0);
  EXPECT_EQ(edit.LastState(), State::Invalid) << "a refused value shows the invalid colour";
}

TEST(ValidatedEdit, WithoutAHostAValueIsNotAccepted) {
  // There is no CheckValue to ask here, so a well-formed number sets m_bValid alone.
  CFloatingEdit edit;
  edit.setText("3");
  EXPECT_EQ(edit.m_bValid, 1);
  EXPECT_EQ(edit.m_bAccepted, 0);
}

TEST(ValidatedEdit, KeyFilterPassesOnlyTheCharactersOfItsKind) {
  Host host;
  CFloatingEdit real(&host);
  CIntegerEdit whole(&host);
  CStringEdit name(&host);
  // The filter judges single characters: "a" and "x" go, while the point, "e" and "-" may all
  // belong to a real number.
  QTest::keyClicks(&real, "1a.5e-x3");
  EXPECT_EQ(real.text(), "1.5e-3");
  // The point and the "e" are dropped for an integer and the digits around them close up, so
  // "+1.2e3" reads +123.
  QTest::keyClicks(&whole, "+1.2e3");
  EXPECT_EQ(whole.text(), "+123");
  QTest::keyClicks(&name, "B<1>|*?:\"/\\ x");
  EXPECT_EQ(name.text(), "B1 x");
  // Editing keys have to get past the filter although they are not characters of a number.
  QTest::keyClick(&real, Qt::Key_Backspace);
  EXPECT_EQ(real.text(), "1.5e-");
  // A comma is never dropped: "0,3" would read 3. It stays in the text, which
  // is refused with the reason.
  CFloatingEdit breadth(&host);
  QTest::keyClicks(&breadth, "0,3");
  EXPECT_EQ(breadth.text(), "0,3");
  EXPECT_FALSE(breadth.IsUsable());
  EXPECT_EQ(shell::LoadString(breadth.GetCheckMessageId(host.min, host.max, 1)),
            "Floating-point number holds a comma: type the decimal point as \".\" (0.3, not 0,3)");
  CIntegerEdit bars(&host);
  QTest::keyClicks(&bars, "1,2");
  EXPECT_EQ(bars.text(), "1,2");
  EXPECT_FALSE(bars.IsUsable());
}

TEST(ValidatedEdit, EditingShortcutsKeepWorkingAndPastedTextIsJudged) {
  Host host;
  CFloatingEdit real(&host);
  real.setText("2.5");
  real.selectAll();
  // C is no number character; with Ctrl held it must reach the edit as a shortcut and not be
  // filtered out.
  QTest::keyClick(&real, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "2.5");
  QApplication::clipboard()->setText("12abc");
  real.clear();
  // Pasted text does not go through the key filter, so all of "12abc" arrives and the state check
  // is what refuses it.
  QTest::keyClick(&real, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(real.text(), "12abc");
  EXPECT_EQ(real.LastState(), State::Invalid);
  // Undo takes back the paste as one step, to the empty text left by clear().
  QTest::keyClick(&real, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(real.text(), "");
  CStringEdit name(&host);
  // Six characters fit the limit of 7, so 199 comes from the refused "/" and not from the length.
  QApplication::clipboard()->setText("../etc");
  QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(name.GetStringCheckMessageId(host.maxLength, 1), 199);
}
