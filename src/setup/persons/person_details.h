// The sub-dialogs of the person dialog: the additional name forms and the
// program texts here; the planned elements, bests, ORIS and OSIS data and
// the roster in their own files. The rows they edit (PEL, BST, PCD) are
// read before a sub-dialog opens and written at once after its OK.
#pragma once

#include <cstdint>

namespace skx::store {
struct PctRecord;
struct PcdRecord;
}  // namespace skx::store

namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int PROGRAM_TEXT_PART_CHARS = 200;
inline constexpr int PROGRAM_TEXT_PARTS = 3;
inline constexpr int PROGRAM_TEXT_FIELD_IDS[3] = {8036, 8037, 8038};

// Runs the sub-dialog or command of the person dialog that id names; false
// when id is none of them.
bool RunPersonDetailCommand(ui::Window* dialog, store::PctRecord* person, int id);

intptr_t PersonAlternateNamesDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                        intptr_t lParam);
intptr_t PersonTextInfoDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                  intptr_t lParam);

// Cuts a program text into its parts of 200 characters (a text longer than
// the parts hold loses the rest).
void SplitProgramText(const char* text, char parts[3][201]);

}  // namespace skx::setup
