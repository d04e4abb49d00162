// The categories list of the menu command "Categories": the categories of
// the event chosen first, the category dialog on the current one.
#pragma once

#include <cstdint>
#include <string>

namespace skx::store {
struct CatRecord;
}

namespace skx::setup {

// The defaults of a new category of the event.
void SetNewCategoryDefaults(store::CatRecord& category, int32_t eventId);

// The list line of a category: the name, and for one of a team competition
// its type (with the gender of singles) after a tab.
std::string CategoryLine(const store::CatRecord& category);

// Asks for the event, then opens the list; 2 when no event was chosen, else
// the end code of the list.
intptr_t BrowseCategories();

}  // namespace skx::setup
