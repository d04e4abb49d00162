/*
 * Builds the performance and result messages and the detail block they share. SendOsisPerformance
 * creates the document and its Action, then lets the command character decide which parts are
 * added before the single Send. AddPrfDetails describes the current performance in the live form;
 * the segment result list calls the same AddPerformanceDetailBlock for stored performances. The
 * loaded category and current segment must be set, and the live record as well, since AddElements
 * binds it in both forms.
 */
#include "osis/osis_performance.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/block/loaded_lookups.h"
#include "osis/osis_action.h"
#include "osis/osis_current.h"
#include "osis/osis_result_lists.h"
#include "osis/osis_values.h"
#include "scoring/calc/base_value.h"
#include "scoring/calc/element_kind.h"
#include "scoring/calc/judges_line_rules.h"
#include "scoring/elements/element_names.h"

namespace skx::osis {
namespace {

// The 5th deduction is the falls'.
constexpr int kFallDeduction = 4;

// Turns hundredths into text with two decimals: 1050 gives "10.50".
std::string TwoDecimals(int hundredths) {
  char text[48];
  std::snprintf(text, sizeof text, "%1.2f", static_cast<float>(hundredths) / 100.0f);
  return text;
}

void AddCriteria(OsisDom& dom, xml::XmlNode* parent, const store::PrfRecord& performance) {
  const store::ScpRecord& segment = *block::CurrentSegment;
  xml::XmlNode* list = dom.Add(parent, "Criteria_List");
  for (int k = 0; k < PROGRAM_COMPONENTS; ++k) {
    // A component without a name in the segment is not in use. Index keeps the slot number, so
    // skipped components leave gaps rather than renumbering the rest.
    if (segment.SCP_CRITnn[k][0] == '\0') continue;
    xml::XmlNode* criteria = dom.Add(list, "Criteria");
    dom.SetInt(criteria, "Index", k + 1);
    dom.SetPoints(criteria, "Points", performance.PRF_CnnPNL[k]);
  }
}

// Lists the elements in one of two forms. The live form takes the codes, counts and review flags
// from the live record; the other relies on the performance's stored codes alone. Points, base
// value, grade and info come from the performance in both.
void AddElements(OsisDom& dom, xml::XmlNode* parent, const store::PrfRecord& performance,
                 bool live) {
  const block::LiveScoreRecord& rec = *block::Live;
  const store::ScpRecord& segment = *block::CurrentSegment;
  const int16_t categoryType = block::LoadedCategory->CAT_TYPE;
  const int16_t segmentType = segment.SCP_TYPE;
  const bool us = UsOsisEnabled();
  // The base value without factors comes from the stored code of the
  // performance being skated in the live form.
  const store::PrfRecord& coded =
      live && block::CurrentPerformance != nullptr ? *block::CurrentPerformance : performance;
  // Taken from the same record as the codes that the raw base value is computed from, so that
  // dance and code belong together.
  const char dance = scoring::EffectiveDanceCode(segment, coded);

  xml::XmlNode* list = dom.Add(parent, "Element_List");
  if (live) {
    dom.SetInt(list, "Confirmed", rec.ElementsConfirmed);
    dom.SetInt(list, "NoOfCountingElements", rec.CountingElementCount);
  }
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    // This code decides whether the slot is listed at all. In the live form a slot with a stored
    // code but no executed code is left out.
    const char* code = live ? rec.ExecutedElements[i] : performance.PRF_XNAEnn[i];
    if (code[0] == '\0') continue;
    xml::XmlNode* element = dom.Add(list, "Element");
    dom.SetInt(element, "Index", i + 1);
    dom.Set(element, "Elm_Name", code);
    dom.SetPoints(element, "Points", performance.PRF_EnnRES[i]);
    dom.SetPoints(element, "Elm_XBV", performance.PRF_XBVEnn[i]);
    dom.SetPoints(element, "Elm_XGOE", performance.PRF_EnnPNL[i]);
    dom.Set(element, "Elm_Info",
            std::string_view(performance.PRF_EnnINF[i],
                             strnlen(performance.PRF_EnnINF[i], sizeof performance.PRF_EnnINF[i])));
    dom.SetInt(element, "Elm_Half", performance.PRF_EnnHLF[i]);
    if (us) {
      dom.Set(element, "Elm_Name_WL",
              scoring::CanonicalElementCode(categoryType, segmentType, code, segment.SCP_DANCE));
      const char kind = performance.ElementKinds[i];
      // An unset kind must become an empty string; a string built from one '\0' would have length
      // 1.
      dom.Set(element, "Elm_Type", kind == '\0' ? std::string() : std::string(1, kind));
      dom.Set(element, "Jump_Bonus", JumpBonusText(performance, i, segment.SCP_ELFRH2));
    }
    // In the live form the name comes from the executed code but the raw value from the stored
    // code of the same slot; in the result lists both come from one code.
    const char* rawCode = live ? coded.PRF_XNAEnn[i] : code;
    const char kind = scoring::ClassifyElement(categoryType, segmentType, rawCode, ' ');
    dom.Set(
        element, "Elm_XBVWB",
        TwoDecimals(scoring::RawElementBaseValue(categoryType, segmentType, rawCode, dance, kind)));
    if (live) dom.SetInt(element, "Elm_Review", rec.ElementReviews[i]);
    dom.Set(element, "Elm_Name_Long",
            scoring::ElementLongName(categoryType, segmentType, code, segment.SCP_DANCE, 1));
  }
}

// Without a current entry the five totals are written as empty attributes and no lists follow.
void AddPrfDetails(OsisDom& dom, xml::XmlNode* segmentRunning, const OsisEntry& current) {
  xml::XmlNode* details = dom.Add(segmentRunning, "Prf_Details");
  if (!current) {
    // No start position is current: nothing to tell about a performance.
    for (const char* name : {"Points", "TES", "TCS", "Bonus", "Ded_Sum"})
      dom.Set(details, name, "");
    return;
  }
  const store::PrfRecord& performance = *current.performance;
  dom.SetPoints(details, "Points", performance.PRF_POINTS);
  dom.SetPoints(details, "TES", performance.PRF_M1RES);
  dom.SetPoints(details, "TCS", performance.PRF_M2RES);
  dom.SetPoints(details, "Bonus", performance.PRF_BONUSP);
  dom.SetPoints(details, "Ded_Sum", performance.DeductionTotal);
  // Segment slots 0 to 3 read the bests at 4 to 7. Any other slot gives 0, which the next test
  // treats as no stored best.
  const int slot = block::SegmentTypeSlot(*block::LoadedCategory, *block::CurrentSegment);
  const int32_t best = slot >= 0 && slot <= 3 ? current.bests->BST_nPBSCR[4 + slot] : 0;
  // Only a strictly higher score is marked: with a best of 7050, 7050 points set no Rec and 7051
  // do.
  if (best > 0 && performance.PRF_POINTS > best) dom.Set(details, "Rec", "SB");
  AddPerformanceDetailBlock(dom, details, performance, true);
}

}  // namespace

// Type and level both 'S' convert the deduction with FallsFromDeduction, whose result is divided
// by 100, so 200 becomes "2". Other categories write the deduction itself as points.
std::string FallCountText(int16_t deduction) {
  const store::CatRecord& category = *block::LoadedCategory;
  if (category.CAT_TYPE == 'S' && category.CAT_LEVEL == 'S')
    return IntText(scoring::FallsFromDeduction(deduction) / 100);
  return PointsText(deduction);
}

// The live flag reaches only the elements. Criteria and deductions come from the performance
// record in both forms, unlike the live "DED" message, which passes the live record's deductions.
void AddPerformanceDetailBlock(OsisDom& dom, xml::XmlNode* parent,
                               const store::PrfRecord& performance, bool live) {
  AddCriteria(dom, parent, performance);
  AddDeductionList(dom, parent, performance.PRF_DEDnn);
  AddElements(dom, parent, performance, live);
}

// The array must hold at least DEDUCTION_SLOTS values. Zero and negative ones are skipped and
// Index keeps the slot: 100 in slot 4 gives Index 5, the one row with a Ded_Count.
void AddDeductionList(OsisDom& dom, xml::XmlNode* parent, const int16_t* deductions) {
  xml::XmlNode* list = dom.Add(parent, "Deduction_List");
  for (int k = 0; k < DEDUCTION_SLOTS; ++k) {
    if (deductions[k] <= 0) continue;
    xml::XmlNode* deduction = dom.Add(list, "Deduction");
    dom.SetInt(deduction, "Index", k + 1);
    dom.SetPoints(deduction, "Ded_Value", deductions[k]);
    if (k == kFallDeduction) dom.Set(deduction, "Ded_Count", FallCountText(deductions[k]));
  }
}

int SendOsisPerformance(char command, int summary, int part) {
  OsisDom dom;
  xml::XmlNode* running = AddSegmentRunning(dom);
  const OsisEntry current = CurrentOsisEntry();
  AddOsisPerformanceAction(dom, running, command);
  const bool team = block::LoadedCategory->TEC_ID > 0;
  const bool all = command == 'I' || command == '%';
  // The details are not part of the "all" commands; only 'a' and 'z' add them. The summary flag
  // matters to the segment result list alone.
  if (command == 'a' || command == 'z') AddPrfDetails(dom, running, current);
  if (command == 'b' || all) AddSegmentResultList(dom, running, summary);
  if (command == 'c' || all) AddCategoryResultList(dom, running);
  if (command == 'd' || all) AddSegmentStartList(dom, running);
  // Command 'e' outside a team competition adds nothing here, so the message goes out with its
  // Action alone.
  if ((command == 'e' || all) && team) AddTeamResultList(dom, running);
  dom.Send(part, "P01");
  return 0;
}

}  // namespace skx::osis
