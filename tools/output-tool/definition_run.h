// output-tool's "show" and "distribute": one output definition made from
// OOU_* fields run through the dispatcher as the output list's Show and
// Distribute run it.
#pragma once

#include <string>
#include <vector>

#include "core/store/records.h"

namespace skx::outputtool {

// Sets one OOU_* field (or EVT_ID, CAT_ID, SCP_ID) from its text; texts are
// cut to their columns. False for an unknown field or a malformed number.
[[nodiscard]] bool SetDefinitionField(store::OouRecord& record, const std::string& assignment);

// Opens the notification channels as the output list does, waits up to a
// few seconds for their TCP links, loads the level as the output level,
// runs the definition with mode 1 or 2 and then the report jobs it queued,
// and prints the stand-in calls it made (CALL<tab>text). An exit code.
int RunDefinition(const store::OouRecord& definition, int mode, const int32_t level[3]);

}  // namespace skx::outputtool
