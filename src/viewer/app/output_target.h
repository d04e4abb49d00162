// Where a PDF job may write: the title is a plain file name and the file
// lies directly in the output folder. The job record comes from another
// process, so neither may lead the viewer to replace some other file.
#pragma once

#include <string>

namespace skx::viewer {

// True when the title can be a file name in a folder: not empty, no folder
// separators, not "." or "..", no control characters.
bool IsPlainFileName(const std::string& title);

// The output folder joined with the title, when the folder is an existing
// folder and the title a plain file name; empty otherwise.
std::string OutputTarget(const std::string& outputFolder, const std::string& title);

// Makes room for the target: true when nothing is there now (an existing
// plain file is deleted); false when something stays or is no plain file
// (a link, a folder).
[[nodiscard]] bool ClearTarget(const std::string& target);

}  // namespace skx::viewer
