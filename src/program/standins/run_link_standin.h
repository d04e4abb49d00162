// Stand-in for the backup mirror's apply of a received text: every call is
// only logged.
#pragma once

namespace skx::run {

// The text stays owned by the caller.
void ApplyBackupMessage(const char* text);

}  // namespace skx::run
