// One-time set-up of libxml2 for the whole process, and the rule for which
// outside files it may open.
#pragma once

namespace skx::xml {

// Initialises libxml2 once and installs our loader of outside resources,
// which refuses everything (no DTDs, no external entities, no network)
// unless a LocalFilesAllowed scope is active on the calling thread.
void InitXmlLayer();

// While one lives, libxml2 may open local files on this thread (never a
// network address). Used only while a schema of our own is compiled, so that
// its includes and imports beside it resolve.
class LocalFilesAllowed {
 public:
  LocalFilesAllowed();
  ~LocalFilesAllowed();
  LocalFilesAllowed(const LocalFilesAllowed&) = delete;
  LocalFilesAllowed& operator=(const LocalFilesAllowed&) = delete;
};

// How many outside resources the loader has refused so far (for tests).
int RefusedLoadCount();

}  // namespace skx::xml
