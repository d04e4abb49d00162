/*
 * Holds one replaceable set of callbacks and forwards to it, with a fallback where a callback is
 * empty.
 */
#include "setup/events_panels/panel_services.h"

#include <utility>

#include "core/log/log.h"

namespace skx::setup {
namespace {

// Built on first use, so a registration made during static initialisation finds it ready.
PanelServices& Services() {
  static PanelServices services;
  return services;
}

}  // namespace

PanelServices SetPanelServices(PanelServices services) {
  // Returning the old set lets a caller put it back later.
  return std::exchange(Services(), std::move(services));
}

int32_t FindOrCreatePanelPerson(store::PctRecord& person) {
  if (!Services().findOrCreatePerson) return 0;
  return Services().findOrCreatePerson(person);
}

void PrintScheduleReport(int report) {
  if (Services().printReportWithDialog) {
    Services().printReportWithDialog(report);
    return;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Stand-in: PrintReportWithDialog %d", report);
}

}  // namespace skx::setup
