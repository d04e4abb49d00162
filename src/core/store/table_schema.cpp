/*
 * Turns the constant table descriptions into the field and tag lists the storage kit takes. Fields
 * and tags keep the order of the description.
 */
#include "core/store/table_schema.h"

#include "platform/xbase/table.h"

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
    // Only the value kUniqueTag counts as unique: CFG_ID with 20 gives true, ELM_SORT with 0 gives
    // false.
    xbase::TagDef def{tag.name, tag.key, tag.filter, tag.unique == kUniqueTag, tag.descending != 0};
    def.refuses_duplicates = def.unique;
    tags.push_back(def);
  }
  return tags;
}

// May be empty: all tags of CVM, even CVM_ID, carry 0.
std::vector<std::string> IdTagsOf(const TableDescription& table) {
  std::vector<std::string> names;
  for (const TagDescription& tag : table.Tags()) {
    if (tag.unique == kUniqueTag) names.push_back(tag.name);
  }
  return names;
}

std::vector<xbase::TagDef> MissingTags(const xbase::Table& table,
                                       const TableDescription& description) {
  std::vector<xbase::TagDef> missing;
  for (const xbase::TagDef& tag : TagDefsOf(description)) {
    // A negative result means no tag of that name. A tag whose key or filter differs from the
    // description still counts as present.
    if (table.FindTag(tag.name) < 0) missing.push_back(tag);
  }
  return missing;
}

}  // namespace skx::store
