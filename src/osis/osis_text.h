// Values as the feed's frames may carry them. A frame stands between STX and
// ETX and is read as XML, so no value may hold a control byte, and values
// written into text messages are escaped as XML attribute values.
#pragma once

#include <string>
#include <string_view>

namespace skx::osis {

// Bytes below 0x20 other than tab, CR and LF become a blank.
std::string CleanOsisValue(std::string_view text);

// CleanOsisValue, then & < > " as the entities XML reads back.
std::string EscapeOsisValue(std::string_view text);

}  // namespace skx::osis
