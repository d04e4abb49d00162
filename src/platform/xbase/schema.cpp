#include "platform/xbase/schema.h"

#include <cctype>

namespace skx::xbase {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

int RecordLayout::FindField(std::string_view name) const {
  if (name_index.size() == fields.size() && name.size() < 32) {
    char upper[32];
    for (size_t i = 0; i < name.size(); ++i) {
      upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    }
    auto found = name_index.find(std::string(upper, name.size()));
    return found == name_index.end() ? -1 : found->second;
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    if (SameName(fields[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

void RecordLayout::IndexNames() {
  name_index.clear();
  for (size_t i = 0; i < fields.size(); ++i) {
    std::string upper;
    for (char c : fields[i].name)
      upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    name_index.emplace(std::move(upper), static_cast<int>(i));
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
    for (char c : def.name)
      f.name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    f.type = static_cast<char>(std::toupper(static_cast<unsigned char>(def.type)));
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
