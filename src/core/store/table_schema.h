// A table description in the storage kit's form, for creating and rebuilding
// a table.
#pragma once

#include <vector>

#include "core/store/table_descriptions.h"
#include "platform/xbase/schema.h"

namespace skx::store {

std::vector<xbase::FieldDef> FieldDefsOf(const TableDescription& table);
std::vector<xbase::TagDef> TagDefsOf(const TableDescription& table);

}  // namespace skx::store
