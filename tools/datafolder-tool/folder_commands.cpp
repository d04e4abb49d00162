#include "folder_commands.h"

#include <cstdio>
#include <memory>
#include <string>

#include "common/harness.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/current_cfg.h"
#include "core/store/database_actualize.h"
#include "core/store/database_open.h"
#include "core/store/records.h"
#include "core/store/structure_upgrade.h"
#include "core/store/table_handles.h"
#include "core/util/file_search.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"
#include "platform/xbase/table.h"

namespace datafolder_tool {

namespace {

void PrintTable(const char* code, skx::xbase::Table* table) {
  std::printf("%s\t%d\t%d\n", code, table->FieldCount(), table->Layout().record_length);
}

}  // namespace

int Create() {
  skx::CreateFolderPath(skx::DataFolder);
  const bool fresh = !skx::harness::HoldsProgramTables(skx::DataFolder);
  if (skx::store::OpenCfgTable() != 0) {
    std::fputs("datafolder-tool: CFG can be neither opened nor created\n", stderr);
    return 2;
  }
  int result = skx::store::OpenDatabase() == 0 ? 0 : 2;
  // Every table of a new folder was made with today's structure, so its
  // configuration row says so, and the program opens it as current; as the
  // program's first start, it also names the program's version and the
  // rules' season. A folder that had tables keeps the version it has: they
  // may be older.
  if (result == 0 && fresh) {
    skx::store::CfgRecord cfg{};
    if (skx::store::CfgAccess(-1, skx::store::ACCESS_READ, &cfg) == 0) {
      cfg.CFG_DBFVER = skx::DATABASE_VERSION;
      skx::CopyText(cfg.CFG_CALVER, SKX_PRODUCT_VERSION_TEXT);
      skx::CopyText(cfg.CFG_RULSES, skx::SEASON_TEXT);
      if (skx::store::CfgAccess(-1, skx::store::ACCESS_WRITE, &cfg) != 0) result = 2;
    } else {
      result = 2;
    }
  }
  std::printf("TABLE\tFIELDS\tRECORD_LENGTH\n");
  PrintTable("CFG", skx::store::CfgTable);
  for (const char* code : skx::store::DatabaseTableCodes()) {
    if (skx::xbase::Table* table = *skx::store::HandleSlotOf(code)) PrintTable(code, table);
  }
  skx::store::CloseDatabase();
  skx::store::CloseCfgTable();
  return result;
}

int Upgrade() {
  using namespace skx::store;
  UpdateCfgStructure();
  if (OpenCfgTable() != 0) {
    std::fputs("datafolder-tool: CFG can be neither opened nor created\n", stderr);
    return 2;
  }
  CfgAccess(-1, ACCESS_READ, &CurrentCfg);
  CloseCfgTable();
  std::printf("FROM_VERSION\tTO_VERSION\n%d\t%d\n", CurrentCfg.CFG_DBFVER, skx::DATABASE_VERSION);
  UpdateDatabaseStructure();
  if (OpenCfgTable() != 0) return 2;
  CurrentCfg.CFG_DBFVER = skx::DATABASE_VERSION;
  CfgAccess(-1, ACCESS_WRITE, &CurrentCfg);
  CloseCfgTable();
  return 0;
}

}  // namespace datafolder_tool
