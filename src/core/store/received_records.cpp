/*
 * Routes an untyped record to the accessor of its table by comparing the table code. The accessor
 * gets either the record's own id or -1 for the current row; PEL and PRF go through small
 * adapters. The result is 1 on every path, so it does not tell whether a row was found or written.
 */
#include "core/store/received_records.h"

#include <cstring>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

// PelAccess seeks persons' PCT_IDs, but a PEL row is named by its own PEL_ID:
// find that row first and write it as the current row.
void ApplyPel(PelRecord* record, char mode, bool useOwnId) {
  // With its own id, a closed table, a missing tag or an unknown PEL_ID ends the call before the
  // accessor runs, so no other row is touched.
  if (useOwnId) {
    if (PelTable == nullptr || PelTable->SelectTag("PEL_ID") != xbase::kOk) return;
    if (PelTable->SeekNumber(record->PEL_ID) != xbase::kOk) return;
  }
  PelAccess(-1, mode, record);
}

// The cast checks nothing, so the record must really be of the accessor's type. The id is copied
// from the first four bytes, which requires each record type to begin with its id.
template <typename R>
int32_t Apply(int32_t (*accessor)(int32_t, char, R*), void* record, char mode, bool useOwnId) {
  auto* typed = static_cast<R*>(record);
  int32_t id = -1;
  if (useOwnId) std::memcpy(&id, typed, sizeof(id));
  return accessor(id, mode, typed);
}

// Gives PrfAccess the three-parameter shape that Apply expects, with its last argument fixed at 0.
int32_t PrfWithoutFlush(int32_t id, char mode, PrfRecord* record) {
  return PrfAccess(id, mode, record, 0);
}

}  // namespace

int32_t ApplyRecordByTableName(const char* code, void* record, char mode, char useOwnId) {
  if (code == nullptr || record == nullptr) return 1;
  bool own = useOwnId != 0;
  // The comparison is exact and case-sensitive: "par" matches no table and the record is ignored.
  auto is = [code](const char* name) { return std::strcmp(code, name) == 0; };
  if (is("PAR"))
    Apply(ParAccess, record, mode, own);
  else if (is("PCT"))
    Apply(PctAccess, record, mode, own);
  else if (is("SCP"))
    Apply(ScpAccess, record, mode, own);
  else if (is("BST"))
    Apply(BstAccess, record, mode, own);
  else if (is("OPE"))
    Apply(OpeAccess, record, mode, own);
  else if (is("MOT"))
    Apply(MotAccess, record, mode, own);
  else if (is("TIM"))
    Apply(TimAccess, record, mode, own);
  else if (is("TTM"))
    Apply(TtmAccess, record, mode, own);
  else if (is("ELM"))
    Apply(ElmAccess, record, mode, own);
  else if (is("ELL"))
    Apply(EllAccess, record, mode, own);
  else if (is("DGR"))
    Apply(DgrAccess, record, mode, own);
  else if (is("OOU"))
    Apply(OouAccess, record, mode, own);
  else if (is("PEL"))
    ApplyPel(static_cast<PelRecord*>(record), mode, own);
  else if (is("NAT"))
    Apply(NatAccess, record, mode, own);
  else if (is("PRF"))
    Apply(PrfWithoutFlush, record, mode, own);
  else if (is("EVT"))
    Apply(EvtAccess, record, mode, own);
  else if (is("TEC"))
    Apply(TecAccess, record, mode, own);
  else if (is("CTE"))
    Apply(CteAccess, record, mode, own);
  else if (is("TEM"))
    Apply(TemAccess, record, mode, own);
  else if (is("TCC"))
    Apply(TccAccess, record, mode, own);
  else if (is("CAT"))
    Apply(CatAccess, record, mode, own);
  return 1;
}

}  // namespace skx::store
