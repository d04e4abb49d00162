/*
 * Moves single rows between the tables and their in-memory records. Except for CFG, an accessor
 * builds a constant AccessSpec on its first call (table code, handle address, seek tag, field
 * mapper, flags) and passes it to AccessRow. After a read, some tables have a rule that replaces
 * out-of-range values or fills a derived field. Reading a performance also uses
 * block::CurrentSegment, so the right segment has to be current first. Accessors on one table
 * share its current row and tag, which matters when the id is -1.
 */
#include "core/store/accessors.h"

#include <cstring>

#include "core/block/competition_block.h"
#include "core/store/mappers.h"
#include "core/store/record_access.h"
#include "core/store/record_mappings.h"
#include "core/store/record_transfer.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

// Gives a typed TransferXxxFields function the untyped signature that AccessSpec stores. R must be
// the type of the record the accessor receives, since nothing checks the cast at run time.
template <typename R, int32_t (*Mapper)(char, R*, TransferHandle)>
int32_t Mapped(char mode, void* record, TransferHandle handle) {
  return Mapper(mode, static_cast<R*>(record), handle);
}

// Tables without a hand-named mapper move every mapped member.
template <const char* Code>
int32_t Listed(char mode, void* record, TransferHandle handle) {
  // Each instantiation has its own static, so a code is looked up once. It must have a mapping,
  // because the result is dereferenced directly.
  static const RecordMapping* mapping = FindRecordMapping(Code);
  return TransferRecordFields(*mapping, mode, record, handle);
}

constexpr char kCfg[] = "CFG";
constexpr char kCvm[] = "CVM";
constexpr char kMes[] = "MES";
constexpr char kNen[] = "NEN";

constexpr const char* kNotAvailable = "Not availiable";

void EvtAfterRead(void* record) {
  auto* evt = static_cast<EvtRecord*>(record);
  if (evt->EVT_CALCTM < 'A') {
    // Dates as yyyymmdd text sort in calendar order, so strcmp can compare them. Both ends are
    // excluded: 20070802 gives 'D', while 20070801 and 20080731 give 'B'.
    bool firstSeason = std::strcmp(evt->EVT_BEGDAT, "20070801") > 0 &&
                       std::strcmp(evt->EVT_BEGDAT, "20080731") < 0;
    evt->EVT_CALCTM = firstSeason ? 'D' : 'B';
  }
}

void PctAfterRead(void* record) {
  auto* pct = static_cast<PctRecord*>(record);
  // Stored numbers become letters: 0 + 97 is 'a', 1 + 97 is 'b'. The next line catches the rest: 2
  // gives 'c' and a blank gives 32 + 97 = 129, and both end as 'a'.
  if (pct->PCT_COMPOF < 'a') pct->PCT_COMPOF = static_cast<char>(pct->PCT_COMPOF + 97);
  if (pct->PCT_COMPOF != 'a' && pct->PCT_COMPOF != 'b') pct->PCT_COMPOF = 'a';
}

void PrfAfterRead(void* record) {
  auto* prf = static_cast<PrfRecord*>(record);
  const ScpRecord* segment = block::CurrentSegment;
  int total = 0;
  for (int k = 0; k < DEDUCTION_SLOTS; ++k) {
    // Without a current segment each factor is 0, and (0 + 50) / 100 leaves the total at 0.
    int factor = segment != nullptr ? segment->SCP_DEFRnn[k] : 0;
    // Factors are hundredths, and the 50 rounds each slot before it is added. Two slots of 1 at
    // factor 50 give (50 + 50) / 100 = 1 each, so 2 in total, where rounding the sum would give 1.
    total += (prf->PRF_DEDnn[k] * factor + 50) / 100;
  }
  prf->DeductionTotal = static_cast<int16_t>(total);
}

void ScpAfterRead(void* record) {
  auto* scp = static_cast<ScpRecord*>(record);
  if (scp->SCP_FACTOR < 11) scp->SCP_FACTOR = static_cast<int16_t>(scp->SCP_FACTOR * 10);
}

void TimAfterRead(void* record) {
  auto* tim = static_cast<TimRecord*>(record);
  // 0 becomes 'a', 1 becomes 'b', 2 becomes 'c'. TIM_GROUP below is not shifted: a stored 1
  // becomes 'a' there too.
  if (tim->TIM_STATUS < 'a') tim->TIM_STATUS = static_cast<char>(tim->TIM_STATUS + 97);
  if (tim->TIM_GROUP < 'a') tim->TIM_GROUP = 'a';
}

void TimBySegmentAfterRead(void* record) {
  TimAfterRead(record);
  auto* tim = static_cast<TimRecord*>(record);
  if (tim->TIM_INTCAT < 'a') tim->TIM_INTCAT = 'a';
}

// Takes the address of the table handle, not its value, because the specs are static and outlive a
// close and reopen of the table. Options without a parameter here, such as roomOnRead, keep their
// defaults unless the accessor sets them.
template <typename R>
AccessSpec Spec(const char* code, xbase::Table** handle, const char* tag, RecordMapper mapper,
                bool synced, bool clear = false, AfterReadRule after = nullptr) {
  return AccessSpec{code, handle, tag, mapper, sizeof(R), synced, clear, after};
}

}  // namespace

int32_t BstAccess(int32_t id, char mode, BstRecord* record) {
  // The two flags after the mapper are synced and clear; where the second is left out, the record
  // is not cleared before a read.
  static const AccessSpec spec =
      Spec<BstRecord>("BST", &BstTable, "BST_ID", Mapped<BstRecord, TransferBstFields>, true, true);
  // The last argument is the flush choice for writes; PrfAccess passes its caller's flag there.
  return AccessRow(spec, id, mode, record, true);
}

int32_t CatAccess(int32_t id, char mode, CatRecord* record) {
  static const AccessSpec spec =
      Spec<CatRecord>("CAT", &CatTable, "CAT_ID", Mapped<CatRecord, TransferCatFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t CfgAccess(int32_t, char mode, CfgRecord* record) {
  xbase::Table* table = CfgTable;
  if (table == nullptr) return -1;
  table->SelectTag(-1);
  // Top does not succeed on an empty table. The second Top makes the appended blank row the
  // current one before any field is moved.
  if (table->Top() != xbase::kOk) {
    if (table->AppendBlank() != xbase::kOk) return -1;
    if (table->Top() != xbase::kOk) return -1;
  }
  Listed<kCfg>(mode, record, table);
  // A refused flush also gives -1, after the fields were moved, so -1 alone does not show that the
  // row is missing.
  if (mode == ACCESS_WRITE && table->Flush() != xbase::kOk) return -1;
  return 0;
}

int32_t CteAccess(int32_t id, char mode, CteRecord* record) {
  static const AccessSpec spec =
      Spec<CteRecord>("CTE", &CteTable, "CTE_ID", Mapped<CteRecord, TransferCteFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t CvmAccess(int32_t id, char mode, CvmRecord* record) {
  // Listed moves the fields by the mapping found for the code; the false means that writes send no
  // change record.
  static const AccessSpec spec = Spec<CvmRecord>("CVM", &CvmTable, "CVM_ID", Listed<kCvm>, false);
  return AccessRow(spec, id, mode, record, true);
}

int32_t DgrAccess(int32_t id, char mode, DgrRecord* record) {
  static const AccessSpec spec =
      Spec<DgrRecord>("DGR", &DgrTable, "DGR_ID", Mapped<DgrRecord, TransferDgrFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t EllAccess(int32_t id, char mode, EllRecord* record) {
  static const AccessSpec spec =
      Spec<EllRecord>("ELL", &EllTable, "ELL_ID", Mapped<EllRecord, TransferEllFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t ElmAccess(int32_t id, char mode, ElmRecord* record) {
  static const AccessSpec spec =
      Spec<ElmRecord>("ELM", &ElmTable, "ELM_ID", Mapped<ElmRecord, TransferElmFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t EvtAccess(int32_t id, char mode, EvtRecord* record) {
  static const AccessSpec spec = Spec<EvtRecord>(
      "EVT", &EvtTable, "EVT_ID", Mapped<EvtRecord, TransferEvtFields>, true, false, EvtAfterRead);
  return AccessRow(spec, id, mode, record, true);
}

int32_t MesAccess(int32_t id, char mode, MesRecord* record) {
  static const AccessSpec spec = Spec<MesRecord>("MES", &MesTable, "MES_ID", Listed<kMes>, false);
  return AccessRow(spec, id, mode, record, true);
}

int32_t MotAccess(int32_t id, char mode, MotRecord* record) {
  static const AccessSpec spec =
      Spec<MotRecord>("MOT", &MotTable, "MOT_ID", Mapped<MotRecord, TransferMotFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t NatAccess(int32_t id, char mode, NatRecord* record) {
  static const AccessSpec spec =
      Spec<NatRecord>("NAT", &NatTable, "NAT_ID", Mapped<NatRecord, TransferNatFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t NenAccess(int32_t id, char mode, NenRecord* record) {
  static const AccessSpec spec = Spec<NenRecord>("NEN", &NenTable, "NEN_ID", Listed<kNen>, false);
  return AccessRow(spec, id, mode, record, true);
}

int32_t OouAccess(int32_t id, char mode, OouRecord* record) {
  static const AccessSpec spec =
      Spec<OouRecord>("OOU", &OouTable, "OOU_ID", Mapped<OouRecord, TransferOouFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t OpeAccess(int32_t id, char mode, OpeRecord* record) {
  static const AccessSpec spec =
      Spec<OpeRecord>("OPE", &OpeTable, "OPE_ID", Mapped<OpeRecord, TransferOpeFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t ParAccess(int32_t id, char mode, ParRecord* record) {
  // Entries and performances are read with their segment, which writes
  // them back at every score.
  static const AccessSpec spec = [] {
    AccessSpec s =
        Spec<ParRecord>("PAR", &ParTable, "PAR_ID", Mapped<ParRecord, TransferParFields>, true);
    s.roomOnRead = true;
    return s;
  }();
  // Unflushed, so a 0 from a write does not prove that the row reached the disk or that its unique
  // key was accepted.
  return AccessRow(spec, id, mode, record, false);
}

int32_t PatAccess(int32_t id, char mode, PatRecord* record) {
  static const AccessSpec spec =
      Spec<PatRecord>("PAT", &PatTable, "PAT_ID", Mapped<PatRecord, TransferPatFields>, false);
  return AccessRow(spec, id, mode, record, true);
}

int32_t PcdAccess(int32_t id, char mode, PcdRecord* record) {
  static const AccessSpec spec = Spec<PcdRecord>("PCD", &PcdTable, "PCD_ID",
                                                 Mapped<PcdRecord, TransferPcdFields>, false, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t PctAccess(int32_t id, char mode, PctRecord* record) {
  static const AccessSpec spec = Spec<PctRecord>(
      "PCT", &PctTable, "PCT_ID", Mapped<PctRecord, TransferPctFields>, true, true, PctAfterRead);
  if (AccessRow(spec, id, mode, record, true) == 0) return 0;
  // Reached on any failure, a refused write included, so the names the caller had put in the
  // record are replaced then too.
  CopyText(record->PCT_CNAME, sizeof(record->PCT_CNAME), kNotAvailable);
  CopyText(record->PCT_PLNAME, sizeof(record->PCT_PLNAME), kNotAvailable);
  CopyText(record->PCT_PSNAME, sizeof(record->PCT_PSNAME), kNotAvailable);
  return -1;
}

int32_t PelAccess(int32_t id, char mode, PelRecord* record) {
  // Seeks the tag PCT_ID where the neighbouring accessors use their own table's id, which is what
  // makes the id a person's.
  static const AccessSpec spec =
      Spec<PelRecord>("PEL", &PelTable, "PCT_ID", Mapped<PelRecord, TransferPelFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t PerAccess(int32_t id, char mode, PerRecord* record) {
  // Not synced, and the false passed to AccessRow leaves writes unflushed as well.
  static const AccessSpec spec =
      Spec<PerRecord>("PER", &PerTable, "PER_ID", Mapped<PerRecord, TransferPerFields>, false);
  return AccessRow(spec, id, mode, record, false);
}

int32_t PrfAccess(int32_t id, char mode, PrfRecord* record, int16_t flush) {
  static const AccessSpec spec = [] {
    AccessSpec s = Spec<PrfRecord>("PRF", &PrfTable, "PRF_ID", Mapped<PrfRecord, TransferPrfFields>,
                                   true, false, PrfAfterRead);
    s.roomOnRead = true;
    return s;
  }();
  // Any value but 1 leaves the write unflushed, 2 and -1 included.
  return AccessRow(spec, id, mode, record, flush == 1);
}

int32_t ScpAccess(int32_t id, char mode, ScpRecord* record) {
  static const AccessSpec spec = Spec<ScpRecord>(
      "SCP", &ScpTable, "SCP_ID", Mapped<ScpRecord, TransferScpFields>, true, false, ScpAfterRead);
  return AccessRow(spec, id, mode, record, true);
}

int32_t TccAccess(int32_t id, char mode, TccRecord* record) {
  static const AccessSpec spec =
      Spec<TccRecord>("TCC", &TccTable, "TCC_ID", Mapped<TccRecord, TransferTccFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t TecAccess(int32_t id, char mode, TecRecord* record) {
  static const AccessSpec spec =
      Spec<TecRecord>("TEC", &TecTable, "TEC_ID", Mapped<TecRecord, TransferTecFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t TemAccess(int32_t id, char mode, TemRecord* record) {
  static const AccessSpec spec =
      Spec<TemRecord>("TEM", &TemTable, "TEM_ID", Mapped<TemRecord, TransferTemFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t TimAccess(int32_t id, char mode, TimRecord* record) {
  static const AccessSpec spec = Spec<TimRecord>(
      "TIM", &TimTable, "TIM_ID", Mapped<TimRecord, TransferTimFields>, true, false, TimAfterRead);
  return AccessRow(spec, id, mode, record, true);
}

int32_t TimAccessBySegment(int32_t id, char mode, TimRecord* record) {
  // Shares TimTable with TimAccess but seeks another tag. Either call moves the one current row,
  // so an id of -1 afterwards means the row the last of them left.
  static const AccessSpec spec = [] {
    AccessSpec s = Spec<TimRecord>("TIM", &TimTable, "SCP_ID", Mapped<TimRecord, TransferTimFields>,
                                   true, false, TimBySegmentAfterRead);
    // Makes '/' do nothing here, whereas TimAccess still writes its row in that mode.
    s.noSyncWritesNothing = true;
    return s;
  }();
  return AccessRow(spec, id, mode, record, true);
}

int32_t TtmAccess(int32_t id, char mode, TtmRecord* record) {
  static const AccessSpec spec =
      Spec<TtmRecord>("TTM", &TtmTable, "TTM_ID", Mapped<TtmRecord, TransferTtmFields>, true);
  return AccessRow(spec, id, mode, record, true);
}

int32_t WbgAccess(int32_t id, char mode, WbgRecord* record) {
  // Not synced, like WBP below: a write sends no change record to the peers.
  static const AccessSpec spec =
      Spec<WbgRecord>("WBG", &WbgTable, "WBG_ID", Mapped<WbgRecord, TransferWbgFields>, false);
  return AccessRow(spec, id, mode, record, true);
}

int32_t WbpAccess(int32_t id, char mode, WbpRecord* record) {
  static const AccessSpec spec =
      Spec<WbpRecord>("WBP", &WbpTable, "WBP_ID", Mapped<WbpRecord, TransferWbpFields>, false);
  return AccessRow(spec, id, mode, record, true);
}

}  // namespace skx::store
