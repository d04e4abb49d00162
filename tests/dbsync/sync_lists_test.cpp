// The change texts name their items by the tables' columns: every name must
// find its column and member, and every item must lie inside its record.
#include <gtest/gtest.h>

#include "dbsync/sync_tables.h"

namespace skx::dbsync {
namespace {

size_t ItemBytes(const SyncField& field) {
  switch (field.kind) {
    case SyncKind::Long:
      return 4;
    case SyncKind::Short:
      return 2;
    case SyncKind::Text:
      return field.width + 1u;
    default:
      return 1;
  }
}

TEST(SyncLists, EveryItemFindsItsColumnAndLiesInsideItsRecord) {
  ASSERT_EQ(SyncTables().size(), 21u);
  for (const SyncTable& table : SyncTables()) {
    SCOPED_TRACE(table.code);
    for (const SyncField& field : table.fields) {
      if (field.kind == SyncKind::AbsentLong || field.kind == SyncKind::AbsentShort ||
          field.kind == SyncKind::AbsentChar)
        continue;
      ASSERT_GT(field.count, 0) << field.name << " names no column with a member";
      const size_t bytes = ItemBytes(field);
      if (field.count > 1) EXPECT_GE(field.stride, bytes) << field.name;
      EXPECT_LE(field.offset + (field.count - 1u) * field.stride + bytes, table.recordSize)
          << field.name;
    }
  }
}

}  // namespace
}  // namespace skx::dbsync
