// The anonymous judges' order of a segment or performance: a text of 15
// letters in which the letter at position p names the judge slot ('a' =
// slot 0) whose marks print at position p; the grave accent (the character
// before 'a') marks a position without judge.
#pragma once

#include <cstdint>

namespace skx::outputs {

// For a category with anonymous judges (CAT_ANOJDG 1) and a loaded panel
// (JudgeCount n > 0): an empty text gets a random order of the letters 'a'
// .. 'a'+n-1 at positions 0..n-1, its own letter at n..13 and the grave
// accent at 14, and the result is 1; a text that holds an order stays as it
// is (0). Otherwise the text becomes 'a'..'n' and the grave accent (0).
// The text has room for 15 letters and the terminating zero.
int32_t DrawAnonymousSeatOrder(char* order);

// The clock (whole seconds) and random numbers of the draw. The generator
// is seeded again only when the clock moved on since the last seeding, so
// draws within one second continue one sequence. Null restores the system
// clock and the built-in generator.
void SetSeatOrderRandomness(int64_t (*clockSeconds)(), void (*seed)(uint32_t), uint32_t (*next)());

}  // namespace skx::outputs
