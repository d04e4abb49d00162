// The program's command line: one text of blank-separated switches, searched
// for plain, case-sensitive substrings wherever they stand.
#pragma once

#include <string>

namespace skx {

// The arguments after the program name joined by blanks, as program text.
std::string CommandLineText(int argc, char** argv);

bool HasSwitch(const char* commandLine, const char* name);

// The characters after the switch up to the next '/' or the end, blanks
// skipped ("/affinity 1 2" gives "12"); def when the switch is absent.
std::string SwitchDigits(const char* commandLine, const char* name, const char* def);

// The first blank-delimited word after "/datadir:" (at most 255 characters);
// empty when the switch is absent or nothing follows it.
std::string DataDirWord(const char* commandLine);

}  // namespace skx
