/*
 * Routes a result selection to the one writer that produces it and passes on whichever options
 * that writer takes. INF and CRS writers hand their own return value back to the caller.
 * Master-data files, an empty selection and builders without a case all give 0, so 0 alone does
 * not tell these outcomes apart.
 */
#include "core/log/log.h"
#include "olympic/crs_messages.h"
#include "olympic/inf_messages.h"
#include "olympic/master_data_files.h"
#include "olympic/result_frame.h"
#include "scoring/calc/best_score_ranking.h"

namespace skx::olympic {

int RunResultBuilder(const ResultSelection& selection) {
  switch (selection.builder) {
    case ResultBuilder::kEntryList:
      // The season-best totals are ranked first (kind 1 season bests, column 3 the total).
      scoring::RankBestScores(1, 3);
      return WriteEntryList();
    case ResultBuilder::kNewBests:
      return WriteNewSeasonBests();
    case ResultBuilder::kCategoryMedallists:
      return WriteCategoryMedallists();
    case ResultBuilder::kStartList:
      return WriteStartList(selection.startList);
    case ResultBuilder::kStartListPlanned:
      // Of the start-list options just these two are used here. The music kind also decides how
      // many planned elements are listed.
      return WritePlannedStartList(selection.startList.currentStanding,
                                   selection.startList.musicKind);
    case ResultBuilder::kEventMedallists:
      return WriteEventMedallists();
    case ResultBuilder::kMedalStandings:
      return WriteMedalStandings();
    case ResultBuilder::kJudgesAssignment:
      return WriteJudgesAssignment(true);
    case ResultBuilder::kSegmentResults:
      // This and the next three cases share one writer and differ in the letter alone, so a letter
      // must stay matched to its case.
      return WriteResultList('S');
    case ResultBuilder::kCategoryResults:
      return WriteResultList('T');
    case ResultBuilder::kComponentResults:
      return WriteResultList('D');
    case ResultBuilder::kJudgesDetails:
      return WriteResultList('E');
    case ResultBuilder::kCrsAthletes:
      return WriteCrsAthleteLists(selection.messageType.c_str());
    case ResultBuilder::kCrsOfficials:
      return WriteCrsOfficials(selection.messageType.c_str());
    case ResultBuilder::kCrsTeams:
      return WriteCrsTeamLists();
    case ResultBuilder::kCrsSchedule:
      return WriteCrsScheduleList();
    case ResultBuilder::kCrsStartList:
      return WriteCrsStartList();
    case ResultBuilder::kCrsResults:
      return WriteCrsResults();
    case ResultBuilder::kCrsMedallists:
      return WriteCrsMedallistResults(selection.medallistLetter);
    // The master-data files end the call whatever they give.
    case ResultBuilder::kNations:
      (void)WriteNationsFile();
      // The writer's result is dropped, so a nations file that could not be written (-1) and one
      // that was saved (1) both reach the caller as 0.
      return 0;
    case ResultBuilder::kParticipants:
      (void)WriteParticipantsFile();
      return 0;
    case ResultBuilder::kOfficials:
      (void)WriteOfficialsFile();
      return 0;
    case ResultBuilder::kNone:
      // An empty selection is a normal case and ends silently, unlike the default branch, which
      // logs a problem.
      return 0;
    default:
      break;
  }
  // Messages this program does not write yet: nothing is saved or announced.
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "ResultXml: %s is not written yet",
             selection.messageCode.c_str());
  // The log entry is the one sign of an unhandled builder, as the return value matches that of the
  // master-data cases.
  return 0;
}

}  // namespace skx::olympic
