/*
 * Builds the competitor list in two passes: the first collects the entries that have a person and
 * gives each a sort key, the second walks them in sorted order and writes one element for each
 * that passes the filter. Most values come from the loaded block, where one index means the same
 * entry in Entries, EntryPersons and Performances. The category's first two segments and the
 * schedule row are read from the store in between. The block must therefore hold the segment and
 * its category before BuildMessage runs.
 */
#include "feeds/tv/obs_competitor.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"

namespace skx::feeds {

namespace {

// entry is the index into the block's parallel arrays, kept because sorting moves the items while
// the arrays stay as they are.
struct Item {
  int entry;
  int32_t startNumber;
  int32_t key;
};

// Applied to the schedule row's status: medals stay blank until it is one of these two codes.
bool IsFinished(char status) { return status == 'h' || status == 'g'; }

const char* MedalOf(int32_t place) {
  switch (place) {
    case 1:
      return "Gold";
    case 2:
      return "Silver";
    case 3:
      return "Bronze";
    default:
      return "";
  }
}

// A status without a mark gives an empty text, so the irm attribute is still written, only blank.
const char* InvalidMark(char status) {
  switch (status) {
    case 'W':
    case 'R':
      return "WD";
    case 'N':
      return "FNR";
    case 'D':
      return "DSQ";
    case 'U':
      return "DQB";
    default:
      return "";
  }
}

void Set(xml::XmlNode* node, const char* name, const std::string& value) {
  xml::SetXmlAttribute(node, name, value);
}

// The entry's persons: a couple's two partners, else the entry's own person
// and an empty second.
void WriteAthletes(xml::XmlNode* node, int entry) {
  const store::PctRecord& person = block::EntryPersons[entry];
  const bool couple = std::strcmp(person.PCT_TYPE, "COU") == 0;
  // A zeroed record has empty texts, so a single skater's second set of attributes is written
  // blank instead of being left out.
  static const store::PctRecord kNobody{};
  const store::PctRecord& first = couple ? block::EntryPartners1[entry] : person;
  const store::PctRecord& second = couple ? block::EntryPartners2[entry] : kNobody;
  Set(node, "athlete_id1", first.PCT_REGNUM);
  Set(node, "athlete_id2", second.PCT_REGNUM);
  Set(node, "long_tv_name1", first.PCT_TLNAME);
  Set(node, "long_tv_name2", second.PCT_TLNAME);
  Set(node, "short_tv_name1", first.PCT_TSNAME);
  Set(node, "short_tv_name2", second.PCT_TSNAME);
}

}  // namespace

void OBSCompetitor::BuildMessage() {
  xml::XmlNode* root = AppendRoot("code");
  xml::XmlNode* list = Element("FS_Competitors");
  // Copied before the loop, so every competitor is compared with the same pair of start numbers.
  currentStartNumber_ = block::Live->CurrentStartNumber;
  lastStartNumber_ = block::Live->LastStartNumber;

  const store::ScpRecord& segment = *block::CurrentSegment;
  const store::CatRecord& category = *block::LoadedCategory;
  const bool team = category.TEC_ID > 0;
  const int slot = segment.SCP_NWCAT - 1;  // the loaded segment among the category's six
  // Clamped because the count bounds the indexes into the block's arrays.
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);

  std::vector<Item> items;
  for (int i = 0; i < count; ++i) {
    const store::ParRecord& entry = block::Entries[i];
    if (block::EntryPersons[i].PCT_ID <= 0) continue;
    // The key is PAR_INDEX in an ordinary category and PRF_INDEX in a team one. An entry with
    // status 'L' in the loaded segment gets count + 1 instead: with 24 entries that is 25, behind
    // every index up to 24.
    int32_t key = entry.PAR_INDEX;
    if (team)
      key = block::Performances[i].PRF_INDEX;
    else if (slot >= 0 && slot < block::SEGMENT_SLOTS && entry.PAR_STATn[slot] == 'L')
      key = count + 1;
    items.push_back({i, block::Performances[i].PRF_STNUM, key});
  }
  // Equal keys, such as those of several 'L' entries, fall back to the start number; if that is
  // equal too, the block's order stays.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.key != b.key ? a.key < b.key : a.startNumber < b.startNumber;
  });

  store::ScpRecord second{};
  (void)store::ScpAccess(category.CAT_SCPIDn[1], store::ACCESS_READ, &second);
  store::ScpRecord first{};
  (void)store::ScpAccess(category.CAT_SCPIDn[0], store::ACCESS_READ, &first);
  store::TimRecord time{};
  const bool timed = store::TimAccessBySegment(segment.SCP_ID, store::ACCESS_READ, &time) == 0;

  int32_t display = 0;
  for (const Item& item : items) {
    const int i = item.entry;
    const store::ParRecord& entry = block::Entries[i];
    const store::PrfRecord& performance = block::Performances[i];
    const store::PctRecord& person = block::EntryPersons[i];
    // These entries are skipped before display is raised, so they use up no display position.
    if (performance.PRF_STNUM <= 0 || person.PCT_REGNUM[0] == '\0' || performance.PRF_STAT == 'M' ||
        (std::strcmp(person.PCT_TYPE, "COU") != 0 && std::strcmp(person.PCT_TYPE, "PER") != 0))
      continue;
    // An 'L' performance is written but not counted: statuses O, L, O leave display at 1, 1 and 2.
    if (performance.PRF_STAT != 'L') ++display;

    xml::XmlNode* node = Element("FS_Competitor");
    WriteAthletes(node, i);
    Set(node, "noc_code", person.PCT_NAT);
    Set(node, "group", NumberText(performance.PRF_STGNUM, false));
    int32_t before = 0;
    // Start numbers run on through the groups, so the sizes of the earlier groups are taken off.
    // With groups of six, start number 14 in group 3 gives 14 - 12 = 2.
    for (int g = 0; g < performance.PRF_STGNUM - 1 && g < 25; ++g) before += segment.SCP_WUGnn[g];
    Set(node, "group_start_order", NumberText(performance.PRF_STNUM - before, false));
    Set(node, "start_order", NumberText(performance.PRF_STNUM, false));

    std::string startRank, startDisplay, startScore;
    // The second segment gives 0; the first gives -1, and the three start attributes stay blank.
    const int previous = segment.SCP_NWCAT - 2;  // the segment before, 0-based
    if (!team && previous >= 0 && previous < block::SEGMENT_SLOTS) {
      // Status 'O' supplies rank, display position and score, status 'I' only the rank.
      if (entry.PAR_STATn[previous] == 'O') {
        startRank = NumberText(entry.PAR_PLACEn[previous], true);
        startDisplay = NumberText(entry.PAR_IINDXn[previous], true);
        startScore = PointsText(entry.PAR_POINTn[previous], true);
      } else if (entry.PAR_STATn[previous] == 'I') {
        startRank = NumberText(entry.PAR_PLACEn[previous], true);
      }
    }
    Set(node, "start_rank", startRank);
    Set(node, "start_displaypos", startDisplay);
    Set(node, "start_score", startScore);
    Set(node, "music_description",
        segment.SCP_TYPE == 'F'   ? person.PCT_FSMNAM
        : segment.SCP_TYPE == 'S' ? person.PCT_SPMNAM
                                  : "");
    // The last scored competitor is not also the current one: when both start numbers are the
    // same, only last_scored gets its X.
    const bool last = performance.PRF_STNUM == lastStartNumber_;
    Set(node, "current_competitor",
        performance.PRF_STNUM == currentStartNumber_ && !last ? "X" : "");
    Set(node, "last_scored", last ? "X" : "");
    Set(node, "total_elements_score", PointsText(performance.PRF_M1RES, true));
    Set(node, "total_component_score", PointsText(performance.PRF_M2RES, true));
    // Deductions of zero are shown as 0.00, while the other scores are blank when zero.
    Set(node, "total_deductions", PointsText(performance.DeductionTotal, false));
    Set(node, "total_segment_score", PointsText(performance.PRF_POINTS, true));
    Set(node, "segment1_description", first.SCP_NAME);

    std::string score1, rank1, score2, rank2;
    if (entry.PAR_STATn[0] == 'O') {
      score1 = PointsText(entry.PAR_POINTn[0], true);
      rank1 = NumberText(entry.PAR_PLACEn[0], true);
    } else if (entry.PAR_STATn[0] == 'I' && first.SCP_DSQAF == 1) {
      score1 = PointsText(entry.PAR_POINTn[0], true);
    }
    Set(node, "segment1_score", score1);
    Set(node, "segment1_rank", rank1);
    // These stay blank in a team category's free segment; the other branch below sets them again.
    Set(node, "segment2_score", "");
    Set(node, "segment2_rank", "");
    if (team && segment.SCP_TYPE == 'F') {
      // A team category's free segment stands in the first column.
      Set(node, "segment2_description", "");
      // The values taken from the entry's slot 0 above are dropped here, because the first column
      // now shows this performance's own points and place.
      score1.clear();
      rank1.clear();
      if (performance.PRF_STAT == 'O') {
        score1 = PointsText(performance.PRF_POINTS, true);
        rank1 = NumberText(performance.PRF_PLACE, true);
      }
      if (entry.PAR_STATn[0] == 'I' && second.SCP_DSQAF == 1)
        score1 = PointsText(performance.PRF_POINTS, true);
      Set(node, "segment1_score", score1);
      Set(node, "segment1_rank", rank1);
      Set(node, "segment1_description", second.SCP_NAME);
    } else {
      if (entry.PAR_STATn[1] == 'O') {
        score2 = PointsText(entry.PAR_POINTn[1], true);
        rank2 = NumberText(entry.PAR_PLACEn[1], true);
      }
      Set(node, "segment2_score", score2);
      Set(node, "segment2_rank", rank2);
      Set(node, "segment2_description", second.SCP_NAME);
    }

    Set(node, "irm", InvalidMark(entry.PAR_STAT));
    // Has to follow the score attributes above, since it overwrites them: with SCP_DSQAF at 0 a
    // 'D' or 'U' entry loses its scores and shows deductions of 0.00. With another value the
    // scores stand.
    if ((entry.PAR_STAT == 'D' || entry.PAR_STAT == 'U') && segment.SCP_DSQAF == 0) {
      Set(node, "total_elements_score", "");
      Set(node, "total_component_score", "");
      Set(node, "total_segment_score", "");
      Set(node, "total_deductions", PointsText(0, false));
    }
    Set(node, "qualification_mark", performance.PRF_QUALIF == 'X' ? "Q" : "");

    std::string totalScore, totalRank, totalDisplay;
    // Both statuses get a display position, but an 'I' performance gets total score and rank only
    // when SCP_DSQAF is 1. A team category takes them from this performance, any other from the
    // entry's overall result.
    if (performance.PRF_STAT == 'O' || performance.PRF_STAT == 'I') {
      totalDisplay = NumberText(display, false);
      if (performance.PRF_STAT == 'O' || segment.SCP_DSQAF == 1) {
        totalScore =
            team ? PointsText(performance.PRF_POINTS, true) : PointsText(entry.PAR_TPOINT, true);
        totalRank =
            team ? NumberText(performance.PRF_PLACE, true) : NumberText(entry.PAR_TPLACE, true);
      }
    }
    Set(node, "total_score", totalScore);
    Set(node, "total_rank", totalRank);
    Set(node, "total_displaypos", totalDisplay);

    // A medal needs a schedule row with a finished status, an entry with status 'A' and a free
    // segment outside a team category; places beyond 3 still come out blank.
    const bool medal = timed && entry.PAR_STAT == 'A' && segment.SCP_TYPE == 'F' &&
                       IsFinished(time.TIM_STATUS) && !team;
    Set(node, "medal", medal ? MedalOf(entry.PAR_TPLACE) : "");
    xml::AppendXmlChild(list, node);
  }
  xml::AppendXmlChild(root, list);
}

}  // namespace skx::feeds
