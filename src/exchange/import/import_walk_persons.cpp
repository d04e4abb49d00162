// The Person elements of the walk. What a Person is follows from the lists
// around it: an official of the segment's panel (Judges_List), a partner of
// the current participant (Team_Members), a club, official, athlete or team
// of a master-data list, a couple, or a partner or a partner's club of that
// couple.
#include <cstring>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/mappers.h"
#include "core/store/stored_text_notes.h"
#include "exchange/import/import_find_or_create.h"
#include "exchange/import/import_walk.h"

namespace skx::exchange {

namespace {

constexpr char kRead = store::XFER_FROM_XML;

bool SlotValid(int32_t slot) { return slot >= 0 && slot < block::MAX_ENTRIES; }

void ReadListPerson(ImportWalkState& s, xml::XmlNode* node) {
  s.person = store::PctRecord{};
  ReadPerson(node, s.person);
}

// The stored person of the id gets the change; an id without a row is
// skipped.
template <typename Change>
void ChangeStoredPerson(int32_t id, Change change) {
  if (id <= 0) return;
  store::PctRecord person{};
  if (store::PctAccess(id, store::ACCESS_READ, &person) != 0) return;
  change(person);
  (void)store::PctAccess(id, store::ACCESS_WRITE, &person);
}

}  // namespace

void ReadPerson(xml::XmlNode* node, store::PctRecord& person) {
  store::TransferPctFields(kRead, &person, node);
  const auto blank = [](const char* text) { return text[std::strspn(text, " ")] == '\0'; };
  // Every list names a person by a name; a row without one is nobody's.
  if (blank(person.PCT_CNAME) && blank(person.PCT_GNAME) && blank(person.PCT_FNAME) &&
      blank(person.PCT_FNAMEC))
    store::RefuseElement(*node,
                         "a person without any name (PCT_CNAME, PCT_GNAME, PCT_FNAME and "
                         "PCT_FNAMEC are empty)");
}

int32_t StartPerson(ImportWalk& walk, xml::XmlNode* node) {
  ImportWalkState& s = walk.state;
  if (s.judgesListOpen) {
    ++s.judgeIndex;
    if (s.judgeIndex < IMPORT_OFFICIAL_SEATS) ReadPerson(node, block::Officials[s.judgeIndex]);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Judge detected %d", s.judgeIndex);
  }
  if (s.teamMembersOpen) {
    ++s.teamMemberIndex;
    if (SlotValid(s.participantIndex) && s.teamMemberIndex < COUPLE_PARTNERS) {
      store::PctRecord* partner = s.teamMemberIndex == 0
                                      ? &block::EntryPartners1[s.participantIndex]
                                      : &block::EntryPartners2[s.participantIndex];
      ReadPerson(node, *partner);
    }
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Team member detected %d", s.teamMemberIndex);
  }
  const bool personList = s.officialListOpen || s.athleteListOpen || s.teamListOpen;
  if (s.clubListOpen && !s.coupleListOpen) {
    ReadListPerson(s, node);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Club detected: %s", s.person.PCT_CNAME);
    s.currentClubId = FindOrCreatePerson(s.person);
  } else if (!s.coupleListOpen && personList) {
    ReadListPerson(s, node);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Official | Athlete | Team detected: %s",
               s.person.PCT_CNAME);
    s.currentPersonId = FindOrCreatePerson(s.person);
    s.currentClubId = -1;
  } else if (s.coupleListOpen && !s.athleteListOpen && !s.clubListOpen) {
    s.coupleId = 0;
    std::memset(s.partnerIds, 0, sizeof s.partnerIds);
    std::memset(s.partnerClubIds, 0, sizeof s.partnerClubIds);
    s.partnerIndex = -1;
    ReadListPerson(s, node);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Couple detected: %s", s.person.PCT_CNAME);
    s.coupleId = FindOrCreatePerson(s.person);
  } else if (s.coupleListOpen && s.athleteListOpen && !s.clubListOpen) {
    ReadListPerson(s, node);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Couple - Athlete detected: %s",
               s.person.PCT_CNAME);
    ++s.partnerIndex;
    const int32_t id = FindOrCreatePerson(s.person);
    if (s.partnerIndex < COUPLE_PARTNERS) s.partnerIds[s.partnerIndex] = id;
  } else if (s.coupleListOpen && s.athleteListOpen && s.clubListOpen) {
    ReadListPerson(s, node);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Couple - Athlete - Club detected: %s",
               s.person.PCT_CNAME);
    const int32_t id = FindOrCreatePerson(s.person);
    if (s.partnerIndex >= 0 && s.partnerIndex < COUPLE_PARTNERS)
      s.partnerClubIds[s.partnerIndex] = id;
  }
  return 0;
}

void EndPerson(ImportWalk& walk) {
  ImportWalkState& s = walk.state;
  const bool personList = s.officialListOpen || s.teamListOpen || s.athleteListOpen;
  if (personList && !s.clubListOpen && !s.coupleListOpen) {
    // A person without a club list has no club: 0, as the tables hold
    // "none", so that an export of the person writes no club id.
    const int32_t club = s.currentClubId > 0 ? s.currentClubId : 0;
    ChangeStoredPerson(s.currentPersonId, [&](store::PctRecord& p) { p.PCT_CLBID = club; });
  } else if (s.coupleListOpen && !s.athleteListOpen && !s.clubListOpen) {
    ChangeStoredPerson(s.coupleId, [&](store::PctRecord& couple) {
      couple.PCT_PCTID = s.partnerIds[0];
      couple.PCT_PPCTID = s.partnerIds[1];
      couple.PCT_CLBID = s.partnerClubIds[0];
      couple.PCT_PCLBID = s.partnerClubIds[1];
    });
    for (int k = 0; k < COUPLE_PARTNERS; ++k) {
      const int32_t club = s.partnerClubIds[k];
      ChangeStoredPerson(s.partnerIds[k], [&](store::PctRecord& p) { p.PCT_CLBID = club; });
    }
    s.coupleId = 0;
    std::memset(s.partnerIds, 0, sizeof s.partnerIds);
    std::memset(s.partnerClubIds, 0, sizeof s.partnerClubIds);
    s.partnerIndex = 0;
  }
}

void StartPlannedElements(ImportWalk& walk, xml::XmlNode* node) {
  ImportWalkState& s = walk.state;
  if (s.athleteListOpen || s.coupleListOpen || s.teamListOpen) {
    s.planned = store::PelRecord{};
    store::TransferPelFields(kRead, &s.planned, node);
    s.planned.PCT_ID = s.coupleListOpen ? s.coupleId : s.currentPersonId;
    // A person that was not stored has no planned elements to keep.
    if (s.planned.PCT_ID <= 0) return;
    s.planned.PEL_ID = FindOrCreatePlannedElements(s.planned.PCT_ID);
    (void)store::PelAccess(s.planned.PCT_ID, store::ACCESS_WRITE, &s.planned);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "PlannedElements detected %d",
               s.planned.PEL_ID);
    return;
  }
  if (SlotValid(s.participantIndex))
    store::TransferPelFields(kRead, &block::EntryPlannedElements[s.participantIndex], node);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "PlannedElements detected %d",
             s.participantIndex);
}

}  // namespace skx::exchange
