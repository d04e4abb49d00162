/*
 * Looks up one category row and hands its name, or a fixed text for a failed look-up, back in a
 * static buffer.
 */
#include "setup/names/category_name.h"

#include <memory>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/text_copy.h"

namespace skx::setup {

const char* CategoryNameById(int32_t categoryId) {
  static char text[64];
  if (store::CatTable == nullptr || store::SelectTag(store::CatTable, "CAT_ID") < 0)
    return CopyText(text, "Error loading data.");
  auto category = std::make_unique<store::CatRecord>();
  // Ids of 0 or less are turned away before the table is read.
  if (categoryId <= 0 || store::CatAccess(categoryId, store::ACCESS_READ, category.get()) < 0)
    return CopyText(text, "Category name unknown");
  return CopyText(text, category->CAT_NAME);
}

}  // namespace skx::setup
