/*
 * Positions an xbase table on the row an import is looking for and reads fields from whatever row
 * the table then stands on. The two searches leave the table on the row they found, which is why
 * the id they return can simply be read from the current row.
 */
#include "exchange/import/import_row_scan.h"

#include <cstdio>
#include <cstring>

#include "core/store/tag_seek.h"
#include "platform/xbase/field.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::exchange {

namespace {

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string FieldText(xbase::Table& table, const char* field) {
  xbase::Field* f = table.FieldByName(field);
  return f == nullptr ? std::string() : WithoutTrailingBlanks(f->Str());
}

bool FieldHolds(xbase::Table& table, const char* field, const char* text) {
  return FieldText(table, field) == WithoutTrailingBlanks(text);
}

int32_t FieldNumber(xbase::Table& table, const char* field) {
  xbase::Field* f = table.FieldByName(field);
  return f == nullptr ? 0 : f->Int();
}

// The selected tag gives Top and Skip their order. The test sees the live table, so it must not
// move it; one that always returns false visits every row, as RelinkCategorySegments does.
int32_t FirstRowWhere(xbase::Table* table, const char* idTag,
                      const std::function<bool(xbase::Table&)>& accepts) {
  if (table == nullptr || store::SelectTag(table, idTag) < 0) return -1;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    if (accepts(*table)) return FieldNumber(*table, idTag);
  }
  return 0;
}

int32_t RowOfNumbers(xbase::Table* table, const char* tag, const char* idField, int32_t first,
                     int32_t second) {
  if (table == nullptr || table->FindTag(tag) < 0) return -1;
  char key[2][16];
  // Right-aligned padding makes each part eight characters, so 12 becomes six blanks and "12".
  std::snprintf(key[0], sizeof key[0], "%8d", first);
  std::snprintf(key[1], sizeof key[1], "%8d", second);
  const int32_t sought =
      store::SeekByTagKey(table, tag, "first", "=", key[0], "second", "=", key[1]);
  return sought == 0 ? FieldNumber(*table, idField) : 0;
}

std::string FullWidthKey(xbase::Table& table, const char* field, const char* value) {
  xbase::Field* f = table.FieldByName(field);
  std::string key = value;
  // At width 5, "AB" gains three blanks and "ABCDEFG" becomes "ABCDE"; an unknown field leaves the
  // value unchanged.
  const size_t width = f != nullptr ? static_cast<size_t>(f->Length()) : key.size();
  key.resize(width, ' ');
  return key;
}

bool AppendBlankRow(xbase::Table* table) {
  return table != nullptr && table->AppendBlank() == xbase::kOk;
}

}  // namespace skx::exchange
