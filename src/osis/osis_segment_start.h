// Segment_Start: the complete picture of the loaded event, category and
// segment that a client needs before it follows a segment - the event with
// its officials, the category with its entries, standings and segments, the
// loaded segment's set-up, panel, starting order and warm-up groups, and the
// team competition when one is loaded.
#pragma once

namespace skx::osis {

class OsisDom;

// Builds the message in dom (a fresh document) from the loaded competition.
void BuildOsisSegmentStart(OsisDom& dom);

// Builds and sends it as a Part 1 message. 0.
int SendOsisSegmentStart();

}  // namespace skx::osis
