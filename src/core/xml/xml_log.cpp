#include "core/xml/xml_log.h"

#include <cstdio>

namespace skx::xml {

void XmlLog(int severity, const std::string& text) {
  std::fprintf(stderr, "xml[%d] %s\n", severity, text.c_str());
}

}  // namespace skx::xml
