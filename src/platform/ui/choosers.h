// The common choosers: open and save file, folder, printer. Each goes
// through a service that tests and tools replace.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/messages.h"

namespace skx::ui {

struct FileFilter {
  std::string name;     // "Text files"
  std::string pattern;  // "*.txt;*.log"
};

struct FileRequest {
  Window* owner = nullptr;
  bool save = false;
  std::string title;
  std::vector<FileFilter> filters;
  std::string folder;            // initial folder
  std::string fileName;          // initial name
  std::string defaultExtension;  // added to a typed name without one (save)
  bool mustExist = true;         // open: the file must exist
  bool overwritePrompt = true;   // save: ask before replacing a file
};

struct FolderRequest {
  Window* owner = nullptr;
  std::string title;
  std::string folder;  // initial selection
};

struct PrintChoice {
  // in: the document to print (a report's title); the dialog names it and
  // proposes it as the file of a print to a file ("<name>.pdf")
  std::string documentName;
  int copies = 1;
  bool duplex = false;
  bool collate = false;
  bool allPages = true;
  int fromPage = 1;
  int toPage = 1;
  std::string printerName;  // in: the preselected printer; out: the chosen one
  std::string driver;
  std::string device;
  std::string port;
  std::string outputFile;  // out: the PDF file chosen in place of a printer; empty: a printer
};

// True with *path (Windows-1252) when the user chose; false on cancel. A
// file request without a title is captioned "Save As" or "Open".
bool ChooseFile(const FileRequest& request, std::string* path);
bool ChooseFolder(const FolderRequest& request, std::string* path);
bool ChoosePrinter(Window* owner, PrintChoice* choice);

// The text typed into the edit id of the dialog as a file or folder name:
// true with its program path in *path when the program holds it as typed.
// A name it cannot hold ("pł.TXT", which would become "pl.TXT", another
// file) gives false, after a box over the dialog, captioned caption, has
// refused it in the words of the choosers above.
bool TypedFileName(Window* dialog, int id, const std::string& caption, std::string* path);

struct ChooserService {
  std::function<bool(const FileRequest&, std::string*)> file;
  std::function<bool(const FolderRequest&, std::string*)> folder;
  std::function<bool(Window*, PrintChoice*)> printer;
};

// Replaces the choosers on screen; empty members keep the real ones.
// Returns the previous service.
ChooserService SetChooserService(ChooserService service);

}  // namespace skx::ui
