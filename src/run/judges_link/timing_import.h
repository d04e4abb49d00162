// Replaying a timing log or a BackupOut file into the current performance:
// once the whole file is found sound, every line goes through the
// dispatcher of received lines without answers and is mirrored to the
// backup instance.
#pragma once

#include <string>

namespace skx::ui {
struct Window;
}

namespace skx::run {

// Replays the file: true, or false when it cannot be opened (logged) or is
// refused (with a box naming its first bad line; nothing of it applied).
bool ReplayTimingLogFile(const std::string& path);

// Asks for the file (starting in the folder last used, else [IRJudge]
// BackupIn) and replays it. The dialog's result, or 0 when the chosen file
// cannot be opened or is refused.
int ImportTimingLog(ui::Window* owner);

}  // namespace skx::run
