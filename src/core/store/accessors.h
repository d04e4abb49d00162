// One accessor per table, named after it. Each takes an id (-1 = the current
// row), a mode (ACCESS_READ, ACCESS_WRITE, ACCESS_WRITE_NO_SYNC) and the
// record, and returns 0, or -1 when an id other than -1 was passed and no row
// has it (nothing is then read, written or sent), or when a flushed write is
// refused (a unique key held by another row, a failed disk write). Writes of the 21
// synchronised tables first hand a change record to both peers; '/' writes
// them without one. Tables without synchronisation transfer nothing in '/'.
// ACCESS_REMEMBER moves nothing: it notes that writing the record onto its
// row would change no byte (see written_rows.h).
// Every accessor changes its table's current row and selected tag.
#pragma once

#include <cstdint>

#include "core/store/field_transfer.h"

namespace skx::store {

struct BstRecord;
struct CatRecord;
struct CfgRecord;
struct CteRecord;
struct CvmRecord;
struct DgrRecord;
struct EllRecord;
struct ElmRecord;
struct EvtRecord;
struct MesRecord;
struct MotRecord;
struct NatRecord;
struct NenRecord;
struct OouRecord;
struct OpeRecord;
struct ParRecord;
struct PatRecord;
struct PcdRecord;
struct PctRecord;
struct PelRecord;
struct PerRecord;
struct PrfRecord;
struct ScpRecord;
struct TccRecord;
struct TecRecord;
struct TemRecord;
struct TimRecord;
struct TtmRecord;
struct WbgRecord;
struct WbpRecord;

// A person's BST row has BST_ID = the person's PCT_ID. Cleared before a read.
int32_t BstAccess(int32_t id, char mode, BstRecord* record);
int32_t CatAccess(int32_t id, char mode, CatRecord* record);
// Ignores the id: always the first row, appended blank when CFG has none.
// -1 only when there is still no row.
int32_t CfgAccess(int32_t id, char mode, CfgRecord* record);
int32_t CteAccess(int32_t id, char mode, CteRecord* record);
int32_t CvmAccess(int32_t id, char mode, CvmRecord* record);
int32_t DgrAccess(int32_t id, char mode, DgrRecord* record);
int32_t EllAccess(int32_t id, char mode, EllRecord* record);
int32_t ElmAccess(int32_t id, char mode, ElmRecord* record);
// An empty EVT_CALCTM reads as 'D' for events that began after 1 August 2007
// and before 31 July 2008, else as 'B'.
int32_t EvtAccess(int32_t id, char mode, EvtRecord* record);
int32_t MesAccess(int32_t id, char mode, MesRecord* record);
int32_t MotAccess(int32_t id, char mode, MotRecord* record);
int32_t NatAccess(int32_t id, char mode, NatRecord* record);
int32_t NenAccess(int32_t id, char mode, NenRecord* record);
// OOU is opened by the output list only (OpenOutputDefinitions); until then
// every call returns -1.
int32_t OouAccess(int32_t id, char mode, OouRecord* record);
int32_t OpeAccess(int32_t id, char mode, OpeRecord* record);
// Writes are not flushed (SaveSegment's reopen flushes them).
int32_t ParAccess(int32_t id, char mode, ParRecord* record);
int32_t PatAccess(int32_t id, char mode, PatRecord* record);
// A person's PCD row has PCD_ID = the person's PCT_ID. Cleared before a read.
int32_t PcdAccess(int32_t id, char mode, PcdRecord* record);
// Cleared before a read. A missing person gives -1 with the names
// "Not availiable"; PCT_COMPOF reads as 'a' or 'b'.
int32_t PctAccess(int32_t id, char mode, PctRecord* record);
// The id is the person's PCT_ID.
int32_t PelAccess(int32_t id, char mode, PelRecord* record);
// Writes are not flushed.
int32_t PerAccess(int32_t id, char mode, PerRecord* record);
// Flushes a write only when flush is 1. A read totals the factored
// deductions of the current segment into DeductionTotal.
int32_t PrfAccess(int32_t id, char mode, PrfRecord* record, int16_t flush);
// SCP_FACTOR below 11 reads multiplied by 10.
int32_t ScpAccess(int32_t id, char mode, ScpRecord* record);
int32_t TccAccess(int32_t id, char mode, TccRecord* record);
int32_t TecAccess(int32_t id, char mode, TecRecord* record);
int32_t TemAccess(int32_t id, char mode, TemRecord* record);
// Empty TIM_STATUS and TIM_GROUP read as 'a'.
int32_t TimAccess(int32_t id, char mode, TimRecord* record);
// The id is the segment's SCP_ID; -1 also when TIM lacks the tag "SCP_ID".
// '/' transfers and sends nothing. An empty TIM_INTCAT reads as 'a' as well.
int32_t TimAccessBySegment(int32_t id, char mode, TimRecord* record);
int32_t TtmAccess(int32_t id, char mode, TtmRecord* record);
int32_t WbgAccess(int32_t id, char mode, WbgRecord* record);
int32_t WbpAccess(int32_t id, char mode, WbpRecord* record);

}  // namespace skx::store
