// Stores that find a row by a natural key instead of its id, append it with
// the next id when it is missing, and write it with a change record for the
// peers: difficulty groups, nations and elements of the XML import, element
// details, and timetable rows by entry. Keys are sought at the full width of
// their fields, so "CH" never finds "CHN".
#pragma once

#include <cstdint>

namespace skx::store {

struct DgrRecord;
struct ElmRecord;
struct EllRecord;
struct NatRecord;
struct TtmRecord;

// Key: DGR_NAME. In ACCESS_WRITE the record takes the row's DGR_ID. 0.
int32_t StoreDgrByName(char mode, DgrRecord* record);
// Key: NAT_QEV. In ACCESS_WRITE the record takes the row's NAT_ID. 0.
int32_t StoreNatByCode(char mode, NatRecord* record);
// Key: ELM_GROUP, ELM_SNAME, ELM_CALCGR. In ACCESS_WRITE the record takes the
// row's ELM_ID. 0.
int32_t StoreElmByCode(char mode, ElmRecord* record);
// Stores a detail row of the element (found by group, short name and
// calculation group) under the key ELL_DETAIL + element id. 0, or -1 when
// the element does not exist (nothing is written).
int32_t StoreEllRow(const ElmRecord* element, EllRecord* record);
// The timetable row of an entry in a segment. 0, or -1 in ACCESS_READ when
// there is none (the record is then unchanged).
int32_t StoreTtmByEntry(char mode, TtmRecord* record, int32_t entryId, int32_t segmentId);

}  // namespace skx::store
