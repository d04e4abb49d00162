// The configuration row of the data folder as start-up read it (CfgAccess
// into CurrentCfg); its CFG_DBFVER is the stored database version that the
// structure upgrade looks at.
#pragma once

#include "core/store/records.h"

namespace skx::store {

extern CfgRecord CurrentCfg;

}  // namespace skx::store
