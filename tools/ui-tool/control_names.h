// Controls named in a script by what the user sees instead of their ids: a
// button's or box's caption ("1st Score", "&Next" read as "Next"), or for a
// control without one (an edit, a list) the caption of the static text that
// stands right before it in the dialog's template ("Judge No. 1").
#pragma once

#include <string>

namespace skx::ui {
struct Window;
}

namespace ui_tool {

// The id the word names in the window: the number itself, else the first
// control in template order whose caption (the window's current caption of
// buttons, or the template's) or label is the word (Windows-1252, mnemonic
// '&' ignored); -1 when none is.
int ControlId(skx::ui::Window* window, const std::string& word);

}  // namespace ui_tool
