#include "setup/events/segment_dialog_calls.h"

#include "core/log/log.h"

namespace skx::setup {

// Until the three dialogs are built, each call is logged and answered as a
// Cancel, which changes nothing.

int RunJudgesPanelDialog(SegmentEdit& edit) {
  LogMessage(0, LOG_GROUP_WINDOW, LOG_INFO, 0, "Stand-in: RunJudgesPanelDialog %d",
             edit.segment->SCP_ID);
  return 2;
}

int RunScheduleEntryDialog(store::TimRecord& schedule) {
  LogMessage(0, LOG_GROUP_WINDOW, LOG_INFO, 0, "Stand-in: RunScheduleEntryDialog %d",
             schedule.TIM_ID);
  return 2;
}

int RunSegmentParameterDialog(SegmentEdit& edit) {
  LogMessage(0, LOG_GROUP_WINDOW, LOG_INFO, 0, "Stand-in: RunSegmentParameterDialog %d",
             edit.segment->SCP_ID);
  return 2;
}

}  // namespace skx::setup
