// The order of elements by short name, in which the element fingerprint
// lists them.
#pragma once

namespace skx::setup {

// Two slots of the element list: an element without short name after one
// with; otherwise the short names compared in upper case (so "3t" equals
// "3T"). -1, 0 or 1.
int CompareElementShortNames(int first, int second);

}  // namespace skx::setup
