/*
 * Defines the shared choice and the caption, which starts empty.
 */
#include "setup/selection/selection_state.h"

namespace skx::setup {

SelectionState Selection;
char SelectionCaption[SELECTION_CAPTION_SIZE];

}  // namespace skx::setup
