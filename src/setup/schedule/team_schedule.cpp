/*
 * Joins each schedule row of an event to its segment and category, keeps the rows of team
 * categories and sorts them by date and begin. One consumer stores that order in the event's team
 * competition row, the other picks a segment for each of the types "S" and "F". Reads and writes
 * with the id -1 work on the row where the shared table stands, so the position of the table is
 * part of the control flow.
 */
#include "setup/schedule/team_schedule.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/xbase/table.h"

namespace skx::setup {
namespace {

// Eight characters and the terminating zero: event 42 becomes six blanks followed by "42".
constexpr size_t kEventKeySize = 9;  // "%8d"

// Text that does not start with a number gives 0, so such a row sorts before the dated ones.
int32_t DateNumber(const char* date) { return static_cast<int32_t>(std::atol(date)); }

// The first TEC row of the event in TEC_ID order; false when there is none.
bool ReadEventTeamCompetition(int32_t eventId, store::TecRecord& competition) {
  xbase::Table* table = store::TecTable;
  if (table == nullptr || store::SelectTag(table, "TEC_ID") < 0) return false;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    // On a match the table stays on this row; OrderTeamSegmentsBySchedule later writes back to it
    // with the id -1.
    if (store::TecAccess(-1, store::ACCESS_READ, &competition) == 0 &&
        competition.EVT_ID == eventId)
      return true;
  }
  return false;
}

}  // namespace

int CompareScheduleEntries(const ScheduleEntry& a, const ScheduleEntry& b) {
  const int32_t dateA = DateNumber(a.schedule.TIM_DATE);
  const int32_t dateB = DateNumber(b.schedule.TIM_DATE);
  if (dateA != dateB) return dateA < dateB ? -1 : 1;
  if (a.schedule.TIM_BEGTIM != b.schedule.TIM_BEGTIM)
    return a.schedule.TIM_BEGTIM < b.schedule.TIM_BEGTIM ? -1 : 1;
  return 0;
}

std::vector<ScheduleEntry> ListTeamScheduleEntries(int32_t eventId) {
  std::vector<ScheduleEntry> entries;
  xbase::Table* table = store::TimTable;
  char key[kEventKeySize];
  std::snprintf(key, sizeof key, "%8d", static_cast<int>(eventId));
  if (store::SeekByTagKey(table, "TIM_DATETI", "EVT_ID", "=", key, nullptr, nullptr, nullptr) < 0)
    return entries;
  auto category = std::make_unique<store::CatRecord>();
  auto entry = std::make_unique<ScheduleEntry>();
  for (; !table->Eof(); table->Skip(1)) {
    if (store::TimAccess(-1, store::ACCESS_READ, &entry->schedule) != 0) continue;
    // Rows of other events are skipped and do not end the loop.
    if (entry->schedule.EVT_ID != eventId) continue;
    // The order matters: the category is looked up by the CAT_ID that the segment read has just
    // filled in.
    const bool found =
        store::ScpAccess(entry->schedule.SCP_ID, store::ACCESS_READ, &entry->segment) == 0 &&
        store::CatAccess(entry->segment.CAT_ID, store::ACCESS_READ, category.get()) == 0;
    if (!found || category->TEC_ID <= 0) continue;
    entry->SCP_ID = entry->segment.SCP_ID;
    entry->SCP_NAME = entry->segment.SCP_NAME;
    entry->CAT_NAME = category->CAT_NAME;
    // The list takes a copy, because the one entry buffer is filled again for the next row.
    entries.push_back(*entry);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return CompareScheduleEntries(a, b) < 0; });
  return entries;
}

void OrderTeamSegmentsBySchedule(int32_t eventId) {
  const std::vector<ScheduleEntry> entries = ListTeamScheduleEntries(eventId);
  if (entries.empty()) return;
  auto competition = std::make_unique<store::TecRecord>();
  if (!ReadEventTeamCompetition(eventId, *competition)) return;
  constexpr size_t kSlots = std::size(store::TecRecord{}.TEC_SCPIDn);
  // If the record had 8 slots and 10 segments were listed, the first 8 would be stored and the
  // last 2 logged.
  const size_t kept = std::min(entries.size(), kSlots);
  for (size_t i = 0; i < kept; ++i) competition->TEC_SCPIDn[i] = entries[i].SCP_ID;
  for (size_t i = kept; i < entries.size(); ++i) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
               "OrderTeamSegments: segment %d of event %d left out, the team competition holds "
               "%d segments",
               static_cast<int>(entries[i].SCP_ID), static_cast<int>(eventId),
               static_cast<int>(kSlots));
  }
  // Writes to the row on which ReadEventTeamCompetition stopped, so nothing may move TecTable in
  // between.
  if (store::TecAccess(-1, store::ACCESS_WRITE, competition.get()) != 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "OrderTeamSegments: the team competition %d could not be written",
               static_cast<int>(competition->TEC_ID));
  }
}

TeamScheduleSegments FindTeamScheduleSegments(int32_t eventId) {
  TeamScheduleSegments found;
  for (const ScheduleEntry& entry : ListTeamScheduleEntries(eventId)) {
    // A later entry overwrites an earlier one: S 10, F 12, F 14 gives shortProgram 10 and
    // freeSkating 14.
    if (entry.segment.SCP_TYPE == 'S') found.shortProgram = entry.SCP_ID;
    if (entry.segment.SCP_TYPE == 'F') found.freeSkating = entry.SCP_ID;
  }
  return found;
}

}  // namespace skx::setup
