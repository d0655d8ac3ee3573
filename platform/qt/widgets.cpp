#include "widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QCheckBox>
#include <QEvent>
#include <QRadioButton>
#include <QVariant>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace platform {

void UseProgramFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(12);
  QApplication::setFont(font);
}


namespace {
constexpr const char* kControlId = "varekControlId";
constexpr const char* kHint = "varekHint";
}  // namespace

namespace {

// Bumped whenever a control id is set: every table built before is stale.
unsigned g_idGeneration = 0;

// The controls under one root widget by id (the first in depth-first creation
// order for an id given twice), built on the first look-up and again after
// anything under the root changed: the table watches the root and every
// widget below it for children added or removed (which is also how a widget
// that is destroyed or moved elsewhere leaves its parent) and for a change of
// stacking order (which reorders a parent's children).
class ControlTable : public QObject {
 public:
  explicit ControlTable(QWidget* root) : root_(root) {}

  QWidget* Find(int id) {
    if (!valid_ || generation_ != g_idGeneration) Build();
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ChildAdded:
      case QEvent::ChildRemoved:
      case QEvent::ZOrderChange:
        valid_ = false;
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Build() {
    controls_.clear();
    root_->installEventFilter(this);
    Collect(root_);
    valid_ = true;
    generation_ = g_idGeneration;
  }

  void Collect(QWidget* parent) {
    for (QObject* child : parent->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (!w) continue;
      w->installEventFilter(this);
      controls_.try_emplace(ControlId(w), w);
      Collect(w);
    }
  }

  QWidget* root_;
  std::unordered_map<int, QWidget*> controls_;
  bool valid_ = false;
  unsigned generation_ = 0;
};

std::unordered_map<const QWidget*, std::unique_ptr<ControlTable>>& Tables() {
  static std::unordered_map<const QWidget*, std::unique_ptr<ControlTable>> tables;
  return tables;
}

}  // namespace

void SetControlId(QWidget* widget, int id) {
  widget->setProperty(kControlId, id);
  ++g_idGeneration;
}

int ControlId(const QWidget* widget) {
  QVariant v = widget->property(kControlId);
  return v.isValid() ? v.toInt() : 0;
}

QWidget* FindControl(QWidget* root, int id) {
  if (!root) return nullptr;
  auto& tables = Tables();
  auto it = tables.find(root);
  if (it == tables.end()) {
    it = tables.emplace(root, std::make_unique<ControlTable>(root)).first;
    // The table goes with its root.
    QObject::connect(root, &QObject::destroyed, [root] { Tables().erase(root); });
  }
  return it->second->Find(id);
}

int DluX(int units) { return static_cast<int>(std::lround(units * 1.5)); }
int DluY(int units) { return static_cast<int>(std::lround(units * 1.625)); }
QRect DluRect(int x, int y, int width, int height) {
  return QRect(DluX(x), DluY(y), DluX(width), DluY(height));
}

HintLine::HintLine(QLabel* line, QObject* parent) : QObject(parent), line_(line) {}

void HintLine::SetHint(QWidget* control, const QString& hint) {
  control->setProperty(kHint, hint);
  if (qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control)) {
    auto* button = static_cast<QAbstractButton*>(control);
    connect(button, &QAbstractButton::clicked, this, [this, button] {
      if (line_) line_->setText(HintOf(button));
    });
  } else {
    control->installEventFilter(this);
  }
}

QString HintLine::HintOf(QWidget* control) const { return control->property(kHint).toString(); }

bool HintLine::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (w && line_ && event->type() == QEvent::FocusIn) line_->setText(HintOf(w));
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
