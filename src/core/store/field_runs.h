// Field lists written with their numbered runs once: a row names one field or a
// run of fields with the same type and size, and a group repeats a few rows
// with one number, as "E01J01..E01J15, E01PNL, E01RES, E02J01, ...". The lists
// are expanded into plain field descriptions when the program is compiled, in
// the order in which the fields stand in the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/store/field_numbering.h"
#include "core/store/table_descriptions.h"

namespace skx::store {

// The indexes of one dimension of a run: first .. first + count - 1.
struct RunIndex {
  uint16_t count = 1;
  Numbering numbering = Numbering::Plain;
  uint16_t first = 0;
};

// One row of a field list. The pattern's run of '@' is written with the outer
// index and its run of '#' with the inner one; for each outer index the inner
// index runs through all of its values. Inside a group the outer index is the
// group's, and a row's own run is its inner one.
struct FieldRun {
  const char* pattern;
  char type;
  uint16_t length;
  uint8_t decimals;
  RunIndex outer{};
  RunIndex inner{};
  uint8_t groupRows = 0;  // above 0: no field; the next groupRows rows repeat outer.count times
};

// A group: the next rows repeated for each index of outer.
constexpr FieldRun Group(RunIndex outer, uint8_t rows) {
  return {nullptr, 0, 0, 0, outer, {}, rows};
}

// Calls visit(row, outer index, inner index) for every field of the list, in order.
template <typename Visit>
constexpr void ForEachRunField(std::span<const FieldRun> runs, Visit visit) {
  auto rowFields = [&](const FieldRun& row, const RunIndex& outer) {
    for (int o = outer.first; o < outer.first + outer.count; ++o) {
      NumberedIndex first{outer.numbering, o};
      if (!IndexIsStored(first)) continue;
      for (int i = row.inner.first; i < row.inner.first + row.inner.count; ++i) {
        NumberedIndex second{row.inner.numbering, i};
        if (IndexIsStored(second)) visit(row, first, second);
      }
    }
  };
  for (size_t r = 0; r < runs.size(); ++r) {
    const FieldRun& row = runs[r];
    if (row.groupRows == 0) {
      rowFields(row, row.outer);
      continue;
    }
    std::span<const FieldRun> body = runs.subspan(r + 1, row.groupRows);
    for (int o = row.outer.first; o < row.outer.first + row.outer.count; ++o) {
      RunIndex one{1, row.outer.numbering, static_cast<uint16_t>(o)};
      for (const FieldRun& member : body) rowFields(member, one);
    }
    r += row.groupRows;
  }
}

constexpr size_t CountRunFields(std::span<const FieldRun> runs) {
  size_t count = 0;
  ForEachRunField(runs, [&](const FieldRun&, NumberedIndex, NumberedIndex) { ++count; });
  return count;
}

template <size_t N>
constexpr std::array<FieldDescription, N> ExpandRuns(std::span<const FieldRun> runs) {
  std::array<FieldDescription, N> fields{};
  size_t at = 0;
  ForEachRunField(runs, [&](const FieldRun& row, NumberedIndex outer, NumberedIndex inner) {
    FieldDescription& field = fields[at++];
    // Evaluated while compiling: a name that does not fit stops the build.
    if (!WriteNumberedName(row.pattern, outer, inner, field.name, sizeof field.name))
      throw "field name longer than 10 characters";
    field.type = row.type;
    field.length = row.length;
    field.decimals = row.decimals;
  });
  return fields;
}

// The expanded list of a field list with static storage.
template <const auto& runs>
inline constexpr auto kExpandedFields = ExpandRuns<CountRunFields(runs)>(runs);

}  // namespace skx::store
