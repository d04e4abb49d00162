// The printers the system's print service (CUPS) offers: local and connected
// ones in the order the service gives them, and its default printer. Tests
// and tools put a list of their own in place.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace skx::ui {

struct PrinterList {
  std::vector<std::string> names;  // Windows-1252
  std::string defaultName;         // empty when the service has none
};

PrinterList SystemPrinters();

// Replaces the service's list; an empty function restores it.
void SetPrinterListSource(std::function<PrinterList()> source);

}  // namespace skx::ui
