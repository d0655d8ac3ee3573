// Control ids on widgets: the look-up by id from a root widget.
#include "widgets.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <random>
#include <vector>

namespace {

// The look-up by its definition: the first descendant, depth first in the
// order of each parent's children, with the id.
QWidget* Walk(QWidget* root, int id) {
  for (QObject* child : root->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w) continue;
    if (platform::ControlId(w) == id) return w;
    if (QWidget* found = Walk(w, id)) return found;
  }
  return nullptr;
}

}  // namespace

// A page's controls change after the first look-ups: added, destroyed, moved
// to another parent or out of the page, given another id, raised or lowered
// (which reorders their parent's children). After every change each id is
// found where a walk of the tree finds it.
TEST(ControlLookup, FollowsEveryChangeOfThePage) {
  auto page = std::make_unique<QWidget>();
  QWidget elsewhere;
  std::vector<QPointer<QWidget>> widgets{page.get()};
  std::mt19937 random(21);
  const auto pick = [&]() -> QWidget* {
    std::vector<QWidget*> alive;
    for (const auto& w : widgets)
      if (w && w != page.get()) alive.push_back(w);
    return alive.empty() ? nullptr : alive[random() % alive.size()];
  };
  // A widget of the page (or the page itself) to put a widget under.
  const auto parentFor = [&]() -> QWidget* {
    QWidget* p = pick();
    return (p && random() % 3 && page->isAncestorOf(p)) ? p : page.get();
  };
  for (int k = 0; k < 30; ++k) {
    auto* w = new QWidget(parentFor());
    platform::SetControlId(w, 1000 + static_cast<int>(random() % 12));
    widgets.push_back(w);
  }
  const auto check = [&](const char* change) {
    for (int id = 999; id <= 1012; ++id)
      ASSERT_EQ(platform::FindControl(page.get(), id), Walk(page.get(), id))
          << change << " id " << id;
    ASSERT_EQ(platform::FindControl(page.get(), 0), Walk(page.get(), 0)) << change;
  };
  check("built");
  for (int step = 0; step < 400; ++step) {
    QWidget* w = pick();
    switch (random() % 7) {
      case 0: {
        auto* added = (random() % 2) ? new QWidget(parentFor()) : new QLabel(parentFor());
        if (random() % 4) platform::SetControlId(added, 1000 + static_cast<int>(random() % 12));
        widgets.push_back(added);
        check("added");
        break;
      }
      case 1:
        if (!w) break;
        delete w;
        check("destroyed");
        break;
      case 2:
        if (!w) break;
        w->setParent(&elsewhere);
        check("moved out");
        w->setParent(parentFor());  // w and its children are not under the page now
        check("moved in");
        break;
      case 3:
        if (!w) break;
        platform::SetControlId(w, 1000 + static_cast<int>(random() % 12));
        check("id changed");
        break;
      case 4:
        if (!w) break;
        w->raise();
        check("raised");
        break;
      case 5:
        if (!w) break;
        w->lower();
        check("lowered");
        break;
      default:
        check("unchanged");
        break;
    }
  }
  // A table for a part of the page and one for the whole keep apart.
  QWidget* part = pick();
  ASSERT_NE(part, nullptr);
  auto* inner = new QWidget(part);
  platform::SetControlId(inner, 2000);
  EXPECT_EQ(platform::FindControl(part, 2000), inner);
  EXPECT_EQ(platform::FindControl(page.get(), 2000), inner);
  EXPECT_EQ(platform::FindControl(&elsewhere, 2000), nullptr);
  // The page goes, and with it its table: a new page in its place starts afresh.
  page.reset();
  QWidget fresh;
  auto* only = new QWidget(&fresh);
  platform::SetControlId(only, 1001);
  EXPECT_EQ(platform::FindControl(&fresh, 1001), only);
  EXPECT_EQ(platform::FindControl(nullptr, 1001), nullptr);
}
