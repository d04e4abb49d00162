/*
 * Writes the score details of a performance and the officials of a segment, and translates
 * internal status, component, deduction and seat codes into ODF texts. AddExtendedResults puts a
 * new node in current_, and the methods that add element, component and deduction results append
 * to it through CreateExtendedResult, so current_ must be set before they run. Category, segment
 * and team link come from the competition block and must be loaded. The officials writer does not
 * use current_; it collects the occupied seats, sorts them and then writes them.
 */
#include "feeds/odf/odf_extended.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/util/competition_counts.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "feeds/odf/odf_competitor.h"
#include "osis/osis_values.h"
#include "scoring/elements/element_names.h"
#include "shared/codes/crs_codes.h"
#include "shared/codes/odf_texts.h"

namespace skx::feeds {

namespace {

constexpr int kTeamSlotsPerKind = 4;  // team slots 1-4 short segments, 5-8 the others
// Bounds the walk over SCP_JIDnn, so it must not exceed that array's length.
constexpr int kPanelSeats = 22;

// The slot (0-7) of the loaded segment in a team entry's arrays; -1 when
// the category has no team number.
int TeamSlotOfLoadedSegment() {
  // Team category 3 gives slot 2 for a short segment and 2 + 4 = 6 for any other. Number 5 has to
  // be refused: its short slot would be 4, which already belongs to the other segment of category
  // 1.
  const int number = block::LoadedTeamLink->TCC_NWTEC;
  if (number < 1 || number > kTeamSlotsPerKind) return -1;
  return number - 1 + (block::CurrentSegment->SCP_TYPE == 'S' ? 0 : kTeamSlotsPerKind);
}

// One occupied seat. The function text is a literal and is not owned; judgeNumber is 0 for
// everyone but judges; letter is the sort key, which for the referee differs from the seat's own
// letter.
struct OfficialEntry {
  int32_t personId;
  int judgeNumber;
  const char* function;
  char letter;
};

}  // namespace

// The content is built whatever the status, but the node is returned only for status 'O' or 'I',
// so callers must expect null. teamEntry is null when there is no team result to add.
xml::XmlNode* OdfExtendedResultsWriter::AddExtendedResults(const store::PrfRecord& performance,
                                                           const store::CteRecord* teamEntry) {
  current_ = document_.CreateElement("ExtendedResults");
  const bool written = performance.PRF_STAT == 'O' || performance.PRF_STAT == 'I';
  if (written && teamEntry != nullptr) {
    const int slot = TeamSlotOfLoadedSegment();
    // Slot -1 must not reach the arrays; the team's points and mark are then both left out.
    if (slot >= 0) {
      CreateExtendedResult("TEAM", "PTS", std::to_string(teamEntry->CTE_POINTn[slot]));
      if (const char* irm = OdfIrmCode(teamEntry->CTE_STATn[slot]))
        CreateExtendedResult("TEAM", "IRM", irm);
    }
  }
  AddElementResults(performance);
  AddComponentResults(performance);
  AddDeductionResults(performance);
  return written ? current_ : nullptr;
}

// The new node is already attached to current_ when it is returned. Callers only add extensions to
// it and must not append it again.
xml::XmlNode* OdfExtendedResultsWriter::CreateExtendedResult(std::string_view type,
                                                             std::string_view code,
                                                             std::string_view value) {
  xml::XmlNode* result = document_.CreateElement("ExtendedResult");
  xml::SetXmlAttribute(result, "Type", type);
  xml::SetXmlAttribute(result, "Code", code);
  xml::SetXmlAttribute(result, "Value", value);
  xml::AppendXmlChild(current_, result);
  return result;
}

// Unlike CreateExtendedResult, this leaves the node unattached; the caller appends it.
xml::XmlNode* OdfExtendedResultsWriter::CreateExtension(std::string_view code,
                                                        std::string_view value) {
  xml::XmlNode* extension = document_.CreateElement("Extension");
  xml::SetXmlAttribute(extension, "Code", code);
  xml::SetXmlAttribute(extension, "Value", value);
  return extension;
}

xml::XmlNode* OdfExtendedResultsWriter::CreatePositionedExtension(std::string_view code,
                                                                  std::string_view value,
                                                                  std::string_view position) {
  xml::XmlNode* extension = CreateExtension(code, value);
  xml::SetXmlAttribute(extension, "Pos", position);
  return extension;
}

void OdfExtendedResultsWriter::AddElementResults(const store::PrfRecord& performance) {
  xml::XmlNode* result =
      CreateExtendedResult("ER", "ELEMENT", osis::PointsText(performance.PRF_M1RES));
  int32_t baseTotal = 0;
  // Sums over all slots, including those without an element name that the loop below skips. It
  // runs first so that BASE_TOT precedes the elements.
  for (int n = 0; n < PROGRAM_ELEMENTS; ++n) baseTotal += performance.PRF_XBVEnn[n];
  xml::AppendXmlChild(result, CreateExtension("BASE_TOT", osis::PointsText(baseTotal)));
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  for (int n = 0; n < PROGRAM_ELEMENTS; ++n) {
    const char* code = performance.PRF_XNAEnn[n];
    // Empty slots are skipped without renumbering: with slots 1 and 3 filled, the positions
    // written are 1 and 3.
    if (code[0] == '\0') continue;
    const std::string position = std::to_string(n + 1);
    const char* name =
        scoring::ElementNameOfCode(category.CAT_TYPE, segment.SCP_TYPE, code, segment.SCP_DANCE, 0);
    const auto add = [&](const char* what, const std::string& value) {
      xml::AppendXmlChild(result, CreatePositionedExtension(what, value, position));
    };
    add("ELEMENT_CODE", code);
    // The name may be null, and a std::string must not be built from a null pointer.
    add("ELEMENT_DESC", name != nullptr ? name : "");
    add("BASE", osis::PointsText(performance.PRF_XBVEnn[n]));
    add("GOE", osis::PointsText(performance.PRF_EnnPNL[n]));
    add("SCORE", osis::PointsText(performance.PRF_EnnRES[n]));
  }
}

void OdfExtendedResultsWriter::AddComponentResults(const store::PrfRecord& performance) {
  xml::XmlNode* result =
      CreateExtendedResult("ER", "COMPONENT", osis::PointsText(performance.PRF_M2RES));
  const store::ScpRecord& segment = *block::CurrentSegment;
  for (int n = 0; n < PROGRAM_COMPONENTS; ++n) {
    const char* shortName = segment.SCP_CRSHnn[n];
    // The segment's short names decide which components are written, so a named component with a
    // score of 0 still appears.
    if (shortName[0] == '\0') continue;
    xml::AppendXmlChild(result, CreateExtension(ComponentCode(shortName),
                                                osis::PointsText(performance.PRF_CnnPNL[n])));
  }
}

void OdfExtendedResultsWriter::AddDeductionResults(const store::PrfRecord& performance) {
  // Deductions are held as positive amounts and written negative, here and below: a stored 100
  // goes to PointsText as -100.
  xml::XmlNode* result =
      CreateExtendedResult("ER", "DEDUCTION", osis::PointsText(-performance.DeductionTotal));
  const store::ScpRecord& segment = *block::CurrentSegment;
  const char categoryType = block::LoadedCategory->CAT_TYPE;
  for (int n = 0; n < DEDUCTION_SLOTS; ++n) {
    // The cast keeps bytes above 127 from turning negative where char is signed. 'A' and anything
    // lower, a zero byte included, switches the slot off; 'B' and higher switch it on.
    const unsigned char enabled = static_cast<unsigned char>(segment.SCP_DEEDnn[n]);
    if (enabled <= 'A' || performance.PRF_DEDnn[n] <= 0) continue;
    xml::AppendXmlChild(result, CreateExtension(DeductionCode(categoryType, n),
                                                osis::PointsText(-performance.PRF_DEDnn[n])));
  }
}

const char* OdfIrmCode(char status) {
  // The result files name the same four marks; any other letter has none.
  const char* name = olympic::GetCrsIrmName(status);
  return std::strcmp(name, "???") == 0 ? nullptr : name;
}

// Never returns null: a status without a mark of its own becomes "WD", so call it only where some
// mark is wanted.
const char* OdfEntryIrm(char status) {
  const char* irm = OdfIrmCode(status);
  return irm != nullptr ? irm : "WD";
}

// Several short names share one code, for example TR and MO both give TRANSITION. The match is
// exact, and an unlisted name is passed through unchanged.
std::string ComponentCode(std::string_view shortName) {
  static const struct {
    const char* name;
    const char* code;
  } kCodes[] = {{"SS", "SKATING"},    {"TI", "TIMING"},    {"TR", "TRANSITION"},
                {"MO", "TRANSITION"}, {"PE", "EXECUTION"}, {"PF", "EXECUTION"},
                {"CH", "CHOREOG"},    {"CC", "CHOREOG"},   {"CO", "CHOREOG"},
                {"IN", "INTERPRET"},  {"IT", "INTERPRET"}};
  for (const auto& entry : kCodes)
    if (shortName == entry.name) return entry.code;
  return std::string(shortName);
}

// The same index means different things by category type: 7 is FALL for 'D' and 'T' but NA for the
// rest, whose FALL is at 4. The index counts from 0.
const char* DeductionCode(char categoryType, int index) {
  static const char* const kIceDance[] = {"COSTUME", "TIME",         "ILLEGAL", "INTERRUPT",
                                          "EXTRA",   "NA",           "LIFT",    "FALL",
                                          "MUSIC",   "COSTUME_FAIL", "TEMPO"};
  static const char* const kSinglesPairs[] = {"COSTUME", "TIME",         "NA",  "ILLEGAL",
                                              "FALL",    "INTERRUPT",    "NA",  "NA",
                                              "NA",      "COSTUME_FAIL", "LATE"};
  static const char* const kSynchronized[] = {
      "COSTUME",      "TIME", "MUSIC", "ILLEGAL", "INTERRUPT", "NA",
      "COSTUME_FAIL", "FALL", "NA",    "NA",      "NA"};
  // Must equal the length of all three tables, since it is the only bound on the lookup.
  constexpr int kListed = 11;
  if (index < 0 || index >= kListed) return "NA";
  if (categoryType == 'D') return kIceDance[index];
  if (categoryType == 'T') return kSynchronized[index];
  return kSinglesPairs[index];
}

// Both '1' and '3' give RFR, so the text alone cannot tell these seats apart. A letter not listed,
// '7' among them, gives an empty text.
const char* OdfFunctionCode(char letter) {
  switch (letter) {
    case '1':
    case '3':
      return "RFR";
    case '4':
      return "TCH_CTR";
    case '5':
      return "TCH_SPC";
    case '6':
      return "AST_TSP";
    case '8':
      return "JDG";
    case '9':
      return "DOP";
    case 'a':
      return "ROP";
    default:
      return "";
  }
}

xml::XmlNode* OdfOfficialsWriter::AddOfficials() {
  xml::XmlNode* officials = document_.CreatePath("Competition/Officials");
  std::vector<OfficialEntry> entries;
  int judge = 0;
  const store::ScpRecord& segment = *block::CurrentSegment;
  for (int seat = 0; seat < kPanelSeats; ++seat) {
    const char letter = SeatFunctionCode(seat);
    if (letter == '8') ++judge;  // a judge's number is its seat's, occupied or not
    // If the second of three judge seats is empty, the other two still carry the numbers 1 and 3.
    if (segment.SCP_JIDnn[seat] <= 0) continue;
    // The referee sorts with the judges' coordinator's letter, after it.
    entries.push_back({segment.SCP_JIDnn[seat], letter == '8' ? judge : 0, OdfFunctionCode(letter),
                       letter == '3' ? '7' : letter});
  }
  // Digits sort before 'a', which puts that seat last. The sort must be stable: all judges share
  // the letter '8' and would otherwise lose their seat order.
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const OfficialEntry& a, const OfficialEntry& b) { return a.letter < b.letter; });
  int order = 0;
  for (const OfficialEntry& entry : entries) {
    // If the third of five officials cannot be read, the Order values written are 1, 2, 4 and 5.
    ++order;  // a missing person keeps its position
    store::PctRecord person{};
    if (store::PctAccess(entry.personId, store::ACCESS_READ, &person) != 0 || person.PCT_ID <= 0)
      continue;
    xml::XmlNode* official = document_.CreateElement("Official");
    xml::SetXmlAttribute(official, "Code", person.PCT_REGNUM);
    xml::SetXmlAttribute(official, "Function", entry.function);
    xml::SetXmlAttribute(official, "Order", order);
    xml::AppendXmlChild(official,
                        OdfDescriptionWriter(document_).AddPersonDescription(person, false));
    const auto extension = [&](const char* code, const std::string& value) {
      xml::XmlNode* ext = document_.CreateElement("ExtOfficial");
      xml::SetXmlAttribute(ext, "Type", "EO_FS");
      xml::SetXmlAttribute(ext, "Code", code);
      xml::SetXmlAttribute(ext, "Value", value);
      xml::AppendXmlChild(official, ext);
    };
    // The letter tested is the sort key, so the referee, now '7', gets neither extension.
    if (entry.letter == '8') extension("FS_JUDGE_NO", std::to_string(entry.judgeNumber));
    if (entry.letter == '4' || entry.letter == '5' || entry.letter == '6')
      extension("FS_TECHNICAL", "Y");
    // Appended only once complete, so a skipped person leaves no partial node under Officials.
    xml::AppendXmlChild(officials, official);
  }
  return officials;
}

}  // namespace skx::feeds
