// Dates and times typed into dialog fields, read as the program keeps them.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx {

// Reads the field's text (at most 22 characters), converts it from the user's
// short date format (LocaleDateToYmd) and copies the "yyyyMMdd" result, or an
// empty text, into target. Returns the length of the text read.
int ReadDateField(ui::Window* dialog, int id, char target[9]);

// The seconds of a time typed as "h:m:s", "m:s" or "h" (at most 11
// characters; see TimeFieldToSeconds).
int32_t ReadTimeField(ui::Window* dialog, int id);
int16_t ReadShortTimeField(ui::Window* dialog, int id);

}  // namespace skx
