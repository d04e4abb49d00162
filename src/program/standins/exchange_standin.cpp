#include "program/standins/exchange_standin.h"

#include <string>

#include "program/standins/standin_calls.h"

namespace skx::exchange {

using standins::RecordStandInCall;

void ImportCrsMessage(ui::Window*) { RecordStandInCall("ImportCrsMessage"); }

void ImportOdfInitialDownload(ui::Window*, const char* documentType, const char* function) {
  RecordStandInCall(std::string("ImportOdfInitialDownload ") + documentType + " " + function);
}

void ExportEventToXml() { RecordStandInCall("ExportEventToXml"); }
void ExportCategoryToXml() { RecordStandInCall("ExportCategoryToXml"); }
void ExportSegmentToXml() { RecordStandInCall("ExportSegmentToXml"); }
void ExportSkatingArchive() { RecordStandInCall("ExportSkatingArchive"); }
void ExportElementListToXml() { RecordStandInCall("ExportElementListToXml"); }
void ExportNationsToXml() { RecordStandInCall("ExportNationsToXml"); }
void ExportVerificationRules() { RecordStandInCall("ExportVerificationRules"); }

int ImportSegmentSetup(ui::Window*, const char* fileName) {
  RecordStandInCall(std::string("ImportSegmentSetup ") + fileName);
  return 0;
}

void ExportPersonsToXml(char kind) { RecordStandInCall(std::string("ExportPersonsToXml ") + kind); }

}  // namespace skx::exchange
