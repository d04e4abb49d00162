// One run of a harness tool, with the conventions every tool shares:
// - the common options (harness_options.h) and the tool's usage text;
// - the run's folders: the working folder (--workdir, default the current
//   folder) with its INI file, and the data folder relative to it; with
//   --set overrides the INI file is a temporary copy carrying them, so the
//   user's file stays as it is, and the copy goes with the harness;
// - the calculation switches passed with --switch;
// - messages on standard error as "tool: text", and the exit codes below.
// Message boxes of the program's code go to standard error with their
// caption (the standard-error stand-in of core/util/message_box.h); they only
// inform, so nothing waits for an answer.
#pragma once

#include <string>

#include "common/harness_options.h"

namespace skx::harness {

inline constexpr int EXIT_DONE = 0;
inline constexpr int EXIT_DIFFERENCE = 1;  // a check found a difference
inline constexpr int EXIT_USAGE = 2;       // usage or I/O error

class Harness {
 public:
  // usage: the lines after "usage: ", each ending with a line break.
  Harness(const char* tool, const char* usage);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // --help (unless the tool takes it as its own flag) prints the usage on
  // standard output and exits with EXIT_DONE. A name the program cannot
  // hold (an argument, --workdir, the current folder without it) is
  // refused on standard error, naming it, with EXIT_USAGE.
  [[nodiscard]] bool Parse(int argc, char** argv, const ExtraOptions& extra = {});
  const Options& options() const { return options_; }

  // Sets WorkingFolder, IniFilePath, DataFolder and DataFolderName, and
  // (with programLog) sends the log lines of the program's code to the daily
  // log in the working folder's "Logs", where the program writes them, never
  // into the current folder; "Logs" is made with the first line logged, so a
  // run that stops before it logs anything leaves no folder behind. False,
  // with the reason on standard error, when a setting is malformed, the INI
  // copy cannot be written or a path does not fit. A tool that starts the
  // program itself leaves the log to it.
  [[nodiscard]] bool SetUpFolders(const std::string& dataFolder, bool programLog = true);

  // "/BVFactorCombo12" and "/BVFactorCombo" as start-up sets them; the first
  // wins.
  void ApplyCalculationSwitches() const;

  // A path argument as the tool opens it: relative ones lie in the working
  // folder given with --workdir.
  std::string InWorkdir(const std::string& path) const;

  // Print the usage or "tool: message" and give EXIT_USAGE.
  int Usage() const;
  int Fail(const std::string& message) const;

 private:
  [[nodiscard]] bool WriteTemporaryIni(std::string* ini);

  const char* tool_;
  const char* usage_;
  Options options_;
  std::string temporaryIni_;
};

// Whether the folder holds a table of the program's (CFG or one of the
// database's, in any letter case): what makes a folder a data folder.
bool HoldsProgramTables(const std::string& folder);

// The refusal every tool gives, before it writes anything, when its data
// folder is not a data folder (missing, or holding none of the program's
// tables: opening it would make them all) or its working folder, where its
// log and INI file go, is not there; empty when both are. The folders are
// those SetUpFolders set.
std::string MissingDataFolder();
// The same for folders given by path: data as the tool opens it, name as
// the user gave it (what datafolder-tool create is to be given).
std::string MissingDataFolder(const std::string& work, const std::string& data,
                              const std::string& name);

// The refusal of a data folder that is there but cannot be opened.
std::string DataFolderNotOpened();

}  // namespace skx::harness
