// The command "Import" of the menu: one XML file, recognised by what it
// holds. A file of the program's own format is walked into the tables; an
// archive event, a records list, a sort order and a world standing go to
// their readers (one file may hold several); a file holding none of them is
// refused, saying that nothing was imported. Afterwards the element lists
// are loaded again and the element checksums of all segments recomputed.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::exchange {

struct ImportChoices;

enum class ImportOutcome {
  kImported,    // the file was read
  kRefused,     // no usable XML, not an exchange file, no element an import reads, or a text
                // holding a control character: nothing was written, or all was taken back
  kUnreadable,  // the file cannot be opened, or there is no document to load it into
  kFailed,      // a table could not be written: the import was taken back (logged as an error)
};

// Imports the file (a program path), asking the choices on the way.
ImportOutcome ImportXmlPath(const char* path, const ImportChoices& choices);

// Asks for the file (remembered folder "XMLImport") and imports it with the
// selection dialogs. 0 when a file was processed (also a refused one), -1
// when no file was chosen, it cannot be read or the import failed.
int32_t ImportXmlFile(ui::Window* owner);

}  // namespace skx::exchange
