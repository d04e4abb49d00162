/*
 * Sets up libxml2 once and puts GuardedLoader in front of its requests for outside resources; a
 * per-thread counter, raised by LocalFilesAllowed, decides whether local files pass.
 */
#include "core/xml/xml_init.h"

#include <libxml/parser.h>
#include <libxml/xmlIO.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace skx::xml {
namespace {

// A counter rather than a flag, so that the end of an inner scope does not close an outer one.
thread_local int localFilesAllowed = 0;
std::atomic<int> refusedLoads{0};

bool IsLocalFile(const char* url) {
  if (url == nullptr || *url == '\0') return false;
  // The third slash means an empty host, hence this machine.
  if (std::strncmp(url, "file:///", 8) == 0) return true;
  // Any other scheme ("http://", "ftp://", "file://host/") is a network address.
  return std::strstr(url, "://") == nullptr;
}

xmlParserInputPtr GuardedLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
  if (localFilesAllowed > 0 && IsLocalFile(url)) {
    return xmlNoNetExternalEntityLoader(url, id, ctxt);
  }
  ++refusedLoads;
  return nullptr;
}

}  // namespace

void InitXmlLayer() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(GuardedLoader);
  });
}

LocalFilesAllowed::LocalFilesAllowed() {
  InitXmlLayer();
  ++localFilesAllowed;
}

LocalFilesAllowed::~LocalFilesAllowed() { --localFilesAllowed; }

int RefusedLoadCount() { return refusedLoads.load(); }

}  // namespace skx::xml
