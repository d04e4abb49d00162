// The judges' draw of a segment (menu command "Random Judges Draw"): the
// sequence text that the separate draw tool writes into its INI file and the
// draw's two numbers from the configured save file, stored in the segment
// row on OK.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// Asks for the segment (the live record takes the choice) and loads it;
// events of other types than 'S' and 'T' get a box and -1. 0 when no segment
// was chosen or it could not be loaded, else the dialog's result (1 OK, the
// row written; 2 Cancel, nothing written).
int ShowRandomJudgesDraw();

// The procedure of RANDOM_JUDGES_DRAW over the dialog's copy of the row.
// "Load From Disk" takes the draw from the files only when the save file's
// numbers are a draw; otherwise a box says why and the copy stays as it was.
intptr_t RandomJudgesDrawDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                    intptr_t lParam, store::ScpRecord& segment);

}  // namespace skx::setup
