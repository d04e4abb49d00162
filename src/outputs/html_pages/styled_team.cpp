/*
 * Builds the team standing as an HTML table, either inside a page that a caller is already writing
 * or as a page of its own. The entry point picks one of three table layouts by the type letter.
 * Each layout walks the same filtered list of loaded teams, taken in result order, and turns every
 * team into row text through shared cell helpers. While the list is made, the status of each
 * listed team is collected in a string, which decides afterwards whether a legend box follows and
 * which rows it has. Everything is read from the competition block, so the teams and their result
 * order must be loaded first.
 */
#include "outputs/html_pages/styled_team.h"

#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/records.h"
#include "core/util/code_tables.h"
#include "core/util/html_escape.h"
#include "core/util/translation.h"
#include "outputs/html_pages/styled_frame.h"
#include "platform/os/paths.h"
#include "scoring/segment/category_recalc.h"

namespace skx::outputs {

namespace {

constexpr const char* kBoxColour = "606060";
constexpr int kTeamSlots = 8;
// The discipline columns: men, women, pairs, ice dance, each with its first
// and its second segment (CTE_POINT1-4 hold the first segments, 5-8 the second).
constexpr int kSegmentPairOrder[kTeamSlots] = {0, 4, 1, 5, 2, 6, 3, 7};
// The position here is also the slot number: discipline d has its first segment in slot d and its
// second in slot d + 4, so Pairs (2) uses slots 2 and 6.
constexpr const char* kDisciplines[] = {"Men", "Women", "Pairs", "Ice Dance"};
// These follow the printed order of kSegmentPairOrder, not the slot order: entry 6, "RD", stands
// over slot 3 and entry 7, "FD", over slot 7. Change both arrays together.
constexpr const char* kSegmentWords[kTeamSlots] = {"SP", "FS", "SP", "FS", "SP", "FS", "RD", "FD"};

// The rows of the legend, for the statuses seen in the table.
struct LegendRow {
  char status;
  const char* code;
  const char* text;
};
constexpr LegendRow kLegend[] = {
    {'N', "FNR", "Final not reached"},
    {'Q', "NQD", "Not qualified"},
    {'R', "WD", "Withdrawn"},
    {'D', "DSQ", "Disqualified"},
    {'U', "DSQ", "Disqualified for unsportlike"},
};

// A team with status 'A' is left out while it has 0 points, but one with another status, such as
// 'R', stays listed at 0 points so that its status can be shown. Status 'W' is left out whatever
// the points.
bool Listed(const store::CteRecord& team) {
  return team.CTE_ID > 0 && team.CTE_STAT != 'W' && (team.CTE_TPOINT != 0 || team.CTE_STAT != 'A');
}

// "Line1" and "Line2" in turn.
int NextLine(int* counter) {
  // Starting from 0, successive calls return 1, 2, 1, 2: the counter goes back to 0 as soon as it
  // reaches 2. The caller keeps the counter, so each table starts again with 1.
  const int line = ++*counter;
  if (*counter >= 2) *counter = 0;
  return line;
}

// Only 'R' puts a code in the place column; the other special statuses leave it blank, since
// TotalCell shows their text instead of the points.
std::string PlaceCell(const store::CteRecord& team) {
  switch (team.CTE_STAT) {
    case 'R':
      return "<td>WD</td>";
    case 'D':
    case 'U':
    case 'Q':
    case 'N':
      return "<td>&nbsp;</td>";
    default:
      return "<td>" + std::to_string(team.CTE_TPLACE) + "</td>";
  }
}

std::string TotalCell(const store::CteRecord& team) {
  if (team.CTE_STAT == 'A') return "<td>" + std::to_string(team.CTE_TPOINT) + "</td>";
  return std::string("<td>") + ParticipantStatusText(team.CTE_STAT, 1) + "</td>";
}

// "%.0d": nothing for 0.
std::string PointsCell(int points) {
  return points == 0 ? std::string("<td></td>") : "<td>" + std::to_string(points) + "</td>";
}

// Persons and entries are parallel arrays: the row of a team in TeamEntries is also the row of its
// name here.
std::string TeamName(int row) { return HtmlMarkupText(block::TeamEntryPersons[row].PCT_CNAME); }

// The team entries the tables list, in the order of the team result index;
// their statuses are added to seen.
std::vector<int> ListedTeams(std::string* seen) {
  std::vector<int> rows;
  for (int i = 0; i < block::MAX_TEAM_ENTRIES; ++i) {
    const int row = block::TeamResultOrder[i].row;
    // The range test has to come before Listed, which would otherwise index TeamEntries with a row
    // outside the array. A skipped position does not end the walk, so gaps in the order are
    // harmless.
    if (row < 0 || row >= block::MAX_TEAM_ENTRIES || !Listed(block::TeamEntries[row])) continue;
    rows.push_back(row);
    // A status is added once per team and may repeat; the legend only asks whether it occurs.
    seen->push_back(block::TeamEntries[row].CTE_STAT);
  }
  return rows;
}

// The first cells of a team's row: place and name.
std::string OpenTeamRow(int line, int row) {
  // The row is left open: the caller adds the remaining cells and the closing tag.
  return "<tr class=\"Line" + std::to_string(line) + "White\">" +
         PlaceCell(block::TeamEntries[row]) + "<td class=\"CellLeft\">" + TeamName(row) + "</td>";
}

void WriteLegend(HtmlPageWriter& page, const char* section, const std::string& seen,
                 char language) {
  bool any = false;
  // Without one of these statuses the function returns before any box is opened, so a table of 'A'
  // teams alone gets no empty legend.
  for (char status : {'N', 'Q', 'R', 'D'}) any = any || seen.find(status) != std::string::npos;
  if (!any) return;
  WriteStyledEmptyLine(page, 14);
  OpenStyledBox(page, section, 70, kBoxColour);
  page.Write("<colgroup><col width=\"75\"><col width=\"200\"></colgroup>\r\n");
  page.Write("<tr class=\"TabHeadWhite\"><td>%s</td><td> </td></tr>\r\n",
             TranslateWord("Legend", language));
  for (const LegendRow& row : kLegend)
    if (seen.find(row.status) != std::string::npos)
      page.Write(
          "<tr class=\"Line1White\"><td class=\"CellLeft\">%s</td><td "
          "class=\"CellLeft\">%s</td></tr>\r\n",
          row.code, TranslateWord(row.text, language));
  CloseStyledBox(page);
}

// Each team takes two table rows, the first with the values of CTE_POINTn and the second with
// those of CTE_POIN2n below them. Both headings and both rows come to 12 columns: three leading,
// eight segments and the total.
void WriteTypeE(HtmlPageWriter& page, char language, std::string* seen) {
  auto word = [language](const char* english) { return TranslateWord(english, language); };
  page.Write("<tr class=\"TabHeadWhite\"><th>%s</th>", word("Rank"));
  page.Write("<th>%s</th>", word("Team"));
  page.Write("<th>%s</th>", word("Nation"));
  for (const char* discipline : kDisciplines)
    page.Write("<th colspan=2> %s </th>", word(discipline));
  page.Write("<th>%s</th></tr>\r\n", word("Total Points"));
  page.Write("<tr class=\"TabHeadWhite\"><th></th><th></th><th></th>");
  for (const char* segment : kSegmentWords) page.Write("<th>%s</th>", segment);
  page.Write("<th></th></tr>\r\n");
  int counter = 0;
  for (int row : ListedTeams(seen)) {
    const store::CteRecord& team = block::TeamEntries[row];
    // Taken once per team, so that both of its rows and its flag cell share one line style.
    const int line = NextLine(&counter);
    std::string first =
        OpenTeamRow(line, row) + "<td>" + StyledFlagCell(team.CTE_NAT, line, "White") + "</td>";
    std::string second =
        "<tr class=\"Line" + std::to_string(line) + "White\"><td></td><td></td><td></td>";
    for (int slot : kSegmentPairOrder) {
      first += PointsCell(team.CTE_POINTn[slot]);
      second += PointsCell(team.CTE_POIN2n[slot]);
    }
    page.Write("%s%s</tr>\r\n", first.c_str(), TotalCell(team).c_str());
    page.Write("%s<td></td></tr>\r\n", second.c_str());
  }
}

void WriteTypeB(HtmlPageWriter& page, char language, std::string* seen) {
  auto word = [language](const char* english) { return TranslateWord(english, language); };
  page.Write("<tr class=\"TabHeadWhite\"><th>%s</th>", word("Rank"));
  page.Write("<th>%s</th>", word("Team"));
  page.Write("<th>%s</th>", word("Total Points"));
  for (const char* discipline : kDisciplines) page.Write("<th>%s</th>", word(discipline));
  page.Write("</tr>\r\n");
  int counter = 0;
  for (int row : ListedTeams(seen)) {
    const store::CteRecord& team = block::TeamEntries[row];
    std::string line = OpenTeamRow(NextLine(&counter), row) + TotalCell(team);
    // Slots 4 to 7 are the second segments of the four disciplines, in the order of the headings.
    for (int slot = 4; slot < kTeamSlots; ++slot) {
      const char status = team.CTE_STATn[slot];
      // A slot status with a code replaces the points of that slot alone; with any other status
      // the points are printed, blank for 0.
      const char* code = status == 'R' ? "WD" : status == 'D' ? "DSQ" : status == 'U' ? "DQB" : "";
      line += code[0] != '\0' ? std::string("<td>") + code + "</td>"
                              : PointsCell(team.CTE_POINTn[slot]);
    }
    page.Write("%s</tr>\r\n", line.c_str());
  }
}

void WriteOtherType(HtmlPageWriter& page, char language, std::string* seen) {
  auto word = [language](const char* english) { return TranslateWord(english, language); };
  page.Write("<tr class=\"TabHeadWhite\"><th>%s</th>", word("Rank"));
  page.Write("<th>%s</th>", word("Team"));
  page.Write("<th>%s</th>", word("Nation"));
  page.Write("<th>%s</th>", word("Total Points"));
  for (const char* discipline : kDisciplines)
    page.Write("<th colspan=2> %s </th>", word(discipline));
  page.Write("<th>%s</th></tr>\r\n", "Q");
  int counter = 0;
  for (int row : ListedTeams(seen)) {
    const store::CteRecord& team = block::TeamEntries[row];
    const int number = NextLine(&counter);
    std::string line = OpenTeamRow(number, row) + "<td>" +
                       StyledFlagCell(team.CTE_NAT, number, "White") + "</td>" + TotalCell(team);
    // Two cells per discipline, matching the headings that span two columns.
    for (int slot : kSegmentPairOrder) line += PointsCell(team.CTE_POINTn[slot]);
    line += team.CTE_QUALIF == 'X' ? "<td>Q</td>" : "<td>&nbsp;</td>";
    page.Write("%s</tr>\r\n", line.c_str());
  }
}

}  // namespace

const store::CteRecord* FindLoadedTeamEntry(int32_t teamEntryId) {
  // Rejecting 0 and below first keeps a search from matching an entry that has no positive id. The
  // result points into the competition block, not to a copy.
  if (teamEntryId <= 0) return nullptr;
  for (int t = 0; t < block::MAX_TEAM_ENTRIES; ++t)
    if (block::TeamEntries[t].CTE_ID == teamEntryId) return &block::TeamEntries[t];
  return nullptr;
}

const store::PctRecord* FindLoadedTeamPerson(int32_t personId) {
  if (personId <= 0) return nullptr;
  for (int t = 0; t < block::MAX_TEAM_ENTRIES; ++t)
    if (block::TeamEntryPersons[t].PCT_ID == personId) return &block::TeamEntryPersons[t];
  return nullptr;
}

bool LoadedTeamsHavePlace() {
  for (int t = 0; t < block::MAX_TEAM_ENTRIES; ++t)
    if (block::TeamEntries[t].CTE_ID > 0 && block::TeamEntries[t].CTE_TPLACE > 0) return true;
  return false;
}

// The table must be written before the legend, because listing the teams is what fills the seen
// statuses. Its box is closed first, as the legend opens a box of its own.
void WriteTeamStanding(HtmlPageWriter& page, const char* section, char teamType, char language) {
  std::string seen;
  OpenStyledBox(page, section, 80, kBoxColour);
  if (teamType == 'E')
    WriteTypeE(page, language, &seen);
  else if (teamType == 'B')
    WriteTypeB(page, language, &seen);
  else
    WriteOtherType(page, language, &seen);
  CloseStyledBox(page);
  WriteLegend(page, section, seen, language);
}

std::string StyledTeamPagePath(const char* section) {
  char name[32];
  // The id is padded to at least three digits: 7 gives "TEC007RS.HTM" and 1234 gives
  // "TEC1234RS.HTM".
  std::snprintf(name, sizeof name, "TEC%3.3dRS.HTM", block::Live->LoadedTeamCompetitionId);
  return StyledSectionPath(section, name);
}

int WriteLiveTeamResultPage(const char* section, bool refresh, const std::string& path) {
  // Tested before the file is opened, so an existing page stays untouched when no team competition
  // is loaded.
  if (block::Live->LoadedTeamCompetitionId <= 0) return -1;
  const char language = block::LoadedEvent->EVT_PLANG;
  HtmlPageWriter page;
  if (!page.Open(path)) return -1;
  WriteStyledPageHead(page, section, false, false, refresh);
  WriteStyledEmptyLine(page, 22);
  page.Write("<tr class=\"caption3\"><td>%s</td></tr>\r\n", TranslateWord("Team Result", language));
  WriteStyledEmptyLine(page, 14);
  const char teamType = scoring::EventTeamCompetitionType();
  // A type 'E' competition in which no team has a place yet gets the caption and footer without a
  // table; the other types always get theirs.
  if (teamType != 'E' || LoadedTeamsHavePlace())
    WriteTeamStanding(page, section, teamType, language);
  WriteStyledPageFooter(page, language, section, true);
  // A failure reported on closing also counts as a failed page.
  return page.Close() ? 0 : -1;
}

}  // namespace skx::outputs
