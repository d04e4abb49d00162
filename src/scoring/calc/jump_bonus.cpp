/*
 * Turns the bonus marks written in an element code into points and stores them per element of a
 * performance. CalcJumpBonuses takes the category and segment from the loaded competition block,
 * so both must be loaded before it is called. JumpBonusPoints splits each code at '+', checks each
 * part against the element list and counts its marks.
 */
#include "scoring/calc/jump_bonus.h"

#include <string>

#include "core/block/competition_block.h"
#include "core/util/competition_counts.h"
#include "scoring/calc/element_kind.h"
#include "scoring/elements/element_lookup.h"

namespace skx::scoring {
namespace {

int CountAndRemove(std::string& text, const std::string& pattern) {
  int n = 0;
  for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern)) {
    text.erase(at, pattern.size());
    ++n;
  }
  return n;
}

}  // namespace

int16_t JumpBonusPoints(int16_t categoryType, int16_t segmentType, const char* code,
                        int16_t dance) {
  if (categoryType != 'S' && categoryType != 'P') return 0;
  if (code == nullptr) return 0;
  const std::string text(code);
  int32_t bonus = 0;
  size_t start = 0;
  for (bool more = true; more;) {
    size_t end = text.find('+', start);
    more = end != std::string::npos;
    if (!more) end = text.size();
    std::string part = text.substr(start, end - start);
    start = end + 1;
    // The lookup gets the part with its bonus marks still on; they are removed only afterwards,
    // while counting.
    const char type = FindElement(categoryType, segmentType, part.c_str(), dance)->ELM_TYPE;
    if (type != 'J' && type != 'C' && type != 'L') continue;
    // The numbered marks must be removed before the plain "b" is counted, or their 'b' would count
    // again. With both parts known as jumps, "3Ab2+2Tb" gives 2 + 1 = 3 points, stored as 300.
    bonus += CountAndRemove(part, "b1");
    bonus += 2 * CountAndRemove(part, "b2");
    bonus += 3 * CountAndRemove(part, "b3");
    bonus += CountAndRemove(part, "b");
  }
  return static_cast<int16_t>(bonus * 100);
}

void CalcJumpBonuses(store::PrfRecord* performance) {
  const store::ScpRecord& segment = *block::CurrentSegment;
  const int16_t categoryType = block::LoadedCategory->CAT_TYPE;
  const int16_t dance = EffectiveDanceCode(segment, *performance);
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    performance->PRF_EnnJBO[i] =
        JumpBonusPoints(categoryType, segment.SCP_TYPE, performance->PRF_XNAEnn[i], dance);
  }
}

}  // namespace skx::scoring
