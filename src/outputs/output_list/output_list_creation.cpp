/*
 * Rebuilds output lists by deleting the rows of a level and copying the template rows that fit it.
 * CreateOutputList does this for one level, with TemplateFitsSegment judging segment templates by
 * facts taken from the loaded data. CreateAllOutputLists calls it for the events, then for the
 * segments, and finally reloads the level that was loaded before. The copying walk and both outer
 * walks put tag and record back after the work inside them, which may move the same table.
 */
#include "outputs/output_list/output_list_creation.h"

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "outputs/output_defs/output_definitions.h"
#include "platform/ui/screen.h"
#include "platform/xbase/table.h"
#include "scoring/segment/segment_load.h"
#include "setup/schedule/team_schedule.h"

namespace skx::outputs {

namespace {

// All three ids must agree, so replacing the list of segment (7, 12, 40) leaves the event's own
// rows (7, -1, -1) alone.
bool SameLevel(const store::OouRecord& row, int32_t eventId, int32_t categoryId,
               int32_t segmentId) {
  return row.EVT_ID == eventId && row.CAT_ID == categoryId && row.SCP_ID == segmentId;
}

void DeleteLevelRows(xbase::Table* table, int32_t eventId, int32_t categoryId, int32_t segmentId) {
  store::OouRecord row{};
  table->SelectTag(-1);  // record order: a deleted row leaves the tags, not the file
  bool deleted = false;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    // In record order the walk still meets rows already marked as deleted, until the table is
    // packed, so they are passed over.
    if (table->Deleted() || store::OouAccess(-1, store::ACCESS_READ, &row) != 0) continue;
    if (!SameLevel(row, eventId, categoryId, segmentId)) continue;
    // The call stands left of the || so that it runs for every matching row. The other way round,
    // the first success would short-circuit it and leave the remaining rows in place.
    deleted = store::DeleteCurrentRecord(table, 0, row.OOU_ID, 0) == 1 || deleted;
  }
  // Packing rewrites the file and renumbers its records, so it waits until the walk is over and is
  // left out when nothing was deleted.
  if (deleted) (void)table->Pack();
}

// Copies the template into a new row of the level; the walk goes on from the
// template's row.
void CopyTemplate(xbase::Table* table, store::OouRecord copy, int32_t eventId, int32_t categoryId,
                  int32_t segmentId, int* created) {
  ++*created;
  // Appending moves the table to the new row, so the template's position is noted first; tag and
  // record are both restored before the caller's Skip.
  const int32_t recno = table->RecNo();
  copy.EVT_ID = eventId;
  copy.CAT_ID = categoryId;
  copy.SCP_ID = segmentId;
  (void)AppendOutputDefinition(copy);
  (void)store::SelectTag(table, "OOU_ID");
  table->Go(recno);
}

// Reads the global blocks, so it is valid only after LoadSegment has loaded the segment in
// question.
SegmentFacts FactsOfLoadedSegment(int32_t eventId) {
  SegmentFacts facts;
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  facts.teamCompetition = category.TEC_ID;
  facts.categoryType = category.CAT_TYPE;
  facts.segmentNumber = segment.SCP_NWCAT;
  facts.medal = segment.SCP_MED;
  // Counts the set ids, which gives the number of the last segment: links of 31, 32 and four unset
  // ones give 2.
  for (const int32_t id : category.CAT_SCPIDn)
    if (id > 0) ++facts.linkedSegments;
  const setup::TeamScheduleSegments team = setup::FindTeamScheduleSegments(eventId);
  facts.lastTeamQualification = segment.SCP_ID == team.shortProgram;
  facts.lastTeamFinal = segment.SCP_ID == team.freeSkating;
  return facts;
}

}  // namespace

// Team, category type and segment filter must all pass, and an unknown team or segment value fits
// nothing. For example, team 1, type 'S', filter 3 fits a single category outside a team
// competition when segment number and linked segments are both 2; segment number 1 of the same
// category fails at the last test.
bool TemplateFitsSegment(const store::OouRecord& definition, const SegmentFacts& facts) {
  const bool team = facts.teamCompetition > 0;
  switch (definition.OOU_TEAM) {
    case 0:
      break;
    case 1:
      if (team) return false;
      break;
    case 2:
      if (!team) return false;
      break;
    case 3:
      if (!team || !facts.lastTeamQualification) return false;
      break;
    case 4:
      if (!team || !facts.lastTeamFinal) return false;
      break;
    default:
      return false;
  }
  if (definition.OOU_CAT_TY != 'A' && definition.OOU_CAT_TY != facts.categoryType) return false;
  switch (definition.OOU_SUBLVL) {
    case 0:
      return true;
    case 1:
      return facts.segmentNumber == 1;
    case 2:
      return facts.segmentNumber > 1;
    // "Last" means that the number equals the count of linked segments, which takes the numbers to
    // run from 1 without gaps.
    case 3:
      return facts.segmentNumber == facts.linkedSegments;
    case 4:
      return facts.medal == 1;
    default:
      return false;
  }
}

int32_t CreateOutputList(int32_t eventId, int32_t categoryId, int32_t segmentId, int* created) {
  int count = 0;
  // Without a caller's counter the local one stands in, so CopyTemplate can write through the
  // pointer unchecked.
  if (created == nullptr) created = &count;
  *created = 0;
  if (OpenOutputDefinitions() != 0) return -1;
  xbase::Table* table = store::OouTable;
  // Checked before anything is deleted, so a missing tag leaves the old list as it was. Both early
  // returns also come before the wait cursor is pushed, which keeps push and pop paired.
  if (table->FindTag("OOU_ID") < 0) return -1;
  ui::PushWaitCursor();
  (void)scoring::LoadSegment(eventId, categoryId, segmentId);
  DeleteLevelRows(table, eventId, categoryId, segmentId);

  // The test is for exactly -1, so (7, 0, 0) is no event level, and (7, 12, -1) is neither kind.
  const bool eventLevel = eventId > 0 && categoryId == -1 && segmentId == -1;
  const bool segmentLevel = eventId > 0 && categoryId > 0 && segmentId > 0;
  if (eventLevel || segmentLevel) {
    // The facts are the same for every template, so they are gathered once; at event level the
    // defaults are never looked at.
    const SegmentFacts facts = segmentLevel ? FactsOfLoadedSegment(eventId) : SegmentFacts{};
    store::OouRecord row{};
    (void)store::SelectTag(table, "OOU_ID");
    for (table->Top(); !table->Eof(); table->Skip(1)) {
      // The copies get new ids and can turn up later in this same walk. Their event id is above 0,
      // so this test keeps them from being copied again.
      if (store::OouAccess(-1, store::ACCESS_READ, &row) != 0 || row.EVT_ID != -1) continue;
      if (eventLevel && row.OOU_EVT == 1)
        CopyTemplate(table, row, eventId, -1, -1, created);
      else if (segmentLevel && row.OOU_SCP == 1 && TemplateFitsSegment(row, facts))
        CopyTemplate(table, row, eventId, categoryId, segmentId, created);
    }
  }
  ui::PopWaitCursor();
  return 1;
}

std::string EmptyOutputListReason(int32_t eventId, int32_t categoryId, int32_t segmentId,
                                  int created) {
  if (created > 0) return {};
  // The same two level tests as in CreateOutputList; they have to change together, or the reason
  // given will not match what was done.
  const bool eventLevel = eventId > 0 && categoryId == -1 && segmentId == -1;
  const bool segmentLevel = eventId > 0 && categoryId > 0 && segmentId > 0;
  if (!eventLevel && !segmentLevel)
    return "Output lists are made for an event or a segment: choose one of them as the current "
           "level. The list of this level was emptied.";
  return std::string("No output template fits this ") + (eventLevel ? "event" : "segment") +
         ": templates are the output definitions of no event (Working with Messages), marked "
         "for " +
         (eventLevel ? "events" : "segments and fitting its category and team") +
         ". The list is empty.";
}

int32_t CreateAllOutputLists() {
  // A copy, not a reference: each list made below loads its own level over the live record.
  const block::LiveScoreRecord before = *block::Live;
  xbase::Table* events = store::EvtTable;
  if (events != nullptr && store::SelectTag(events, "EVT_ID") == 0) {
    store::EvtRecord event{};
    for (events->Top(); !events->Eof(); events->Skip(1)) {
      if (store::EvtAccess(-1, store::ACCESS_READ, &event) != 0 || event.EVT_ID <= 0) continue;
      const int32_t recno = events->RecNo();
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Create Outputlist of Event %s",
                 event.EVT_NAME);
      (void)CreateOutputList(event.EVT_ID, -1, -1);
      (void)store::SelectTag(events, "EVT_ID");
      // Making the list may have moved the events table. Without the return to this record, Skip
      // would go on from some other row.
      events->Go(recno);
    }
  }
  xbase::Table* segments = store::ScpTable;
  if (segments != nullptr && store::SelectTag(segments, "SCP_ID") == 0) {
    store::ScpRecord segment{};
    store::CatRecord category{};
    for (segments->Top(); !segments->Eof(); segments->Skip(1)) {
      if (store::ScpAccess(-1, store::ACCESS_READ, &segment) != 0 || segment.SCP_ID <= 0 ||
          segment.CAT_ID <= 0)
        continue;
      const int32_t recno = segments->RecNo();
      // The event id is taken from the category row, so a segment whose category cannot be read,
      // or has no event, gets no list.
      if (store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category) == 0 &&
          category.EVT_ID > 0) {
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Create Outputlist of Segment %s %s",
                   category.CAT_NAME, segment.SCP_NAME);
        (void)CreateOutputList(category.EVT_ID, category.CAT_ID, segment.SCP_ID);
      }
      (void)store::SelectTag(segments, "SCP_ID");
      segments->Go(recno);
    }
  }
  // The last list made has left its own segment loaded, so the earlier level must be brought back.
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Reload Data of the current Competition Level");
  (void)scoring::LoadSegment(before.LoadedEventId, before.LoadedCategoryId, before.LoadedSegmentId);
  return 1;
}

}  // namespace skx::outputs
