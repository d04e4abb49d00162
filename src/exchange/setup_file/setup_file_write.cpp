#include <string>

#include "core/fields/number_fields.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "exchange/format/exchange_document.h"
#include "exchange/format/exchange_names.h"
#include "exchange/format/exchange_records.h"
#include "exchange/setup_file/setup_file.h"
#include "exchange/setup_file/setup_file_names.h"
#include "scoring/elements/verification_groups.h"

namespace skx::exchange {

namespace {

using xml::SetXmlAttribute;

// "%c"; an empty text for character 0.
std::string Letter(char value) { return value == '\0' ? std::string() : std::string(1, value); }

void AppendSegmentParameters(xml::XmlDocument& document, xml::XmlNode* setupNode,
                             const store::ScpRecord& segment) {
  xml::XmlNode* node = AppendListElement(document, setupNode, SEGMENT_PARAMETER);
  SetXmlAttribute(node, SCP_NAME_ATTRIBUTE, segment.SCP_NAME);
  SetXmlAttribute(node, SCP_SHORT_NAME_ATTRIBUTE, segment.SCP_SNAM);
  SetXmlAttribute(node, SCP_PRINT_NAME_ATTRIBUTE, segment.SCP_NAME2L);
  SetXmlAttribute(node, SCP_FACTOR_ATTRIBUTE, skx::HundredthsText(segment.SCP_FACTOR));
  SetXmlAttribute(node, GENERAL_COMPONENT_FACTOR_ATTRIBUTE, skx::TenthsText(segment.SCP_CRFRGN));
  SetXmlAttribute(node, PRF_TIME_ATTRIBUTE, skx::IntText(segment.SCP_OFPTIM));
  SetXmlAttribute(node, PRF_TIME_FINISH_ATTRIBUTE, Letter(segment.SCP_OFPTLI));
  SetXmlAttribute(node, PRF_TIME_SECOND_HALF_ATTRIBUTE, skx::IntText(segment.SCP_OFPT2H));
  SetXmlAttribute(node, FACTOR_SECOND_HALF_ATTRIBUTE, skx::TenthsText(segment.SCP_ELFRH2));
  SetXmlAttribute(node, FACTOR_BASE_VALUE2_ATTRIBUTE, skx::HundredthsText(segment.SCP_ELBVF2));
  SetXmlAttribute(node, MARK_PRIO_ATTRIBUTE, Letter(segment.SCP_MPRIO));
  SetXmlAttribute(node, VERIFICATION_GROUP_ATTRIBUTE,
                  scoring::VerificationGroupName(segment.SCP_WBG_ID));
  SetXmlAttribute(node, QCRIT_ATTRIBUTE, Letter(segment.SCP_QCRITI));
  SetXmlAttribute(node, QNUMBER_ATTRIBUTE, skx::IntText(segment.SCP_QNUM));
}

void AppendComponents(xml::XmlDocument& document, xml::XmlNode* setupNode,
                      const store::ScpRecord& segment) {
  xml::XmlNode* list = AppendListElement(document, setupNode, COMPONENT_LIST);
  for (int n = 0; n < PROGRAM_COMPONENTS; ++n) {
    if (segment.SCP_CRITnn[n][0] == '\0') continue;
    xml::XmlNode* node = AppendListElement(document, list, COMPONENT_ELEMENT);
    SetXmlAttribute(node, COM_INDEX_ATTRIBUTE, n + 1);
    SetXmlAttribute(node, COM_NAME_ATTRIBUTE, segment.SCP_CRITnn[n]);
    SetXmlAttribute(node, COM_SHORT_NAME_ATTRIBUTE, segment.SCP_CRSHnn[n]);
    SetXmlAttribute(node, COM_FACTOR_ATTRIBUTE, skx::HundredthsText(segment.SCP_CRFRnn[n]));
  }
}

void AppendDeductions(xml::XmlDocument& document, xml::XmlNode* setupNode,
                      const store::ScpRecord& segment) {
  xml::XmlNode* list = AppendListElement(document, setupNode, DEDUCTION_LIST);
  for (int n = 0; n < DEDUCTION_SLOTS; ++n) {
    if (segment.SCP_DEDUnn[n][0] == '\0') continue;
    xml::XmlNode* node = AppendListElement(document, list, DEDUCTION_ELEMENT);
    SetXmlAttribute(node, DED_INDEX_ATTRIBUTE, n + 1);
    SetXmlAttribute(node, DED_NAME_ATTRIBUTE, segment.SCP_DEDUnn[n]);
    SetXmlAttribute(node, DED_FACTOR_ATTRIBUTE, skx::HundredthsText(segment.SCP_DEFRnn[n]));
    // The majority slots count from 0; the last one holding this slot wins.
    for (int m = 0; m < MAJORITY_DEDUCTIONS; ++m) {
      if (segment.SCP_DEMJnn[m] == n) SetXmlAttribute(node, DED_MAJORITY_ATTRIBUTE, m + 1);
    }
    SetXmlAttribute(node, DED_EDIT_ATTRIBUTE, Letter(segment.SCP_DEEDnn[n]));
    SetXmlAttribute(node, DED_VALCAT_ATTRIBUTE, Letter(segment.SCP_DEVCnn[n]));
  }
}

}  // namespace

bool WriteSegmentSetupFile(xml::XmlDocument& document, const store::CatRecord& category,
                           const store::ScpRecord& segment, const std::string& path,
                           std::string& reason) {
  xml::XmlNode* root = StartDocument(document, ROOT_ELEMENT);
  xml::XmlNode* list = AppendListElement(document, root, SEGMENT_SETUP_LIST);
  xml::XmlNode* setupNode = AppendListElement(document, list, SEGMENT_SETUP);
  SetXmlAttribute(setupNode, CAT_TYPE_ATTRIBUTE, Letter(category.CAT_TYPE));
  SetXmlAttribute(setupNode, CAT_LEVEL_ATTRIBUTE, Letter(category.CAT_LEVEL));
  SetXmlAttribute(setupNode, CAT_GENDER_ATTRIBUTE, Letter(category.CAT_GENDER));
  SetXmlAttribute(setupNode, SCP_TYPE_ATTRIBUTE, Letter(segment.SCP_TYPE));
  AppendSegmentParameters(document, setupNode, segment);
  AppendComponents(document, setupNode, segment);
  AppendDeductions(document, setupNode, segment);
  return SaveDocument(document, path, reason);
}

}  // namespace skx::exchange
