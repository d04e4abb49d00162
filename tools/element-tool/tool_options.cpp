/*
 * Turns the command line into Options, and those into the global paths and flags. ParseOptions
 * only collects; ApplyOptions resolves the paths, builds a temporary INI copy if there are
 * settings, and writes the globals last, once its checks have passed. The copy's name stays in a
 * file-level variable, so CleanUp can remove it even after ApplyOptions returned false.
 */
#include "tool_options.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace element_tool {
namespace {

// Empty while there is no copy. It is set right after the file is made, before the steps that can
// still fail.
std::string temporaryIni;

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The cast matters because tolower is undefined for negative values, which a plain char above
    // 127 can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The switches of the base-value calculation; "/BVFactorCombo12" wins.
void ApplySwitches(const std::vector<std::string>& switches) {
  bool combo = false;
  bool combo12 = false;
  for (const std::string& s : switches) {
    combo12 = combo12 || EqualsIgnoringCase(s, "/BVFactorCombo12");
    combo = combo || EqualsIgnoringCase(s, "/BVFactorCombo");
  }
  skx::BvFactorCombo12Flag = combo12 ? 1 : 0;
  // With both switches given, in either order, this flag is 0 and the Combo12 flag is 1.
  skx::BvFactorComboFlag = combo && !combo12 ? 1 : 0;
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--workdir" || a == "--set" || a == "--switch") {
      // The next argument is taken as the value whatever it looks like, even with leading dashes;
      // an option at the very end is a usage error.
      if (++i >= argc) return false;
      const std::string value = skx::os::ProgramPath(argv[i]);
      if (a == "--workdir") options->workdir = value;
      if (a == "--set") options->settings.push_back(value);
      if (a == "--switch") options->switches.push_back(value);
    } else if (a.rfind("--", 0) == 0) {
      return false;
    } else {
      options->args.push_back(skx::os::ProgramPath(a));
    }
  }
  return true;
}

bool ApplyOptions(const Options& options, const std::string& dataFolder) {
  const std::string work = options.workdir.empty() ? skx::os::CurrentFolder() : options.workdir;
  std::string ini = skx::os::JoinPath(work, "QEVSkorix.ini");
  if (auto existing = skx::os::FindExistingPath(ini)) ini = *existing;
  if (!options.settings.empty()) {
    char pattern[] = "/tmp/element-tool-ini-XXXXXX";
    // mkstemp creates the file and writes its final name over the X's, hence the writable array.
    // Later steps work by name, so the descriptor is closed at once.
    const int fd = ::mkstemp(pattern);
    if (fd < 0) return false;
    ::close(fd);
    temporaryIni = pattern;
    std::error_code error;
    if (skx::os::FindExistingPath(ini)) {
      // Overwriting must be allowed because mkstemp has already created the target. Without an
      // existing INI file the copy starts empty.
      std::filesystem::copy_file(skx::os::NativePath(ini), temporaryIni,
                                 std::filesystem::copy_options::overwrite_existing, error);
    }
    ini = skx::os::ProgramPath(temporaryIni);
    for (const std::string& setting : options.settings) {
      // Splits at the first dot and the first equals sign: "A.B=1.5" gives section A, key B and
      // value 1.5, while "A=1.5" is refused because its equals sign comes before the dot.
      const size_t dot = setting.find('.');
      const size_t equals = setting.find('=');
      if (dot == std::string::npos || equals == std::string::npos || equals < dot) return false;
      if (!skx::os::IniWriteString(ini, setting.substr(0, dot),
                                   setting.substr(dot + 1, equals - dot - 1),
                                   setting.substr(equals + 1))) {
        return false;
      }
    }
  }
  const std::string data = !dataFolder.empty() && dataFolder[0] == '/'
                               ? dataFolder
                               : skx::os::JoinPath(work, dataFolder);
  // A length equal to the buffer size is refused too, as the ending zero needs a place. The test
  // stands before the first global is changed.
  if (data.size() >= sizeof(skx::DataFolder) || work.size() >= sizeof(skx::WorkingFolder) ||
      ini.size() >= sizeof(skx::IniFilePath)) {
    return false;
  }
  skx::CopyText(skx::WorkingFolder, work.c_str());
  skx::CopyText(skx::IniFilePath, ini.c_str());
  skx::CopyText(skx::DataFolder, data.c_str());
  skx::CopyText(skx::DataFolderName, dataFolder.c_str());
  ApplySwitches(options.switches);
  return true;
}

void CleanUp() {
  if (temporaryIni.empty()) return;
  std::error_code error;
  std::filesystem::remove(temporaryIni, error);
  // Clearing the name makes a second call do nothing.
  temporaryIni.clear();
}

}  // namespace element_tool
