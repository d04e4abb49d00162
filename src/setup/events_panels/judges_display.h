// JUDGES_DISPLAY: the panel of a segment on the second screen, each seat
// with its number (judges), name, nation and flag.
#pragma once

#include <string>

#include "core/store/records.h"
#include "platform/ui/messages.h"

namespace skx::setup {

inline constexpr char JUDGES_DISPLAY[] = "JUDGES_DISPLAY";

// What the opener hands the display: the segment record it shows (the
// loaded segment, or the record the panel dialog edits) and the title.
struct JudgesDisplayData {
  const store::ScpRecord* segment = nullptr;
  std::string title;
};

// "   <event> - <category> - <segment>".
std::string DisplayTitle(const char* eventName, const char* categoryName, const char* segmentName);

// The display procedure; the opener keeps data alive while the display
// lives. Initialisation (sent again to refresh) places the display at the
// right edge of the desktop and fills every occupied seat.
intptr_t JudgesDisplayProc(ui::Window* display, unsigned message, uintptr_t wParam, intptr_t lParam,
                           const JudgesDisplayData& data);

// Creates the display modeless over owner; null when it cannot be made.
ui::Window* OpenJudgesDisplay(ui::Window* owner, const JudgesDisplayData* data);

}  // namespace skx::setup
