/*
 * Fills two small messages, the configuration as a bare root and the unit information as one
 * element whose attributes come from parts of the builder's code and from the current segment's
 * warm-up groups.
 */
#include "feeds/tv/obs_unit.h"

#include "core/block/competition_block.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

void OBSConfig::BuildMessage() { (void)AppendRoot("Code", true); }

void OBSEventInfo::BuildMessage() {
  // Without the time table or its SCP_ID order the method returns before AppendRoot, so it adds
  // nothing to the document.
  if (store::TimTable == nullptr || store::SelectTag(store::TimTable, "SCP_ID") != 0) return;
  xml::XmlNode* root = AppendRoot("code");
  xml::XmlNode* unit = Element("Unit_Information");
  xml::SetXmlAttribute(unit, "discipline", "FS");
  xml::SetXmlAttribute(unit, "gender", GetEventCodePart(code_, CODE_PART_GENDER));
  xml::SetXmlAttribute(unit, "event_code", GetEventCodePart(code_, CODE_PART_EVENT));
  xml::SetXmlAttribute(unit, "competition_phase", GetEventCodePart(code_, CODE_PART_PHASE));
  xml::SetXmlAttribute(unit, "event_unit", GetEventCodePart(code_, CODE_PART_UNIT));
  xml::SetXmlAttribute(unit, "venue_code", "OSV");
  // Sizes of zero or below are unused slots: 6, 6, 5, 0 count as three groups.
  int32_t groups = 0;
  for (const int16_t size : block::CurrentSegment->SCP_WUGnn)
    if (size > 0) ++groups;
  xml::SetXmlAttribute(unit, "warmup_groups", NumberText(groups, true));
  xml::AppendXmlChild(root, unit);
}

}  // namespace skx::feeds
