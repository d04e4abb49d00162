/*
 * Writes the loaded team competition: one Team_Event, then a Team for each used entry slot with
 * its person record and members. The block keeps entries, persons, members and partners in
 * parallel arrays, so team index t and member index m must address the same slot in all of them.
 * LoadedTeamCompetition is followed without a test, so AddOsisTeams may be called only while a
 * team competition is loaded.
 */
#include "osis/osis_teams.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/util/conversions.h"
#include "osis/osis_participant.h"
#include "osis/osis_result_lists.h"

namespace skx::osis {
namespace {

constexpr int TEAM_CATEGORIES = 8;

void AddTeamEvent(OsisDom& dom, xml::XmlNode* event) {
  const store::TecRecord& competition = *block::LoadedTeamCompetition;
  xml::XmlNode* element = dom.Add(event, "Team_Event");
  dom.SetInt(element, "ID", competition.TEC_ID);
  dom.Set(element, "Name", competition.TEC_NAME);
  dom.Set(element, "Type", CharToText(competition.TEC_TYPE));
  // The attribute names count from 1 and the array from 0: TEC_SCPIDn[0] goes out as scpid_order1,
  // TEC_SCPIDn[7] as scpid_order8.
  for (int n = 0; n < TEAM_CATEGORIES; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "scpid_order%d", n + 1);
    dom.Set(element, name, IntToText(competition.TEC_SCPIDn[n], false));
  }
}

void AddTeamPerson(OsisDom& dom, xml::XmlNode* team, const store::PctRecord& person) {
  xml::XmlNode* element = dom.Add(team, "Team_Pct");
  dom.SetInt(element, "ID", person.PCT_ID);
  dom.Set(element, "RegNum", person.PCT_REGNUM);
  dom.Set(element, "Type", person.PCT_TYPE);
  dom.Set(element, "CName", person.PCT_CNAME);
  dom.Set(element, "SName", person.PCT_SNAME);
  dom.Set(element, "Nat", person.PCT_NAT);
  dom.Set(element, "Organisation", person.PCT_ORGID);
  dom.Set(element, "TV_Long_Name", person.PCT_TLNAME);
  dom.Set(element, "TV_Short_Name", person.PCT_TSNAME);
  dom.Set(element, "ScbName1", person.PCT_SnNAME[0]);
  dom.Set(element, "ScbName2", person.PCT_SnNAME[1]);
  dom.Set(element, "ScbName3", person.PCT_SnNAME[2]);
  dom.Set(element, "RTDS_Long_Name", person.PCT_RnNAME[0]);
  dom.Set(element, "RTDS_Short_Name", person.PCT_RnNAME[1]);
}

void AddMembers(OsisDom& dom, xml::XmlNode* team, int t, bool usOsis) {
  xml::XmlNode* list = dom.Add(team, "TeamMember_List");
  for (int m = 0; m < block::MAX_TEAM_MEMBERS; ++m) {
    const store::TemRecord& member = block::TeamMembers[t][m];
    // Free slots may lie between used ones, so the loop skips them and does not stop at the first.
    if (member.TEM_ID <= 0) continue;
    xml::XmlNode* element = dom.Add(list, "TeamMember");
    dom.Set(element, "Cat_Type", CharToText(member.TEM_CATTYP));
    dom.Set(element, "Status", ParStatusCode(member.TEM_STAT));
    dom.Set(element, "EntNum", IntToText(member.TEM_ENTNUM, false));
    dom.Set(element, "Tem_Id", IntToText(member.TEM_ID, false));
    dom.Set(element, "Tem_Quali", IntToText(member.TEM_QUALI, false));
    dom.Set(element, "Tem_Final", IntToText(member.TEM_FINAL, false));
    // The member's own person goes onto the TeamMember element itself, with 0 as its number; the
    // partners below get 1 and 2 and an Athlete element each.
    AddOsisParticipant(dom, element, block::TeamMemberPersons[t][m], 0, usOsis);
    xml::XmlNode* athletes = dom.Add(element, "Athlete_List");
    // Only types P and D have partners. For the others Athlete_List is still written, but stays
    // empty.
    if (member.TEM_CATTYP == 'P' || member.TEM_CATTYP == 'D') {
      AddOsisParticipant(dom, dom.Add(athletes, "Athlete"), block::TeamMemberPartners1[t][m], 1,
                         usOsis);
      AddOsisParticipant(dom, dom.Add(athletes, "Athlete"), block::TeamMemberPartners2[t][m], 2,
                         usOsis);
    }
  }
}

}  // namespace

void AddOsisTeams(OsisDom& dom, xml::XmlNode* event, bool usOsis) {
  AddTeamEvent(dom, event);
  xml::XmlNode* list = dom.Add(event, "Team_List");
  // Teams come out in slot order, not by result; a reader has to sort by the Rank or Index
  // attribute.
  for (int t = 0; t < block::MAX_TEAM_ENTRIES; ++t) {
    const store::CteRecord& entry = block::TeamEntries[t];
    if (entry.CTE_ID <= 0) continue;
    const store::PctRecord& person = block::TeamEntryPersons[t];
    xml::XmlNode* team = dom.Add(list, "Team");
    dom.SetInt(team, "ID", entry.PCT_ID);
    dom.SetInt(team, "Cte_Id", entry.CTE_ID);
    dom.SetInt(team, "Rank", entry.CTE_TPLACE);
    dom.SetInt(team, "Points", entry.CTE_TPOINT);
    dom.SetInt(team, "Index", entry.CTE_TINDEX);
    dom.Set(team, "Status", ParStatusCode(entry.CTE_STAT));
    // CTE_STATn holds one character for each category and need not end in a zero byte when all
    // eight are set. strnlen stops at the eighth, so the copy cannot run into the next field.
    dom.Set(team, "CatStatus",
            std::string(entry.CTE_STATn, strnlen(entry.CTE_STATn, TEAM_CATEGORIES)));
    dom.Set(team, "Name", person.PCT_CNAME);
    dom.Set(team, "Nation", entry.CTE_NAT);
    dom.SetInt(team, "WsRank", entry.CTE_WRANK);
    dom.Set(team, "AlreadyRanked", IntToText(entry.CTE_ALRANK, false));
    dom.Set(team, "qualified", IntToText(entry.CTE_QUALIF, false));
    AddTeamPerson(dom, team, person);
    AddMembers(dom, team, t, usOsis);
  }
}

}  // namespace skx::osis
