// Finding the row an imported record stands for: the first row in id order
// that a test accepts, or the row of a key of ids, and appending a new row
// with the next id.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace skx::xbase {
class Table;
}

namespace skx::exchange {

// The field's text without its trailing blanks; empty when there is no such
// field.
std::string FieldText(xbase::Table& table, const char* field);
// True when the field holds the text (trailing blanks of either not counted).
bool FieldHolds(xbase::Table& table, const char* field, const char* text);
int32_t FieldNumber(xbase::Table& table, const char* field);

// The id of the first row, in the order of the id tag (named like the id
// field), that the test
// accepts; 0 when none does; -1 when the table is not open or has no such
// tag.
int32_t FirstRowWhere(xbase::Table* table, const char* idTag,
                      const std::function<bool(xbase::Table&)>& accepts);

// The id (idField) of the row whose tag key is the two numbers ("%8d%8d"); 0
// when none; -1 when the table is not open or has no such tag.
int32_t RowOfNumbers(xbase::Table* table, const char* tag, const char* idField, int32_t first,
                     int32_t second);

// The value padded with blanks or cut to the field's width, so that a seek
// finds that key and no longer one beginning with it.
std::string FullWidthKey(xbase::Table& table, const char* field, const char* value);

// Appends a blank row, which becomes the current row; false when refused.
[[nodiscard]] bool AppendBlankRow(xbase::Table* table);

}  // namespace skx::exchange
