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

// Asks for the file with the pattern and opens it for reading; null when the
// choice was cancelled or the file cannot be opened.
std::FILE* OpenChosenTextFile(const char* pattern);

}  // namespace skx::setup
