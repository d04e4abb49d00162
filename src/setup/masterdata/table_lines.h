// The filling of the master-data lists: a table walked from its first row
// in one tag's order, each listed row one line of bounded length.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "core/store/field_transfer.h"
#include "core/store/tag_seek.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_table.h"

namespace skx::setup {

// Lines are cut to maxChars characters.
std::string CutLine(const std::string& text, size_t maxChars);

// Reads every row of the tag's order into a record and adds the line that
// lineOf gives (false: the row is not listed) with the row's id as data.
// -1 with nothing listed when the table is not open or lacks the tag.
template <typename R, typename LineOf>
int AddTableLines(ui::Window* dialog, xbase::Table* table, const char* tag,
                  int32_t (*access)(int32_t, char, R*), LineOf lineOf) {
  if (table == nullptr || store::SelectTag(table, tag) < 0) return -1;
  auto row = std::make_unique<R>();
  std::string line;
  int32_t id = 0;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    (void)access(-1, store::ACCESS_READ, row.get());
    if (lineOf(*row, line, id)) AddBrowseLine(dialog, line.c_str(), id);
  }
  return 0;
}

// Binds the list to its record buffer: the table's accessor and highest id,
// the buffer's id member, and a new record that starts cleared (prepare,
// when given, sets the table's defaults after the clearing).
template <typename R>
void BindRecord(BrowseTable& table, xbase::Table** handle, const char* idTag, R& record,
                int32_t (*access)(int32_t, char, R*), int32_t (*lastId)(), int32_t R::*id,
                std::function<void(R&)> prepare = {}) {
  table.table = handle;
  table.idTag = idTag;
  table.access = [&record, access](int32_t row, char mode) { return access(row, mode, &record); };
  table.setBufferId = [&record, id](int32_t value) { record.*id = value; };
  table.lastId = lastId;
  table.prepareNew = [&record, prepare] {
    std::memset(&record, 0, sizeof record);
    if (prepare) prepare(record);
  };
}

}  // namespace skx::setup
