/*
 * Plans the loaded segment by walking its starting order once with a running clock in seconds.
 * Each change of warm-up group may add a resurfacing, a break and a warm-up before the next
 * performance, and every row goes through one TimetableWriter. The schedule row supplies the
 * durations and at the end receives the finishing time. Entries, performances and starting order
 * come from the shared competition block, so the segment has to be loaded and its groups assigned
 * beforehand.
 */
#include "setup/timetable/starting_order_plan.h"

#include <algorithm>
#include <memory>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "setup/timetable/timetable_rows.h"

namespace skx::setup {
namespace {

bool IsEmptyStatus(char status) { return status == '\0' || status == ' '; }

// Positions count along the starting order, while Entries and Performances are both indexed by the
// row that StartOrder names; going through it keeps an entry and its performance paired.
const store::ParRecord& EntryAt(int k) { return block::Entries[block::StartOrder[k].row]; }
const store::PrfRecord& PerformanceAt(int k) {
  return block::Performances[block::StartOrder[k].row];
}

// Whether some entry from position k on skates in that group (its
// performance status is not "I").
bool GroupHasSkaters(int from, int count, int group) {
  for (int k = from; k < count; ++k) {
    const store::PrfRecord& p = PerformanceAt(k);
    if (p.PRF_STGNUM == group && p.PRF_STAT != 'I') return true;
  }
  return false;
}

}  // namespace

int BuildTimetable() {
  auto plan = std::make_unique<store::TimRecord>();
  // Read before anything is removed, so that a segment without a schedule row keeps its present
  // timetable.
  if (store::TimAccessBySegment(block::Live->LoadedSegmentId, store::ACCESS_READ, plan.get()) != 0)
    return -1;
  const store::TimRecord& t = *plan;
  (void)RemoveSegmentTimetable();

  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  int active = 0;
  int lastGroup = 0;
  for (int k = 0; k < count; ++k) {
    const char status = EntryAt(k).PAR_STAT;
    if (status == 'A') ++active;
    // An entry with no status is planned like an active one, so it counts towards the last group,
    // but not towards the number the judging time is spread over.
    if (status == 'A' || IsEmptyStatus(status))
      lastGroup = std::max<int>(lastGroup, PerformanceAt(k).PRF_STGNUM);
  }
  const double step = JudgingStep(t, active);
  if (active == 0 && count > 0 && t.TIM_JUDLST > t.TIM_JUDFST)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
               "Timetable: no active entry to spread the judging time over; every performance "
               "takes the first judging time.");

  store::TtmRecord templateRow = TimetableTemplateRow(t);
  TimetableWriter writer(templateRow);
  // Rows between performances belong to no entry and count as locked.
  auto groupRow = [&](char type, int32_t begin, int32_t end, int group) {
    writer.Write(type, begin, end, [group](store::TtmRecord& row) {
      row.PER_STGNUM = static_cast<int16_t>(group);
      row.PRF_STAT = 'L';
      row.PAR_STAT = 'A';
    });
  };
  // Moves the clock and writes a row only if a slot names this group. The result tells the caller
  // whether that happened; for group 0, before the first warm-up, it is false.
  auto resurfacing = [&](int32_t& clock, int group) {
    const int slot = ResurfacingSlotAfter(t, group);
    if (slot < 0) return false;
    const int32_t begin = clock;
    clock += t.TIM_RESDRn[slot];
    groupRow(TIMETABLE_RESURFACING, begin, clock, group);
    return true;
  };

  int32_t clock = t.TIM_BEGTIM;
  int group = 0;
  bool closed = false;  // the last group's resurfacing is written
  for (int k = 0; k < count; ++k) {
    const store::ParRecord& entry = EntryAt(k);
    const store::PrfRecord& performance = PerformanceAt(k);
    // Entries with another status get no row and no time, yet their position still counts in k.
    if (!IsEmptyStatus(entry.PAR_STAT) && entry.PAR_STAT != 'A' && entry.PAR_STAT != 'R') continue;
    if (performance.PRF_STGNUM != group) {
      const bool resurfaced = resurfacing(clock, group);
      bool broke = false;
      if (group > 0 && group == t.TIM_LGSTWG) {
        const int32_t begin = clock;
        // The second part starts at TIM_BEGTI2 at the earliest. If the first part overruns it, the
        // break has no length and the clock does not go back.
        clock = std::max(clock, t.TIM_BEGTI2);
        groupRow(TIMETABLE_BREAK, begin, clock, group);
        broke = true;
      }
      if (t.TIM_JDW == 'T' && group > 0 && !resurfaced && !broke)
        clock -= static_cast<int32_t>(k * step) + t.TIM_JUDFST;
      // AssignWarmUpGroups gives group 0 to entries without a start number and expects them at the
      // end of the order, so the first of them ends the plan. The resurfacing of the last group
      // was handled just above, and closed prevents a second one after the loop.
      if (performance.PRF_STNUM == 0) {
        closed = true;
        break;
      }
      ++group;
      // A group whose remaining performances all have status "I" gets no warm-up.
      if (t.TIM_WARMUP > 0 && GroupHasSkaters(k, count, group)) {
        const int32_t begin = clock;
        clock += t.TIM_INTROD + t.TIM_WARMUP;
        groupRow(TIMETABLE_WARM_UP, begin, clock, group);
        clock += TIMETABLE_PAUSE_SECONDS;
      }
    }
    // A withdrawn entry keeps its place in the list but takes no time.
    const bool withdrawn = entry.PAR_STAT == 'R';
    const int32_t begin = withdrawn ? 0 : clock;
    // With a 240 s performance, a first judging time of 60 s and a step of 3.0, position 10
    // without introduction takes 30 + 240 + 60 + 30 = 360 s.
    if (!withdrawn) clock += PerformanceSeconds(t, k, step, GetsIntroduction(t, group, lastGroup));
    const int32_t end = withdrawn ? 0 : clock;
    writer.Write(TIMETABLE_PERFORMANCE, begin, end, [&](store::TtmRecord& row) {
      row.PAR_ID = entry.PAR_ID;
      row.PER_STNUM = performance.PRF_STNUM;
      row.PER_STGNUM = static_cast<int16_t>(group);
      row.TTM_FLAG = performance.PRF_DANCE;
      row.PRF_STAT = performance.PRF_STAT;
      row.PAR_STAT = entry.PAR_STAT;
    });
  }
  if (!closed) resurfacing(clock, group);

  // The clock runs on past midnight during the plan and is wrapped only where it is stored: 86,700
  // becomes 300.
  plan->TIM_ENDTIM = WrapDaySeconds(clock);
  if (store::TimAccessBySegment(block::Live->LoadedSegmentId, store::ACCESS_WRITE, plan.get()) != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "Timetable: the schedule row of segment %d could not be written.",
               static_cast<int>(plan->SCP_ID));
  return 0;
}

}  // namespace skx::setup
