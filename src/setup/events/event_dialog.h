// The event dialog EVT_DLG: names, place, dates, rink, status, competition
// type, calculation, trimmed mean, printing language, diploma titles,
// sponsor line, the representative and technical delegates, and the
// references for outside systems. It edits the record in place; the events
// list writes the row after OK. A change of the competition type, and the
// button "Set Standard Parameter (All Segments)", may reset every segment of
// the event at once, which a later Cancel does not undo.
#pragma once

#include <cstdint>

namespace skx::store {
struct EvtRecord;
}
namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int EVENT_NAME_ID = 1001;
inline constexpr int EVENT_LIST_NAME_ID = 1003;
inline constexpr int EVENT_SHORT_NAME_ID = 2304;
inline constexpr int EVENT_PLACE_ID = 1002;
inline constexpr int EVENT_NATION_ID = 1011;
inline constexpr int EVENT_BEGIN_ID = 1005;
inline constexpr int EVENT_END_ID = 1008;
inline constexpr int EVENT_RINK_NAME_ID = 1004;
inline constexpr int EVENT_RINK_SIZE_ID = 1006;
inline constexpr int EVENT_ICE_ID = 1009;
inline constexpr int EVENT_EXTERNAL_ID = 1010;
inline constexpr int EVENT_REGNO_ID = 3003;
inline constexpr int EVENT_STATUS_ID = 2462;
inline constexpr int EVENT_COMPETITION_TYPE_ID = 2463;
inline constexpr int EVENT_CALCULATION_ID = 2461;
inline constexpr int EVENT_TRIMMED_MEAN_ID = 2464;
inline constexpr int EVENT_LANGUAGE_ID = 2313;
inline constexpr int EVENT_NATION_TEXT_ID = 1007;
inline constexpr int EVENT_REPRESENTATIVE_ID = 2290;
inline constexpr int EVENT_DELEGATE1_ID = 2291;
inline constexpr int EVENT_DELEGATE2_ID = 2292;
inline constexpr int EVENT_DELEGATE3_ID = 2293;
inline constexpr int EVENT_SPONSOR_ID = 2305;
inline constexpr int EVENT_TITLE1_ID = 2473;
inline constexpr int EVENT_RESET_SEGMENTS_ID = 2294;

// Runs EVT_DLG modally over the main window: 1 (OK, the record holds the
// fields) or 2 (Cancel; a competition type chosen stays in the record).
int EditEvent(store::EvtRecord* event);

intptr_t EventDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::setup
