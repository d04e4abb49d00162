/*
 * Keeps the segment slots of a category record in order and decides whether one more segment still
 * fits. The slot functions change only the CatRecord they are given, so storing it is left to the
 * caller. Linking goes through unlinking and then recomputes the last segment, which keeps slots,
 * short names and CAT_LSCPID in step. The refusal check also looks at the tables, because the team
 * limit spans several categories.
 */
#include "setup/events/segment_links.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/text_copy.h"
#include "platform/xbase/field.h"
#include "platform/xbase/table.h"
#include "setup/schedule/record_lists.h"

namespace skx::setup {
namespace {

constexpr const char* kCategoryFull =
    "This category already has six segments. A further segment would have no place in the "
    "category.\n\nDelete a segment of the category first.";
constexpr const char* kTeamCompetitionFull =
    "The team competition of this category already has eight segments. A further segment "
    "would have no place in the team competition.\n\nDelete a segment of its categories first.";

// The ids of the categories that belong to the team competition.
std::set<int32_t> TeamCategories(int32_t teamCompetitionId) {
  // Walks the shared CatTable, so the selected tag and the current row are different afterwards. A
  // missing table, tag or field gives an empty set.
  std::set<int32_t> ids;
  xbase::Table* rows = store::CatTable;
  if (rows == nullptr || store::SelectTag(rows, "CAT_ID") < 0) return ids;
  xbase::Field* id = rows->FieldByName("CAT_ID");
  xbase::Field* team = rows->FieldByName("TEC_ID");
  if (id == nullptr || team == nullptr) return ids;
  for (rows->Top(); !rows->Eof(); rows->Skip(1)) {
    if (team->Int() == teamCompetitionId) ids.insert(id->Int());
  }
  return ids;
}

// Counts the segments by the category they belong to, not by the slots of the team competition.
// When the list cannot be read the count is 0.
int TeamSegmentCount(int32_t teamCompetitionId) {
  const std::set<int32_t> categories = TeamCategories(teamCompetitionId);
  std::vector<store::ScpRecord> segments;
  if (categories.empty() || ListSegments(segments) != 0) return 0;
  return static_cast<int>(std::count_if(segments.begin(), segments.end(), [&](const auto& s) {
    return categories.count(s.CAT_ID) > 0;
  }));
}

}  // namespace

int16_t FirstFreeSegmentSlot(const store::CatRecord& category) {
  // A gap is used before the end: slots 5, 0, 7, 0, 0, 0 give position 2, while LastLinkedSegment
  // gives 7 for the same record.
  for (int i = 0; i < CATEGORY_SEGMENT_SLOTS; ++i) {
    if (category.CAT_SCPIDn[i] == 0) return static_cast<int16_t>(i + 1);
  }
  return CATEGORY_SEGMENT_SLOTS + 1;
}

int32_t LastLinkedSegment(const store::CatRecord& category) {
  for (int i = CATEGORY_SEGMENT_SLOTS - 1; i >= 0; --i) {
    if (category.CAT_SCPIDn[i] != 0) return category.CAT_SCPIDn[i];
  }
  return 0;
}

void UnlinkSegment(store::CatRecord& category, int32_t segmentId) {
  // Runs through all slots without stopping at the first match, so a segment linked twice
  // disappears completely. CAT_LSCPID is not touched here.
  for (int i = 0; i < CATEGORY_SEGMENT_SLOTS; ++i) {
    if (category.CAT_SCPIDn[i] != segmentId) continue;
    category.CAT_SCPIDn[i] = 0;
    category.CAT_SCPSNn[i][0] = '\0';
  }
}

void LinkSegment(store::CatRecord& category, int32_t segmentId, int position,
                 const char* shortName) {
  // Unlinking first makes this a move: a segment going from position 2 to 4 must not stay in slot
  // 2 as well.
  UnlinkSegment(category, segmentId);
  if (position >= 1 && position <= CATEGORY_SEGMENT_SLOTS) {
    category.CAT_SCPIDn[position - 1] = segmentId;
    CopyText(category.CAT_SCPSNn[position - 1], shortName);
  }
  // Needed for position 0 too, since the unlinking may have emptied the highest used slot.
  category.CAT_LSCPID = LastLinkedSegment(category);
}

const char* NewSegmentRefusal(const store::CatRecord& category) {
  if (FirstFreeSegmentSlot(category) > CATEGORY_SEGMENT_SLOTS) return kCategoryFull;
  // Comes second because it scans tables, while the slot check needs only the record. A TEC_ID of
  // 0 means no team limit; a count of 7 still passes and 8 is refused.
  if (category.TEC_ID > 0 && TeamSegmentCount(category.TEC_ID) >= TEAM_COMPETITION_SEGMENT_SLOTS)
    return kTeamCompetitionFull;
  return nullptr;
}

}  // namespace skx::setup
