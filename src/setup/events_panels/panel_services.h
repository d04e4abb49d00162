// What the judges' panel and the schedule dialog take from floors above: the
// XML exchange finds or creates the test judges' person rows, and the
// outputs print the time schedule. Start-up registers both; tests their own.
#pragma once

#include <cstdint>
#include <functional>

#include "core/store/records.h"

namespace skx::setup {

struct PanelServices {
  // Finds the person of the record's type by registration number, external
  // reference or compound name and writes the record over it, or creates
  // it; the PCT_ID, or 0 when nobody was found and creating is switched off.
  std::function<int32_t(store::PctRecord& person)> findOrCreatePerson;
  // Runs the report of that index through the print dialog.
  std::function<void(int report)> printReportWithDialog;
};

// Returns the services registered before.
PanelServices SetPanelServices(PanelServices services);

// 0 without a registered service (the test judge is not stored).
int32_t FindOrCreatePanelPerson(store::PctRecord& person);
// Logged only without a registered service.
void PrintScheduleReport(int report);

}  // namespace skx::setup
