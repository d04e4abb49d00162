/*
 * Turns the command line into Options and those into the program-wide folder paths. ParseOptions
 * has to succeed before SetUpFolders, which takes the first positional argument without checking
 * that there is one. Overrides go into a temporary INI file instead of the one in the working
 * folder, and iniCopy remembers its path until CleanUpFolders removes it.
 */
#include "segment_tool_options.h"

#include <unistd.h>

#include <filesystem>

#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace segment_tool {

namespace {

std::string iniCopy;

bool ApplySetting(const std::string& ini, const std::string& setting) {
  const size_t dot = setting.find('.');
  const size_t equals = setting.find('=');
  // Splits at the first '.' and the first '=', so the value may hold more of both. "Key=1.5" is
  // refused because its '=' (3) comes before its '.' (5).
  if (dot == std::string::npos || equals == std::string::npos || equals < dot) return false;
  return skx::os::IniWriteString(ini, setting.substr(0, dot),
                                 setting.substr(dot + 1, equals - dot - 1),
                                 setting.substr(equals + 1));
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-save") {
      options->save = false;
    } else if (arg == "--workdir" || arg == "--set" || arg == "--switch" || arg == "--judges") {
      // The next word is taken as the value whatever it looks like, even when it starts with "--".
      if (++i >= argc) return false;
      const std::string value = skx::os::ProgramPath(argv[i]);
      if (arg == "--workdir") options->workdir = value;
      if (arg == "--set") options->settings.push_back(value);
      if (arg == "--switch") options->switches.push_back(value);
      if (arg == "--judges") options->judges = value;
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      return false;
    } else {
      options->args.push_back(skx::os::ProgramPath(arg));
    }
  }
  return options->args.size() == 4;
}

bool SetUpFolders(const Options& options) {
  const std::string work = options.workdir.empty() ? skx::os::CurrentFolder() : options.workdir;
  std::string ini = skx::os::JoinPath(work, "QEVSkorix.ini");
  if (!options.settings.empty()) {
    char pattern[] = "/tmp/segment-tool-ini-XXXXXX";
    const int fd = ::mkstemp(pattern);
    if (fd < 0) return false;
    ::close(fd);
    // Kept before the steps that can fail, so CleanUpFolders finds the file after a false return
    // too.
    iniCopy = pattern;
    if (auto existing = skx::os::FindExistingPath(ini)) {
      std::error_code error;
      // mkstemp has already created the file, so the copy must be allowed to overwrite it.
      std::filesystem::copy_file(skx::os::NativePath(*existing), iniCopy,
                                 std::filesystem::copy_options::overwrite_existing, error);
    }
    ini = skx::os::ProgramPath(iniCopy);
    for (const std::string& setting : options.settings) {
      if (!ApplySetting(ini, setting)) return false;
    }
  }
  const std::string& folder = options.args[0];
  const std::string data =
      !folder.empty() && folder[0] == '/' ? folder : skx::os::JoinPath(work, folder);
  // sizeof counts the terminating null, hence >=. All three are checked before the first global
  // changes.
  if (work.size() >= sizeof skx::WorkingFolder || data.size() >= sizeof skx::DataFolder ||
      ini.size() >= sizeof skx::IniFilePath) {
    return false;
  }
  skx::CopyText(skx::WorkingFolder, work.c_str());
  skx::CopyText(skx::IniFilePath, ini.c_str());
  skx::CopyText(skx::DataFolder, data.c_str());
  skx::CopyText(skx::DataFolderName, folder.c_str());
  return true;
}

void CleanUpFolders() {
  if (iniCopy.empty()) return;
  std::error_code error;
  std::filesystem::remove(iniCopy, error);
  iniCopy.clear();
}

}  // namespace segment_tool
