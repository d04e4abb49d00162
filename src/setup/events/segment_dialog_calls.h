// The dialogs the segment dialog's buttons open: the judges' panel, the
// segment's time-schedule entry and the scoring parameters. Each runs modally
// over the main window on the records it is given and returns 1 for OK and 2
// for Cancel (0 when its close box ended it).
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::setup {

// The segment with its category and event, as the segment dialog edits them.
struct SegmentEdit {
  store::EvtRecord* event = nullptr;
  store::CatRecord* category = nullptr;
  store::ScpRecord* segment = nullptr;
  char mode = 'S';  // 'S' an existing segment, 'N' a new one (SCP_NEW_DLG)
};

// "Judges": the panel of the segment (SCP_JDG_DLG).
int RunJudgesPanelDialog(SegmentEdit& edit);
// "Time data": writes the segment row, then opens its schedule row (made
// with the defaults of a new one when it has none) in SCP_TIM_DLG.
int RunSegmentTimeData(SegmentEdit& edit);
// "Parameters": components, deductions and factors (SCP_PARAMETER).
int RunSegmentParameterDialog(SegmentEdit& edit);

}  // namespace skx::setup
