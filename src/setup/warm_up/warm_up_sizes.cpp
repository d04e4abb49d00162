/*
 * Splits skaters into warm-up groups and marks each loaded performance with its group. The sizes
 * come from the number of skaters and a limit set by category, segment and level, and are kept in
 * the segment record, where the operator may also edit them. Assigning is a separate step that
 * reads whatever sizes the loaded segment holds, so it has to be run again after they change.
 */
#include "setup/warm_up/warm_up_sizes.h"

#include <algorithm>
#include <iterator>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "setup/schedule/novice_level.h"

namespace skx::setup {
namespace {

int LoadedEntryCount() { return std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES); }

// Loaded entries with a start number.
int NumberedEntryCount() {
  const int count = LoadedEntryCount();
  return static_cast<int>(std::count_if(block::Performances, block::Performances + count,
                                        [](const store::PrfRecord& p) { return p.PRF_STNUM > 0; }));
}

}  // namespace

// The novice level raises the limit in three cases only: type "D" with segment "C" or "D" (5 to
// 6), type "S" (6 to 8) and type "T" with segment "F" (5 to 6).
int MaxWarmUpGroupSizeFor(const store::CatRecord& category, char segmentType) {
  const bool novice = IsNoviceLevel(category.CAT_LEVEL);
  switch (category.CAT_TYPE) {
    case 'P':
      return 4;
    case 'D':
      if (segmentType == 'S' || segmentType == 'O' || segmentType == 'F' || segmentType == 'I')
        return 5;
      if (segmentType == 'C' || segmentType == 'D') return novice ? 6 : 5;
      return 6;
    case 'S':
      return novice ? 8 : 6;
    case 'T':
      if (segmentType == 'F') return novice ? 6 : 5;
      return 6;
    default:
      return 6;
  }
}

int MaxWarmUpGroupSize() {
  return MaxWarmUpGroupSizeFor(*block::LoadedCategory, block::CurrentSegment->SCP_TYPE);
}

void CalcWarmUpGroupSizesOf(int16_t (&sizes)[WARM_UP_GROUPS], int skaters, int largest) {
  std::fill(std::begin(sizes), std::end(sizes), 0);
  skaters = std::max(skaters, 0);
  // Keeps the divisions below from dividing by zero.
  largest = std::max(largest, 1);
  if (skaters > WARM_UP_GROUPS * largest) {
    // Rounded up so that 25 groups suffice: 160 skaters with a limit of 6 exceed 150, and (160 +
    // 24) / 25 gives 7. This also keeps the index of the remainder group inside the array.
    const int widened = (skaters + WARM_UP_GROUPS - 1) / WARM_UP_GROUPS;
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_WARNING, 0,
               "Warm-up groups: %d skaters do not fit into %d groups of %d; the groups hold up "
               "to %d skaters each.",
               skaters, WARM_UP_GROUPS, largest, widened);
    largest = widened;
  }
  int groups = skaters / largest;
  for (int g = 0; g < groups; ++g) sizes[g] = static_cast<int16_t>(largest);
  if (skaters % largest > 0) sizes[groups++] = static_cast<int16_t>(skaters % largest);
  if (groups < 2) return;
  // The last group takes skaters from the front until it is no smaller than
  // the one before it.
  const int last = groups - 1;
  // For 14 skaters and a limit of 6 the sizes start as 6, 6, 2. Taking one from each earlier group
  // in turn gives 5, 6, 3, then 5, 5, 4, then 4, 5, 5, where the loop stops.
  while (sizes[last] < sizes[last - 1]) {
    for (int g = 0; g < last; ++g) {
      if (sizes[last] >= sizes[last - 1]) break;
      ++sizes[last];
      --sizes[g];
    }
  }
}

int CalcWarmUpGroupSizes(store::ScpRecord& segment, int skaters) {
  CalcWarmUpGroupSizesOf(segment.SCP_WUGnn, skaters, MaxWarmUpGroupSize());
  return 0;
}

int RecalcWarmUpGroups() {
  store::ScpRecord& segment = *block::CurrentSegment;
  // Changes the loaded segment in place, so the block has the new sizes even if the write fails.
  CalcWarmUpGroupSizes(segment, NumberedEntryCount());
  if (store::ScpAccess(segment.SCP_ID, store::ACCESS_WRITE, &segment) != 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "Warm-up groups: the segment %d could not be written.",
               static_cast<int>(segment.SCP_ID));
    return -1;
  }
  return 0;
}

int AssignWarmUpGroups() {
  const int count = LoadedEntryCount();
  const int numbered = NumberedEntryCount();
  const int16_t* sizes = block::CurrentSegment->SCP_WUGnn;
  int group = 1;
  int before = 0;  // skaters in the groups before the current one
  for (int k = 0; k < count; ++k) {
    store::PrfRecord& performance = block::Performances[block::StartOrder[k].row];
    // Relies on the starting order listing the entries with a start number first; from here on
    // positions count as unnumbered.
    if (k >= numbered) {
      performance.PRF_STGNUM = 0;
      continue;
    }
    // With sizes 4, 5, 5, position 4 would be the fifth skater of group 1, so group 2 begins and
    // before becomes 4; position 9 would be the sixth of group 2 and opens group 3.
    if (group < WARM_UP_GROUPS && k - before + 1 > sizes[group - 1]) {
      before += sizes[group - 1];
      ++group;
    }
    performance.PRF_STGNUM = static_cast<int16_t>(group);
  }
  return 0;
}

}  // namespace skx::setup
