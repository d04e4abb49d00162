// A walk over the rows of a table in the order of one of its tags.
#pragma once

#include <functional>

namespace skx::xbase {
class Table;
}

namespace skx::exchange {

// Selects the tag and calls visit once per row that is not deleted, from the
// first to the last in the tag's order, with that row current. The visit may
// read other tables but not move this one. False when the table is not open
// or has no such tag (nothing visited).
[[nodiscard]] bool WalkTable(xbase::Table* table, const char* tag,
                             const std::function<void()>& visit);

}  // namespace skx::exchange
