/*
 * Keeps the fixed list of printable reports and translates between a report's name, its number and
 * its properties. A report's number is simply its position in the table, and the job preparation
 * compares such numbers directly, so the order of the rows is part of the program's behaviour. A
 * second short array names the HTML lists, whose numbers start at 1000, so that a single int can
 * stand for either kind. The lookups change no state and hand out pointers to constant data that
 * lasts as long as the program. A failed lookup is reported as a null pointer or -1, which the
 * caller has to check.
 */
#include "outputs/report_defs/report_definitions.h"

#include <strings.h>

namespace skx::outputs {

namespace {

// Rows 147, 150 and 152-154 have preparations and selection formulas but no
// report file of their own, so no output item can name them.
const ReportDefinition kReports[REPORT_COUNT] = {
    {"Entries", 2, "", '1'},                                 // 0
    {"EntriesAll", 1, "", '1'},                              // 1
    {"EntriesOfGroups", 2, "", '1'},                         // 2
    {"EntriesWithBirthdate", 2, "33", '1'},                  // 3
    {"EntriesWithBirthdateAll", 1, "", '1'},                 // 4
    {"EntriesWithODRhythm", 2, "", '1'},                     // 5
    {"MembersOfTeam", 1, "", '1'},                           // 6
    {"EventReportCompetitors", 1, "", '1'},                  // 7
    {"EventReportOfficials", 1, "38C", '1'},                 // 8
    {"EventReportClubs", 1, "", '1'},                        // 9
    {"EventReportNations", 1, "", '1'},                      // 10
    {"Judges", 2, "", '1'},                                  // 11
    {"JudgesForSegment", 3, "", '1'},                        // 12
    {"StartingOrderWithClubs", 3, "51A1", '1'},              // 13
    {"StartingOrderWithClubNames", 3, "", '1'},              // 14
    {"StartingOrderWithCurrentRank", 3, "51B1", '1'},        // 15
    {"StartingOrderWith2CompulsoryDances", 3, "", '1'},      // 16
    {"StartingOrderWithODRhythms", 3, "51F1", '1'},          // 17
    {"TimeScheduleWithoutNames", 3, "65L", '1'},             // 18
    {"TimeScheduleWithoutNamesAll", 1, "", '1'},             // 19
    {"TimeSchedule", 3, "51A2", '1'},                        // 20
    {"TimeScheduleAll", 1, "", '1'},                         // 21
    {"CompetitionTimeOverview", 1, "", '1'},                 // 22
    {"NumberOfEntries", 1, "30", '1'},                       // 23
    {"EntriesWRank", 2, "", '1'},                            // 24
    {"EntriesDrawOrder", 2, "", '1'},                        // 25
    {"StartingOrderExtended", 3, "", '1'},                   // 26
    {"JudgesSheetsSingleJudge", 3, "", '1'},                 // 27
    {"JudgesSheetsAllJudges", 3, "", '1'},                   // 28
    {"JudgesSheetsMarkingProtocol", 3, "", '1'},             // 29
    {"JudgesPersonalProtocolSingleJudge", 3, "", '1'},       // 30
    {"JudgesPersonalProtocolAllJudges", 3, "", '1'},         // 31
    {"Result", 3, "73B", '1'},                               // 32
    {"ResultWithBirthday", 2, "", '1'},                      // 33
    {"ResultForSegment", 3, "73A", '1'},                     // 34
    {"ResultForQualifyingRound", 3, "", '1'},                // 35
    {"Classification", 3, "", '1'},                          // 36
    {"NewSeasonBest", 2, "81", '1'},                         // 37
    {"WorldStanding", 2, "26", '1'},                         // 38
    {"OWG_JudgesForSegmentForProtocol", 3, "57", '1'},       // 39
    {"ClassificationMark2", 3, "77E2", '1'},                 // 40
    {"DetailedClassification", 3, "77A", '1'},               // 41
    {"DetailedClassificationWithRA", 3, "", '1'},            // 42
    {"Marks", 3, "77B", '1'},                                // 43
    {"ResultSystemMatrix", 3, "77F", '1'},                   // 44
    {"ResultSystemMatrixJE", 3, "", '1'},                    // 45
    {"TimeProtocol", 3, "77G", '1'},                         // 46
    {"CompetitionSetup", 2, "", '1'},                        // 47
    {"ProtocolHeadPage", 2, "63", '1'},                      // 48
    {"ProtocolHeadPageForChampionships", 2, "63", '1'},      // 49
    {"Details", 2, "74", '1'},                               // 50
    {"DiplomasSingles13", 2, "", '1'},                       // 51
    {"DiplomasSingles4", 2, "", '1'},                        // 52
    {"DiplomasCouples13", 2, "", '1'},                       // 53
    {"DiplomasCouples4", 2, "", '1'},                        // 54
    {"DiplomasTeamMembers13", 2, "", '1'},                   // 55
    {"DiplomasTeamMembers4", 2, "", '1'},                    // 56
    {"ResultWithClubNames", 2, "", '1'},                     // 57
    {"EventReportAthletes", 1, "38A", '1'},                  // 58
    {"EventReportCouples", 1, "38B", '1'},                   // 59
    {"MedalistByEvent", 1, "C92A", '1'},                     // 60
    {"MedalistOfEvent", 2, "C93", '1'},                      // 61
    {"MedalStanding", 1, "C95", '1'},                        // 62
    {"TimeScheduleWithCurrentRank", 3, "51B2", '1'},         // 63
    {"TimeScheduleWithODRhythms", 3, "51F2", '1'},           // 64
    {"Version", 1, "", '1'},                                 // 65
    {"WarmupPrinter", 1, "", '3'},                           // 66
    {"Result_sign", 3, "", '1'},                             // 67
    {"OWG_TimeScheduleWithoutNames", 3, "C65K", '1'},        // 68
    {"OWG_ProtocolHeadPage", 2, "C63A", '1'},                // 69
    {"OWG_EntryListByNOC", 1, "C32A", '1'},                  // 70
    {"OWG_EntryListByEvent", 2, "C32E", '1'},                // 71
    {"OWG_ResultForSegmentWOS", 3, "C73AL", '1'},            // 72
    {"OWG_Judges", 3, "C57", '1'},                           // 73
    {"OWG_TimeSchedule", 3, "C51A2", '1'},                   // 74
    {"OWG_TimeScheduleWithCurrentRank", 3, "C51B2", '1'},    // 75
    {"OWG_TimeScheduleWithODRhythms", 3, "C51D2", '1'},      // 76
    {"OWG_CompetitionSchedule", 1, "C08", '1'},              // 77
    {"OWG_Result", 3, "C73B", '1'},                          // 78
    {"OWG_ResultForSegment", 3, "C73A", '1'},                // 79
    {"OWG_TimeScheduleWithFDName", 3, "C51E2", '1'},         // 80
    {"OWG_StartingOrderWithCurrentRank", 3, "C51B1", '1'},   // 81
    {"EntryDataCheckList", 1, "C38", '1'},                   // 82
    {"EntryDataCheckListOfficials", 1, "C39A", '1'},         // 83
    {"EntryDataCheckListCouples", 1, "C39B", '1'},           // 84
    {"EntryDataCheckListJudges", 1, "C39A1", '1'},           // 85
    {"NewPersonalBest", 2, "", '1'},                         // 86
    {"PersonalBest", 2, "", '1'},                            // 87
    {"SeasonBest", 2, "", '1'},                              // 88
    {"OWG_PersonalBest", 2, "C24", '1'},                     // 89
    {"OWG_ResultWOS", 3, "C73BL", '1'},                      // 90
    {"OWG_StartingOrder", 3, "C51A1", '1'},                  // 91
    {"OWG_StartingOrderWithFDName", 3, "C51E1", '1'},        // 92
    {"OWG_StartingOrderWithODRhythms", 3, "C51D1", '1'},     // 93
    {"StartingOrderWithFDName", 3, "51G1", '1'},             // 94
    {"TimeScheduleWithFDName", 3, "51G2", '1'},              // 95
    {"IndividualMarks", 3, "", '1'},                         // 96
    {"PlannedProgramContent", 3, "", '1'},                   // 97
    {"PlannedProgramEntries", 3, "", '1'},                   // 98
    {"Elements", 1, "", '1'},                                // 99
    {"JudgesSheetsSingleJudgeNew", 3, "", '1'},              // 100
    {"JudgesSheetsAllJudgesNew", 3, "", '1'},                // 101
    {"JudgesForProtocol", 3, "", '1'},                       // 102
    {"JudgesForSegmentForProtocol", 2, "", '1'},             // 103
    {"OWG_JudgesScores", 3, "C77B", '1'},                    // 104
    {"OWG_ResultForSegmentDetails", 3, "C77A", '1'},         // 105
    {"PlannedProgramContentPress", 3, "", '1'},              // 106
    {"OACSheet", 3, "", '1'},                                // 107
    {"JEVOACScores", 3, "", '1'},                            // 108
    {"OWG_PlannedProgramContentPress", 3, "C51H", '1'},      // 109
    {"JEVJudgesForSegment", 3, "", '1'},                     // 110
    {"AssiTechnSpecialistSheet", 3, "", '1'},                // 111
    {"TechnicalSpecialistSheet", 3, "", '1'},                // 112
    {"TechnicalControllerSheet", 3, "", '1'},                // 113
    {"RefereeSheet", 3, "", '1'},                            // 114
    {"DeductionProtocol", 3, "", '1'},                       // 115
    {"JEVTESandPlaces", 3, "", '1'},                         // 116
    {"JEVTCSandPlaces", 3, "", '1'},                         // 117
    {"JEVTSSandPlaces", 3, "", '1'},                         // 118
    {"ResultForSegmentDetails", 3, "", '1'},                 // 119
    {"JudgesScores", 3, "", '1'},                            // 120
    {"JEVJudgesScores", 3, "", '1'},                         // 121
    {"JEVTElmGOE", 3, "", '1'},                              // 122
    {"JEVGOEElements", 3, "", '1'},                          // 123
    {"JEVGOEComponents", 3, "", '1'},                        // 124
    {"JEVGOEElementsWN", 3, "", '1'},                        // 125
    {"JEVGOEComponentsWN", 3, "", '1'},                      // 126
    {"JudgesScoresWithReferee", 3, "", '1'},                 // 127
    {"AssiTechnSpecialistSheetSS", 3, "", '1'},              // 128
    {"TechnicalSpecialistSheetSS", 3, "", '1'},              // 129
    {"TechnicalControllerSheetSS", 3, "", '1'},              // 130
    {"JudgesSheetsSingleJudgeSS", 3, "", '1'},               // 131
    {"JudgesSheetsAllJudgesSS", 3, "", '1'},                 // 132
    {"TeamStanding", 1, "", '1'},                            // 133
    {"OWG_ResultForSegmentTeam", 3, "73C", '1'},             // 134
    {"OWG_ResultForSegmentTeam", 3, "73CL", '1'},            // 135
    {"OWG_TeamStanding", 1, "73D", '1'},                     // 136
    {"OWG_TeamStanding", 1, "73DL", '1'},                    // 137
    {"EntriesTeam", 1, "", '1'},                             // 138
    {"OWG_EntriesTeam", 2, "32E2", '1'},                     // 139
    {"OWG_MedalistOfEventTeam", 2, "92B", '1'},              // 140
    {"OWG_TimeScheduleTeam", 3, "C51I", '1'},                // 141
    {"OWG_ProtocolHeadPageTeam", 2, "C63C", '1'},            // 142
    {"OWG_ResultForSegmentDetailsTeam", 3, "C77C", '1'},     // 143
    {"OWG_EntriesDrawOrder", 3, "C45", '1'},                 // 144
    {"TeamStandingWOS", 1, "", '1'},                         // 145
    {"CalculationSetupVerificationforReferee", 1, "", '1'},  // 146
    {"", 0, "", '1'},                                        // 147
    {"OWG_MedallistOfEvent", 2, "C92A", '1'},                // 148
    {"JudgesGOECounterForSegment", 3, "", '1'},              // 149
    {"", 0, "", '1'},                                        // 150
    {"EntryDataCheckListTeam", 1, "C38C", '1'},              // 151
    {"", 0, "", '1'},                                        // 152
    {"", 0, "", '1'},                                        // 153
    {"", 0, "", '1'},                                        // 154
    {"ElementsByCategory", 1, "", '1'},                      // 155
};

// The position in this array plus HTML_LIST_FIRST is the list's index: "HTMLEventOverview" is 1000
// and "HTMLAllEvent" is 1006. The strings are also the search keys of FindReportIndex, which
// compares them in full apart from letter case, so a changed spelling stops matching names written
// the former way. If HTML_LIST_COUNT grows without a new string, the last entries become null
// pointers, and the search would hand them to strcasecmp, which needs real strings.
const char* const kHtmlLists[HTML_LIST_COUNT] = {
    "HTMLEventOverview",          "HTMLEntries", "HTMLStartingOrder", "HTMLResults",
    "HTMLDeatiledClassification", "HTMLHistory", "HTMLAllEvent",
};

}  // namespace

// Gives the address of the row itself, not a copy. A non-null answer does not prove that a report
// exists: index 147 yields a row with an empty name and level 0, while an HTML list index such as
// 1000 yields null. Callers have to cope with both, as QueueMenuReport does by using an empty name
// for null and PrepareReportJob by using level 0.
const ReportDefinition* ReportByIndex(int index) {
  // The index is signed, so both ends are tested. The -1 that FindReportIndex returns for an
  // unknown name therefore ends in null here instead of reading in front of the table. Index 155
  // is the last one accepted; 156 is refused.
  if (index < 0 || index >= REPORT_COUNT) return nullptr;
  // The number is the position alone; the compiler does not check the numbers written beside the
  // rows. A row inserted at the top would move "JEVJudgesForSegment" from 110 to 111, where
  // PrepareReportJob would apply the assistant test meant for "AssiTechnSpecialistSheet". New rows
  // therefore belong at the end, together with a larger REPORT_COUNT.
  return &kReports[index];
}

// Searches the report table first and the HTML lists second, each from its start, and stops at the
// first equal name. "medalstanding" gives 62 and "htmlresults" gives 1003. Whole names are
// compared, so "Medal" finds nothing.
int FindReportIndex(const char* name) {
  // The null test has to come first because the second test reads the first character. The empty
  // name is turned away here because the rows without a report carry empty names: without this
  // line "" would equal the name of row 147 and come back as a report index.
  if (name == nullptr || name[0] == '\0') return -1;
  // Some names stand in two rows that differ in their ORIS code, and the lower row wins.
  // "OWG_TeamStanding" gives 136, never 137, and "OWG_ResultForSegmentTeam" gives 134, never 135.
  // The second row of such a pair can be reached by its number but not by its name.
  for (int i = 0; i < REPORT_COUNT; ++i)
    if (strcasecmp(kReports[i].name, name) == 0) return i;
  // Reached when no table row matched. Adding HTML_LIST_FIRST keeps the result clear of the
  // table's numbers: "HTMLEntries" at position 1 becomes 1001, while the table ends at 155. The
  // table could grow up to 1000 rows before the two ranges met.
  for (int i = 0; i < HTML_LIST_COUNT; ++i)
    if (strcasecmp(kHtmlLists[i], name) == 0) return HTML_LIST_FIRST + i;
  // -1 lies outside both ranges, so ReportByIndex and HtmlListName each answer it with null.
  return -1;
}

// The way back from an HTML list's index to its name. For "htmlhistory" FindReportIndex returns
// 1005, and this function turns 1005 into "HTMLHistory", in the spelling of the array rather than
// that of the caller. An index of the report table gives null here; its name comes from
// ReportByIndex.
const char* HtmlListName(int index) {
  // The upper bound is exclusive: 1000 + 7 = 1007 is refused and 1006 is the last index accepted.
  // Because it is computed from HTML_LIST_COUNT, it follows the array when a list is added.
  if (index < HTML_LIST_FIRST || index >= HTML_LIST_FIRST + HTML_LIST_COUNT) return nullptr;
  // Taking off the offset gives the array position: 1002 becomes 2, "HTMLStartingOrder". The
  // string is constant static data, so the caller must not free it.
  return kHtmlLists[index - HTML_LIST_FIRST];
}

}  // namespace skx::outputs
