/*
 * Builds and sends the two Part 2 messages that follow the performance being skated: its element
 * list and its deduction list. Both open a document with AddSegmentRunning, take the current entry
 * from CurrentOsisEntry, add the Action through AddLiveAction and end with one Send. Codes, times,
 * review flags and votes come from the live record, while base values come from the performance
 * record and from the codes stored in it. The live record, the loaded category and the current
 * segment are dereferenced unchecked, so they must be set before either call.
 */
#include "osis/osis_live_lists.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "core/block/competition_block.h"
#include "osis/osis_action.h"
#include "osis/osis_current.h"
#include "osis/osis_performance.h"
#include "osis/osis_values.h"
#include "scoring/calc/base_value.h"
#include "scoring/calc/element_kind.h"
#include "scoring/elements/element_names.h"

namespace skx::osis {
namespace {

// An empty performance for the values of a missing current entry.
const store::PrfRecord kNoPerformance{};

// The array size N caps the scan, so a field filled to its last character without a terminator is
// still read correctly. The view points into the record itself and must not outlive it.
template <size_t N>
std::string_view Field(const char (&text)[N]) {
  return std::string_view(text, strnlen(text, N));
}

xml::XmlNode* AddLiveAction(OsisDom& dom, xml::XmlNode* running, const char* command,
                            const OsisEntry& current) {
  // The start number is taken from the live record and the person from the entry, so the number is
  // written even when no entry is current. The element is returned for callers that add further
  // attributes, as the deduction list does.
  xml::XmlNode* action = dom.Add(running, "Action");
  dom.Set(action, "Command", command);
  dom.Set(action, "Current_Participant_ID", PersonIdText(current.person));
  dom.SetInt(action, "Current_Start_Number", block::Live->CurrentStartNumber);
  return action;
}

}  // namespace

void SendOsisElementList(char flag, bool withCounts) {
  const block::LiveScoreRecord& live = *block::Live;
  const store::ScpRecord& segment = *block::CurrentSegment;
  const int16_t categoryType = block::LoadedCategory->CAT_TYPE;
  const int16_t segmentType = segment.SCP_TYPE;
  const bool us = UsOsisEnabled();

  OsisDom dom;
  xml::XmlNode* running = AddSegmentRunning(dom);
  const OsisEntry current = CurrentOsisEntry();
  // With no current entry the zeroed record stands in, so the loop below needs no null checks:
  // listed elements then show a base value of 0 and count as invalid.
  const store::PrfRecord& performance = current ? *current.performance : kNoPerformance;
  const store::PrfRecord& coded =
      block::CurrentPerformance != nullptr ? *block::CurrentPerformance : performance;
  const char dance = scoring::EffectiveDanceCode(segment, coded);
  AddLiveAction(dom, running, "ELM", current);
  xml::XmlNode* list = dom.Add(running, "Element_List");
  if (withCounts) {
    dom.SetInt(list, "Confirmed", live.ElementsConfirmed);
    dom.SetInt(list, "NoOfCountingElements", live.CountingElementCount);
  }
  dom.Set(list, "Flag", std::string(1, flag));
  dom.SetInt(list, "Next_Participant_StNum", live.NextStartNumber);
  dom.SetInt(list, "LastScored_Participant_StNum", live.LastStartNumber);
  // One slot number i runs through all the parallel arrays. Index keeps that slot, so gaps stay
  // visible: codes in slots 0 and 2 give Index 1 and 3.
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    const std::string_view code =
        flag == 'I' ? Field(live.EnteredElements[i]) : Field(live.ExecutedElements[i]);
    if (code.empty()) continue;
    const char* stored = coded.PRF_XNAEnn[i];
    xml::XmlNode* element = dom.Add(list, "Element");
    dom.SetInt(element, "Index", i + 1);
    dom.Set(element, "Elm_Name", code);
    dom.Set(element, "Elm_Time", Field(live.ElementTimes[i]));
    // Validity is derived from the base value: exactly 0 hundredths means invalid.
    dom.Set(element, "Elm_Invalid", performance.PRF_XBVEnn[i] == 0 ? "1" : "0");
    dom.Set(element, "Elm_Info", Field(live.ElementInfos[i]));
    dom.SetInt(element, "Elm_Review", live.ElementReviews[i]);
    dom.SetPoints(element, "Elm_XBV", performance.PRF_XBVEnn[i]);
    dom.SetInt(element, "Elm_Half", live.ElementHalves[i]);
    // Classified from the stored code, as are the raw value and the long name below, whereas
    // Elm_Name shows the live code of the same slot.
    const char kind = scoring::ClassifyElement(categoryType, segmentType, stored, ' ');
    char raw[48];
    std::snprintf(raw, sizeof raw, "%1.2f",
                  static_cast<float>(scoring::RawElementBaseValue(categoryType, segmentType, stored,
                                                                  dance, kind)) /
                      100.0f);
    dom.Set(element, "Elm_XBVWB", raw);
    dom.Set(element, "Elm_Name_Long",
            scoring::ElementLongName(categoryType, segmentType, stored, segment.SCP_DANCE, 1));
    if (us) {
      dom.Set(element, "Elm_Name_WL",
              scoring::CanonicalElementCode(categoryType, segmentType, stored, segment.SCP_DANCE));
      const char elementKind = performance.ElementKinds[i];
      dom.Set(element, "Elm_Type",
              elementKind == '\0' ? std::string() : std::string(1, elementKind));
      dom.Set(element, "Jump_Bonus", JumpBonusText(performance, i, segment.SCP_ELFRH2));
    }
  }
  dom.Send(2, "E01");
}

void SendOsisDeductionList() {
  const block::LiveScoreRecord& live = *block::Live;
  OsisDom dom;
  xml::XmlNode* running = AddSegmentRunning(dom);
  const OsisEntry current = CurrentOsisEntry();
  xml::XmlNode* action = AddLiveAction(dom, running, "DED", current);
  dom.SetInt(action, "Next_Participant_StNum", live.NextStartNumber);
  dom.SetInt(action, "LastScored_Participant_StNum", live.LastStartNumber);
  AddDeductionList(dom, running, live.Deductions);
  xml::XmlNode* majority = dom.Add(running, "Majority_Deduction_List");
  for (int m = 0; m < 3; ++m) {
    // A negative entry marks an unused majority slot; 0 is a valid one.
    if (block::CurrentSegment->SCP_DEMJnn[m] < 0) continue;
    xml::XmlNode* row = dom.Add(majority, "Majority_Deduction");
    dom.SetInt(row, "Index", m + 1);
    dom.SetInt(row, "Ded_Count", live.DeductionVoteCounts[m]);
  }
  dom.Send(2, "D01");
}

}  // namespace skx::osis
