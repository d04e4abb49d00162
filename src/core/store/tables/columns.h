// The columns of a table, said once: each row of a table's list names one
// field of the file, or a numbered run of fields, with its type, width and
// decimals and the member of the table's record that holds it. The rows stand
// in the order of the fields in the file. The storage kit's table
// descriptions, the record mappings and with them the field transfer are all
// derived from these lists (tables.cpp); a row whose member does not fit its
// field stops the build.
//
// A row's pattern writes a run's first number as a run of '@' and its second
// as a run of '#', each as many digits wide as the run is long. A member that
// holds a run is an array with one dimension per number, in the order the
// numbers stand in the name (PRF_E##D@@ is PRF_EnnDnn[element][deduction]);
// a text member has one more dimension for its characters, which holds the
// field's width plus the terminating zero.
#pragma once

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

// Where a row's member lies in the record and what it holds.
struct ColumnMember {
  uint32_t offset = 0;
  MemberScalar scalar = MemberScalar::None;  // None: the field has no member
  uint8_t rank = 0;                          // array dimensions, a text's own included
  uint32_t extents[3] = {};
  uint32_t strides[3] = {};  // bytes from one index of a dimension to the next
  char code = 0;             // FieldTypeCode when it is not the member type's usual one
  uint8_t flags = 0;         // ColumnFlag
};

template <typename T>
constexpr ColumnMember MemberOf(size_t offset, char code = 0, uint8_t flags = 0) {
  using Scalar = std::remove_all_extents_t<T>;
  static_assert(std::rank_v<T> <= 3, "a member has at most two numbers and a text");
  ColumnMember member;
  member.offset = static_cast<uint32_t>(offset);
  member.code = code;
  member.flags = flags;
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
  return member;
}

// The member is one element of every row of a two-dimensional array: the
// run's number picks the row.
template <typename T>
constexpr ColumnMember EachRowOf(size_t offset) {
  static_assert(std::rank_v<T> == 2, "a row element is taken from a two-dimensional array");
  ColumnMember member = MemberOf<T>(offset);
  member.rank = 1;
  member.extents[1] = member.strides[1] = 0;
  return member;
}

}  // namespace skx::store

#define SKX_MEMBER_TYPE(R, m) std::remove_cvref_t<decltype(R::m)>
// The member m of record R, transferred with its type's usual code: 'S' for a
// text, 'C' for a char, 'I' for int16_t, 'L' for int32_t.
#define SKX_OF(R, m) ::skx::store::MemberOf<SKX_MEMBER_TYPE(R, m)>(offsetof(R, m))
// The member transferred with another type code ('T', '0', '1', '2').
#define SKX_AS(code, R, m) ::skx::store::MemberOf<SKX_MEMBER_TYPE(R, m)>(offsetof(R, m), code)
#define SKX_FIRST(R, m) \
  ::skx::store::MemberOf<SKX_MEMBER_TYPE(R, m)>(offsetof(R, m), 0, ::skx::store::kFirstNumbersOnly)
#define SKX_SHORT(R, m) \
  ::skx::store::MemberOf<SKX_MEMBER_TYPE(R, m)>(offsetof(R, m), 0, ::skx::store::kShortText)
#define SKX_WIDE(R, m) \
  ::skx::store::MemberOf<SKX_MEMBER_TYPE(R, m)>(offsetof(R, m), 0, ::skx::store::kWideText)
#define SKX_JUDGES_OUT(R, m) \
  ::skx::store::MemberOf<SKX_MEMBER_TYPE(R, m)>(offsetof(R, m), 'I', ::skx::store::kJudgesOut)
// Element k of every row of the two-dimensional member m.
#define SKX_EACH(R, m, k) ::skx::store::EachRowOf<SKX_MEMBER_TYPE(R, m)>(offsetof(R, m[0][k]))

namespace skx::store {

// One row of a column list. Inside a group the outer number is the group's,
// and a row's own run is its inner one.
struct Column {
  const char* pattern = nullptr;  // null for a group
  FieldShape shape{};
  ColumnMember member{};
  RunIndex outer{};       // the number written for '@'
  RunIndex inner{};       // the number written for '#'
  uint8_t groupRows = 0;  // above 0: no field; the next groupRows rows repeat outer.count times
};

// A group: the next rows repeated for each index of outer, as
// "E01J01..E01J15, E01PNL, E01RES, E02J01, ...".
constexpr Column Group(RunIndex outer, uint8_t rows) { return {nullptr, {}, {}, outer, {}, rows}; }

}  // namespace skx::store
