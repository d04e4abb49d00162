/*
 * Edits program texts in two ways: some functions build the result in a ring slot and leave the
 * source alone, others change the caller's buffer and return it. The in-place edits never lengthen
 * a text, so they need no buffer size. Ring results are cut to the slot size and must be copied if
 * they are to last.
 */
#include "core/util/text_edit.h"

#include <cstring>
#include <string>

#include "core/util/text_copy.h"
#include "core/util/text_ring.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"

namespace skx {

char* UpperCaseText(const char* text) { return RingCopy(os::UpperCase1252(text).c_str()); }

char* RemoveChar(const char* text, char c) {
  char* slot = NextRingSlot();
  size_t n = 0;
  for (const char* p = text; *p != '\0' && n + 1 < TEXT_RING_SLOT_SIZE; ++p) {
    if (*p != c) slot[n++] = *p;
  }
  slot[n] = '\0';
  return slot;
}

int CountAndRemoveText(const char* text, const char* pattern, char** result) {
  // The text is cut to the slot size first, so occurrences beyond that are not counted.
  char* slot = RingCopy(text);
  if (result != nullptr) *result = slot;
  const size_t length = std::strlen(pattern);
  // strstr finds an empty pattern in any text, so the loop below would never end.
  if (length == 0) return 0;
  int count = 0;
  for (char* found; (found = std::strstr(slot, pattern)) != nullptr; ++count) {
    // The ranges overlap, hence memmove; the + 1 takes the terminating zero along. Each search
    // restarts at the slot's beginning: "ab" removed from "aabb" leaves "ab", then nothing, with a
    // count of 2.
    std::memmove(found, found + length, std::strlen(found + length) + 1);
  }
  return count;
}

char* RemoveText(const char* text, const char* pattern) {
  char* slot = nullptr;
  CountAndRemoveText(text, pattern, &slot);
  return slot;
}

char* ReplaceText(const char* text, const char* pattern, const char* replacement) {
  const size_t length = std::strlen(pattern);
  if (length == 0) return RingCopy(text);
  std::string out;
  const char* p = text;
  // p moves past each match in the source, so replacements are not searched again: "a" replaced by
  // "aa" turns "aba" into "aabaa".
  for (const char* found; (found = std::strstr(p, pattern)) != nullptr; p = found + length) {
    out.append(p, found - p).append(replacement);
  }
  out.append(p);
  return RingCopy(out.c_str());
}

char* ReplaceChar(char* text, char from, char to) {
  if (from == '\0') return text;
  for (char* p = text; *p != '\0'; ++p) {
    if (*p == from) *p = to;
  }
  return text;
}

char* FoldUmlauts(char* text) {
  for (char* p = text; *p != '\0'; ++p) {
    // Without the cast, a signed char from 0x80 up would be negative and match no case.
    switch (static_cast<unsigned char>(*p)) {
      case 0xC4:
        *p = 'A';
        break;
      case 0xE4:
        *p = 'a';
        break;
      case 0xD6:
        *p = 'O';
        break;
      case 0xF6:
        *p = 'o';
        break;
      case 0xDC:
        *p = 'U';
        break;
      case 0xFC:
        *p = 'u';
        break;
      default:
        break;
    }
  }
  return text;
}

char* TrimTrailingBlanks(char* text) {
  text[os::TrimRight(text).size()] = '\0';
  return text;
}

const char* FindChar(const char* text, char c) { return std::strchr(text, c); }

const char* FindText(const char* text, const char* pattern) { return std::strstr(text, pattern); }

const char* XmlEscapeText(const char* text) { return text; }

}  // namespace skx
