#include "platform/xbase/schema.h"

#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"

// Field names are folded in ASCII only, as other xBase programs store and
// compare them.
namespace skx::xbase {

namespace {

// Layouts of up to this many fields are searched by a scan, which costs no
// more than hashing the name.
constexpr size_t kScannedFields = 8;

}  // namespace

int RecordLayout::FindField(std::string_view name) const {
  if (fields.size() > kScannedFields && name.size() < 32) {
    if (!names_indexed) BuildNameIndex();
    if (name_index.size() == fields.size()) {
      char upper[32];
      for (size_t i = 0; i < name.size(); ++i) {
        upper[i] = os::ToUpperAscii(name[i]);
      }
      auto found = name_index.find(std::string(upper, name.size()));
      return found == name_index.end() ? -1 : found->second;
    }
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    if (os::SameTextAscii(fields[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

void RecordLayout::BuildNameIndex() const {
  names_indexed = true;
  name_index.clear();
  name_index.reserve(fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    name_index.emplace(os::UpperAscii(fields[i].name), static_cast<int>(i));
  }
  // Names that differ only in case would give fewer keys than fields: the
  // scan then keeps deciding, so the first such field still wins.
  if (name_index.size() != fields.size()) name_index.clear();
}

RecordLayout LayoutOf(const std::vector<FieldDef>& fields) {
  RecordLayout layout;
  int offset = 1;
  for (const FieldDef& def : fields) {
    FieldLayout f;
    f.name = os::UpperAscii(def.name);
    f.type = os::ToUpperAscii(def.type);
    f.offset = offset;
    f.length = def.length;
    f.decimals = (f.type == kNumericField || f.type == kFloatField) ? def.decimals : 0;
    offset += def.length;
    layout.fields.push_back(f);
  }
  layout.record_length = offset;
  layout.IndexNames();
  return layout;
}

}  // namespace skx::xbase
