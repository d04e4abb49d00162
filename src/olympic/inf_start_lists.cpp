/*
 * Builds the two start-list messages of the loaded segment and saves each as the current result
 * document. WriteStartList refreshes the timetable and then walks its table, so warm-ups,
 * resurfacings and skaters come out in timetable order. WritePlannedStartList leaves the timetable
 * alone and walks the start order held in the competition block. Both fill a
 * StartListCompetitorOptions once and hand it to AddStartListCompetitor for each skater they list.
 */
#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "olympic/inf_messages.h"
#include "olympic/inf_shared.h"
#include "olympic/result_frame.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/timetable/starting_order_plan.h"

namespace skx::olympic {

int WriteStartList(const StartListOptions& options) {
  setup::BuildTimetable();
  xbase::Table* table = store::TtmTable;
  // The check comes before BeginResultDocument, so a return of -1 leaves no document begun.
  if (table == nullptr || table->SelectTag("TTM_ID") != xbase::kOk) return -1;

  xml::XmlNode* root = BeginResultDocument("Figure_Skating");
  xml::XmlNode* startList = AddResultElement(root, "FS_Start_List");
  AddEventHeader(startList, ResultFile.resultCode, false, true, true);
  const store::ScpRecord& segment = *block::CurrentSegment;
  if (segment.SCP_NAMD[0] != '\0') AddFsComment(startList, segment.SCP_NAMD, "");
  xml::XmlNode* groups = AddResultElement(startList, "FS_Group_List");

  StartListCompetitorOptions competitor;
  competitor.times = options.withTimes;
  competitor.plannedPoints = options.plannedPoints;
  competitor.standing = options.currentStanding;
  competitor.musicKind = options.musicKind;
  // Carried from row to row: a 'W' row replaces it and an 'R' row leaves it as it is. Skaters
  // after a resurfacing therefore still join the preceding warm-up's list, and a 'P' row before
  // the first 'W' is not listed.
  xml::XmlNode* competitors = nullptr;  // the list of the last warm-up group
  store::TtmRecord row{};
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    if (table->Deleted() || store::TtmAccess(-1, store::ACCESS_READ, &row) != 0) continue;
    if (row.SCP_ID != block::Live->LoadedSegmentId) continue;
    if (row.TTM_TYPE == 'W' || row.TTM_TYPE == 'R') {
      xml::XmlNode* group = AddResultElement(groups, "FS_Group");
      if (row.TTM_TYPE == 'W') {
        SetResultAttribute(group, "Type", "WRM");
        SetResultAttribute(group, "Number", std::to_string(row.PER_STGNUM));
        // Created before the times, so it comes first in the group.
        competitors = AddResultElement(group, "FS_Competitor_List");
      } else {
        SetResultAttribute(group, "Type", "RSF");
      }
      if (options.withTimes) {
        AddGTime(group, row.TTM_BEGTIM, "STR_T", true);
        AddGTime(group, row.TTM_ENDTIM, "FSH_T", true);
      }
    } else if (row.TTM_TYPE == 'P' && competitors != nullptr &&
               (row.PAR_STAT != 'R' || options.withdrawnListed)) {
      // The -1 stands in for an entry id, since the entry comes from the timetable row passed with
      // it.
      AddStartListCompetitor(competitors, -1, &row, competitor);
    }
  }
  if (options.withTimes) {
    xml::XmlNode* notes = AddResultElement(startList, "FS_Note_List");
    const store::TimRecord* schedule = block::CurrentTimeRow;
    const store::TimRecord none{};
    // Without a schedule row a zeroed record takes its place, so the five notes are still added,
    // each with 0 seconds.
    if (schedule == nullptr) schedule = &none;
    AddFsNote(notes, schedule->TIM_RESURF, "RSF");
    AddFsNote(notes, schedule->TIM_WARMUP, "WRM");
    AddFsNote(notes, schedule->TIM_JUDFST, "JDG_1ST");
    AddFsNote(notes, schedule->TIM_JUDLST, "JDG_LST");
    AddFsNote(notes, schedule->TIM_PERFOR, "DRT_SKT");
  }
  SaveResultDocument();
  return 1;
}

int WritePlannedStartList(bool currentStanding, int kind) {
  xml::XmlNode* root = BeginResultDocument("Figure_Skating");
  xml::XmlNode* results = AddResultElement(root, "FS_Results");
  AddEventHeader(results, ResultFile.resultCode, false, true, true);
  xml::XmlNode* list =
      AddResultElement(AddResultElement(results, "FS_Competitor_Lists"), "FS_Competitor_List");
  StartListCompetitorOptions options;
  options.standing = currentStanding;
  options.musicKind = kind;
  options.coach = true;
  // One number steers both music and elements: kind 1 asks for eight planned elements, kind 2 for
  // thirteen.
  options.plannedElementsKind = kind;
  for (int position = 0; position < block::MAX_ENTRIES; ++position) {
    // The loop covers every position rather than a count of entries, so a position without a valid
    // row is passed over and the walk goes on.
    const int row = block::StartOrder[position].row;
    if (row < 0 || row >= block::MAX_ENTRIES) continue;
    // Start number 0 means the entry has no place in the draw, so it stays out of the list.
    if (block::Performances[row].PRF_STNUM == 0) continue;
    AddStartListCompetitor(list, block::Entries[row].PAR_ID, nullptr, options);
  }
  SaveResultDocument();
  return 1;
}

}  // namespace skx::olympic
