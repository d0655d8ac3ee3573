#include "validated_edits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "widgets.h"

namespace shell {

const QColor CValidatedEdit::kInvalidColour(255, 200, 200);
const QColor CValidatedEdit::kPartialColour(255, 255, 150);
const QColor CValidatedEdit::kValidColour(200, 255, 200);

namespace {

bool IsBlank(QChar c) { return c == ' ' || c == '\t'; }
bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

// Characters that a file or member name may not hold.
bool IsRefusedNameCharacter(QChar c) {
  static const QString refused = QStringLiteral("\"*/:<>?\\|");
  return refused.contains(c);
}

}  // namespace

CValidatedEdit::CValidatedEdit(QWidget* parent, int controlId) : QLineEdit(parent) {
  if (controlId) platform::SetControlId(this, controlId);
  connect(this, &QLineEdit::textChanged, this, [this] {
    Validate();
    update();
  });
}

int CValidatedEdit::ControlId() const { return platform::ControlId(this); }

int CValidatedEdit::MessageId(int missingId, int formatId, const std::function<int()>& rangeCheck,
                              int commaId) const {
  if (!m_bValid) {
    if (text().isEmpty()) return missingId;
    return commaId && text().contains(QLatin1Char(',')) ? commaId : formatId;
  }
  if (m_bAccepted) return IDS_OK_TO_PROCEED;
  int id = rangeCheck();
  return id ? id : IDS_OK_TO_PROCEED;
}

ValidationHost* FindValidationHost(QWidget* widget) {
  for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
    if (auto* host = dynamic_cast<ValidationHost*>(w)) return host;
  return nullptr;
}

ValidationHost* CValidatedEdit::Host() { return host_ ? host_ : FindValidationHost(this); }

CValidatedEdit::TextState CValidatedEdit::Validate() {
  // A host that answers by reading this edit must not re-enter the check.
  if (validating_) return state_;
  validating_ = true;
  TextState state = Scan(text());
  int valid = state == TextState::Valid ? 1 : 0;
  bool validChanged = valid != m_bValid;
  m_bValid = valid;

  ValidationHost* host = Host();
  int answer = 0;
  if (valid) {
    // Without a host nobody accepts the value, as an unanswered question is refused.
    answer = host ? host->CheckValue(this) : 0;
    if (!answer) state = TextState::Invalid;
  }
  bool acceptedChanged = answer != m_bAccepted;
  m_bAccepted = answer;
  state_ = state;

  QPalette p = palette();
  p.setColor(QPalette::Base, StateColour());
  setPalette(p);

  if ((validChanged || acceptedChanged) && host)
    host->ValidityChanged(this, (answer != 0 && m_bValid) ? 1 : 0);
  validating_ = false;
  return state;
}

QColor CValidatedEdit::StateColour() const {
  switch (state_) {
    case TextState::Invalid:
      return kInvalidColour;
    case TextState::Partial:
      return kPartialColour;
    case TextState::Valid:
      return kValidColour;
    case TextState::Empty:
      break;
  }
  return QApplication::palette().color(QPalette::Base);
}

void CValidatedEdit::keyPressEvent(QKeyEvent* event) {
  // The editing shortcuts keep working; what they paste is judged by the scan.
  static const QKeySequence::StandardKey shortcuts[] = {
      QKeySequence::Copy, QKeySequence::Cut,  QKeySequence::Paste,
      QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll};
  for (auto key : shortcuts) {
    if (event->matches(key)) {
      QLineEdit::keyPressEvent(event);
      return;
    }
  }
  // Enter commits the edit and moves on as Tab does; it never presses the
  // window's default button (on the main sheet that would save the session).
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
    QLineEdit::keyPressEvent(event);  // editingFinished, returnPressed
    event->accept();
    focusNextChild();
    return;
  }
  const QString text = event->text();
  if (text.size() == 1 && event->key() != Qt::Key_Backspace) {
    QChar c = text.front();
    bool control = c.unicode() < 0x20 || c.unicode() == 0x7f;
    // Keys that move the focus or close the dialog are the dialog's.
    bool dialogKey = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Tab ||
                     event->key() == Qt::Key_Backtab;
    if (!dialogKey && (control || !AcceptsCharacter(c))) {
      QApplication::beep();
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void CValidatedEdit::paintEvent(QPaintEvent* event) {
  Validate();
  QLineEdit::paintEvent(event);
}

// ---- real numbers --------------------------------------------------------

// The comma passes the filter so that it is seen in the text and refused
// there with its reason (the scan finds it invalid).
bool CFloatingEdit::AcceptsCharacter(QChar c) const {
  return IsDigit(c) || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e' || c == ',';
}

CValidatedEdit::TextState CFloatingEdit::Scan(const QString& text) const {
  // States: 0 start, 1 whole part, 2 fraction, 3 exponent letter, 4 exponent.
  int s = 0;
  TextState result = TextState::Empty;
  for (int i = 0; i < text.size() && result != TextState::Invalid;) {
    QChar c = text[i];
    bool sign = c == '+' || c == '-';
    bool exp = c == 'E' || c == 'e';
    switch (s) {
      case 0:
        if (IsBlank(c)) {
        } else if (sign) {
          s = 1, result = TextState::Partial;
        } else if (c == '.') {
          s = 2, result = TextState::Partial;
        } else if (IsDigit(c)) {
          s = 1;
          continue;  // the digit is examined again in the whole part
        } else if (exp) {
          s = 3, result = TextState::Partial;
        } else {
          result = TextState::Invalid;
        }
        break;
      case 1:
        if (c == '.')
          s = 2, result = TextState::Valid;
        else if (IsDigit(c))
          result = TextState::Valid;
        else if (exp)
          s = 3, result = TextState::Partial;
        else
          result = TextState::Invalid;
        break;
      case 2:
        if (IsDigit(c))
          result = TextState::Valid;
        else if (exp)
          s = 3, result = TextState::Partial;
        else
          result = TextState::Invalid;
        break;
      case 3:
        if (sign) {
          s = 4, result = TextState::Partial;
        } else if (IsDigit(c)) {
          s = 4;
          continue;
        } else {
          result = TextState::Invalid;
        }
        break;
      case 4:
        result = IsDigit(c) ? TextState::Valid : TextState::Invalid;
        break;
    }
    ++i;
  }
  return result;
}

double CFloatingEdit::Value() const {
  std::string s = text().toStdString();
  return std::strtod(s.c_str(), nullptr);
}

int CFloatingEdit::CheckRange(double min, double max, double value, int check) {
  if (!check) return 0;
  if (value == 0) return 0;
  if (value > max) return IDS_FLOAT_TOO_LARGE;
  if (std::fabs(value) < 1e-15) return IDS_FLOAT_TOO_SMALL;
  if (value < min) return IDS_FLOAT_TOO_NEGATIVE;
  return 0;
}

bool CFloatingEdit::IsValueInRange(double min, double max, int check) const {
  return CheckRange(min, max, Value(), check) == 0;
}

int CFloatingEdit::GetCheckMessageId(double min, double max, int check) const {
  return MessageId(IDS_FLOAT_MISSING, IDS_FLOAT_FORMAT, [&] { return CheckRange(min, max, Value(), check); },
                   IDS_FLOAT_COMMA);
}

// ---- whole numbers -------------------------------------------------------

bool CIntegerEdit::AcceptsCharacter(QChar c) const { return IsDigit(c) || c == '+' || c == '-' || c == ','; }

CValidatedEdit::TextState CIntegerEdit::Scan(const QString& text) const {
  int s = 0;
  TextState result = TextState::Empty;
  for (int i = 0; i < text.size() && result != TextState::Invalid;) {
    QChar c = text[i];
    if (s == 0) {
      if (IsBlank(c)) {
      } else if (c == '+' || c == '-') {
        s = 1, result = TextState::Partial;
      } else if (IsDigit(c)) {
        s = 1;
        continue;
      } else {
        result = TextState::Invalid;
      }
    } else {
      result = IsDigit(c) ? TextState::Valid : TextState::Invalid;
    }
    ++i;
  }
  return result;
}

int CIntegerEdit::Value() const {
  std::string s = text().toStdString();
  errno = 0;
  long long v = std::strtoll(s.c_str(), nullptr, 10);  // saturates at the long long range
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

int CIntegerEdit::CheckRange(int min, int max, int value, int check) {
  if (!check || value == 0) return 0;
  if (value > max) return IDS_INT_TOO_LARGE;
  if (value < min) return IDS_INT_TOO_NEGATIVE;
  return 0;
}

bool CIntegerEdit::IsIntegerInRange(int min, int max, int check) const {
  return CheckRange(min, max, Value(), check) == 0;
}

int CIntegerEdit::GetIntegerCheckMessageId(int min, int max, int check) const {
  return MessageId(IDS_INT_MISSING, IDS_INT_FORMAT, [&] { return CheckRange(min, max, Value(), check); },
                   IDS_INT_COMMA);
}

// ---- names ---------------------------------------------------------------

bool CStringEdit::AcceptsCharacter(QChar c) const { return !IsRefusedNameCharacter(c); }

CValidatedEdit::TextState CStringEdit::Scan(const QString& text) const {
  // A name is valid from its first character that is not a blank; a pasted
  // character that could not have been typed makes it invalid.
  TextState result = TextState::Empty;
  for (QChar c : text) {
    if (IsRefusedNameCharacter(c)) return TextState::Invalid;
    if (!IsBlank(c)) result = TextState::Valid;
  }
  return result;
}

int CStringEdit::CheckLength(int maxLength, const QString& text, int check) {
  if (check && !text.isEmpty() && text.size() > maxLength) return IDS_STRING_TOO_LONG;
  return 0;
}

bool CStringEdit::IsStringValid(int maxLength, int check) const {
  return CheckLength(maxLength, text(), check) == 0;
}

int CStringEdit::GetStringCheckMessageId(int maxLength, int check) const {
  return MessageId(IDS_STRING_MISSING, IDS_STRING_INVALID,
                   [&] { return CheckLength(maxLength, text(), check); });
}

}  // namespace shell

namespace shell {

bool CFloatingEdit::IsInRange(const EditRange& r, int check) const { return IsValueInRange(r.lo, r.hi, check); }
int CFloatingEdit::RangeMessageId(const EditRange& r, int check) const { return GetCheckMessageId(r.lo, r.hi, check); }
bool CIntegerEdit::IsInRange(const EditRange& r, int check) const {
  return IsIntegerInRange(static_cast<int>(r.lo), static_cast<int>(r.hi), check);
}
int CIntegerEdit::RangeMessageId(const EditRange& r, int check) const {
  return GetIntegerCheckMessageId(static_cast<int>(r.lo), static_cast<int>(r.hi), check);
}
bool CStringEdit::IsInRange(const EditRange& r, int check) const { return IsStringValid(r.maxLength, check); }
int CStringEdit::RangeMessageId(const EditRange& r, int check) const {
  return GetStringCheckMessageId(r.maxLength, check);
}

}  // namespace shell
