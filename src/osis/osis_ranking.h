// The best-scores ranking message: the ten highest personal-best totals
// stored for the loaded category's type (single persons of its gender only),
// for a scoreboard's table of the ten best.
#pragma once

namespace skx::osis {

class OsisDom;

// Builds the message in dom (a fresh document) from the stored bests.
void BuildOsisRanking(OsisDom& dom);

// Builds and sends it as a Part 1 message. 0.
int SendOsisRanking();

}  // namespace skx::osis
