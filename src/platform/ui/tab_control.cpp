/*
 * Fills, reads and selects the tabs of a tab control found by dialog and id. Each call looks the
 * control up again and returns -1, 0, false or an empty value when it is not there. Calls that
 * change the bar raise the control's quiet count around the change.
 */
#include "platform/ui/tab_control.h"

#include <QTabBar>

#include "platform/ui/widgets.h"

namespace skx::ui {
namespace {

// The cast relies on ItemOfKind having matched the kind.
TabWidget* Tabs(Window* dialog, int id, Window** control = nullptr) {
  Window* c = ItemOfKind(dialog, id, ControlKind::TabControl);
  if (control) *control = c;
  return c ? static_cast<TabWidget*>(c->widget) : nullptr;
}

}  // namespace

int TabInsert(Window* dialog, int id, int index, std::string_view text) {
  Window* c = nullptr;
  TabWidget* t = Tabs(dialog, id, &c);
  if (!t) return -1;
  // QTabBar selects the first tab inserted into an empty bar and signals it, so even an insertion
  // changes the selection.
  ++c->quiet;
  int n = t->bar()->count();
  // With 3 tabs, an index of -1 or 5 becomes 3, the end.
  int at = t->bar()->insertTab(index < 0 || index > n ? n : index, WithoutMnemonic(text));
  --c->quiet;
  return at;
}

bool TabDeleteAll(Window* dialog, int id) {
  Window* c = nullptr;
  TabWidget* t = Tabs(dialog, id, &c);
  if (!t) return false;
  ++c->quiet;
  while (t->bar()->count() > 0) t->bar()->removeTab(t->bar()->count() - 1);
  --c->quiet;
  return true;
}

int TabCount(Window* dialog, int id) {
  TabWidget* t = Tabs(dialog, id);
  return t ? t->bar()->count() : 0;
}

int TabCurSel(Window* dialog, int id) {
  TabWidget* t = Tabs(dialog, id);
  return t ? t->bar()->currentIndex() : -1;
}

bool TabSetCurSel(Window* dialog, int id, int index) {
  Window* c = nullptr;
  TabWidget* t = Tabs(dialog, id, &c);
  if (!t || index < 0 || index >= t->bar()->count()) return false;
  ++c->quiet;
  t->bar()->setCurrentIndex(index);
  --c->quiet;
  return true;
}

std::string TabText(Window* dialog, int id, int index) {
  TabWidget* t = Tabs(dialog, id);
  if (!t || index < 0 || index >= t->bar()->count()) return {};
  return FromQ(t->bar()->tabText(index));
}

Rect TabDisplayRect(Window* dialog, int id) {
  TabWidget* t = Tabs(dialog, id);
  if (!t) return {};
  QRect r = t->DisplayRect();
  // QRect's right and bottom are the last pixels inside; Rect's edges lie one past them.
  return Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

}  // namespace skx::ui
