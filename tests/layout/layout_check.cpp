/*
 * Measures the text in a shown Qt widget tree against the room its controls give it and returns
 * one string per fault. Faults hands the top widget to Visit, which picks a check by widget type,
 * then tests height and overlaps among the children, and goes down into the visible ones. The
 * checks append to one shared list and change no widget. The window must be shown and its events
 * handled first, as ShowAtDefaultSize does, because hidden children are passed over.
 */
#include "layout_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextDocument>

#include "widgets.h"

namespace layout_check {
namespace {

// Builds the start of a fault line, such as QPushButton id 12 "&OK" (ok). An id of 0 counts as
// none, texts keep their ampersands, and a label's text is cut to 40 characters.
std::string Name(const QWidget* w) {
  std::string name = w->metaObject()->className();
  if (int id = platform::ControlId(w)) name += " id " + std::to_string(id);
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) name += " \"" + b->text().toStdString() + "\"";
  if (auto* l = qobject_cast<const QLabel*>(w)) name += " \"" + l->text().left(40).toStdString() + "\"";
  if (auto* g = qobject_cast<const QGroupBox*>(w)) name += " \"" + g->title().toStdString() + "\"";
  if (!w->objectName().isEmpty()) name += " (" + w->objectName().toStdString() + ")";
  return name;
}

// The text as shown: mnemonic ampersands do not take room.
QString Shown(QString text) {
  // Doubled ampersands are parked as a control character first, or the next step would remove them
  // too: "Save && &Close" becomes "Save & Close".
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

int TextWidth(const QFontMetrics& fm, const QString& text) {
  int width = 0;
  for (const QString& line : Shown(text).split(QLatin1Char('\n'))) width = std::max(width, fm.horizontalAdvance(line));
  return width;
}

// QLabel and many other Qt classes derive from QFrame, so the cast alone would let them hold
// siblings; the class name must be exactly QFrame. QByteArray makes this a comparison of
// characters, not of pointers.
bool IsFrame(const QWidget* w) {
  return qobject_cast<const QGroupBox*>(w) != nullptr ||
         (qobject_cast<const QFrame*>(w) && !qobject_cast<const QLabel*>(w) &&
          w->metaObject()->className() == QByteArray("QFrame"));
}

bool IsControl(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w);
}

// Lays the text out in the label's own box with its alignment and wrapping, then compares sizes. A
// wrapped text that is too long grows in height; only a word wider than the box exceeds the width.
void CheckLabel(QLabel* l, std::vector<std::string>& faults) {
  if (l->text().isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull()) return;
  const QFontMetrics fm(l->font());
  const QRect box = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
  const QRect need = fm.boundingRect(box, flags, Shown(l->text()));
  // One pixel of extra height is let pass: in a box 16 px high, a text needing 17 is accepted and
  // one needing 18 is a fault.
  if (need.width() > box.width() || need.height() > box.height() + 1)
    faults.push_back(Name(l) + ": text needs " + std::to_string(need.width()) + "x" +
                     std::to_string(need.height()) + " px, has " + std::to_string(box.width()) + "x" +
                     std::to_string(box.height()));
}

void CheckButton(QAbstractButton* b, std::vector<std::string>& faults) {
  if (b->text().isEmpty()) return;
  const QFontMetrics fm(b->font());
  int need = TextWidth(fm, b->text());
  // The indicator and the gap after it take room from the text. With a text of 80 px, an indicator
  // of 13 and a gap of 6, the button must be at least 99 px wide.
  if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
    const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
    need += b->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, b);
    need += b->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                    nullptr, b);
  } else {
    need += 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) / 2 + 4;
  }
  if (!b->icon().isNull()) need += b->iconSize().width();
  if (need > b->width())
    faults.push_back(Name(b) + ": text needs " + std::to_string(need) + " px, has " + std::to_string(b->width()));
}

void CheckCombo(QComboBox* c, std::vector<std::string>& faults) {
  QStyleOptionComboBox option;
  // initFrom sets only what widgets have in common, such as rectangle and state; editable and
  // frame must be filled in before the style works out the text field.
  option.initFrom(c);
  option.editable = c->isEditable();
  option.frame = c->hasFrame();
  const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
  const QFontMetrics fm(c->font());
  for (int i = 0; i < c->count(); ++i) {
    const int need = fm.horizontalAdvance(c->itemText(i)) + 2;
    if (need > field.width()) {
      faults.push_back(Name(c) + ": entry \"" + c->itemText(i).toStdString() + "\" needs " + std::to_string(need) +
                       " px, has " + std::to_string(field.width()));
      // One entry that is too wide is enough, so a combo box adds at most one fault here.
      return;
    }
  }
}

void CheckEdit(QLineEdit* e, std::vector<std::string>& faults) {
  // Other echo modes do not show the text itself, so its width would say nothing.
  if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return;
  QStyleOptionFrame option;
  option.initFrom(e);
  option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
  QRect field = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
  const QMargins margins = e->textMargins();
  field = field.marginsRemoved(margins);
  const int need = QFontMetrics(e->font()).horizontalAdvance(e->text()) + 4;  // the edit's own 2 px each side
  if (need > field.width())
    faults.push_back(Name(e) + ": text \"" + e->text().toStdString() + "\" needs " + std::to_string(need) +
                     " px, has " + std::to_string(field.width()));
}

void CheckGroup(QGroupBox* g, std::vector<std::string>& faults) {
  if (g->title().isEmpty()) return;
  const int need = TextWidth(QFontMetrics(g->font()), g->title()) + 12;
  if (need > g->width())
    faults.push_back(Name(g) + ": caption needs " + std::to_string(need) + " px, has " + std::to_string(g->width()));
}

void CheckTabs(QTabBar* bar, std::vector<std::string>& faults) {
  const QRect all = bar->rect();
  const QFontMetrics fm(bar->font());
  for (int i = 0; i < bar->count(); ++i) {
    const QRect tab = bar->tabRect(i);
    // A tab even partly beyond the bar is reported as outside and its text is not measured, so
    // each tab adds at most one fault.
    if (!all.contains(tab))
      faults.push_back(Name(bar) + ": tab \"" + bar->tabText(i).toStdString() + "\" lies outside the tab bar");
    else if (fm.horizontalAdvance(Shown(bar->tabText(i)).trimmed()) > tab.width())
      faults.push_back(Name(bar) + ": tab \"" + bar->tabText(i).toStdString() + "\" is cut");
  }
}

// Combo boxes and edits must be a line high even when empty; labels and buttons without text, and
// labels with a pixmap, may be lower.
void CheckHeight(QWidget* w, std::vector<std::string>& faults) {
  if (!IsControl(w)) return;
  if (auto* l = qobject_cast<QLabel*>(w); l && (l->text().isEmpty() || !l->pixmap().isNull())) return;
  if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->text().isEmpty()) return;
  const int line = QFontMetrics(w->font()).height();
  if (w->height() < line)
    faults.push_back(Name(w) + ": " + std::to_string(w->height()) + " px high, a line needs " +
                     std::to_string(line));
}

void CheckSiblings(QWidget* parent, std::vector<std::string>& faults) {
  std::vector<QWidget*> children;
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && !w->isWindow() && w->isVisible() && w->width() > 0 && w->height() > 0) children.push_back(w);
  }
  // Starting j after i looks at each pair once. Controls that only touch pass: one at x 0 with
  // width 10 ends at pixel 9, and its neighbour begins at 10.
  for (size_t i = 0; i < children.size(); ++i)
    for (size_t j = i + 1; j < children.size(); ++j) {
      QWidget* a = children[i];
      QWidget* b = children[j];
      const QRect ra = a->geometry(), rb = b->geometry();
      if (!ra.intersects(rb)) continue;
      // A frame drawn around controls that sit beside it, as group boxes of a
      // dialog do, holds them whole.
      if ((IsFrame(a) && ra.contains(rb)) || (IsFrame(b) && rb.contains(ra))) continue;
      faults.push_back(Name(a) + " overlaps " + Name(b));
    }
}

void Visit(QWidget* w, std::vector<std::string>& faults) {
  if (auto* l = qobject_cast<QLabel*>(w)) CheckLabel(l, faults);
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) CheckButton(b, faults);
  else if (auto* c = qobject_cast<QComboBox*>(w)) CheckCombo(c, faults);
  else if (auto* e = qobject_cast<QLineEdit*>(w)) CheckEdit(e, faults);
  else if (auto* t = qobject_cast<QTabBar*>(w)) CheckTabs(t, faults);
  if (auto* g = qobject_cast<QGroupBox*>(w)) CheckGroup(g, faults);
  CheckHeight(w, faults);
  // A combo box's own line edit and a tab bar's buttons are parts of one control.
  if (qobject_cast<QComboBox*>(w) || qobject_cast<QTabBar*>(w)) return;
  CheckSiblings(w, faults);
  for (QObject* o : w->children())
    if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow() && child->isVisible()) Visit(child, faults);
}

}  // namespace

std::vector<std::string> Faults(QWidget* top) {
  std::vector<std::string> faults;
  Visit(top, faults);
  return faults;
}

void ShowAtDefaultSize(QWidget* top) {
  top->show();
  // Handling one event can post others, such as layout requests, so a single pass may leave sizes
  // unsettled.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void SaveImage(QWidget* top, const std::string& name) {
  QDir().mkpath(QStringLiteral("layout-images"));
  top->grab().save(QStringLiteral("layout-images/%1.png").arg(QString::fromStdString(name)));
}

}  // namespace layout_check
