// One mapper per table record, named after its table. Each takes the mode,
// the record and the handle (the open table in modes '<' and '>', the XML
// element in modes 'X' and 'Y') and returns 0. CVM, MES, NEN and CFG have no
// mapper: their accessors move the record with TransferRecordFields. OQU moves
// its output job field by field.
#pragma once

#include <cstdint>

#include "core/store/field_transfer.h"

namespace skx::store {

struct EvtRecord;
struct CatRecord;
struct ScpRecord;
struct TimRecord;
struct TtmRecord;
struct PrfRecord;
struct PctRecord;
struct PcdRecord;
struct PelRecord;
struct BstRecord;
struct ParRecord;
struct PatRecord;
struct MotRecord;
struct TecRecord;
struct CteRecord;
struct TemRecord;
struct TccRecord;
struct ElmRecord;
struct EllRecord;
struct DgrRecord;
struct WbgRecord;
struct WbpRecord;
struct NatRecord;
struct OpeRecord;
struct OouRecord;
struct JevRecord;
struct JesRecord;
struct Je4Record;
struct PerRecord;

int32_t TransferEvtFields(char mode, EvtRecord* record, TransferHandle handle);
int32_t TransferCatFields(char mode, CatRecord* record, TransferHandle handle);
int32_t TransferScpFields(char mode, ScpRecord* record, TransferHandle handle);
int32_t TransferTimFields(char mode, TimRecord* record, TransferHandle handle);
int32_t TransferTtmFields(char mode, TtmRecord* record, TransferHandle handle);
int32_t TransferPrfFields(char mode, PrfRecord* record, TransferHandle handle);
int32_t TransferPctFields(char mode, PctRecord* record, TransferHandle handle);
int32_t TransferPcdFields(char mode, PcdRecord* record, TransferHandle handle);
int32_t TransferPelFields(char mode, PelRecord* record, TransferHandle handle);
int32_t TransferBstFields(char mode, BstRecord* record, TransferHandle handle);
int32_t TransferParFields(char mode, ParRecord* record, TransferHandle handle);
int32_t TransferPatFields(char mode, PatRecord* record, TransferHandle handle);
int32_t TransferMotFields(char mode, MotRecord* record, TransferHandle handle);
int32_t TransferTecFields(char mode, TecRecord* record, TransferHandle handle);
int32_t TransferCteFields(char mode, CteRecord* record, TransferHandle handle);
int32_t TransferTemFields(char mode, TemRecord* record, TransferHandle handle);
int32_t TransferTccFields(char mode, TccRecord* record, TransferHandle handle);
int32_t TransferElmFields(char mode, ElmRecord* record, TransferHandle handle);
int32_t TransferEllFields(char mode, EllRecord* record, TransferHandle handle);
int32_t TransferDgrFields(char mode, DgrRecord* record, TransferHandle handle);
int32_t TransferWbgFields(char mode, WbgRecord* record, TransferHandle handle);
int32_t TransferWbpFields(char mode, WbpRecord* record, TransferHandle handle);
int32_t TransferNatFields(char mode, NatRecord* record, TransferHandle handle);
int32_t TransferOpeFields(char mode, OpeRecord* record, TransferHandle handle);
int32_t TransferOouFields(char mode, OouRecord* record, TransferHandle handle);
int32_t TransferJevFields(char mode, JevRecord* record, TransferHandle handle);
int32_t TransferJesFields(char mode, JesRecord* record, TransferHandle handle);
int32_t TransferJe4Fields(char mode, Je4Record* record, TransferHandle handle);
int32_t TransferPerFields(char mode, PerRecord* record, TransferHandle handle);

}  // namespace skx::store
