// The member-page kit: what the Beam, Column, Slab and footing pages share.
//
// - a table of validated edits with their ranges, which answers the edits'
//   range questions; the Design button is enabled only while every listed
//   edit is valid and accepted, and its tool tip gives the validity text of
//   the first unusable edit in the page's own order;
// - the hint line, the input frame's caption "Design Input (%s)" with the
//   member's unit name and the drawing frame's caption with the project title;
// - activation: help id, rebuilding the bar lists, captions;
// - the committed copy of typed values (read and shown with round-trip
//   precision) and the conversion of typed units into newtons and millimetres;
// - the paint skeleton: colour slots, state of the device context restored,
//   drawing in frame-local coordinates, double-click printing in the middle
//   third of the frame;
// - report files: append with the banner on a new file, open in the editor.
//
// Page logic runs without showing the page: tests construct a page, type into
// its edits, call its command handlers and paint it into a recording context.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dc.h"
#include "property_page.h"
#include "validated_edits.h"
#include "widgets.h"

namespace pages {

// The drawing frame in the coordinates that the member drawings use. The
// drawings were laid out for a frame whose top-left corner sits at
// kFrameOrigin of the page; the kit moves the device context so that this
// holds wherever the frame really is. rect is (0, 0, W, H).
struct DrawingFrame {
  int width = 0;
  int height = 0;
  RECT rect{0, 0, 0, 0};
  int cx() const { return (rect.left + rect.right) / 2; }
  int cy() const { return (rect.top + rect.bottom) / 2; }
};
inline constexpr POINT kFrameOrigin{10, 370};

// Unit factors of a member's unit system u (0 kN-m, 1 N-mm, 2 kg-cm).
double LengthToMm(int u);      // typed length -> mm
double ForceToN(int u);        // typed force -> N
double MomentToNmm(int u);     // typed moment -> N.mm
double LengthToTyped(int u);   // mm -> typed length

// The report file name rule used wherever a name is entered or read: not empty,
// no blanks or control characters, no path separator, no "..", no extension of
// the program's own files, at most 99 characters.
bool IsReportFileName(const std::string& name);

// A real number as an edit shows it: the shortest text that reads back as the
// same single-precision value.
QString FormatValue(float value);

// Appends to a report file. On a new file banner runs first. Returns false
// (nothing written) when the file cannot be opened; body's own result is
// returned otherwise, and the file is closed in every case. A failed append
// is cut back: the report is left as it was before.
bool AppendReport(const std::string& path, const std::function<void(std::FILE*)>& banner,
                  const std::function<bool(std::FILE*)>& body);
// Opens a report in the text editor, or tells the user that it is missing:
// "<path>\nDesign result file not available!\nVerify the design result file name."
void OpenReport(const std::string& path);

class CMemberPage : public shell::CPropertyPage, public shell::ValidationHost {
  Q_OBJECT
 public:
  CMemberPage(const QString& caption, int helpId, QWidget* parent = nullptr);
  ~CMemberPage() override;

  // ---- validation --------------------------------------------------------
  int CheckValue(shell::CValidatedEdit* edit) override;
  void ValidityChanged(shell::CValidatedEdit* edit, int validAndAccepted) override;
  // Every listed edit valid and accepted.
  bool AllEditsUsable() const;
  void UpdateDesignButton();
  // Validity text id of the first unusable edit in tool-tip order, or 203.
  int DesignToolTipId() const;
  QString DesignToolTip() const;

  // ---- activation --------------------------------------------------------
  void OnSetActive() override;
  void UpdateCaptions();

  // ---- drawing -----------------------------------------------------------
  // Paints the member drawing into dc, whose coordinates are frame-local (see
  // DrawingFrame). Sets the start state, fills the colour slots and restores
  // the context afterwards.
  void PaintDrawing(DeviceContext& dc);
  DrawingFrame Frame() const;
  // Offset from drawing coordinates to page pixels.
  QPoint DrawingOffset() const;
  // True when a page point lies in the middle third of the frame both ways.
  bool IsInPrintArea(QPoint pagePoint) const;
  // Prints the page on the default printer (double-click in the frame).
  void PrintFromDoubleClick(QPoint pagePoint);

  QLabel* HintLabel() const { return hintLabel_; }
  platform::HintLine* Hints() const { return hints_; }
  QPushButton* DesignButton() const { return designButton_; }

  template <class T>
  T* Control(int id) const {
    return platform::FindControlAs<T>(const_cast<CMemberPage*>(this), id);
  }

 protected:
  // ---- building the page -------------------------------------------------
  shell::CFloatingEdit* AddFloatingEdit(QWidget* parent, int id, double min, double max);
  shell::CStringEdit* AddStringEdit(QWidget* parent, int id, int maxLength);
  QLineEdit* AddResultEdit(QWidget* parent, int id);
  QComboBox* AddList(QWidget* parent, int id, const QStringList& items);
  QPushButton* AddButton(QWidget* parent, int id, const QString& text);
  QGroupBox* AddGroup(QWidget* parent, int id, const QString& caption);
  QLabel* AddLabel(QWidget* parent, const QString& text);
  void SetHint(QWidget* control, const QString& hint);
  void SetHintLine(QLabel* line);
  void SetDesignButton(QPushButton* button);
  void SetInputFrame(QGroupBox* frame) { inputFrame_ = frame; }
  void SetDrawingFrame(QGroupBox* frame, const QString& hint);

  // One entry of the tool-tip order: an edit of the table and the range it is
  // judged against.
  struct ToolTipCheck {
    int id;
    double min = 0;
    double max = 0;
    int maxLength = 0;
  };
  void SetToolTipOrder(std::vector<ToolTipCheck> order) { toolTipOrder_ = std::move(order); }

  // Value of a floating edit as committed (single precision) and shown.
  float EditValue(int id) const;
  void ShowValue(int id, float value);

  // ---- hooks for the member pages ----------------------------------------
  virtual int UnitSystem() const = 0;
  virtual int ColourSetting() const = 0;
  virtual void RebuildLists() {}
  // Draws the member inside the frame; the skeleton has set the state.
  virtual void DrawMember(DeviceContext& dc, const DrawingFrame& frame) = 0;

  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct EditEntry {
    shell::CValidatedEdit* edit;
    double min;
    double max;
    int maxLength;
  };
  const EditEntry* Entry(int id) const;
  int ValidityIdOf(const ToolTipCheck& check) const;

  std::vector<EditEntry> edits_;
  std::vector<ToolTipCheck> toolTipOrder_;
  QLabel* hintLabel_ = nullptr;
  platform::HintLine* hints_ = nullptr;
  QPushButton* designButton_ = nullptr;
  QGroupBox* inputFrame_ = nullptr;
  QGroupBox* drawingFrame_ = nullptr;
  QString drawingFrameHint_;
};

}  // namespace pages
