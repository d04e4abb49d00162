// What the last writes of a thread left in their rows. Writing a record onto
// a row changes only its mapped fields, and each field's new bytes follow
// from the record alone; so when the same record is written again onto a row
// that still holds exactly the bytes that write left, and the table has the
// same fields, the write would change nothing and its fields need not be
// converted again. Nothing is assumed about rows as they were read: a rule
// applied after reading (a factor scaled, a letter mended) would make the
// record differ from what the row holds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/store/record_access.h"

namespace skx::store {

// True when this thread wrote the same record bytes onto the table's current
// row, in a table with the same fields, and the row holds what it left.
bool WriteWouldChangeNothing(RecordMapper mapper, const xbase::Table& table, const void* record,
                             size_t recordSize);

// Remembers what writing the record left in the current row, or forgets the
// row when remember is false (a write that reported a missing field, or
// whose flush failed).
void RememberWrittenRow(RecordMapper mapper, const xbase::Table& table, const void* record,
                        size_t recordSize, bool remember);

// Remembers the current row as what writing the record leaves there, when a
// trial write of the record onto it (thrown away, reporting nothing) would
// change no byte: a loaded segment's entries and performances, once read
// and scored, are then written by their first save only where they changed.
void RememberUnchangedRow(RecordMapper mapper, xbase::Table& table, const void* record,
                          size_t recordSize);

// Makes the memory ready to remember a write of the current row, without
// remembering anything: a table whose rows are read to be written back soon
// (a loaded segment's entries and performances) pays for that memory when it
// reads them, not at the first write, which the operator waits for.
void MakeRoomForWrittenRow(RecordMapper mapper, const xbase::Table& table, size_t recordSize);

}  // namespace skx::store
