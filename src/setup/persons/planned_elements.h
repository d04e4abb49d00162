// The planned program of a person (PCT_ELMTS): one of the two programs of
// the person's PEL row, with the element codes as typed, their long names,
// canonical codes and base values, time codes and transition texts. The
// dialog edits the buffer only; the person dialog writes the row after OK.
#pragma once

#include <cstdint>

namespace skx::store {
struct PelRecord;
}
namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int PLANNED_ROWS = 20;
inline constexpr int PLANNED_CATEGORY_ID = 2027;
inline constexpr int PLANNED_TIME_ID = 4351;        // + row (0-19)
inline constexpr int PLANNED_CODE_ID = 4371;        // + row
inline constexpr int PLANNED_TRANSITION_ID = 4392;  // + row
inline constexpr int PLANNED_NAME_ID = 3028;        // + row, read-only
inline constexpr int PLANNED_VALUE_ID = 8701;       // + row, read-only
inline constexpr int PLANNED_TOTAL_ID = 8721;
inline constexpr int PLANNED_INSERT_ID = 101;  // + row (0-18): "Ins" beside the row
inline constexpr int PLANNED_CHECK_ID = 3;     // "&Save + Check"
inline constexpr int CMD_PLANNED_DELETE_ALL = 40247;
inline constexpr int CMD_PLANNED_IMPORT = 40244;

// What the dialog is opened on: the buffer, the program (0 short program or
// rhythm dance, 1 free skating or free dance) and the person's name.
struct PlannedProgramEdit {
  store::PelRecord* buffer;
  int program;
  const char* personName;
};

// Empties the element codes, time codes and transition texts of a program.
void ClearPlannedProgram(store::PelRecord* buffer, int program);

// The segment letter the element lookups of a program use: none without a
// category type, else 'S' for the first program and 'F' for the second.
char PlannedSegmentLetter(const store::PelRecord& buffer, int program);

intptr_t PlannedElementsDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                   intptr_t lParam);

}  // namespace skx::setup
