// Stand-in for the Olympic result files: the commands the menu starts over
// the current event. Every call is only logged.
#pragma once

#include <cstdint>
#include <string>

#include "core/store/records.h"

namespace skx::olympic {

void SetInternalIdToAccreditationId();
void SetOrisDataForAll();
void SetRscCodesForCompetition();
void SetFederationIdToAccreditationId();
// The ORIS data of every official of the event.
void SetOfficialsOrisData(int32_t eventId);
// The accreditation id "QEVFS%08ld" of a numeric text (empty for an empty
// text): logged, and made as the Olympic files will make it, so that the
// person dialog's "Gen." gives its real result meanwhile.
std::string MakeAccreditationId(const char* number);

}  // namespace skx::olympic
