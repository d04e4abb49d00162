// The open, save, folder and printer choosers of the program: thin shapes
// over the platform's choosers with the options every caller of the program
// wants. Callers pair them with the remembered folder of their purpose
// (ReadDialogFolder before, WriteDialogFolder after a choice).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/choosers.h"

namespace skx::ui {
struct Window;
}

namespace skx {

inline constexpr int CHOOSER_PATH_SIZE = 256;
inline constexpr int PRINTER_NAME_SIZE = 128;
inline constexpr int32_t PRINT_LAST_PAGE_ALL = 65535;

// An existing file; the first filter preselected, the initial folder used
// when not empty, path (CHOOSER_PATH_SIZE) proposing a name on entry and
// receiving the chosen path on OK. 1 on OK, 0 otherwise (path unchanged),
// -1 without an owner window (nothing shown).
int ChooseOpenFile(ui::Window* owner, const std::vector<ui::FileFilter>& filters,
                   const char* initialFolder, char* path);
// As ChooseOpenFile for a file to write: the default extension goes to a
// name typed without one, and replacing a file asks first.
int ChooseSaveFile(ui::Window* owner, const std::vector<ui::FileFilter>& filters,
                   const char* initialFolder, char* path, const char* defaultExtension);
// "Please choose a folder.", starting at the initial folder when given;
// nonzero with the folder in path (CHOOSER_PATH_SIZE), 0 when cancelled.
int BrowseForFolder(ui::Window* owner, const char* initialFolder, char* path);

struct PrinterChoice {
  int16_t copies = 0;
  int16_t duplex = 0;
  int16_t collate = 0;
  int32_t firstPage = 0;
  int32_t lastPage = 0;  // PRINT_LAST_PAGE_ALL without a page range
  char deviceModeName[PRINTER_NAME_SIZE] = "";
  char driver[PRINTER_NAME_SIZE] = "";
  char device[PRINTER_NAME_SIZE] = "";
  char port[PRINTER_NAME_SIZE] = "";
};

// The print dialog, one copy and page 1 proposed. 1 with the choice written;
// any other result leaves the choice as it was.
int ChoosePrinter(ui::Window* owner, PrinterChoice* choice);

}  // namespace skx
