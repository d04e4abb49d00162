#include "scoring/calc/elements_changed_notice.h"

#include "core/log/log.h"

namespace skx::scoring {

namespace {

// Stand-in until the run window exists: a debug line only, since every
// performance of every recalculation raises the flag.
void StandInMarkElementsChanged() {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_DEBUG, 0, "Stand-in: MarkElementsChanged");
}

void (*currentNotice)() = StandInMarkElementsChanged;

}  // namespace

void SetElementsChangedNotice(void (*notice)()) {
  currentNotice = notice != nullptr ? notice : StandInMarkElementsChanged;
}

void MarkElementsChanged() { currentNotice(); }

}  // namespace skx::scoring
