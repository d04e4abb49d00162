#include "program/standins/olympic_standin.h"

#include "program/standins/standin_calls.h"

namespace skx::olympic {

using standins::RecordStandInCall;

void SetInternalIdToAccreditationId() { RecordStandInCall("SetInternalIdToAccreditationId"); }
void SetOrisDataForAll() { RecordStandInCall("SetOrisDataForAll"); }
void SetRscCodesForCompetition() { RecordStandInCall("SetRscCodesForCompetition"); }
void SetFederationIdToAccreditationId() { RecordStandInCall("SetFederationIdToAccreditationId"); }

}  // namespace skx::olympic
