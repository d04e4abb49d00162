#include "program/standins/outputs_standin.h"

#include <string>

#include "program/standins/standin_calls.h"

namespace skx::outputs {

using standins::RecordStandInCall;

void StartOutputServer() { RecordStandInCall("StartOutputServer"); }
void StopOutputServer() { RecordStandInCall("StopOutputServer"); }
void ShowBatchPrint() { RecordStandInCall("ShowBatchPrint"); }
void ExportHtmlEntireEvent() { RecordStandInCall("ExportHtmlEntireEvent"); }

void ExportHtmlEventOverview(ui::Window*, int ask) {
  RecordStandInCall("ExportHtmlEventOverview " + std::to_string(ask));
}
void ExportHtmlEntries(ui::Window*, int ask) {
  RecordStandInCall("ExportHtmlEntries " + std::to_string(ask));
}
void ExportHtmlStartingOrder(ui::Window*, int ask) {
  RecordStandInCall("ExportHtmlStartingOrder " + std::to_string(ask));
}
void ExportHtmlOfficials(ui::Window*, int ask) {
  RecordStandInCall("ExportHtmlOfficials " + std::to_string(ask));
}
void ExportHtmlResults(ui::Window*, int ask) {
  RecordStandInCall("ExportHtmlResults " + std::to_string(ask));
}
void ExportHtmlResultDetails(ui::Window*, int ask) {
  RecordStandInCall("ExportHtmlResultDetails " + std::to_string(ask));
}

}  // namespace skx::outputs
