/*
 * Keeps the best scores per owner: raises them from the loaded segment, clears a group, ranks them
 * and lists the ten highest. Raising works on the block's in-memory rows of the loaded entries and
 * writes back the ones that changed, so a segment must be loaded first, which UpdatePersonalBests
 * does itself. Clearing, ranking and listing begin by reading the stored rows through the "BST_ID"
 * tag. Score, event and date lie in parallel arrays under one index made of group and column.
 */
#include "setup/bests/personal_bests.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/block/loaded_lookups.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "core/winhelp/window_helpers.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/calc/best_score_ranking.h"
#include "scoring/segment/segment_load.h"
#include "setup/rows/rows_by_key.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"

namespace skx::setup {
namespace {

constexpr int kGroups = 2;
constexpr int kColumns = 4;
constexpr char kScored = 'O';
constexpr char kActive = 'A';
constexpr char kFreeSkating = 'F';
constexpr size_t kYearChars = 4;
constexpr size_t kEventNameChars = 63;

// Two groups of four columns lie one after the other: group 1, column 3 gives 1 * 4 + 3 = 7, the
// last slot.
int ScoreIndex(int group, int column) { return group * kColumns + column; }

// EVT_NAME followed by the year of the date, unless the name holds the year.
std::string BestEventText(const char* eventName, const char* date) {
  // "Spring Cup" with a date starting "2024" becomes "Spring Cup 2024", while "Spring Cup 2024"
  // stays as it is. An empty date gives an empty year, which find() meets in any name, so nothing
  // is appended.
  const std::string year(date, strnlen(date, kYearChars));
  std::string text(eventName, strnlen(eventName, kEventNameChars));
  if (text.find(year) == std::string::npos) text += " " + year;
  return text;
}

// Score, event and date are replaced together so that a best never shows the event of another one.
// ClearBests passes 0 and empty texts to empty the slot.
void TakeBest(store::BstRecord& bests, int index, int32_t score, const std::string& event,
              const char* date) {
  bests.BST_nPBSCR[index] = score;
  CopyText(bests.BST_nPBEVT[index], event.c_str());
  CopyText(bests.BST_nPBDAT[index], date);
}

// The owner's category type when it has none yet (blankToo: a blank counts
// as none); false when the bests belong to another category type.
bool SameCategoryType(store::BstRecord& bests, char categoryType, bool blankToo) {
  // Callers ask only once a higher score is found, so an owner's type is not claimed by an entry
  // that raises nothing.
  if (bests.BST_CATTYP == '\0' || (blankToo && bests.BST_CATTYP == ' '))
    bests.BST_CATTYP = categoryType;
  return bests.BST_CATTYP == categoryType;
}

// Raises the group's bests of one entry; true when something changed.
bool RaiseGroup(int n, int group, int column, bool totals, const std::string& event) {
  store::BstRecord& bests = block::EntryBests[n];
  const store::PrfRecord& performance = block::Performances[n];
  const store::ParRecord& entry = block::Entries[n];
  const char categoryType = block::LoadedCategory->CAT_TYPE;
  const char* date = block::CurrentTimeRow->TIM_DATE;
  bool changed = false;
  // The column test must come first: with column -1, group 1 would give index 3, the total of
  // group 0. The comparison is strict, so an equalled best keeps its earlier event and date.
  if (column >= 0 && performance.PRF_POINTS > 0 && performance.PRF_STAT == kScored &&
      performance.PRF_POINTS > bests.BST_nPBSCR[ScoreIndex(group, column)]) {
    // Leaving here skips the total as well, which would fail on the same foreign category type.
    if (!SameCategoryType(bests, categoryType, true)) return false;
    TakeBest(bests, ScoreIndex(group, column), performance.PRF_POINTS, event, date);
    changed = true;
  }
  if (totals && entry.PAR_TPOINT > 0 && entry.PAR_STAT == kActive &&
      entry.PAR_TPOINT > bests.BST_nPBSCR[ScoreIndex(group, BEST_TOTAL_COLUMN)]) {
    // After a raised segment best the type already matches, so this exit is taken only when
    // nothing has changed.
    if (!SameCategoryType(bests, categoryType, false)) return changed;
    TakeBest(bests, ScoreIndex(group, BEST_TOTAL_COLUMN), entry.PAR_TPOINT, event, date);
    changed = true;
  }
  return changed;
}

// Writes the entry's bests; an owner without row gets one first.
void WriteBests(int n) {
  store::BstRecord& bests = block::EntryBests[n];
  // BST_ID 0 marks an owner without a row. The new row takes the owner's PCT_ID as its own id,
  // which is what later reads and writes by id rely on.
  if (bests.BST_ID == 0) {
    const int32_t owner = block::EntryPersons[n].PCT_ID;
    bests.BST_ID = owner;
    bests.PCT_ID = owner;
    bests.BST_CATTYP = block::LoadedCategory->CAT_TYPE;
    // The write with id -1 goes to the current row, the blank one just appended. Without that row
    // there is nothing to write to.
    if (store::BstTable == nullptr || store::BstTable->AppendBlank() != xbase::kOk) return;
    (void)store::BstAccess(-1, store::ACCESS_WRITE, &bests);
  }
  (void)store::BstAccess(bests.PCT_ID, store::ACCESS_WRITE, &bests);
}

}  // namespace

void RaiseBestsOfLoadedSegment() {
  const store::ScpRecord& segment = *block::CurrentSegment;
  const std::string event =
      BestEventText(block::LoadedEvent->EVT_NAME, block::CurrentTimeRow->TIM_DATE);
  // The first segment has no total beyond its own score, so totals count from a free skating with
  // SCP_NWCAT 2 or higher.
  const bool totals = segment.SCP_TYPE == kFreeSkating && segment.SCP_NWCAT > 1;
  // A segment kind without a column (the key-point pattern dance) has no
  // segment best; its totals still count.
  const int column = block::SegmentTypeSlot(*block::LoadedCategory, segment);
  // The clamp keeps n inside the block's arrays whatever the live record holds.
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  for (int n = 0; n < count; ++n) {
    bool changed = false;
    // RaiseGroup stands left of the || so that group 1 is still raised when group 0 has already
    // changed.
    for (int group = 0; group < kGroups; ++group)
      changed = RaiseGroup(n, group, column, totals, event) || changed;
    if (changed) WriteBests(n);
  }
}

int32_t UpdatePersonalBests() {
  block::LiveScoreRecord& live = *block::Live;
  int32_t eventId = live.LoadedEventId;
  int32_t categoryId = live.LoadedCategoryId;
  int32_t segmentId = live.LoadedSegmentId;
  // The dialog works on local copies, so a cancelled choice leaves the live ids as they were.
  if (SelectSegment(&eventId, &categoryId, &segmentId, SelectionCaption) != 1) return -1;
  live.LoadedEventId = eventId;
  live.LoadedCategoryId = categoryId;
  live.LoadedSegmentId = segmentId;
  if (scoring::LoadSegment(eventId, categoryId, segmentId) < 0) return -1;
  // Begun only after the exits above, so that each busy cursor is ended again.
  BeginBusyCursor();
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0,
             "Start: Update personal and seasons bests in database.");
  RaiseBestsOfLoadedSegment();
  EndBusyCursor();
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0,
             "Finish: Update personal and seasons bests in database.");
  return 0;
}

int32_t ClearBests(int group) {
  std::vector<store::BstRecord> rows;
  // Read before the group is checked: a missing tag gives -1 even for a bad group, and a bad group
  // alone gives 0 with no row changed.
  if (ReadAllRows(store::BstTable, "BST_ID", store::BstAccess, rows) < 0) return -1;
  if (group < 0 || group >= kGroups) return 0;
  for (store::BstRecord& row : rows) {
    // Group 1 empties indexes 4 to 7. The row itself, its category type and the other group stay.
    for (int column = 0; column < kColumns; ++column)
      TakeBest(row, ScoreIndex(group, column), 0, "", "");
    (void)store::BstAccess(row.BST_ID, store::ACCESS_WRITE, &row);
  }
  return 0;
}

int32_t RankBests(char categoryType, char /*gender*/, char /*level*/) {
  std::vector<store::BstRecord> rows;
  if (ReadAllRows(store::BstTable, "BST_ID", store::BstAccess, rows) < 0) return -1;
  for (store::BstRecord& row : rows) {
    // Rows of other category types keep their places.
    if (row.BST_CATTYP != categoryType) continue;
    std::memset(row.BestPlaces, 0, sizeof row.BestPlaces);
    std::memset(row.BestIndexes, 0, sizeof row.BestIndexes);
    (void)store::BstAccess(row.BST_ID, store::ACCESS_WRITE, &row);
  }
  // Ranking follows the clearing, and the loaded entries are written last, so their new places
  // replace the zeros just stored.
  for (int group = 0; group < kGroups; ++group)
    for (int column = 0; column < kColumns; ++column) (void)scoring::RankBestScores(group, column);
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  for (int n = 0; n < count; ++n) {
    store::BstRecord& bests = block::EntryBests[n];
    // An entry with BST_ID 0 has no stored row to update.
    if (bests.BST_ID != 0) (void)store::BstAccess(bests.BST_ID, store::ACCESS_WRITE, &bests);
  }
  return 1;
}

int32_t TopTenBests(int group, int column, BestEntry rows[TOP_TEN_ROWS], char categoryType,
                    char gender) {
  // Emptied before the read so that the caller gets blank rows on failure too.
  std::memset(rows, 0, sizeof(BestEntry) * TOP_TEN_ROWS);
  std::vector<store::BstRecord> bests;
  if (ReadAllRows(store::BstTable, "BST_ID", store::BstAccess, bests) < 0) return -1;
  if (group < 0 || group >= kGroups || column < 0 || column >= kColumns) return 1;
  const int index = ScoreIndex(group, column);
  auto owner = std::make_unique<store::PctRecord>();
  for (const store::BstRecord& row : bests) {
    const int32_t score = row.BST_nPBSCR[index];
    if (row.BST_CATTYP != categoryType || score <= 0) continue;
    // A best whose owner can no longer be read is left out, since name and nation come from the
    // owner.
    if (store::PctAccess(row.PCT_ID, store::ACCESS_READ, owner.get()) < 0) continue;
    if (std::strcmp(owner->PCT_TYPE, "PER") == 0 && owner->PCT_GENDER != gender) continue;
    // Counts the rows with a strictly higher score. With 90, 80, 70 listed, a new 80 stops at
    // place 1 and pushes the older 80 to place 2.
    int place = 0;
    while (place < TOP_TEN_ROWS && rows[place].score > score) ++place;
    if (place == TOP_TEN_ROWS) continue;
    // Shifts the rows from place on down by one and drops the last. Place 1 moves 8 rows, place 9
    // moves none.
    std::memmove(&rows[place + 1], &rows[place],
                 sizeof(BestEntry) * static_cast<size_t>(TOP_TEN_ROWS - 1 - place));
    BestEntry& entry = rows[place];
    entry = BestEntry{};
    entry.personId = row.PCT_ID;
    entry.score = score;
    CopyText(entry.event, row.BST_nPBEVT[index]);
    CopyText(entry.date, row.BST_nPBDAT[index]);
    CopyText(entry.name, owner->PCT_CNAME);
    CopyText(entry.nation, owner->PCT_NAT);
  }
  // Ranks are given only now because each insertion may shift the rows. Empty rows keep rank 0.
  for (int place = 0; place < TOP_TEN_ROWS; ++place) {
    if (rows[place].score <= 0) continue;
    rows[place].rank = static_cast<int16_t>(place + 1);
    rows[place].orderIndex = rows[place].rank;
  }
  return 1;
}

}  // namespace skx::setup
