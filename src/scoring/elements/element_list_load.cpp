#include "scoring/elements/element_list_load.h"

#include "core/store/accessors.h"
#include "core/store/database_hooks.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/xbase/table.h"
#include "scoring/elements/element_lists.h"

namespace skx::scoring {

void ScanElementTable() {
  xbase::Table* table = store::ElmTable;
  if (table == nullptr || store::SelectTag(table, "ELM_ID") != 0) return;
  store::ElmRecord row{};
  for (table->Top(); !table->Eof(); table->Skip(1)) store::ElmAccess(-1, store::ACCESS_READ, &row);
  table->Pack();
  table->Reindex();
}

int32_t LoadElementList() {
  ScanElementTable();
  ClearElementList();
  xbase::Table* table = store::ElmTable;
  if (table == nullptr || store::SelectTag(table, "ELM_SORT") != 0) return -1;
  int32_t count = 0;
  table->Top();
  while (!table->Eof() && count < ELEMENT_LIST_SLOTS) {
    store::ElmAccess(-1, store::ACCESS_READ, &ElementList[count++]);
    table->Skip(1);
  }
  // A full list only matters when rows are left over.
  if (count == ELEMENT_LIST_SLOTS && !table->Eof()) return -2;
  return count;
}

int32_t LoadElementDetailList() {
  ClearElementDetailList();
  int32_t count = 0;
  for (int32_t id = 0; id < ELEMENT_DETAIL_ID_LIMIT && count < ELEMENT_DETAIL_SLOTS; ++id) {
    store::EllRecord row{};
    if (store::EllAccess(id, store::ACCESS_READ, &row) == 0) ElementDetailList[count++] = row;
  }
  return 0;
}

int32_t LoadDifficultyGroups() {
  ClearDifficultyGroupList();
  xbase::Table* table = store::DgrTable;
  if (table == nullptr || store::SelectTag(table, "DGR_ID") != 0) return -1;
  int32_t count = 0;
  table->Top();
  while (!table->Eof() && count < DIFFICULTY_GROUP_SLOTS) {
    store::DgrAccess(-1, store::ACCESS_READ, &DifficultyGroupList[count++]);
    table->Skip(1);
  }
  return 0;
}

void RegisterElementListLoaders() {
  store::SetElementListLoaders({LoadElementList, LoadElementDetailList, LoadDifficultyGroups});
}

}  // namespace skx::scoring
