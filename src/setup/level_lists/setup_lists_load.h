// Start-up filling of the category level and pattern-dance tables: the
// built-in rows, then what the set-up file "QEVSkorix_Setup.xml" of the
// working folder names. Free level slots ("1"-"9", "a"-"z") take a name from
// the file; any dance row may be redefined, its number stays.
#pragma once

#include <cstdint>

namespace skx::setup {

inline constexpr const char* SETUP_FILE_NAME = "QEVSkorix_Setup.xml";

// Both tables; 0. Called once at start-up, after the program's documents exist.
int32_t LoadSetupLists();

// 0 when the set-up file does not exist (built-in rows only), 1 when it was
// read or did not parse (the built-in rows stay, after an error box), -1
// when no document could be made for it.
int32_t LoadCategoryLevels();
int32_t LoadCompulsoryDances();

}  // namespace skx::setup
