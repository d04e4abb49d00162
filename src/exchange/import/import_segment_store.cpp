#include "exchange/import/import_segment_store.h"

#include <cstring>
#include <iterator>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "exchange/import/import_find_or_create.h"
#include "exchange/import/import_row_scan.h"
#include "platform/os/ini.h"
#include "platform/xbase/table.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "scoring/segment/segment_services.h"
#include "setup/persons/person_rows.h"

namespace skx::exchange {

namespace {

constexpr int kCategorySegments = static_cast<int>(std::size(store::CatRecord{}.CAT_SCPIDn));

bool Is(const char* text, const char* wanted) { return std::strcmp(text, wanted) == 0; }

// The panel's officials under this database's ids; a seat that named one of
// them in the file takes that official's new id.
void StoreOfficials(store::ScpRecord& segment) {
  int32_t fileIds[IMPORT_OFFICIAL_SEATS] = {};
  for (int seat = 0; seat < IMPORT_OFFICIAL_SEATS; ++seat) {
    store::PctRecord& official = block::Officials[seat];
    if (official.PCT_ID == 0) continue;
    fileIds[seat] = official.PCT_ID;
    official.PCT_ID = FindOrCreatePerson(official);
  }
  for (int32_t& seatId : segment.SCP_JIDnn) {
    for (int seat = 0; seat < IMPORT_OFFICIAL_SEATS; ++seat) {
      if (fileIds[seat] == 0 || seatId != fileIds[seat]) continue;
      seatId = block::Officials[seat].PCT_ID;
      break;
    }
  }
}

// A partner and the partner's club; the id the entry's person links to.
int32_t StorePartner(store::PctRecord& partner, store::PctRecord& club) {
  if (partner.PCT_CLBID > 0 && club.PCT_ID != 0) partner.PCT_CLBID = FindOrCreatePerson(club);
  partner.PCT_ID = FindOrCreatePerson(partner);
  return partner.PCT_ID;
}

void StoreEntryPerson(int slot) {
  store::PctRecord& person = block::EntryPersons[slot];
  const int32_t fileClubId = person.PCT_CLBID;
  if (Is(person.PCT_TYPE, "COU")) {
    person.PCT_CLBID = block::EntryPartners1[slot].PCT_CLBID;
    person.PCT_PCLBID = block::EntryPartners2[slot].PCT_CLBID;
  } else if (person.PCT_CLBID > 0 && block::EntryClubs[slot].PCT_ID != 0) {
    // Skaters and teams alike link to the club stored here, never to the
    // row that has the file's club id in this folder.
    person.PCT_CLBID = FindOrCreatePerson(block::EntryClubs[slot]);
  }
  person.PCT_ID = FindOrCreatePerson(person);
  block::Entries[slot].PCT_ID = person.PCT_ID;
  // The entry's club is the file's id of the person's club: it names the
  // club stored here now, not the row that has that id in this folder.
  if (fileClubId > 0 && block::Entries[slot].PAR_CLBID == fileClubId)
    block::Entries[slot].PAR_CLBID = person.PCT_CLBID;
  // An entry whose person was neither found nor created gets no roster.
  if (person.PCT_ID > 0) setup::WritePersonRosterRows(person);
}

// The participant a performance belongs to: the one the file names by its
// PAR_ID, among the participants of this category stored so far; a
// performance without a known PAR_ID belongs to the participant of its slot.
int32_t ParticipantOfPerformance(const ImportWalkState& s, int32_t filePerformanceParId, int slot) {
  if (filePerformanceParId > 0) {
    auto stored = s.storedParticipantIds.find(filePerformanceParId);
    if (stored != s.storedParticipantIds.end()) return stored->second;
  }
  return block::Entries[slot].PAR_ID;
}

void StoreParticipantsAndPerformances(ImportWalkState& s, int32_t categoryId, int32_t segmentId) {
  int32_t filePerformanceParIds[block::MAX_ENTRIES];
  for (int slot = 0; slot < block::MAX_ENTRIES; ++slot)
    filePerformanceParIds[slot] = block::Performances[slot].PAR_ID;
  for (int slot = 0; slot < block::MAX_ENTRIES; ++slot) {
    store::ParRecord& entry = block::Entries[slot];
    if (entry.PAR_ID == 0) continue;
    const int32_t personId = block::EntryPersons[slot].PCT_ID;
    // An entry without a stored person is not written: it would stand for
    // nobody.
    if (personId <= 0) {
      entry.PAR_ID = 0;
      continue;
    }
    entry.PAR_ID = FindOrCreateParticipant(categoryId, personId);
    if (entry.PAR_ID <= 0) continue;
    entry.CAT_ID = categoryId;
    (void)store::ParAccess(entry.PAR_ID, store::ACCESS_WRITE, &entry);
    if (s.fileParticipantIds[slot] > 0)
      s.storedParticipantIds[s.fileParticipantIds[slot]] = entry.PAR_ID;
    s.fileParticipantIds[slot] = 0;
  }
  for (int slot = 0; slot < block::MAX_ENTRIES; ++slot) {
    store::PrfRecord& performance = block::Performances[slot];
    if (performance.PRF_ID == 0) continue;
    const int32_t participantId = ParticipantOfPerformance(s, filePerformanceParIds[slot], slot);
    // A performance of nobody is left out.
    if (participantId <= 0) continue;
    performance.PAR_ID = participantId;
    performance.SCP_ID = segmentId;
    performance.PRF_ID = FindOrCreatePerformance(segmentId, participantId);
    if (performance.PRF_ID > 0)
      (void)store::PrfAccess(performance.PRF_ID, store::ACCESS_WRITE, &performance, 0);
  }
}

void StorePlannedElements() {
  for (int slot = 0; slot < block::MAX_ENTRIES; ++slot) {
    store::PelRecord& planned = block::EntryPlannedElements[slot];
    const int32_t personId = block::EntryPersons[slot].PCT_ID;
    if (planned.PEL_ID == 0 || personId <= 0 || block::Entries[slot].PAR_ID <= 0) continue;
    planned.PEL_ID = FindOrCreatePlannedElements(personId);
    planned.PCT_ID = personId;
    (void)store::PelAccess(personId, store::ACCESS_WRITE, &planned);
  }
}

}  // namespace

int32_t RelinkCategorySegments(store::CatRecord& category) {
  xbase::Table* table = store::ScpTable;
  if (table == nullptr || table->FindTag("SCP_ID") < 0) return -1;
  int highest = 0;
  (void)FirstRowWhere(table, "SCP_ID", [&](xbase::Table& row) {
    if (FieldNumber(row, "CAT_ID") != category.CAT_ID) return false;
    const int place = FieldNumber(row, "SCP_NWCAT");
    // Only the six segment places of a category exist.
    if (place < 1 || place > kCategorySegments) return false;
    const int32_t id = FieldNumber(row, "SCP_ID");
    category.CAT_SCPIDn[place - 1] = id;
    if (place > highest) {
      highest = place;
      category.CAT_LSCPID = id;
    }
    return false;
  });
  return 0;
}

int32_t StoreImportedSegment(ImportWalk& walk, int32_t) {
  ImportWalkState& s = walk.state;
  s.eventId = FindOrCreateEvent(s.event);
  s.eventStored = true;
  s.event.EVT_ID = s.category.EVT_ID = s.eventId;
  s.categoryId = FindOrCreateCategory(s.category, s.eventId);
  s.categoryStored = true;
  s.category.CAT_ID = s.segment.CAT_ID = s.categoryId;
  for (int slot = 0; slot < block::MAX_ENTRIES; ++slot) block::Entries[slot].CAT_ID = s.categoryId;
  s.segmentId = FindOrCreateSegment(s.segment, s.categoryId);
  s.segment.SCP_ID = s.segmentId;
  for (int slot = 0; slot < block::MAX_ENTRIES; ++slot)
    block::Performances[slot].SCP_ID = s.segmentId;
  if (os::IniReadInt(IniFilePath, "General", "XMLImportPCT", 1) == 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "XMLIO: PCT and MOT update disabled");

  StoreOfficials(s.segment);
  for (int slot = 0; slot < block::MAX_ENTRIES; ++slot) {
    if (block::EntryPartners1[slot].PCT_ID != 0)
      block::EntryPersons[slot].PCT_PCTID =
          StorePartner(block::EntryPartners1[slot], block::EntryClubs[slot]);
  }
  for (int slot = 0; slot < block::MAX_ENTRIES; ++slot) {
    if (block::EntryPartners2[slot].PCT_ID != 0)
      block::EntryPersons[slot].PCT_PPCTID =
          StorePartner(block::EntryPartners2[slot], block::EntryPartnerClubs[slot]);
  }
  for (int slot = 0; slot < block::MAX_ENTRIES; ++slot) {
    if (block::EntryPersons[slot].PCT_ID != 0) StoreEntryPerson(slot);
  }
  StoreParticipantsAndPerformances(s, s.categoryId, s.segmentId);
  StorePlannedElements();

  store::TimRecord& time = block::LoadedTimeRows[0];
  if (time.TIM_ID > 0) {
    time.TIM_ID = FindOrCreateTimeSchedule(s.eventId, s.segmentId);
    time.EVT_ID = s.eventId;
    time.SCP_ID = s.segmentId;
    if (time.TIM_ID > 0) (void)store::TimAccess(time.TIM_ID, store::ACCESS_WRITE, &time);
  }
  (void)store::ScpAccess(s.segmentId, store::ACCESS_WRITE, &s.segment);
  std::memset(s.category.CAT_SCPIDn, 0, sizeof s.category.CAT_SCPIDn);
  (void)RelinkCategorySegments(s.category);
  (void)store::CatAccess(s.categoryId, store::ACCESS_WRITE, &s.category);
  (void)store::EvtAccess(s.eventId, store::ACCESS_WRITE, &s.event);

  if (scoring::LoadSegment(s.eventId, s.categoryId, s.segmentId) == 0) (void)scoring::SaveSegment();
  scoring::CurrentSegmentServices().fillSegmentPanelTable(s.segmentId);
  return 0;
}

}  // namespace skx::exchange
