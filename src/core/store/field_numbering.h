// How the index of a numbered run of fields is written into a field name. The
// record mappings and the table descriptions both name their runs with a
// pattern in which a run of '@' stands for the first index and a run of '#'
// for the second; this is the one place that turns a pattern into a name.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skx::store {

// How the index of an array dimension is written into a field name.
enum class Numbering : uint8_t {
  Plain,        // index i is number i + 1
  SlotDigit,    // indexes 0-8 are the digits 1-9, index 10 the digit 0; index 9 is not stored
  JudgeColumn,  // indexes 0-13 are the numbers 1-14, then 14 'S', 15 'R', 16 'A'
};

// One index of a pattern and how it is written.
struct NumberedIndex {
  Numbering numbering = Numbering::Plain;
  int index = 0;
};

// False for the indexes that have no field of their own.
constexpr bool IndexIsStored(NumberedIndex at) {
  if (at.index < 0) return false;
  if (at.numbering == Numbering::SlotDigit) return at.index <= 10 && at.index != 9;
  if (at.numbering == Numbering::JudgeColumn) return at.index < 17;
  return true;
}

// Writes the label of an index into out: the number with leading zeros up to
// width digits, or the one letter of a judge column. Returns the label's length,
// 0 when the index is not stored or its label needs more than capacity bytes.
constexpr size_t WriteIndexLabel(NumberedIndex at, size_t width, char* out, size_t capacity) {
  if (!IndexIsStored(at)) return 0;
  if (at.numbering == Numbering::JudgeColumn && at.index >= 14) {
    if (capacity < 1) return 0;
    out[0] = "SRA"[at.index - 14];
    return 1;
  }
  int number = at.index + 1;
  if (at.numbering == Numbering::SlotDigit && at.index == 10) number = 0;
  char digits[12] = {};
  size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number > 0);
  size_t length = count < width ? width : count;
  if (length > capacity) return 0;
  for (size_t i = 0; i < length; ++i) out[i] = i < length - count ? '0' : digits[length - 1 - i];
  return length;
}

// Writes the name of the field at the given indexes into out (capacity bytes,
// the terminating zero included): the pattern with its run of '@' replaced by
// the label of first and its run of '#' by the label of second. False when an
// index is not stored or the name does not fit.
constexpr bool WriteNumberedName(const char* pattern, NumberedIndex first, NumberedIndex second,
                                 char* out, size_t capacity) {
  size_t at = 0;
  for (size_t i = 0; pattern[i] != '\0';) {
    char c = pattern[i];
    if (c != '@' && c != '#') {
      if (at + 1 >= capacity) return false;
      out[at++] = c;
      ++i;
      continue;
    }
    size_t width = 0;
    while (pattern[i] == c) ++width, ++i;
    if (at >= capacity) return false;
    size_t length = WriteIndexLabel(c == '@' ? first : second, width, out + at, capacity - 1 - at);
    if (length == 0) return false;
    at += length;
  }
  out[at] = '\0';
  return true;
}

}  // namespace skx::store
