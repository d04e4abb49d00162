// The results messages: the segment details (FSSDS), the segment result
// with the standing before it and the category total (FSRES), the earlier
// segments' details (FSPRV) and the whole unit in one sequence (FSSOD).
#include <string>

#include "core/block/competition_block.h"
#include "core/store/records.h"
#include "core/util/competition_counts.h"
#include "olympic/cis_line_pacer.h"
#include "olympic/cis_messages.h"
#include "olympic/cis_writer.h"
#include "olympic/result_code.h"
#include "olympic/result_frame.h"
#include "scoring/segment/segment_load.h"
#include "setup/names/person_lookups.h"

namespace skx::olympic {

namespace {

// Rows read from the order tables must pass this test before they index the entry arrays.
bool ValidRow(int row) { return row >= 0 && row < block::MAX_ENTRIES; }

// The number of the loaded segment within its category (1 for the first).
int SegmentNumber() { return block::CurrentSegment->SCP_NWCAT; }

// The slot of the segment before the loaded one among the six per-segment
// members; -1 for the first segment.
int PreviousSlot() {
  // Segment 2 gives slot 0 and segment 3 gives slot 1. A number too high for the slots also gives
  // -1, so callers need only one test before they index.
  const int n = SegmentNumber();
  return n > 1 && n - 2 < block::SEGMENT_SLOTS ? n - 2 : -1;
}

// Entries with either status keep their index attributes, while SetPrevious and SetTotal write
// their scores as empty text.
bool Disqualified(char status) { return status == 'D' || status == 'U'; }

xml::XmlNode* AddCompetitor(xml::XmlNode* list, int row) {
  xml::XmlNode* competitor = AddResultElement(list, CisCompetitorName());
  SetResultAttribute(competitor, "ID", block::EntryPersons[row].PCT_REGNUM);
  return competitor;
}

// One attribute per component with a positive panel mark; two components
// of one name keep the first place and the later value.
void SetComponents(xml::XmlNode* competitor, const store::PrfRecord& performance, bool values) {
  // The component names come from the loaded segment and the marks from the performance, matched
  // by slot. With values false the attribute is still written, but empty, so a reader sees which
  // components exist without a mark.
  const store::ScpRecord& segment = *block::CurrentSegment;
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    if (performance.PRF_CnnPNL[c] <= 0) continue;
    SetResultAttribute(competitor, ComponentAttributeName(segment.SCP_CRSHnn[c]),
                       values ? CisPoints(performance.PRF_CnnPNL[c]) : std::string());
  }
}

// The standing after the previous segment (second and later segments).
void SetPrevious(xml::XmlNode* competitor, const store::ParRecord& entry) {
  // Writes nothing in the first segment. The numbers come from the per-segment members of the
  // entry, while the disqualification test uses its present status, so a later disqualification
  // also blanks the earlier rank and score.
  const int previous = PreviousSlot();
  if (previous < 0) return;
  const bool out = Disqualified(entry.PAR_STAT);
  SetResultAttribute(competitor, "Prev_Index", std::to_string(entry.PAR_IINDXn[previous]));
  SetResultAttribute(
      competitor, "Prev_Rank",
      out ? std::string() : CisRank(entry.PAR_IPLACn[previous], IsTiedPreviousPlace(entry)));
  int32_t points = 0;
  // Adds up the segments to the previous one inclusive. In the third segment previous is 1, so
  // slots 0 and 1 count: 7000 and 6500 points give 13500.
  for (int s = 0; s <= previous; ++s) points += entry.PAR_POINTn[s];
  SetResultAttribute(competitor, "Prev_Score", out ? std::string() : CisPoints(points));
  // The slot of the previous segment decides whether a status is written; the code itself is made
  // from the present status of the entry.
  if (entry.PAR_STATn[previous] == 'I')
    SetResultAttribute(competitor, "Prev_Status", CisStatusCode(entry.PAR_STAT));
}

// Turns a row back into its position in CategoryOrder, because IsTiedPlace works on positions. The
// answer is -1 for a row not in that order, and SetTotal then treats the place as not tied.
int CategoryPosition(int row) {
  for (int position = 0; position < block::Live->EntryCount; ++position) {
    if (block::CategoryOrder[position].row == row) return position;
  }
  return -1;
}

// The category total; scored is false for the entries out of the competition.
void SetTotal(xml::XmlNode* competitor, int row, bool scored) {
  // In the first segment there is no separate total, so none of the Total attributes is written.
  if (PreviousSlot() < 0) return;
  const store::ParRecord& entry = block::Entries[row];
  if (scored) {
    SetResultAttribute(competitor, "Total_Index",
                       std::to_string(CategoryResultPosition(entry.PAR_ID)));
    std::string rank;
    // Only status 'A' gets a rank. A scored entry with another status keeps the attribute with
    // empty text, and its status code follows at the end.
    if (entry.PAR_STAT == 'A') {
      const int position = CategoryPosition(row);
      rank = CisRank(entry.PAR_TPLACE,
                     position >= 0 && IsTiedPlace('T', block::CategoryOrder, position));
    }
    SetResultAttribute(competitor, "Total_Rank", rank);
    SetResultAttribute(competitor, "Total_Score",
                       Disqualified(entry.PAR_STAT) ? std::string() : CisPoints(entry.PAR_TPOINT));
  } else {
    // An entry without a result here takes its stored index rather than a computed position, and
    // its rank is empty. Its points are shown only for status 'N'.
    SetResultAttribute(competitor, "Total_Index", std::to_string(entry.PAR_INDEX));
    SetResultAttribute(competitor, "Total_Rank", "");
    SetResultAttribute(competitor, "Total_Score",
                       entry.PAR_STAT == 'N' ? CisPoints(entry.PAR_TPOINT) : std::string());
  }
  if (entry.PAR_STAT != 'A')
    SetResultAttribute(competitor, "Total_Status", CisStatusCode(entry.PAR_STAT));
}

// The attributes every FSRES competitor starts with.
xml::XmlNode* AddResultCompetitor(xml::XmlNode* list, int row, int index) {
  // The caller passes an index that runs on through its passes, so numbering does not restart with
  // each group of competitors.
  const store::PrfRecord& performance = block::Performances[row];
  xml::XmlNode* competitor = AddCompetitor(list, row);
  SetResultAttribute(competitor, "Warm_Up", std::to_string(performance.PRF_STGNUM));
  SetResultAttribute(
      competitor, "Start_Time",
      setup::PlannedStartTimeText(block::CurrentSegment->SCP_ID, block::Entries[row].PAR_ID));
  SetResultAttribute(competitor, "Start_No", std::to_string(performance.PRF_STNUM));
  SetResultAttribute(competitor, "Index", std::to_string(index));
  return competitor;
}

// The result code of the loaded segment, which names every message of a
// sequence.
void BeginSequenceMessage(const char* code) {
  // All three fields are set again before each message, because the schedule group and the earlier
  // segments leave other values in them. The result code is taken from whatever segment is loaded
  // now, so the selected one must be back in place first.
  CisWriter.listKind = '3';
  CisWriter.resultCode = MakeResultFileCode(*block::LoadedCategory, block::CurrentSegment, 'S');
  CisWriter.messageCode = code;
}

struct LoadedIds {
  int32_t event;
  int32_t category;
  int32_t segment;
};

// Returns a copy of the ids, which therefore survives the loading of other segments.
LoadedIds RememberLoaded() {
  return {block::Live->LoadedEventId, block::Live->LoadedCategoryId, block::Live->LoadedSegmentId};
}

// Puts the remembered competition back; true when it loaded.
bool LoadAgain(const LoadedIds& ids) {
  block::Live->LoadedEventId = ids.event;
  block::Live->LoadedCategoryId = ids.category;
  block::Live->LoadedSegmentId = ids.segment;
  // Cleared before the load and whatever its outcome, so that later messages are not built by the
  // rules for earlier segments.
  CisWriter.previousSegmentPass = false;
  return scoring::LoadSegment(ids.event, ids.category, ids.segment) == 0;
}

// A builder with an output, run once for its file and once for its inline
// text under the code followed by the earlier segment's short name.
void FileAndInline(int (*builder)(char), const char* code, int mode) {
  // Only the message code and list kind change here. The result code stays as
  // WriteCisPreviousSegments set it, that of the selected segment, and the short name in the
  // inline code tells the earlier segments apart: FSSDS for a segment named SP becomes FSSDS_SP.
  CisWriter.messageCode = code;
  if (builder('F') == 1) {
    CisWriter.listKind = '3';
    ReportCisMessage(mode, true);
  }
  CisWriter.messageCode = std::string(code) + "_" + block::CurrentSegment->SCP_SNAM;
  if (builder('S') == 1) {
    CisWriter.listKind = '4';
    ReportCisMessage(mode, true);
  }
}

// Builds one message of the unit sequence under its code and reports it.
template <typename Build>
void SequenceMessage(const char* code, int mode, bool pauseAfter, Build build) {
  // A builder that does not return 1 is simply not reported, and the sequence goes on with the
  // next message.
  BeginSequenceMessage(code);
  if (build() == 1) ReportCisMessage(mode, pauseAfter);
}

}  // namespace

// Lists the field in three groups with one running index: performances with status 'O', then 'I',
// both in segment order, and last the 'L' ones in start order.
int WriteCisSegmentDetails(char output) {
  xml::XmlNode* details = AddResultElement(BeginCisDocument(), "FS_Segment_Details");
  SetResultAttribute(details, "ID", block::CurrentSegment->SCP_SNAM);
  xml::XmlNode* list = AddResultElement(details, "FS_Competitors");
  const int count = block::Live->EntryCount;
  int index = 0;
  // Two passes over the same order keep the groups apart even when they are mixed in it. For
  // statuses O, I, O the entries get Index 1, 3 and 2.
  for (const char wanted : {'O', 'I'}) {
    for (int position = 0; position < count; ++position) {
      const int row = block::SegmentOrder[position].row;
      if (!ValidRow(row) || block::Performances[row].PRF_STAT != wanted) continue;
      const store::PrfRecord& performance = block::Performances[row];
      const bool scored = wanted == 'O';
      xml::XmlNode* competitor = AddCompetitor(list, row);
      SetResultAttribute(competitor, "Start_No", std::to_string(performance.PRF_STNUM));
      // Status 'I' gets the same attributes as a scored performance, with empty text in place of
      // figures.
      SetResultAttribute(competitor, "Technical", scored ? CisPoints(performance.PRF_M1RES) : "");
      SetResultAttribute(competitor, "Factored", scored ? CisPoints(performance.PRF_M2RES) : "");
      SetResultAttribute(competitor, "Deductions",
                         scored ? CisPoints(performance.DeductionTotal) : "");
      SetComponents(competitor, performance, scored);
      SetResultAttribute(competitor, "Index", std::to_string(++index));
      // The tie test needs the position in SegmentOrder. The running index would be wrong here,
      // since it skips the rows passed over.
      SetResultAttribute(
          competitor, "Rank",
          scored ? CisRank(performance.PRF_PLACE, IsTiedPlace('S', block::SegmentOrder, position))
                 : "");
      SetResultAttribute(competitor, "Score", scored ? CisPoints(performance.PRF_POINTS) : "");
      if (!scored) {
        SetResultAttribute(competitor, "Status", CisStatusCode(block::Entries[row].PAR_STAT));
      } else if (performance.PRF_QUALIF == 'X') {
        SetResultAttribute(competitor, "Qualified", "Q");
      }
    }
  }
  // An earlier segment has nobody left to skate.
  if (!CisWriter.previousSegmentPass) {
    // These competitors have only a start number and an index, which carries on from the groups
    // above: after 20 scored and 2 with status 'I', the first one gets 23.
    for (int position = 0; position < count; ++position) {
      const int row = block::StartOrder[position].row;
      if (!ValidRow(row)) continue;
      const store::PrfRecord& performance = block::Performances[row];
      if (performance.PRF_STNUM <= 0 || performance.PRF_STAT != 'L') continue;
      xml::XmlNode* competitor = AddCompetitor(list, row);
      SetResultAttribute(competitor, "Start_No", std::to_string(performance.PRF_STNUM));
      SetResultAttribute(competitor, "Index", std::to_string(++index));
    }
  }
  return FinishCisDocument(output);
}

// Builds the list in three passes over three different orders, with one index running through
// them: scored performances in segment order, entries out of the competition in category order,
// and those still to skate in start order.
int WriteCisResults() {
  xml::XmlNode* results = AddResultElement(BeginCisDocument(), "FS_Results");
  xml::XmlNode* list = AddResultElement(results, "FS_Competitors");
  const int count = block::Live->EntryCount;
  int index = 0;
  for (int position = 0; position < count; ++position) {
    const int row = block::SegmentOrder[position].row;
    if (!ValidRow(row) || block::Performances[row].PRF_STAT != 'O') continue;
    const store::PrfRecord& performance = block::Performances[row];
    xml::XmlNode* competitor = AddResultCompetitor(list, row, ++index);
    SetResultAttribute(
        competitor, "Rank",
        CisRank(performance.PRF_PLACE, IsTiedPlace('S', block::SegmentOrder, position)));
    SetResultAttribute(competitor, "Score", CisPoints(performance.PRF_POINTS));
    SetResultAttribute(competitor, "Status", "");
    SetPrevious(competitor, block::Entries[row]);
    // Must follow the segment figures only for the sake of attribute order; the total itself is
    // read from the entry and CategoryOrder.
    SetTotal(competitor, row, true);
    if (performance.PRF_QUALIF == 'X') SetResultAttribute(competitor, "Qualified", "Q");
  }
  for (int position = 0; position < count; ++position) {
    const int row = block::CategoryOrder[position].row;
    if (!ValidRow(row)) continue;
    const store::ParRecord& entry = block::Entries[row];
    const store::PrfRecord& performance = block::Performances[row];
    // Status 'O' is excluded because the first pass has listed those entries already. Entries with
    // status 'A' or 'W', or without a start number, do not belong to this group.
    if (entry.PAR_STAT == 'A' || entry.PAR_STAT == 'W' || performance.PRF_STAT == 'O' ||
        performance.PRF_STNUM <= 0)
      continue;
    xml::XmlNode* competitor = AddResultCompetitor(list, row, ++index);
    SetResultAttribute(competitor, "Rank", "");
    SetResultAttribute(competitor, "Score", "");
    SetResultAttribute(competitor, "Status", CisStatusCode(entry.PAR_STAT));
    SetPrevious(competitor, entry);
    SetTotal(competitor, row, false);
  }
  for (int position = 0; position < count; ++position) {
    const int row = block::StartOrder[position].row;
    if (!ValidRow(row)) continue;
    const store::PrfRecord& performance = block::Performances[row];
    if (performance.PRF_STNUM <= 0 || performance.PRF_STAT != 'L') continue;
    xml::XmlNode* competitor = AddResultCompetitor(list, row, ++index);
    // Competitors still to skate show the standing they start from, but no rank, score or total.
    SetPrevious(competitor, block::Entries[row]);
  }
  return FinishCisDocument('F');
}

int WriteCisPreviousSegments(int mode) {
  const LoadedIds selected = RememberLoaded();
  CisWriter.listKind = '3';
  // Set once, before any earlier segment is loaded, so that all messages of the walk go out under
  // the code of the selected segment.
  CisWriter.resultCode = MakeResultFileCode(*block::LoadedCategory, block::CurrentSegment, 'S');
  int32_t segments[block::SEGMENT_SLOTS];
  // Copied before the first load, so the walk does not depend on what LoadSegment does to the
  // loaded category.
  for (int s = 0; s < block::SEGMENT_SLOTS; ++s) segments[s] = block::LoadedCategory->CAT_SCPIDn[s];
  if (mode == 2) BeginCisLineSequence();
  bool walked = true;
  // The walk ends at the selected segment. With ids 11, 12 and 13 and 13 selected, it loads 11 and
  // 12; with 11 selected it loads nothing.
  for (int s = 0; s < block::SEGMENT_SLOTS && segments[s] != selected.segment; ++s) {
    if (segments[s] <= 0) continue;
    // Set before the builders run: it makes the segment details leave out waiting competitors and
    // the planned elements choose by performance status. LoadAgain clears it.
    CisWriter.previousSegmentPass = true;
    if (scoring::LoadSegment(selected.event, selected.category, segments[s]) != 0) {
      // A failed load ends the walk but not the method: the selected segment is still put back and
      // the line sequence closed.
      walked = false;
      break;
    }
    FileAndInline(WriteCisSegmentDetails, "FSSDS", mode);
    FileAndInline(WriteCisElementsPlanned, "FSTEP", mode);
    FileAndInline(WriteCisElementsExecuted, "FSTEE", mode);
    FileAndInline(WriteCisDeductions, "FSDED", mode);
  }
  const bool loaded = LoadAgain(selected);
  // Has to match the Begin above under the same mode. Called from WriteCisAllMessages, this
  // sequence is nested, so the lines stay queued until the outer one ends.
  if (mode == 2) EndCisLineSequence();
  return loaded && walked ? 1 : 0;
}

int WriteCisAllMessages(int mode) {
  const LoadedIds selected = RememberLoaded();
  if (mode == 2) BeginCisLineSequence();
  SequenceMessage("GBUNI", mode, false, [] { return WriteCisUnit('F'); });
  // The schedule group reports its own messages, so it gets its codes here instead of going
  // through SequenceMessage, which would report once more.
  BeginSequenceMessage("GBSCH");
  (void)WriteCisScheduleGroup(mode);
  SequenceMessage("GBATH", mode, true, WriteCisAthletes);
  // Single skaters have no partners, so the team messages are built for the other categories only.
  if (block::LoadedCategory->CAT_TYPE != 'S') {
    SequenceMessage("GBTEA", mode, true, WriteCisTeams);
    SequenceMessage("FSTME", mode, true, WriteCisTeamMembers);
  }
  SequenceMessage("FSOFC", mode, true, WriteCisOfficials);
  // Loads other segments and puts the selected one back before it returns; the messages below rely
  // on that. Its result is ignored, since the load at the end decides.
  if (SegmentNumber() > 1) (void)WriteCisPreviousSegments(mode);
  SequenceMessage("FSTEP", mode, true, [] { return WriteCisElementsPlanned('F'); });
  SequenceMessage("FSTEE", mode, true, [] { return WriteCisElementsExecuted('F'); });
  SequenceMessage("FSDED", mode, true, [] { return WriteCisDeductions('F'); });
  SequenceMessage("FSSDS", mode, true, [] { return WriteCisSegmentDetails('F'); });
  SequenceMessage("FSRES", mode, true, WriteCisResults);
  const bool loaded = LoadAgain(selected);
  if (mode == 2) EndCisLineSequence();
  // Tells only whether the selected segment was loaded again, not whether each message was built.
  return loaded ? 1 : 0;
}

}  // namespace skx::olympic
