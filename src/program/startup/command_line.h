// The program's command line: one text of blank-separated switches, searched
// for plain, case-sensitive substrings wherever they stand. It is read once,
// into ProgramOptions, before start-up uses any of it.
#pragma once

#include <string>

namespace skx {

// What the switches ask of start-up.
struct ProgramOptions {
  std::string commandLine;       // the switches as given, for the log
  bool backup = false;           // "/backup": the backup instance and its INI file
  bool standAlone = false;       // "/standalone" (ignored by the backup instance)
  bool goePercent = false;       // "/GOEPercent"
  bool bvFactorCombo12 = false;  // "/BVFactorCombo12" (wins over "/BVFactorCombo")
  bool bvFactorCombo = false;    // "/BVFactorCombo"
  bool dataDirGiven = false;     // "/datadir:" present; else the operator chooses
  std::string dataDir;           // the word after "/datadir:"
  std::string affinity = "1";    // "/affinity <mask>"
  std::string priority = "2";    // "/priority <class>"
  // Not a switch: a harness's INI file for this run (a copy carrying its
  // overrides) in place of the working folder's; empty for that one.
  std::string iniFile;
  // Why the program does not start: an argument it cannot hold exactly
  // (a data folder "/datadir:dł" would be looked for as "dl"); empty when
  // every argument was taken as written.
  std::string refusal;
};

// "/affinity -1": the mask is read as a signed number, and -1 has every bit
// set, so the program runs on every processor of the machine (255 would cover
// only the first eight). Harnesses that start the program pass it, so that
// runs side by side do not crowd the first processor.
inline constexpr const char* kEveryProcessorAffinity = "/affinity -1";

// The arguments after the program name joined by blanks, as program text.
// An argument names a folder or is a switch word, so one the program cannot
// hold exactly gives its refusal in *refusal (when given; the first such).
std::string CommandLineText(int argc, char** argv, std::string* refusal = nullptr);

ProgramOptions ParseCommandLine(const std::string& commandLine);
// The options of the program's own command line, refusal included.
ProgramOptions ReadCommandLine(int argc, char** argv);

bool HasSwitch(const char* commandLine, const char* name);

// The characters after the switch up to the next '/' or the end, blanks
// skipped ("/affinity 1 2" gives "12"); def when the switch is absent.
std::string SwitchDigits(const char* commandLine, const char* name, const char* def);

// The first blank-delimited word after "/datadir:" (at most 255 characters);
// empty when the switch is absent or nothing follows it.
std::string DataDirWord(const char* commandLine);

}  // namespace skx
