/*
 * Hands out registration numbers and fills the codes that go with them. The highest number in use
 * for a kind, or the start of its INI range, seeds a counter; the entries or the event officials
 * are then walked, and each person is read by id, filled in memory and written back. A number
 * already present is kept throughout, so a second run renumbers nobody. The test data function
 * walks the person table itself and needs no counter.
 */
#include "setup/registration/registration_numbers.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "setup/persons/person_olympic.h"
#include "setup/persons/person_services.h"
#include "setup/registration/person_kind.h"
#include "setup/rows/rows_by_key.h"

namespace skx::setup {
namespace {

constexpr const char* kRangeSection = "CRSRange";
constexpr size_t kFederationIdWidth = 16;

// The [CRSRange] key of the kind; null for a kind without range.
const char* RangeKey(const char* type, const char* function) {
  // Couples and skating teams share one range whatever their function text is, while a person must
  // match on both texts.
  if (std::strcmp(type, "PER") == 0 && std::strcmp(function, "CMP") == 0) return "StartCompetitors";
  if (std::strcmp(type, "PER") == 0 && std::strcmp(function, "JDG") == 0) return "StartOfficials";
  if (std::strcmp(type, "COU") == 0 || std::strcmp(type, "PTS") == 0) return "StartTeams";
  return nullptr;
}

// The value of a decimal text with optional blanks around it; false for an
// empty text or one with anything else in it.
bool ReadNumber(const char* text, int32_t* value) {
  while (*text == ' ') ++text;
  // A sign is refused along with other characters, so a value read here is never negative and
  // cannot be mistaken for the -1 that reports failure.
  if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
  long long number = 0;
  for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
    number = number * 10 + (*text - '0');
    // Tested after every digit, so the wider type cannot overflow however long the text is:
    // 2147483647 passes, 2147483648 is refused.
    if (number > INT32_MAX) return false;
  }
  while (*text == ' ') ++text;
  if (*text != '\0') return false;
  *value = static_cast<int32_t>(number);
  return true;
}

int32_t RangeStart(const char* type, const char* function) {
  const char* key = RangeKey(type, function);
  if (key == nullptr) return 0;
  const std::string text = os::IniReadString(IniFilePath, kRangeSection, key, "");
  int32_t start = 0;
  // A missing key and a text that is not a number both give 0, so numbering then starts at 1
  // unless higher numbers are in use.
  return ReadNumber(text.c_str(), &start) ? start : 0;
}

void SetNumber(store::PctRecord* person, int32_t number) {
  std::snprintf(person->PCT_REGNUM, sizeof person->PCT_REGNUM, "%ld", static_cast<long>(number));
}

// Status 'A' for a person without one (a blank field reads as a zero byte)
// and the nation as organisation code when it has none; both are kept where
// they are set.
void FillStatusAndOrganisation(store::PctRecord* person) {
  if (person->PCT_ACCSTA == ' ' || person->PCT_ACCSTA == '\0') person->PCT_ACCSTA = 'A';
  if (person->PCT_ORGID[0] == '\0') CopyText(person->PCT_ORGID, person->PCT_NAT);
}

void FillFederationId(store::PctRecord* person) {
  // Made anew on each call and cut to 16 characters, so an earlier federation id is replaced,
  // unlike the organisation code.
  CopyText(person->PCT_FEDID,
           MakeAccreditationId(person->PCT_EXTDT).substr(0, kFederationIdWidth).c_str());
}

void FillIocId(store::PctRecord* person) {
  MakeIocId(person->PCT_NAT, person->PCT_GENDER, person->PCT_BDAY, person->PCT_IOCID);
}

// Reads the partner, numbers it from the counter and writes it; a partner id
// that names no person changes nothing and uses no number.
void NumberPartner(int32_t partnerId, int32_t* next) {
  if (partnerId <= 0) return;
  auto partner = std::make_unique<store::PctRecord>();
  if (store::PctAccess(partnerId, store::ACCESS_READ, partner.get()) < 0) return;
  // The counter moves before its use because it holds the last number handed out. It moves on even
  // when the partner already has a number and leaves the new one unused.
  FillCrsPersonFields(partner.get(), ++*next);
  (void)store::PctAccess(partnerId, store::ACCESS_WRITE, partner.get());
}

}  // namespace

int32_t HighestRegistrationNumber(const char* type, const char* function) {
  std::vector<store::PctRecord> persons;
  if (ReadAllRows(store::PctTable, "PCT_ID", store::PctAccess, persons) < 0) return -1;
  // Starting from the range start makes it the lower bound. With a start of 5000, numbers 4990 and
  // 5003 give 5003, so 5004 is handed out next; with no numbers in use the first is 5001.
  int32_t highest = RangeStart(type, function);
  for (const store::PctRecord& person : persons) {
    int32_t number = 0;
    if (IsPersonKind(person, type, function) && ReadNumber(person.PCT_REGNUM, &number) &&
        number > highest)
      highest = number;
  }
  return highest;
}

int FillCrsPersonFields(store::PctRecord* person, int32_t number) {
  if (person->PCT_REGNUM[0] == '\0') SetNumber(person, number);
  FillStatusAndOrganisation(person);
  // The birth date length is checked here because the code is built from it; with any other length
  // the old code stays.
  if (IsSingleCompetitor(*person) && std::strlen(person->PCT_BDAY) == 8) FillIocId(person);
  FillFederationId(person);
  return 0;
}

int SetRegistrationNumbers(const char* type, const char* function) {
  std::vector<store::ParRecord> entries;
  if (ReadAllRows(store::ParTable, "PAR_ID", store::ParAccess, entries) < 0) return -1;
  int32_t next = HighestRegistrationNumber(type, function);
  // Partners of couples are single competitors, so they need a counter of their own beside that of
  // the couples.
  int32_t partnerNext = HighestRegistrationNumber("PER", "CMP");
  if (next < 0 || partnerNext < 0) return -1;
  auto person = std::make_unique<store::PctRecord>();
  for (const store::ParRecord& entry : entries) {
    // Read afresh for each entry, so a person met again shows the number written the first time.
    // From 5003, a person with two entries gets 5004 and uses up 5005 unseen, and the next person
    // gets 5006.
    if (store::PctAccess(entry.PCT_ID, store::ACCESS_READ, person.get()) < 0) continue;
    if (!IsPersonKind(*person, type, function)) continue;
    FillCrsPersonFields(person.get(), ++next);
    (void)store::PctAccess(entry.PCT_ID, store::ACCESS_WRITE, person.get());
    if (std::strcmp(person->PCT_TYPE, "COU") == 0) {
      NumberPartner(person->PCT_PCTID, &partnerNext);
      NumberPartner(person->PCT_PPCTID, &partnerNext);
    }
  }
  return 0;
}

int SetOfficialRegistrationNumbers(const char* type, const char* function) {
  std::vector<store::OpeRecord> officials;
  if (ReadAllRows(store::OpeTable, "OPE_ID", store::OpeAccess, officials) < 0) return -1;
  int32_t next = HighestRegistrationNumber(type, function);
  if (next < 0) return -1;
  auto person = std::make_unique<store::PctRecord>();
  for (const store::OpeRecord& official : officials) {
    if (store::PctAccess(official.PCT_ID, store::ACCESS_READ, person.get()) < 0) continue;
    if (!IsPersonKind(*person, type, function)) continue;
    // The counter sits inside the test, so an official met twice leaves no gap: after 5003 the
    // first gets 5004 and the next person 5005.
    if (person->PCT_REGNUM[0] == '\0') SetNumber(person.get(), ++next);
    FillStatusAndOrganisation(person.get());
    (void)store::PctAccess(official.PCT_ID, store::ACCESS_WRITE, person.get());
  }
  return 0;
}

int SetTestCrsData(const char* type, const char* function) {
  std::vector<store::PctRecord> persons;
  if (ReadAllRows(store::PctTable, "PCT_ID", store::PctAccess, persons) < 0) return -1;
  for (store::PctRecord& person : persons) {
    if (!IsPersonKind(person, type, function) || person.PCT_REGNUM[0] == '\0') continue;
    FillStatusAndOrganisation(&person);
    // Unlike the regular filling, there is no test of the birth date length, so an existing code
    // is replaced whatever the date holds.
    if (IsSingleCompetitor(person)) FillIocId(&person);
    FillFederationId(&person);
    (void)store::PctAccess(person.PCT_ID, store::ACCESS_WRITE, &person);
  }
  return 0;
}

}  // namespace skx::setup
