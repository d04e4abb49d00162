/*
 * Builds the Action element from the live record and from the current, next and previous
 * participants. AddSegmentRunning has to make the parent first; AddAction then fills the element
 * under it. SendOsisAction sends its own document as A01, while AddOsisPerformanceAction only adds
 * to the caller's document and leaves the sending to it.
 */
#include "osis/osis_action.h"

#include "core/block/competition_block.h"
#include "osis/osis_current.h"

namespace skx::osis {
namespace {

// Takes the start numbers and participants as they stand at the call, so the live record must
// already be moved on to the state to be announced.
xml::XmlNode* AddAction(OsisDom& dom, xml::XmlNode* segmentRunning, const char* code) {
  const block::LiveScoreRecord& live = *block::Live;
  xml::XmlNode* action = dom.Add(segmentRunning, "Action");
  dom.Set(action, "Command", code);
  dom.Set(action, "Current_Participant_ID", PersonIdText(CurrentOsisEntry().person));
  dom.SetInt(action, "Current_Start_Number", live.CurrentStartNumber);
  dom.Set(action, "Next_Participant_ID", PersonIdText(NextOsisParticipant()));
  dom.Set(action, "Prev_Participant_ID", PersonIdText(PrevOsisParticipant()));
  dom.SetInt(action, "Next_Participant_StNum", live.NextStartNumber);
  dom.SetInt(action, "LastScored_Participant_StNum", live.LastStartNumber);
  return action;
}

}  // namespace

xml::XmlNode* AddSegmentRunning(OsisDom& dom) {
  xml::XmlNode* running = dom.Add(dom.Root(), "Segment_Running");
  // Needs a loaded segment, since CurrentSegment is dereferenced.
  dom.SetInt(running, "Segment_ID", block::CurrentSegment->SCP_ID);
  return running;
}

int SendOsisAction(int part, const char* code) {
  OsisDom dom;
  AddAction(dom, AddSegmentRunning(dom), code);
  dom.Send(part, "A01");
  return 0;
}

const char* PerformanceActionCommand(char command) {
  switch (command) {
    case 'z':
      return "ELS";
    case 'a':
      return "1S1";
    case 'b':
      return "1S2";
    case 'c':
      return "1S3";
    case 'd':
      return "1S4";
    case 'e':
      return "1S5";
    case '1':
      return "1SC";
    case '7':
      return "URK";
    default:
      return "INI";
  }
}

xml::XmlNode* AddOsisPerformanceAction(OsisDom& dom, xml::XmlNode* segmentRunning, char command) {
  return AddAction(dom, segmentRunning, PerformanceActionCommand(command));
}

}  // namespace skx::osis
