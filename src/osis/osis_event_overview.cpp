/*
 * Builds the event overview in two forms that share AddEvent, AddCategory and AddSegment. Each of
 * the first two returns the list element into which the next level is added, so the calls must run
 * from event to category to segment. The full form walks the segment table, the reduced form takes
 * the IDs of the loaded category and segment, and both read their records from the store. The Send
 * functions wrap a form in an OsisDom and send it as G01.
 */
#include "osis/osis_event_overview.h"

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/conversions.h"
#include "core/util/setup_lists.h"
#include "core/util/times.h"
#include "osis/osis_document.h"
#include "osis/osis_values.h"
#include "platform/xbase/table.h"
#include "shared/codes/odf_texts.h"

namespace skx::osis {
namespace {

// The Category_List under Event_Overview/Event.
xml::XmlNode* AddEvent(OsisDom& dom, bool usOsis) {
  // LoadedEvent is read directly, so an event must be loaded before either form is built.
  const store::EvtRecord& event = *block::LoadedEvent;
  xml::XmlNode* overview = dom.Add(dom.Root(), "Event_Overview");
  xml::XmlNode* element = dom.Add(overview, "Event");
  SetOsisEventAttributes(dom, element, event, false, usOsis);
  return dom.Add(element, "Category_List");
}

// The category's Segment_List.
xml::XmlNode* AddCategory(OsisDom& dom, xml::XmlNode* list, const store::CatRecord& category) {
  xml::XmlNode* element = dom.Add(list, "Category");
  dom.Set(element, "ID", IntToText(category.CAT_ID, false));
  dom.Set(element, "Tec_Id", IntToText(category.TEC_ID, false));
  dom.Set(element, "Name", category.CAT_NAME);
  dom.Set(element, "Level", CategoryLevelName(category.CAT_LEVEL, 1));
  dom.Set(element, "Gender", CharToText(category.CAT_GENDER));
  dom.Set(element, "Type", CategoryTypeCode(category.CAT_TYPE));
  dom.Set(element, "ExtDt", category.CAT_EXTDT);
  dom.Set(element, "TypeName", feeds::GetDisciplineName(category.CAT_TYPE, category.CAT_GENDER));
  return dom.Add(element, "Segment_List");
}

void AddSegment(OsisDom& dom, xml::XmlNode* list, const store::ScpRecord& segment, bool usOsis) {
  store::TimRecord time{};
  // A segment without a row in the time schedule keeps its element, but without Date, Start,
  // Status and End.
  const bool scheduled = store::TimAccessBySegment(segment.SCP_ID, store::ACCESS_READ, &time) == 0;
  xml::XmlNode* element = dom.Add(list, "Segment");
  dom.SetInt(element, "ID", segment.SCP_ID);
  dom.Set(element, "Name", segment.SCP_NAME);
  dom.Set(element, "Abbreviation", segment.SCP_SNAM);
  if (scheduled) {
    dom.Set(element, "Date", time.TIM_DATE);
    dom.Set(element, "Start", SecondsToHms(time.TIM_BEGTIM));
    dom.Set(element, "Status", CharToText(time.TIM_STATUS));
    dom.Set(element, "End", SecondsToHms(time.TIM_ENDTIM));
  }
  dom.Set(element, "ExtDt", segment.SCP_EXTDT);
  // These two values come from the schedule row as well, so they need both the switch and a row
  // that was found; Factor_Second_Half comes from the segment and needs the switch only.
  if (usOsis && scheduled) {
    dom.Set(element, "Start_Later_Group", SecondsToHms(time.TIM_BEGTI2));
    dom.SetInt(element, "Later_Group", time.TIM_LGSTWG);
  }
  if (usOsis) dom.Set(element, "Factor_Second_Half", SecondHalfFactorText(segment.SCP_ELFRH2));
}

}  // namespace

void SetOsisEventAttributes(OsisDom& dom, xml::XmlNode* element, const store::EvtRecord& event,
                            bool withOdf, bool usOsis) {
  dom.SetInt(element, "ID", event.EVT_ID);
  dom.Set(element, "Name", event.EVT_NAME);
  dom.Set(element, "Abbreviation", event.EVT_SNAME);
  dom.Set(element, "Type", CharToText(event.EVT_TYPE));
  dom.Set(element, "CmpType", CharToText(event.EVT_CMPTYP));
  // Set here and not by the caller, so that ODF keeps its place between CmpType and ExtDt.
  if (withOdf) dom.SetInt(element, "ODF", OdfEnabled);
  dom.Set(element, "ExtDt", event.EVT_EXTDT);
  if (usOsis) dom.Set(element, "RegNo", event.EVT_REGNO);
}

bool BuildOsisEventOverviewByCategory(OsisDom& dom) {
  xbase::Table* segments = store::ScpTable;
  // Selecting the tag matters for the result: the loop below opens a new Category each time CAT_ID
  // changes and so relies on a category's segments standing together. The return comes before
  // AddEvent, so the document then holds only its root.
  if (segments == nullptr || store::SelectTag(segments, "CATSCP") < 0) return false;
  const bool usOsis = UsOsisEnabled();
  xml::XmlNode* categories = AddEvent(dom, usOsis);
  xml::XmlNode* segmentList = nullptr;
  int32_t lastCategoryId = 0;
  for (segments->Top(); !segments->Eof(); segments->Skip(1)) {
    // With -1 in place of an ID the record is taken from the table's current position, which the
    // loop moves on.
    store::ScpRecord segment{};
    (void)store::ScpAccess(-1, store::ACCESS_READ, &segment);
    store::CatRecord category{};
    // Segments whose category cannot be read, or belongs to another event, are passed over and
    // leave lastCategoryId as it was.
    if (store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category) != 0) continue;
    if (category.EVT_ID != block::LoadedEvent->EVT_ID) continue;
    // Segments of the categories 7, 7, 9 give two Category elements, the first with two segments
    // and the second with one. The null test covers the first segment taken, whatever its CAT_ID.
    if (segment.CAT_ID != lastCategoryId || segmentList == nullptr) {
      segmentList = AddCategory(dom, categories, category);
    }
    AddSegment(dom, segmentList, segment, usOsis);
    lastCategoryId = segment.CAT_ID;
  }
  return true;
}

void BuildOsisEventOverview(OsisDom& dom) {
  const bool usOsis = UsOsisEnabled();
  xml::XmlNode* categories = AddEvent(dom, usOsis);
  store::CatRecord category{};
  // In this case the event stays in the document with an empty Category_List, and
  // SendOsisEventOverview still sends it.
  if (store::CatAccess(block::LoadedCategory->CAT_ID, store::ACCESS_READ, &category) != 0 ||
      category.EVT_ID != block::LoadedEvent->EVT_ID) {
    return;
  }
  xml::XmlNode* segmentList = AddCategory(dom, categories, category);
  store::ScpRecord segment{};
  if (store::ScpAccess(block::CurrentSegment->SCP_ID, store::ACCESS_READ, &segment) == 0) {
    AddSegment(dom, segmentList, segment, usOsis);
  }
}

int SendOsisEventOverviewByCategory() {
  OsisDom dom;
  // Only a missing table or tag gives -1. A document that fails in Send is logged there, and the
  // return is still 0.
  if (!BuildOsisEventOverviewByCategory(dom)) return -1;
  (void)dom.Send(1, "G01");
  return 0;
}

int SendOsisEventOverview(int part) {
  OsisDom dom;
  BuildOsisEventOverview(dom);
  (void)dom.Send(part, "G01");
  return 0;
}

}  // namespace skx::osis
