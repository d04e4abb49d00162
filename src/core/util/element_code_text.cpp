/*
 * Cuts element codes at a marker, joins two of them and strips edge letters. The cutting functions
 * copy the whole code before changing anything, and only the first occurrence of the marker
 * counts.
 */
#include "core/util/element_code_text.h"

#include <cstring>
#include <string>

#include "core/util/text_copy.h"
#include "core/util/text_edit.h"
#include "core/util/text_ring.h"

namespace skx {
namespace {

constexpr size_t kPartSize = ELEMENT_PART_CHARS + 1;

// Cuts code to its first keep characters (at most 23).
void KeepFirst(char* code, size_t keep) {
  if (keep > ELEMENT_PART_CHARS) keep = ELEMENT_PART_CHARS;
  // A code that is already short enough is not written to.
  if (std::strlen(code) > keep) code[keep] = '\0';
}

}  // namespace

void CutBeforeMarker(char copy[ELEMENT_CODE_SIZE], char* code, const char* marker) {
  CopyText(copy, ELEMENT_CODE_SIZE, code);
  const char* found = std::strstr(code, marker);
  if (found == nullptr) return;
  const size_t p = static_cast<size_t>(found - code);
  // "3Lz+3T" with marker "3T" has p = 4 and keeps 3 characters, "3Lz".
  KeepFirst(code, p > 0 ? p - 1 : ELEMENT_PART_CHARS);
}

void CutAtMarker(char copy[ELEMENT_CODE_SIZE], char* code, const char* marker) {
  CopyText(copy, ELEMENT_CODE_SIZE, code);
  const char* found = std::strstr(code, marker);
  if (found == nullptr) return;
  // A marker at position 0 leaves an empty code here, unlike in CutBeforeMarker.
  KeepFirst(code, static_cast<size_t>(found - code));
}

void TailFromMarker(char copy[ELEMENT_CODE_SIZE], const char* code, char* tail,
                    const char* marker) {
  CopyText(copy, ELEMENT_CODE_SIZE, code);
  const char* found = std::strstr(copy, marker);
  if (found == nullptr || found == copy) return;
  // Starting one character early takes the separator along: "3Lz+3T" with marker "3T" gives "+3T".
  CopyText(tail, kPartSize, found - 1);
}

void JoinCodes(char pair[2][ELEMENT_CODE_SIZE], const char* first, const char* second, char* joined,
               size_t joinedSize) {
  CopyText(pair[0], ELEMENT_CODE_SIZE, first);
  CopyText(pair[1], ELEMENT_CODE_SIZE, second);
  // The text is built apart from the arguments, so joined may be the same buffer as first or
  // second.
  const std::string both = std::string(pair[0]) + pair[1];
  CopyText(joined, joinedSize, both.c_str());
}

char* StripEdgeMarks(const char* code) {
  const char* bare =
      UpperCaseText(RemoveChar(RemoveChar(RemoveChar(RemoveChar(code, '1'), '2'), '3'), '4'));
  // The bare form only decides the case: "1Eu" becomes "EU" and is returned whole, while "3Lze"
  // becomes "LZE" and loses its edge mark, giving "3Lz".
  if (bare[0] == 'E') return RingCopy(code);
  return RemoveChar(RemoveChar(code, 'e'), 'E');
}

}  // namespace skx
