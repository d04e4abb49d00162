// The result status a message carries, from the loaded segment's status and,
// for team cumulative results, from how far the linked categories are.
#pragma once

#include <string>

namespace skx::feeds {

// "UNOFFICIAL" for status letter 'g', "OFFICIAL" for 'h', else empty (also
// when no segment is loaded: letter 0).
std::string SegmentResultStatus(char statusLetter);

// True for a segment status that counts as finished for a team's cumulative
// result: unofficial, official or cancelled.
bool IsSegmentFinished(char statusLetter);

struct OdfStatusInputs {
  bool teamCategory = false;  // the loaded category belongs to a team competition
  char segmentStatus = 0;     // status letter of the loaded segment, 0 when none
  char segmentType = 0;       // SCP_TYPE of the loaded segment
  int links = 0;              // categories linked to the team competition
  int finishedLinks = 0;      // of these, segments of the same type finished
};

// The result status of a message with document code `code`. A team's
// "DT_CUM_RES" becomes "C73D1" after a short segment and "C73D" after a free
// one; `code` is changed in place.
std::string OdfResultStatus(std::string& code, const OdfStatusInputs& in);

}  // namespace skx::feeds
