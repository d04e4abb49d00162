/*
 * Creates two symbolic links in the working folder, to paths fixed when the tool is built.
 */
#include "working_folder.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/os/paths.h"

namespace ui_tool {

namespace {

namespace fs = std::filesystem;

void LinkWhereNothingIs(const fs::path& target, const fs::path& link) {
  std::error_code error;
  // symlink_status does not follow links, so even a dangling link counts as present. A status that
  // cannot be read also leaves the name alone.
  if (fs::symlink_status(link, error).type() != fs::file_type::not_found) return;
  // A missing target is passed over without a message.
  if (!fs::exists(target, error)) return;
  fs::create_symlink(target, link, error);
  if (error)
    std::fprintf(stderr, "ui-tool: cannot link %s to %s: %s\n", link.c_str(), target.c_str(),
                 error.message().c_str());
}

}  // namespace

void LinkViewerAndReports(const std::string& workingFolder) {
  const fs::path folder = skx::os::NativePath(workingFolder);
  LinkWhereNothingIs(SKX_UI_TOOL_VIEWER, folder / "Lomix");
  LinkWhereNothingIs(SKX_UI_TOOL_REPORTS, folder / "reports");
}

}  // namespace ui_tool
