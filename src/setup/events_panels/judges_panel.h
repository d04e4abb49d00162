// The panel of officials of a segment: the 22 seats of SCP_JID01-22 with
// their nation codes, and what the judges' panel dialog does to them as a
// whole (delete, test judges, the nation check, copy to the other segments
// of the category, import from another segment).
#pragma once

#include <cstdint>
#include <functional>

#include "core/store/records.h"
#include "core/util/competition_counts.h"

namespace skx::setup {

// Seats 1-15 are the judges' seats with the coordinator; the referee, the
// technical panel and the operators follow.
inline constexpr int PANEL_JUDGE_SEATS = JUDGE_SLOTS;
// The nations the test judges get, one per seat in turn; only this many
// seats can get a test judge.
inline constexpr int TEST_JUDGE_NATIONS = 14;
inline constexpr char NEUTRAL_NATION[] = "QEV";

// Seats [0, seats) lose their person, judge-out flag and nation.
void ClearPanelSeats(store::ScpRecord& segment, int seats);

// Seats 1 to planned that are empty get a test judge "Judge No k" of the
// k-th test nation, found or created through FindOrCreatePanelPerson and
// written. A planned number above the test nations fills only that many
// seats. The number of seats filled.
int InsertTestJudges(store::ScpRecord& segment, int planned);

// True when competition types W, E, F, J and O want neutral nations and a
// seat holds another nation than "QEV".
bool PanelNeedsNationCheck(char competitionType, const store::ScpRecord& segment);

// The seats and nations of source replace those of target.
void TakePanelSeats(store::ScpRecord& target, const store::ScpRecord& source);

// Copies the seats, nations and planned number of judges of panel into every
// segment of the category's slots. For a segment other than currentSegmentId
// whose judges' seats 1-14 are not all empty, askCopy(SCP_NAME) decides; a
// copy it allowed clears that segment's random judges' order and its
// performances' judges' order. Each segment copied is written and its panel
// table rebuilt. The number of segments written, or -1 when the category
// cannot be read.
int CopyPanelToCategory(const store::ScpRecord& panel, int32_t categoryId, int32_t currentSegmentId,
                        const std::function<bool(const char* segmentName)>& askCopy);

}  // namespace skx::setup
