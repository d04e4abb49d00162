// New ids: the highest id present plus one; there is no counter table.
// A caller inserts a row so: id := LastXxxId() + 1, append a blank row, set
// the id in the record, and write it with the accessor on the current row.
#pragma once

#include <cstdint>

namespace skx::xbase {
class Table;
}

namespace skx::store {

// The highest value of the field over every row (deleted ones included, so
// an id is never handed out twice); 0 when the table has no row; -1 when the
// table is not open or has no such field.
//
// The first call for a table handle reads every row; later calls take the
// highest live id from the field's own tag and keep the highest value ever
// seen (deletes through DeleteCurrentRecord report their ids), so an insert
// does not read the whole table again.
int32_t LastId(xbase::Table* table, const char* idField);

// The current row is being deleted: LastId keeps counting its ids.
void NoteDeletedRow(xbase::Table* table);
// The handle is closed: what LastId remembered of it goes.
void ForgetLastIds(const xbase::Table* table);

int32_t LastCatId();
int32_t LastCteId();
int32_t LastCvmId();
int32_t LastDgrId();
int32_t LastEllId();
int32_t LastElmId();
int32_t LastEvtId();
int32_t LastJpsId();
int32_t LastMesId();
int32_t LastMotId();
int32_t LastNatId();
int32_t LastNenId();
int32_t LastOouId();
int32_t LastOpeId();
int32_t LastParId();
int32_t LastPctId();
int32_t LastPelId();
int32_t LastPjsId();
int32_t LastPrfId();
int32_t LastScpId();
int32_t LastTccId();
int32_t LastTecId();
int32_t LastTemId();
int32_t LastTimId();
int32_t LastTtmId();
int32_t LastWbpId();
// At least 2: rule groups 1 and 2 are reserved.
int32_t LastWbgId();

}  // namespace skx::store
