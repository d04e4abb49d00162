/*
 * Derives default seconds purely from the type and level of the category and the type of the
 * segment, without touching a table. The category type selects the rule, and the helpers then test
 * the level and segment letters.
 */
#include "setup/schedule/warm_up_defaults.h"

#include "setup/schedule/novice_level.h"

namespace skx::setup {
namespace {

constexpr int32_t kThreeMinutes = 180;
constexpr int32_t kFourMinutes = 240;
constexpr int32_t kFiveMinutes = 300;
constexpr int32_t kSixMinutes = 360;
constexpr int32_t kSynchronizedIntroduction = 60;

int32_t IceDanceWarmUp(char level, char segmentType) {
  // Tested first, so at a novice level the segment type has no influence.
  if (IsNoviceLevel(level)) return kThreeMinutes;
  const bool patternDance = segmentType == 'C' || segmentType == 'D' || segmentType == 'Q';
  return patternDance ? kFourMinutes : kFiveMinutes;
}

int32_t SinglesPairsWarmUp(char level, char segmentType) {
  // Combinations not caught here fall through to six minutes: level 'R' gives 240 for 'F' but 360
  // for 'S'.
  if (level == 'R' && segmentType == 'F') return kFourMinutes;
  if (level == 'I' && segmentType == 'F') return kFiveMinutes;
  if (level == 'V' || level == 'M') {
    if (segmentType == 'S') return kFourMinutes;
    if (segmentType == 'F') return kFiveMinutes;
  }
  return kSixMinutes;
}

}  // namespace

int32_t DefaultWarmUpSeconds(const store::CatRecord& category, const store::ScpRecord& segment) {
  switch (category.CAT_TYPE) {
    case 'D':
      return IceDanceWarmUp(category.CAT_LEVEL, segment.SCP_TYPE);
    case 'S':
    case 'P':
      return SinglesPairsWarmUp(category.CAT_LEVEL, segment.SCP_TYPE);
    // Only this type has no warm-up; an unknown one gets six minutes.
    case 'T':
      return 0;
    default:
      return kSixMinutes;
  }
}

int32_t DefaultLastGroupSeconds(const store::CatRecord& category) {
  return category.CAT_TYPE == 'T' ? kSynchronizedIntroduction : 0;
}

}  // namespace skx::setup
