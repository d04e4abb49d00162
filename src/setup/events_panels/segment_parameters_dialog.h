// SCP_PARAMETER ("Calculation parameter in segment"): the scoring setup of a
// segment - components, deductions, the majority deductions and the factors
// - with the fingerprints of the values on screen and a reset to the
// defaults. The dialog writes no row; its caller stores the record.
#pragma once

#include "core/store/records.h"
#include "platform/ui/messages.h"

namespace skx::setup {

// Reads every field with a read rule into the record: components, then
// deductions with their factors and codes, then the majority slots, then
// the general, second-half and combo-lift factors.
void ReadSegmentParameterFields(ui::Window* dialog, store::ScpRecord& segment);

// Runs the dialog modally over the main window on the segment: 1 OK (the
// record holds the dialog's values), 2 Cancel. competitionType is the
// event's EVT_CMPTYP: for "X" every field is read-only. The category of
// BrowseCategoryId gives the element fingerprint and the defaults.
int ShowSegmentParameterDialog(store::ScpRecord& segment, char competitionType);

}  // namespace skx::setup
