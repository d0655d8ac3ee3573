// Edit controls that judge their own text while it is typed: CFloatingEdit
// for real numbers, CIntegerEdit for whole numbers and CStringEdit for names.
// Each refuses keys that cannot belong to its kind, colours itself by the state
// of its text, asks its host (the nearest ancestor that implements
// ValidationHost) whether a well-formed value is acceptable, and tells the host
// when its validity changes. Validity texts are the string ids 183..205.
// A comma typed into a number edit enters the text and makes it invalid with
// its own validity text: it is no decimal point here, and dropping it would
// turn "0,3" into 3.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <functional>

namespace shell {

enum ValidityId {
  IDS_FLOAT_FORMAT = 183,
  IDS_FLOAT_MISSING = 184,
  IDS_FLOAT_TOO_LARGE = 185,
  IDS_FLOAT_ZERO = 186,
  IDS_FLOAT_TOO_SMALL = 187,
  IDS_FLOAT_TOO_NEGATIVE = 188,
  IDS_INT_TOO_LARGE = 189,
  IDS_INT_ZERO = 190,
  IDS_INT_TOO_NEGATIVE = 191,
  IDS_INT_MISSING = 192,
  IDS_INT_FORMAT = 193,
  IDS_STRING_INVALID = 199,
  IDS_STRING_MISSING = 200,
  IDS_STRING_TOO_LONG = 201,
  IDS_OK_TO_PROCEED = 203,
  // A comma in a number edit: kept in the text and refused with its reason,
  // never dropped (a dropped comma would read "0,3" as 3).
  IDS_FLOAT_COMMA = 204,
  IDS_INT_COMMA = 205
};

class CValidatedEdit;

// The range an edit is judged against: lo .. hi for numbers (whole numbers
// take them as int), maxLength for names.
struct EditRange {
  double lo = 0;
  double hi = 0;
  int maxLength = 0;
};

// Implemented by the window that owns the ranges of its edits (a page or a
// settings dialog).
class ValidationHost {
 public:
  virtual ~ValidationHost() = default;
  // The range question: nonzero accepts the edit's well-formed value. Hosts
  // answer with the edit's IsValueInRange / IsIntegerInRange / IsStringValid
  // for that control's range and the check flag 1.
  virtual int CheckValue(CValidatedEdit* edit) = 0;
  // The edit's validity changed; validAndAccepted is 1 when its text is both
  // well formed and accepted. Hosts re-evaluate their command buttons.
  virtual void ValidityChanged(CValidatedEdit* edit, int validAndAccepted) = 0;
};

class CValidatedEdit : public QLineEdit {
  Q_OBJECT
 public:
  enum class TextState { Empty, Partial, Valid, Invalid };

  static const QColor kInvalidColour;  // RGB(255,200,200)
  static const QColor kPartialColour;  // RGB(255,255,150)
  static const QColor kValidColour;    // RGB(200,255,200)

  explicit CValidatedEdit(QWidget* parent = nullptr, int controlId = 0);

  // 1 when the last check found the text complete and well formed.
  int m_bValid = 0;
  // The host's answer to the last range question; 0 when none was asked.
  int m_bAccepted = 0;

  // Judges the text, asks the host, reports a change of validity and colours
  // the background. Runs at every change of the text and every paint.
  TextState Validate();
  TextState LastState() const { return state_; }
  QColor StateColour() const;
  int ControlId() const;
  bool IsUsable() const { return m_bValid && m_bAccepted; }

  // Whether a typed character may enter the text.
  virtual bool AcceptsCharacter(QChar c) const = 0;

  // The range question for this kind of edit (IsValueInRange,
  // IsIntegerInRange or IsStringValid) and its validity text id.
  virtual bool IsInRange(const EditRange& range, int check) const = 0;
  virtual int RangeMessageId(const EditRange& range, int check) const = 0;

  // The host that answers this edit's questions; without one the nearest
  // ancestor implementing ValidationHost is asked.
  void SetHost(ValidationHost* host) { host_ = host; }
  ValidationHost* Host();

 protected:
  virtual TextState Scan(const QString& text) const = 0;
  // The validity text id from the flags of the last check: the missing or
  // format text when the text is not valid (the comma text, when one is
  // given and the text holds a comma), "OK to proceed" when accepted, else
  // the range or length check of the current text (0 meaning OK).
  int MessageId(int missingId, int formatId, const std::function<int()>& rangeCheck, int commaId = 0) const;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TextState state_ = TextState::Empty;
  bool validating_ = false;
  ValidationHost* host_ = nullptr;
};

ValidationHost* FindValidationHost(QWidget* widget);

class CFloatingEdit : public CValidatedEdit {
  Q_OBJECT
 public:
  using CValidatedEdit::CValidatedEdit;
  bool AcceptsCharacter(QChar c) const override;
  // The text's value as the C conversion reads it (0 when nothing reads).
  double Value() const;
  bool IsValueInRange(double min, double max, int check) const;
  int GetCheckMessageId(double min, double max, int check) const;
  static int CheckRange(double min, double max, double value, int check);
  bool IsInRange(const EditRange& range, int check) const override;
  int RangeMessageId(const EditRange& range, int check) const override;

 protected:
  TextState Scan(const QString& text) const override;
};

class CIntegerEdit : public CValidatedEdit {
  Q_OBJECT
 public:
  using CValidatedEdit::CValidatedEdit;
  bool AcceptsCharacter(QChar c) const override;
  // The text's value; a number beyond the int range saturates.
  int Value() const;
  bool IsIntegerInRange(int min, int max, int check) const;
  int GetIntegerCheckMessageId(int min, int max, int check) const;
  static int CheckRange(int min, int max, int value, int check);
  bool IsInRange(const EditRange& range, int check) const override;
  int RangeMessageId(const EditRange& range, int check) const override;

 protected:
  TextState Scan(const QString& text) const override;
};

class CStringEdit : public CValidatedEdit {
  Q_OBJECT
 public:
  using CValidatedEdit::CValidatedEdit;
  bool AcceptsCharacter(QChar c) const override;
  bool IsStringValid(int maxLength, int check) const;
  int GetStringCheckMessageId(int maxLength, int check) const;
  static int CheckLength(int maxLength, const QString& text, int check);
  bool IsInRange(const EditRange& range, int check) const override;
  int RangeMessageId(const EditRange& range, int check) const override;

 protected:
  TextState Scan(const QString& text) const override;
};

}  // namespace shell
