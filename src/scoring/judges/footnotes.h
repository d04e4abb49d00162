// The footnotes of a judges' scores row: one letter for each kind of mark
// that an executed element carries in its code or in its information text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

// Bit (letter - 'A') of a footnote letter 'A' to 'Z'.
constexpr uint32_t FootnoteBit(char letter) { return uint32_t{1} << (letter - 'A'); }

// The footnotes that the 20 executed elements of a performance call for
// (every letter but P, which the deductions decide).
uint32_t ElementFootnotes(const store::CatRecord& category, const store::ScpRecord& segment,
                          const store::PrfRecord& performance);

// The letters of the set flags in alphabetical order, at most 15, into a
// buffer of `size` bytes (always terminated).
void FootnoteLetters(uint32_t flags, char* out, size_t size);

}  // namespace skx::scoring
