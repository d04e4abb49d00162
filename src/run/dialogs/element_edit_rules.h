// What the element dialogs make of the fields the operator typed: codes,
// time codes, halves and confirmation marks of the executed elements, the
// cascade of the "2nd Half" boxes and the element deduction values.
#pragma once

#include <cstdint>
#include <string>

#include "core/block/live_score_record.h"
#include "core/util/competition_counts.h"

namespace skx::run {

// The slot of an element's deduction sum (after D01-D10 and its own).
inline constexpr int ELEMENT_DEDUCTION_SUM = 11;
// The element deduction dialog shows the first four values.
inline constexpr int SHOWN_ELEMENT_DEDUCTIONS = 4;

// Checking the box of element `element` (0-19) checks every box after it;
// unchecking changes no other box. `checked` holds the boxes after the click.
void CascadeSecondHalf(bool (&checked)[PROGRAM_ELEMENTS], int element);

// The code as it is saved by "Save + Check": each part rewritten as its
// short code, or the code as typed when any part has none ("***").
std::string CheckedElementCode(const std::string& typed, const std::string& shortCode);

// ' ' for an empty code or a single blank, 'X' otherwise.
char ElementConfirmationFor(const char* code);

// 0 for an empty code, 1 first half, 2 second half (a blank is a code).
int16_t ElementHalfFor(const char* code, bool secondHalf);

// The time code field as stored: four characters, a ':' in the second
// place read as '.'.
std::string StoredTimeCode(const std::string& field);

// The element deduction dialog's OK: the shown values become their absolute
// values, every value it does not show (D05-D10, the deduction the judges'
// system sent) stays, and the sum is counted again.
void ApplyShownElementDeductions(block::LiveScoreRecord& live, int element,
                                 const int16_t (&shown)[SHOWN_ELEMENT_DEDUCTIONS]);

}  // namespace skx::run
