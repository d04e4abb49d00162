/*
 * Builds the two sets of answers an import can be given: one asks through the selection dialogs,
 * the other returns ids fixed in advance.
 */
#include "exchange/import/import_choices.h"

#include "setup/selection/select_dialogs.h"

namespace skx::exchange {

namespace {

constexpr int kDialogOk = 1;

}  // namespace

// The caller's pointers go straight to the dialogs, and any result other than kDialogOk counts as
// cancelled.
ImportChoices DialogImportChoices() {
  ImportChoices choices;
  choices.chooseEvent = [](int32_t* eventId) {
    return setup::SelectEvent(eventId, nullptr) == kDialogOk;
  };
  choices.chooseCategory = [](int32_t* eventId, int32_t* categoryId) {
    return setup::SelectCategory(eventId, categoryId, nullptr) == kDialogOk;
  };
  choices.chooseSegment = [](int32_t* eventId, int32_t* categoryId, int32_t* segmentId) {
    return setup::SelectSegment(eventId, categoryId, segmentId, nullptr) == kDialogOk;
  };
  return choices;
}

// The ids are captured by value, so the choices stay valid after this call. With 7, 0, 0 the event
// choice answers 7 and the other two count as cancelled.
ImportChoices FixedImportChoices(int32_t eventId, int32_t categoryId, int32_t segmentId) {
  ImportChoices choices;
  choices.chooseEvent = [=](int32_t* event) {
    if (eventId <= 0) return false;
    *event = eventId;
    return true;
  };
  choices.chooseCategory = [=](int32_t* event, int32_t* category) {
    // Tested before the first assignment, so a cancelled choice leaves both ids unchanged.
    if (eventId <= 0 || categoryId <= 0) return false;
    *event = eventId;
    *category = categoryId;
    return true;
  };
  choices.chooseSegment = [=](int32_t* event, int32_t* category, int32_t* segment) {
    if (eventId <= 0 || categoryId <= 0 || segmentId <= 0) return false;
    *event = eventId;
    *category = categoryId;
    *segment = segmentId;
    return true;
  };
  return choices;
}

}  // namespace skx::exchange
