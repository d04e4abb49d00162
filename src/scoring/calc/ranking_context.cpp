/*
 * Works out from the loaded entries' places how far the category has got, and keeps the result in
 * Ranking for the comparator. FillRankingContext must run again whenever segment places change.
 */
#include "scoring/calc/ranking_context.h"

#include "core/block/competition_block.h"

namespace skx::scoring {

RankingContext Ranking = {};

void FillRankingContext(bool keepPlayed) {
  int32_t last = -1;
  for (int slot = block::SEGMENT_SLOTS - 1; slot >= 0 && last < 0; --slot) {
    for (int n = 0; n < block::Live->EntryCount && n < block::MAX_ENTRIES; ++n) {
      if (block::Entries[n].PAR_PLACEn[slot] != 0) {
        last = slot;
        break;
      }
    }
  }
  // Taken before last falls back to 0, since last alone cannot tell no places from places in slot
  // 0 only.
  const int32_t played = last >= 0 ? last + 1 : 0;
  if (last < 0) last = 0;
  Ranking.last = last;
  Ranking.previous = last > 0 ? last - 1 : 0;
  Ranking.earlier = Ranking.previous > 0 ? Ranking.previous - 1 : 0;
  if (keepPlayed) return;
  Ranking.played = played;
  // Slots may coincide: with last 1, previous and earlier are both 0, so two pattern dances are
  // enough.
  Ranking.patternDances = block::LoadedSegments[Ranking.last].SCP_TYPE == 'C' &&
                          block::LoadedSegments[Ranking.previous].SCP_TYPE == 'C' &&
                          block::LoadedSegments[Ranking.earlier].SCP_TYPE == 'C';
}

char WithdrawalSegmentType(const store::ParRecord& entry) {
  for (int slot = 0; slot < block::SEGMENT_SLOTS; ++slot) {
    if (entry.PAR_STATn[slot] == 'I') return block::LoadedSegments[slot].SCP_TYPE;
  }
  return ' ';
}

}  // namespace skx::scoring
