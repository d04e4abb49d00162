/*
 * Builds the parts of a CalcBackup message as XML nodes, each appended to the parent it is given.
 * AddBackupCompetitors and AddBackupCompetitorRange lead to AddBackupCompetitor, which adds
 * elements, deductions and judge marks as its parts ask. Values come through the shared block
 * pointers, so the event, category, segment, team competition or live record a function reads must
 * be loaded before it is called. For each competitor IsCurrent chooses between the live record and
 * the performance record. A flag that is off leaves its attribute or element out, whereas a zero
 * status still writes the attribute, with an empty value.
 */
#include "run/mirror/backup_elements.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/block/competition_block.h"
#include "core/util/competition_counts.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_tree_ops.h"
#include "run/mirror/backup_document.h"

namespace skx::run {

namespace {

constexpr char kSynchronizedSkating = 'T';
// The format's counts are those of the live record's arrays.
static_assert(BACKUP_ELEMENT_DEDUCTION_SLOTS ==
              std::extent_v<decltype(block::LiveScoreRecord::ElementDeductions), 1>);
// Here the first dimension is checked, since JudgeDeductions is indexed by deduction and then
// judge; ElementDeductions above is indexed by element and then slot, hence its second.
static_assert(BACKUP_JUDGE_DEDUCTIONS ==
              std::extent_v<decltype(block::LiveScoreRecord::JudgeDeductions)>);

// A text field of a record: up to its terminator, never past its end.
template <size_t N>
std::string_view Field(const char (&field)[N]) {
  // A four-byte field filled with ABCD and no terminator gives all four characters. The view
  // points into the record itself, so it must be used before the record changes.
  return std::string_view(field, strnlen(field, N));
}

// A status letter; a status byte of 0 gives an empty value.
std::string Status(char status) { return status == 0 ? std::string() : std::string(1, status); }

void SetNumber(xml::XmlNode* node, const char* name, int32_t value) {
  xml::SetXmlAttribute(node, name, value);
}

// The per-judge bytes are signed.
void SetByte(xml::XmlNode* node, const char* name, char value) {
  // Whether plain char is signed depends on the compiler; through int8_t a byte of 0xFF is written
  // as -1 rather than 255.
  SetNumber(node, name, static_cast<int8_t>(value));
}

// Start number 0 names no competitor: once the run window closed, every
// performance comes from its record.
bool IsCurrent(const store::PrfRecord& performance) {
  return block::Live->CurrentStartNumber > 0 &&
         performance.PRF_STNUM == block::Live->CurrentStartNumber;
}

// A one-letter field; 0 gives an empty value.
void SetLetter(xml::XmlNode* node, const char* name, char letter) {
  xml::SetXmlAttribute(node, name, Status(letter));
}

}  // namespace

void AddBackupEvent(xml::XmlDocument& document, xml::XmlNode* root) {
  const store::EvtRecord& event = *block::LoadedEvent;
  xml::XmlNode* node = AddBackupChild(document, root, "Event");
  SetNumber(node, "Evt_ID", event.EVT_ID);
  xml::SetXmlAttribute(node, "Code", Field(event.EVT_SNAME));
}

void AddBackupCategory(xml::XmlDocument& document, xml::XmlNode* root, bool withStatus,
                       bool withName) {
  const store::CatRecord& category = *block::LoadedCategory;
  xml::XmlNode* node = AddBackupChild(document, root, "Category");
  SetNumber(node, "Cat_ID", category.CAT_ID);
  if (withStatus) xml::SetXmlAttribute(node, "CatStatus", Status(category.CAT_STAT));
  if (withName) xml::SetXmlAttribute(node, "Name", Field(category.CAT_NAME));
}

// The returned node lets the caller add further attributes, as AddBackupSegmentStart does.
xml::XmlNode* AddBackupSegment(xml::XmlDocument& document, xml::XmlNode* root, bool withName,
                               bool withSegmentStatus, bool withTimeStatus,
                               bool withCurrentStartNumber) {
  const store::ScpRecord& segment = *block::CurrentSegment;
  xml::XmlNode* node = AddBackupChild(document, root, "Segment");
  SetNumber(node, "Scp_ID", segment.SCP_ID);
  if (withName) xml::SetXmlAttribute(node, "Name", Field(segment.SCP_NAME));
  if (withSegmentStatus) xml::SetXmlAttribute(node, "ScpStatus", Status(segment.SCP_STAT));
  if (withTimeStatus) {
    // A segment without a time-schedule row has no schedule status.
    const store::TimRecord* row = block::CurrentTimeRow;
    // The row pointer may be null, unlike the segment's; the 0 then makes Status give an empty
    // value, so the attribute is present but blank.
    xml::SetXmlAttribute(node, "TimStatus", Status(row ? row->TIM_STATUS : 0));
  }
  // Taken from the live record, while StNrC in AddBackupSegmentStart comes from the segment
  // record, so the two need not agree.
  if (withCurrentStartNumber) SetNumber(node, "ActStNr", block::Live->CurrentStartNumber);
  return node;
}

void AddBackupSegmentStart(xml::XmlNode* node) {
  const store::ScpRecord& segment = *block::CurrentSegment;
  SetNumber(node, "Start", segment.SCP_START);
  SetNumber(node, "StNrC", segment.SCP_STNUMC);
  SetNumber(node, "StNrL", segment.SCP_STNUML);
  SetNumber(node, "StNrN", segment.SCP_STNUMN);
}

void AddBackupTeamEvent(xml::XmlDocument& document, xml::XmlNode* root, bool withStatus) {
  const store::TecRecord& team = *block::LoadedTeamCompetition;
  xml::XmlNode* node = AddBackupChild(document, root, "TeamEvent");
  SetNumber(node, "TecID", team.TEC_ID);
  if (withStatus) xml::SetXmlAttribute(node, "TecStatus", Status(team.TEC_STAT));
}

// A negative CAT_NPAR counts as 0 and one above MAX_ENTRIES as MAX_ENTRIES, which keeps the loops
// that index Entries and Performances within those arrays.
int BackupEntryCount() {
  // The category's count of entries, but never past the entries the block holds.
  return std::clamp<int>(block::LoadedCategory->CAT_NPAR, 0, block::MAX_ENTRIES);
}

void AddBackupCompetitors(xml::XmlDocument& document, xml::XmlNode* root, bool currentOnly,
                          const BackupCompetitorParts& parts) {
  // This path does not look at CAT_NPAR. Being the only competitor written does not by itself
  // select live values: AddBackupCompetitor still compares start numbers through IsCurrent.
  if (currentOnly) {
    xml::XmlNode* node = AddBackupChild(document, root, "Competitors");
    AddBackupCompetitor(document, node, *block::CurrentEntry, *block::CurrentPerformance, parts);
    return;
  }
  AddBackupCompetitorRange(document, root, 0, BackupEntryCount(), parts);
}

// With 8 entries, a range from 5 to 12 writes positions 5, 6 and 7. When nothing is left after the
// cut, an empty Competitors element is still appended. Entries and Performances run in parallel,
// so one position gives the entry and the performance of the same competitor.
void AddBackupCompetitorRange(xml::XmlDocument& document, xml::XmlNode* root, int first, int end,
                              const BackupCompetitorParts& parts) {
  xml::XmlNode* node = AddBackupChild(document, root, "Competitors");
  end = std::min(end, BackupEntryCount());
  for (int e = std::max(first, 0); e < end; ++e)
    AddBackupCompetitor(document, node, block::Entries[e], block::Performances[e], parts);
}

// The entry and performance must belong together, as nothing here compares them. The identifiers
// and the start number are written whatever the parts say. Both statuses come from the records
// passed in, even for the competitor being skated.
void AddBackupCompetitor(xml::XmlDocument& document, xml::XmlNode* parent,
                         const store::ParRecord& entry, const store::PrfRecord& performance,
                         const BackupCompetitorParts& parts) {
  xml::XmlNode* node = AddBackupChild(document, parent, "Competitor");
  SetNumber(node, "PctID", entry.PCT_ID);
  SetNumber(node, "ParID", entry.PAR_ID);
  if (parts.entryStatus) xml::SetXmlAttribute(node, "ParStatus", Status(entry.PAR_STAT));
  SetNumber(node, "PrfID", performance.PRF_ID);
  SetNumber(node, "StartNr", performance.PRF_STNUM);
  if (parts.performanceStatus)
    xml::SetXmlAttribute(node, "PrfStatus", Status(performance.PRF_STAT));
  // The lock follows the same choice as the marks: the live one for the competitor being skated,
  // the stored one for the others.
  if (parts.panelLock)
    SetNumber(node, "PrfLock",
              IsCurrent(performance) ? block::Live->PanelLocked : performance.PRF_LOCK);
  if (parts.elements) AddBackupElements(document, node, performance);
  // The two list flags count only when deductions is on; setting deductionList alone writes
  // nothing.
  if (parts.deductions)
    AddBackupDeductions(document, node, performance, parts.deductionList, parts.elementDeductions);
  // The three judges' flags likewise depend on judgeData, which on its own gives Judge nodes
  // without marks.
  if (parts.judgeData)
    AddBackupJudgeData(document, node, performance, parts.judgesGoe, parts.judgesComponents,
                       parts.judgesDeductions);
}

// Writes a node for each element slot, also for those without a code, so Index is the zero-based
// position in the program and an emptied slot is sent as empty text rather than left out.
void AddBackupElements(xml::XmlDocument& document, xml::XmlNode* parent,
                       const store::PrfRecord& performance) {
  const block::LiveScoreRecord& live = *block::Live;
  // Decided once for the whole element list, so one competitor's values are not mixed from the two
  // records.
  const bool current = IsCurrent(performance);
  xml::XmlNode* elements = AddBackupChild(document, parent, "Elements");
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    xml::XmlNode* node = AddBackupChild(document, elements, "Element");
    SetNumber(node, "Index", e);
    // After the four of the format, the code as entered (the executed one
    // may carry the program's verification mark) and the confirmation.
    if (current) {
      xml::SetXmlAttribute(node, "Elm_Name", Field(live.ExecutedElements[e]));
      xml::SetXmlAttribute(node, "Elm_Time", Field(live.ElementTimes[e]));
      xml::SetXmlAttribute(node, "Elm_Info", Field(live.ElementInfos[e]));
      SetNumber(node, "Elm_Half", live.ElementHalves[e]);
      xml::SetXmlAttribute(node, "Elm_Entered", Field(live.EnteredElements[e]));
      SetLetter(node, "Elm_Confirmed", live.ElementConfirmations[e]);
    } else {
      // The same six attributes as in the live branch, from the performance's own fields; a change
      // to one branch needs its match in the other, or the message would differ by which
      // competitor is skating.
      xml::SetXmlAttribute(node, "Elm_Name", Field(performance.PRF_XNAEnn[e]));
      xml::SetXmlAttribute(node, "Elm_Time", Field(performance.PRF_XTCEnn[e]));
      xml::SetXmlAttribute(node, "Elm_Info", Field(performance.PRF_EnnINF[e]));
      SetNumber(node, "Elm_Half", performance.PRF_EnnHLF[e]);
      xml::SetXmlAttribute(node, "Elm_Entered", Field(performance.PRF_INAEnn[e]));
      SetLetter(node, "Elm_Confirmed", performance.PRF_XCFEnn[e]);
    }
  }
}

void AddBackupDeductions(xml::XmlDocument& document, xml::XmlNode* parent,
                         const store::PrfRecord& performance, bool deductionList,
                         bool elementDeductions) {
  const block::LiveScoreRecord& live = *block::Live;
  const bool current = IsCurrent(performance);
  xml::XmlNode* deductions = AddBackupChild(document, parent, "Deductions");
  // Slots without a deduction are written as well, with the value they hold, so DedIndex runs
  // through without gaps.
  if (deductionList) {
    for (int d = 0; d < DEDUCTION_SLOTS; ++d) {
      xml::XmlNode* node = AddBackupChild(document, deductions, "Deduction");
      SetNumber(node, "DedIndex", d);
      SetNumber(node, "Value", current ? live.Deductions[d] : performance.PRF_DEDnn[d]);
    }
  }
  // The type is that of the loaded category, not something read from the performance, so the
  // performance passed in must belong to that category. By this point the plain deduction list, if
  // asked for, has been written.
  if (!elementDeductions || block::LoadedCategory->CAT_TYPE != kSynchronizedSkating) return;
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    for (int s = 0; s < BACKUP_ELEMENT_DEDUCTION_SLOTS; ++s) {
      xml::XmlNode* node = AddBackupChild(document, deductions, "ElmDeduction");
      // DedIndex here is the slot within one element and starts again at 0 for the next, so an
      // entry is identified only together with ElmIndex.
      SetNumber(node, "DedIndex", s);
      SetNumber(node, "ElmIndex", e);
      SetNumber(node, "Value",
                current ? live.ElementDeductions[e][s] : performance.PRF_EnnDnn[e][s]);
    }
  }
}

// Nests the marks by judge, although the records are indexed the other way round, by element,
// component or deduction first and judge second. With all three flags off the Judge nodes remain,
// carrying their index and, for the current competitor, the counts.
void AddBackupJudgeData(xml::XmlDocument& document, xml::XmlNode* parent,
                        const store::PrfRecord& performance, bool goe, bool components,
                        bool deductions) {
  const block::LiveScoreRecord& live = *block::Live;
  const bool current = IsCurrent(performance);
  xml::XmlNode* judges = AddBackupChild(document, parent, "JudgeData");
  // All judge slots are written without regard to how many judges the panel has, so JdgIndex
  // matches the second index of the mark arrays.
  for (int j = 0; j < JUDGE_SLOTS; ++j) {
    xml::XmlNode* judge = AddBackupChild(document, judges, "Judge");
    SetNumber(judge, "JdgIndex", j);
    // The counts and the confirmation are read from the live record alone. For another competitor
    // the three attributes are absent, which is different from being 0.
    if (current) {
      SetByte(judge, "JdgElements", live.JudgeElementCounts[j]);
      SetByte(judge, "JdgCriteria", live.JudgeComponentCounts[j]);
      SetByte(judge, "JdgEnter", live.JudgeStates[j].Confirmed);
    }
    if (goe) {
      for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
        xml::XmlNode* node = AddBackupChild(document, judge, "GOE");
        SetNumber(node, "ElmIndex", e);
        SetNumber(node, "Value", current ? live.GoeMarks[e][j] : performance.PRF_EnnJnn[e][j]);
      }
    }
    if (components) {
      // The bound is the message format's own count of components, and the same index reads the
      // live record and the performance record, so both arrays must hold at least that many.
      for (int c = 0; c < BACKUP_JUDGE_COMPONENTS; ++c) {
        xml::XmlNode* node = AddBackupChild(document, judge, "Criteria");
        SetNumber(node, "CrtIndex", c);
        SetNumber(node, "Value",
                  current ? live.ComponentMarks[c][j] : performance.PRF_CnnJnn[c][j]);
      }
    }
    if (deductions) {
      // This bound is tied to the live record by the assertion at the top, so changing the array's
      // size there stops the build instead of cutting the list short.
      for (int d = 0; d < BACKUP_JUDGE_DEDUCTIONS; ++d) {
        xml::XmlNode* node = AddBackupChild(document, judge, "Deduction");
        SetNumber(node, "DedIndex", d);
        SetNumber(node, "Value",
                  current ? live.JudgeDeductions[d][j] : performance.PRF_DnnJnn[d][j]);
      }
    }
  }
}

}  // namespace skx::run
