/*
 * Translates schedule-status words to letters and back by fixed tables, without shared state. The
 * two directions are not exact inverses, so a letter may change on a round trip.
 */
#include "shared/codes/schedule_status.h"

#include <string>

#include "platform/os/cp1252.h"

namespace skx::feeds {

namespace {

// The words were once compared in a buffer of this size; a longer text is
// no status word.
constexpr size_t STATUS_TEXT_LIMIT = 256;

struct StatusWord {
  const char* word;
  char letter;
};

// Whole words are compared, so the order is free and "SCHEDULED" cannot catch "SCHEDULED_BREAK".
// The latter shares 'a' with unknown text, and callers cannot tell them apart.
constexpr StatusWord STATUS_WORDS[] = {
    {"SCHEDULED", 'c'},     {"CANCELLED", 'l'},       {"DELAYED", 'j'},     {"FINISHED", 'h'},
    {"GETTING_READY", 'd'}, {"INTERRUPTED", 'p'},     {"POSTPONED", 'n'},   {"RESCHEDULED", 'o'},
    {"RUNNING", 'e'},       {"SCHEDULED_BREAK", 'a'}, {"UNSCHEDULED", 'b'},
};

}  // namespace

char ParseScheduleStatus(std::string_view text) {
  if (text.size() >= STATUS_TEXT_LIMIT) return 'a';
  const std::string upper = os::UpperAscii(text);
  for (const StatusWord& status : STATUS_WORDS) {
    if (upper == status.word) return status.letter;
  }
  return 'a';
}

const char* GetScheduleStatusName(char letter) {
  switch (letter) {
    case 'b':
      return "UNSCHEDULED";
    case 'c':
      return "SCHEDULED";
    case 'd':
      return "GETTING_READY";
    case 'e':
      return "RUNNING";
    // Three letters share one word, and parsing it gives 'h': 'g' and 'm' do not survive a round
    // trip.
    case 'g':
    case 'h':
    case 'm':
      return "FINISHED";
    case 'j':
      return "DELAYED";
    case 'l':
      return "CANCELLED";
    case 'n':
      return "POSTPONED";
    case 'o':
      return "RESCHEDULED";
    case 'p':
      return "INTERRUPTED";
    default:
      return "UNKNOWN";
  }
}

}  // namespace skx::feeds
