// The filling of the master-data lists: a table walked from its first row
// in one tag's order, each listed row one line of bounded length.
#pragma once

#include <cstdint>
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

}  // namespace skx::setup
