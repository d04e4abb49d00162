/*
 * Carries out the operations on a whole panel: emptying seats, filling them with test judges,
 * checking nations and copying a panel between segments. Clearing, filling and taking seats change
 * the segment record in memory and leave writing it to the caller. The copy to a category is
 * different: it reads, changes and writes each segment itself and then has its panel table
 * rebuilt. Test judges are also stored as persons, so that a seat can refer to them by id.
 */
#include "setup/events_panels/judges_panel.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/util/text_copy.h"
#include "scoring/segment/category_recalc.h"
#include "scoring/segment/segment_services.h"
#include "setup/events_panels/panel_services.h"

namespace skx::setup {
namespace {

// The position is the seat: the first nation belongs to seat 1. The list and TEST_JUDGE_NATIONS
// have to change together.
constexpr const char* kTestNations[TEST_JUDGE_NATIONS] = {"RUS", "SWE", "RSA", "HUN", "USA",
                                                          "CAN", "TUR", "MEX", "AUS", "FRA",
                                                          "ITA", "GER", "POL", "FIN"};
constexpr const char kNeutralCompetitionTypes[] = "WEFJO";
constexpr int kCategorySlots = 6;

// Expects a number from 1 to TEST_JUDGE_NATIONS because it indexes the nations. Number 3 gives
// "Judge No 3", the short name "JUDGE 3" and the nation RSA.
void PrepareTestJudge(store::PctRecord& person, int number) {
  person = store::PctRecord{};
  CopyText(person.PCT_TYPE, sizeof person.PCT_TYPE, "PER");
  CopyText(person.PCT_AFUNCT, sizeof person.PCT_AFUNCT, "JDG");
  person.PCT_STAT = 'A';
  char text[64];
  std::snprintf(text, sizeof text, "%s %d", "Judge No", number);
  CopyText(person.PCT_CNAME, sizeof person.PCT_CNAME, text);
  CopyText(person.PCT_PLNAME, sizeof person.PCT_PLNAME, text);
  std::snprintf(text, sizeof text, "%s %d", "JUDGE ", number);
  CopyText(person.PCT_SNAME, sizeof person.PCT_SNAME, text);
  CopyText(person.PCT_NAT, sizeof person.PCT_NAT, kTestNations[number - 1]);
}

// Looks at the judges' seats only; a segment with just a referee or technical officials counts as
// having no judges.
bool HasJudges(const store::ScpRecord& segment) {
  for (int seat = 0; seat < JUDGE_SEATS; ++seat)
    if (segment.SCP_JIDnn[seat] != 0) return true;
  return false;
}

}  // namespace

void ClearPanelSeats(store::ScpRecord& segment, int seats) {
  // The second limit keeps a too large seats value inside the arrays.
  for (int seat = 0; seat < seats && seat < PANEL_SEATS; ++seat) {
    segment.SCP_JIDnn[seat] = 0;
    segment.SCP_JOUTnn[seat] = 0;
    segment.SCP_JNATnn[seat][0] = '\0';
  }
}

int InsertTestJudges(store::ScpRecord& segment, int planned) {
  // Without this limit a larger planned number would read past the end of the nations.
  if (planned > TEST_JUDGE_NATIONS) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0,
               "Insert test judges: %d judges planned, test judges exist for %d seats.", planned,
               TEST_JUDGE_NATIONS);
    planned = TEST_JUDGE_NATIONS;
  }
  int filled = 0;
  for (int number = 1; number <= planned; ++number) {
    const int seat = number - 1;
    // Occupied seats keep their person. With 5 planned and seats 1 and 2 taken, seats 3 to 5 get
    // RSA, HUN and USA and the result is 3.
    if (segment.SCP_JIDnn[seat] != 0) continue;
    store::PctRecord person;
    PrepareTestJudge(person, number);
    const int32_t id = FindOrCreatePanelPerson(person);
    if (id > 0) {
      // The record was prepared without an id, so it must receive the found or created one before
      // it is written under it.
      person.PCT_ID = id;
      if (store::PctAccess(id, store::ACCESS_WRITE, &person) != 0)
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                   "Insert test judges: the person %d could not be written.", static_cast<int>(id));
    }
    segment.SCP_JIDnn[seat] = id > 0 ? id : 0;
    CopyText(segment.SCP_JNATnn[seat], sizeof segment.SCP_JNATnn[seat], kTestNations[seat]);
    ++filled;
  }
  return filled;
}

bool PanelNeedsNationCheck(char competitionType, const store::ScpRecord& segment) {
  // The test for '\0' is needed because strchr also finds the terminating null, which would make
  // an unset type look like a match.
  if (competitionType == '\0' || !std::strchr(kNeutralCompetitionTypes, competitionType))
    return false;
  for (int seat = 0; seat < PANEL_SEATS; ++seat) {
    const char* nation = segment.SCP_JNATnn[seat];
    // Seats without a nation do not count, so an empty panel needs no check.
    if (nation[0] != '\0' && std::strcmp(nation, NEUTRAL_NATION) != 0) return true;
  }
  return false;
}

void TakePanelSeats(store::ScpRecord& target, const store::ScpRecord& source) {
  // Persons and nations move together, since a nation describes the person in the same seat. The
  // SCP_JOUTnn flags of the target stay as they are.
  std::memcpy(target.SCP_JIDnn, source.SCP_JIDnn, sizeof target.SCP_JIDnn);
  std::memcpy(target.SCP_JNATnn, source.SCP_JNATnn, sizeof target.SCP_JNATnn);
}

int CopyPanelToCategory(const store::ScpRecord& panel, int32_t categoryId, int32_t currentSegmentId,
                        const std::function<bool(const char* segmentName)>& askCopy) {
  store::CatRecord category{};
  if (store::CatAccess(categoryId, store::ACCESS_READ, &category) != 0) return -1;
  auto other = std::make_unique<store::ScpRecord>();
  int written = 0;
  for (int slot = 0; slot < kCategorySlots; ++slot) {
    const int32_t id = category.CAT_SCPIDn[slot];
    // Empty slots and segments that cannot be read are passed over, and the remaining slots are
    // still handled.
    if (id <= 0 || store::ScpAccess(id, store::ACCESS_READ, other.get()) != 0) continue;
    // The current segment and segments without judges are overwritten without a question, so asked
    // also means that another panel is being replaced.
    const bool asked = other->SCP_ID != currentSegmentId && HasJudges(*other);
    if (asked && !askCopy(other->SCP_NAME)) continue;
    TakePanelSeats(*other, panel);
    other->SCP_NJUDGP = panel.SCP_NJUDGP;
    // A judges' order drawn for the replaced panel would no longer fit the new persons, so it goes
    // from the record and from the performances.
    if (asked) {
      other->SCP_RJORD[0] = '\0';
      // A segment without performances has no order to clear.
      (void)scoring::ClearSegmentJudgeOrder(other->SCP_ID);
    }
    // The write comes before the rebuild of the panel table, which is given only the id. A failed
    // write skips the rebuild and is not counted.
    if (store::ScpAccess(other->SCP_ID, store::ACCESS_WRITE, other.get()) != 0) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "Copy panel of judges: the segment %d could not be written.",
                 static_cast<int>(other->SCP_ID));
      continue;
    }
    (void)scoring::CurrentSegmentServices().fillSegmentPanelTable(other->SCP_ID);
    ++written;
  }
  return written;
}

}  // namespace skx::setup
