/*
 * Converts the two option texts to numbers, applies the affinity first and the priority second,
 * and returns a summary of both. A failure of one does not stop the other or the start-up: it ends
 * in a warning box or, for missing rights, in the caller's note.
 */
#include "program/startup/affinity_priority.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/os/process_priority.h"
#include "platform/ui/message_box.h"

namespace skx {
namespace {

// The environment variable wins over the system's count. The number appears only in the texts and
// does not limit the mask.
int ProcessorNumber() {
  if (const char* value = std::getenv("NUMBER_OF_PROCESSORS")) return std::atoi(value);
  return os::ProcessorCount();
}

void WarningBox(const char* text) {
  ui::ShowMessageBox(nullptr, text, "Warning", ui::kBoxOk | ui::kBoxIconWarning);
}

}  // namespace

std::string ApplyAffinityAndPriority(const ProgramOptions& options, std::string* rightsNote) {
  const int processors = ProcessorNumber();
  // A text that does not start with a number gives 0, and so does an empty one.
  const int priority = std::atoi(options.priority.c_str());
  const int mask = std::atoi(options.affinity.c_str());
  char text[160];

  // A negative mask keeps its sign into the wider mask of the process, so
  // that -1 sets every processor, also past the 32nd.
  if (!os::SetProcessAffinity(static_cast<uint64_t>(static_cast<int64_t>(mask)))) {
    std::snprintf(text, sizeof text, "%s%d%s%d%s", "affinity mask not set (", mask, ",", processors,
                  ")!");
    WarningBox(text);
  }
  // Cleared so that an EPERM left by an earlier call is not taken for the reason of this one.
  errno = 0;
  if (!os::SetProcessPriorityClass(priority)) {
    if (errno == EPERM || errno == EACCES) {
      if (rightsNote) {
        std::snprintf(text, sizeof text,
                      "priority class (%d) not set: the system gives no right to raise the "
                      "priority; running with the normal priority",
                      priority);
        *rightsNote = text;
      }
    } else {
      std::snprintf(text, sizeof text, "%s%d%s", "priority class not set (", priority, ")!");
      WarningBox(text);
    }
  }
  // These are the values asked for, also when setting them failed.
  std::snprintf(text, sizeof text, "%s%d%s%d%s%d%s", "affinity mask (", mask, ",", processors,
                "), priority class (", priority, ")");
  return text;
}

}  // namespace skx
