// The table writes of one import land whole or not at all: copies of the
// tables they change are kept meanwhile (core/store/undo_copies), and when a
// write fails (a full disk) every change is taken back (or, when even that
// fails, at the next start) and the failure is logged as an error that
// names the file and the reason.
#pragma once

#include <functional>

namespace skx::exchange {

// Runs the writes of the import of the file. True when all of them reached
// the tables; false when they were taken back or could not start.
[[nodiscard]] bool ImportWhole(const char* path, const std::function<void()>& writes);

}  // namespace skx::exchange
