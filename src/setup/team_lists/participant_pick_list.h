// The pick list of the team-member list ("List of Participants"): every
// entry of the event's categories that belong to a team competition.
#pragma once

#include <cstdint>
#include <string>

namespace skx::store {
struct ParRecord;
struct CatRecord;
}  // namespace skx::store
namespace skx::ui {
struct Window;
}

namespace skx::setup {

// "<NOC> <name>\t<category> (<type>[ - <gender>])" of an entry, at most 127
// characters; "Competitor not found" when its person cannot be read.
std::string ParticipantPickLine(const store::ParRecord& entry, const store::CatRecord& category);

// Lists the entries of the event's team categories; the line of the
// preselected entry (the first entry when none is given) is selected.
void FillParticipantPickList(ui::Window* dialog, int32_t eventId, int32_t preselection);

// Runs the pick list modally over the main window: the PAR_ID chosen with
// Select (or a double click), -1 for Cancel or when nothing is selected.
int32_t PickTeamParticipant(int32_t eventId, int32_t preselection);

}  // namespace skx::setup
