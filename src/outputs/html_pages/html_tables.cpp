/*
 * Builds the table headers, rows and legend that the exported pages and the live segment page have
 * in common, straight from the competition block. Headers and rows are separate calls, so the
 * caller must open the table, pass the same HtmlColumns to both and close the table afterwards.
 * Optional columns depend on tests repeated in header and row; a change to one must be made in the
 * other or the cells shift. Scores are held in hundredths and divided only when printed.
 */
#include "outputs/html_pages/html_tables.h"

#include "core/block/competition_block.h"
#include "core/store/records.h"
#include "core/util/html_escape.h"
#include "core/util/setup_lists.h"
#include "core/util/translation.h"
#include "outputs/page_pieces/html_page_pieces.h"

namespace skx::outputs {

namespace {

// As in the page code, a word needed beside another in one Write is first copied into a
// std::string.
const char* Word(const char* english) { return TranslateWord(english, LoadedPageLanguage()); }

// 7654 becomes 76.54. Sums are done on the integers before this step, so they carry no rounding
// error.
double Points(int32_t hundredths) { return hundredths / 100.0; }

int LoadedCount() { return block::Live->EntryCount; }

const store::ScpRecord& Segment() { return *block::CurrentSegment; }

// An empty nation still gets a cell, so the columns after it keep their place.
void NationCell(HtmlPageWriter& page, const char* nation) {
  if (nation[0] == '\0')
    page.Write("<td>%s</td>", "&nbsp;");
  else
    page.Write("<td align=\"center\">%s</td>", HtmlMarkupText(nation).c_str());
}

}  // namespace

// Both switches are set from the settings here, so the defaults in the struct do not matter to a
// caller of this function.
HtmlColumns ReadHtmlColumns() { return {HtmlShowClub() != 0, HtmlShowNation() != 0}; }

// text must not be null, as its first character is read at once.
std::string HtmlCell(const char* text) {
  return text[0] == '\0' ? std::string("&nbsp;") : HtmlMarkupText(text);
}

std::string HtmlTitle(const char* text) { return HtmlMarkupText(text); }

char LoadedPageLanguage() { return block::LoadedEvent->EVT_PLANG; }

// Already escaped, so callers write it as it is; escaping it again would show the entities on the
// page.
std::string LoadedDanceName() { return HtmlMarkupText(CompulsoryDanceName(Segment().SCP_DANCE)); }

// Adds the rank and points columns to a starting list. The header, the group row and the entry
// rows each ask this function, which keeps their cell counts equal.
bool LoadedSegmentHasStandings() { return Segment().SCP_NWCAT > 1 && Segment().SCP_TYPE != 'Q'; }

// Stops at the first performance with points; with no entries loaded the answer is false.
bool LoadedSegmentScored() {
  for (int n = 0; n < LoadedCount(); ++n)
    if (block::Performances[block::SegmentOrder[n].row].PRF_POINTS != 0) return true;
  return false;
}

// One column follows for each segment slot in use. Slots with no segment id are passed over here
// and in WriteStandingsRow by the same test.
void WriteStandingsHeader(HtmlPageWriter& page, const HtmlColumns& columns) {
  const std::string place = Word("FPl.");
  page.Write("<tr><th>%s</th><th>%s</th>", place.c_str(), Word("Name"));
  if (columns.club) page.Write("<th>%s</th>", Word("Club"));
  if (columns.nation) page.Write("<th>%s</th>", Word("Nation"));
  page.Write("<th>%s</th>", Word("Points"));
  for (int s = 0; s < block::SEGMENT_SLOTS; ++s)
    if (block::LoadedCategory->CAT_SCPIDn[s] > 0)
      page.Write("<th>%2s</th>", HtmlMarkupText(block::LoadedSegments[s].SCP_SNAM).c_str());
  page.Write("</tr>\r\n");
}

// slot is the row in the block's arrays, not the position in the standings; the caller gets it
// from an order index.
void WriteStandingsRow(HtmlPageWriter& page, int slot, const HtmlColumns& columns) {
  const store::ParRecord& entry = block::Entries[slot];
  page.Write("<tr>");
  // Status 'A' shows the place, the listed letters a fixed abbreviation, and an unknown status a
  // blank cell, so a place cell is written in each case.
  switch (entry.PAR_STAT) {
    case 'A':
      // Placed once the entry has skated.
      if (entry.PAR_TPLACE > 0)
        page.Write("<td align=\"center\">%d</td>", entry.PAR_TPLACE);
      else
        page.Write("<td>%s</td>", "&nbsp;");
      break;
    case 'R':
      page.Write("<td align=\"center\">WD</td>");
      break;
    case 'N':
      page.Write("<td align=\"center\">FNR</td>");
      break;
    case 'Q':
      page.Write("<td align=\"center\">NQD</td>");
      break;
    case 'D':
      page.Write("<td align=\"center\">DSQ</td>");
      break;
    case 'U':
      page.Write("<td align=\"center\">DQB</td>");
      break;
    case 'W':
      page.Write("<td align=\"center\">EWD</td>");
      break;
    default:
      page.Write("<td>%s</td>", "&nbsp;");
  }
  page.Write("<td>%s</td>", HtmlEntryNameCell(block::EntryPersons[slot], entry, nullptr, true));
  if (columns.club) page.Write("<td>%s</td>", HtmlCell(entry.PAR_CSNAM).c_str());
  if (columns.nation) NationCell(page, entry.PAR_NAT);
  // The total needs both status 'A' and a place. An entry that has left the competition shows its
  // abbreviation and no points.
  if (entry.PAR_STAT == 'A' && entry.PAR_TPLACE > 0)
    page.Write("<td align=\"right\">%3.2f</td>", Points(entry.PAR_TPOINT));
  else
    page.Write("<td>%s</td>", "&nbsp;");
  for (int s = 0; s < block::SEGMENT_SLOTS; ++s) {
    if (block::LoadedCategory->CAT_SCPIDn[s] <= 0) continue;
    // The precision of zero would print nothing for a 0, but only positive places get this far.
    if (entry.PAR_STAT == 'A' && entry.PAR_PLACEn[s] > 0)
      page.Write("<td align=\"center\">%.0d</td>", entry.PAR_PLACEn[s]);
    else
      page.Write("<td>%s</td>", "&nbsp;");
  }
  page.Write("</tr>\r\n");
}

// Serves both the full starting order and the list of those still to skate, so a column added here
// needs a cell in both row loops.
void WriteStartListHeader(HtmlPageWriter& page, const HtmlColumns& columns) {
  const std::string number = Word("StN.");
  page.Write("<tr><th>%s</th><th>%s</th>", number.c_str(), Word("Name"));
  if (columns.club) page.Write("<th>%s</th>", Word("Club"));
  if (columns.nation) page.Write("<th>%s</th>", Word("Nation"));
  if (LoadedSegmentHasStandings()) {
    const std::string rank = Word("Current Rank");
    page.Write("<th>%s</th><th>%s</th>", rank.c_str(), Word("Points"));
  }
  page.Write("</tr>\r\n");
}

void WriteWarmUpGroupRow(HtmlPageWriter& page, int group, const HtmlColumns& columns) {
  page.Write("<tr><td></td><td> %s %d</td>", Word("Warm-Up Group"), group);
  // The first two cells are already written; this counts the rest. With the club off, the nation
  // on and standings shown it is 0 + 1 + 2 = 3, five cells in all, like the header.
  const int rest =
      (columns.club ? 1 : 0) + (columns.nation ? 1 : 0) + (LoadedSegmentHasStandings() ? 2 : 0);
  for (int cell = 0; cell < rest; ++cell) page.Write("<td></td>");
  page.Write("</tr>\r\n");
}

// The signs under the headings read as a sum across the row: TSS = TES + PCS - Deduction. The
// blank heading between TES and PCS stands over the column where WriteResultRow puts its "B".
void WriteLiveResultHeader(HtmlPageWriter& page, const HtmlColumns& columns) {
  const std::string place = Word("Pl.");
  page.Write("<tr><th>%s</th><th>%s</th>", place.c_str(), Word("Name"));
  if (columns.club) page.Write("<th>%s</th>", Word("Club"));
  if (columns.nation) page.Write("<th>%s</th>", Word("Nation"));
  page.Write("<th>%s<br />=</th><th>%s<br />+</th><th>%s</th><th>%s<br />+</th>", "TSS", "TES",
             "&nbsp;", "PCS");
  // A component without a short name gets no column; the rows and the legend apply the same test.
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    if (Segment().SCP_CRSHnn[c][0] != '\0')
      page.Write("<th>%s</th>", HtmlMarkupText(Segment().SCP_CRSHnn[c]).c_str());
  page.Write("<th>%s<br />-</th>", "Deduction");
  page.Write("<th>%s</th>", Word("StN."));
  page.Write("</tr>\r\n");
}

// The cells follow WriteLiveResultHeader one for one. Callers pass only performances with points;
// the row itself does not check.
void WriteResultRow(HtmlPageWriter& page, int slot, const HtmlColumns& columns, bool useTotal) {
  const store::ParRecord& entry = block::Entries[slot];
  const store::PrfRecord& performance = block::Performances[slot];
  page.Write("<tr><td align=\"center\">%d</td><td>%s</td>", performance.PRF_PLACE,
             HtmlEntryNameCell(block::EntryPersons[slot], entry, &performance, true));
  if (columns.club) page.Write("<td>%s</td>", HtmlCell(entry.PAR_CSNAM).c_str());
  if (columns.nation) NationCell(page, entry.PAR_NAT);
  // PRF_POINTS stands under TSS and PRF_M1RES under TES; PRF_M2RES follows under PCS.
  page.Write("<td align=\"right\">%3.2f</td><td align=\"right\">%3.2f</td>",
             Points(performance.PRF_POINTS), Points(performance.PRF_M1RES));
  if (performance.PRF_BONUSP > 0)
    page.Write("<td>B</td>");
  else
    page.Write("<td>%s</td>", "&nbsp;");
  page.Write("<td align=\"right\">%3.2f</td>", Points(performance.PRF_M2RES));
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    if (Segment().SCP_CRSHnn[c][0] != '\0')
      page.Write("<td align=\"right\">%3.2f</td>", Points(performance.PRF_CnnPNL[c]));
  int32_t deduction = performance.DeductionTotal;
  // The factor product is scaled down by 100, with 50 added first to round to the nearest
  // hundredth. A slot of 2 with factor 5000 gives (10000 + 50) / 100 = 100, shown as 1.00. Each
  // slot is rounded before it is added, so rounding only the sum could give another result.
  if (!useTotal) {
    deduction = 0;
    for (int d = 0; d < DEDUCTION_SLOTS; ++d)
      deduction += (performance.PRF_DEDnn[d] * Segment().SCP_DEFRnn[d] + 50) / 100;
  }
  page.Write("<td align=\"right\">%3.2f</td>", Points(deduction));
  page.Write("<td align=\"center\">#%d </td></tr>\r\n", performance.PRF_STNUM);
}

void WriteRemainingStartingOrder(HtmlPageWriter& page, const HtmlColumns& columns) {
  // One test for both loops below, so the caption appears exactly when at least one row will
  // follow.
  auto waiting = [](int slot) {
    const store::PrfRecord& performance = block::Performances[slot];
    return performance.PRF_STNUM != 0 && performance.PRF_POINTS == 0 &&
           block::Entries[slot].PAR_STAT == 'A';
  };
  bool any = false;
  for (int n = 0; n < LoadedCount() && !any; ++n) any = waiting(block::StartOrder[n].row);
  if (!any) return;
  page.Write("<table border=\"1\" cellspacing=\"1\"><caption><h3>%s</h3></caption>\r\n",
             Word("Starting Order"));
  WriteStartListHeader(page, columns);
  // Segments count from 1 and slots from 0, so the slot before the current segment is number - 2:
  // the third segment reads slot 1. The first segment gives -1, which the range check below keeps
  // away from the array.
  const int previous = Segment().SCP_NWCAT - 2;
  int group = 0;
  for (int n = 0; n < LoadedCount(); ++n) {
    const int slot = block::StartOrder[n].row;
    if (!waiting(slot)) continue;
    const store::ParRecord& entry = block::Entries[slot];
    const store::PrfRecord& performance = block::Performances[slot];
    // Only waiting entries reach this point, so a group whose entries have all been scored gets no
    // heading.
    if (performance.PRF_STGNUM != 0 && performance.PRF_STGNUM != group) {
      group = performance.PRF_STGNUM;
      WriteWarmUpGroupRow(page, group, columns);
    }
    page.Write("<tr><td align=\"center\">%d</td><td>%s</td>", performance.PRF_STNUM,
               HtmlEntryNameCell(block::EntryPersons[slot], entry, &performance, true));
    if (columns.club) page.Write("<td>%s</td>", HtmlCell(entry.PAR_CSNAM).c_str());
    if (columns.nation) NationCell(page, entry.PAR_NAT);
    if (LoadedSegmentHasStandings()) {
      // The rank is the one kept for the previous segment's slot, while the points are the entry's
      // current total.
      if (entry.PAR_TPOINT != 0 && previous >= 0 && previous < block::SEGMENT_SLOTS)
        page.Write("<td align=\"center\">%d</td><td align=\"right\">%3.2f</td>",
                   entry.PAR_IPLACn[previous], Points(entry.PAR_TPOINT));
      else
        page.Write("<td align=\"center\">%s</td><td>%s</td>", "&nbsp;", "&nbsp;");
    }
    page.Write("</tr>\r\n");
  }
  page.Write("</table><p></p><p></p>\r\n");
}

// Explains the headings of the result table. The fixed abbreviations are written in English
// whatever the page language; the component names come from the segment.
void WriteLegend(HtmlPageWriter& page) {
  page.Write("<table border=\"0\" cellspacing=\"0\">\r\n");
  page.Write("<colgroup><col width=\"75\"><col width=\"200\"></colgroup>\r\n");
  page.Write("<tr><td>Legend</td><td> </td></tr>\r\n");
  page.Write("<tr><td>TSS</td><td>Total Segment Score</td></tr>\r\n");
  page.Write("<tr><td>TES</td><td>Technical Element Score</td></tr>\r\n");
  page.Write("<tr><td>PCS</td><td>Program Component Score</td></tr>\r\n");
  page.Write("<tr><td> </td><td> </td></tr>\r\n");
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    if (Segment().SCP_CRSHnn[c][0] != '\0')
      page.Write("<tr><td>%s</td><td>%s</td></tr>\r\n",
                 HtmlMarkupText(Segment().SCP_CRSHnn[c]).c_str(),
                 HtmlMarkupText(Segment().SCP_CRITnn[c]).c_str());
  page.Write("</table><p></p><p></p>\r\n");
}

}  // namespace skx::outputs
