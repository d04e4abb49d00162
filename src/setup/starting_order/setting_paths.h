// Files and folders named by settings of the INI file, as this system finds
// them: a path on a Windows drive gives way to a default in the working
// folder, a relative path is taken from the working folder, and a
// backslash separates folders as a slash does.
#pragma once

#include <string>

namespace skx::setup {

// key names the setting in the log ("General.DVDTitleDest").
std::string SettingPath(const char* key, const std::string& configured, const char* localDefault);

}  // namespace skx::setup
