/*
 * Maps the shared job record and reads and writes its print status atomically.
 */
#include "viewer/job/viewer_job_mapping.h"

#include <atomic>

namespace skx::viewer {

bool ViewerJobMapping::Create() {
  if (!block_.Create(kViewerJobName, kViewerJobSize)) {
    error_ = block_.error();
    return false;
  }
  // A block that was already there may be shorter than 8480 bytes, and job() would reach past its
  // end.
  if (block_.size() < kViewerJobSize) {
    error_ = "the job record is too small";
    block_.Close();
    return false;
  }
  return true;
}

bool ViewerJobMapping::Open() {
  if (!block_.Open(kViewerJobName)) {
    error_ = block_.error();
    return false;
  }
  if (block_.size() < kViewerJobSize) {
    error_ = "the job record is too small";
    block_.Close();
    return false;
  }
  return true;
}

ViewerJob* ViewerJobMapping::job() const { return static_cast<ViewerJob*>(block_.data()); }

void WritePrintStatus(ViewerJob* job, int32_t status) {
  // Pairs with the acquire in ReadPrintStatus: whoever reads this status also sees earlier writes.
  std::atomic_ref<int32_t>(job->PrintStatus).store(status, std::memory_order_release);
}

int32_t ReadPrintStatus(const ViewerJob* job) {
  // The cast only satisfies atomic_ref; the load changes nothing.
  return std::atomic_ref<int32_t>(const_cast<int32_t&>(job->PrintStatus))
      .load(std::memory_order_acquire);
}

}  // namespace skx::viewer
