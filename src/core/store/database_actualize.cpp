#include "core/store/database_actualize.h"

#include "core/store/database_hooks.h"
#include "core/store/database_open.h"
#include "core/store/structure_upgrade.h"
#include "core/store/table_descriptions.h"

namespace skx::store {

int32_t UpdateCfgStructure() {
  UpdateTableStructure(*FindTableDescription("CFG"));
  return 1;
}

void ActualizeDatabase() {
  const UpdateWindowHooks& window = CurrentUpdateWindowHooks();
  window.show();
  CloseCfgTable();
  CloseDatabase();
  UpdateDatabaseStructure();
  OpenDatabase();
  OpenCfgTable();
  window.close();
}

}  // namespace skx::store
