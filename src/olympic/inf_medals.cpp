/*
 * Writes the medal messages: medallists of one category, medallists of the recently decided
 * categories, and the medal standings. Each has two parts: a header document that is saved first,
 * and a body that AppendResultDocument adds after it. The body is added only when the header was
 * saved, so that order must stay. The event medallists load other categories into the shared block
 * while they run and put the starting level back at the end.
 */
#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/util/dates.h"
#include "olympic/inf_messages.h"
#include "olympic/inf_shared.h"
#include "olympic/result_code.h"
#include "olympic/result_frame.h"
#include "outputs/report_tables/medal_table.h"
#include "platform/os/cp1252.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/segment/segment_load.h"

namespace skx::olympic {

namespace {

// The medal winners of the loaded category in its result order: active
// entries placed 1 to 3 (an active entry without place too, as "???").
void AddMedalWinners(xml::XmlNode* list) {
  // The type decides who is named as athlete: the entry's own person for 'S' and 'T', both
  // partners otherwise.
  const char type = block::LoadedCategory->CAT_TYPE;
  for (int position = 0; position < block::MAX_ENTRIES; ++position) {
    const int row = block::CategoryOrder[position].row;
    if (row < 0 || row >= block::MAX_ENTRIES) continue;
    const store::ParRecord& entry = block::Entries[row];
    // There is no limit on the number of winners, so two entries that share place 1 are both
    // listed.
    if (entry.PAR_STAT != 'A' || entry.PAR_TPLACE >= 4) continue;
    xml::XmlNode* winner = AddResultElement(list, "Medal_Winner");
    SetResultAttribute(winner, "Type", os::UpperAscii(MedalTypeCode(entry.PAR_TPLACE)));
    SetResultAttribute(winner, "NOC", block::EntryPersons[row].PCT_NAT);
    if (type == 'S' || type == 'T') {
      SetResultAttribute(AddResultElement(winner, "Athlete"), "ID",
                         block::EntryPersons[row].PCT_REGNUM);
    } else {
      SetResultAttribute(AddResultElement(winner, "Athlete"), "ID",
                         block::EntryPartners1[row].PCT_REGNUM);
      SetResultAttribute(AddResultElement(winner, "Athlete"), "ID",
                         block::EntryPartners2[row].PCT_REGNUM);
    }
  }
}

// Medal_Number of one group: gold, silver, bronze, total.
void AddMedalNumber(xml::XmlNode* parent, const char* type, const int16_t (&medals)[4]) {
  // The array is taken by reference with its size, so the compiler rejects any row that does not
  // have exactly four values.
  xml::XmlNode* number = AddResultElement(parent, "Medal_Number");
  SetResultAttribute(number, "Type", type);
  SetResultAttribute(number, "Gold", std::to_string(medals[0]));
  SetResultAttribute(number, "Silver", std::to_string(medals[1]));
  SetResultAttribute(number, "Bronze", std::to_string(medals[2]));
  SetResultAttribute(number, "Total", std::to_string(medals[3]));
}

}  // namespace

// Runs in two passes. The schedule is read first, to the end, and fills the four slots; only then
// are the chosen categories loaded one after another.
int WriteEventMedallists() {
  // The ids are copied because the loads further down replace the loaded level in the block; the
  // last load needs the old values.
  const int32_t eventId = block::Live->LoadedEventId;
  const int32_t categoryId = block::Live->LoadedCategoryId;
  const int32_t segmentId = block::Live->LoadedSegmentId;
  xbase::Table* table = store::TimTable;
  if (table == nullptr || table->SelectTag("TIM_DATETI") != xbase::kOk) return -1;

  // The four most recently decided categories, the latest first, each with
  // the segment and date of its latest schedule row.
  struct Decided {
    int32_t categoryId = 0;
    int32_t segmentId = 0;
    std::string date;
  };
  Decided slots[4];
  int decided = 0;
  store::TimRecord row{};
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    if (table->Deleted() || store::TimAccess(-1, store::ACCESS_READ, &row) != 0) continue;
    if (row.EVT_ID != eventId) continue;
    const int32_t current = table->RecNo();
    store::ScpRecord segment{};
    store::CatRecord category{};
    const bool found = store::ScpAccess(row.SCP_ID, store::ACCESS_READ, &segment) == 0 &&
                       store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category) == 0;
    // The table goes back to its row before any of the tests can skip ahead, or Skip(1) would go
    // on from wherever the lookups left it.
    table->Go(current);
    if (!found || category.CAT_STAT != 'D') continue;
    // The header's Number counts schedule rows of type 'F' segments in decided categories. It is
    // kept apart from the slots and can be greater than 4.
    if (segment.SCP_TYPE == 'F') ++decided;
    // The slot of this category, else the first empty one, else the oldest.
    int position = -1;
    // This loop and the next stop as soon as a position is set, so a category already held is
    // found before an empty slot is considered.
    for (int i = 0; i < 4 && position < 0; ++i)
      if (slots[i].categoryId == category.CAT_ID) position = i;
    for (int i = 0; i < 4 && position < 0; ++i)
      if (slots[i].categoryId == 0) position = i;
    // The slots run from latest to oldest, so the last one is the one to give up.
    if (position < 0) position = 3;
    // Entries before the position move down by one and the category goes to the front. With A, B,
    // C, D held, B again gives B, A, C, D, while a new E gives E, A, B, C and drops D. As the rows
    // come in date order, the front is the latest.
    for (int i = position; i > 0; --i) slots[i] = slots[i - 1];
    slots[0] = Decided{category.CAT_ID, row.SCP_ID, row.TIM_DATE};
  }

  xml::XmlNode* header = BeginResultDocument("Event_Header");
  SetResultAttribute(header, "Number", std::to_string(decided));
  SetResultAttribute(header, "Total", "4");
  AddAsOf(header, ' ');
  // The outcome is kept, not acted on here: the body is still built, and the check before the
  // append decides.
  const bool headerWritten = SaveResultDocument();

  int result = 1;
  xml::XmlNode* lists = BeginResultDocument("Medallists_Lists");
  // Counting down writes the oldest of the held categories first and the latest last.
  for (int i = 3; i >= 0; --i) {
    if (slots[i].categoryId == 0) continue;
    if (scoring::LoadSegment(eventId, slots[i].categoryId, slots[i].segmentId) != 0) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "ResultXml: category %d could not be loaded for the event medallists",
                 slots[i].categoryId);
      // One category that cannot be loaded ends the loop and keeps the whole body out, so no
      // partial list is appended. The loaded level is still restored below.
      result = -1;
      break;
    }
    xml::XmlNode* list = AddResultElement(lists, "Medallists_List");
    const std::string code = MakeResultFileCode(*block::LoadedCategory, block::CurrentSegment, 'C');
    xml::XmlNode* unit = AddResultElement(list, "Event_Unit");
    // Character 2 of the code is the gender and characters 3 to 5 the event. The code must have at
    // least three characters, as substr throws when it starts past the end.
    SetResultAttribute(unit, "Gender", code.substr(2, 1));
    SetResultAttribute(unit, "Event", code.substr(3, 3));
    xml::XmlNode* date = AddResultElement(AddResultElement(list, "Event_Date_Time"), "Date");
    SetResultAttribute(date, "Value", slots[i].date);
    SetResultAttribute(date, "Weekday", WeekdayName(slots[i].date.c_str()));
    AddMedalWinners(list);
  }
  if (result == 1 && headerWritten) AppendResultDocument();
  // The level the output list started from is loaded again.
  if (scoring::LoadSegment(eventId, categoryId, segmentId) != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "ResultXml: the loaded segment could not be loaded again");
  return result;
}

int WriteMedalStandings() {
  const int32_t eventId = block::Live->LoadedEventId;
  // The table is built before it is loaded, since the loop below reads the rows through
  // MedalStandingRows.
  outputs::BuildMedalTable(eventId);
  LoadMedalStandings(eventId);

  xml::XmlNode* header = BeginResultDocument("Event_Header");
  SetResultAttribute(header, "Number", std::to_string(DecidedMedalEvents(eventId)));
  SetResultAttribute(header, "Total", "4");
  AddAsOf(header, ' ');
  // Without a saved header the body is skipped. The result is still 1, because -1 stands for data
  // that cannot be read.
  if (!SaveResultDocument()) return 1;

  // The order of these names must match the rows of medals below; totals uses the same index.
  const char* const groups[] = {"M", "W", "P", "I", "TOT"};
  int16_t totals[5][4] = {};
  xml::XmlNode* standings = BeginResultDocument("Standings");
  for (const store::MesRecord& row : MedalStandingRows) {
    // Rows without a positive rank get no line, and their medals do not enter the totals either.
    if (row.MES_RANK <= 0) continue;
    xml::XmlNode* line = AddResultElement(standings, "Medal_Line");
    SetResultAttribute(line, "Rank", std::to_string(row.MES_RANK));
    // A tie is shown by a leading sign: rank 2 gives "=2" when MES_TIERBT is 1 and "2" otherwise.
    SetResultAttribute(line, "Rank_Total",
                       (row.MES_TIERBT == 1 ? "=" : "") + std::to_string(row.MES_RANKBT));
    SetResultAttribute(line, "NOC", row.MES_NAT);
    const int16_t medals[5][4] = {{row.MES_M1, row.MES_M2, row.MES_M3, row.MES_MT},
                                  {row.MES_L1, row.MES_L2, row.MES_L3, row.MES_LT},
                                  {row.MES_P1, row.MES_P2, row.MES_P3, row.MES_PT},
                                  {row.MES_D1, row.MES_D2, row.MES_D3, row.MES_DT},
                                  {row.MES_T1, row.MES_T2, row.MES_T3, row.MES_TT}};
    for (int g = 0; g < 5; ++g) {
      AddMedalNumber(line, groups[g], medals[g]);
      // The sum is computed as int, so it is cast back to the 16-bit type that AddMedalNumber
      // takes.
      for (int k = 0; k < 4; ++k) totals[g][k] = static_cast<int16_t>(totals[g][k] + medals[g][k]);
    }
  }
  xml::XmlNode* sums = AddResultElement(standings, "Total_Number_Medals");
  for (int g = 0; g < 5; ++g) AddMedalNumber(sums, groups[g], totals[g]);
  AppendResultDocument();
  return 1;
}

// Uses the category already in the block and loads nothing, so the list shows the block's current
// order and places.
int WriteCategoryMedallists() {
  xml::XmlNode* header = BeginResultDocument("Event_Header");
  AddEventDateTime(header);
  // The body follows only a header that was written.
  if (!SaveResultDocument()) return 1;
  xml::XmlNode* lists = BeginResultDocument("Medallists_Lists");
  AddMedalWinners(AddResultElement(lists, "Medallists_List"));
  AppendResultDocument();
  return 1;
}

}  // namespace skx::olympic
