// "Send Victory Ceremony" (SEND_VICTORY_DLG) and "Select Text"
// (SELECT_TEXT): the scoreboard letters 'V' and 'T' with the operator's
// choice as their parameter.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/messages.h"

namespace skx::run {

inline constexpr int VICTORY_BUTTON = 2469;
inline constexpr int TEXT_BLOCK_BUTTON = 2940;

// The captions of the victory buttons 2910.. for the medal places of the
// loaded category ("Send Gold Anna BERG"), as far as the ranking has them.
std::vector<std::string> VictoryCaptions();

// The items of Select Text: "Header" (98), "Trailer" (99), then the texts
// of [TEXT-BLOCK] "Item1" to "Item98" with their numbers, except "NIX".
std::vector<std::pair<std::string, int>> TextBlockItems();

intptr_t SendVictoryProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);
intptr_t WriteTextBlockProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                            intptr_t lParam);

// Opens Select Text.
void ShowTextBlocks();

}  // namespace skx::run
