// Registration numbers, accreditation status, organisation code, IOC-style
// code and federation id of the persons, couples and officials who take
// part, handed out in bulk. Numbers continue after the highest number in use
// for the kind, or after the start of its range in the INI section
// [CRSRange] ("StartCompetitors", "StartOfficials", "StartTeams").
#pragma once

#include <cstdint>

namespace skx::store {
struct PctRecord;
}

namespace skx::setup {

// The highest registration number of the persons of this PCT_TYPE and
// PCT_AFUNCT, at least the start of the kind's range (0 without one); rows
// whose number is empty or not a number count for nothing. -1 when PCT has no
// tag "PCT_ID".
[[nodiscard]] int32_t HighestRegistrationNumber(const char* type, const char* function);

// Fills the record in memory: an empty registration number becomes number,
// accreditation status ' ' becomes 'A', an empty organisation code takes the
// nation, a single competitor with an eight-character birth date gets the
// IOC-style code, and the federation id is made from PCT_EXTDT. 0.
int FillCrsPersonFields(store::PctRecord* person, int32_t number);

// Numbers the persons of the kind met through the entries (PAR_ID order):
// each matching entry advances the counter, also where the person keeps the
// number it had. A couple's two partners draw from the single competitors'
// range. 0, or -1 when PAR has no tag "PAR_ID" (nothing is written).
[[nodiscard]] int SetRegistrationNumbers(const char* type, const char* function);

// Numbers the persons of the kind met through the event officials (OPE_ID
// order); only a person without number advances the counter. 0, or -1 when
// OPE has no tag "OPE_ID" (nothing is written).
[[nodiscard]] int SetOfficialRegistrationNumbers(const char* type, const char* function);

// Test data for every numbered person of the kind: status 'A', organisation
// code, the IOC-style code of a single competitor from whatever birth date it
// has, and the federation id. No number is handed out. 0, or -1 when PCT has
// no tag "PCT_ID".
[[nodiscard]] int SetTestCrsData(const char* type, const char* function);

}  // namespace skx::setup
