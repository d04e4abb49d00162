/*
 * Derives a one-letter kind from an element code by looking up its first part and checking how the
 * rest is joined to it. The kind then steers the percent factors and the jump test below, as well
 * as the way grades are turned into points.
 */
#include "scoring/calc/element_kind.h"

#include <cstring>
#include <string>

#include "core/util/competition_counts.h"
#include "platform/os/cp1252.h"
#include "scoring/elements/element_lookup.h"
#include "scoring/elements/lookup_text.h"

namespace skx::scoring {

char ClassifyElement(int16_t categoryType, int16_t segmentType, const char* code, int16_t dance) {
  std::string work;
  // Asterisks are dropped so that a marked element is classified like an unmarked one. A null code
  // ends as empty and gives ' '.
  for (const char* p = code; p != nullptr && *p != '\0'; ++p) {
    if (*p != '*') work += *p;
  }
  if (work.empty()) return ' ';
  // "+EXEL" is taken out before the search for '+', so a jump carrying only that suffix stays 'J',
  // while a jump joined to another part becomes 'C'.
  const std::string full = RemoveAll(work, "+EXEL");
  const std::string upper = os::UpperCase1252(full);
  const bool joined = Contains(full, "+");

  size_t end = work.find('+');
  if (categoryType == 'T') {
    const size_t slash = work.find('/');
    // For type 'T' the first part ends at whichever of '/' and '+' comes first.
    if (slash != std::string::npos && (end == std::string::npos || slash < end)) end = slash;
  }
  const std::string first = work.substr(0, end);
  const char t = FindElement(categoryType, segmentType, first.c_str(), dance)->ELM_TYPE;

  if (t == 'J') {
    // The sequence test comes before the '+' test, as a joined sequence would otherwise be classed
    // as a combination.
    if (Contains(upper, "SEQ")) return 'L';
    return joined ? 'C' : 'J';
  }
  if (categoryType == 'D') {
    if (t == 'M') return joined ? 'X' : 'M';
    // In segment type 'O' both types return here, so the 'c' and 'j' rules below apply to the
    // other segment types only.
    if (segmentType == 'O' && (t == 'S' || t == 'T')) {
      return joined && Contains(upper, "NTMIST") ? 'Z' : t;
    }
    if (t == 'T') {
      return joined && (Contains(upper, "SQTW") || Contains(upper, "SYTW")) ? 'c' : t;
    }
    if (t == 'S') {
      return joined && (Contains(upper, "OFST") || Contains(upper, "PST")) ? 'j' : t;
    }
  }
  return t == '\0' ? ' ' : t;
}

char EffectiveDanceCode(const store::ScpRecord& segment, const store::PrfRecord& performance) {
  // A '0', a blank or a NUL all compare as not above '0' and fall back to the segment's dance.
  return performance.PRF_DANCE > '0' ? performance.PRF_DANCE : segment.SCP_DANCE;
}

int16_t DanceElementFactor(const store::CatRecord& category, const store::ScpRecord& segment,
                           char kind) {
  return category.CAT_TYPE == 'D' && kind == 'X' ? segment.SCP_ELBVF2 : 100;
}

int16_t ElementReductionPercent(char kind, const char* code) {
  // "REP" is tested first and the percentages are not multiplied: a repeated jump sequence gets
  // 70, not 56.
  if (code != nullptr && std::strstr(code, "REP") != nullptr) return 70;
  return kind == 'L' ? 80 : 100;
}

// strchr also finds the terminating NUL of its string, so an unset kind has to be ruled out first.
bool IsJumpKind(char kind) { return kind != '\0' && std::strchr("JLCVNM", kind) != nullptr; }

bool IsJumpKind(const store::PrfRecord& performance, int element) {
  return element >= 0 && element < PROGRAM_ELEMENTS &&
         IsJumpKind(performance.ElementKinds[element]);
}

}  // namespace skx::scoring
