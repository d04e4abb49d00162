/*
 * Turns a tag definition into compiled key and filter expressions with a matching specification,
 * and turns table records and seek texts into the key bytes the index compares. CdxCompileTag
 * settles the key type and length; the record key functions and CdxSeekKey then read them from the
 * tag's spec, so a tag has to be compiled first. A record key is built from the tag's plan when it
 * has one, and by evaluating the expression otherwise. The two path functions at the end derive
 * the index's file name from the table's.
 */
#include "platform/xbase/cdx_table_keys.h"

#include <cstdlib>
#include <cstring>

#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"
#include "platform/xbase/cdx_key.h"
#include "platform/xbase/result.h"

namespace skx::xbase {

// Fills *out step by step, so after kBadExpression it holds a half-built tag that must not be
// used. out->problem is left as it was; the reason goes to *error when given.
int CdxCompileTag(const TagDef& def, const RecordLayout& layout, CdxTableTag* out,
                  std::string* error) {
  out->def = def;
  std::string reason;
  if (Expression::Compile(def.expression, layout, &out->key, &reason) != kOk) {
    if (error) *error = "tag " + def.name + ": key " + def.expression + ": " + reason;
    return kBadExpression;
  }
  out->plan = KeyPlan::For(out->key);
  // Clears what an earlier compile may have left, since CdxRecordInTag takes a valid filter as one
  // to apply.
  out->filter = Expression();
  if (!def.filter.empty()) {
    if (Expression::Compile(def.filter, layout, &out->filter, &reason) != kOk) {
      if (error) *error = "tag " + def.name + ": filter " + def.filter + ": " + reason;
      return kBadExpression;
    }
    if (out->filter.Type() != ValueType::kLogical) {
      if (error) *error = "tag " + def.name + ": filter " + def.filter + " is not a condition";
      return kBadExpression;
    }
  }
  CdxTagSpec& spec = out->spec;
  spec.name = os::UpperAscii(def.name);  // tag names are stored folded in ASCII only
  spec.key_expr = def.expression;
  spec.for_expr = def.filter;
  spec.unique = def.unique;
  spec.descending = def.descending;
  switch (out->key.Type()) {
    case ValueType::kNumeric:
      spec.type = CdxKeyType::Numeric;
      spec.key_length = kCdxNumericKeyLength;
      break;
    case ValueType::kDate:
      spec.type = CdxKeyType::Date;
      spec.key_length = kCdxNumericKeyLength;
      break;
    case ValueType::kLogical:
      spec.type = CdxKeyType::Logical;
      spec.key_length = 1;
      break;
    default:
      spec.type = CdxKeyType::Character;
      // A longer character key is cut to the limit rather than refused, so the expression's length
      // can exceed key_length; PlannedKey has to allow for that.
      spec.key_length = out->key.Length() > kCdxMaxKeyLength ? kCdxMaxKeyLength : out->key.Length();
      break;
  }
  const std::string problem = CdxCheckSpec(spec);
  if (!problem.empty()) {
    if (error) *error = problem;
    return kBadExpression;
  }
  return kOk;
}

CdxTableTag CdxUnusableTag(const CdxTagSpec& spec, const std::string& problem) {
  CdxTableTag tag;
  tag.def = TagDef{spec.name, spec.key_expr, spec.for_expr, spec.unique, spec.descending};
  tag.spec = spec;
  // Numeric, date and logical keys trim 0x00, character keys blanks; a
  // length that only numbers, dates and logical values have is read with
  // 0x00, which gives back every key whose own bytes do not end in 0x00.
  const bool binary = spec.key_length == kCdxNumericKeyLength || spec.key_length == 1;
  tag.spec.type = binary ? CdxKeyType::Numeric : CdxKeyType::Character;
  // An empty reason is replaced, because Usable() reads an empty problem as a tag that works.
  tag.problem = problem.empty() ? "cannot be evaluated" : problem;
  return tag;
}

namespace {

// An expression of a file that fails on a record (more than the kit ever
// meets in its own tags) is an error of that tag, as any damage of the index
// is: callers catch CdxError, nothing else leaves the kit.
template <typename Evaluate>
auto OfTag(const CdxTableTag& tag, const char* what, Evaluate evaluate) {
  try {
    return evaluate();
  } catch (const std::exception& e) {
    throw CdxError("tag " + tag.spec.name + ": its " + what + " cannot be evaluated: " + e.what());
  }
}

}  // namespace

namespace {

// The spec's type, not the value's own, picks the encoding; CdxCompileTag set the two to match.
std::string EvaluatedKey(const CdxTableTag& tag, const char* record, int32_t recno) {
  return OfTag(tag, "key", [&] {
    const Value value = tag.key.Evaluate(record, recno);
    switch (tag.spec.type) {
      case CdxKeyType::Numeric:
        return CdxNumericKey(value.number);
      case CdxKeyType::Date:
        return CdxDateKey(value.text);
      case CdxKeyType::Logical:
        return CdxLogicalKey(value.logical);
      default:
        return CdxCharacterKey(value.text, tag.spec.key_length);
    }
  });
}

// Keys of a planned tag: the same bytes EvaluatedKey gives.
void PlannedKey(const CdxTableTag& tag, const KeyPlan& plan, const char* record, char* out) {
  const size_t kl = static_cast<size_t>(tag.spec.key_length);
  switch (tag.spec.type) {
    case CdxKeyType::Numeric: {
      const std::string key = CdxNumericKey(plan.BuildNumber(record));
      std::memcpy(out, key.data(), kl);
      return;
    }
    case CdxKeyType::Date: {
      char text[kCdxNumericKeyLength];
      plan.BuildText(record, text);
      const std::string key = CdxDateKey(std::string_view(text, sizeof text));
      std::memcpy(out, key.data(), kl);
      return;
    }
    default:
      break;
  }
  const size_t length = static_cast<size_t>(plan.Length());
  if (length <= kl) {
    plan.BuildText(record, out);
    std::memset(out + length, ' ', kl - length);
    return;
  }
  // The plan writes its whole length, which would run past the key_length bytes at `out`: with a
  // length of 12 and a key of 10, all 12 are built here and the first 10 copied.
  std::string text(length, ' ');
  plan.BuildText(record, text.data());
  std::memcpy(out, text.data(), kl);
}

}  // namespace

std::string CdxRecordKey(const CdxTableTag& tag, const char* record, int32_t recno) {
  if (!tag.plan) return EvaluatedKey(tag, record, recno);
  std::string key(static_cast<size_t>(tag.spec.key_length), '\0');
  PlannedKey(tag, *tag.plan, record, key.data());
  return key;
}

void CdxRecordKeyInto(const CdxTableTag& tag, const char* record, int32_t recno, char* out) {
  if (tag.plan) {
    PlannedKey(tag, *tag.plan, record, out);
    return;
  }
  const std::string key = EvaluatedKey(tag, record, recno);
  const size_t kl = static_cast<size_t>(tag.spec.key_length);
  // Whatever size the evaluated key has, exactly key_length bytes are written: 6 bytes for a key
  // of 10 are followed by 4 filler bytes, and a longer key is cut.
  const size_t n = key.size() < kl ? key.size() : kl;
  std::memcpy(out, key.data(), n);
  std::memset(out + n, CdxKeyFiller(tag.spec.type), kl - n);
}

bool CdxRecordInTag(const CdxTableTag& tag, const char* record, int32_t recno) {
  if (!tag.filter.Valid()) return true;
  return OfTag(tag, "filter", [&] { return tag.filter.IsTrue(record, recno); });
}

std::string CdxSeekKey(const CdxTableTag& tag, std::string_view text) {
  switch (tag.spec.type) {
    case CdxKeyType::Numeric: {
      // strtod needs a terminated string, which a string_view does not promise. Text that does not
      // start with a number gives 0 and so seeks the key of 0.
      const std::string copy(text);
      return CdxNumericKey(std::strtod(copy.c_str(), nullptr));
    }
    case CdxKeyType::Date: {
      return CdxDateKey(os::TrimLeft(text));
    }
    case CdxKeyType::Logical: {
      const char c = text.empty() ? 'F' : text[0];
      return CdxLogicalKey(c == 'T' || c == 't' || c == 'Y' || c == 'y');
    }
    default: {
      // Cut to the key length but not padded: padding would turn a prefix search into one for the
      // whole key.
      std::string key(text.substr(0, static_cast<size_t>(tag.spec.key_length)));
      return key;
    }
  }
}

std::string CdxIndexPathOf(const std::string& table_path, bool* exists) {
  const std::string wanted = CdxIndexNameOf(table_path);
  auto found = os::FindExistingPath(wanted);
  if (exists) *exists = found.has_value();
  return found ? *found : os::ResolvePath(wanted);
}

// Only a dot after the last slash starts an extension: "data.old/items" becomes
// "data.old/items.CDX", "items.dbf" becomes "items.cdx" and "items.DBF" becomes "items.CDX". The
// first letter of the extension alone decides the letter case, and a name without one gets
// capitals.
std::string CdxIndexNameOf(const std::string& table_path) {
  std::string base = table_path;
  const size_t slash = base.find_last_of('/');
  const size_t dot = base.find_last_of('.');
  std::string extension = "CDX";
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    const bool lower = dot + 1 < base.size() && base[dot + 1] >= 'a' && base[dot + 1] <= 'z';
    if (lower) extension = "cdx";
    base.erase(dot);
  }
  return base + "." + extension;
}

}  // namespace skx::xbase
