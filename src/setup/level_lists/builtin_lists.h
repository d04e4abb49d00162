// The built-in rows of the category level and pattern-dance tables.
#pragma once

namespace skx::setup {

// Clears the table and copies in the 43 built-in level rows (the last two
// rows stay empty).
void CopyBuiltInLevels();
// Clears the table and copies in the 61 dance rows, numbered 1 to 61.
void CopyBuiltInDances();

}  // namespace skx::setup
