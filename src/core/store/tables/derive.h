// What is derived from a column list while the program is compiled: the
// fields in file order for the storage kit, and the record mapping, one entry
// per mapped field in the order the members stand in the record. A member
// that does not fit its field throws here, which stops the build.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>

#include "core/store/field_numbering.h"
#include "core/store/record_mappings.h"
#include "core/store/tables/columns.h"

namespace skx::store {

// Calls visit(row, '@' index, '#' index) for every field of the list, in file order.
template <typename Visit>
constexpr void ForEachColumnField(std::span<const Column> rows, Visit visit) {
  auto rowFields = [&](const Column& row, const RunIndex& outer) {
    for (int o = outer.first; o < outer.first + outer.count; ++o) {
      NumberedIndex first{outer.numbering, o};
      if (!IndexIsStored(first)) continue;
      for (int i = row.inner.first; i < row.inner.first + row.inner.count; ++i) {
        NumberedIndex second{row.inner.numbering, i};
        if (IndexIsStored(second)) visit(row, first, second);
      }
    }
  };
  for (size_t r = 0; r < rows.size(); ++r) {
    const Column& row = rows[r];
    if (row.groupRows == 0) {
      rowFields(row, row.outer);
      continue;
    }
    std::span<const Column> body = rows.subspan(r + 1, row.groupRows);
    for (int o = row.outer.first; o < row.outer.first + row.outer.count; ++o) {
      RunIndex one{1, row.outer.numbering, static_cast<uint16_t>(o)};
      for (const Column& member : body) rowFields(member, one);
    }
    r += row.groupRows;
  }
}

constexpr size_t CountColumnFields(std::span<const Column> rows) {
  size_t count = 0;
  ForEachColumnField(rows, [&](const Column&, NumberedIndex, NumberedIndex) { ++count; });
  return count;
}

template <size_t N>
constexpr std::array<FieldDescription, N> ExpandColumns(std::span<const Column> rows) {
  std::array<FieldDescription, N> fields{};
  size_t at = 0;
  ForEachColumnField(rows, [&](const Column& row, NumberedIndex outer, NumberedIndex inner) {
    FieldDescription& field = fields[at++];
    if (!WriteNumberedName(row.pattern, outer, inner, field.name, sizeof field.name))
      throw "field name longer than 10 characters";
    field.type = row.shape.type;
    field.length = row.shape.length;
    field.decimals = row.shape.decimals;
  });
  return fields;
}

// One field placed in its record.
struct PlacedField {
  uint32_t offset = 0;
  char code = 0;
  uint16_t capacity = 0;  // texts: bytes including the terminating zero
};

constexpr bool PatternHas(const char* pattern, char c) {
  for (; *pattern != '\0'; ++pattern)
    if (*pattern == c) return true;
  return false;
}

// True when the '#' number stands before the '@' number in the pattern.
constexpr bool InnerNumberFirst(const char* pattern) {
  for (; *pattern != '\0'; ++pattern) {
    if (*pattern == '@') return false;
    if (*pattern == '#') return true;
  }
  return false;
}

constexpr char UsualCode(MemberScalar scalar, bool text) {
  if (text) return 'S';
  switch (scalar) {
    case MemberScalar::Char:
      return 'C';
    case MemberScalar::Int16:
      return 'I';
    case MemberScalar::Int32:
      return 'L';
    case MemberScalar::Double:
      return 'D';
    case MemberScalar::None:
      break;
  }
  return 0;
}

// Where the field of row at these indexes lies in the record; false when it
// has no member. Throws, at compile time, when the member cannot hold the field.
constexpr bool PlaceField(const Column& row, NumberedIndex outer, NumberedIndex inner,
                          PlacedField* placed) {
  const ColumnMember& member = row.member;
  if (member.scalar == MemberScalar::None || (member.flags & kJudgesOut) != 0) return false;
  int indexes[2] = {};
  int numbers = 0;
  const bool hasOuter = PatternHas(row.pattern, '@');
  const bool hasInner = PatternHas(row.pattern, '#');
  if (hasOuter && hasInner && InnerNumberFirst(row.pattern)) {
    indexes[numbers++] = inner.index;
    indexes[numbers++] = outer.index;
  } else {
    if (hasOuter) indexes[numbers++] = outer.index;
    if (hasInner) indexes[numbers++] = inner.index;
  }
  const bool text = member.scalar == MemberScalar::Char && member.rank == numbers + 1;
  if (!text && member.rank != numbers) throw "a member needs one dimension per number of its run";
  uint32_t offset = member.offset;
  for (int d = 0; d < numbers; ++d) {
    if (static_cast<uint32_t>(indexes[d]) >= member.extents[d]) {
      if ((member.flags & kFirstNumbersOnly) != 0) return false;
      throw "a run has more fields than its member array holds";
    }
    offset += static_cast<uint32_t>(indexes[d]) * member.strides[d];
  }
  const char code = member.code != 0 ? member.code : UsualCode(member.scalar, text);
  const FieldShape& shape = row.shape;
  uint16_t capacity = 0;
  switch (code) {
    case 'S':
      if (!text) throw "a text field needs a character array";
      if (shape.type == 'N') throw "a text member on a numeric field";
      capacity = static_cast<uint16_t>(member.extents[numbers]);
      if ((member.flags & kShortText) != 0) {
        if (capacity > shape.length) throw "a short text member holds fewer characters";
      } else if ((member.flags & kWideText) != 0) {
        if (capacity <= shape.length + 1) throw "a wide text member holds more characters";
      } else if (capacity != shape.length + 1) {
        throw "a text member holds its field's width plus the terminating zero";
      }
      break;
    case 'C':
      if (member.scalar != MemberScalar::Char || shape.type != 'C')
        throw "a letter code is one char on a character field";
      break;
    case 'I':
    case '1':
    case '2':
      if (member.scalar != MemberScalar::Int16) throw "codes I, 1 and 2 need an int16_t member";
      if (code != 'I' && shape.type != 'N') throw "tenths and hundredths need a numeric field";
      break;
    case 'L':
    case '0':
      if (member.scalar != MemberScalar::Int32 || shape.type != 'N')
        throw "codes L and 0 need an int32_t member on a numeric field";
      break;
    case 'T':
      if (member.scalar != MemberScalar::Int32 || shape.type != 'C' || shape.length != 8)
        throw "a time is an int32_t member on a character field of 8";
      break;
    case 'D':
      if (member.scalar != MemberScalar::Double || shape.type != 'N')
        throw "code D needs a double member on a numeric field";
      break;
    default:
      throw "unknown type code";
  }
  *placed = {offset, code, capacity};
  return true;
}

constexpr size_t CountMappedFields(std::span<const Column> rows) {
  size_t count = 0;
  ForEachColumnField(rows, [&](const Column& row, NumberedIndex outer, NumberedIndex inner) {
    PlacedField placed;
    if (PlaceField(row, outer, inner, &placed) || (row.member.flags & kJudgesOut) != 0) ++count;
  });
  return count;
}

// The record mapping of a column list: one entry per mapped field, and one
// for an array of numbers held in one text field, in the order of the members
// in the record.
template <size_t N>
constexpr std::array<MemberMap, N> DeriveMaps(std::span<const Column> rows) {
  std::array<MemberMap, N> maps{};
  size_t at = 0;
  ForEachColumnField(rows, [&](const Column& row, NumberedIndex outer, NumberedIndex inner) {
    MemberMap& map = maps[at];
    PlacedField placed;
    if (PlaceField(row, outer, inner, &placed)) {
      if (!WriteNumberedName(row.pattern, outer, inner, map.pattern, sizeof map.pattern))
        throw "field name longer than 10 characters";
      map.code = placed.code;
      map.offset = placed.offset;
      map.capacity = placed.capacity;
      ++at;
    } else if ((row.member.flags & kJudgesOut) != 0) {
      // One number per attribute in XML, written NAME01, NAME02, ...
      const ColumnMember& member = row.member;
      if (member.scalar != MemberScalar::Int16 || member.rank != 1 || row.shape.type != 'C')
        throw "numbers held in one text field are an int16_t array on a character field";
      size_t length = 0;
      while (row.pattern[length] != '\0') map.pattern[length] = row.pattern[length], ++length;
      if (length + 2 >= sizeof map.pattern) throw "field name longer than 8 characters";
      map.pattern[length] = map.pattern[length + 1] = '@';
      map.code = 'I';
      map.offset = member.offset;
      map.dims[0] = {static_cast<uint16_t>(member.extents[0]),
                     static_cast<uint16_t>(member.strides[0]), Numbering::Plain};
      map.kind = MapKind::JudgesOutList;
      ++at;
    }
  });
  std::sort(maps.begin(), maps.end(),
            [](const MemberMap& a, const MemberMap& b) { return a.offset < b.offset; });
  for (size_t i = 1; i < maps.size(); ++i)
    if (maps[i].offset == maps[i - 1].offset) throw "two fields mapped to one member";
  return maps;
}

}  // namespace skx::store
