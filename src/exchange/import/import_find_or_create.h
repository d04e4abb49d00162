// The rows an imported record stands for: found by the identifiers that
// travel between installations (registration number, external data id,
// name), never by the file's own ids, or created with the next id here.
// Each returns the id found or created, or -1 when the table is not open or
// lacks its id tag. Found and created rows are logged.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/store/records.h"

namespace skx::xml {
class XmlDocument;
}

namespace skx::exchange {

// Passes EVT_REGNO, EVT_EXTDT (each when not empty), EVT_NAME; a found event
// is not changed, a new one is the record.
int32_t FindOrCreateEvent(store::EvtRecord& event);
// The same passes within the event; the record's EVT_ID is the event's.
int32_t FindOrCreateCategory(store::CatRecord& category, int32_t eventId);
// The same passes within the category; the record's CAT_ID is the category's.
int32_t FindOrCreateSegment(store::ScpRecord& segment, int32_t categoryId);
// The rows of a pair of ids; new ones are blank but for their ids.
int32_t FindOrCreateTimeSchedule(int32_t eventId, int32_t segmentId);
int32_t FindOrCreateParticipant(int32_t categoryId, int32_t personId);
int32_t FindOrCreatePerformance(int32_t segmentId, int32_t participantId);
int32_t FindOrCreatePlannedElements(int32_t personId);
// Sought by type with PCT_REGNO, then PCT_EXTDT, then PCT_CNAME (each when
// not empty; an empty PCT_CNAME is first made of the given and family names
// as the person dialog makes it); the record (with the found or new PCT_ID)
// is written over the row. 0 when nobody is found and [General]
// XMLImportPCT is 0.
int32_t FindOrCreatePerson(store::PctRecord& person);

// While one lives (the walk of one own-format file), the rows the persons
// of the file are stored as: two persons of the file, each with its own
// PCT_ID, that FindOrCreatePerson would store as one row (their keys or
// names alike as the tables hold them) refuse the import, naming both
// elements. A person that comes back under the id stored for it (read from
// the tables again) is the same person.
class PersonsOfFile {
 public:
  explicit PersonsOfFile(xml::XmlDocument& document);
  ~PersonsOfFile();
  PersonsOfFile(const PersonsOfFile&) = delete;
  PersonsOfFile& operator=(const PersonsOfFile&) = delete;

  // The person of the file's id was found or created as the stored id.
  void Stored(int32_t fileId, int32_t storedId, const char* name);

 private:
  std::map<int32_t, std::string> places_;  // file id: its first element
  std::map<int32_t, int32_t> fileIds_;     // stored id: the file id stored as it
  PersonsOfFile* outer_;
};
// Passes WBG_REGNO, WBG_EXTDT, then WBG_NAME with CAT_TYPE and SCP_TYPE; the
// found row takes the record but keeps its WBG_ID.
int32_t FindOrCreateVerificationGroup(store::WbgRecord& group);
// Passes WBP_REGNO, WBP_EXTDT, WBP_RNAME within the group; the found row
// takes the record but keeps its WBP_ID.
int32_t FindOrCreateVerificationRule(store::WbpRecord& rule, int32_t groupId);

}  // namespace skx::exchange
