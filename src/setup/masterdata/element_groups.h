// The element groups (discipline and program of an element) and the combos
// of an element's type and pattern dance, which depend on its group.
#pragma once

#include "setup/events/combo_tables.h"

namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int ELEMENT_TYPE_COMBO_ID = 3053;
inline constexpr char DEFAULT_ELEMENT_GROUP = 'S';

// The groups as the element list's filter names them.
inline constexpr ComboEntry ELEMENT_LIST_GROUPS[] = {
    {"Singles", 'S'},
    {"Pairs", 'P'},
    {"Ice Dance - Pattern Dance (Without Key Points)", 'C'},
    {"Ice Dance - Pattern Dance (With Key Points)", 'D'},
    {"Ice Dance - Rhythm Dance", 'R'},
    {"Ice Dance - Free Dance", 'I'},
    {"Synchronized - Short Program", 'U'},
    {"Synchronized - Free Skating", 'T'},
};

// The groups as the element dialog names them.
inline constexpr ComboEntry ELEMENT_DIALOG_GROUPS[] = {
    {"Singles", 'S'},
    {"Pairs", 'P'},
    {"Ice Dance - Pattern Dance (Without Key Points)", 'C'},
    {"Ice Dance - Pattern Dance (With Key Points)", 'D'},
    {"Ice Dance - Rhythm Dance", 'R'},
    {"Ice Dance - Free Dance", 'I'},
    {"Synchro - Short Program", 'U'},
    {"Synchro - Free Skating", 'T'},
};

// Empties combo 3053 and offers the element types of the group, each with
// its letter as data, then " " with a blank; enabled only for the groups S,
// P, I, O, R, T and U (every other group gets the blank alone).
void ElementTypeCombo(ui::Window* dialog, char group);

// The pattern dances of the groups C and D and a blank, enabled; for every
// other group only the blank, disabled.
void FillElementDanceCombo(ui::Window* dialog, int id, char group);

}  // namespace skx::setup
