/*
 * Resets fields of person rows and bests rows in bulk. The two person functions hand a
 * field-clearing function to one shared loop, which reads the whole person table into memory,
 * picks rows by exact type and function texts and writes each picked row back by its id. The world
 * standings pass reads the bests table the same way but looks up the owner of a row to test the
 * gender.
 */
#include "setup/registration/person_data_clearing.h"

#include <memory>
#include <vector>

#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "setup/registration/person_kind.h"
#include "setup/rows/rows_by_key.h"

namespace skx::setup {
namespace {

void ClearCrsFields(store::PctRecord* person) {
  // A zero first byte is enough to make a text field read as empty; the bytes behind it stay in
  // the record.
  for (char* text : {person->PCT_REGNUM, person->PCT_RNAME,  person->PCT_INAME,  person->PCT_WFNAME,
                     person->PCT_WGNAME, person->PCT_RESCIT, person->PCT_RESNAT, person->PCT_BIRCIT,
                     person->PCT_BIRNAT, person->PCT_NAMUNI, person->PCT_SHNUNI, person->PCT_LOCUNI,
                     person->PCT_PPNAME, person->PCT_ORGID,  person->PCT_IFCODE, person->PCT_MFUNID,
                     person->PCT_OFUNID, person->PCT_MCATID, person->PCT_IOCID,  person->PCT_FEDID})
    text[0] = '\0';
  person->PCT_COMPOF = 'a';
  person->PCT_ACCSTA = ' ';
}

void ClearOdfFields(store::PctRecord* person) {
  ClearCrsFields(person);
  person->PCT_TLNAME[0] = '\0';
  person->PCT_TSNAME[0] = '\0';
  person->PCT_CURFLG = 1;
  person->PCT_TLNAMA = 0;
  person->PCT_TSNAMA = 0;
}

// Clears and writes back every person of the kind, in PCT_ID order.
int ClearPersons(const char* type, const char* function, void (*clear)(store::PctRecord*)) {
  std::vector<store::PctRecord> persons;
  // The one failure reported is found here, before any row has changed; the result of each write
  // below is dropped.
  if (ReadAllRows(store::PctTable, "PCT_ID", store::PctAccess, persons) < 0) return -1;
  for (store::PctRecord& person : persons) {
    if (!IsPersonKind(person, type, function)) continue;
    clear(&person);
    (void)store::PctAccess(person.PCT_ID, store::ACCESS_WRITE, &person);
  }
  return 0;
}

}  // namespace

int ClearCrsPersonData(const char* type, const char* function) {
  return ClearPersons(type, function, ClearCrsFields);
}

int ClearOdfPersonData(const char* type, const char* function) {
  // Tested ahead of the log line so that no start is logged for a table that cannot be walked.
  if (store::PctTable == nullptr || store::SelectTag(store::PctTable, "PCT_ID") < 0) return -1;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Starting delete %s %s", type, function);
  const int result = ClearPersons(type, function, ClearOdfFields);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Delete %s %s completed", type, function);
  return result;
}

int ClearWorldStandings(char categoryType, char gender) {
  std::vector<store::BstRecord> bests;
  if (ReadAllRows(store::BstTable, "BST_ID", store::BstAccess, bests) < 0) return -1;
  auto owner = std::make_unique<store::PctRecord>();
  for (store::BstRecord& row : bests) {
    if (row.BST_CATTYP != categoryType) continue;
    // The owner is read even when any gender will do, so a row without an owner keeps its rank and
    // points in that case too.
    if (store::PctAccess(row.PCT_ID, store::ACCESS_READ, owner.get()) < 0) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0,
                 "Delete World Standing: Can't find PCT_ID = %ld", static_cast<long>(row.PCT_ID));
      continue;
    }
    if (gender != ' ' && owner->PCT_GENDER != gender) continue;
    row.PCT_WSRANK = 0;
    row.PCT_WSPTS = 0;
    (void)store::BstAccess(row.BST_ID, store::ACCESS_WRITE, &row);
  }
  return 0;
}

}  // namespace skx::setup
