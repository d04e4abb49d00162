// The columns of a table, said once: each table header lists a table's fields
// in one list macro, SKX_<CODE>_FIELDS(X), one line per field (the forms of a
// line are in field_lists.h). The header generates the record struct from the
// list, and tables.cpp the table's constant column list:
//
//   struct EvtRecord {                                   // events.h
//     SKX_EVT_FIELDS(SKX_DECLARE)
//   };
//   constexpr auto kEvtColumns = SKX_COLUMNS(EvtRecord, SKX_EVT_FIELDS);   // tables.cpp
//
// Adding a field is one line at the end of its table's list, above the line
// that closes it, with the next row number (plus the database version, the
// dialog that shows it and the structure listing the structure test compares
// the tables with).
//
// The lines stand in the order of the members in the record. Each line that
// makes a column starts with its row number: the rows in file order are
// numbered 1, 2, 3, ..., and a row number used twice or left out stops the
// build. The storage kit's table descriptions, the record mappings and with
// them the field transfer are all derived from the column lists (tables.cpp);
// a member that does not fit its field stops the build too. The tables without
// a record write their column lists out in file order, row by row.
//
// A line's pattern writes a run's first number as a run of '@' and its second
// as a run of '#', each as many digits wide as the run is long. A member that
// holds a run is an array with one dimension per number, in the order the
// numbers stand in the name (PRF_E##D@@ is PRF_EnnDnn[element][deduction]);
// a text member has one more dimension for its characters, which holds the
// field's width plus the terminating zero.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/store/field_numbering.h"
#include "core/store/table_descriptions.h"

namespace skx::store {

// The indexes of one number of a run: first .. first + count - 1.
struct RunIndex {
  uint16_t count = 1;
  Numbering numbering = Numbering::Plain;
  uint16_t first = 0;
};

// A field as it stands in the file.
struct FieldShape {
  char type = 0;  // 'C' character, 'N' numeric, 'D' date
  uint16_t length = 0;
  uint8_t decimals = 0;
};

constexpr FieldShape Num(uint16_t length, uint8_t decimals = 0) { return {'N', length, decimals}; }
constexpr FieldShape Text(uint16_t length) { return {'C', length, 0}; }
constexpr FieldShape Date() { return {'D', 8, 0}; }

enum class MemberScalar : uint8_t { None, Char, Int16, Int32, Double };

enum ColumnFlag : uint8_t {
  kFirstNumbersOnly = 1,  // the member array holds the first numbers of the run; the rest of
                          // the run's fields are not read
  kShortText = 2,         // the text member holds fewer characters than the field
  kWideText = 4,          // the text member is as wide as the widest field of its array
  kJudgesOut = 8,         // an array of numbers held together in this one text field
};

// How a member is transferred to and from its field when the member's type
// alone does not say it.
struct Transfer {
  char code = 0;        // FieldTypeCode; 0: the usual one of the member's type
  uint8_t flags = 0;    // ColumnFlag
  int8_t eachRow = -1;  // at or above 0: the member is this element of every row of its array
};

// The usual code of the member's type: 'S' for a text, 'C' for a char, 'I' for
// int16_t, 'L' for int32_t, 'D' for double.
constexpr Transfer Usual() { return {}; }
// Another type code: 'T' a time in an int32_t, '0', '1' and '2' a number with
// that many decimals held in an integer.
constexpr Transfer As(char code) { return {code}; }
// The member array holds only the first numbers of the run.
constexpr Transfer FirstNumbersOnly() { return {0, kFirstNumbersOnly}; }
// The text member holds fewer characters than its field.
constexpr Transfer ShortText() { return {0, kShortText}; }
// The text member is as wide as the widest field of its array.
constexpr Transfer WideText() { return {0, kWideText}; }
// The int16_t array is held as one text of numbers in its one field.
constexpr Transfer JudgesOut() { return {'I', kJudgesOut}; }
// Element k of every row of a two-dimensional array: the run's number picks the row.
constexpr Transfer EachRow(int8_t k) { return {0, 0, k}; }

// Where a column's member lies in the record and what it holds.
struct ColumnMember {
  uint32_t offset = 0;
  MemberScalar scalar = MemberScalar::None;  // None: the field has no member
  uint8_t rank = 0;                          // array dimensions, a text's own included
  uint32_t extents[3] = {};
  uint32_t strides[3] = {};  // bytes from one index of a dimension to the next
  char code = 0;             // FieldTypeCode when it is not the member type's usual one
  uint8_t flags = 0;         // ColumnFlag
};

// The member of type T at this offset of its record.
template <typename T>
constexpr ColumnMember MemberOf(size_t offset, Transfer how = {}) {
  using Scalar = std::remove_all_extents_t<T>;
  static_assert(std::rank_v<T> <= 3, "a member has at most two numbers and a text");
  ColumnMember member;
  member.offset = static_cast<uint32_t>(offset);
  member.code = how.code;
  member.flags = how.flags;
  if constexpr (std::is_same_v<Scalar, char>) member.scalar = MemberScalar::Char;
  if constexpr (std::is_same_v<Scalar, int16_t>) member.scalar = MemberScalar::Int16;
  if constexpr (std::is_same_v<Scalar, int32_t>) member.scalar = MemberScalar::Int32;
  if constexpr (std::is_same_v<Scalar, double>) member.scalar = MemberScalar::Double;
  member.rank = static_cast<uint8_t>(std::rank_v<T>);
  uint32_t size = sizeof(T);
  const uint32_t extents[3] = {static_cast<uint32_t>(std::extent_v<T, 0>),
                               static_cast<uint32_t>(std::extent_v<T, 1>),
                               static_cast<uint32_t>(std::extent_v<T, 2>)};
  for (int d = 0; d < member.rank; ++d) {
    member.extents[d] = extents[d];
    size /= extents[d];
    member.strides[d] = size;
  }
  if (how.eachRow >= 0) {
    if (member.rank != 2 || static_cast<uint32_t>(how.eachRow) >= member.extents[1])
      throw "a row element is taken from a two-dimensional array";
    member.offset += static_cast<uint32_t>(how.eachRow) * member.strides[1];
    member.rank = 1;
    member.extents[1] = member.strides[1] = 0;
  }
  return member;
}

// One row of a column list. Inside a group the outer number is the group's,
// and a row's own run is its inner one.
struct Column {
  const char* pattern = nullptr;  // null for a group
  FieldShape shape{};
  ColumnMember member{};
  RunIndex outer{};       // the number written for '@'
  RunIndex inner{};       // the number written for '#'
  uint8_t groupRows = 0;  // above 0: no field; the next groupRows rows repeat outer.count times
  uint16_t row = 0;       // the row's number in file order, from 1; 0 in lists written in order
};

constexpr Column Row(uint16_t row, const char* pattern, FieldShape shape, ColumnMember member = {},
                     RunIndex outer = {}, RunIndex inner = {}) {
  return {pattern, shape, member, outer, inner, 0, row};
}

// A group: the next rows repeated for each index of outer, as
// "E01J01..E01J15, E01PNL, E01RES, E02J01, ...".
constexpr Column Group(RunIndex outer, uint8_t rows, uint16_t row = 0) {
  return {nullptr, {}, {}, outer, {}, rows, row};
}

// The rows of a list put in file order by their numbers, which must be 1 .. N.
template <size_t N>
constexpr std::array<Column, N> InFileOrder(const std::array<Column, N>& rows) {
  std::array<Column, N> ordered{};
  std::array<bool, N> taken{};
  for (const Column& column : rows) {
    if (column.row < 1 || column.row > N) throw "a row number lies outside 1 .. the number of rows";
    if (taken[column.row - 1]) throw "two rows with one number";
    taken[column.row - 1] = true;
    ordered[column.row - 1] = column;
  }
  return ordered;
}

}  // namespace skx::store
