// "Working with Messages": the browse list of the template rows of OOU (those
// without an event), from which the output lists are made.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::outputs {

// Runs the browser modally, owned by owner. 0, or -1 when OOU cannot be opened.
int BrowseOutputDefinitions(ui::Window* owner);

// Lists the templates in OOU_SORT order. 0, or -1 without the tag OOU_SORT.
int FillOutputDefinitionList(ui::Window* dialog);

intptr_t OutputDefinitionBrowseProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                    intptr_t lParam);

}  // namespace skx::outputs
