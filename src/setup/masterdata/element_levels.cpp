#include "setup/masterdata/element_levels.h"

#include <algorithm>
#include <string>

#include "core/fields/combo_items.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_items.h"
#include "platform/xbase/field.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/masterdata/record_dialog.h"

namespace skx::setup {
namespace {

constexpr const char* kElementTag = "ELL_ELM_ID";
constexpr int kElementCombo = 2313;
constexpr int kAdd = 3075;
constexpr int kEdit = 3077;
constexpr int kDelete = 3076;
constexpr int kDetailTitle = 3078;
constexpr int kDetailText = 1001;
// A detail of the field's full width would not be stored (below), so the
// detail field takes one character less: nothing typed is dropped on OK.
constexpr int kDetailInputChars = LEVEL_DETAIL_CHARS - 1;

// The ids of the element's ELL rows in tag order; false without the tag.
bool ElementLevelIds(int32_t elementId, std::vector<int32_t>& ids) {
  xbase::Table* rows = store::EllTable;
  if (rows == nullptr || store::SelectTag(rows, kElementTag) < 0) return false;
  xbase::Field* id = rows->FieldByName("ELL_ID");
  xbase::Field* element = rows->FieldByName("ELL_ELM_ID");
  if (id == nullptr || element == nullptr) return false;
  // The element's rows stand together in the tag, from the first one sought.
  if (rows->SeekNumber(elementId) != xbase::kOk) return true;
  for (; !rows->Eof() && element->Int() == elementId; rows->Skip(1)) ids.push_back(id->Int());
  return true;
}

// ELL_DETAILS over the main window; false when cancelled.
bool EditDetail(const char* title, std::string& text) {
  RecordDialog dialog;
  dialog.open = [&](ui::Window* d) {
    ui::SetItemText(d, kDetailTitle, title);
    ui::SetEditLimit(d, kDetailText, kDetailInputChars);
    ui::SetItemText(d, kDetailText, text);
  };
  dialog.confirm = [&](ui::Window* d) {
    text = ui::GetItemText(d, kDetailText).substr(0, kDetailInputChars);
    return true;
  };
  return RunRecordDialog("ELL_DETAILS", dialog) == ui::kIdOk;
}

void Open(ui::Window* d, const store::ElmRecord& element) {
  ResetCombo(d, kElementCombo);
  AddComboItem(d, kElementCombo, element.ELM_SNAME, element.ELM_ID);
  ui::ListSetCurSel(d, kElementCombo, 0);
  ResetList(d, LEVEL_LIST_ID);
  std::vector<int32_t> ids;
  if (!ElementLevelIds(element.ELM_ID, ids)) return;
  store::EllRecord level{};
  for (int32_t id : ids) {
    if (store::EllAccess(id, store::ACCESS_READ, &level) == 0)
      AddListItem(d, LEVEL_LIST_ID, level.ELL_DETAIL, level.ELL_ID);
  }
  if (ListItemCount(d, LEVEL_LIST_ID) > 0) ui::ListSetCurSel(d, LEVEL_LIST_ID, 0);
}

void Add(ui::Window* d, const store::ElmRecord& element) {
  std::string text;
  if (EditDetail(element.ELM_SNAME, text) && !text.empty())
    AddListItem(d, LEVEL_LIST_ID, text.c_str(), 0);
}

// The edited row becomes a new row (data 0) at the same place, so that OK
// stores it under a new id and deletes the old row.
void Edit(ui::Window* d, const store::ElmRecord& element) {
  const int row = ListSelection(d, LEVEL_LIST_ID);
  std::string text = row >= 0 ? ui::ListItemText(d, LEVEL_LIST_ID, row) : std::string();
  if (!EditDetail(element.ELM_SNAME, text)) return;
  if (row < 0) {
    AddListItem(d, LEVEL_LIST_ID, text.c_str(), 0);
    return;
  }
  ui::ListDeleteItem(d, LEVEL_LIST_ID, row);
  ui::ListInsertItem(d, LEVEL_LIST_ID, row, text, 0);
  ui::ListSetCurSel(d, LEVEL_LIST_ID, row);
}

void Delete(ui::Window* d) {
  const int row = ListSelection(d, LEVEL_LIST_ID);
  if (row < 0) return;
  ui::ListDeleteItem(d, LEVEL_LIST_ID, row);
  if (ListItemCount(d, LEVEL_LIST_ID) > 0) SelectListRow(d, LEVEL_LIST_ID, row);
}

void Store(ui::Window* d, const store::ElmRecord& element) {
  const int count = ListItemCount(d, LEVEL_LIST_ID);
  std::vector<int32_t> kept;
  for (int row = 0; row < count; ++row) kept.push_back(skx::ListItemData(d, LEVEL_LIST_ID, row));
  (void)DeleteElementLevels(element.ELM_ID, &kept);
  store::EllRecord level{};
  for (int row = 0; row < count; ++row) {
    const std::string text = ui::ListItemText(d, LEVEL_LIST_ID, row);
    // A text of the field's full width or more is not stored.
    if (text.size() >= static_cast<size_t>(LEVEL_DETAIL_CHARS)) continue;
    int32_t id = kept[static_cast<size_t>(row)];
    if (id == 0) {
      id = store::LastEllId() + 1;
      level = {};
      level.ELL_ID = id;
      if (store::EllTable->AppendBlank() != xbase::kOk) continue;
      (void)store::EllAccess(-1, store::ACCESS_WRITE, &level);
    }
    level.ELL_ID = id;
    level.ELL_ELM_ID = element.ELM_ID;
    CopyText(level.ELL_DETAIL, text.c_str());
    (void)store::EllAccess(id, store::ACCESS_WRITE, &level);
  }
}

}  // namespace

int DeleteElementLevels(int32_t elementId, const std::vector<int32_t>* kept) {
  std::vector<int32_t> ids;
  if (!ElementLevelIds(elementId, ids)) return -1;
  for (int32_t id : ids) {
    if (kept != nullptr && std::find(kept->begin(), kept->end(), id) != kept->end()) continue;
    (void)store::DeleteCurrentRecord(store::EllTable, 1, id, 0);  // a row gone already stays gone
  }
  return 0;
}

intptr_t EditElementLevels(const store::ElmRecord& element) {
  RecordDialog dialog;
  dialog.open = [&element](ui::Window* d) { Open(d, element); };
  dialog.confirm = [&element](ui::Window* d) {
    Store(d, element);
    return true;
  };
  dialog.command = [&element](ui::Window* d, int id, int) {
    switch (id) {
      case kAdd:
        Add(d, element);
        return true;
      case kEdit:
        Edit(d, element);
        return true;
      case kDelete:
        Delete(d);
        return true;
      default:
        return false;
    }
  };
  return RunRecordDialog("ELL_DLG", dialog);
}

}  // namespace skx::setup
