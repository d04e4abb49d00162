/*
 * Manages the rows of the output definition table through one shared table handle. Opening sets
 * that handle, and appending or deleting fails while it is null. A new definition starts as a
 * template in memory and reaches the table only when it is appended.
 */
#include "outputs/output_defs/output_definitions.h"

#include <cstdio>

#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/last_ids.h"
#include "core/store/row_delete.h"
#include "core/store/table_descriptions.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::outputs {

int32_t OpenOutputDefinitions() {
  // Repeated calls are harmless: an open table is kept and counts as success.
  if (store::OouTable != nullptr) return 0;
  const store::TableDescription* description = store::FindTableDescription("OOU");
  if (description != nullptr) store::OouTable = store::OpenOrCreateTable("OOU", *description);
  if (store::OouTable != nullptr) return 0;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Output list: the table OOU cannot be opened");
  return -1;
}

void CloseOutputDefinitions() { store::CloseTableHandle(store::OouTable); }

int32_t AppendOutputDefinition(store::OouRecord& record) {
  xbase::Table* table = store::OouTable;
  const int32_t last = store::LastOouId();
  // A negative last id stops here, before a blank row is added.
  if (table == nullptr || last < 0 || table->AppendBlank() != xbase::kOk) return -1;
  // The caller's record receives the new id, so 12 as last id gives 13; it keeps that id even when
  // the write then fails.
  record.OOU_ID = last + 1;
  return store::OouAccess(-1, store::ACCESS_WRITE, &record) == 0 ? record.OOU_ID : -1;
}

bool DeleteOutputDefinition(int32_t id) {
  if (store::OouTable == nullptr || id < 1) return false;
  return store::DeleteCurrentRecord(store::OouTable, 1, id, 0) == 1;
}

store::OouRecord NewTemplateDefinition() {
  store::OouRecord record{};
  record.EVT_ID = record.CAT_ID = record.SCP_ID = -1;
  record.OOU_CAT_TY = 'A';
  CopyText(record.OOU_VERSIO, "1");
  CopyText(record.OOU_CORREC, "0");
  CopyText(record.OOU_WNVERS, "0");
  return record;
}

}  // namespace skx::outputs
