// The output queue table OQU ("OQUS" for a stand-alone instance) in the
// working folder: one OutputJob per row. The output server opens it with a
// table object of its own, so it never shares a row position with the
// user-interface thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "outputs/report_queue/output_job.h"

namespace skx::xbase {
class Table;
}

namespace skx::outputs {

struct OutQueue {
  std::unique_ptr<xbase::Table> table;
  bool inUse = false;  // another process holds the table: this one leaves it alone
};

// "OQU" or, for a stand-alone instance, "OQUS".
const char* OutQueueName(bool standAlone);

// Tests whether another process has the table open; when nobody does,
// deletes what an earlier run left and creates the table empty. Then opens it shared with its
// index. False when it is in use or cannot be opened or created.
[[nodiscard]] bool OutQueueInitDatabase(OutQueue& queue, const std::string& folder,
                                        bool standAlone);

// id -1: the current row, else the row sought by tag OQU_ID. '<' reads
// every column into the job, '>' writes every column from it, flushes and
// seeks the row again. 1, or -1 when the tag is missing or the row is gone.
[[nodiscard]] int TransferOquRecord(xbase::Table& table, int32_t id, char mode, OutputJob& job);

}  // namespace skx::outputs
