/*
 * Keeps the main window's services in one function-local static and forwards to them; a link that
 * is not set gives a null window or leaves the title unchanged.
 */
#include "setup/shell_links/shell_links.h"

#include <utility>

namespace skx::setup {
namespace {

ShellLinks& Links() {
  static ShellLinks links;
  return links;
}

}  // namespace

ShellLinks SetShellLinks(ShellLinks links) { return std::exchange(Links(), std::move(links)); }

ui::Window* ShellMainWindow() { return Links().mainWindow ? Links().mainWindow() : nullptr; }

void UpdateShellTitle(const char* eventShortName) {
  if (Links().updateMainTitle) Links().updateMainTitle(eventShortName);
}

}  // namespace skx::setup
