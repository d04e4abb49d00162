// The edit dialog of one entry of a category (PAR_DLG): who skates, the
// status, nation, clubs, entry number, group, world standing and draw group.
// The participants list opens it on its record and writes the row after OK.
#pragma once

#include <cstdint>

namespace skx::store {
struct CatRecord;
struct ParRecord;
}  // namespace skx::store
namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int PARTICIPANT_STATUS_ID = 2257;
inline constexpr int PARTICIPANT_PERSON_ID = 2319;
inline constexpr int PARTICIPANT_CLUB_ID = 2470;
inline constexpr int PARTICIPANT_SECOND_CLUB_ID = 2471;
inline constexpr int PARTICIPANT_NATION_ID = 2472;
inline constexpr int PARTICIPANT_ENTRY_NUMBER_ID = 2324;
inline constexpr int PARTICIPANT_GROUP_ID = 2473;
inline constexpr int PARTICIPANT_MEMBERS_ID = 2474;
inline constexpr int PARTICIPANT_WORLD_RANK_ID = 8028;
inline constexpr int PARTICIPANT_RANDOM_RANK_ID = 8029;
inline constexpr int PARTICIPANT_POINTS_ID = 8030;
inline constexpr int PARTICIPANT_DRAW_GROUP_ID = 2313;

// What the dialog is opened on: the entry and its category, whose type
// decides the person search and the draw-group texts.
struct ParticipantEdit {
  store::ParRecord* entry;
  const store::CatRecord* category;
};

// Runs PAR_DLG modally over the main window: 1 (OK, entry updated) or 2.
int EditParticipant(store::ParRecord* entry, const store::CatRecord& category);

// PAR_CSNAM of an entry from its two clubs' short names: the first five
// characters of the first club's, then "/" and the second's when a second
// club is set and differs from the first.
void ParticipantClubShortName(int32_t club, int32_t secondClub, char shortName[12]);

intptr_t ParticipantDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                               intptr_t lParam);

}  // namespace skx::setup
