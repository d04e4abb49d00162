/*
 * Each function reads one or two rows, picks a text and copies it into its own static buffer, so a
 * second call to the same function overwrites the first text. Failures come back as a display text
 * or an empty one, not as an error code.
 */
#include "setup/names/person_lookups.h"

#include <memory>
#include <string>

#include "core/store/accessors.h"
#include "core/store/natural_key_stores.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/store/time_text.h"
#include "core/util/text_copy.h"

namespace skx::setup {
namespace {

constexpr int kNameBuffer = 64;
constexpr int kJoinedBuffer = 128;
constexpr int kTimeBuffer = 16;

// The complete name of a person that exists; empty otherwise.
std::string CompleteName(int32_t personId) {
  if (personId <= 0) return "";
  auto person = std::make_unique<store::PctRecord>();
  if (store::PctAccess(personId, store::ACCESS_READ, person.get()) < 0) return "";
  // The text is copied into the result before the record is freed.
  return person->PCT_CNAME;
}

}  // namespace

const char* PersonNameById(int32_t personId, int kind) {
  static char text[kNameBuffer];
  // Checked first, so that a table that cannot be used is told apart from an id without a person.
  if (store::PctTable == nullptr || store::SelectTag(store::PctTable, "PCT_ID") < 0)
    return CopyText(text, "Error loading data.");
  auto person = std::make_unique<store::PctRecord>();
  if (personId <= 0 || store::PctAccess(personId, store::ACCESS_READ, person.get()) < 0)
    return CopyText(text, "???");
  if (kind == PERSON_NAME_KIND_COMPLETE) return CopyText(text, person->PCT_CNAME);
  if (kind == PERSON_NAME_KIND_NATION) return CopyText(text, person->PCT_NAT);
  return CopyText(text, "");
}

const char* JoinPersonNames(int32_t firstId, int32_t secondId) {
  static char text[kJoinedBuffer];
  const std::string first = CompleteName(firstId);
  const std::string second = CompleteName(secondId);
  const char* separator = !first.empty() && !second.empty() ? " / " : "";
  return CopyText(text, (first + separator + second).c_str());
}

const char* PlannedStartTimeText(int32_t segmentId, int32_t entryId) {
  static char text[kTimeBuffer];
  auto row = std::make_unique<store::TtmRecord>();
  // StoreTtmByEntry takes the entry before the segment, the reverse of this function's own order;
  // both are int32_t, so the compiler would not notice a swap.
  if (store::StoreTtmByEntry(store::ACCESS_READ, row.get(), entryId, segmentId) < 0 ||
      row->TTM_BEGTIM <= 0)
    return CopyText(text, "");
  return CopyText(text, store::TimeText(row->TTM_BEGTIM).c_str());
}

}  // namespace skx::setup
