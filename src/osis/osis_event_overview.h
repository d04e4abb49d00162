// The event overview: the loaded event with its categories and their
// segments, each segment with its date, start and end time and schedule
// status from the time schedule.
#pragma once

#include "core/store/records.h"
#include "osis/osis_document.h"

namespace skx::osis {

// The attributes of an Event element, ID to RegNo: withOdf adds the ODF
// switch (Segment_Start), usOsis the registration number.
void SetOsisEventAttributes(OsisDom& dom, xml::XmlNode* element, const store::EvtRecord& event,
                            bool withOdf, bool usOsis);

// The full form: every category of the loaded event that has segments, in
// the order of the segment table's CATSCP tag. false when the tag is
// missing (nothing is built then).
[[nodiscard]] bool BuildOsisEventOverviewByCategory(OsisDom& dom);
// The reduced form: the loaded category and the loaded segment only.
void BuildOsisEventOverview(OsisDom& dom);

// Build and send as a Part 1 message: 0, or -1 when the full form cannot be
// built (nothing is sent).
int SendOsisEventOverviewByCategory();
int SendOsisEventOverview(int part);

}  // namespace skx::osis
