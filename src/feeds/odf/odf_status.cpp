/*
 * Works out a message's result status from plain values: the status letter gives the segment's own
 * status, and team cumulative codes also depend on how many linked segments have finished.
 */
#include "feeds/odf/odf_status.h"

namespace skx::feeds {

std::string SegmentResultStatus(char statusLetter) {
  if (statusLetter == 'g') return "UNOFFICIAL";
  if (statusLetter == 'h') return "OFFICIAL";
  return {};
}

bool IsSegmentFinished(char statusLetter) {
  return statusLetter == 'g' || statusLetter == 'h' || statusLetter == 'l';
}

std::string OdfResultStatus(std::string& code, const OdfStatusInputs& in) {
  const std::string segmentStatus = SegmentResultStatus(in.segmentStatus);
  if (!in.teamCategory) {
    if (code == "DT_RANKING" && in.segmentType == 'S') return "PARTIAL";
    return segmentStatus;
  }
  if (code != "C73D1" && code != "C73D" && code != "DT_CUM_RES") return segmentStatus;
  // With 4 links and 3 finished, 1 is left and the status is INTERMEDIATE; with 4 finished, or no
  // links, the segment's own status stands.
  const std::string status = in.links - in.finishedLinks < 1 ? segmentStatus : "INTERMEDIATE";
  if (code == "DT_CUM_RES") {
    if (in.segmentType == 'S')
      code = "C73D1";
    else if (in.segmentType == 'F')
      code = "C73D";
  }
  return status;
}

}  // namespace skx::feeds
