/*
 * Copies the settings of a segment template from an XML file into a setup record. Setups are
 * walked in document order, and each one whose category type, level, gender and segment type agree
 * writes its parameters, components and deductions over what the record holds, so the last match
 * wins field by field. Fields that no match sets keep the caller's values.
 */
#include "template_reader.h"
#include "platform/os/paths.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"

namespace skx::setup::testing {
namespace {

// "1.60" as 160, "1.1" in tenths as 11; absent gives the unit.
int16_t Scaled(xml::XmlNode* node, const char* name, int scale) {
  const std::string text = node->AttributeText(name, 0);
  if (text.empty()) return static_cast<int16_t>(scale);
  // Rounding matters because decimal texts are often inexact in binary: 0.29 * 100 lies just below
  // 29, and a plain cast would give 28. Text that is no number gives 0, unlike an absent
  // attribute.
  return static_cast<int16_t>(std::lround(std::atof(text.c_str()) * scale));
}

}  // namespace

int ReadSetupTemplate(const std::string& path, const store::CatRecord& category,
                      const store::ScpRecord& segment, store::ScpRecord& setup) {
  if (!std::filesystem::exists(os::NativePath(path))) return 0;
  xml::XmlDocument document;
  if (document.Load(path) != 1) return 0;
  int result = 0;
  const auto setups = document.SelectNodes("QEVSkorix/Segment_Setup_List/*");
  for (size_t i = 0; i < setups.size(); ++i) {
    xml::XmlNode* node = setups[i];
    // An absent attribute reads as '\0' and so matches only a record whose own field is '\0'.
    if (node->AttributeChar("Cat_Type", '\0') != category.CAT_TYPE ||
        node->AttributeChar("Cat_Level", '\0') != category.CAT_LEVEL ||
        node->AttributeChar("Cat_Gender", '\0') != category.CAT_GENDER ||
        node->AttributeChar("Scp_Type", '\0') != segment.SCP_TYPE)
      continue;
    xml::XmlNode* parameters = node->SelectSingleNode("Segment_Parameter");
    // Starts over for each match, so the return value speaks for the last matching setup, even
    // when an earlier one had parameters.
    result = 0;
    if (parameters != nullptr && parameters->Dom() != nullptr) {
      CopyText(setup.SCP_NAME, parameters->AttributeText("Scp_Name", 40));
      CopyText(setup.SCP_SNAM, parameters->AttributeText("Scp_Short_Name", 3));
      const std::string printName = parameters->AttributeText("Scp_Print_Name", 40);
      // SCP_NAME must be filled before this line, as it stands in for an empty print name.
      CopyText(setup.SCP_TVNAME, printName.empty() ? setup.SCP_NAME : printName.c_str());
      setup.SCP_FACTOR = Scaled(parameters, "Scp_Factor", 100);
      setup.SCP_ELBVF2 = Scaled(parameters, "Factor_BaseValue2", 100);
      setup.SCP_CRFRGN = Scaled(parameters, "General_Component_Factor", 10);
      setup.SCP_ELFRH2 = Scaled(parameters, "Factor_2ndHalf", 10);
      setup.SCP_OFPTIM = static_cast<int16_t>(parameters->AttributeInt("Prf_Time", 0));
      setup.SCP_OFPT2H = static_cast<int16_t>(parameters->AttributeInt("Prf_Time_2ndHalf", 0));
      setup.SCP_QNUM = static_cast<int16_t>(parameters->AttributeInt("QNumber", 0));
      setup.SCP_OFPTLI = parameters->AttributeChar("Prf_Time_Finish", '\0');
      setup.SCP_MPRIO = parameters->AttributeChar("Mark_Prio", '\0');
      setup.SCP_QCRITI = parameters->AttributeChar("QCrit", 'A');
      result = 1;
    }
    for (xml::XmlNode* component : node->SelectNodes("Component_List/*")) {
      const int k = component->AttributeInt("Com_Index", 0);
      // Com_Index counts from 1 and the arrays from 0; an absent index reads as 0 and is skipped
      // here.
      if (k < 1 || k > PROGRAM_COMPONENTS) continue;
      CopyText(setup.SCP_CRITnn[k - 1], component->AttributeText("Com_Name", 40));
      CopyText(setup.SCP_CRSHnn[k - 1], component->AttributeText("Com_Short_Name", 20));
      setup.SCP_CRFRnn[k - 1] = Scaled(component, "Com_Factor", 100);
    }
    for (xml::XmlNode* deduction : node->SelectNodes("Deduction_List/*")) {
      const int k = deduction->AttributeInt("Ded_Index", 0);
      if (k < 1 || k > DEDUCTION_SLOTS) continue;
      CopyText(setup.SCP_DEDUnn[k - 1], deduction->AttributeText("Ded_Name", 40));
      setup.SCP_DEFRnn[k - 1] = Scaled(deduction, "Ded_Factor", 100);
      setup.SCP_DEEDnn[k - 1] = deduction->AttributeChar("Ded_Edit", 'A');
      setup.SCP_DEVCnn[k - 1] = deduction->AttributeChar("Ded_ValCat", '0');
      const int m = deduction->AttributeInt("Ded_Majority", 0);
      // Stored the other way round: the majority number picks the slot and the deduction's
      // zero-based index is the value. Deduction 5 with majority 2 puts 4 into SCP_DEMJnn[1].
      if (m >= 1 && m <= 3) setup.SCP_DEMJnn[m - 1] = static_cast<int16_t>(k - 1);
    }
  }
  return result;
}

}  // namespace skx::setup::testing
