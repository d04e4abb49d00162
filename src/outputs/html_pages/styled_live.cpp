/*
 * Turns the segment held in the competition block into one HTML page of live results, without
 * reading the store itself. The entry point collects the shared settings in a LivePage, which the
 * part writers pass along, and calls them in page order: last scored, notes, next skater, overall
 * standing, segment result, remaining starting order and legend. Entries, persons and performances
 * share one slot number, and the order arrays map a position to that slot. Because the writers
 * dereference the loaded segment and category, the entry point must run its check first.
 */
#include "outputs/html_pages/styled_live.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/block/loaded_lookups.h"
#include "core/store/records.h"
#include "core/util/code_tables.h"
#include "core/util/html_escape.h"
#include "core/util/translation.h"
#include "outputs/html_pages/html_tables.h"
#include "outputs/html_pages/styled_frame.h"
#include "outputs/html_pages/styled_team.h"
#include "outputs/page_pieces/html_page_pieces.h"
#include "platform/os/paths.h"
#include "scoring/segment/category_recalc.h"

namespace skx::outputs {

namespace {

constexpr const char* kTableBorder = "606060";
constexpr const char* kSkaterBorder = "000000";
// A couple's print name longer than this is shown as the two partners' names.
constexpr size_t kLongCoupleName = 33;

// Scores are kept as whole hundredths and divided only for printing: 7345 becomes 73.45. Sums are
// made on the whole numbers, so no rounding builds up.
double Points(int32_t hundredths) { return hundredths / 100.0; }

// Limits the loops over slots and order arrays to at most MAX_ENTRIES. A negative count gives 0,
// and the loops then do nothing.
int LoadedCount() { return std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES); }

// What every part of one page shares.
struct LivePage {
  // WriteLiveResultsPage fills these fields by position, so a new or moved field needs the same
  // change there. The page, the section and the colour are borrowed and must outlive this object.
  HtmlPageWriter& page;
  const char* section;
  char language;
  const char* colour;  // the category's colour word
  bool club;           // [HTML] ShowClub
  char teamType;       // the event's team competition type
  bool teamB;          // a category of a type "B" team competition
  bool qualification;  // the segment has a qualification criterion
  // The same index serves Entries, EntryPersons and Performances. It must be tested against -1
  // before it is used on them.
  int current;         // slot of the current skater, -1 none
  int counter = 0;     // "Line1"/"Line2"

  const char* Word(const char* english) const { return TranslateWord(english, language); }
  // Gives 1, 2, 1, 2: the counter goes from 0 to 1, then to 2 and is reset. Call it once per
  // written row and keep the value, since a second call would move the pattern on.
  int NextLine() {
    const int line = ++counter;
    if (counter >= 2) counter = 0;
    return line;
  }
  // Marks the row of the current skater in white. With no current skater the slot is -1, which
  // matches no row.
  const char* RowColour(int slot) const { return slot == current ? "White" : colour; }
  // Overall standing and rank columns: from the second segment on, not in
  // a qualification, not in a type "E" team event.
  bool Standings() const {
    const store::ScpRecord& segment = *block::CurrentSegment;
    return segment.SCP_NWCAT > 1 && segment.SCP_TYPE != 'Q' && teamType != 'E';
  }
};

// Reads the block again at each call. It may be used once WriteLiveResultsPage has found that a
// segment is loaded.
const store::ScpRecord& Segment() { return *block::CurrentSegment; }

// Both parts are needed: a criterion other than 'A' and a positive number of skaters. The flag in
// LivePage and the legend use this same test, so the Qual. column and its explanation appear
// together.
bool HasQualificationCriterion(const store::ScpRecord& segment) {
  return segment.SCP_QCRITI != 'A' && segment.SCP_QNUM > 0;
}

// The print name; a couple's long name as the two partners' names.
std::string StyledSkaterName(int slot) {
  // The length is that of the stored name in bytes, before escaping. For the types 'P' and 'D' a
  // name of 33 bytes stays whole and one of 34 is replaced by the two partners on separate lines.
  const store::PctRecord& person = block::EntryPersons[slot];
  const char type = block::LoadedCategory->CAT_TYPE;
  if ((type == 'P' || type == 'D') && std::strlen(person.PCT_PLNAME) > kLongCoupleName)
    return HtmlMarkupText(block::EntryPartners1[slot].PCT_PLNAME) + "<br>" +
           HtmlMarkupText(block::EntryPartners2[slot].PCT_PLNAME);
  return HtmlMarkupText(person.PCT_PLNAME);
}

std::string EntryName(int slot) {
  return StyledEntryName(block::EntryPersons[slot], block::Entries[slot], true);
}

// The team's name of an entry of a team competition; "&nbsp;" without team.
std::string EntryTeamName(int slot) {
  // Goes from the entry's team member record to the loaded team entry and from there to the person
  // record that carries the team's name. A miss at either lookup, or an empty name, ends in the
  // blank cell.
  const store::CteRecord* team = FindLoadedTeamEntry(block::EntryTeamMembers[slot].CTE_ID);
  const store::PctRecord* person = team != nullptr ? FindLoadedTeamPerson(team->PCT_ID) : nullptr;
  return person != nullptr && person->PCT_CNAME[0] != '\0' ? HtmlMarkupText(person->PCT_CNAME)
                                                           : std::string("&nbsp;");
}

void Caption(LivePage& live, const char* english) {
  live.page.Write("<tr class=\"caption3\"><td>%s</td></tr>\r\n", live.Word(english));
}

// The caption of a table and its box, after a gap of that height.
void OpenCaptionedBox(LivePage& live, int gap, const char* caption, int width) {
  WriteStyledEmptyLine(live.page, gap);
  Caption(live, caption);
  WriteStyledEmptyLine(live.page, 14);
  OpenStyledBox(live.page, live.section, width, kTableBorder);
}

// The header row's first cells: the first column, the name and the club.
void OpenHeader(LivePage& live, const char* first) {
  // Leaves the header row open: the caller adds its own columns and writes the end of the row. The
  // club column depends on the same flag as in the data rows.
  live.page.Write("<tr class=\"TabHead%s\"><th>%s</th>", live.colour, live.Word(first));
  live.page.Write("<th>%s</th>", live.Word("Name"));
  if (live.club) live.page.Write("<th>%s</th>", live.Word("Club"));
}

void ValueRow(LivePage& live, const std::string& label, int32_t hundredths) {
  live.page.Write(
      "<tr class=\"LineBlack\"><td class=\"CellLeft\">%s</td><td "
      "class=\"CellRight\">%3.2f</td></tr>\r\n",
      label.c_str(), Points(hundredths));
}

void NumberRow(LivePage& live, const std::string& label, int number) {
  live.page.Write(
      "<tr class=\"LineBlack\"><td class=\"CellLeft\">%s</td><td "
      "class=\"CellRight\">%d</td></tr>\r\n",
      label.c_str(), number);
}

void NameRow(LivePage& live, int slot) {
  live.page.Write("<tr class=\"LineBlack\"><td>%s</td><td>%s</td></tr>\r\n",
                  StyledSkaterName(slot).c_str(),
                  HtmlMarkupText(block::Entries[slot].PAR_NAT).c_str());
}

// Leaves the box open for the rows of the caller, which must end with CloseStyledBox.
void OpenSkaterBox(LivePage& live, const char* title) {
  OpenStyledBox(live.page, live.section, 70, kSkaterBorder);
  live.page.Write("<colgroup><col width=\"70%%\"><col width=\"30%%\"></colgroup>\r\n");
  live.page.Write("<tr class=\"LineBlack\"><td class=\"CellLeft\">%s</td></tr>\r\n",
                  live.Word(title));
}

// The season best of the loaded segment's kind; 0 when none is known.
int32_t SeasonBest(int slot) {
  // The kinds 0 to 3 are found at positions 4 to 7 of the array, so kind 2 reads position 6. A
  // kind outside that range is answered with 0 and never used as an index.
  const int kind = block::SegmentTypeSlot(*block::LoadedCategory, Segment());
  return kind >= 0 && kind <= 3 ? block::EntryBests[slot].BST_nPBSCR[4 + kind] : 0;
}

// Needs a valid current slot, which the caller tests. The scores appear for status 'O'; any other
// status gives the name and at most one line with the reason.
void WriteLastScored(LivePage& live) {
  const int slot = live.current;
  const store::PrfRecord& performance = block::Performances[slot];
  const store::ParRecord& entry = block::Entries[slot];
  OpenSkaterBox(live, "Last scored:");
  NameRow(live, slot);
  if (performance.PRF_STAT == 'O') {
    ValueRow(live, live.Word("Technical Elements"), performance.PRF_M1RES);
    ValueRow(live, live.Word("Program Components"), performance.PRF_M2RES);
    if (performance.DeductionTotal > 0)
      ValueRow(live, live.Word("Deductions"), performance.DeductionTotal);
    // The mark needs a known best that is strictly lower. A best of 6500 with 6620 points gives
    // "New SB"; an equal score, or a best of 0, leaves the cell empty.
    const int32_t best = SeasonBest(slot);
    const std::string newBest =
        best > 0 && best < performance.PRF_POINTS ? live.Word("New SB") : "";
    const std::string score = live.Word("Segment Score");
    // The mark and the score share the second column through a nested table, so the outer box
    // keeps its two columns.
    live.page.Write(
        "<tr class=\"LineBlack\"><td class=\"CellLeft\">%s</td><td><table width=\"100%%\" "
        "border=\"0\" cellspacing=\"0\"><tr class=\"LineBlack\"><td "
        "class=\"CellLeft\">%s</td><td class=\"CellRight\">%3.2f</td></tr></table></td></tr>\r\n",
        score.c_str(), newBest.c_str(), Points(performance.PRF_POINTS));
    live.page.Write(
        "<tr class=\"LineBlack\"><td class=\"CellLeft\">%s%s</td><td "
        "class=\"CellRight\">%d</td></tr>\r\n",
        live.Word("Current Rank in "), HtmlMarkupText(Segment().SCP_NAME).c_str(),
        performance.PRF_PLACE);
    // Overall figures start with the second segment of the category; in the first they would add
    // nothing to the segment score above.
    if (Segment().SCP_NWCAT >= 2) {
      ValueRow(live, live.Word("Overall Score"), entry.PAR_TPOINT);
      NumberRow(live, live.Word("Current Overall Rank"), entry.PAR_TPLACE);
    }
  } else {
    // With any other participant status no text is chosen, and the box shows the name alone.
    const char* text = entry.PAR_STAT == 'R'   ? "Withdrawn from competition."
                       : entry.PAR_STAT == 'D' ? "Disqualified."
                       : entry.PAR_STAT == 'U' ? "Disqualified for unsportlike."
                                               : nullptr;
    if (text != nullptr)
      live.page.Write("<tr class=\"LineBlack\"><td>%s</td></tr>\r\n", live.Word(text));
  }
  CloseStyledBox(live.page);
  WriteStyledEmptyLine(live.page, 14);
}

void WriteNote(LivePage& live, const char* text) {
  OpenStyledBox(live.page, live.section, 70, kSkaterBorder);
  live.page.Write("<tr class=\"LineBlack\"><td>%s</td></tr>\r\n", live.Word(text));
  CloseStyledBox(live.page);
  WriteStyledEmptyLine(live.page, 14);
}

// The first active entry still to skate, from the current start number on.
int NextEntry() {
  // Stays at the first position when there is no current start number or when it is not found, so
  // the search then covers the whole order.
  int start = 0;
  const int current = block::Live->CurrentStartNumber;
  for (int n = 0; n < LoadedCount(); ++n)
    if (current > 0 && block::Performances[block::StartOrder[n].row].PRF_STNUM == current) {
      start = n;
      break;
    }
  // Searches forward only. A skater placed before the current one is not returned, even when still
  // waiting. The order array gives the position, and its row field gives the slot.
  for (int n = start; n < LoadedCount(); ++n) {
    const int slot = block::StartOrder[n].row;
    const store::PrfRecord& performance = block::Performances[slot];
    if (block::Entries[slot].PAR_STAT == 'A' && performance.PRF_STAT == 'L' &&
        performance.PRF_STNUM != 0)
      return slot;
  }
  return -1;
}

void WriteNext(LivePage& live, int slot) {
  const store::ParRecord& entry = block::Entries[slot];
  OpenSkaterBox(live, "Next:");
  NameRow(live, slot);
  // Nothing precedes the first segment, so index 0 skips these rows. With index 1 the name, points
  // and rank all come from position 0; with index 2 the points of positions 0 and 1 are added and
  // the rank is taken from position 1.
  const int index = block::Live->SegmentIndex;
  if (index > 0 && index < block::SEGMENT_SLOTS) {
    const std::string previous = HtmlMarkupText(block::LoadedSegments[index - 1].SCP_NAME);
    int32_t sum = 0;
    for (int s = 0; s < index; ++s) sum += entry.PAR_POINTn[s];
    ValueRow(live, live.Word("Score after ") + previous, sum);
    NumberRow(live, live.Word("Rank after ") + previous, entry.PAR_IPLACn[index - 1]);
  }
  const int32_t best = SeasonBest(slot);
  if (best > 0)
    ValueRow(live,
             std::string(live.Word("Seasons Best in")) + " " + HtmlMarkupText(Segment().SCP_NAME),
             best);
  // Shown only when positive. ValueRow divides by 100, so this field too is in hundredths.
  const int16_t needed = block::Performances[slot].PRF_PNEEDn[0];
  if (needed > 0) ValueRow(live, live.Word("Points to be 1st"), needed);
  CloseStyledBox(live.page);
  WriteStyledEmptyLine(live.page, 14);
}

// Rows follow the category order, but only entries that already have a place in the running
// segment are listed.
void WriteOverallStanding(LivePage& live) {
  const store::CatRecord& category = *block::LoadedCategory;
  OpenCaptionedBox(live, 14, "Current Overall Standing", 80);
  OpenHeader(live, "Pl.");
  // Copied because the next call translates a second word; the copy keeps the first one intact
  // whatever happens to the text Word returned.
  const std::string nation = live.Word("Nation");
  live.page.Write("<th>%s</th><th>%s</th>", nation.c_str(), live.Word("Points"));
  // A column exists for each slot with a segment number. The row loop below repeats this test, and
  // both must stay equal or the cells shift under the wrong headings.
  for (int s = 0; s < block::SEGMENT_SLOTS; ++s)
    if (category.CAT_SCPIDn[s] > 0)
      live.page.Write("<th>%2s</th>", HtmlMarkupText(block::LoadedSegments[s].SCP_SNAM).c_str());
  live.page.Write("</tr>\r\n");
  // In a short program that qualifies for the final, the column of the
  // category's last segment marks those already qualified.
  int lastSlot = -1;
  for (int s = 0; s < block::SEGMENT_SLOTS; ++s)
    if (category.CAT_SCPIDn[s] > 0) lastSlot = s;
  // Needs a segment of type 'S' with a qualification criterion. The last column then holds "Q" or
  // nothing in place of a rank.
  const bool markQualified = Segment().SCP_TYPE == 'S' && live.qualification;
  live.counter = 0;
  for (int n = 0; n < LoadedCount(); ++n) {
    const int slot = block::CategoryOrder[n].row;
    // Skipped before NextLine is called, so left-out entries do not disturb the alternation of the
    // rows.
    if (block::Performances[slot].PRF_PLACE == 0) continue;
    const store::ParRecord& entry = block::Entries[slot];
    const int line = live.NextLine();
    const char* colour = live.RowColour(slot);
    live.page.Write("<tr class=\"Line%d%s\"><td>%d</td><td class=\"CellLeft\">%s</td>", line,
                    colour, entry.PAR_TPLACE, EntryName(slot).c_str());
    if (live.club)
      live.page.Write("<td class=\"CellLeft\">%s</td>", HtmlCell(entry.PAR_CSNAM).c_str());
    live.page.Write("<td>%s</td><td>%3.2f</td>",
                    StyledFlagCell(entry.PAR_NAT, line, colour).c_str(), Points(entry.PAR_TPOINT));
    // A place of 0 leaves its cell empty, because the format %.0d prints no digits for zero.
    for (int s = 0; s < block::SEGMENT_SLOTS; ++s) {
      if (category.CAT_SCPIDn[s] <= 0) continue;
      if (markQualified && s == lastSlot)
        live.page.Write("<td align=\"center\">%s</td>",
                        block::Performances[slot].PRF_QUALIF == 'X' ? "Q" : "");
      else
        live.page.Write("<td>%.0d</td>", entry.PAR_PLACEn[s]);
    }
    live.page.Write("</tr>\r\n");
  }
  CloseStyledBox(live.page);
  WriteStyledEmptyLine(live.page, 22);
}

// Asked by both the header and the rows of the result table, so that the points column is present
// in both or in neither.
bool TeamPointColumns(const LivePage& live) { return live.teamType == 'E' || live.teamB; }

// The order and the conditions of these columns must match WriteResultRow cell for cell.
void WriteResultHeader(LivePage& live) {
  const store::ScpRecord& segment = Segment();
  live.page.Write("<tr class=\"TabHead%s\"><th> %s %s %s</th>", live.colour, "&nbsp;",
                  live.Word("Pl."), "&nbsp;");
  if (live.qualification) live.page.Write("<th>%s</th>", live.Word("Qual."));
  live.page.Write("<th>%s</th>", live.Word("Name"));
  if (live.club) live.page.Write("<th>%s</th>", live.Word("Club"));
  live.page.Write("<th>%s</th>", live.Word("Nation"));
  live.page.Write("<th>%s<br />=</th>", "TSS");
  live.page.Write("<th>%s<br />+</th><th>%s</th><th>%s<br />+</th>", "TES", "&nbsp;", "PCS");
  // A component has a column only if the segment gives it a short name. The scored cells, the
  // blank cells and the legend use the same test.
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    if (segment.SCP_CRSHnn[c][0] != '\0')
      live.page.Write("<th>%s</th>", HtmlMarkupText(segment.SCP_CRSHnn[c]).c_str());
  live.page.Write("<th>%s<br />-</th>", live.Word("Ded."));
  live.page.Write("<th>%s</th>", live.Word("StN."));
  if (TeamPointColumns(live)) live.page.Write("<th>%s</th>", live.Word("Team Points"));
  if (live.teamB) live.page.Write("<th>%s</th>", live.Word("Team"));
  live.page.Write("</tr>\r\n");
}

// Handles entries with a score and those without. In the second case the participant status takes
// the place of the rank, and blanks fill the score columns.
void WriteResultRow(LivePage& live, int slot) {
  const store::ScpRecord& segment = Segment();
  const store::ParRecord& entry = block::Entries[slot];
  const store::PrfRecord& performance = block::Performances[slot];
  const bool scored = performance.PRF_STAT == 'O';
  live.page.Write("<tr class=\"Line%d%s\">", live.NextLine(), live.RowColour(slot));
  if (scored)
    live.page.Write("<td align=\"center\">%d</td>", performance.PRF_PLACE);
  else
    live.page.Write("<td align=\"center\">%s</td>", ParticipantStatusText(entry.PAR_STAT, 1));
  if (live.qualification)
    live.page.Write("<td>%s</td>", scored && performance.PRF_QUALIF == 'X' ? "Q" : "&nbsp;");
  live.page.Write("<td class=\"CellLeft\">%s</td>", EntryName(slot).c_str());
  if (live.club)
    live.page.Write("<td class=\"CellLeft\">%3s</td>", HtmlCell(entry.PAR_CSNAM).c_str());
  live.page.Write("<td>%3s</td>", HtmlCell(entry.PAR_NAT).c_str());
  if (scored) {
    live.page.Write("<td align=\"right\">%3.2f</td>", Points(performance.PRF_POINTS));
    live.page.Write("<td align=\"right\">%3.2f</td>", Points(performance.PRF_M1RES));
    // This cell stands under the heading without a name between TES and PCS.
    live.page.Write("<td>%s</td>", performance.PRF_BONUSP > 0 ? "B" : "&nbsp;");
    live.page.Write("<td align=\"right\">%3.2f</td>", Points(performance.PRF_M2RES));
    for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
      if (segment.SCP_CRSHnn[c][0] != '\0')
        live.page.Write("<td align=\"right\">%3.2f</td>", Points(performance.PRF_CnnPNL[c]));
    // Added up from the separate deduction slots, still in hundredths, and divided once when
    // printed.
    int32_t deductions = 0;
    for (int d = 0; d < DEDUCTION_SLOTS; ++d) deductions += performance.PRF_DEDnn[d];
    live.page.Write("<td align=\"right\">%3.2f</td>", Points(deductions));
  } else {
    // The count must equal the cells of the scored branch. With three named components that is 5 +
    // 3 = 8 blanks, and the start number again falls under its own heading.
    int cells = 5;  // TSS, TES, the bonus mark, PCS and the deductions
    for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
      if (segment.SCP_CRSHnn[c][0] != '\0') ++cells;
    for (int i = 0; i < cells; ++i) live.page.Write("<td>%s</td>", "&nbsp;");
  }
  live.page.Write("<td align=\"center\">#%d </td>", performance.PRF_STNUM);
  if (TeamPointColumns(live)) live.page.Write("<td align=\"center\">%d</td>", entry.PAR_CSPTS);
  if (live.teamB) live.page.Write("<td class=\"CellLeft\">%s</td>", EntryTeamName(slot).c_str());
  live.page.Write("</tr>\r\n");
}

void WriteQualificationNote(LivePage& live) {
  if (!live.qualification) return;
  WriteStyledEmptyLine(live.page, 14);
  live.page.Write(
      "<tr class=\"Note1\"><td align=\"center\">Qualification rule: The best %d skaters after %s "
      "will advance to the next segment.</td></tr>\r\n",
      Segment().SCP_QNUM, HtmlMarkupText(Segment().SCP_NAME).c_str());
}

// Called once some entry has points. The rows follow the segment order.
void WriteSegmentResult(LivePage& live) {
  OpenCaptionedBox(live, 22, "Segment Result Details", 95);
  WriteResultHeader(live);
  live.counter = 0;
  for (int n = 0; n < LoadedCount(); ++n) {
    const int slot = block::SegmentOrder[n].row;
    // Only 'O' and 'I' are listed here. WriteRemainingStartingOrder skips exactly these two, so an
    // entry cannot appear in both tables.
    const char status = block::Performances[slot].PRF_STAT;
    if (status == 'O' || status == 'I') WriteResultRow(live, slot);
  }
  CloseStyledBox(live.page);
  WriteQualificationNote(live);
  if (live.teamType == 'E') {
    WriteStyledEmptyLine(live.page, 22);
    Caption(live, "Team Standing");
    WriteStyledEmptyLine(live.page, 14);
    if (LoadedTeamsHavePlace()) WriteTeamStanding(live.page, live.section, 'E', live.language);
  }
}

void WriteRemainingStartingOrder(LivePage& live) {
  // Categories of type 'T' get no rows for warm-up groups.
  const bool synchronized = block::LoadedCategory->CAT_TYPE == 'T';
  const bool ranks = live.Standings();
  OpenCaptionedBox(live, 22, "Remaining Starting Order", 70);
  OpenHeader(live, "StN.");
  live.page.Write("<th>%s</th>", live.Word("Nation"));
  if (ranks) {
    const std::string rank = live.Word("Rank");
    live.page.Write("<th>%s</th><th>%s</th>", rank.c_str(), live.Word("Points"));
  }
  if (live.teamB) live.page.Write("<th>%s</th>", live.Word("Team"));
  live.page.Write("</tr>\r\n");

  // From the skater after the current one, or from the current one while
  // that performance is still to come.
  int start = 0;
  // With start numbers 1 to 6 in order and 3 as the current one, the list begins at position 2
  // while that performance has status 'L', and at position 3 afterwards. Without a match it begins
  // at the top.
  const int current = block::Live->CurrentStartNumber;
  for (int n = 0; n < LoadedCount(); ++n) {
    const store::PrfRecord& performance = block::Performances[block::StartOrder[n].row];
    if (current > 0 && performance.PRF_STNUM == current) {
      start = performance.PRF_STAT == 'L' ? n : n + 1;
      break;
    }
  }
  // Is -1 in the first segment, so the range test further down is needed before it is used as an
  // index.
  const int previous = block::Live->SegmentIndex - 1;
  // No group has been headed yet. Performances with group number 0 never cause a heading.
  int group = 0;
  live.counter = 0;
  for (int n = start; n < LoadedCount(); ++n) {
    const int slot = block::StartOrder[n].row;
    const store::ParRecord& entry = block::Entries[slot];
    const store::PrfRecord& performance = block::Performances[slot];
    // Those already scored stand in the result above, not here.
    if (performance.PRF_STNUM == 0 || performance.PRF_STAT == 'O' || performance.PRF_STAT == 'I')
      continue;
    // Tested after the skip above, so a group whose skaters have all been left out gets no
    // heading.
    if (!synchronized && performance.PRF_STGNUM != 0 && performance.PRF_STGNUM != group) {
      group = performance.PRF_STGNUM;
      // Three cells stand for start number, name and nation. The optional blanks that follow must
      // add up to the optional columns of the header; as they are empty, their order does not
      // matter.
      live.page.Write("<tr class=\"TabHead%s\"><td>%s </td><td> %s %d</td><td>%s </td>",
                      live.colour, "&nbsp;", live.Word("Warm-Up Group"), group, "&nbsp;");
      if (live.teamB) live.page.Write("<td>%s </td>", "&nbsp;");
      if (live.club) live.page.Write("<td>%s</td>", "&nbsp;");
      if (ranks) live.page.Write("<td>%s</td><td>%s</td>", "&nbsp;", "&nbsp;");
      live.page.Write("</tr>\r\n");
    }
    const int line = live.NextLine();
    // A withdrawn entry that is still in the list keeps its row and shows "WD" instead of its
    // number.
    const std::string startNumber =
        entry.PAR_STAT == 'R' ? std::string("WD") : std::to_string(performance.PRF_STNUM);
    live.page.Write("<tr class=\"Line%d%s\"><td>%s</td><td class=\"CellLeft\">%s</td>", line,
                    live.colour, startNumber.c_str(), EntryName(slot).c_str());
    if (live.club)
      live.page.Write("<td class=\"CellLeft\">%s</td>", HtmlCell(entry.PAR_CSNAM).c_str());
    live.page.Write("<td>%s</td>", StyledFlagCell(entry.PAR_NAT, line, live.colour).c_str());
    if (ranks) {
      // The rank is the one after the previous segment, not the present overall place. Without
      // such a rank both cells stay blank, even if points are stored.
      const int place =
          previous >= 0 && previous < block::SEGMENT_SLOTS ? entry.PAR_IPLACn[previous] : 0;
      if (place > 0)
        live.page.Write("<td>%d</td><td>%3.2f</td>", place, Points(entry.PAR_TPOINT));
      else
        live.page.Write("<td>%s</td><td>%s</td>", "&nbsp;", "&nbsp;");
    }
    if (live.teamB) live.page.Write("<td class=\"CellLeft\">%s</td>", EntryTeamName(slot).c_str());
    live.page.Write("</tr>\r\n");
  }
  CloseStyledBox(live.page);
}

void WriteLegend(LivePage& live) {
  const store::ScpRecord& segment = Segment();
  // Writes both texts unchanged, so the caller has to escape stored names, as the component loop
  // below does. The texts do not pass through Word, so the legend stays in English.
  auto row = [&live](const char* code, const char* text) {
    live.page.Write(
        "<tr class=\"Line1White\"><td class=\"CellLeft\">%s</td><td "
        "class=\"CellLeft\">%s</td></tr>\r\n",
        code, text);
  };
  WriteStyledEmptyLine(live.page, 22);
  OpenStyledBox(live.page, live.section, 70, kTableBorder);
  live.page.Write("<colgroup><col width=\"75\"><col width=\"200\"></colgroup>\r\n");
  live.page.Write("<tr class=\"TabHeadWhite\"><td>Legend</td><td> </td></tr>\r\n");
  row("TSS", "Total Segment Score");
  row("TES", "Technical Element Score");
  row("PCS", "Program Component Score");
  row(" ", " ");
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    if (segment.SCP_CRSHnn[c][0] != '\0')
      row(HtmlMarkupText(segment.SCP_CRSHnn[c]).c_str(),
          HtmlMarkupText(segment.SCP_CRITnn[c]).c_str());
  if (HasQualificationCriterion(segment)) {
    row(" ", " ");
    row("Qual.", "Qualified for next segment");
  }
  CloseStyledBox(live.page);
}

// The skater just scored: the one given, else the last loaded with a result.
int CurrentEntry(int32_t personId) {
  if (personId > 0) {
    for (int slot = 0; slot < LoadedCount(); ++slot)
      if (block::EntryPersons[slot].PCT_ID == personId) return slot;
    // A given person who is not loaded means no current skater. The search below is not used as a
    // substitute, so the page does not present someone else as last scored.
    return -1;
  }
  for (int slot = LoadedCount() - 1; slot >= 0; --slot)
    if (block::Performances[slot].PRF_STAT == 'O') return slot;
  return -1;
}

// Keeps the result table off the page until at least one loaded performance has points other than
// 0.
bool AnyPoints() {
  for (int slot = 0; slot < LoadedCount(); ++slot)
    if (block::Performances[slot].PRF_POINTS != 0) return true;
  return false;
}

}  // namespace

std::string StyledLivePagePath(const char* section) {
  // The longest 32-bit number still fits the buffer. Segment 12 gives SEG012.HTM, the name the
  // index page links to. A segment must be loaded when this is called.
  char name[32];
  std::snprintf(name, sizeof name, "SEG%3.3d.HTM", block::CurrentSegment->SCP_ID);
  return StyledSectionPath(section, name);
}

// Expects the event and the category to be loaded along with the segment, since both are
// dereferenced before the page is opened.
int WriteLiveResultsPage(const char* section, const LiveResultsNotes& notes,
                         const std::string& path) {
  // This check comes first because Segment() and the parts below rely on a loaded segment.
  // Returning here leaves the file at path untouched.
  if (block::CurrentSegment == nullptr || block::CurrentSegment->SCP_ID <= 0) return -1;
  const store::CatRecord& category = *block::LoadedCategory;
  HtmlPageWriter page;
  const char teamType = scoring::EventTeamCompetitionType();
  LivePage live{page,
                section,
                block::LoadedEvent->EVT_PLANG,
                CategoryStyleClass(&category),
                HtmlShowClub() != 0,
                teamType,
                teamType == 'B' && category.TEC_ID > 0,
                HasQualificationCriterion(Segment()),
                CurrentEntry(notes.currentPersonId)};
  if (!page.Open(path)) return -1;
  WriteStyledPageHead(page, section, true, true, true);
  WriteStyledEmptyLine(page, 14);
  Caption(live, "Live Results");
  WriteStyledEmptyLine(page, 14);
  // The test for -1 has to come first, as it protects the index. A current skater still at 'L' has
  // nothing to show under "Last scored:".
  if (live.current >= 0 && block::Performances[live.current].PRF_STAT != 'L') WriteLastScored(live);
  if (notes.warmUp) WriteNote(live, "Warm-up group is on the ice.");
  if (notes.resurfacing) WriteNote(live, "Ice Resurfacing.");
  // The search runs only if the notes ask for the next skater. If nobody is waiting it gives -1,
  // and the box is left out.
  const int next = notes.next ? NextEntry() : -1;
  if (next >= 0) WriteNext(live, next);
  // The standing depends on the kind of segment and the result table on points being present, so
  // either can appear without the other. The starting order and the legend are always written.
  if (live.Standings()) WriteOverallStanding(live);
  if (AnyPoints()) WriteSegmentResult(live);
  WriteRemainingStartingOrder(live);
  WriteLegend(live);
  WriteStyledPageFooter(page, live.language, section, true);
  return page.Close() ? 0 : -1;
}

}  // namespace skx::outputs
