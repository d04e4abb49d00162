// Stand-in for the XML exchange: the imports of the menu. Every call is only
// logged.
#pragma once

namespace skx::ui {
struct Window;
}

namespace skx::exchange {

void ImportCrsMessage(ui::Window* owner);
void ImportOdfInitialDownload(ui::Window* owner, const char* documentType, const char* function);

}  // namespace skx::exchange
