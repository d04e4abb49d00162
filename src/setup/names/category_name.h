// A category's name by its id, for dialogs that show a category they link to.
#pragma once

#include <cstdint>

namespace skx::setup {

// CAT_NAME of the category; "Category name unknown" when there is no such row,
// "Error loading data." when CAT has no tag "CAT_ID". The text lives in one
// buffer of 64 characters until the next call.
const char* CategoryNameById(int32_t categoryId);

}  // namespace skx::setup
