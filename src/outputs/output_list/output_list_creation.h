// Output lists made from the template rows of OOU: the list of one level
// (an event, or a segment with the filters of each template) and the lists
// of every event and segment of the database.
#pragma once

#include <cstdint>
#include <string>

#include "core/store/records.h"

namespace skx::outputs {

// What decides whether a segment-level template is copied.
struct SegmentFacts {
  int32_t teamCompetition = 0;  // TEC_ID of the category
  char categoryType = ' ';
  int16_t segmentNumber = 0;  // SCP_NWCAT
  int16_t medal = 0;          // SCP_MED
  int linkedSegments = 0;     // the category's CAT_SCPID1-6 that are set
  bool lastTeamQualification = false;
  bool lastTeamFinal = false;
};

// The team, category-type and segment filters of a template.
bool TemplateFitsSegment(const store::OouRecord& definition, const SegmentFacts& facts);

// Replaces the list of the level: its rows are deleted, then the fitting
// templates are copied (event level: event set, category and segment -1;
// segment level: all three set; any other level only deletes). 1, or -1
// when OOU or its tag OOU_ID is missing; *created (when given) is the
// number of rows the templates gave.
int32_t CreateOutputList(int32_t eventId, int32_t categoryId, int32_t segmentId,
                         int* created = nullptr);

// Why a list of the level came out empty, for the operator; "" when it did not.
std::string EmptyOutputListReason(int32_t eventId, int32_t categoryId, int32_t segmentId,
                                  int created);

// The lists of every event and every segment, then the level that was
// loaded before is loaded again. 1.
int32_t CreateAllOutputLists();

}  // namespace skx::outputs
