/*
 * Builds the team message in three steps: the constructor searches the schedule for the medal
 * segment, then BuildMessage collects and sorts the teams, and finally it writes one element for
 * each. While collecting, it records the highest total index and the highest index per slot in
 * members. The writing step counts these up to place teams without a usable index behind the
 * ranked ones, so it depends on both the finished collection and the sorted order. The counters
 * are not reset, so one builder serves one message.
 */
#include "feeds/tv/obs_team.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "platform/xbase/table.h"

namespace skx::feeds {

namespace {

// Slots 0 to 3 hold men, ladies, pairs and ice dance in the first part, slots 4 to 7 the same four
// in the final.
constexpr int kTeamSlots = 8;

// The total index and status are copied for sorting; team leads back to the full entry and to its
// members.
struct TeamItem {
  int team;  // index into TeamEntries
  int16_t totalIndex;
  char status;
};

// Applied to a team's status in one part of the competition; 'N' is not among these codes.
bool Invalidating(char status) {
  return status == 'R' || status == 'D' || status == 'W' || status == 'U';
}

void Set(xml::XmlNode* node, const std::string& name, const std::string& value) {
  xml::SetXmlAttribute(node, name, value);
}

// The prefix tells the members apart within one element: "man" gives man_athlete_id,
// man_long_tv_name and man_short_tv_name.
void WritePerson(xml::XmlNode* node, const std::string& prefix, const store::PctRecord& person) {
  Set(node, prefix + "_athlete_id", person.PCT_REGNUM);
  Set(node, prefix + "_long_tv_name", person.PCT_TLNAME);
  Set(node, prefix + "_short_tv_name", person.PCT_TSNAME);
}

// The members of the team who skate in the loaded segment.
void WriteMembers(xml::XmlNode* node, int team, char segmentType) {
  for (int m = 0; m < block::MAX_TEAM_MEMBERS; ++m) {
    const store::TemRecord& member = block::TeamMembers[team][m];
    if (member.TEM_ID <= 0) continue;
    // Only the free segment looks at TEM_STAT, and a segment type other than 'S' or 'F' selects
    // nobody.
    const bool skates = segmentType == 'S'   ? member.TEM_QUALI == 1
                        : segmentType == 'F' ? member.TEM_FINAL == 1 && member.TEM_STAT != 'N'
                                             : false;
    if (!skates) continue;
    const store::PctRecord& person = block::TeamMemberPersons[team][m];
    // Singles are written from the member's own person, couples from the two partner records; any
    // type other than 'S' or 'P' is written as ice dance.
    if (member.TEM_CATTYP == 'S') {
      WritePerson(node, person.PCT_GENDER == 'M' ? "man" : "lady", person);
    } else if (member.TEM_CATTYP == 'P') {
      WritePerson(node, "plady", block::TeamMemberPartners1[team][m]);
      WritePerson(node, "pman", block::TeamMemberPartners2[team][m]);
    } else {
      WritePerson(node, "idlady", block::TeamMemberPartners1[team][m]);
      WritePerson(node, "idman", block::TeamMemberPartners2[team][m]);
    }
  }
}

}  // namespace

// Looks for the schedule row whose segment has SCP_MED above 0 and whose category belongs to a
// team competition. The walk goes on after a match, so the last one in tag order is kept.
OBSTeam::OBSTeam(std::string messageCode, std::string code, const ObsSession& session)
    : OBSBuilder(std::move(messageCode), std::move(code), session) {
  xbase::Table* table = store::TimTable;
  if (table == nullptr || store::SelectTag(table, "TIM_ID") != 0) return;
  store::TimRecord row{};
  store::ScpRecord segment{};
  store::CatRecord category{};
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    if (store::TimAccess(-1, store::ACCESS_READ, &row) != 0) continue;
    // Remembered so that the tag and position can be restored after the lookups below; Skip(1)
    // then continues from this row.
    const int32_t recno = table->RecNo();
    // The order of the tests matters: the segment read first supplies the CAT_ID for the category
    // lookup.
    const bool medal =
        store::ScpAccess(row.SCP_ID, store::ACCESS_READ, &segment) == 0 && segment.SCP_MED > 0 &&
        store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category) == 0 && category.TEC_ID > 0;
    if (medal) medalRow_ = row;
    (void)store::SelectTag(table, "TIM_ID");
    table->Go(recno);
  }
}

void OBSTeam::BuildMessage() {
  xml::XmlNode* root = AppendRoot("Code");
  xml::XmlNode* teams = Element("FS_Teams");
  xml::AppendXmlChild(root, teams);

  const store::ScpRecord& segment = *block::CurrentSegment;
  const store::TecRecord& competition = *block::LoadedTeamCompetition;
  const int position = block::LoadedTeamLink->TCC_NWTEC;  // 1-4 in the team competition
  // Position 2 gives slot 1 for a short segment and slot 5 for any other type. The clamp keeps the
  // index inside the eight slots even when the position is 0.
  const int loaded = std::clamp(position - 1 + (segment.SCP_TYPE != 'S' ? 4 : 0), 0, 7);
  // Found by segment id in the competition's own list, not computed like loaded. It stays -1 when
  // the segment is not listed, and the previous_ attributes are then blank.
  int previous = -1;
  for (int s = 0; s < kTeamSlots; ++s) {
    if (competition.TEC_SCPIDn[s] == segment.SCP_ID) {
      previous = s;
      break;
    }
  }

  std::vector<TeamItem> items;
  for (int t = 0; t < block::MAX_TEAM_ENTRIES; ++t) {
    const store::CteRecord& team = block::TeamEntries[t];
    if (team.CTE_ID <= 0) continue;
    // Only teams with status 'A' raise the total maximum, while the slot maxima below take in
    // every team that has an id.
    if (team.CTE_STAT == 'A') maxTotalIndex_ = std::max(maxTotalIndex_, team.CTE_TINDEX);
    for (int s = 0; s < kTeamSlots; ++s)
      slotMaxIndex_[s] = std::max(slotMaxIndex_[s], team.CTE_INDEXn[s]);
    items.push_back({t, team.CTE_TINDEX, team.CTE_STAT});
  }
  // Teams with equal totals are ordered by status and then nation: with index 0 throughout, active
  // USA, withdrawn CAN and active JPN come out as CAN, JPN, USA. Teams that are both not active
  // keep their entry order.
  std::stable_sort(items.begin(), items.end(), [](const TeamItem& a, const TeamItem& b) {
    if (a.totalIndex != b.totalIndex) return a.totalIndex < b.totalIndex;
    const bool activeA = a.status == 'A', activeB = b.status == 'A';
    if (activeA && activeB)
      return std::strcmp(block::TeamEntries[a.team].CTE_NAT, block::TeamEntries[b.team].CTE_NAT) <
             0;
    return !activeA && activeB;  // an active team after one that is not
  });

  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  for (const TeamItem& item : items) {
    const store::CteRecord& team = block::TeamEntries[item.team];
    if (team.CTE_ID <= 0 && team.PCT_ID <= 0) continue;
    // A team is invalid through its own status at this position, or through any of its
    // performances in the loaded segment with status 'I'. The range test also guards the index,
    // and the loop below ends at the first hit.
    bool invalid = position >= 1 && position <= 4 && Invalidating(team.CTE_STATn[position - 1]);
    for (int i = 0; i < count && !invalid; ++i)
      invalid = block::EntryTeamMembers[i].CTE_ID == team.CTE_ID &&
                block::Performances[i].PRF_STAT == 'I';

    xml::XmlNode* node = Element("FS_Team");
    WriteMembers(node, item.team, segment.SCP_TYPE);
    const bool before = previous >= 0;
    Set(node, "previous_team_points", before ? NumberText(team.CTE_IPOINn[previous], true) : "");
    Set(node, "previous_team_rank", before ? NumberText(team.CTE_IPLACn[previous], true) : "");
    Set(node, "previous_team_displaypos",
        before ? NumberText(team.CTE_IINDXn[previous], true) : "");
    static const struct {
      const char* name;
      int slot;
    } kPoints[] = {
        {"ladies_qualif_points", 1},   {"men_qualif_points", 0},     {"pairs_qualif_points", 2},
        {"icedance_qualif_points", 3}, {"ladies_final_points", 5},   {"men_final_points", 4},
        {"pairs_final_points", 6},     {"icedance_final_points", 7},
    };
    for (const auto& points : kPoints)
      Set(node, points.name, NumberText(team.CTE_POINTn[points.slot], true));

    std::string score, points, rank, displayed;
    // A team that is not active keeps all four current_ attributes blank.
    if (team.CTE_STAT == 'A') {
      score = PointsText(team.CTE_CATRn[loaded], true);
      points = NumberText(team.CTE_POINTn[loaded], true);
      rank = NumberText(team.CTE_PLACEn[loaded], true);
      // An invalid team without an index is placed behind the others: with a slot maximum of 9 the
      // first gets 10 and the next 11, as the maximum itself is raised.
      int32_t index = team.CTE_INDEXn[loaded];
      if (invalid && index < 1) index = ++slotMaxIndex_[loaded];  // after every ranked team
      displayed = NumberText(index, true);
    }
    Set(node, "current_score", score);
    Set(node, "current_team_points", points);
    Set(node, "current_rank", rank);
    Set(node, "current_displaypos", displayed);
    Set(node, "noc_code", team.CTE_NAT);
    Set(node, "team_name", block::TeamEntryPersons[item.team].PCT_TLNAME);
    // Written blank first, because only the default branch below can replace it; a team with an
    // irm mark therefore never shows Q.
    Set(node, "qualification_mark", "");

    int32_t total = team.CTE_TINDEX;
    const char* irm = "";
    // For 'W', 'R', 'D' and 'U' the stored total index gives way to the next number after the
    // maximum: behind eight ranked teams the first gets 9, the next 10, in sorted order.
    switch (team.CTE_STAT) {
      case 'W':
      case 'R':
        irm = "WD";
        total = ++maxTotalIndex_;
        break;
      case 'N':
        irm = "FNR";
        maxTotalIndex_ = team.CTE_TINDEX;
        break;
      case 'D':
        irm = "DSQ";
        total = ++maxTotalIndex_;
        break;
      case 'U':
        irm = "DQB";
        total = ++maxTotalIndex_;
        break;
      default:
        // A team without a mark also moves to the end if it is invalid and has no total index yet;
        // otherwise it keeps its own.
        if (invalid && team.CTE_TINDEX < 1) total = ++maxTotalIndex_;
        if (team.CTE_QUALIF == 'X') Set(node, "qualification_mark", "Q");
    }
    Set(node, "irm", irm);
    Set(node, "total_points", NumberText(team.CTE_TPOINT, true));
    Set(node, "total_rank", NumberText(team.CTE_TPLACE, true));
    Set(node, "total_displaypos", NumberText(total, true));

    const char* medal = "";
    // Medals appear only in the message of the medal segment itself, once its schedule status is
    // 'h' or 'g'. Requiring an id above 0 keeps two zero ids from counting as a match.
    if (medalRow_.SCP_ID == segment.SCP_ID && segment.SCP_ID > 0 &&
        (medalRow_.TIM_STATUS == 'h' || medalRow_.TIM_STATUS == 'g')) {
      static const char* const kMedals[] = {"", "Gold", "Silver", "Bronze"};
      // The place is used directly as the table index, so the range test has to come first; any
      // other place leaves the medal blank.
      if (team.CTE_TPLACE >= 1 && team.CTE_TPLACE <= 3) medal = kMedals[team.CTE_TPLACE];
    }
    Set(node, "medal", medal);
    xml::AppendXmlChild(teams, node);
  }
}

}  // namespace skx::feeds
