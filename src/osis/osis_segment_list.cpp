/*
 * Describes the segments of the loaded category. AddOsisSegmentList writes the basic attributes of
 * every filled segment slot, and for the current segment alone AddLoadedSegmentParts adds the
 * scoring set-up, the officials, the start order and the warm-up groups. AddOsisOfficial writes
 * one official by zero-based seat, with the function code from OsisOfficialFunction. All data is
 * read from the loaded block, which must be in place beforehand.
 */
#include "osis/osis_segment_list.h"

#include <cstdio>

#include "core/block/competition_block.h"
#include "core/util/competition_counts.h"
#include "core/util/conversions.h"
#include "core/util/setup_lists.h"
#include "osis/osis_start_order.h"
#include "osis/osis_values.h"
#include "setup/names/person_lookups.h"

namespace skx::osis {
namespace {

// Covers seats 0 to 21; OsisOfficialFunction also knows codes for seats 22 to 25, which the panel
// list does not reach.
constexpr int PANEL_SEATS = 22;
constexpr int WARM_UP_GROUPS = 25;
constexpr int MAJORITY_DEDUCTIONS = 3;

// The format must hold exactly one floating-point conversion, as value is passed as a double.
std::string Picture(const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Only a category of type 'D' has a dance name. Types C, D and Q look it up by the dance code,
// type O uses the name stored with the segment, and the rest give an empty text.
const char* DanceName(const store::ScpRecord& segment) {
  if (block::LoadedCategory->CAT_TYPE != 'D') return "";
  switch (segment.SCP_TYPE) {
    case 'C':
    case 'D':
    case 'Q':
      return CompulsoryDanceName(segment.SCP_DANCE);
    case 'O':
      return segment.SCP_NAMD;
    default:
      return "";
  }
}

void AddScoringSetUp(OsisDom& dom, xml::XmlNode* element, const store::ScpRecord& segment,
                     bool usOsis) {
  xml::XmlNode* criteria = dom.Add(element, "Criteria_List");
  if (usOsis) {
    // The general factor is stored in tenths: 16 gives "1.60".
    dom.Set(criteria, "General_Component_Factor", Picture("%3.2f", segment.SCP_CRFRGN / 10.0));
  }
  for (int k = 0; k < PROGRAM_COMPONENTS; ++k) {
    if (segment.SCP_CRITnn[k][0] == '\0') continue;
    xml::XmlNode* row = dom.Add(criteria, "Criteria");
    dom.SetInt(row, "Index", k + 1);
    dom.Set(row, "Cri_Name", segment.SCP_CRITnn[k]);
    dom.Set(row, "Cri_Abbrev", segment.SCP_CRSHnn[k]);
    // The component's factor is in hundredths and the general one in tenths. With 80 and 20 this
    // is 0.80 times 2.0, written as "1.60", so the general factor is already included.
    const float factor = static_cast<float>(segment.SCP_CRFRnn[k]) / 100.0f *
                         static_cast<float>(segment.SCP_CRFRGN) / 10.0f;
    dom.Set(row, "Cri_Factor", Picture("%3.2f", factor));
  }
  xml::XmlNode* deductions = dom.Add(element, "Deduction_List");
  for (int k = 0; k < DEDUCTION_SLOTS; ++k) {
    if (segment.SCP_DEDUnn[k][0] == '\0') continue;
    xml::XmlNode* row = dom.Add(deductions, "Deduction");
    dom.SetInt(row, "Index", k + 1);
    dom.Set(row, "Ded_Name", segment.SCP_DEDUnn[k]);
    dom.Set(row, "Ded_Edit", CharToText(segment.SCP_DEEDnn[k]));
  }
  xml::XmlNode* majority = dom.Add(element, "Majority_Deduction_List");
  for (int k = 0; k < MAJORITY_DEDUCTIONS; ++k) {
    // Negative means no deduction is assigned; 0 is valid and points to the first deduction.
    if (segment.SCP_DEMJnn[k] < 0) continue;
    xml::XmlNode* row = dom.Add(majority, "Majority_Deduction");
    dom.SetInt(row, "Index", k + 1);
    // The stored number is zero-based. Adding 1 makes it match Index in the Deduction_List above:
    // 4 becomes 5.
    dom.SetInt(row, "Ded_Index", segment.SCP_DEMJnn[k] + 1);
  }
}

void AddLoadedSegmentParts(OsisDom& dom, xml::XmlNode* element, const store::ScpRecord& segment,
                           bool usOsis) {
  AddScoringSetUp(dom, element, segment, usOsis);
  xml::XmlNode* panel = dom.Add(element, "Segment_Official_List");
  for (int seat = 0; seat < PANEL_SEATS; ++seat) {
    if (block::Officials[seat].PCT_ID > 0) {
      // The nation is the one stored for the seat in the segment, not the one in the person's own
      // record.
      AddOsisOfficial(dom, panel, seat, segment.SCP_JNATnn[seat]);
    }
  }
  AddOsisStartOrder(dom, element, usOsis);
  xml::XmlNode* groups = dom.Add(element, "Warmup_Group_List");
  for (int g = 0; g < WARM_UP_GROUPS; ++g) {
    xml::XmlNode* group = dom.Add(groups, "Warmup_Group");
    // Unlike the other lists, Index starts at 0 here, and all 25 groups are written, including
    // those with number 0.
    dom.SetInt(group, "Index", g);
    dom.SetInt(group, "Number", segment.SCP_WUGnn[g]);
  }
}

}  // namespace

// Expects the zero-based seat, one below the Index that AddOsisOfficial writes: seat 14 is "JCO"
// and appears with Index 15.
const char* OsisOfficialFunction(int seat) {
  if (seat >= 0 && seat <= 13) return "JDG";
  switch (seat) {
    case 14:
      return "JCO";
    case 15:
      return "ERF";
    case 16:
      return "TCO";
    case 17:
      return "TSP";
    case 18:
      return "STS";
    case 19:
      return "ARI";
    case 20:
    case 21:
      return "DOP";
    case 22:
      return "REP";
    case 23:
    case 24:
    case 25:
      return "TDG";
    default:
      return "???";
  }
}

void AddOsisOfficial(OsisDom& dom, xml::XmlNode* parent, int seat, const char* nation) {
  // The seat indexes the officials directly and is not checked, so the caller must pass a valid
  // one.
  const store::PctRecord& person = block::Officials[seat];
  xml::XmlNode* official = dom.Add(parent, "Official");
  dom.SetInt(official, "Index", seat + 1);
  dom.SetInt(official, "ID", person.PCT_ID);
  dom.Set(official, "Full_Name", person.PCT_CNAME);
  dom.Set(official, "Title", person.PCT_TITLE);
  dom.Set(official, "Family_Name", person.PCT_FNAMEC);
  dom.Set(official, "Given_Name", person.PCT_GNAME);
  dom.Set(official, "Initial", person.PCT_GNAMEI);
  dom.Set(official, "ScbName1", person.PCT_SnNAME[0]);
  dom.Set(official, "ScbName4", person.PCT_SnNAME[3]);
  dom.Set(official, "Gender", person.PCT_GENDER == 'M' ? "M" : "F");
  dom.Set(official, "Nation", nation);
  dom.Set(official, "Club",
          person.PCT_CLBID > 0 ? setup::JoinPersonNames(person.PCT_CLBID, 0) : "");
  dom.Set(official, "Function", OsisOfficialFunction(seat));
}

void AddOsisSegmentList(OsisDom& dom, xml::XmlNode* category, bool usOsis) {
  const block::LiveScoreRecord& live = *block::Live;
  xml::XmlNode* list = dom.Add(category, "Segment_List");
  for (int s = 0; s < block::SEGMENT_SLOTS; ++s) {
    const store::ScpRecord& segment = block::LoadedSegments[s];
    if (segment.SCP_ID == 0) continue;
    xml::XmlNode* element = dom.Add(list, "Segment");
    dom.SetInt(element, "ID", segment.SCP_ID);
    dom.Set(element, "Name", segment.SCP_NAME);
    dom.Set(element, "Abbreviation", segment.SCP_SNAM);
    dom.Set(element, "Name_Of_Dance", DanceName(segment));
    dom.Set(element, "Type", CharToText(segment.SCP_TYPE));
    // Both judge counts come from the live record, so each segment in the list carries the same
    // two numbers.
    dom.SetInt(element, "Number_Of_Judges", live.JudgeCount);
    dom.SetInt(element, "Number_Of_Decisive_Judges", live.CountingJudgeCount);
    dom.Set(element, "Group", segment.SCP_GROUP);
    dom.Set(element, "QCrit", CharToText(segment.SCP_QCRITI));
    dom.SetInt(element, "QNumber", segment.SCP_QNUM);
    dom.Set(element, "ExtDt", segment.SCP_EXTDT);
    dom.SetInt(element, "Medal", segment.SCP_MED);
    // Compares addresses, not IDs: CurrentSegment must point into LoadedSegments, and a pointer to
    // a copy would drop these parts from the message.
    if (&segment == block::CurrentSegment) AddLoadedSegmentParts(dom, element, segment, usOsis);
    if (usOsis) dom.Set(element, "Factor_Second_Half", SecondHalfFactorText(segment.SCP_ELFRH2));
  }
}

}  // namespace skx::osis
