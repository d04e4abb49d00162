// The Games result system's master data as CRS messages: athletes (X01),
// officials (X02) and couples (X30), recognised by what the file holds. The
// import only updates persons and couples that exist, matched by their
// names as written (letter case counted); it never adds one.
#pragma once

#include <cstdint>

#include "exchange/import/import_command.h"

namespace skx::ui {
struct Window;
}

namespace skx::exchange {

// Imports the file (a program path): every list it holds, athletes first.
ImportOutcome ImportCrsPath(const char* path);

// The menu commands "X01 import", "X02 import" and "X30 import" alike: asks
// for the file (remembered folder "XMLImport") and imports it. 0 when a
// file was processed (also a refused one), -1 when no file was chosen or it
// cannot be read.
int32_t ImportCrsMessage(ui::Window* owner);

}  // namespace skx::exchange
