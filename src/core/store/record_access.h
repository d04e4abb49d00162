// The one way every accessor moves a record between memory and its table:
// find the row by id (or take the current row), hand the change record of a
// synchronised write to the peers, transfer the fields, flush, and apply the
// table's after-read rule. The accessors of accessors.h are thin wrappers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/store/field_transfer.h"

namespace skx::xbase {
class Table;
}

namespace skx::store {

// A table's field mapper with the record's type erased.
using RecordMapper = int32_t (*)(char mode, void* record, TransferHandle handle);
// A rule applied to the record after a read ('<') that found its row.
using AfterReadRule = void (*)(void* record);

struct AccessSpec {
  const char* code;       // table code, named in the change record
  xbase::Table** handle;  // the program-wide handle of the table
  const char* seekTag;    // the tag an id is sought in
  RecordMapper mapper;
  size_t recordSize;
  bool synchronised;                 // '>' sends a change record; '/' writes without one
  bool clearBeforeRead;              // '<' zeroes the record first, also when the id is missing
  AfterReadRule afterRead;           // may be null
  bool noSyncWritesNothing = false;  // '/' stays '/' for the mapper (which then transfers nothing)
  bool roomOnRead = false;           // a read makes room to remember the row's next write
};

// id -1 is the current row. Result 0, or -1 when the table is not open, lacks
// the seek tag, or no row has the id (nothing is then read, written or sent);
// -1 also when a flushed write is refused (the row then keeps what it held).
int32_t AccessRow(const AccessSpec& spec, int32_t id, char mode, void* record,
                  bool flushAfterWrite);

}  // namespace skx::store
