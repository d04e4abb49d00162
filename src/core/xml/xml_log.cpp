/*
 * Hands text to the program log through a fixed "%s" format, so percent signs in it stay literal.
 */
#include "core/xml/xml_log.h"

#include "core/log/log.h"

namespace skx::xml {

void XmlLog(int severity, const std::string& text) {
  LogMessage(0, LOG_GROUP_PROGRAM, severity, 0, "%s", text.c_str());
}

}  // namespace skx::xml
