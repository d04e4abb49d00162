// "Select Folder" (FILE_DLG): the entries of the working folder that match a
// pattern, sub-folders shown in square brackets, without the parent row and
// the program's own working folders. Start-up chooses the data folder here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skx::ui {
struct Window;
}

namespace skx {

inline constexpr int FILE_LIST_NAME_SIZE = 64;  // 63 characters and the terminator
inline constexpr int FILE_LIST_ID = 2201;
inline constexpr int FILE_NAME_ID = 2202;

// Shows the dialog with pattern ("*." lists names without an extension,
// "*.TXT" those ending in .txt, without regard to case) and the proposed
// name. 0 when the operator confirmed (name receives the edit box's text,
// a folder still in brackets), -1 otherwise. A name typed with a letter the
// program cannot hold is refused in a box, and the dialog stays open.
int ChooseListedFile(const char* pattern, char name[FILE_LIST_NAME_SIZE]);

// The rows the dialog offers for folder, unsorted: "[sub-folder]" and file
// names matching the pattern, reserved folder names left out.
std::vector<std::string> ListedEntries(const std::string& folder, const char* pattern);

// Matches a Windows-style wildcard pattern ('*', '?') without regard to case;
// a pattern ending in '.' matches only names without an extension.
bool MatchesFilePattern(const std::string& name, const char* pattern);

intptr_t FileListDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                            intptr_t lParam);

}  // namespace skx
