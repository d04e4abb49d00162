/*
 * Applies the setups of a loaded setup file to a segment record. ApplyMatchingSetups walks the
 * list, lets Matches choose by category and segment type, and hands the parts of each match to the
 * three readers. They all write into the same record, so several matches build on one another in
 * document order. Segment parameters missing from a setup get defaults, whereas component and
 * deduction slots it does not list keep what they held.
 */
#include <cstring>
#include <string_view>
#include <vector>

#include "core/log/log.h"
#include "core/store/new_records.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "exchange/format/exchange_names.h"
#include "exchange/setup_file/setup_file.h"
#include "exchange/setup_file/setup_file_names.h"
#include "scoring/elements/verification_groups.h"

namespace skx::exchange {

namespace {

constexpr int kNameChars = 40;
constexpr int kShortNameChars = 3;
constexpr int kComponentShortNameChars = 20;
// A component or deduction the setup lists without a factor counts in full.
constexpr double kFullFactor = 1.0;
constexpr char kDefaultQualification = 'A';
constexpr char kDefaultDeductionEdit = 'A';
constexpr char kDefaultValueCategory = '0';

// The attribute's text, cut to chars and to the member, into the member.
template <size_t N>
void ReadText(xml::XmlNode* node, std::string_view name, int chars, char (&member)[N]) {
  const char* text = xml::XmlAttributeText(node, name, chars);
  // strncpy adds no terminator when the text fills the space, so the last character is set by
  // hand.
  std::strncpy(member, text, N - 1);
  member[N - 1] = '\0';
}

// The whole-number attribute as an int in [low, high]; 0 when absent,
// not a number or out of range.
int32_t IndexAttribute(xml::XmlNode* node, std::string_view name, int32_t low, int32_t high) {
  if (xml::XmlHasAttribute(node, name) == 0) return 0;
  const int32_t value = xml::XmlAttributeInt(node, name, 0);
  // The callers' ranges start at 1, which leaves 0 free to mean that there is no usable index.
  return value >= low && value <= high ? value : 0;
}

void ReadSegmentParameters(xml::XmlNode* node, store::ScpRecord& setup) {
  ReadText(node, SCP_NAME_ATTRIBUTE, kNameChars, setup.SCP_NAME);
  ReadText(node, SCP_SHORT_NAME_ATTRIBUTE, kShortNameChars, setup.SCP_SNAM);
  ReadText(node, SCP_PRINT_NAME_ATTRIBUTE, kNameChars, setup.SCP_TVNAME);
  // A setup without a print name shows the segment's name there.
  if (setup.SCP_TVNAME[0] == '\0') std::strcpy(setup.SCP_TVNAME, setup.SCP_NAME);
  // A factor the setup leaves out is the one a new segment has.
  const store::ScpRecord& fresh = store::NewScpRecord();
  // The record holds hundredths but the reader takes its default as a plain number, so a stored
  // 150 is handed over as 1.5 and comes back as 150. Dividing by 100.0 and not by 100 keeps the
  // fraction.
  setup.SCP_FACTOR =
      xml::XmlAttributeHundredths(node, SCP_FACTOR_ATTRIBUTE, fresh.SCP_FACTOR / 100.0);
  setup.SCP_ELBVF2 =
      xml::XmlAttributeHundredths(node, FACTOR_BASE_VALUE2_ATTRIBUTE, fresh.SCP_ELBVF2 / 100.0);
  // This factor and the second-half one are stored in tenths, hence the division by 10.0: 11
  // becomes 1.1.
  setup.SCP_CRFRGN =
      xml::XmlAttributeTenths(node, GENERAL_COMPONENT_FACTOR_ATTRIBUTE, fresh.SCP_CRFRGN / 10.0);
  setup.SCP_ELFRH2 =
      xml::XmlAttributeTenths(node, FACTOR_SECOND_HALF_ATTRIBUTE, fresh.SCP_ELFRH2 / 10.0);
  setup.SCP_OFPTIM = static_cast<int16_t>(xml::XmlAttributeInt(node, PRF_TIME_ATTRIBUTE, 0));
  setup.SCP_OFPT2H =
      static_cast<int16_t>(xml::XmlAttributeInt(node, PRF_TIME_SECOND_HALF_ATTRIBUTE, 0));
  setup.SCP_QNUM = static_cast<int16_t>(xml::XmlAttributeInt(node, QNUMBER_ATTRIBUTE, 0));
  setup.SCP_OFPTLI = xml::XmlAttributeChar(node, PRF_TIME_FINISH_ATTRIBUTE, '\0');
  setup.SCP_MPRIO = xml::XmlAttributeChar(node, MARK_PRIO_ATTRIBUTE, '\0');
  setup.SCP_QCRITI = xml::XmlAttributeChar(node, QCRIT_ATTRIBUTE, kDefaultQualification);
  char group[kNameChars + 1];
  ReadText(node, VERIFICATION_GROUP_ATTRIBUTE, kNameChars, group);
  // The file names the verification group, while the record keeps the id found for that name.
  setup.SCP_WBG_ID = scoring::VerificationGroupIdByName(group);
}

void ReadComponents(xml::XmlNode* list, store::ScpRecord& setup) {
  if (list == nullptr) return;
  const std::vector<xml::XmlNode*> children = list->SelectNodes("*");
  // The limit counts children looked at, including those skipped for a bad index, so elements
  // beyond the first PROGRAM_COMPONENTS are not read.
  for (size_t i = 0; i < children.size() && i < PROGRAM_COMPONENTS; ++i) {
    xml::XmlNode* node = children[i];
    // The index alone picks the slot: Com_Index 3 fills slot 2 wherever the element stands. If two
    // elements share an index, the later one wins.
    const int32_t k = IndexAttribute(node, COM_INDEX_ATTRIBUTE, 1, PROGRAM_COMPONENTS);
    if (k == 0) continue;
    ReadText(node, COM_NAME_ATTRIBUTE, kNameChars, setup.SCP_CRITnn[k - 1]);
    ReadText(node, COM_SHORT_NAME_ATTRIBUTE, kComponentShortNameChars, setup.SCP_CRSHnn[k - 1]);
    setup.SCP_CRFRnn[k - 1] = xml::XmlAttributeHundredths(node, COM_FACTOR_ATTRIBUTE, kFullFactor);
  }
}

void ReadDeductions(xml::XmlNode* list, store::ScpRecord& setup) {
  if (list == nullptr) return;
  const std::vector<xml::XmlNode*> children = list->SelectNodes("*");
  for (size_t i = 0; i < children.size() && i < DEDUCTION_SLOTS; ++i) {
    xml::XmlNode* node = children[i];
    const int32_t k = IndexAttribute(node, DED_INDEX_ATTRIBUTE, 1, DEDUCTION_SLOTS);
    if (k == 0) continue;
    ReadText(node, DED_NAME_ATTRIBUTE, kNameChars, setup.SCP_DEDUnn[k - 1]);
    setup.SCP_DEFRnn[k - 1] = xml::XmlAttributeHundredths(node, DED_FACTOR_ATTRIBUTE, kFullFactor);
    setup.SCP_DEEDnn[k - 1] =
        xml::XmlAttributeChar(node, DED_EDIT_ATTRIBUTE, kDefaultDeductionEdit);
    setup.SCP_DEVCnn[k - 1] =
        xml::XmlAttributeChar(node, DED_VALCAT_ATTRIBUTE, kDefaultValueCategory);
    const int32_t m = IndexAttribute(node, DED_MAJORITY_ATTRIBUTE, 1, MAJORITY_DEDUCTIONS);
    // The majority slot stores the zero-based position of the deduction, not its Ded_Index.
    // Ded_Index 5 with Ded_Majority 2 sets SCP_DEMJnn[1] to 4. A slot that no deduction claims
    // keeps its value.
    if (m != 0) setup.SCP_DEMJnn[m - 1] = static_cast<int16_t>(k - 1);
  }
}

// A missing attribute reads as '\0', so it matches only a record whose own field is '\0'; it does
// not act as a wildcard.
bool Matches(xml::XmlNode* node, const store::CatRecord& category,
             const store::ScpRecord& segment) {
  return xml::XmlAttributeChar(node, CAT_TYPE_ATTRIBUTE, '\0') == category.CAT_TYPE &&
         xml::XmlAttributeChar(node, CAT_LEVEL_ATTRIBUTE, '\0') == category.CAT_LEVEL &&
         xml::XmlAttributeChar(node, CAT_GENDER_ATTRIBUTE, '\0') == category.CAT_GENDER &&
         xml::XmlAttributeChar(node, SCP_TYPE_ATTRIBUTE, '\0') == segment.SCP_TYPE;
}

}  // namespace

int32_t ApplyMatchingSetups(xml::XmlDocument& document, const store::CatRecord& category,
                            const store::ScpRecord& segment, store::ScpRecord& setup,
                            const std::string& path) {
  if (document.SelectSingleNode(ROOT_ELEMENT) == nullptr) return 0;
  int32_t result = 0;
  // Each setup's parts are taken from that setup itself, whatever other
  // elements stand beside it in the list.
  for (xml::XmlNode* node : document.SelectNodes("QEVSkorix/Segment_Setup_List/*")) {
    if (!Matches(node, category, segment)) continue;
    xml::XmlNode* parameters = node->SelectSingleNode(SEGMENT_PARAMETER);
    if (parameters != nullptr) {
      ReadSegmentParameters(parameters, setup);
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Found segment parameter:  %s", path.c_str());
      result = 1;
    } else {
      // The result speaks for the last match alone. If a first match has parameters and a second
      // has none, 0 is returned although the first one's parameters remain in setup.
      result = 0;
    }
    // Components and deductions are read even when the setup has no segment parameters; a missing
    // list comes in as null and changes nothing.
    ReadComponents(node->SelectSingleNode(COMPONENT_LIST), setup);
    ReadDeductions(node->SelectSingleNode(DEDUCTION_LIST), setup);
  }
  return result;
}

}  // namespace skx::exchange
