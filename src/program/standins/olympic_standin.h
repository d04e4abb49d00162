// Stand-in for the Olympic result files: the commands the menu starts over
// the current event. Every call is only logged.
#pragma once

namespace skx::olympic {

void SetInternalIdToAccreditationId();
void SetOrisDataForAll();
void SetRscCodesForCompetition();
void SetFederationIdToAccreditationId();

}  // namespace skx::olympic
