// Allowance tables as data: one row per member of a rule record, one column
// per rule set (or level), the way the rules are written down. A rule set
// zeroes its record and applies its column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace skx::verify {

template <class Record, size_t Columns>
struct CountRow {
  int16_t Record::*member;
  int16_t value[Columns];
};

// A code list member, named by its place in the record (ALLOWANCE_TEXT).
template <size_t Columns>
struct TextRow {
  size_t offset;
  size_t size;
  const char* value[Columns];  // null or "" leaves the list empty
};

#define ALLOWANCE_TEXT(Record, member) offsetof(Record, member), sizeof(Record::member)

template <class Record, size_t Columns, size_t Rows>
void ApplyCounts(Record* record, size_t column, const CountRow<Record, Columns> (&rows)[Rows]) {
  for (const auto& row : rows) record->*row.member = row.value[column];
}

template <class Record, size_t Columns, size_t Rows>
void ApplyTexts(Record* record, size_t column, const TextRow<Columns> (&rows)[Rows]) {
  for (const auto& row : rows) {
    char* target = reinterpret_cast<char*>(record) + row.offset;
    const char* text = row.value[column] ? row.value[column] : "";
    size_t n = std::strlen(text);
    if (n >= row.size) n = row.size - 1;
    std::memcpy(target, text, n);
    target[n] = '\0';
  }
}

}  // namespace skx::verify
