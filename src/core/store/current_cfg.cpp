/*
 * Defines the one shared configuration record, zeroed until something fills it.
 */
#include "core/store/current_cfg.h"

namespace skx::store {

CfgRecord CurrentCfg = {};

}  // namespace skx::store
