#include "core/store/last_ids.h"

#include <algorithm>

#include "core/store/table_handles.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

int32_t LastId(xbase::Table* table, const char* idField) {
    if (table == nullptr || idField == nullptr) return -1;
    double highest = 0.0;
    int result = table->MaxValue(idField, &highest);
    if (result == xbase::kEof) return 0;
    if (result != xbase::kOk) return -1;
    return static_cast<int32_t>(highest);
}

#define SKX_LAST_ID(Name, handle, field) \
    int32_t Last##Name##Id() { return LastId(handle, field); }

SKX_LAST_ID(Cat, CatTable, "CAT_ID")
SKX_LAST_ID(Cte, CteTable, "CTE_ID")
SKX_LAST_ID(Cvm, CvmTable, "CVM_ID")
SKX_LAST_ID(Dgr, DgrTable, "DGR_ID")
SKX_LAST_ID(Ell, EllTable, "ELL_ID")
SKX_LAST_ID(Elm, ElmTable, "ELM_ID")
SKX_LAST_ID(Evt, EvtTable, "EVT_ID")
SKX_LAST_ID(Jps, JpsTable, "JPS_ID")
SKX_LAST_ID(Mes, MesTable, "MES_ID")
SKX_LAST_ID(Mot, MotTable, "MOT_ID")
SKX_LAST_ID(Nat, NatTable, "NAT_ID")
SKX_LAST_ID(Nen, NenTable, "NEN_ID")
SKX_LAST_ID(Oou, OouTable, "OOU_ID")
SKX_LAST_ID(Ope, OpeTable, "OPE_ID")
SKX_LAST_ID(Par, ParTable, "PAR_ID")
SKX_LAST_ID(Pct, PctTable, "PCT_ID")
SKX_LAST_ID(Pel, PelTable, "PEL_ID")
SKX_LAST_ID(Pjs, PjsTable, "PJS_ID")
SKX_LAST_ID(Prf, PrfTable, "PRF_ID")
SKX_LAST_ID(Scp, ScpTable, "SCP_ID")
SKX_LAST_ID(Tcc, TccTable, "TCC_ID")
SKX_LAST_ID(Tec, TecTable, "TEC_ID")
SKX_LAST_ID(Tem, TemTable, "TEM_ID")
SKX_LAST_ID(Tim, TimTable, "TIM_ID")
SKX_LAST_ID(Ttm, TtmTable, "TTM_ID")
SKX_LAST_ID(Wbp, WbpTable, "WBP_ID")

#undef SKX_LAST_ID

int32_t LastWbgId() { return std::max<int32_t>(LastId(WbgTable, "WBG_ID"), 2); }

}  // namespace skx::store
