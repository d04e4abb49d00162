/*
 * Rewrites identifier fields of persons, events, categories and segments in bulk. The commands
 * walk a table or the officials' index, build each id with the text helpers, copy it into the
 * record and write the record back through the accessors. A visitor works on a copy of the person,
 * so its changes last only if it writes them. The walks share the table's position and selected
 * order with the accessors, so the entry and category walks restore both before moving on. The
 * three commands for persons handle the officials last.
 */
#include "olympic/accreditation_ids.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/code_tables.h"
#include "core/util/text_copy.h"
#include "platform/xbase/table.h"
#include "shared/codes/result_codes.h"

namespace skx::olympic {

namespace {

// Limits the source text before its prefix is stripped, so prefix characters use up part of the
// 20.
constexpr size_t kAccreditationIdChars = 20;
// Every person's main function.
constexpr const char* kMainFunction = "AA01";
// The competition types whose judges belong to the federation itself.
constexpr std::string_view kFederationEventTypes = "WEFJO";
// This one, '5' and '9' are compared with OPE_TYPE. '6' and 'a' serve only to look up the second
// function code of a specialist and a referee.
constexpr char kJudgeFunction = '8';
constexpr char kSpecialistFunction = '5';
constexpr char kAssistantSpecialistFunction = '6';
constexpr char kReferee = '9';
constexpr char kRefereeAssistant = 'a';

// The text goes through "%s", so a percent sign in it is not taken as a format.
void Log(const char* text) { LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s", text); }

// Copies the value into the field; a value too long for it is cut there
// and the cut is logged.
template <size_t N>
void SetField(char (&field)[N], const std::string& value, const char* name,
              const store::PctRecord& person) {
  // N includes the terminating zero: a field of 21 takes 20 characters, and a value of 20 passes
  // without a log entry.
  if (value.size() > N - 1) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
               "Accreditation: %s \"%s\" of person %d cut to %zu characters", name, value.c_str(),
               static_cast<int>(person.PCT_ID), N - 1);
  }
  CopyTextN(field, N, value.c_str(), N - 1);
}

void MarkAccredited(store::PctRecord& person) {
  // Status 'C' is kept; any other status becomes 'A'.
  if (person.PCT_ACCSTA != 'C') person.PCT_ACCSTA = 'A';
}

bool ReadPerson(int32_t id, store::PctRecord& person) {
  person = store::PctRecord{};
  // Ids of zero or below are refused before the accessor is called. The walks pass -1 to mean the
  // current row, so an unset or negative partner id must not get that far. The record was cleared
  // first, so no data of an earlier person remains in it.
  return id > 0 && store::PctAccess(id, store::ACCESS_READ, &person) == 0;
}

void WritePerson(store::PctRecord& person) {
  (void)store::PctAccess(person.PCT_ID, store::ACCESS_WRITE, &person);
}

// PCT_REGNUM from the federation id (or the external data when that is
// empty), and the federation id made the same.
void TakeFederationId(store::PctRecord& person) {
  // PCT_REGNUM must be filled first, because PCT_FEDID is its source and is overwritten next. With
  // PCT_FEDID "QEVFS00001234" both fields end as "1234".
  SetField(person.PCT_REGNUM, StripAccreditationPrefix(person.PCT_FEDID, person.PCT_EXTDT),
           "PCT_REGNUM", person);
  SetField(person.PCT_FEDID, person.PCT_REGNUM, "PCT_FEDID", person);
}

// Calls visit for every person of the event's officials, in the order of
// their short names.
template <typename Visit>
void ForEachOfficialPerson(int32_t eventId, Visit visit) {
  xbase::Table* rows = store::OpeTable;
  if (rows == nullptr) return;
  char key[16];
  // The event id is right-aligned in eight places to form the search key, so 123 becomes five
  // blanks and "123".
  std::snprintf(key, sizeof key, "%8d", static_cast<int>(eventId));
  if (store::SeekByTagKey(rows, "EVTSNAM", "EVT_ID", "=", key, nullptr, nullptr, nullptr) >= 0) {
    for (; !rows->Eof(); rows->Skip(1)) {
      store::OpeRecord official{};
      if (store::OpeAccess(-1, store::ACCESS_READ, &official) != 0) continue;
      // The index keeps the rows of one event together, so the first row of another event ends the
      // walk.
      if (official.EVT_ID != eventId) break;
      // Read afresh for each official row. A person with two rows is visited twice, and the second
      // visit sees what the first one wrote.
      store::PctRecord person{};
      if (!ReadPerson(official.PCT_ID, person)) continue;
      visit(official, person);
    }
  }
  (void)store::SelectTag(rows, "OPE_ID");
}

// Calls visit(entry, category type, person) for every entry of the loaded
// event whose category and person exist.
template <typename Visit>
void ForEachEventEntry(Visit visit) {
  xbase::Table* rows = store::ParTable;
  if (rows == nullptr || store::SelectTag(rows, "PAR_ID") != 0) return;
  const int32_t eventId = block::Live->LoadedEventId;
  for (rows->Top(); !rows->Eof(); rows->Skip(1)) {
    store::ParRecord entry{};
    if (store::ParAccess(-1, store::ACCESS_READ, &entry) != 0) continue;
    // The event is checked through the entry's category. Entries of other events, or with an
    // unreadable category, are passed over.
    store::CatRecord category{};
    if (store::CatAccess(entry.CAT_ID, store::ACCESS_READ, &category) != 0 ||
        category.EVT_ID != eventId)
      continue;
    store::PctRecord person{};
    if (!ReadPerson(entry.PCT_ID, person)) continue;
    visit(category.CAT_TYPE, person);
    // The walk goes on from this entry, whatever the visit read.
    (void)store::SelectTag(rows, "PAR_ID");
    (void)store::ParAccess(entry.PAR_ID, store::ACCESS_READ, &entry);
  }
}

bool IsCouple(const store::PctRecord& person) { return std::strcmp(person.PCT_TYPE, "COU") == 0; }

}  // namespace

std::string MakeAccreditationId(const char* text) {
  // Example: " -0042" loses the blank, the sign and the leading zeros, leaving "42". It is then
  // padded to seven places and gives "QEVFS-0000042".
  if (text == nullptr) return {};
  // The digits are taken as text, so an id of any length keeps its own digits.
  std::string_view rest(text);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())))
    rest.remove_prefix(1);
  bool negative = false;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    negative = rest.front() == '-';
    // One sign at most is taken, so "--5" has no digit at this point and gives an empty text.
    rest.remove_prefix(1);
  }
  // Counting stops at the first character that is not a digit, so "12ab" counts as 12 and gives
  // "QEVFS00000012".
  size_t digits = 0;
  while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
  if (digits == 0) return {};
  // Stored zeros are dropped before padding, so "12" and "0012" give the same id. The last digit
  // always stays, which turns "000" into "0" and not into nothing.
  std::string_view number = rest.substr(0, digits);
  while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
  // Minus zero is written as plain zero, with all eight places for digits.
  if (number == "0") negative = false;
  // Eight places at least, the sign among them.
  const size_t places = negative ? 7 : 8;
  std::string id = "QEVFS";
  if (negative) id += '-';
  if (number.size() < places) id.append(places - number.size(), '0');
  id += number;
  return id;
}

std::string StripAccreditationPrefix(const char* text, const char* fallback) {
  // The fallback is returned as it stands, neither stripped nor shortened; a null fallback gives
  // an empty text.
  if (text == nullptr || text[0] == '\0') return fallback != nullptr ? fallback : "";
  std::string_view rest(text);
  rest = rest.substr(0, kAccreditationIdChars);
  // Each character's run is removed once, in this order, so "QEVFS00012" becomes "12" but "SQ12"
  // only "Q12". A text made up of the prefix and zeros ends empty; the fallback is not used for
  // it.
  for (const char letter : {'Q', 'E', 'V', 'F', 'S', '0'}) {
    while (!rest.empty() && rest.front() == letter) rest.remove_prefix(1);
  }
  return std::string(rest);
}

std::string InternalAccreditationId(const store::PctRecord& person, char categoryType) {
  const std::string number = std::to_string(person.PCT_ID);
  // The category type matters only for couples. A couple with id 57 and nation "CAN" gets
  // "FSKXPAIRS---CAN57" in a 'P' category, and the bare "57" in a category that is neither 'P' nor
  // 'D'.
  if (IsCouple(person)) {
    if (categoryType == 'P') return "FSKXPAIRS---" + std::string(person.PCT_NAT) + number;
    if (categoryType == 'D') return "FSKXICEDANCE" + std::string(person.PCT_NAT) + number;
    return number;
  }
  if (std::strcmp(person.PCT_TYPE, "TEA") == 0)
    return "FSKXTEAM----" + std::string(person.PCT_NAT) + number;
  return number;
}

std::string OrisPersonCode(const store::PctRecord& person) {
  const std::string_view birth(person.PCT_BDAY);
  // substr throws when the start lies beyond the end, so a short birth date has to be caught here.
  // Its missing parts are left out and the code becomes shorter.
  auto part = [&birth](size_t at, size_t count) {
    return at < birth.size() ? std::string(birth.substr(at, count)) : std::string();
  };
  // The birth date is read as year, month, day and written in reverse: "19870503" with nation
  // "CAN" and gender 'M' gives "FSCAN10305198701". Any gender other than 'M' gives the digit 2.
  return "FS" + std::string(std::string_view(person.PCT_NAT).substr(0, 3)) +
         (person.PCT_GENDER == 'M' ? "1" : "2") + part(6, 2) + part(4, 2) + part(0, 4) + "01";
}

void SetOrisDataForAll() {
  Log("Start set ORIS data");
  xbase::Table* rows = store::PctTable;
  if (rows != nullptr && store::SelectTag(rows, "PCT_ID") == 0) {
    // Covers the whole person table, not just the loaded event. The walk follows PCT_ID, which the
    // loop does not change, so writing a row does not move it in the order.
    for (rows->Top(); !rows->Eof(); rows->Skip(1)) {
      store::PctRecord person{};
      if (store::PctAccess(-1, store::ACCESS_READ, &person) != 0) continue;
      MarkAccredited(person);
      person.PCT_CURFLG = 1;
      // The previous federation id is replaced in any case; it becomes empty when PCT_EXTDT does
      // not start with a number.
      SetField(person.PCT_FEDID, MakeAccreditationId(person.PCT_EXTDT), "PCT_FEDID", person);
      CopyText(person.PCT_ORGID, person.PCT_NAT);
      CopyText(person.PCT_MFUNID, kMainFunction);
      (void)store::PctAccess(-1, store::ACCESS_WRITE, &person);
    }
  }
  // Has to follow the walk above, which gives everyone their nation and the main function "AA01".
  // For officials both are set again here by their role.
  SetOfficialsOrisData(block::Live->LoadedEventId);
  Log("Finished set ORIS data");
}

void SetOfficialsOrisData(int32_t eventId) {
  store::EvtRecord event{};
  (void)store::EvtAccess(eventId, store::ACCESS_READ, &event);
  // An event without competition type is none of the federation's types.
  const char type = event.EVT_CMPTYP;
  const bool federationEvent =
      type != '\0' && type != ' ' && kFederationEventTypes.find(type) != std::string_view::npos;
  // With several rows for one person, the main function of the last row visited stays. A second
  // function set by an earlier row survives unless a later one replaces it.
  ForEachOfficialPerson(eventId, [&](const store::OpeRecord& official, store::PctRecord& person) {
    CopyText(person.PCT_MFUNID, OfficialFunctionCode(official.OPE_TYPE));
    // Only referees and specialists get a second function here. For other officials PCT_OFUNID
    // keeps what it held.
    if (official.OPE_TYPE == kReferee)
      CopyText(person.PCT_OFUNID, OfficialFunctionCode(kRefereeAssistant));
    if (official.OPE_TYPE == kSpecialistFunction)
      CopyText(person.PCT_OFUNID, OfficialFunctionCode(kAssistantSpecialistFunction));
    // A judge at an event outside the federation's types stands for the nation. Other officials,
    // and judges at the federation's own events, belong to "QEV".
    if (!federationEvent && official.OPE_TYPE == kJudgeFunction) {
      CopyText(person.PCT_ORGID, person.PCT_NAT);
    } else {
      CopyText(person.PCT_ORGID, "QEV");
    }
    MarkAccredited(person);
    SetField(person.PCT_FEDID, MakeAccreditationId(person.PCT_EXTDT), "PCT_FEDID", person);
    // Needs competition type 'O' and a birth date, since the date forms the middle of the code.
    // Otherwise PCT_IOCID stays as it was.
    if (type == 'O' && person.PCT_BDAY[0] != '\0')
      SetField(person.PCT_IOCID, OrisPersonCode(person), "PCT_IOCID", person);
    person.PCT_COMPOF = 'b';
    WritePerson(person);
  });
}

void SetOfficialsAccreditationIds(int32_t eventId, int source) {
  ForEachOfficialPerson(eventId, [&](const store::OpeRecord&, store::PctRecord& person) {
    // Source 1 rewrites both PCT_REGNUM and PCT_FEDID. Any other value puts the plain PCT_ID into
    // PCT_REGNUM and leaves the federation id alone.
    if (source == 1) {
      TakeFederationId(person);
    } else {
      SetField(person.PCT_REGNUM, std::to_string(person.PCT_ID), "PCT_REGNUM", person);
    }
    WritePerson(person);
  });
}

void SetFederationIdToAccreditationId() {
  Log("Start set Federation ID to Accreditation ID");
  ForEachEventEntry([](char, store::PctRecord& person) {
    TakeFederationId(person);
    if (IsCouple(person)) {
      // A couple is a person record of its own that points to two partners. Their records are
      // changed and written separately, and a partner id that is zero or cannot be read is
      // skipped.
      for (const int32_t partnerId : {person.PCT_PCTID, person.PCT_PPCTID}) {
        store::PctRecord partner{};
        if (!ReadPerson(partnerId, partner)) continue;
        TakeFederationId(partner);
        WritePerson(partner);
      }
    }
    WritePerson(person);
  });
  SetOfficialsAccreditationIds(block::Live->LoadedEventId, 1);
  Log("Finished set Federation ID to Accreditation ID");
}

void SetInternalIdToAccreditationId() {
  Log("Start set Internal ID to Accreditation ID");
  ForEachEventEntry([](char categoryType, store::PctRecord& person) {
    if (IsCouple(person)) {
      for (const int32_t partnerId : {person.PCT_PCTID, person.PCT_PPCTID}) {
        store::PctRecord partner{};
        if (!ReadPerson(partnerId, partner)) continue;
        // Partners get their bare number; only the couple's own record below gets the prefixed
        // form. For a pairs couple 57 with partners 55 and 56, the partners receive "55" and "56".
        SetField(partner.PCT_REGNUM, std::to_string(partner.PCT_ID), "PCT_REGNUM", partner);
        WritePerson(partner);
      }
    }
    // The prefixed id can be longer than a bare number; SetField cuts it to the field and logs the
    // cut.
    SetField(person.PCT_REGNUM, InternalAccreditationId(person, categoryType), "PCT_REGNUM",
             person);
    WritePerson(person);
  });
  SetOfficialsAccreditationIds(block::Live->LoadedEventId, 0);
  Log("Finished set Internal ID to Accreditation ID");
}

void SetRscCodesForCompetition() {
  Log("Start set RSC codes");
  const int32_t eventId = block::Live->LoadedEventId;
  store::EvtRecord event{};
  if (store::EvtAccess(eventId, store::ACCESS_READ, &event) == 0) {
    // The last argument selects the level of the code: event here, category and unit in the loops
    // below.
    CopyText(event.EVT_EXTDT, feeds::MakeRscCode(&event, block::LoadedCategory,
                                                 block::CurrentSegment, feeds::CODE_EVENT)
                                  .c_str());
    (void)store::EvtAccess(eventId, store::ACCESS_WRITE, &event);
  }
  xbase::Table* categories = store::CatTable;
  if (categories != nullptr && store::SelectTag(categories, "CAT_ID") == 0) {
    for (categories->Top(); !categories->Eof(); categories->Skip(1)) {
      store::CatRecord category{};
      // The table holds the categories of other events too; these keep their codes.
      if (store::CatAccess(-1, store::ACCESS_READ, &category) != 0 || category.EVT_ID != eventId)
        continue;
      // Set before the segment loop, so the category record passed on for the segments already
      // carries its new code.
      CopyText(category.CAT_EXTDT,
               feeds::MakeRscCode(&event, &category, block::CurrentSegment, feeds::CODE_CATEGORY)
                   .c_str());
      (void)store::CatAccess(category.CAT_ID, store::ACCESS_WRITE, &category);
      xbase::Table* segments = store::ScpTable;
      if (segments != nullptr && store::SelectTag(segments, "SCP_ID") == 0) {
        // The segment table is walked from the top for each category of the event, and rows of
        // other categories are passed over. Each match is written under its own SCP_ID.
        for (segments->Top(); !segments->Eof(); segments->Skip(1)) {
          store::ScpRecord segment{};
          if (store::ScpAccess(-1, store::ACCESS_READ, &segment) != 0 ||
              segment.CAT_ID != category.CAT_ID)
            continue;
          CopyText(segment.SCP_EXTDT,
                   feeds::MakeRscCode(&event, &category, &segment, feeds::CODE_UNIT).c_str());
          (void)store::ScpAccess(segment.SCP_ID, store::ACCESS_WRITE, &segment);
        }
      }
      // The category walk goes on from this category.
      (void)store::SelectTag(categories, "CAT_ID");
      (void)store::CatAccess(category.CAT_ID, store::ACCESS_READ, &category);
    }
  }
  Log("Finished set RSC codes");
}

}  // namespace skx::olympic
