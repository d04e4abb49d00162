// What a report needs just before it runs: the tables computed for printing
// and extra formula values (AddReportParameters), and its record selection
// (BuildSelectionFormula), both chosen by the job's report index.
#pragma once

#include <string>

#include "outputs/report_queue/output_job.h"

namespace skx::outputs {

// Rebuilds the report's tables and stores its extra formulas in the job. 0.
int AddReportParameters(OutputJob& job);

// The job's selection formula. Reports 128-132 ask for one entry of the
// segment; 62 and 150 rebuild the event's medal table.
std::string BuildSelectionFormula(const OutputJob& job);

// Who answers the entry choice of reports 128-132: the start number of the
// chosen entry, or -1 for Cancel. By default the participant dialog; tools
// give their own answer. Null restores the dialog.
using ParticipantChooser = int (*)();
void SetParticipantChooser(ParticipantChooser chooser);

// "'As of SUN 5 JAN 2025'" of today's local date.
const char* AsOfDateText();

}  // namespace skx::outputs
