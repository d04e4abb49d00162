// The competitor messages: members of couples and teams, the panel, the
// planned and executed elements and the deductions of the loaded segment.
#include <string>

#include "core/block/competition_block.h"
#include "core/block/loaded_lookups.h"
#include "core/store/records.h"
#include "core/util/competition_counts.h"
#include "olympic/cis_messages.h"
#include "olympic/cis_writer.h"
#include "olympic/result_frame.h"

namespace skx::olympic {

namespace {

// Seats in the order the officials list names them: the technical panel and
// the referee's assistant, the referee, then the judges.
constexpr int kOfficialSeatOrder[] = {16, 17, 18, 19, 15, 0,  1,  2,  3, 4,
                                      5,  6,  7,  8,  9,  10, 11, 12, 13};

// Ice dance counts its deductions 5 and 6 as one.
constexpr int kDanceMergedFirst = 4;
// Both constants are zero-based slots: WriteCisDeductions adds slot 5 to slot 4 and then passes
// over slot 5, so the merged deduction carries the name of slot 4.
constexpr int kDanceMergedSecond = 5;
// Code conversion type of the deduction names.
constexpr int kDeductionNameConversion = 8;

// FS_Unit, the message element (with the segment's short name when asked)
// and its FS_Competitors.
xml::XmlNode* BeginCompetitorList(const char* messageElement) {
  xml::XmlNode* message = AddResultElement(BeginCisDocument(), messageElement);
  SetResultAttribute(message, "ID", block::CurrentSegment->SCP_SNAM);
  // Callers get the inner list and append competitors to it; the ID stays on the message element
  // around it.
  return AddResultElement(message, "FS_Competitors");
}

// The row indexes EntryPersons without a check here, so the caller must have tested it with
// ValidRow first.
xml::XmlNode* AddCompetitor(xml::XmlNode* list, int row) {
  xml::XmlNode* competitor = AddResultElement(list, CisCompetitorName());
  SetResultAttribute(competitor, "ID", block::EntryPersons[row].PCT_REGNUM);
  return competitor;
}

// Base value (summed as the 16-bit total of the slots) and technical score.
void SetExecutedTotals(xml::XmlNode* competitor, const store::PrfRecord& performance) {
  // The sum is narrowed to 16 bits after each addition, so it comes out unchanged only while it
  // stays within 32767.
  int16_t base = 0;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i)
    base = static_cast<int16_t>(base + performance.PRF_XBVEnn[i]);
  SetResultAttribute(competitor, "Base_Value", CisPoints(base));
  SetResultAttribute(competitor, "Score", CisPoints(performance.PRF_M1RES));
}

// An empty name marks an unused slot. The loop goes on past it, so elements after a gap are still
// written, and each is passed on with its own slot number rather than a running count.
void AddPlannedElements(xml::XmlNode* competitor, const store::PrfRecord& performance) {
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    if (performance.PRF_PNAEnn[i][0] != '\0') AddCisElement(competitor, performance, i, 'P');
  }
}

// Works like AddPlannedElements but tests the executed names of the same slots. A slot can be
// filled in one set and empty in the other, so the two lists may differ in length.
void AddExecutedElements(xml::XmlNode* competitor, const store::PrfRecord& performance) {
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    if (performance.PRF_XNAEnn[i][0] != '\0') AddCisElement(competitor, performance, i, 'E');
  }
}

int StartOrderRow(int position) { return block::StartOrder[position].row; }
int SegmentOrderRow(int position) { return block::SegmentOrder[position].row; }
// The order tables give a row number for each position. It has to pass this test before it indexes
// Performances, Entries or EntryPersons.
bool ValidRow(int row) { return row >= 0 && row < block::MAX_ENTRIES; }

}  // namespace

// Walks the entry slots directly instead of an order table. The same slot number picks the entry
// and both partners, so these three arrays must stay parallel.
int WriteCisTeamMembers() {
  xml::XmlNode* list = AddResultElement(BeginCisDocument(), "FS_Team_Members");
  for (int slot = 0; slot < block::Live->EntryCount; ++slot) {
    const store::PctRecord& person = block::EntryPersons[slot];
    if (person.PCT_REGNUM[0] == '\0') continue;
    xml::XmlNode* team = AddResultElement(list, "FS_Team");
    SetResultAttribute(team, "ID", person.PCT_REGNUM);
    SetResultAttribute(team, "Name", person.PCT_TLNAME);
    xml::XmlNode* members = AddResultElement(team, "FS_Members");
    const store::PctRecord* partners[] = {&block::EntryPartners1[slot],
                                          &block::EntryPartners2[slot]};
    for (int i = 0; i < 2; ++i) {
      xml::XmlNode* athlete = AddResultElement(members, "FS_Athlete");
      SetResultAttribute(athlete, "ID", partners[i]->PCT_REGNUM);
      // Index counts from 1: the athlete from EntryPartners1 gets 1, the one from EntryPartners2
      // gets 2.
      SetResultAttribute(athlete, "Index", std::to_string(i + 1));
    }
  }
  return FinishCisDocument('F');
}

int WriteCisOfficials() {
  xml::XmlNode* list = AddResultElement(BeginCisDocument(), "FS_Officials_List");
  for (const int seat : kOfficialSeatOrder) {
    // A seat without a positive person id is empty and leaves no element. The seat number itself
    // is handed on, not the place in the list, so reordering kOfficialSeatOrder changes only the
    // order of output.
    if (block::Officials[seat].PCT_ID > 0) AddCisOfficial(list, block::Officials[seat], seat);
  }
  return FinishCisDocument('F');
}

// Competitors appear in start order. The competitor element is created before its slots are looked
// at, so an entry with no planned elements still appears, without children.
int WriteCisElementsPlanned(char output) {
  xml::XmlNode* list = BeginCompetitorList("FS_Technical_Elements_Planned");
  for (int position = 0; position < block::Live->EntryCount; ++position) {
    const int row = StartOrderRow(position);
    if (!ValidRow(row)) continue;
    const store::PrfRecord& performance = block::Performances[row];
    // Start number 0 keeps an entry out of the list, whichever of the two status tests applies.
    if (performance.PRF_STNUM == 0) continue;
    // An earlier segment lists the entries that were scored there.
    const bool chosen = CisWriter.previousSegmentPass ? performance.PRF_STAT == 'O'
                                                      : block::Entries[row].PAR_STAT == 'A';
    if (!chosen) continue;
    AddPlannedElements(AddCompetitor(list, row), performance);
  }
  return FinishCisDocument(output);
}

// Follows the segment order instead of the start order and takes only performances with status
// 'O', since the totals and executed elements are written for each competitor listed.
int WriteCisElementsExecuted(char output) {
  xml::XmlNode* list = BeginCompetitorList("FS_Technical_Elements_Executed");
  for (int position = 0; position < block::Live->EntryCount; ++position) {
    const int row = SegmentOrderRow(position);
    // The row test must come first: the short circuit keeps an invalid row from indexing
    // Performances.
    if (!ValidRow(row) || block::Performances[row].PRF_STAT != 'O') continue;
    const store::PrfRecord& performance = block::Performances[row];
    xml::XmlNode* competitor = AddCompetitor(list, row);
    SetExecutedTotals(competitor, performance);
    AddExecutedElements(competitor, performance);
  }
  return FinishCisDocument(output);
}

// One list for the whole field in start order, whose content depends on the performance: 'O' gives
// totals and executed elements, 'L' and 'I' give the planned ones, and another status leaves a
// competitor with only its ID.
int WriteCisElements(char output) {
  xml::XmlNode* list = BeginCompetitorList("FS_Technical_Elements");
  for (int position = 0; position < block::Live->EntryCount; ++position) {
    const int row = StartOrderRow(position);
    if (!ValidRow(row)) continue;
    const store::PrfRecord& performance = block::Performances[row];
    if (performance.PRF_STNUM == 0 || block::Entries[row].PAR_STAT != 'A') continue;
    xml::XmlNode* competitor = AddCompetitor(list, row);
    if (performance.PRF_STAT == 'O') {
      SetExecutedTotals(competitor, performance);
      AddExecutedElements(competitor, performance);
    } else if (performance.PRF_STAT == 'L' || performance.PRF_STAT == 'I') {
      AddPlannedElements(competitor, performance);
    }
  }
  return FinishCisDocument(output);
}

int WriteCisDeductions(char output) {
  xml::XmlNode* list = BeginCompetitorList("FS_Deductions");
  const store::ScpRecord& segment = *block::CurrentSegment;
  const bool dance = block::LoadedCategory->CAT_TYPE == 'D';
  for (int position = 0; position < block::Live->EntryCount; ++position) {
    const int row = SegmentOrderRow(position);
    if (!ValidRow(row)) continue;
    const store::PrfRecord& performance = block::Performances[row];
    // Entries without a positive total are left out altogether, so the list can be empty.
    if (performance.PRF_STAT != 'O' || performance.DeductionTotal <= 0) continue;
    xml::XmlNode* competitor = AddCompetitor(list, row);
    // The total is the stored one; it is not added up from the slots written below.
    SetResultAttribute(competitor, "Deductions", CisPoints(performance.DeductionTotal));
    for (int j = 0; j < DEDUCTION_SLOTS; ++j) {
      if (dance && j == kDanceMergedSecond) continue;
      int16_t value = performance.PRF_DEDnn[j];
      if (dance && j == kDanceMergedFirst)
        value = static_cast<int16_t>(value + performance.PRF_DEDnn[kDanceMergedSecond]);
      // Tested after the merge, so in ice dance slot 4 is still written when only slot 5 has a
      // value. With 100 in slot 4 and 50 in slot 5, one deduction of 150 goes out; with 0 and 50,
      // one of 50.
      if (value <= 0) continue;
      AddCisDeduction(competitor,
                      block::ConvertCode(kDeductionNameConversion, segment.SCP_DEDUnn[j]), value);
    }
  }
  return FinishCisDocument(output);
}

}  // namespace skx::olympic
