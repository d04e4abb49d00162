// The table writes of one import land whole or not at all: copies of the
// tables they change are kept meanwhile (core/store/undo_copies), and when a
// write fails (a full disk) every change is taken back (or, when even that
// fails, at the next start) and the failure is logged as an error that
// names the file and the reason. So is every change when a text the import
// read holds a control character: the file is refused with a box naming it.
#pragma once

#include <functional>

#include "core/store/stored_text_notes.h"
#include "exchange/import/import_command.h"

namespace skx::exchange {

// Runs the writes of the import of the file; notes collects the texts they
// read. kImported when all of them reached the tables (the texts stored other
// than as written are then reported); kRefused when a text held a control
// character and every change was taken back (the box says which text);
// kFailed when the changes were taken back for a failed write, or could not
// start or be taken back.
[[nodiscard]] ImportOutcome ImportWhole(const char* path, const store::StoredTextNotes& notes,
                                        const std::function<void()>& writes);

}  // namespace skx::exchange
