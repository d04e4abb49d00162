// The random draws of the setup (starting orders, random world ranks): whole
// numbers drawn uniformly from a range. The program's own source is a
// generator seeded once from the system's entropy, so two draws made in the
// same second differ, and it draws from the range without favouring any
// number. Tests put a source of their own in its place.
#pragma once

#include <cstdint>
#include <functional>

namespace skx {

// Returns a number in 0 .. bound - 1; called with bound 1 or more.
using DrawSource = std::function<uint32_t(uint32_t bound)>;

// A number in 0 .. bound - 1 from the current source; 0 when bound is 0.
uint32_t DrawBelow(uint32_t bound);

// Puts a source in place of the current one and returns the one it replaced;
// an empty source puts the program's own back.
DrawSource SetDrawSource(DrawSource source);

// A source that gives the same numbers on every run for the same seed.
DrawSource SeededDrawSource(uint64_t seed);

}  // namespace skx
