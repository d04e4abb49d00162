// The edit dialog of one official of an event (OPE_DLG): the person, the
// function and the nation. The officials list opens it on its record and
// writes the row after OK; choosing a person already changes the record.
#pragma once

#include <cstdint>

namespace skx::store {
struct OpeRecord;
}
namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int OFFICIAL_TYPE_ID = 2936;
inline constexpr int OFFICIAL_PERSON_ID = 2319;
inline constexpr int OFFICIAL_NATION_ID = 1001;
inline constexpr char DEFAULT_OFFICIAL_TYPE = '8';  // judge

// Runs OPE_DLG modally over the main window: 1 (OK) or 2.
int EditEventOfficial(store::OpeRecord* official);

intptr_t EventOfficialDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                 intptr_t lParam);

// Derives the names of every person who is an official of the event again
// and writes their rows (each change goes to the peer instance). 0, or -1
// when OPE lacks the tag "EVTSNAM" or "OPE_ID".
int CalcEventOfficialNames(int32_t eventId);

}  // namespace skx::setup
