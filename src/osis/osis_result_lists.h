// The four result lists of the performance messages - segment result,
// category standings, starting order with the points needed, team
// standings - and the feed's status codes. The Segment_Start message uses
// the lists and the codes too.
#pragma once

#include "core/store/records.h"
#include "osis/osis_document.h"

namespace skx::osis {

// Entry or team status letter: ACT DSQ FNR NQD WDR SEN DQB EWD, else "???".
const char* ParStatusCode(char status);
// Performance status letter: IRM (I), REM (L), NIS (M), OK (O), else "???".
const char* PrfStatusCode(char status);

// The six results of each of the first `slots` segment slots of an entry
// (status, rank, index, points, interim index and rank); rank, points and
// interim rank stay empty while the slot is unranked.
void SetSegmentSlotAttributes(OsisDom& dom, xml::XmlNode* row, const store::ParRecord& entry,
                              int slots);

// summary 1: scored performances only with ID, Index, Rank, Points, Status
// and Qualified; 0 adds the totals and each performance's detail block.
void AddSegmentResultList(OsisDom& dom, xml::XmlNode* segmentRunning, int summary);
void AddCategoryResultList(OsisDom& dom, xml::XmlNode* segmentRunning);
void AddSegmentStartList(OsisDom& dom, xml::XmlNode* segmentRunning);
// Only in a category of a team competition.
void AddTeamResultList(OsisDom& dom, xml::XmlNode* segmentRunning);

}  // namespace skx::osis
