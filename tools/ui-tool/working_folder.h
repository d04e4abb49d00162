// What ui-tool puts into the working folder before the program starts there,
// as scripts/run does: the report viewer and the report definitions of this
// build, where the program looks for them.
#pragma once

#include <string>

namespace ui_tool {

// Links "Lomix" to the viewer built with ui-tool and "reports" to the
// checkout's definitions, each only where nothing of that name is there (a
// viewer or folder a caller placed, even a link, is kept). A link that cannot
// be made is reported on standard error; the program then says what it misses.
// workingFolder: program text.
void LinkViewerAndReports(const std::string& workingFolder);

}  // namespace ui_tool
