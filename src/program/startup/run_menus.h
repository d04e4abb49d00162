// Greying of the commands that must not run while marks are entered.
#pragma once

namespace skx {

// 0 before a run starts: the commands of the run list are greyed, the
// output-menu items too except "Warmup Printer". 1 when the run window
// closes: the same commands are enabled again. Other commands keep their
// state.
void SetRunMenus(int enable);

}  // namespace skx
