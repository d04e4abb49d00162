// Stand-in for the outputs and printing: the output server, the output menu
// and the output commands of the menu. Every call is only logged.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::outputs {

void StartOutputServer();
void StopOutputServer();
void WriteDefaultOutputMenu();
void ClearOutputMenuSection();
void BuildOutputMenu();
void ShowOutputServerMonitor(int left, int top, int width, int height);
// command above 60000.
void RunOutputMenuCommand(int command, int flags);
void SetReloadBeforeOutput(int reload);
void SetOutputLevel(int32_t eventId, int32_t categoryId, int32_t segmentId, int force);
void CreateOutputList(int32_t eventId, int32_t categoryId, int32_t segmentId);
void CreateAllOutputLists();
void ShowOutputList();
void OpenOvtpChannels();
void BrowseOutputDefinitions();
void ShowBatchPrint();
// The report of that index through the print dialog (flags 0).
void PrintReportWithDialog(int report, int flags);
void ExportHtmlEntireEvent();
void ExportHtmlEventOverview(ui::Window* owner, int ask);
void ExportHtmlEntries(ui::Window* owner, int ask);
void ExportHtmlStartingOrder(ui::Window* owner, int ask);
void ExportHtmlOfficials(ui::Window* owner, int ask);
void ExportHtmlResults(ui::Window* owner, int ask);
void ExportHtmlResultDetails(ui::Window* owner, int ask);

}  // namespace skx::outputs
