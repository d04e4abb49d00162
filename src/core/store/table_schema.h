// A table description in the storage kit's form, for creating and rebuilding
// a table.
#pragma once

#include <string>
#include <vector>

#include "core/store/table_descriptions.h"
#include "platform/xbase/schema.h"

namespace skx::xbase {
class Table;
}

namespace skx::store {

std::vector<xbase::FieldDef> FieldDefsOf(const TableDescription& table);
// The program's id tags refuse a second row with an equal key; every other
// unique tag of a table holds the first row of each key.
std::vector<xbase::TagDef> TagDefsOf(const TableDescription& table);

// Names of the tags that refuse duplicates, for opening the table.
std::vector<std::string> IdTagsOf(const TableDescription& table);

// The program's tags the table's index lacks (by name).
std::vector<xbase::TagDef> MissingTags(const xbase::Table& table,
                                       const TableDescription& description);

}  // namespace skx::store
