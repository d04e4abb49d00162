// The kind of a person row: its PCT_TYPE ("PER", "COU", "PTS", "TEA", "CLU")
// and its PCT_AFUNCT ("CMP", "JDG", "COA"; empty for couples, teams and
// clubs), compared as exact texts.
#pragma once

#include <cstring>

#include "core/store/records.h"

namespace skx::setup {

inline bool IsPersonKind(const store::PctRecord& person, const char* type, const char* function) {
  return std::strcmp(person.PCT_TYPE, type) == 0 && std::strcmp(person.PCT_AFUNCT, function) == 0;
}

inline bool IsSingleCompetitor(const store::PctRecord& person) {
  return IsPersonKind(person, "PER", "CMP");
}

}  // namespace skx::setup
