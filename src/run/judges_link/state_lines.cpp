/*
 * Renders the live score record as lines of the judges' system, without sending them or adding
 * line ends. Element, grade, component, deduction and vote lines each come from their own
 * function, which returns an empty vector when there is nothing to state. The mark functions share
 * PositionFor, which applies the caller's SlotChoice and gives the position number a line carries.
 * Indexes in the record count from 0 and numbers on the lines from 1, and values in hundredths
 * become decimals.
 */
#include "run/judges_link/state_lines.h"

#include <cstdint>

#include "core/block/competition_block.h"
#include "core/util/code_tables.h"
#include "core/util/element_code_text.h"
#include "core/util/text_copy.h"
#include "run/judges_link/info_marks.h"
#include "run/judges_link/judge_maps.h"
#include "run/judges_link/line_text.h"
#include "scoring/calc/judges_line_rules.h"
#include "scoring/elements/element_names.h"

namespace skx::run {

namespace {

// A negative result tells the caller to leave the slot out. Without seatedWithPosition the number
// comes straight from the position map, which counts from 0, and neither the seat nor the position
// is checked.
int PositionFor(const SlotChoice& choice, int slot) {
  if (choice.onlySlot >= 0 && choice.onlySlot != slot) return -1;
  if (!choice.seatedWithPosition) return JudgePositionMap[slot] + 1;
  if (!JudgeSlotSeated(slot)) return -1;
  const int position = JudgePositionOfSlot(slot);
  return position > 0 ? position : -1;
}

double Points(int hundredths) { return hundredths / 100.0; }

char CategoryType() { return block::LoadedCategory->CAT_TYPE; }

}  // namespace

bool JudgeSlotSeated(int slot) {
  if (slot < 0 || slot >= JUDGE_SLOTS) return false;
  // Slot 14 is the referee's column, whose official is stored at a separate seat. An official with
  // id 0 counts as absent.
  const int seat = slot == REFEREE_COLUMN ? REFEREE_SEAT : slot;
  return block::Officials[seat].PCT_ID != 0;
}

bool CarriesFalls() {
  return block::LoadedCategory->CAT_TYPE == 'S' && block::LoadedCategory->CAT_LEVEL == 'S';
}

std::string CanonicalLine(int element, const char* code, char danceLetter, bool* noValue) {
  char copy[ELEMENT_CODE_SIZE];
  char cut[ELEMENT_CODE_SIZE];
  CopyText(cut, code);
  CutBeforeMarker(copy, cut, "kp");
  // Set to 1 beforehand, so the element is reported as without value unless the call changes the
  // flag.
  int32_t flag = 1;
  const char* canonical = scoring::CanonicalElementCodeEx(
      CategoryType(), block::CurrentSegment->SCP_TYPE, cut, danceLetter, &flag);
  *noValue = flag == 1;
  // A code without canonical form still gets its line, with only the number: element index 2 gives
  // "B03".
  return LineText("B%2.2d%s", element + 1, canonical ? canonical : "");
}

std::vector<std::string> ElementLines(int element, char danceLetter, bool withInfo) {
  const block::LiveScoreRecord& live = *block::Live;
  const char* code = live.ExecutedElements[element];
  bool noValue = false;
  std::vector<std::string> lines;
  lines.push_back(LineText("E%2.2d%s", element + 1, code));
  // Must come before the "D" line, as this call sets noValue, from which 'N' or 'V' is chosen.
  lines.push_back(CanonicalLine(element, code, danceLetter, &noValue));
  lines.push_back(LineText("D%2.2d%c", element + 1, noValue ? 'N' : 'V'));
  if (withInfo)
    lines.push_back(
        LineText("I%2.2d%s", element + 1, InfoMarkToWire(live.ElementInfos[element]).c_str()));
  return lines;
}

std::vector<std::string> GradeLines(const SlotChoice& choice) {
  const block::LiveScoreRecord& live = *block::Live;
  std::vector<std::string> lines;
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    for (int slot = 0; slot < JUDGE_SLOTS; ++slot) {
      const int16_t code = live.GoeMarks[e][slot];
      const int position = PositionFor(choice, slot);
      // Only codes above 0 stand for an entered grade, and GoeOfCode turns them into the grade
      // itself. At position 3, element index 4 and grade 2 the line is "G03052 ", with a blank
      // filling the second character of the grade.
      if (code == GOE_NONE || code <= 0 || position < 0) continue;
      lines.push_back(LineText("G%2.2d%2.2d%-2d", position, e + 1, GoeOfCode(code)));
    }
  }
  return lines;
}

std::vector<std::string> ComponentMarkLines(const SlotChoice& choice) {
  const block::LiveScoreRecord& live = *block::Live;
  std::vector<std::string> lines;
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    // The same mark can carry two numbers: the judges' system's own through the map, or the plain
    // index plus 1.
    const int number = choice.wireComponents ? ComponentWireMap[c] + 1 : c + 1;
    for (int slot = 0; slot < JUDGE_SLOTS; ++slot) {
      const int16_t mark = live.ComponentMarks[c][slot];
      const int position = PositionFor(choice, slot);
      // Only the empty marker leaves a mark out. A mark of 725 at position 4 for component 1 gives
      // "M04017.25 ".
      if (mark == block::COMPONENT_EMPTY || position < 0) continue;
      lines.push_back(LineText("M%2.2d%2.2d%-5.2f", position, number, Points(mark)));
    }
  }
  return lines;
}

std::vector<std::string> DeductionLines(bool withPoints) {
  const block::LiveScoreRecord& live = *block::Live;
  std::vector<std::string> lines;
  for (int slot = 0; slot < DEDUCTION_SLOTS; ++slot) {
    const int16_t value = live.Deductions[slot];
    if (value == 0) continue;
    const int code = scoring::DeductionCodeForSlot(CategoryType(), slot);
    // Where the code carries falls, the value shown is derived from the number of falls and not
    // from the points; any other deduction shows its points.
    const double shown = code == FALLS_DEDUCTION_CODE && CarriesFalls()
                             ? Points(scoring::FallsFromDeduction(value))
                             : Points(value);
    lines.push_back(LineText("K%2.2d%3.1f", code, -shown));
    // States the points themselves, which the line before may have replaced by falls. It has no
    // slot of its own and so must directly follow the line it belongs to.
    if (withPoints) lines.push_back(LineText("K25%3.1f", -Points(value)));
  }
  return lines;
}

std::vector<std::string> DeductionVoteLines(const SlotChoice& choice) {
  const block::LiveScoreRecord& live = *block::Live;
  const store::ScpRecord& segment = *block::CurrentSegment;
  std::vector<std::string> lines;
  for (int m = 0; m < 3; ++m) {
    // A negative entry means that this vote row is not assigned to a deduction. The row m indexes
    // the votes, while the entry names the deduction slot that gives the code.
    if (segment.SCP_DEMJnn[m] < 0) continue;
    const int code = scoring::DeductionCodeForSlot(CategoryType(), segment.SCP_DEMJnn[m]);
    for (int slot = 0; slot < JUDGE_SLOTS; ++slot) {
      const int16_t vote = live.JudgeDeductions[m][slot];
      const int position = PositionFor(choice, slot);
      if (vote == block::JUDGE_DEDUCTION_EMPTY || position < 0) continue;
      // A vote of 100 at position 2 for code 5 gives "KJ0205-1.00".
      lines.push_back(LineText("KJ%2.2d%2.2d%-5.2f", position, code, -Points(vote)));
    }
  }
  return lines;
}

}  // namespace skx::run
