// Stand-in for the outputs still to come: the output server, the batch
// print and the HTML pages. Every call is only logged.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::outputs {

void StartOutputServer();
void StopOutputServer();
void ShowBatchPrint();
void ExportHtmlEntireEvent();
void ExportHtmlEventOverview(ui::Window* owner, int ask);
void ExportHtmlEntries(ui::Window* owner, int ask);
void ExportHtmlStartingOrder(ui::Window* owner, int ask);
void ExportHtmlOfficials(ui::Window* owner, int ask);
void ExportHtmlResults(ui::Window* owner, int ask);
void ExportHtmlResultDetails(ui::Window* owner, int ask);

}  // namespace skx::outputs
