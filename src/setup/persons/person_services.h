// What the person detail dialogs take from floors above: the file import of
// planned elements belongs to the XML exchange and the accreditation id to
// the Olympic result files. Start-up registers both; tests their own.
#pragma once

#include <functional>
#include <string>

namespace skx::store {
struct PelRecord;
}
namespace skx::ui {
struct Window;
}

namespace skx::setup {

struct PersonServices {
  // Asks for a file and fills the element codes of one program (0 or 1) of
  // the buffer; -1 when no file was chosen or it could not be read.
  std::function<int(ui::Window* owner, store::PelRecord* buffer, int program)>
      importPlannedElements;
  // The accreditation id of a numeric text; empty for an empty text.
  std::function<std::string(const char* number)> makeAccreditationId;
};

// Returns the services registered before.
PersonServices SetPersonServices(PersonServices services);

// -1 without a registered import.
int ImportPlannedElements(ui::Window* owner, store::PelRecord* buffer, int program);
// Empty without a registered maker.
std::string MakeAccreditationId(const char* number);

}  // namespace skx::setup
