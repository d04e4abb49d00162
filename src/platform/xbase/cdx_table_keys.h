// A table's tags as the index sees them: the key and filter expressions
// compiled against the table's fields, and the key bytes of a record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/xbase/cdx_index.h"
#include "platform/xbase/expression.h"
#include "platform/xbase/expression_plan.h"
#include "platform/xbase/schema.h"

namespace skx::xbase {

struct CdxTableTag {
  TagDef def;
  CdxTagSpec spec;
  Expression key;
  // The key built straight from the record bytes, when its shape allows.
  std::optional<KeyPlan> plan;
  Expression filter;  // not valid when the tag has none
  // Why the kit cannot evaluate the tag (a function it does not know, a key
  // length that does not fit); empty for a tag it keeps. Such a tag is
  // carried over as the file holds it and never sought.
  std::string problem;
  bool Usable() const { return problem.empty(); }
};

// Compiles a tag against the record layout: kOk, or kBadExpression with the
// reason in *error.
int CdxCompileTag(const TagDef& def, const RecordLayout& layout, CdxTableTag* out,
                  std::string* error);

// A tag of the file the kit cannot evaluate: its specification as the file
// holds it, with the reason. The key type (which only says what trailing
// filler its leaves trim) is a guess from the key length.
CdxTableTag CdxUnusableTag(const CdxTagSpec& spec, const std::string& problem);

// The tag's key for a whole record (deletion flag first) with number recno,
// and whether the record belongs in the tag (its filter, deleted rows
// included).
std::string CdxRecordKey(const CdxTableTag& tag, const char* record, int32_t recno);
// The same key into `out`, exactly spec.key_length bytes.
void CdxRecordKeyInto(const CdxTableTag& tag, const char* record, int32_t recno, char* out);
bool CdxRecordInTag(const CdxTableTag& tag, const char* record, int32_t recno);

// The key to seek for a text: character tags take it as it is (a shorter
// text is a prefix), numeric tags read it as a number, date tags as
// "yyyyMMdd", logical tags as T/F.
std::string CdxSeekKey(const CdxTableTag& tag, std::string_view text);

// The structural index of a table: an existing file with the table's base
// name and extension CDX in any letter case, or the name a new one gets.
// *exists (when given) says which of the two it is.
std::string CdxIndexPathOf(const std::string& table_path, bool* exists = nullptr);
// The name it has when it is spelled as the table's name is (base name as
// given, extension in the letter case of the table's), without asking the
// file system.
std::string CdxIndexNameOf(const std::string& table_path);

}  // namespace skx::xbase
