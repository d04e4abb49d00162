// The Action message: the loaded segment's Segment_Running with one Action
// that carries a three-letter command and who is on the ice, who comes
// next, who came before and which start number was scored last. The
// performance messages carry the same Action.
#pragma once

#include "osis/osis_document.h"

namespace skx::osis {

// Builds and sends the Action message as the part. 0.
int SendOsisAction(int part, const char* code);

// Segment_Running with Segment_ID under the root.
xml::XmlNode* AddSegmentRunning(OsisDom& dom);

// The Action of a performance message under segmentRunning; its command
// follows the character: 'z' ELS, 'a'-'e' 1S1-1S5, '1' 1SC, '7' URK, any
// other INI.
xml::XmlNode* AddOsisPerformanceAction(OsisDom& dom, xml::XmlNode* segmentRunning, char command);

// The command of a performance message's character.
const char* PerformanceActionCommand(char command);

}  // namespace skx::osis
