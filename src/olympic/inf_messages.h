// The INF messages of the loaded competition. Each builds its document in
// XMLDom2 and saves it as the current message file (result_frame.h);
// each returns 1, or -1 when its data cannot be read.
#pragma once

#include "olympic/result_frame.h"

namespace skx::olympic {

// Judges' assignment (C57): technical panel, referee and judges, operators.
int WriteJudgesAssignment(bool withDate);

// Entry list by season's best (C24A, C24B), in the order of the ranked
// season-best totals.
int WriteEntryList();
// New season's bests (C81), by print name.
int WriteNewSeasonBests();

// Medallists of the loaded category (C92A): a header part and a body part.
int WriteCategoryMedallists();
// Medallists of the event (C93): the four most recently decided categories,
// each loaded in turn; the loaded level is loaded again at the end. -1 when
// the schedule has no date index or a category cannot be loaded.
int WriteEventMedallists();
// Medal standings of the loaded event (C95), the medal table rebuilt first.
int WriteMedalStandings();

// Start list (C51 variants): warm-up groups and resurfacings of the
// segment's timetable, rebuilt first, with their competitors; -1 when the
// timetable table has no tag "TTM_ID".
int WriteStartList(const StartListOptions& options);

// Start list with planned content (C51H): the entries with a start number
// in start order, with coach and, by kind (1 short, 2 free), music and
// planned elements.
int WritePlannedStartList(bool currentStanding, int kind);

// Results: kind 'S' segment (C73A), 'T' category after the segment (C73B),
// 'D' with component scores (C77A), 'E' judges' details (C77B, with the
// seat orders drawn and the legend put into the note lines).
int WriteResultList(char kind);

}  // namespace skx::olympic
