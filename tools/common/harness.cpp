#include "common/harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "core/log/log.h"
#include "core/log/log_files.h"
#include "core/log/log_hooks.h"
#include "core/settings/settings.h"
#include "core/settings/working_folder.h"
#include "core/store/data_files.h"
#include "core/store/database_open.h"
#include "core/util/file_search.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"
#include "platform/os/file.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace skx::harness {
namespace {

constexpr const char* kIniName = "QEVSkorix.ini";

// How every harness tool reads the names it is given, after its usage.
constexpr const char* kRelativeNames =
    "A relative file or folder name (the data folder, tables, input and output files) is\n"
    "taken in the working folder (--workdir DIR, default the current folder), not in the\n"
    "folder the tool was started from: give a full path (\"$PWD/FILE\") for a file there.\n";

// "Section.Key=Value" (as given, UTF-8) split at the first dot and the
// first '=' after it; the value goes into the file as a user writes it there.
bool WriteSetting(const std::string& ini, const std::string& setting) {
  const size_t dot = setting.find('.');
  const size_t equals = setting.find('=');
  if (dot == std::string::npos || equals == std::string::npos || equals < dot) return false;
  return os::IniWriteWritten(ini, os::ProgramPath(setting.substr(0, dot)),
                             os::ProgramPath(setting.substr(dot + 1, equals - dot - 1)),
                             setting.substr(equals + 1));
}

template <size_t N>
bool Fits(const char (&)[N], const std::string& text) {
  return text.size() < N;
}

// The program's daily logs in the working folder's "Logs". The folder is made
// when missing, as the program makes it, but only as the first line is
// logged: every line passes the debug output before the file.
void UseProgramLog(const std::string& work) {
  const std::string logs = os::JoinPath(work, "Logs");
  SetLogFile(0, os::JoinPath(logs, LogFileName(0)).c_str());
  SetLogFile(1, os::JoinPath(logs, LogFileName(1)).c_str());
  auto made = std::make_shared<std::once_flag>();
  (void)SetLogDebugOutputHook([logs, made](const char*) {
    std::call_once(*made, [&logs] {
      if (!FileExists(logs.c_str())) (void)CreateFolderPath(logs.c_str());
    });
  });
}

}  // namespace

Harness::Harness(const char* tool, const char* usage) : tool_(tool), usage_(usage) {
  SetMessageBoxHook({});
}

Harness::~Harness() {
  if (temporaryIni_.empty()) return;
  std::error_code error;
  std::filesystem::remove(temporaryIni_, error);
}

bool Harness::Parse(int argc, char** argv, const ExtraOptions& extra) {
  // --help anywhere prints the usage and ends the run as done, unless the
  // tool answers it itself with a longer text.
  const bool ownHelp =
      std::find(extra.flags.begin(), extra.flags.end(), "--help") != extra.flags.end();
  for (int i = 1; i < argc && !ownHelp; ++i) {
    if (std::string(argv[i]) == "--help") {
      std::printf("usage: %s%s", usage_, kRelativeNames);
      std::fflush(stdout);
      std::exit(EXIT_DONE);
    }
  }
  const bool parsed = ParseOptions(argc, argv, extra, &options_);
  // Without --workdir the current folder is the working folder: one the
  // program cannot name would be looked for under another name.
  std::string currentRefusal;
  if (parsed && options_.workdir.empty()) (void)os::CurrentFolder(&currentRefusal);
  if (!currentRefusal.empty()) options_.refusal = "the current folder: " + currentRefusal;
  // A name refused ends the run before anything is read or written.
  if (!options_.refusal.empty()) std::exit(Fail(options_.refusal));
  return parsed;
}

bool Harness::WriteTemporaryIni(std::string* ini) {
  // The system's temporary folder (TMPDIR) as the program names it: one it
  // cannot hold would be written under another name.
  std::error_code noFolder;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(noFolder);
  std::string refusal;
  const std::optional<std::string> held = os::ProgramPathOf(folder.string(), &refusal);
  if (noFolder || !held) {
    Fail("the temporary folder: " + (noFolder ? noFolder.message() : refusal));
    return false;
  }
  const std::string name = std::string(tool_) + "-ini-XXXXXX";
  std::string pattern = (folder / name).string();
  // mkstemp makes the file under a name nobody else has; only the name is
  // kept, the descriptor closes at once.
  if (!os::File(::mkstemp(pattern.data())).is_open()) {
    Fail("no temporary INI file can be made");
    return false;
  }
  temporaryIni_ = pattern;
  if (os::FindExistingPath(*ini)) {
    std::error_code error;
    std::filesystem::copy_file(os::NativePath(*ini), temporaryIni_,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
      Fail("the INI file cannot be copied: " + error.message());
      return false;
    }
  }
  *ini = os::JoinPath(*held, pattern.substr(pattern.size() - name.size()));
  for (const std::string& setting : options_.settings) {
    if (!WriteSetting(*ini, setting)) {
      Fail("the setting cannot be applied (Section.Key=Value): " + os::ProgramPath(setting));
      return false;
    }
  }
  return true;
}

bool Harness::SetUpFolders(const std::string& dataFolder, bool programLog) {
  const std::string work = options_.workdir.empty() ? os::CurrentFolder() : options_.workdir;
  std::string ini = os::JoinPath(work, kIniName);
  if (auto existing = os::FindExistingPath(ini)) ini = *existing;
  if (!options_.settings.empty() && !WriteTemporaryIni(&ini)) return false;
  const std::string data =
      !dataFolder.empty() && dataFolder[0] == '/' ? dataFolder : os::JoinPath(work, dataFolder);
  if (const std::string tooLong = WorkingFolderTooLong(work); !tooLong.empty()) {
    Fail(tooLong);
    return false;
  }
  if (!Fits(IniFilePath, ini) || !Fits(DataFolder, data)) {
    Fail("the path of the INI file or data folder is too long");
    return false;
  }
  CopyText(WorkingFolder, work.c_str());
  CopyText(IniFilePath, ini.c_str());
  CopyText(DataFolder, data.c_str());
  CopyText(DataFolderName, dataFolder.c_str());
  if (programLog) UseProgramLog(work);
  return true;
}

void Harness::ApplyCalculationSwitches() const {
  const bool combo12 = options_.HasSwitch("/BVFactorCombo12");
  BvFactorCombo12Flag = combo12 ? 1 : 0;
  BvFactorComboFlag = !combo12 && options_.HasSwitch("/BVFactorCombo") ? 1 : 0;
}

std::string Harness::InWorkdir(const std::string& path) const {
  if (options_.workdir.empty() || (!path.empty() && path[0] == '/')) return path;
  return os::JoinPath(options_.workdir, path);
}

int Harness::Usage() const {
  std::fprintf(stderr, "usage: %s", usage_);
  return EXIT_USAGE;
}

int Harness::Fail(const std::string& message) const {
  std::fprintf(stderr, "%s: %s\n", tool_, os::Cp1252ToUtf8(message).c_str());
  return EXIT_USAGE;
}

bool HoldsProgramTables(const std::string& folder) {
  if (store::TableFileExists(folder, "CFG", "dbf")) return true;
  for (const char* code : store::DatabaseTableCodes()) {
    if (store::TableFileExists(folder, code, "dbf")) return true;
  }
  return false;
}

std::string MissingDataFolder(const std::string& work, const std::string& data,
                              const std::string& name) {
  if (!HoldsProgramTables(data)) {
    const bool there = os::FindExistingPath(data).has_value();
    return "no data folder at " + data + (there ? " (it holds none of the program's tables)" : "") +
           ": make one with \"datafolder-tool --workdir " + work + " create " + name +
           "\" or by one start of the program on it";
  }
  if (!os::FindExistingPath(work))
    return "no working folder at " + work + ": give one that is there with --workdir";
  return {};
}

std::string MissingDataFolder() {
  return MissingDataFolder(WorkingFolder, DataFolder, DataFolderName);
}

std::string DataFolderNotOpened() {
  return std::string("the data folder ") + DataFolder + " cannot be opened";
}

}  // namespace skx::harness
