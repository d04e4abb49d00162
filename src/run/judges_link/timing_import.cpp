#include "run/judges_link/timing_import.h"

#include <optional>

#include "core/file_dialogs/dialog_folders.h"
#include "core/file_dialogs/file_choosers.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "platform/os/file_io.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/received_lines.h"
#include "run/judges_link/replay_file.h"
#include "run/window/neighbour_calls.h"

namespace skx::run {

namespace {

constexpr const char* kPurpose = "TLOImport";
constexpr char kMirrorElements = 'E';

}  // namespace

bool ReplayTimingLogFile(const std::string& path) {
  const std::optional<std::string> bytes = os::ReadWholeFile(os::NativePath(os::ResolvePath(path)));
  if (!bytes) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "IRJudge: Can not import file %s",
               path.c_str());
    return false;
  }
  // Every line is checked before the first is applied: a file that is
  // refused leaves the marks as they were.
  const ReplayFile file = ReadReplayFile(*bytes);
  if (file.badLine > 0) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_WARNING, 0,
               "IRJudge: File %s not imported, the marks stay as they were: line %d %s",
               path.c_str(), file.badLine, file.fault.c_str());
    return false;
  }
  for (const std::string& text : file.lines) {
    DispatchIRJudgeLine(JudgeOutWindow, text, 0);
    MirrorJudgesLine(text);
  }
  // The re-evaluation the file's "V1" lines started ends with the codes the
  // file states; a backup instance, which replays the lines alone, gets the
  // elements as they then stand.
  FinishReplayedLines(file.statedCodes);
  if (!file.statedCodes.empty()) Neighbours().backupEvent(kMirrorElements);
  LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "IRJudge: Imported file %s", path.c_str());
  return true;
}

int ImportTimingLog(ui::Window* owner) {
  // The folder as the key names it, however long.
  std::string folder = skx::ReadDialogFolder(kPurpose);
  if (folder.empty()) folder = os::IniReadPath(IniFilePath, "IRJudge", "BackupIn", "");
  char path[skx::CHOOSER_PATH_SIZE] = "";
  const int chosen =
      skx::ChooseOpenFile(owner, {{"Timing Log file (*.tlo)", "*.TLO"}}, folder.c_str(), path);
  if (chosen != 1) return chosen;
  (void)skx::WriteDialogFolder(kPurpose, path);
  return ReplayTimingLogFile(path) ? chosen : 0;
}

}  // namespace skx::run
