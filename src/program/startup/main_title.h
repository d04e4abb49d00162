// The title of the main window: program, version, data folder, default event
// and the kind of instance.
#pragma once

#include <string>

namespace skx {

inline constexpr int MAIN_TITLE_MAX = 255;

// "QEVSkorix <version> - <data folder> - <event>", then " - Backup" and
// " - StandAlone" for those instances. At most 255 characters: a long data
// folder or event name is cut, never the instance marks.
std::string MainTitleText(const char* eventShortName, const char* dataFolderName);

// Sets the title of the main window.
void UpdateMainTitle(const char* eventShortName, const char* dataFolderName);

}  // namespace skx
