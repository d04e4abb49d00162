/*
 * Writes the officials of the loaded competition as three lists: technical panel, referee with
 * judges, and operators. The seat number drives everything, as it is the index into Officials and
 * also selects the role code. Free seats are passed over, except the referee's.
 */
#include "core/block/competition_block.h"
#include "olympic/inf_messages.h"
#include "olympic/inf_shared.h"
#include "olympic/result_frame.h"

namespace skx::olympic {

namespace {

xml::XmlNode* AddOfficial(xml::XmlNode* list, int seat, const char* function) {
  xml::XmlNode* official = AddResultElement(list, "G_Official");
  SetResultAttribute(official, "Official_Id", block::Officials[seat].PCT_REGNUM);
  SetResultAttribute(official, "Function", function);
  return official;
}

// A seat is free when its person id is zero or negative.
bool Taken(int seat) { return block::Officials[seat].PCT_ID > 0; }

}  // namespace

int WriteJudgesAssignment(bool withDate) {
  xml::XmlNode* root = BeginResultDocument("Figure_Skating");
  xml::XmlNode* assignment = AddResultElement(root, "FS_Judges_Assignment");
  // The event part is switched off, so the header makes no use of the result code passed here; the
  // date depends on the caller.
  AddEventHeader(assignment, ResultFile.resultCode, false, withDate, false);

  xml::XmlNode* panel = AddResultElement(assignment, "G_Official_List");
  SetResultAttribute(panel, "Type", "TCP");
  for (int seat = 16; seat <= 18; ++seat)
    if (Taken(seat)) AddOfficial(panel, seat, OfficialSeatRoleCode(seat));

  xml::XmlNode* judges = AddResultElement(assignment, "G_Official_List");
  SetResultAttribute(judges, "Type", "POJ");
  // The referee is listed even when the seat is free (with an empty id).
  AddOfficial(judges, 15, "RFR");
  // The judge's code follows the seat, not a running count: with seat 2 free, the codes run 1, 2,
  // 4.
  for (int seat = 0; seat <= 14; ++seat) {
    if (!Taken(seat)) continue;
    xml::XmlNode* judge = AddOfficial(judges, seat, "JDG");
    // Seats 0 to 13 become codes "1" to "14". Seat 14 is listed as a judge without a code.
    if (seat <= 13) SetResultAttribute(judge, "Code", std::to_string(seat + 1));
  }

  xml::XmlNode* operators = AddResultElement(assignment, "G_Official_List");
  SetResultAttribute(operators, "Type", "DRO");
  for (int seat = 20; seat <= 21; ++seat)
    if (Taken(seat)) AddOfficial(operators, seat, OfficialSeatRoleCode(seat));

  SaveResultDocument();
  return 1;
}

}  // namespace skx::olympic
