// output-tool's "show" and "distribute": one output definition made from
// OOU_* fields run through the dispatcher as the output list's Show and
// Distribute run it.
#pragma once

#include <string>
#include <vector>

#include "core/store/records.h"
#include "outputs/report_jobs/viewer_record.h"
#include "outputs/report_queue/output_job.h"

namespace skx::outputtool {

// Sets one OOU_* field (or EVT_ID, CAT_ID, SCP_ID) from its text; texts are
// cut to their columns. False for an unknown field or a malformed number.
[[nodiscard]] bool SetDefinitionField(store::OouRecord& record, const std::string& assignment);

// Starts the feeds' settings as the output list does (the notification
// channels open, the pages read their settings), waits up to a few seconds
// for the channels' TCP links, loads the level as the output level, runs the
// definition with mode 1 or 2 and then the report jobs it queued, and prints
// each job (JOB<tab>report<tab>destination<tab>verdict) and the stand-in
// calls it made (CALL<tab>text). An exit code: 1 when a job failed, a PDF
// that was to be distributed was not sent (never shown, or too large) or a
// result or commentator file that was to be distributed was not written.
// Starts the prepared job in the Lomix of the working folder and waits for
// its verdict: true when it reports success.
bool RunThroughViewer(const outputs::OutputJob& job, const outputs::PreparedReport& prepared);

int RunDefinition(const store::OouRecord& definition, int mode, const int32_t level[3]);

}  // namespace skx::outputtool
