#include "feeds/odf/odf_config.h"

#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "platform/xbase/table.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

xml::XmlNode* Odf2DiciplConfig::CreateQualificationConfig(int position, int value) {
  xml::XmlNode* config = document_->CreateElement("ExtendedConfig");
  xml::SetXmlAttribute(config, "Type", "QUALIFICATION");
  xml::SetXmlAttribute(config, "Code", "QUAL_RANK");
  xml::SetXmlAttribute(config, "Pos", position);
  xml::SetXmlAttribute(config, "Value", value);
  return config;
}

void Odf2DiciplConfig::BuildBody() {
  xml::XmlNode* competition = document_->CreateElement("Competition");
  xml::AppendXmlChild(document_->FirstChild(), competition);
  xbase::Table* table = store::ScpTable;
  if (table == nullptr || store::SelectTag(table, "SCP_ID") != 0) return;

  // Every segment of the table, of any event, in SCP_ID order.
  std::vector<store::ScpRecord> segments;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    store::ScpRecord segment{};
    if (store::ScpAccess(-1, store::ACCESS_READ, &segment) == 0) segments.push_back(segment);
  }

  xml::XmlNode* configs = nullptr;
  bool teamSegmentMet = false;
  for (const store::ScpRecord& segment : segments) {
    if (segment.SCP_QCRITI == 'A') continue;
    store::CatRecord category{};
    (void)store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category);
    const bool team = category.TEC_ID > 0;
    // Of the team categories' segments only the first one is configured.
    if (!team || !teamSegmentMet) {
      if (configs == nullptr) configs = document_->CreateElement("Configs");
      xml::XmlNode* config = document_->CreateElement("Config");
      xml::SetXmlAttribute(config, "Unit",
                           MakeEventCode(block::LoadedEvent, &category, &segment, CODE_UNIT, true));
      xml::AppendXmlChild(config, CreateQualificationConfig(1, 1));
      xml::AppendXmlChild(config, CreateQualificationConfig(2, segment.SCP_QNUM));
      xml::AppendXmlChild(configs, config);
    }
    if (team) teamSegmentMet = true;
  }
  if (configs != nullptr) xml::AppendXmlChild(competition, configs);
}

}  // namespace skx::feeds
