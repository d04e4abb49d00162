/*
 * Builds a request for one of the platform's choosers, runs it, and copies the result into the
 * caller's fixed buffers only after OK. The open and save variants differ just in their options
 * and share one helper. Results land in local objects first, which is why a cancelled choice
 * leaves the caller's data alone.
 */
#include "core/file_dialogs/file_choosers.h"

#include <string>

#include "core/util/text_copy.h"

namespace skx {
namespace {

int ChooseFile(ui::FileRequest request, const char* initialFolder, char* path) {
  // The -1 is nonzero, so callers must compare with 1 rather than test for truth.
  if (request.owner == nullptr) return -1;
  if (initialFolder != nullptr) request.folder = initialFolder;
  // path serves both ways: its text is the proposed name, so it must hold a terminated string, if
  // only an empty one, on entry.
  request.fileName = path;
  std::string chosen;
  if (!ui::ChooseFile(request, &chosen)) return 0;
  CopyText(path, CHOOSER_PATH_SIZE, chosen.c_str());
  return 1;
}

}  // namespace

int ChooseOpenFile(ui::Window* owner, const std::vector<ui::FileFilter>& filters,
                   const char* initialFolder, char* path) {
  ui::FileRequest request;
  request.owner = owner;
  request.filters = filters;
  request.mustExist = true;
  return ChooseFile(std::move(request), initialFolder, path);
}

int ChooseSaveFile(ui::Window* owner, const std::vector<ui::FileFilter>& filters,
                   const char* initialFolder, char* path, const char* defaultExtension) {
  ui::FileRequest request;
  request.owner = owner;
  request.save = true;
  request.filters = filters;
  request.mustExist = false;
  request.overwritePrompt = true;
  // A std::string cannot be made from a null pointer, hence the empty text.
  request.defaultExtension = defaultExtension ? defaultExtension : "";
  return ChooseFile(std::move(request), initialFolder, path);
}

int BrowseForFolder(ui::Window* owner, const char* initialFolder, char* path) {
  ui::FolderRequest request;
  request.owner = owner;
  request.title = "Please choose a folder.";
  if (initialFolder != nullptr) request.folder = initialFolder;
  std::string chosen;
  if (!ui::ChooseFolder(request, &chosen)) return 0;
  CopyText(path, CHOOSER_PATH_SIZE, chosen.c_str());
  return 1;
}

int ChoosePrinter(ui::Window* owner, PrinterChoice* choice) {
  ui::PrintChoice print;
  print.copies = 1;
  print.allPages = true;
  print.fromPage = 1;
  print.toPage = 1;
  if (!ui::ChoosePrinter(owner, &print)) return 0;
  choice->copies = static_cast<int16_t>(print.copies);
  choice->duplex = print.duplex ? 1 : 0;
  choice->collate = print.collate ? 1 : 0;
  // All pages become 1 to 65535, whatever the page fields hold; a range of 3 to 5 is passed on as
  // 3 and 5.
  choice->firstPage = print.allPages ? 1 : print.fromPage;
  choice->lastPage = print.allPages ? PRINT_LAST_PAGE_ALL : print.toPage;
  CopyText(choice->deviceModeName, print.printerName.c_str());
  CopyText(choice->driver, print.driver.c_str());
  CopyText(choice->device, print.device.c_str());
  CopyText(choice->port, print.port.c_str());
  return 1;
}

}  // namespace skx
