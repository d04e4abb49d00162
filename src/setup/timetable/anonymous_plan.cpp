/*
 * Plans a segment's timetable from a participant count and the warm-up group sizes, without
 * looking at who skates. One running clock passes through resurfacings, breaks, warm-ups and
 * performances, and each step writes a row from the clock before and after it. The same walk
 * serves two callers: one stores the rows and updates the schedule, the other only collects rows
 * for printing.
 */
#include "setup/timetable/anonymous_plan.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <numeric>
#include <optional>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/xbase/table.h"
#include "setup/shell_links/shell_links.h"
#include "setup/timetable/participant_count_dialog.h"
#include "setup/timetable/timetable_rows.h"
#include "setup/warm_up/warm_up_sizes.h"

namespace skx::setup {
namespace {

// The segment's earlier and later schedule rows: of the first two rows of
// the segment in TIM, the one that begins earlier and the other.
struct ScheduleParts {
  std::optional<store::TimRecord> earlier;
  std::optional<store::TimRecord> later;
};

// Both parts stay empty unless two rows of the segment are found, so callers can test either one.
// Rows are met in TIM_ID order, and with equal begin times the first one met counts as the
// earlier.
ScheduleParts FindScheduleParts(int32_t segmentId) {
  ScheduleParts parts;
  xbase::Table* table = store::TimTable;
  std::vector<store::TimRecord> rows;
  if (store::SelectTag(table, "TIM_ID") < 0) return parts;
  store::TimRecord row{};
  for (table->Top(); !table->Eof() && rows.size() < 2; table->Skip(1)) {
    if (store::TimAccess(-1, store::ACCESS_READ, &row) == 0 && row.SCP_ID == segmentId)
      rows.push_back(row);
  }
  if (rows.size() < 2) return parts;
  const bool firstEarlier = rows[0].TIM_BEGTIM <= rows[1].TIM_BEGTIM;
  parts.earlier = rows[firstEarlier ? 0 : 1];
  parts.later = rows[firstEarlier ? 1 : 0];
  return parts;
}

int ActiveEntryCount() {
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  return static_cast<int>(
      std::count_if(block::Entries, block::Entries + count,
                    [](const store::ParRecord& e) { return e.PAR_STAT == 'A'; }));
}

// Asks for the count and offers new warm-up groups; false when cancelled.
bool AskForCount(int32_t& participants) {
  const int active = ActiveEntryCount();
  // Without active entries the number passed in, taken from the schedule, stays as the proposal.
  if (active > 0) participants = active;
  if (AskParticipantCount(participants) != ui::kIdOk) return false;
  const int answer =
      ui::ShowMessageBox(ShellMainWindow(), "Recalculate warm-up groups?",
                         "Starting Order: Time Schedule", ui::kBoxYesNo | ui::kBoxIconQuestion);
  if (answer == ui::kIdYes) {
    // This is the loaded segment itself, not a copy, so the plan made afterwards uses the new
    // sizes even if writing them fails.
    store::ScpRecord& segment = *block::CurrentSegment;
    CalcWarmUpGroupSizes(segment, participants);
    if (store::ScpAccess(segment.SCP_ID, store::ACCESS_WRITE, &segment) != 0)
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
                 "Timetable: the warm-up groups of segment %d could not be written.",
                 static_cast<int>(segment.SCP_ID));
  }
  return true;
}

// With all 25 groups in use there is no group for more participants than
// they hold: the plan keeps what they hold and says so.
int FitToGroups(int participants, const int16_t (&sizes)[WARM_UP_GROUPS]) {
  const int held = std::accumulate(std::begin(sizes), std::end(sizes), 0);
  // An unused last group lets the number through unchanged. With 25 groups of 6, 155 participants
  // become 150.
  if (sizes[WARM_UP_GROUPS - 1] <= 0 || participants <= held) return participants;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_WARNING, 0,
             "Timetable: %d participants do not fit into the %d warm-up groups, which hold %d; "
             "the plan holds %d participants.",
             participants, WARM_UP_GROUPS, held, held);
  return held;
}

// The plan from numbers; with printRows its rows go there and the tables
// stay as they are, else they replace the segment's timetable and the
// schedule rows take their end times and counts.
int PlanFromNumbers(bool ask, std::vector<store::TtmRecord>* printRows) {
  const bool storing = printRows == nullptr;
  const int32_t segmentId = block::Live->LoadedSegmentId;
  auto plan = std::make_unique<store::TimRecord>();
  if (store::TimAccessBySegment(segmentId, store::ACCESS_READ, plan.get()) != 0) return -1;
  // A split segment is planned from its earlier row, which says after which
  // group the later part begins.
  ScheduleParts parts = FindScheduleParts(segmentId);
  if (parts.earlier && parts.earlier->TIM_LGSTWG > 0) {
    *plan = *parts.earlier;
  } else {
    // Without a last group named in the earlier row the segment is planned as one part, and the
    // later row is neither counted nor written.
    parts.later.reset();
  }
  store::TimRecord& t = *plan;
  // A split segment is planned over both parts together; the counts are divided again when the
  // rows are stored.
  int32_t participants = t.TIM_NUMPAR + (parts.later ? parts.later->TIM_NUMPAR : 0);
  if (ask) {
    if (!AskForCount(participants)) return -1;
    t.TIM_NUMPAR = static_cast<int16_t>(participants);
  }
  // The old timetable goes only after the questions, so cancelling leaves it in place.
  if (storing) (void)RemoveSegmentTimetable();

  int16_t sizes[WARM_UP_GROUPS];
  // Copied after AskForCount, which may have recalculated the groups.
  std::copy(std::begin(block::CurrentSegment->SCP_WUGnn),
            std::end(block::CurrentSegment->SCP_WUGnn), sizes);
  int lastGroup = 0;
  for (int g = 0; g < WARM_UP_GROUPS; ++g)
    if (sizes[g] > 0) lastGroup = g + 1;
  const int n = FitToGroups(std::max(participants, 0), sizes);
  const double step = JudgingStep(t, n);

  TimetableWriter writer(TimetableTemplateRow(t), printRows);
  int32_t clock = t.TIM_BEGTIM;
  int group = 0;
  // The value of k at which the next group begins. Sizes 6 and 5 give 0, 6 and 11.
  int boundary = 0;
  int16_t groupOfRows = 0;  // PER_STGNUM of the last group row written
  bool laterPart = false;
  int counts[2] = {0, 0};
  int32_t breakTime = 0;
  // k counts the performances already planned. The extra round at k == n lets a resurfacing follow
  // the last group.
  for (int k = 0; k <= n; ++k) {
    if (k == boundary) {
      // With all 25 groups used, group is 25 at the closing boundary, and the check keeps the read
      // inside sizes. Past the last sized group the boundary stays put, so with sizes 6 and 5 and
      // n = 13 the last two skate in a third group.
      if (group < WARM_UP_GROUPS) boundary += sizes[group];
      // Here group is still the number of the group just finished, 0 before the first. A negative
      // slot means no resurfacing, and only then may judging overlap the next warm-up.
      const int slot = ResurfacingSlotAfter(t, group);
      if (slot >= 0) {
        const int32_t begin = clock;
        clock += t.TIM_RESDRn[slot];
        groupOfRows = static_cast<int16_t>(group);
        writer.Write(TIMETABLE_RESURFACING, begin, clock,
                     [&](store::TtmRecord& row) { row.PER_STGNUM = groupOfRows; });
      }
      if (k == n) break;
      if (group > 0 && group == t.TIM_LGSTWG) {
        laterPart = true;
        const int32_t begin = clock;
        // Kept before the wait, because the earlier part ends here and not when the later one
        // begins.
        breakTime = clock;
        // The later part waits for its set begin time, but starts at once if the earlier part has
        // run past it.
        clock = std::max(clock, t.TIM_BEGTI2);
        groupOfRows = static_cast<int16_t>(group);
        writer.Write(TIMETABLE_BREAK, begin, clock,
                     [&](store::TtmRecord& row) { row.PER_STGNUM = groupOfRows; });
      }
      // Judging of the group's last skater overlaps the next warm-up.
      if (t.TIM_JDW == 'T' && group > 0 && slot < 0)
        clock -= static_cast<int32_t>(k * step) + t.TIM_JUDFST;
      ++group;
      // Without warm-up time no row is written and groupOfRows keeps its value, which the
      // performance rows then carry.
      if (t.TIM_WARMUP > 0) {
        const int32_t begin = clock;
        clock += t.TIM_INTROD + t.TIM_WARMUP;
        groupOfRows = static_cast<int16_t>(group);
        writer.Write(TIMETABLE_WARM_UP, begin, clock,
                     [&](store::TtmRecord& row) { row.PER_STGNUM = groupOfRows; });
        // Added after the row is written, so the pause lies between the warm-up's end and the
        // first performance.
        clock += TIMETABLE_PAUSE_SECONDS;
      }
    }
    // Needed when n falls inside a group: with sizes 6 and 5 and n = 9, k = 9 is no boundary and
    // the break above is not reached.
    if (k == n) break;
    const int32_t begin = clock;
    clock += PerformanceSeconds(t, k, step, GetsIntroduction(t, group, lastGroup));
    writer.Write(TIMETABLE_PERFORMANCE, begin, clock, [&](store::TtmRecord& row) {
      row.PER_STNUM = static_cast<int16_t>(k + 1);
      row.PER_STGNUM = groupOfRows;
    });
    ++counts[laterPart ? 1 : 0];
  }
  if (!storing) return 0;

  t.TIM_ENDTIM = WrapDaySeconds(clock);
  if (parts.later) {
    store::TimRecord& later = *parts.later;
    // Sizes 6 and 5 with the break after group 1 store 6 here and 5 in the later row.
    t.TIM_NUMPAR = static_cast<int16_t>(counts[0]);
    later.TIM_NUMPAR = static_cast<int16_t>(counts[1]);
    later.TIM_BEGTIM = t.TIM_BEGTI2;
    later.TIM_JUDFST = t.TIM_JUDFST;
    later.TIM_JUDLST = t.TIM_JUDLST;
    later.TIM_RESURF = t.TIM_RESURF;
    later.TIM_PERFOR = t.TIM_PERFOR;
    std::copy(std::begin(t.TIM_RESDRn), std::end(t.TIM_RESDRn), later.TIM_RESDRn);
    // Replaces the end time set above, which belongs to the whole plan and now goes to the later
    // row.
    t.TIM_ENDTIM = WrapDaySeconds(breakTime);
    later.TIM_ENDTIM = WrapDaySeconds(clock);
    if (store::TimAccess(later.TIM_ID, store::ACCESS_WRITE, &later) != 0)
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
                 "Timetable: the later schedule row %d could not be written.",
                 static_cast<int>(later.TIM_ID));
  }
  if (store::TimAccess(t.TIM_ID, store::ACCESS_WRITE, &t) != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "Timetable: the schedule row %d could not be written.", static_cast<int>(t.TIM_ID));
  return 0;
}

}  // namespace

int CalcStartingOrderSchedule(bool ask) { return PlanFromNumbers(ask, nullptr); }

// Clearing first means that a failed plan leaves an empty list, not the rows of an earlier call.
// It does not ask, since a yes to the warm-up question would write the segment.
int PlanTimetableFromNumbers(std::vector<store::TtmRecord>* rows) {
  rows->clear();
  return PlanFromNumbers(false, rows);
}

}  // namespace skx::setup
