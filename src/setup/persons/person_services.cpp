/*
 * Keeps one process-wide set of callbacks and forwards each call to the matching one; a callback
 * that was never registered gives -1 or an empty text instead of calling an empty function.
 */
#include "setup/persons/person_services.h"

#include <utility>

namespace skx::setup {
namespace {

PersonServices& Services() {
  static PersonServices services;
  return services;
}

}  // namespace

PersonServices SetPersonServices(PersonServices services) {
  return std::exchange(Services(), std::move(services));
}

int ImportPlannedElements(ui::Window* owner, store::PelRecord* buffer, int program) {
  if (!Services().importPlannedElements) return -1;
  return Services().importPlannedElements(owner, buffer, program);
}

std::string MakeAccreditationId(const char* number) {
  if (!Services().makeAccreditationId) return {};
  return Services().makeAccreditationId(number);
}

}  // namespace skx::setup
