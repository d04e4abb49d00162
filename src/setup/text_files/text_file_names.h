// The text files of the entries' exports and imports are chosen in the
// "Select Folder" list of the working folder.
#pragma once

#include <cstdio>
#include <string>

namespace skx::setup {

// The path of a name chosen in the list: relative names are taken from the
// working folder.
std::string ChosenFilePath(const char* name);

// Asks for the file with the pattern (proposed as the name) and creates it,
// emptied; null when the choice was cancelled or the file cannot be created.
std::FILE* CreateChosenTextFile(const char* pattern);

// Asks for the file with the pattern: the path of the chosen name as the
// file system finds it, empty when the choice was cancelled.
std::string ChooseTextFilePath(const char* pattern);

}  // namespace skx::setup
