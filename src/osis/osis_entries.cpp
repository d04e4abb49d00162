/*
 * Writes the Participant_List of the loaded category from the arrays of the competition block.
 * Index i stands for the same entry in EntryPersons, Entries, EntryTeamMembers and both partner
 * arrays. ClubText, MusicText and AddCoaches settle what depends on a setting, the segment type or
 * stored coach records, and AddOsisParticipant fills the person blocks. Attributes appear in the
 * order they are set, so moving a line changes the message.
 */
#include "osis/osis_entries.h"

#include <algorithm>
#include <string>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/util/conversions.h"
#include "osis/osis_participant.h"
#include "osis/osis_result_lists.h"
#include "osis/osis_values.h"
#include "platform/os/ini.h"
#include "setup/names/person_lookups.h"

namespace skx::osis {
namespace {

// With the university setting on, the club is not looked at, even for a person without university
// names. With it off, a person without a positive PCT_CLBID gets an empty text.
std::string ClubText(const store::PctRecord& person, bool universityNames) {
  if (universityNames) return JoinWithBars(person.PCT_NAMUNI, person.PCT_SHNUNI, person.PCT_LOCUNI);
  if (person.PCT_CLBID > 0) return setup::JoinPersonNames(person.PCT_CLBID, person.PCT_PCLBID);
  return {};
}

// The music of the loaded segment's program; false when the segment type
// has no Music attribute.
bool MusicText(const store::PctRecord& person, std::string& music) {
  // An empty text and false differ for the caller: types 'C' and 'D' give an empty Music
  // attribute, an unlisted type gives no attribute at all.
  switch (block::CurrentSegment->SCP_TYPE) {
    case 'C':
    case 'D':
      music.clear();
      return true;
    case 'S':
    case 'O':
      music = person.PCT_SPMNAM;
      return true;
    case 'F':
      music = person.PCT_FSMNAM;
      return true;
    case 'Q':
      // For type 'Q' the category decides: empty for CAT_TYPE 'D', otherwise the same field as for
      // 'F'.
      music = block::LoadedCategory->CAT_TYPE == 'D' ? "" : person.PCT_FSMNAM;
      return true;
    default:
      return false;
  }
}

void AddCoaches(OsisDom& dom, xml::XmlNode* participant, const store::PctRecord& person,
                bool usOsis) {
  // Without this return an entry with no coach would get an empty Coaches element. With the IDs 0
  // and 512 the element is made, and the loop below skips the 0 and adds one Coach.
  if (person.PCT_COAnID[0] <= 0 && person.PCT_COAnID[1] <= 0) return;
  xml::XmlNode* coaches = dom.Add(participant, "Coaches");
  for (const int32_t id : person.PCT_COAnID) {
    if (id <= 0) continue;
    // A coach who is no longer there reads as the accessor's "Not availiable" row.
    store::PctRecord coach{};
    (void)store::PctAccess(id, store::ACCESS_READ, &coach);
    AddOsisParticipant(dom, dom.Add(coaches, "Coach"), coach, 0, usOsis);
  }
}

}  // namespace

void AddOsisParticipantList(OsisDom& dom, xml::XmlNode* category, bool usOsis) {
  xml::XmlNode* list = dom.Add(category, "Participant_List");
  // Read once before the loop, so that all participants of a list follow the same setting.
  const bool universityNames = os::IniReadInt(IniFilePath, "ODF", "UniName", 0) == 1;
  const bool teamLoaded = block::Live->LoadedTeamCompetitionId > 0;
  const bool couples = block::LoadedCategory->CAT_GENDER == 'T';
  // The count is held within 0 and MAX_ENTRIES because it bounds the index into the block's
  // arrays.
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  for (int i = 0; i < count; ++i) {
    const store::PctRecord& person = block::EntryPersons[i];
    const store::ParRecord& entry = block::Entries[i];
    xml::XmlNode* participant = dom.Add(list, "Participant");
    dom.SetInt(participant, "ID", person.PCT_ID);
    dom.Set(participant, "Status", ParStatusCode(entry.PAR_STAT));
    dom.Set(participant, "Type", person.PCT_TYPE);
    dom.Set(participant, "Full_Name", person.PCT_CNAME);
    dom.Set(participant, "Short_Name", person.PCT_PSNAME);
    dom.Set(participant, "TV_Long_Name", person.PCT_TLNAME);
    dom.Set(participant, "TV_Short_Name", person.PCT_TSNAME);
    dom.Set(participant, "ScbName1", person.PCT_SnNAME[0]);
    dom.Set(participant, "ScbName2", person.PCT_SnNAME[1]);
    dom.Set(participant, "ScbName3", person.PCT_SnNAME[2]);
    dom.Set(participant, "ScbName4", person.PCT_SnNAME[3]);
    dom.Set(participant, "Gender", CharToText(person.PCT_GENDER));
    dom.Set(participant, "Nation", entry.PAR_NAT);
    dom.Set(participant, "Club", ClubText(person, universityNames));
    std::string music;
    if (MusicText(person, music)) dom.Set(participant, "Music", music);
    dom.Set(participant, "Coach", person.PCT_COANAM);
    AddCoaches(dom, participant, person, usOsis);
    dom.Set(participant, "ExtRef", person.PCT_EXTDT);
    dom.Set(participant, "RegNum", person.PCT_REGNUM);
    const int team = block::EntryTeamMembers[i].TeamEntrySlot;
    // The slot may be used as an index only when a team competition is loaded and the slot lies
    // within the team arrays. Otherwise TeamName and TeamNation are still written, but empty.
    const bool inTeam = teamLoaded && team >= 0 && team < block::MAX_TEAM_ENTRIES;
    dom.Set(participant, "TeamName", inTeam ? block::TeamEntryPersons[team].PCT_CNAME : "");
    dom.Set(participant, "TeamNation", inTeam ? block::TeamEntries[team].CTE_NAT : "");
    dom.SetInt(participant, "Status_Changed", entry.StatusChanged);
    dom.Set(participant, "Organisation", person.PCT_ORGID);
    if (usOsis) {
      dom.Set(participant, "Choregrapher_Name", person.PCT_CORNAM);
      dom.Set(participant, "RegNo", person.PCT_REGNO);
    }
    xml::XmlNode* athletes = dom.Add(participant, "Athlete_List");
    // In a category of gender 'T' the entry is a couple, so two Athlete elements are made from the
    // partner arrays, numbered 1 and 2. Otherwise the entry's own person is the single athlete,
    // with number 0.
    if (couples) {
      AddOsisParticipant(dom, dom.Add(athletes, "Athlete"), block::EntryPartners1[i], 1, usOsis);
      AddOsisParticipant(dom, dom.Add(athletes, "Athlete"), block::EntryPartners2[i], 2, usOsis);
    } else {
      AddOsisParticipant(dom, dom.Add(athletes, "Athlete"), person, 0, usOsis);
    }
  }
}

}  // namespace skx::osis
