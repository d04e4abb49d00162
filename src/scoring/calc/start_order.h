// The loaded entries in starting order.
#pragma once

namespace skx::scoring {

// StartOrder := the entry indexes 0..EntryCount-1 sorted by start number
// (entries without one last). 0.
int SortByStartNumber();

}  // namespace skx::scoring
