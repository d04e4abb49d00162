/*
 * Converts grade texts to codes and back and tests what kind of text a field holds. The conversion
 * is lenient and reads a leading number, so IsGradeText puts IsNumberText and the point test in
 * front of it. None of the functions keeps state.
 */
#include "run/marks_entry/mark_texts.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/util/code_tables.h"

namespace skx::run {

bool IsBlankText(const char* text) {
  for (const char* c = text; *c; ++c)
    if (static_cast<unsigned char>(*c) >= '!') return false;
  return true;
}

bool IsNumberText(const char* text) {
  if (IsBlankText(text)) return false;
  bool point = false;
  for (const char* c = text; *c; ++c) {
    if (std::isdigit(static_cast<unsigned char>(*c))) continue;
    // A sign counts only in first place: "+3" passes, "3+" does not.
    if ((*c == '+' || *c == '-') && c == text) continue;
    if (*c == '.' && !point) {
      point = true;
      continue;
    }
    return false;
  }
  return true;
}

int16_t GoeTextToCode(const char* text) {
  if (IsBlankText(text)) return GOE_NONE;
  char* end = nullptr;
  // Reading stops at the first character that is no digit, so "4.7" and "4x" both give 4.
  const long grade = std::strtol(text, &end, 10);
  if (end == text) return GOE_NONE;  // a sign alone is no grade
  if (grade < -5 || grade > 5) return GOE_NONE;
  return GoeCode(static_cast<int16_t>(grade));
}

bool IsGradeText(const char* text) {
  return IsNumberText(text) && std::strchr(text, '.') == nullptr &&
         IsGoeCode(GoeTextToCode(text)) != 0;
}

void GoeCodeToText(int16_t code, char (&text)[GOE_TEXT_SIZE]) {
  text[0] = '\0';
  if (!IsGoeCode(code)) return;
  std::snprintf(text, sizeof text, "%d", GoeOfCode(code));
}

}  // namespace skx::run
