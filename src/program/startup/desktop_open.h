// Opening files with other programs: the INI file in an editor, the help file
// in the desktop's viewer. Programs are started with an argument vector and
// not waited for.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace skx {

inline constexpr const char* HELP_FILE_NAME = "QEVSkorix.chm";

// The argument vector that opens path for editing: in a terminal with $VISUAL
// or $EDITOR set, that editor (its words as given) and the path; otherwise the
// desktop's opener and the path. Program text, like every argument of a
// started program.
std::vector<std::string> EditorCommand(const std::string& path, bool inTerminal);

// "Edit Ini-File": starts the editor on the file; a failed start is logged
// with its reason (warning box).
void EditIniFile(const char* path);

// "Contents": the help file of the working folder or of the program's folder,
// opened with the desktop's opener; a missing file is reported.
void OpenHelpFile();

// Replaces the start of the programs (tests); returns the previous starter.
// The starter gets the argument vector and returns false with *error when the
// program could not be started. An empty function starts real programs.
using ProgramStarter =
    std::function<bool(const std::vector<std::string>& argv, std::string* error)>;
ProgramStarter SetProgramStarter(ProgramStarter starter);

}  // namespace skx
