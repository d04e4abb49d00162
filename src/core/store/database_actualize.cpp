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
  // Either logs the table it cannot open; the program goes on as it was
  // started, with what could be opened.
  (void)OpenDatabase();
  (void)OpenCfgTable();
  window.close();
}

}  // namespace skx::store
