// Rows of the three judges' report tables (JE4, JES, JEV), written by id
// without change records: an id that no row has gets a blank row appended,
// into which the record (which carries its own id) is written.
#pragma once

#include <cstdint>

namespace skx::store {

struct Je4Record;
struct JesRecord;
struct JevRecord;

// id -1 is the current row. 0, or -1 when JE4 or JES lacks its id tag, the
// table is not open, or the write is refused (a row appended for it is then
// deleted again).
int32_t WriteJe4Record(int32_t id, char mode, Je4Record* record);
int32_t WriteJesRecord(int32_t id, char mode, JesRecord* record);
int32_t WriteJevRecord(int32_t id, char mode, JevRecord* record);

}  // namespace skx::store
