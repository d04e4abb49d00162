/*
 * Brings the data a report reads up to date just before printing, then obtains its record
 * selection. AddReportParameters takes one branch by report number; many branches first load the
 * job's segment, which replaces the one in memory and is what the table builders then work from.
 * Formula values are stored in the job itself. BuildSelectionFormula gathers the facts that are
 * not in the job, such as the chosen entry, and leaves the wording to SelectionFormulaFor.
 */
#include "outputs/report_jobs/report_parameters.h"

#include <cstdio>
#include <cstring>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "outputs/report_jobs/report_index_sets.h"
#include "outputs/report_jobs/selection_formula.h"
#include "outputs/report_queue/report_queue.h"
#include "outputs/report_tables/medal_table.h"
#include "outputs/report_tables/nation_entries_table.h"
#include "outputs/report_tables/panel_tables.h"
#include "outputs/report_tables/performance_tables.h"
#include "outputs/report_tables/print_timetable.h"
#include "platform/os/clock.h"
#include "scoring/judges/component_deviations.h"
#include "scoring/judges/element_corridor.h"
#include "scoring/segment/category_recalc.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "setup/schedule/category_lookups.h"
#include "setup/schedule/schedule_texts.h"
#include "setup/selection/select_dialogs.h"

namespace skx::outputs {

namespace {

// A negative result means the segment did not load. The callers then skip the work that needs it,
// but the job still goes on.
bool LoadJobLevel(const OutputJob& job) {
  return scoring::LoadSegment(job.EVT_ID, job.CAT_ID, job.SCP_ID) >= 0;
}

// Makes a text constant for a formula: 3 becomes '3'. Numeric values such as LastSegment are
// passed without it.
std::string Quoted(const char* text) { return std::string("'") + text + "'"; }

void ElementListVersions(OutputJob& job) {
  store::CfgRecord config{};
  (void)store::CfgAccess(0, store::ACCESS_READ, &config);
  (void)SetJobParameter(job, "SysElmVersion", Quoted(config.CFG_SELVER).c_str());
  (void)SetJobParameter(job, "ElmVersion", Quoted(config.CFG_ELVER).c_str());
}

void TeamStandingFormulas(OutputJob& job) {
  char text[JOB_FORMULA_TEXT];
  std::snprintf(text, sizeof text, "%d", setup::LastScheduledSegment(job.EVT_ID));
  (void)SetJobParameter(job, "LastSegment", text);
  // Only this competition type gets the texts below. Counts of 3 and 8 give 'AFTER 3 OF 8 EVENTS';
  // the quotes are already in the format string, so Quoted is not applied.
  if (scoring::EventTeamCompetitionType() == 'E') {
    // When there is no text the formula is still set, to the empty constant ''.
    const auto after = setup::AfterSegmentText(job.EVT_ID);
    (void)SetJobParameter(job, "LastSegmentName", Quoted(after.value_or("").c_str()).c_str());
    const int32_t event = block::Live->LoadedEventId;
    std::snprintf(text, sizeof text, "'AFTER %d OF %d EVENTS'",
                  setup::CountMedalSegments(event, true), setup::CountMedalSegments(event, false));
    (void)SetJobParameter(job, "AfterXOfYEvents", text);
    (void)SetJobParameter(job, "AsOfDate", AsOfDateText());
  }
  if (job.OQU_RPID == 145) (void)SetJobParameter(job, "WOS", "1");
}

int DialogParticipant() {
  int16_t position = 1;
  if (setup::SelectParticipant(&position) != 1) return -1;
  const int count = block::Live->EntryCount;
  // The position counts from 1 in start order: 3 reads StartOrder[2], whose row is the index into
  // Performances. A position outside the entries is treated like Cancel.
  if (position < 1 || position > count) return -1;
  return block::Performances[block::StartOrder[position - 1].row].PRF_STNUM;
}

ParticipantChooser participantChooser = DialogParticipant;

// The sheets and lists of a segment's panel in seat order read JPS. The
// panel dialog fills it, but a panel seated otherwise (loaded, synchronised,
// mirrored) reaches it only here, so every such job lists the seats as the
// segment holds them now.
bool ReadsSeatedPanel(int report) {
  return InReports(report, {27, 28, 30, 31, 100, 101, 102, 103, 131, 132});
}

}  // namespace

void SetParticipantChooser(ParticipantChooser chooser) {
  // The pointer is never left null, so BuildSelectionFormula can call it without a check.
  participantChooser = chooser != nullptr ? chooser : DialogParticipant;
}

int AddReportParameters(OutputJob& job) {
  const int r = job.OQU_RPID;
  // The first matching branch is the only one run, so a number added to two lists is served by the
  // earlier one.
  if (InReports(r, {11, 12, 39, 73, 96})) {
    if (LoadJobLevel(job))
      FillSortedPanelTable(job.SCP_ID, std::strcmp(job.OQU_RNAME, "C57B") == 0);
  } else if (ReportBetween(r, 13, 17) || InReports(r, {27, 28, 34, 72, 79, 105, 106, 107, 109}) ||
             ReportBetween(r, 111, 115) || r == 119 || ReportBetween(r, 128, 132) ||
             InReports(r, {134, 135, 142, 143, 144}) || InReports(r, {30, 31, 100, 101})) {
    // The judges' sheets and personal protocols select the print copy of
    // the performances too: without it they would print the copy the last
    // job left, of another segment or of an older state of this one.
    if (LoadJobLevel(job)) {
      (void)scoring::SaveSegment();
      FillPprfTable(r);
    }
  } else if (r == 18) {
    // The plan from numbers goes to its own table: a print leaves the
    // stored timetable as it found it.
    if (LoadJobLevel(job)) (void)FillPrintTimetable();
  } else if (r == 23) {
    BuildEntriesPerNationTable(job.EVT_ID);
  } else if (r == 99) {
    ElementListVersions(job);
  } else if (r == 155) {
    if (LoadJobLevel(job)) {
      const char type[2] = {block::LoadedCategory->CAT_TYPE, '\0'};
      (void)SetJobParameter(job, "CatType", Quoted(type).c_str());
    }
    ElementListVersions(job);
  } else if (InReports(r, {104, 120, 121, 127, 149})) {
    // The corridor needs the loaded segment; MaxGoeValue does not and is set either way.
    if (LoadJobLevel(job)) scoring::OacElementCorridor(r);
    (void)SetJobParameter(job, "MaxGoeValue", "5");
  } else if (r == 108) {
    if (LoadJobLevel(job)) FillPoacTable(r);
  } else if (ReportBetween(r, 116, 118) || ReportBetween(r, 122, 126)) {
    if (LoadJobLevel(job)) scoring::OacComponentDeviations(r);
  } else if (InReports(r, {133, 145})) {
    TeamStandingFormulas(job);
  }
  // Kept outside the branches because reports such as 27 and 131 need both the print copy filled
  // above and the seats. It comes last so that a segment loaded by a branch is already in memory.
  if (ReadsSeatedPanel(r)) (void)FillSegmentPanelTable(job.SCP_ID);
  return 0;
}

std::string BuildSelectionFormula(const OutputJob& job) {
  FormulaFacts facts;
  facts.teamCompetitionType = scoring::EventTeamCompetitionType();
  // Report 38 is the one whose formula uses the category's type and gender, so other reports are
  // spared the lookups.
  if (job.OQU_RPID == 38) {
    facts.categoryType = setup::CategoryType(job.CAT_ID);
    facts.categoryGender = setup::CategoryGender(job.CAT_ID);
  }
  // The answer must be there before the formula is built, since the start number becomes part of
  // its text. A negative answer gives the formula for all entries with a start number above 0.
  if (AsksForParticipant(job.OQU_RPID)) facts.startNumber = participantChooser();
  std::string formula = SelectionFormulaFor(job, facts);
  if (job.OQU_RPID == 62 || job.OQU_RPID == 150) BuildMedalTable(job.EVT_ID);
  return formula;
}

const char* AsOfDateText() {
  static const char* const kDays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // One buffer serves all calls, so a caller that wants to keep the text past the next call must
  // copy it. The quotes belong to the text, which can go to SetJobParameter as it is.
  static char text[40];
  const os::LocalTime now = os::NowLocal();
  // Months count from 1: January gives 12 % 12 = 0 and December 23 % 12 = 11. Weekday 0 is SUN,
  // and the remainder would map 7 to it as well.
  std::snprintf(text, sizeof text, "'As of %s %d %s %d'", kDays[now.weekday % 7], now.day,
                kMonths[(now.month + 11) % 12], now.year);
  return text;
}

}  // namespace skx::outputs
