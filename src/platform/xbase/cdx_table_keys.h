// A table's tags as the index sees them: the key and filter expressions
// compiled against the table's fields, and the key bytes of a record.
#pragma once

#include <string>

#include "platform/xbase/cdx_index.h"
#include "platform/xbase/expression.h"
#include "platform/xbase/schema.h"

namespace skx::xbase {

struct CdxTableTag {
  TagDef def;
  CdxTagSpec spec;
  Expression key;
  Expression filter;  // not valid when the tag has none
};

// Compiles a tag against the record layout: kOk, or kBadExpression with the
// reason in *error.
int CdxCompileTag(const TagDef& def, const RecordLayout& layout, CdxTableTag* out,
                  std::string* error);

// The tag's key for a whole record (deletion flag first), and whether the
// record belongs in the tag (its filter, deleted rows included).
std::string CdxRecordKey(const CdxTableTag& tag, const char* record);
bool CdxRecordInTag(const CdxTableTag& tag, const char* record);

// The key to seek for a text: character tags take it as it is (a shorter
// text is a prefix), numeric tags read it as a number, date tags as
// "yyyyMMdd", logical tags as T/F.
std::string CdxSeekKey(const CdxTableTag& tag, std::string_view text);

// The structural index of a table: an existing file with the table's base
// name and extension CDX in any letter case, or the name a new one gets.
std::string CdxIndexPathOf(const std::string& table_path);

}  // namespace skx::xbase
