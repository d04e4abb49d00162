// The context menu of the judge slots of the run window (fields 5000-5015):
// hurry-up and messages to one judge, the reset of a help request, locking a
// judge out from the current position on, and the judges' scores.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"
#include "run/window/run_state.h"

namespace skx::run {

inline constexpr int SLOT_SEND_HURRY_UP = 40187;
inline constexpr int SLOT_CHECK_ELEMENTS = 40189;
inline constexpr int SLOT_CHECK_COMPONENTS = 40190;
inline constexpr int SLOT_SHOW_SCORES = 40192;
inline constexpr int SLOT_RESET_HELP = 40218;
inline constexpr int SLOT_LOCK = 40221;

// A right click on a control of the run window at the screen point: for a
// judge slot hit inside its area, shows the menu and carries out the chosen
// command. True when the click was a judge slot's.
bool ShowJudgeSlotMenuAt(RunState& run, ui::Window* control, intptr_t screenPoint);

// Gives the judge slots of the run window their behaviour (on), or takes it
// away (off): typed characters are dropped.
void SetJudgeSlotFields(ui::Window* runWindow, bool on);

// Command of the menu for judge position j (0-14); field 5000 has none.
void JudgeSlotCommand(RunState& run, int judge, int command);

}  // namespace skx::run
