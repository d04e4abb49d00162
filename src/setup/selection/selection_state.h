// The choice the selection dialogs share for the program's lifetime, and the
// caption text of the current selection that callers pass to them.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::setup {

inline constexpr int SELECTION_CAPTION_SIZE = 256;

enum SelectionLevel : int32_t {
  kNeedEvent = 1,
  kNeedCategory = 2,
  kNeedSegment = 3,
  kNeedTeamCompetition = 4,
  kNeedTeam = 5,
};

struct SelectionState {
  int32_t eventId = -1;
  int32_t categoryId = -1;
  int32_t segmentId = -1;
  int32_t teamCompetitionId = -1;
  int32_t teamId = -1;
  int32_t requirement = kNeedEvent;
  // Rows read while the lists are filled and after OK.
  store::EvtRecord event{};
  store::CatRecord category{};
  store::ScpRecord segment{};
  store::TecRecord teamCompetition{};
  store::CteRecord team{};
  store::CteRecord resultTeam{};
  store::PctRecord person{};
  int32_t participantRow = 0;  // 0-based row of the participant dialog
};

extern SelectionState Selection;
// Names the current selection; the browse lists and edit dialogs show it.
extern char SelectionCaption[SELECTION_CAPTION_SIZE];

}  // namespace skx::setup
