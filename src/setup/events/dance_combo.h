// The choice of a pattern dance for a segment: the dances of the setup list
// offered for the segment type, then a blank entry.
#pragma once

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// Empties the combo and adds, in table order, each named dance offered for
// segment type "C" or "D" (any other type: offered for either), with its
// letter as item data; then " " with a blank. 1.
int FillCompulsoryDanceCombo(ui::Window* dialog, int id, char segmentType);

}  // namespace skx::setup
