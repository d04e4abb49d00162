// The counts that every part of the program shares: the elements of a program,
// the program components, the deduction slots and the judges of a panel. The
// records, the tables' fields and the judges' system lines are laid out for
// these numbers, so they are fixed; loops and checks use the names.
#pragma once

namespace skx {

// Elements of one program (PRF_E01 to PRF_E20).
inline constexpr int PROGRAM_ELEMENTS = 20;

// Program components (PRF_C01 to PRF_C10).
inline constexpr int PROGRAM_COMPONENTS = 10;

// Deduction slots of a performance (PRF_DED01 to PRF_DED17).
inline constexpr int DEDUCTION_SLOTS = 17;

// Judges' seats of a segment's panel (SCP_JID01 to SCP_JID14).
inline constexpr int JUDGE_SEATS = 14;

// Seats of a segment's panel of officials (SCP_JID01 to SCP_JID22): the
// judges, the coordinator, the referee, the technical panel and the
// operators.
inline constexpr int PANEL_SEATS = 22;

// Judges' mark columns of a performance: one per judge's seat, then the
// referee's (PRF_EnnJ01 to PRF_EnnJ15).
inline constexpr int JUDGE_SLOTS = 15;
inline constexpr int REFEREE_COLUMN = 14;

// The referee's seat among the segment's official seats (SCP_JID16).
inline constexpr int REFEREE_SEAT = 15;

}  // namespace skx
