// Opens the data folder as the program does and puts one segment's event,
// category and segment records where the calculation reads them.
#pragma once

#include <cstdint>
#include <string>

namespace element_tool {

// Empty on success, else what went wrong. The element lists are loaded by
// the open, through the same hook as in the program.
std::string OpenSegment(int32_t eventId, int32_t categoryId, int32_t segmentId);

void CloseSegment();

}  // namespace element_tool
