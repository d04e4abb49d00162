// What the category result means for the entries still to come: who is sure
// of a qualifying place, and how many points each entry needs to reach the
// first three places.
#pragma once

namespace skx::scoring {

// PRF_QUALIF 'X' for the scored entries that can no longer be pushed out of
// the segment's SCP_QNUM qualifying places (and, under criterion 'C', for
// the best host entry when none qualified otherwise); ' ' for the rest. 0.
int MarkQualified();

// PRF_PNEED1-3: the points each entry needs to reach the totals of the
// first, second and third of the category order. 0.
int CalcPointsNeeded();

}  // namespace skx::scoring
