// Finding files and folders, and creating folder paths. Paths are program
// texts (Windows-1252) joined with '/'; an existing file or folder is found
// whatever the case of its spelling.
#pragma once

#include <string>
#include <vector>

namespace skx {

// Results of CreateFolderPath that callers test, kept at their historic values.
inline constexpr int FOLDER_PATH_NOT_FOUND = 3;
inline constexpr int FOLDER_ALREADY_EXISTS = 183;

// The part after the last '/'; the whole path when it has none; empty when the
// path ends with '/'.
const char* FileNameOfPath(const char* path);

// Appends folder (as spelled on disk) + "/" + name of every file of the folder whose extension (the
// text after the last '.') equals extension exactly, case included; names
// beginning with '.' are skipped; sub-folders are searched too when recursive.
// Names are taken in sorted order. 0, or the system error code of a search
// that broke off; a folder that cannot be searched at all gives 0.
int CollectFilesByExtension(std::vector<std::string>& list, const char* folder,
                            const char* extension, bool recursive);

// True when a file or folder of that path exists, or, when the last part holds
// '*' or '?', when at least one entry of its folder matches the pattern. Names
// and patterns match without regard to case ("data/EVT.DBF" finds evt.dbf).
bool FileExists(const char* pathOrPattern);

// Creates each missing leading folder of path in turn ("a", "a/b", "a/b/c").
// 0 when every part exists or was created; else the error of the first failed
// creation (FOLDER_PATH_NOT_FOUND, FOLDER_ALREADY_EXISTS or another errno).
int CreateFolderPath(const char* path);

}  // namespace skx
