// The choices an import asks of the operator on its way: the event, the
// event and category, or the segment its rows go to. The menu command asks
// with the selection dialogs; the harness takes them from its arguments.
#pragma once

#include <cstdint>
#include <functional>

namespace skx::exchange {

struct ImportChoices {
  // Each gets the ids to propose and returns true with the chosen ids, or
  // false when the operator cancelled (the ids then stay as they were).
  std::function<bool(int32_t* eventId)> chooseEvent;
  std::function<bool(int32_t* eventId, int32_t* categoryId)> chooseCategory;
  std::function<bool(int32_t* eventId, int32_t* categoryId, int32_t* segmentId)> chooseSegment;
};

// The selection dialogs of the event setup, modal over the main window.
ImportChoices DialogImportChoices();

// Fixed answers: a choice whose id is not above 0 counts as cancelled.
ImportChoices FixedImportChoices(int32_t eventId, int32_t categoryId, int32_t segmentId);

}  // namespace skx::exchange
