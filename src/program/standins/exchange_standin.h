// Stand-in for the XML exchange: the imports and exports of the menu. Every
// call is only logged.
#pragma once

namespace skx::ui {
struct Window;
}

namespace skx::exchange {

void ImportCrsMessage(ui::Window* owner);
void ImportOdfInitialDownload(ui::Window* owner, const char* documentType, const char* function);
void ExportEventToXml();
void ExportCategoryToXml();
void ExportSegmentToXml();
void ExportSkatingArchive();
void ExportElementListToXml();
void ExportNationsToXml();
void ExportVerificationRules();
// The reader of segment-setup templates: finds none (0).
int ImportSegmentSetup(ui::Window* owner, const char* fileName);
// kind: 'A' athletes, 'O' officials, 'C' clubs, 'P' couples, 'T' teams.
void ExportPersonsToXml(char kind);

}  // namespace skx::exchange
