/*
 * Keeps one remembered level and routes an output definition to the feeds it is flagged for.
 * SetOutputLevel takes the ids from the live record after the load, not from its arguments, and
 * RunOutputDefinition reloads that level first once the reload flag is on.
 */
#include "outputs/output_defs/output_level.h"

#include "core/block/competition_block.h"
#include "outputs/output_defs/feed_contract.h"
#include "scoring/segment/segment_load.h"

namespace skx::outputs {

namespace {

OutputLevel Remembered;
bool Reload = false;

}  // namespace

OutputLevel CurrentOutputLevel() { return Remembered; }

// The segment is tested first because a segment level has a category id too: (12, 40) gives 'S',
// (12, -1) gives 'C', (-1, -1) gives 'E'.
char OutputLevelLetter(int32_t categoryId, int32_t segmentId) {
  if (segmentId > 0) return 'S';
  if (categoryId > 0) return 'C';
  return 'E';
}

void SetOutputLevel(int32_t eventId, int32_t categoryId, int32_t segmentId, int force) {
  block::LiveScoreRecord& live = *block::Live;
  if (force == 0 && Remembered.eventId == live.LoadedEventId &&
      Remembered.categoryId == live.LoadedCategoryId &&
      Remembered.segmentId == live.LoadedSegmentId)
    return;
  // A failed load has shown its own box; the level is what the block holds.
  (void)scoring::LoadSegment(eventId, categoryId, segmentId);
  Remembered = {live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId};
  live.SelectionLevel = OutputLevelLetter(Remembered.categoryId, Remembered.segmentId);
}

void SetReloadBeforeOutput(int reload) {
  if (reload != 0) Reload = true;
}

bool ReloadBeforeOutput() { return Reload; }

int RunOutputDefinition(store::OouRecord definition, int mode) {
  if (Reload)
    (void)scoring::LoadSegment(Remembered.eventId, Remembered.categoryId, Remembered.segmentId);
  const OutputFeeds& feeds = GetOutputFeeds();
  const struct {
    int16_t flag;
    const FeedEntry* entry;
  } order[] = {
      {definition.OOU_ISPDF, &feeds.pdf}, {definition.OOU_ISXML, &feeds.resultXml},
      {definition.OOU_ISCIS, &feeds.cis}, {definition.OOU_ISWNPA, &feeds.odf},
      {definition.OOU_ISOBS, &feeds.tv},
  };
  for (const auto& feed : order) {
    // The entry is tested as well as the flag, so a flagged feed with nothing registered is passed
    // over instead of being called empty.
    if (feed.flag == 1 && *feed.entry) (void)(*feed.entry)(definition, mode);
  }
  return 0;
}

void ResetOutputLevel() {
  Remembered = OutputLevel{};
  Reload = false;
}

}  // namespace skx::outputs
