// The qualification mark of a team entry, set by hand or handed back to the
// automatic qualification, and "Final Not Reached" for every team without
// the mark.
#pragma once

#include <cstdint>

namespace skx::setup {

enum class QualificationMark { Set, Reset, Automatic };

// Set: CTE_QUALIF "X"; Reset: blank; Automatic: the mark stays. Set and Reset
// make the mark manual (CTE_MODE 1), Automatic hands it back (0). The row is
// written, and the team entries of the loaded segment with the same CTE_ID
// take both values, so the running segment sees the mark at once. False when
// the team entry cannot be read.
bool ChangeQualificationMark(int32_t teamEntryId, QualificationMark mark);

// Every team entry of the table (of every team competition) whose mark is
// blank gets the status "N", passed on to its members with cascade.
void SetFinalNotReachedWithoutMark(bool cascade);

}  // namespace skx::setup
