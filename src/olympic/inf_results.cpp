/*
 * Builds the result lists for four kinds: segment, category, component scores and judges' details.
 * The kind picks the order array, the entries listed and the header; AddResultCompetitor then
 * writes the competitor for that kind. For kind 'E' the judges' order is put into ResultJudgeOrder
 * before a competitor is written, because AddResultCompetitor reads it from there. The marks met
 * on the way are collected and become the note lines after the document is saved.
 */
#include <cstring>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "olympic/inf_messages.h"
#include "olympic/inf_shared.h"
#include "olympic/result_code.h"
#include "olympic/result_frame.h"
#include "outputs/report_tables/anonymous_seat_order.h"

namespace skx::olympic {

namespace {

// The legend of the judges' details, in the order it is written.
enum Legend {
  // These values index both the flag array and kLegendText, and their order is the order of the
  // note lines. A new entry must go into the same place in both.
  kHighlight,
  kInvalid,
  kDowngraded,
  kUnderRotated,
  kWrongEdge,
  kDanceMark,
  kEdgeMark,
  kLegendCount
};

// One text for each Legend value, in the same order. The angle brackets are already written as
// entities.
const char* const kLegendText[kLegendCount] = {
    "x :  Credit for highlight distribution, base value multiplied by 1.1",
    "* :  Invalid element",
    "&lt;&lt; :  Downgraded jump",
    "&lt; :  Under-rotated jump",
    "e :  Wrong edge",
    "! : Interruption of more than 25% of the PDE",
    "! :  Not clear edge",
};

// Sets flags and does not clear any, so calls for one competitor after another add up to the
// legend of the whole list. Slots without an element code are passed over, notes included.
void ScanMarks(const store::PrfRecord& performance, bool legend[kLegendCount]) {
  const bool dance = block::LoadedCategory->CAT_TYPE == 'D';
  for (int e = 0; e < 20; ++e) {
    const char* code = performance.PRF_XNAEnn[e];
    if (code[0] == '\0') continue;
    const char* note = performance.PRF_EnnINF[e];
    if (std::strchr(code, '<') != nullptr) legend[kUnderRotated] = true;
    if (std::strstr(code, "<<") != nullptr || std::strstr(note, "<<") != nullptr)
      legend[kDowngraded] = true;
    if (std::strchr(code, '*') != nullptr) legend[kInvalid] = true;
    if (performance.PRF_EnnWBP[e] == 1) legend[kHighlight] = true;
    if (std::strchr(code, 'e') != nullptr || std::strchr(note, 'e') != nullptr)
      legend[kWrongEdge] = true;
    if (std::strchr(code, '!') != nullptr || std::strchr(note, '!') != nullptr)
      legend[dance ? kDanceMark : kEdgeMark] = true;
  }
}

// Turns letters into judge slots: 'a' gives 0, 'o' gives 14, and the grave accent just before 'a'
// gives -1, which stands for no judge. The text must hold at least 15 characters.
void TakeJudgeOrder(const char* order) {
  for (int k = 0; k < 15; ++k) ResultJudgeOrder[k] = static_cast<int16_t>(order[k] - 'a');
}

// A blank or withdrawn status is left out for 'S' and 'T'; 'S' also asks for a start number. The
// detailed kinds 'D' and 'E' take active entries alone.
bool Listed(char kind, const store::ParRecord& entry, const store::PrfRecord& performance) {
  const char status = entry.PAR_STAT;
  switch (kind) {
    case 'S':
      return status != '\0' && status != ' ' && status != 'W' && performance.PRF_STNUM > 0;
    case 'T':
      return status != '\0' && status != ' ' && status != 'W';
    default:
      return status == 'A';
  }
}

}  // namespace

int WriteResultList(char kind) {
  const block::SortItem* order = kind == 'T' ? block::CategoryOrder : block::SegmentOrder;
  xml::XmlNode* root = BeginResultDocument("Figure_Skating");
  xml::XmlNode* results = AddResultElement(root, "FS_Results");
  if (kind == 'T') {
    // The category list makes its own code with 'T' and shows event, date and start time. The
    // other kinds pass the current file's code and show the date alone.
    AddEventHeader(results, MakeResultFileCode(*block::LoadedCategory, block::CurrentSegment, 'T'),
                   true, true, true);
  } else {
    AddEventHeader(results, ResultFile.resultCode, false, true, false);
  }
  xml::XmlNode* lists = AddResultElement(results, "FS_Competitor_Lists");

  bool legend[kLegendCount] = {};
  if (kind == 'E') {
    store::ScpRecord& segment = *block::CurrentSegment;
    // When the draw returns 1 the record is written back, so the stored order agrees with the one
    // used here. The same is done for each listed performance below.
    if (outputs::DrawAnonymousSeatOrder(segment.SCP_RJORD) == 1)
      store::ScpAccess(segment.SCP_ID, store::ACCESS_WRITE, &segment);
    TakeJudgeOrder(segment.SCP_RJORD);
  }

  xml::XmlNode* list = nullptr;
  char listStatus = 0;
  for (int position = 0; position < block::MAX_ENTRIES; ++position) {
    const int row = order[position].row;
    if (row < 0 || row >= block::MAX_ENTRIES) continue;
    const store::ParRecord& entry = block::Entries[row];
    store::PrfRecord& performance = block::Performances[row];
    if (!Listed(kind, entry, performance)) continue;
    // A new list starts whenever the status differs from that of the entry listed before. Equal
    // statuses share a list only while they follow each other: A, A, D, A would give three lists.
    if (list == nullptr || entry.PAR_STAT != listStatus) {
      list = AddResultElement(lists, "FS_Competitor_List");
      SetResultAttribute(list, "Type", GetCrsResultStatusName(entry.PAR_STAT));
      listStatus = entry.PAR_STAT;
    }
    if (kind == 'E') {
      if (outputs::DrawAnonymousSeatOrder(performance.PRF_RJORD) == 1)
        store::PrfAccess(performance.PRF_ID, store::ACCESS_WRITE, &performance, 1);
      // Replaces the segment's order with the performance's own, and has to happen before the
      // competitor is written.
      TakeJudgeOrder(performance.PRF_RJORD);
    }
    AddResultCompetitor(list, block::EntryPersons[row], entry, performance, kind);
    if (kind == 'E') ScanMarks(performance, legend);
  }
  SaveResultDocument();

  if (kind == 'E') {
    int line = 0;
    for (int flag = 0; flag < kLegendCount; ++flag)
      if (legend[flag]) ResultFile.noteLines[line++] = kLegendText[flag];
  }
  return 1;
}

}  // namespace skx::olympic
