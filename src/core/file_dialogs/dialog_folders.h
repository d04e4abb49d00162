// The last folder the operator chose, one per purpose of a file dialog
// ("PDFPath", "TLOImport", "XMLExport", "XMLImport", "XMLImportPctElements",
// "XMLSetup"), kept in the settings store under
// "Software\QEVSkorix\CommDlgPath", so each kind of import or export starts
// where the operator last worked.
#pragma once

#include <string>

namespace skx {

inline constexpr const char* DIALOG_FOLDER_KEY = "Software\\QEVSkorix\\CommDlgPath";

// The remembered folder, whole however long; empty when none.
std::string ReadDialogFolder(const char* purpose);

// Remembers the folder part of a chosen path: the text before its last
// separator ('/' or '\'), the whole text when it has none. 1, also when the
// store cannot be written.
int WriteDialogFolder(const char* purpose, const char* path);

}  // namespace skx
