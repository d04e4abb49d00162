/*
 * Gives list boxes and combo boxes one set of item calls. Each call looks the control up again
 * through Find, which fills an Items with either a list or a combo pointer, and then branches on
 * which is set; nothing is kept between calls. Calls that add or remove items or move the
 * selection hold a Quiet scope meanwhile. Texts are compared in lower-case Windows-1252, for
 * sorted inserts as for searches.
 */
#include "platform/ui/list_items.h"

#include "platform/os/cp1252.h"
#include "platform/ui/widgets.h"

namespace skx::ui {
namespace {

// Has to stay Qt::UserRole: the combo's insertItem stores its data under that role, and the
// readers here ask for kDataRole.
constexpr int kDataRole = Qt::UserRole;

// List boxes and combos look alike to callers; one of the two pointers is set.
struct Items {
  Window* w = nullptr;
  ListBoxWidget* list = nullptr;
  ComboWidget* combo = nullptr;
  // Count, Text and Sorted read the combo when list is null, so test this first.
  explicit operator bool() const { return list || combo; }
  int Count() const { return list ? list->count() : combo->count(); }
  std::string Text(int i) const { return FromQ(list ? list->item(i)->text() : combo->itemText(i)); }
  bool Sorted() const { return list ? list->sorted : combo->sorted; }
};

Items Find(Window* dialog, int id) {
  Items it;
  Window* c = Item(dialog, id);
  if (!c || !c->widget) return it;
  if (c->kind == ControlKind::ListBox) it.list = static_cast<ListBoxWidget*>(c->widget);
  if (c->kind == ControlKind::ComboBox) it.combo = static_cast<ComboWidget*>(c->widget);
  // Set for other kinds of control too; the two pointers alone tell whether the item calls apply.
  it.w = c;
  return it;
}

// Raises the window's quiet count for a scope. A count rather than a flag lets scopes nest.
struct Quiet {
  Window* w;
  explicit Quiet(Window* w) : w(w) { ++w->quiet; }
  ~Quiet() { --w->quiet; }
};

// Compares bytes after lowering the case, so accented letters sort behind z.
int CompareNoCase(const std::string& a, const std::string& b) {
  std::string la = os::LowerCase1252(a), lb = os::LowerCase1252(b);
  return la < lb ? -1 : la > lb ? 1 : 0;
}

int InsertAt(Items& it, int index, std::string_view text, intptr_t data) {
  Quiet q(it.w);
  int n = it.Count();
  // Any index outside 0..n appends, not just -1; the index really used is returned.
  if (index < 0 || index > n) index = n;
  QString t = ToQ(text);
  if (it.list) {
    auto* item = new QListWidgetItem(t);
    item->setData(kDataRole, QVariant::fromValue<qlonglong>(data));
    it.list->insertItem(index, item);
  } else {
    // Adding items selects nothing, even in an empty combo.
    int before = it.combo->currentIndex();
    it.combo->insertItem(index, t, QVariant::fromValue<qlonglong>(data));
    if (before < 0) it.combo->setCurrentIndex(-1);
  }
  return index;
}

bool Valid(const Items& it, int index) { return it && index >= 0 && index < it.Count(); }

}  // namespace

int ListAddItem(Window* dialog, int id, std::string_view text, intptr_t data) {
  Items it = Find(dialog, id);
  if (!it) return -1;
  int index = it.Count();
  if (it.Sorted()) {
    std::string t(text);
    // After the last item that does not sort behind it, as a sorted list inserts.
    int lo = 0, hi = it.Count();
    // Finds the first item that sorts behind t. With alpha, beta, delta and a new Beta: mid 1 is
    // equal, so lo becomes 2; mid 2 is greater, so hi becomes 2, and Beta goes in at 2, after
    // beta. The items must already be in order, which ListInsertItem does not ensure.
    while (lo < hi) {
      int mid = (lo + hi) / 2;
      if (CompareNoCase(it.Text(mid), t) <= 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    index = lo;
  }
  return InsertAt(it, index, text, data);
}

int ListInsertItem(Window* dialog, int id, int index, std::string_view text, intptr_t data) {
  Items it = Find(dialog, id);
  return it ? InsertAt(it, index, text, data) : -1;
}

bool ListDeleteItem(Window* dialog, int id, int index) {
  Items it = Find(dialog, id);
  if (!Valid(it, index)) return false;
  Quiet q(it.w);
  // takeItem gives up ownership, so the item has to be deleted here.
  if (it.list)
    delete it.list->takeItem(index);
  else
    it.combo->removeItem(index);
  return true;
}

void ListClear(Window* dialog, int id) {
  Items it = Find(dialog, id);
  if (!it) return;
  Quiet q(it.w);
  if (it.list)
    it.list->clear();
  else
    it.combo->clear();
}

int ListCount(Window* dialog, int id) {
  Items it = Find(dialog, id);
  return it ? it.Count() : 0;
}

std::string ListItemText(Window* dialog, int id, int index) {
  Items it = Find(dialog, id);
  return Valid(it, index) ? it.Text(index) : std::string();
}

bool ListSetItemData(Window* dialog, int id, int index, intptr_t data) {
  Items it = Find(dialog, id);
  if (!Valid(it, index)) return false;
  QVariant v = QVariant::fromValue<qlonglong>(data);
  if (it.list)
    it.list->item(index)->setData(kDataRole, v);
  else
    it.combo->setItemData(index, v, kDataRole);
  return true;
}

intptr_t ListItemData(Window* dialog, int id, int index) {
  Items it = Find(dialog, id);
  if (!Valid(it, index)) return -1;
  QVariant v =
      it.list ? it.list->item(index)->data(kDataRole) : it.combo->itemData(index, kDataRole);
  return static_cast<intptr_t>(v.toLongLong());
}

int ListCurSel(Window* dialog, int id) {
  Items it = Find(dialog, id);
  if (!it) return -1;
  if (it.list) {
    QListWidgetItem* cur = it.list->currentItem();
    // A list can have a current item that is not selected; that counts as no selection.
    return cur && cur->isSelected() ? it.list->row(cur) : -1;
  }
  return it.combo->currentIndex();
}

bool ListSetCurSel(Window* dialog, int id, int index) {
  Items it = Find(dialog, id);
  if (!it) return false;
  if (index >= it.Count()) return false;
  Quiet q(it.w);
  if (it.list) {
    if (index < 0) {
      it.list->clearSelection();
      it.list->setCurrentRow(-1);
    } else {
      it.list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
      it.list->scrollToItem(it.list->item(index));
    }
  } else {
    it.combo->setCurrentIndex(index);
  }
  // Clearing the selection also returns false.
  return index >= 0;
}

int ListFindText(Window* dialog, int id, std::string_view text, bool exact, int start) {
  Items it = Find(dialog, id);
  if (!it) return -1;
  int n = it.Count();
  std::string want = os::LowerCase1252(text);
  // Looks at each item once, ending with start itself: 4 items and start 2 give 3, 0, 1, 2. An
  // empty list never reaches the modulo.
  for (int k = 1; k <= n; ++k) {
    int i = (start + k) % n;
    if (start < 0) i = k - 1;
    std::string have = os::LowerCase1252(it.Text(i));
    if (exact ? have == want : have.compare(0, want.size(), want) == 0) return i;
  }
  return -1;
}

int ListFindData(Window* dialog, int id, intptr_t data) {
  int n = ListCount(dialog, id);
  for (int i = 0; i < n; ++i)
    if (ListItemData(dialog, id, i) == data) return i;
  return -1;
}

bool ListSetTabStops(Window* dialog, int id, const int* stops, int count) {
  Items it = Find(dialog, id);
  if (!it.list) return false;
  Window* d = it.w->parent;
  it.list->tabStops.clear();
  // A horizontal dialog unit is a quarter of baseX: stop 32 with baseX 6 is 48 pixels. Multiplying
  // first keeps the fraction until the end.
  for (int i = 0; i < count; ++i) it.list->tabStops.push_back(stops[i] * d->baseX / 4);
  it.list->doItemsLayout();
  it.list->viewport()->update();
  return true;
}

bool ListSetHorizontalExtent(Window* dialog, int id, int pixels) {
  Items it = Find(dialog, id);
  if (!it.list) return false;
  it.list->extent = pixels;
  it.list->doItemsLayout();
  return true;
}

int ListTopIndex(Window* dialog, int id) {
  Items it = Find(dialog, id);
  if (!it.list) return 0;
  // Probes a point just inside the top left corner; an empty list gives 0.
  QListWidgetItem* top = it.list->itemAt(2, 2);
  return top ? it.list->row(top) : 0;
}

bool ListSetTopIndex(Window* dialog, int id, int index) {
  Items it = Find(dialog, id);
  if (!Valid(it, index) || !it.list) return false;
  it.list->scrollToItem(it.list->item(index), QAbstractItemView::PositionAtTop);
  return true;
}

}  // namespace skx::ui
