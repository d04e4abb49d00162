/*
 * Generates one typed transfer function per record type, each passing its table's field mapping to
 * the shared TransferRecordFields. The mapping pointer is a function-local static, so it is looked
 * up at the first call, and threads making that call together wait for one result.
 */
#include "core/store/mappers.h"

#include "core/store/record_mappings.h"
#include "core/store/record_transfer.h"
#include "core/store/records.h"

namespace skx::store {

// Looks the mapping up once per table.
#define SKX_MAPPER(Name, code)                                                             \
  int32_t Transfer##Name##Fields(char mode, Name##Record* record, TransferHandle handle) { \
    static const RecordMapping* mapping = FindRecordMapping(code);                         \
    return TransferRecordFields(*mapping, mode, record, handle);                           \
  }

// The code must be one FindRecordMapping knows, because the expanded body dereferences the result
// without a test.
SKX_MAPPER(Evt, "EVT")
SKX_MAPPER(Cat, "CAT")
SKX_MAPPER(Scp, "SCP")
SKX_MAPPER(Tim, "TIM")
SKX_MAPPER(Ttm, "TTM")
SKX_MAPPER(Prf, "PRF")
SKX_MAPPER(Pct, "PCT")
SKX_MAPPER(Pcd, "PCD")
SKX_MAPPER(Pel, "PEL")
SKX_MAPPER(Bst, "BST")
SKX_MAPPER(Par, "PAR")
SKX_MAPPER(Pat, "PAT")
SKX_MAPPER(Mot, "MOT")
SKX_MAPPER(Tec, "TEC")
SKX_MAPPER(Cte, "CTE")
SKX_MAPPER(Tem, "TEM")
SKX_MAPPER(Tcc, "TCC")
SKX_MAPPER(Elm, "ELM")
SKX_MAPPER(Ell, "ELL")
SKX_MAPPER(Dgr, "DGR")
SKX_MAPPER(Wbg, "WBG")
SKX_MAPPER(Wbp, "WBP")
SKX_MAPPER(Nat, "NAT")
SKX_MAPPER(Ope, "OPE")
SKX_MAPPER(Oou, "OOU")
SKX_MAPPER(Jev, "JEV")
SKX_MAPPER(Jes, "JES")
SKX_MAPPER(Je4, "JE4")
SKX_MAPPER(Per, "PER")

#undef SKX_MAPPER

}  // namespace skx::store
