// Copies that let an operation on many tables (an import) land whole or not
// at all.
//
// While copies are kept, each file of the data folder is copied whole into
// the working folder (never into the data folder, which other xBase
// programs share) before the storage kit first changes it, and listed; a
// file the operation creates is listed as new. The operation then either
// keeps its changes (the tables are flushed and the copies go) or takes
// them back (the listed files are written back as they were, new ones
// removed). An open of the data folder that finds the list (the program
// stopped in between) takes the changes back before any table opens.
#pragma once

#include <cstdint>

namespace skx::store {

// Starts keeping copies for the operation (a word for the log). False, with
// the reason logged, when the list cannot be written: the operation must
// then not start.
[[nodiscard]] bool BeginUndoCopies(const char* operation);

// Flushes the open tables and, when every write of the kit since
// BeginUndoCopies reached its file, lets the copies go: true. Otherwise the
// copies are kept (the caller takes the changes back): false.
[[nodiscard]] bool KeepUndoneChanges();

// Closes the tables, writes back what the copies hold, removes the files
// the operation created, and opens the tables again. 0, or -1 (logged as
// an error) when a file could not be put back: the copies then stay for
// the next start of the program to try again.
int32_t TakeBackChanges();

// Called before the tables open: changes of an operation that was stopped
// half way are taken back (logged); those of one still running, in this
// program or another, are left alone. 0 when there were none or they are
// taken back now; -1 otherwise.
int32_t TakeBackInterruptedChanges();

}  // namespace skx::store
