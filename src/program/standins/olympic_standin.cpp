/*
 * Records the Olympic menu commands as text lines and changes no data; only the accreditation id
 * is really computed, from its argument alone.
 */
#include "program/standins/olympic_standin.h"

#include <cstdio>
#include <cstdlib>

#include "program/standins/standin_calls.h"

namespace skx::olympic {

using standins::RecordStandInCall;

void SetInternalIdToAccreditationId() { RecordStandInCall("SetInternalIdToAccreditationId"); }
void SetOrisDataForAll() { RecordStandInCall("SetOrisDataForAll"); }
void SetRscCodesForCompetition() { RecordStandInCall("SetRscCodesForCompetition"); }
void SetFederationIdToAccreditationId() { RecordStandInCall("SetFederationIdToAccreditationId"); }
void SetOfficialsOrisData(int32_t eventId) {
  RecordStandInCall("SetOfficialsOrisData " + std::to_string(eventId));
}

// An empty text is still recorded before it gives an empty id; null is not accepted.
std::string MakeAccreditationId(const char* number) {
  RecordStandInCall(std::string("MakeAccreditationId ") + number);
  if (number[0] == '\0') return {};
  char id[32];
  // "123" gives "QEVFS00000123"; longer numbers widen the field.
  std::snprintf(id, sizeof id, "QEVFS%08ld", std::strtol(number, nullptr, 10));
  return id;
}

}  // namespace skx::olympic
