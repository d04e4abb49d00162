// The table of output definitions (OOU): template rows (EVT_ID -1) and the
// rows of each level's output list. The database layer leaves it closed; the
// output list opens it, creating it with its two tags when it is missing.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::outputs {

// Opens OOU of the data folder into its handle, once. 0, or -1 (logged) when
// it can be neither opened nor created.
[[nodiscard]] int32_t OpenOutputDefinitions();
// Closes it again (tests, a data folder that changes).
void CloseOutputDefinitions();

// Appends a blank row, gives it LastOouId() + 1 and writes the record there
// (with its synchronisation change). The new id, or -1.
int32_t AppendOutputDefinition(store::OouRecord& record);

// Deletes the row of that id with its synchronisation delete. True when a
// row was deleted.
bool DeleteOutputDefinition(int32_t id);

// The defaults of a new template: no level, version "1", correction "0",
// ODF version "0", every category type, no filter, no feed.
store::OouRecord NewTemplateDefinition();

}  // namespace skx::outputs
