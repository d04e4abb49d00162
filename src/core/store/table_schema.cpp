#include "core/store/table_schema.h"

namespace skx::store {

std::vector<xbase::FieldDef> FieldDefsOf(const TableDescription& table) {
  std::vector<xbase::FieldDef> fields;
  fields.reserve(table.fieldCount);
  for (const FieldDescription& field : table.Fields()) {
    fields.push_back({field.name, field.type, field.length, field.decimals});
  }
  return fields;
}

std::vector<xbase::TagDef> TagDefsOf(const TableDescription& table) {
  std::vector<xbase::TagDef> tags;
  tags.reserve(table.tagCount);
  for (const TagDescription& tag : table.Tags()) {
    tags.push_back({tag.name, tag.key, tag.filter, tag.unique == kUniqueTag, tag.descending != 0});
  }
  return tags;
}

}  // namespace skx::store
