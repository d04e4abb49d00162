// The identifiers the Olympic result services know persons and units by:
// federation and accreditation ids, organisation and function codes, the
// ORIS person code of officials and the result-system codes of the event,
// its categories and segments, set in bulk over the loaded event. Every
// write goes through the record accessors, so the peer instance gets it.
//
// User-interface thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/store/records.h"

namespace skx::olympic {

// "QEVFS" and the number the text starts with (after blanks and a sign), at
// least eight places (the sign counts), its digits as they stand however
// many; empty for an empty text and for one that starts with no number.
std::string MakeAccreditationId(const char* text);

// The text without its leading Q, E, V, F, S and 0 runs (in that order),
// at most 20 characters; the fallback for an empty text.
std::string StripAccreditationPrefix(const char* text, const char* fallback);

// The internal accreditation id of an entry's person: its PCT_ID, prefixed
// for couples in pairs ('P') and ice dance ('D') categories and for teams.
// Not cut to the field.
std::string InternalAccreditationId(const store::PctRecord& person, char categoryType);

// "FS", nation, gender digit, birth day, month and year, "01".
std::string OrisPersonCode(const store::PctRecord& person);

// The commands of the main menu over the loaded event.
void SetInternalIdToAccreditationId();    // 40386
void SetOrisDataForAll();                 // 40387
void SetRscCodesForCompetition();         // 40388
void SetFederationIdToAccreditationId();  // 40389

// Function, organisation, accreditation and ORIS data of the event's
// officials (also the officials list's "Set Function ID").
void SetOfficialsOrisData(int32_t eventId);
// Accreditation ids of the event's officials: source 1 from the federation
// id, 0 the internal id.
void SetOfficialsAccreditationIds(int32_t eventId, int source);

}  // namespace skx::olympic
