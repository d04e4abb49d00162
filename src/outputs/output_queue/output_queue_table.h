// The output queue table OQU ("OQUS" for a stand-alone instance) in the
// working folder: one OutputJob per row. The output server opens it with a
// table object of its own, so it never shares a row position with the
// user-interface thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "outputs/report_queue/output_job.h"
#include "platform/os/file_lock.h"

namespace skx::xbase {
class Table;
}

namespace skx::outputs {

struct OutQueue {
  std::unique_ptr<xbase::Table> table;
  // The server's own lock (the file NAME.lck beside the table), held by
  // the instance that serves the queue for as long as it does. Job writers
  // and readers never take it.
  os::FileLock serverLock;
  bool inUse = false;  // another instance serves the queue: this one leaves it alone
  // Why the lock could not be taken when it is not another instance's
  // (the lock file cannot be opened: "PATH: reason"); empty otherwise.
  std::string lockError;
  int discarded = 0;  // jobs of an earlier run that waited or ran, discarded at the start
};

// "OQU" or, for a stand-alone instance, "OQUS".
const char* OutQueueName(bool standAlone);

// Takes the server's lock; when another instance holds it, the queue is in
// use; when the lock file cannot be opened, lockError says why. Otherwise what an earlier run left
// is discarded (the jobs that waited or ran counted): the table is deleted and created empty, or,
// while a job writer or reader has it open for a moment, its rows are deleted and its files stay.
// Then opens it shared with its index. False when it is in use or cannot be opened or created.
[[nodiscard]] bool OutQueueInitDatabase(OutQueue& queue, const std::string& folder,
                                        bool standAlone);

// id -1: the current row, else the row sought by tag OQU_ID. '<' reads
// every column into the job, '>' writes every column from it, flushes and
// seeks the row again. 1, or -1 when the tag is missing or the row is gone.
[[nodiscard]] int TransferOquRecord(xbase::Table& table, int32_t id, char mode, OutputJob& job);

}  // namespace skx::outputs
