// The lines that describe the segment to the judges' system: event,
// category, segment, pattern dance, components, deductions, judges and
// participants, sent when the run window opens a segment.
#pragma once

namespace skx::run {

// Pattern-dance segments ('C' and 'D') carry a dance letter.
bool IsPatternDanceSegment(char segmentType);

// "T" with the segment's type and name and the dance letter.
void SendSegmentLine(char danceLetter);
// "U" with the dance's eight element codes and name; nothing when the dance
// is not in the list. True when it was sent.
bool SendPatternDanceLine(char danceLetter);

// The whole initialisation of the loaded segment, paced by short waits.
void SendIRJudgeInit();

}  // namespace skx::run
