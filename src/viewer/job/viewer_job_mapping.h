// The mapped job record: the results program creates it, the viewer opens
// it. The block is private to the user who runs the programs.
#pragma once

#include <string>

#include "platform/os/shared_memory.h"
#include "viewer/job/viewer_job.h"

namespace skx::viewer {

class ViewerJobMapping {
 public:
  // Creates the record (or opens the one already there, whose content stays
  // until overwritten). False with error() on failure.
  [[nodiscard]] bool Create();
  // Opens the record the results program created; false when there is none
  // or it is too small to hold a record.
  [[nodiscard]] bool Open();
  void Close() { block_.Close(); }

  // Null while nothing is mapped.
  ViewerJob* job() const;
  const std::string& error() const { return error_; }

 private:
  os::SharedMemory block_;
  std::string error_;
};

// Writes the status as one aligned 32-bit store, the only write the viewer
// makes to the record, which the results program polls.
void WritePrintStatus(ViewerJob* job, int32_t status);
int32_t ReadPrintStatus(const ViewerJob* job);

}  // namespace skx::viewer
