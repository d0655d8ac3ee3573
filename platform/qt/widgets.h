// Helpers that let Qt widgets serve as the program's dialog controls:
// control ids, dialog units, hint lines.
#pragma once

#include <QLabel>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>

namespace platform {

// Every widget that stands for a control carries its control id.
void SetControlId(QWidget* widget, int id);
int ControlId(const QWidget* widget);  // 0 when none
// The first descendant of root (depth first, in creation order) with the id.
QWidget* FindControl(QWidget* root, int id);
template <class T>
T* FindControlAs(QWidget* root, int id) {
  return qobject_cast<T*>(FindControl(root, id));
}

// The program's own font for every page and dialog: Liberation Sans (metric-
// compatible with Arial, which the drawings use) at 12 pixels, whatever the
// desktop's default, so that the layouts, given in dialog units, hold their
// texts on every machine. Called once after the application object exists.
void UseProgramFont();

// A fixed dialog-unit conversion: one unit is 1.5 px across and 1.625 px down.
int DluX(int units);
int DluY(int units);
QRect DluRect(int x, int y, int width, int height);

// The one-line message area of a page or dialog: when a control with a hint
// takes the focus (a radio button or check box: when it is clicked), its hint
// text is written into the line.
class HintLine : public QObject {
  Q_OBJECT
 public:
  explicit HintLine(QLabel* line, QObject* parent = nullptr);
  // Registers control's hint.
  void SetHint(QWidget* control, const QString& hint);
  QString HintOf(QWidget* control) const;
  QLabel* Line() const { return line_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* line_;
};

}  // namespace platform
