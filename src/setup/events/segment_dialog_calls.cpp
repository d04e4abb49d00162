/*
 * Connects the segment dialog's buttons to their dialogs: each function takes from the shared edit
 * the records its dialog works on and returns that dialog's result unchanged.
 */
#include "setup/events/segment_dialog_calls.h"

#include "setup/events_panels/judges_panel_dialog.h"
#include "setup/events_panels/segment_parameters_dialog.h"
#include "setup/events_panels/segment_time_data.h"

namespace skx::setup {

int RunJudgesPanelDialog(SegmentEdit& edit) {
  return ShowJudgesPanelDialog({edit.segment, edit.category, edit.event});
}

int RunSegmentTimeData(SegmentEdit& edit) { return EditSegmentTimeData(*edit.segment); }

int RunSegmentParameterDialog(SegmentEdit& edit) {
  return ShowSegmentParameterDialog(*edit.segment, edit.event->EVT_CMPTYP);
}

}  // namespace skx::setup
