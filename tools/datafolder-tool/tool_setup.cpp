/*
 * Turns the command line into options, and the options into the program-wide folder and INI paths
 * a run works with. ParseOptions fills an Options, SetUpFolders writes the globals from it, and
 * CleanUp deletes the temporary INI copy. The copy's path is kept in temporaryIni between the two
 * calls, so CleanUp belongs after the last use of the INI file.
 */
#include "tool_setup.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace datafolder_tool {

namespace {

std::string temporaryIni;

}  // namespace

bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--workdir" || a == "--set" || a == "--switch") {
      // The value is the next word, so an option that ends the command line is a usage error.
      if (++i >= argc) return false;
      std::string value = skx::os::ProgramPath(argv[i]);
      if (a == "--workdir") options->workdir = value;
      if (a == "--set") options->settings.push_back(value);
      if (a == "--switch") options->switches.push_back(value);
    } else {
      options->args.push_back(skx::os::ProgramPath(a));
    }
  }
  return !options->args.empty();
}

bool SetUpFolders(const Options& options, const std::string& dataFolder) {
  std::string work = options.workdir.empty() ? skx::os::CurrentFolder() : options.workdir;
  skx::CopyText(skx::WorkingFolder, work.c_str());
  std::string ini = skx::os::JoinPath(work, "QEVSkorix.ini");
  if (!options.settings.empty()) {
    char pattern[] = "/tmp/datafolder-tool-ini-XXXXXX";
    int fd = ::mkstemp(pattern);
    if (fd < 0) return false;
    ::close(fd);
    // Kept before the copy is filled, so that CleanUp finds the file also when a later step
    // returns false.
    temporaryIni = pattern;
    std::error_code error;
    if (auto existing = skx::os::FindExistingPath(ini)) {
      // mkstemp has already created the file, so the copy must be allowed to overwrite it. With no
      // INI file to copy, the settings go into an empty one.
      std::filesystem::copy_file(skx::os::NativePath(*existing), temporaryIni,
                                 std::filesystem::copy_options::overwrite_existing, error);
    }
    ini = skx::os::ProgramPath(temporaryIni);
    for (const std::string& setting : options.settings) {
      // Split at the first dot and the first equals sign: "A.B=1.5" gives section A, key B, value
      // 1.5.
      size_t dot = setting.find('.');
      size_t equals = setting.find('=');
      if (dot == std::string::npos || equals == std::string::npos || equals < dot) return false;
      if (!skx::os::IniWriteString(ini, setting.substr(0, dot),
                                   setting.substr(dot + 1, equals - dot - 1),
                                   setting.substr(equals + 1))) {
        return false;
      }
    }
  }
  skx::CopyText(skx::IniFilePath, ini.c_str());
  std::string data = !dataFolder.empty() && dataFolder[0] == '/'
                         ? dataFolder
                         : skx::os::JoinPath(work, dataFolder);
  // A length equal to the buffer's is refused too, as the terminating zero needs a place.
  if (data.size() >= sizeof(skx::DataFolder) || work.size() >= sizeof(skx::WorkingFolder))
    return false;
  skx::CopyText(skx::DataFolder, data.c_str());
  skx::CopyText(skx::DataFolderName, dataFolder.c_str());
  return true;
}

void CleanUp() {
  if (temporaryIni.empty()) return;
  std::error_code error;
  std::filesystem::remove(temporaryIni, error);
  temporaryIni.clear();
}

}  // namespace datafolder_tool
