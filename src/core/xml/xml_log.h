// The one place where this layer writes to the program's log.
#pragma once

#include <string>

namespace skx::xml {

// Writes one line with the given severity (5: log file and log window only).
void XmlLog(int severity, const std::string& text);

}  // namespace skx::xml
