#include "scoring/elements/element_list_load.h"

#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/database_hooks.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/elements/element_index.h"
#include "scoring/elements/element_lists.h"

namespace skx::scoring {

void ScanElementTable() {
  xbase::Table* table = store::ElmTable;
  if (table == nullptr || store::SelectTag(table, "ELM_ID") != 0) return;
  // The pack removes the rows marked deleted and then rebuilds every tag
  // itself; a table without such rows keeps its index, which is right as it
  // stands. Only a pack that failed leaves the tags to be rebuilt here.
  if (table->Pack() != xbase::kOk && table->Reindex() != xbase::kOk) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Error: Unable to reindex the element table");
  }
}

int32_t LoadElementList() {
  ScanElementTable();
  ClearElementList();
  xbase::Table* table = store::ElmTable;
  if (table == nullptr || store::SelectTag(table, "ELM_SORT") != 0) return -1;
  int32_t count = 0;
  // One index lock and block reads for the whole walk, not a lock and a
  // read per row.
  xbase::ReadRun run(*table);
  table->Top();
  while (!table->Eof() && count < ELEMENT_LIST_SLOTS) {
    store::ElmAccess(-1, store::ACCESS_READ, &ElementList[count++]);
    table->Skip(1);
  }
  IndexElementList();
  // A full list only matters when rows are left over.
  if (count == ELEMENT_LIST_SLOTS && !table->Eof()) return -2;
  return count;
}

int32_t LoadElementDetailList() {
  ClearElementDetailList();
  xbase::Table* table = store::EllTable;
  if (table == nullptr || store::SelectTag(table, "ELL_ID") != 0) return 0;
  // One walk in id order finds what a seek of every id from 0 would: the
  // first row of each id, the ids below ELEMENT_DETAIL_ID_LIMIT, in order.
  int32_t count = 0;
  bool first = true;
  int32_t previous = 0;
  xbase::ReadRun run(*table);
  for (table->Top(); !table->Eof() && count < ELEMENT_DETAIL_SLOTS; table->Skip(1)) {
    store::EllRecord row{};
    store::EllAccess(-1, store::ACCESS_READ, &row);
    if (row.ELL_ID >= ELEMENT_DETAIL_ID_LIMIT) break;
    if (row.ELL_ID < 0 || (!first && row.ELL_ID == previous)) continue;
    ElementDetailList[count++] = row;
    first = false;
    previous = row.ELL_ID;
  }
  return 0;
}

int32_t LoadDifficultyGroups() {
  ClearDifficultyGroupList();
  xbase::Table* table = store::DgrTable;
  if (table == nullptr || store::SelectTag(table, "DGR_ID") != 0) return -1;
  int32_t count = 0;
  xbase::ReadRun run(*table);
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
