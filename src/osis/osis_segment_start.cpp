/*
 * Builds the Segment_Start document from the competition held in the block and sends it.
 * BuildOsisSegmentStart creates the outer elements itself and hands each subtree to the builder
 * for it, passing the parent element down. It reads shared block state and follows the event,
 * category, segment and live pointers untested, so all four must be loaded before either function
 * is called.
 */
#include "osis/osis_segment_start.h"

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/util/conversions.h"
#include "osis/osis_catalogue.h"
#include "osis/osis_document.h"
#include "osis/osis_entries.h"
#include "osis/osis_event_overview.h"
#include "osis/osis_segment_list.h"
#include "osis/osis_standings.h"
#include "osis/osis_teams.h"
#include "osis/osis_values.h"
#include "shared/codes/result_codes.h"

namespace skx::osis {
namespace {

constexpr int FIRST_EVENT_OFFICIAL_SEAT = 22;

xml::XmlNode* AddCategory(OsisDom& dom, xml::XmlNode* parent) {
  const store::CatRecord& category = *block::LoadedCategory;
  xml::XmlNode* element = dom.Add(parent, "Category");
  SetOsisCategoryAttributes(dom, element, category);
  // LoadedTeamLink is followed only for a category with a TEC_ID above 0; other categories get no
  // TeamCategory.
  if (category.TEC_ID > 0) {
    SetOsisTeamCategoryAttributes(dom, dom.Add(element, "TeamCategory"), *block::LoadedTeamLink);
  }
  return element;
}

}  // namespace

void BuildOsisSegmentStart(OsisDom& dom) {
  const bool usOsis = UsOsisEnabled();
  const block::LiveScoreRecord& live = *block::Live;
  xml::XmlNode* start = dom.Add(dom.Root(), "Segment_Start");
  dom.SetInt(start, "Category_ID", block::LoadedCategory->CAT_ID);
  dom.SetInt(start, "Segment_ID", block::CurrentSegment->SCP_ID);
  dom.SetInt(start, "Segment_Index", block::CurrentSegment->SCP_NWCAT);
  dom.SetInt(start, "Starting_Participant", live.CurrentStartNumber);
  dom.SetInt(start, "Next_Participant", live.NextStartNumber);
  dom.SetInt(start, "LastFinished_Participant", live.LastStartNumber);

  xml::XmlNode* event = dom.Add(start, "Event");
  SetOsisEventAttributes(dom, event, *block::LoadedEvent, true, usOsis);
  xml::XmlNode* officials = dom.Add(event, "Event_Officials_List");
  for (int seat = FIRST_EVENT_OFFICIAL_SEAT; seat < block::OFFICIAL_SEATS; ++seat) {
    // A seat with no person has no positive PCT_ID and gets no Official.
    if (block::Officials[seat].PCT_ID > 0) AddOsisOfficial(dom, officials, seat, "QEV");
  }
  if (feeds::UsesStoredCodes(block::LoadedEvent)) AddOsisCategories(dom, event, usOsis);

  xml::XmlNode* category = AddCategory(dom, dom.Add(event, "Category_List"));
  AddOsisParticipantList(dom, category, usOsis);
  AddOsisCategoryStandings(dom, category);
  AddOsisSegmentList(dom, category, usOsis);
  // The test is on the live record, not on the category's TEC_ID as in AddCategory. It also guards
  // the LoadedTeamCompetition pointer, which AddOsisTeams follows without a test of its own.
  if (live.LoadedTeamCompetitionId > 0) AddOsisTeams(dom, event, usOsis);
}

int SendOsisSegmentStart() {
  OsisDom dom;
  BuildOsisSegmentStart(dom);
  (void)dom.Send(1, "G01");
  return 0;
}

}  // namespace skx::osis
