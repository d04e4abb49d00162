// The rows of a starting-order timetable (TTM) and what both of its builders
// share: clearing the loaded segment's rows, appending a row, the wrap of
// times at midnight and the growth of the judging time.
#pragma once

#include <cstdint>
#include <vector>

#include "core/store/records.h"

namespace skx::setup {

inline constexpr int32_t DAY_SECONDS = 86400;
// The pause after each warm-up and before each performance.
inline constexpr int32_t TIMETABLE_PAUSE_SECONDS = 30;

// Row kinds of TTM_TYPE.
inline constexpr char TIMETABLE_PERFORMANCE = 'P';
inline constexpr char TIMETABLE_WARM_UP = 'W';
inline constexpr char TIMETABLE_RESURFACING = 'R';
inline constexpr char TIMETABLE_BREAK = 'B';

// The value below 86,400, else modulo 86,400 (a negative value stays).
int32_t WrapDaySeconds(int32_t seconds);

// TTM_ID := the next id, SCP_ID := the loaded segment; appended and written
// with its change record. 0, or -1 when the row could not be appended or
// written.
[[nodiscard]] int AppendTimetableRow(store::TtmRecord& row);

// Deletes every TTM row of the loaded segment (each with its delete record)
// and packs the table. 0, or -1 when TTM is not open or cannot be packed.
[[nodiscard]] int RemoveSegmentTimetable();

// The judging time grows from TIM_JUDFST by this many seconds per
// performance so that the last one is judged in about TIM_JUDLST; never
// below 0. Without participants there is nothing to spread it over: 0.
double JudgingStep(const store::TimRecord& schedule, int participants);

// The slot i (0..8) of TIM_RAGNM1-9 whose resurfacing follows the group;
// -1 when none does (or group is 0).
int ResurfacingSlotAfter(const store::TimRecord& schedule, int group);

// Seconds of the performance at position k (from 0): the pause, the
// performance, the judging grown by k steps and, with introduction, its
// introduction.
int32_t PerformanceSeconds(const store::TimRecord& schedule, int k, double step, bool introduction);

// Whether the performances of that group get the introduction: all of them,
// unless TIM_INTCAT "c" gives it to the last group only.
bool GetsIntroduction(const store::TimRecord& schedule, int group, int lastGroup);

// Start of the rows of a plan: segment, schedule row and date, the rest
// empty.
store::TtmRecord TimetableTemplateRow(const store::TimRecord& schedule);

// Numbers the rows of one plan in order and appends them to TTM, or with
// collected given, only to that list (TTM_ID then counts from 1).
class TimetableWriter {
 public:
  explicit TimetableWriter(const store::TtmRecord& templateRow,
                           std::vector<store::TtmRecord>* collected = nullptr)
      : templateRow_(templateRow), collected_(collected) {}
  // Appends a row of that kind from begin to end (both wrapped); the other
  // members are the template's with the changes made by fill.
  template <typename Fill>
  void Write(char type, int32_t begin, int32_t end, Fill fill) {
    store::TtmRecord row = templateRow_;
    row.TTM_TYPE = type;
    row.TTM_BEGTIM = WrapDaySeconds(begin);
    row.TTM_ENDTIM = WrapDaySeconds(end);
    fill(row);
    Append(row);
  }
  int RowsWritten() const { return sort_; }
  bool Failed() const { return failed_; }

 private:
  void Append(store::TtmRecord& row);
  store::TtmRecord templateRow_;
  std::vector<store::TtmRecord>* collected_;
  int sort_ = 0;
  bool failed_ = false;
};

}  // namespace skx::setup
