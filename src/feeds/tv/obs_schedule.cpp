/*
 * Builds two messages straight from the store's tables: the schedule entry of the loaded segment,
 * found by its id, and the list of single competitors, found by walking the whole person table.
 * Each builder selects the index tag it needs before it reads, and ends early if the table is
 * missing or the tag cannot be selected.
 */
#include "feeds/tv/obs_schedule.h"

#include <cstdio>
#include <cstring>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "platform/xbase/table.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

void OBSSchedule::BuildMessage() {
  xbase::Table* table = store::TimTable;
  // Returns before AppendRoot, so in this case the document has no root at all.
  if (table == nullptr || store::SelectTag(table, "SCP_ID") != 0) return;
  table->Top();
  xml::XmlNode* root = AppendRoot("code");
  xml::XmlNode* schedule = Element("Schedule");
  xml::AppendXmlChild(root, schedule);
  xml::XmlNode* competition = Element("Competition");
  // The four attributes are parts of the code given to the constructor, not values from the
  // schedule row.
  xml::SetXmlAttribute(competition, "gender", GetEventCodePart(code_, CODE_PART_GENDER));
  xml::SetXmlAttribute(competition, "event_code", GetEventCodePart(code_, CODE_PART_EVENT));
  xml::SetXmlAttribute(competition, "competition_phase", GetEventCodePart(code_, CODE_PART_PHASE));
  xml::SetXmlAttribute(competition, "event_unit", GetEventCodePart(code_, CODE_PART_UNIT));
  store::TimRecord row{};
  // Without a row the Competition element is still sent, carrying only the code attributes.
  if (store::TimAccessBySegment(block::Live->LoadedSegmentId, store::ACCESS_READ, &row) == 0) {
    // The begin time is in seconds: 52200 gives 14 hours and 870 - 840 = 30 minutes, so 14:30.
    // Left-over seconds are dropped.
    const int32_t hours = row.TIM_BEGTIM / 3600;
    const int32_t minutes = row.TIM_BEGTIM / 60 - hours * 60;
    char start[32];
    std::snprintf(start, sizeof start, "%02d:%02d", hours, minutes);
    xml::SetXmlAttribute(competition, "start_time", start);
    xml::SetXmlAttribute(competition, "start_date", row.TIM_DATE);
    // The status letter becomes a number counted from 'a': 'a' gives 0 and 'h' gives 7.
    xml::SetXmlAttribute(competition, "event_status", row.TIM_STATUS - 'a');
  }
  xml::AppendXmlChild(schedule, competition);
}

void OBSParticipants::BuildMessage() {
  xml::XmlNode* root = AppendRoot("Code");
  xml::XmlNode* list = Element("FS_Participants");
  xml::AppendXmlChild(root, list);
  xbase::Table* table = store::PctTable;
  // Root and list are already in place, so here an empty participant list remains.
  if (table == nullptr || store::SelectTag(table, "PCT_ID") != 0) return;
  store::PctRecord person{};
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    // With -1 the row the table stands on is read, not one looked up by id. An unreadable row is
    // passed over, and the loop still moves on.
    if (store::PctAccess(-1, store::ACCESS_READ, &person) != 0) continue;
    // Type PER keeps out couples, whose own records have type COU.
    if (person.PCT_REGNUM[0] == '\0' || std::strcmp(person.PCT_AFUNCT, "CMP") != 0 ||
        std::strcmp(person.PCT_TYPE, "PER") != 0)
      continue;
    xml::XmlNode* node = Element("FS_Participant");
    xml::SetXmlAttribute(node, "athlete_id", person.PCT_REGNUM);
    xml::SetXmlAttribute(node, "long_tv_name", person.PCT_TLNAME);
    xml::SetXmlAttribute(node, "short_tv_name", person.PCT_TSNAME);
    xml::SetXmlAttribute(node, "noc_code", person.PCT_NAT);
    xml::AppendXmlChild(list, node);
  }
}

}  // namespace skx::feeds
