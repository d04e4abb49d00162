/*
 * Compares two element list slots for sorting: empty names are settled first, then upper-cased
 * copies go through strcmp and only the sign of its result is kept.
 */
#include "setup/fingerprints/element_short_names.h"

#include <cstring>

#include "platform/os/cp1252.h"
#include "scoring/elements/element_lists.h"

namespace skx::setup {

int CompareElementShortNames(int first, int second) {
  const char* a = scoring::ElementList[first].ELM_SNAME;
  const char* b = scoring::ElementList[second].ELM_SNAME;
  // Two empty names tie, so swapping the arguments never gives contradictory answers.
  if (a[0] == '\0') return b[0] == '\0' ? 0 : 1;
  if (b[0] == '\0') return -1;
  const int order = std::strcmp(os::UpperCase1252(a).c_str(), os::UpperCase1252(b).c_str());
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace skx::setup
