// The editor of one output definition (OOU_DLG), opened from the output list
// (a definition that exists keeps its level, filters and codes) and from the
// browser of templates (everything stays editable). Texts are cut to their
// columns.
#pragma once

#include <cstdint>

#include "core/store/records.h"
#include "platform/ui/messages.h"

namespace skx::outputs {

enum class EditorUse { OutputList, TemplateBrowser };

// Runs OOU_DLG modally over the record, owned by owner; on OK the controls
// are copied back into it. The dialog's result (kIdOk or kIdCancel).
intptr_t EditOutputDefinition(ui::Window* owner, store::OouRecord& record, EditorUse use);

}  // namespace skx::outputs
