/*
 * Writes the entries, result, starting order, officials and detailed result pages from the
 * competition block in memory. The exported commands all go through ExportHtml, which settles the
 * path and, when interactive, loads the chosen segment; WriteHtmlPage then writes the head, the
 * tables of one page kind and the end of the frame. The tables walk an order index of the block,
 * whose row is the slot shared by Entries, EntryPersons and Performances. Nothing here checks the
 * block's pointers, so a level must be loaded before a page is written.
 */
#include "outputs/html_pages/html_pages.h"

#include <cstdio>

#include "core/block/competition_block.h"
#include "core/block/loaded_lookups.h"
#include "core/file_dialogs/file_choosers.h"
#include "core/store/records.h"
#include "core/util/html_escape.h"
#include "core/util/text_copy.h"
#include "core/util/translation.h"
#include "outputs/html_pages/html_tables.h"
#include "outputs/page_pieces/html_page_pieces.h"
#include "platform/os/paths.h"
#include "scoring/segment/segment_load.h"
#include "setup/entries/entry_numbering.h"
#include "setup/names/person_lookups.h"
#include "setup/selection/select_dialogs.h"

namespace skx::outputs {

namespace {

// Seats count from 1, while the segment's and the block's arrays count from 0, so a seat is read
// at seat - 1: seat 16 is element 15.
constexpr int kRefereeSeat = 16;
constexpr int kLastPanelSeat = 20;
constexpr int kCoordinatorSeat = 15;
constexpr int kLastJudgeSeat = 14;
constexpr int kDataOperatorSeat = 21;
constexpr int kReplayOperatorSeat = 22;

// Where one Write needs two words, the earlier one is copied into a std::string first, so the code
// does not depend on the returned pointer outliving the next translation. Keep to that when adding
// columns.
const char* Word(const char* english) { return TranslateWord(english, LoadedPageLanguage()); }

// These three turn the block's pointers into references without a test. They are called afresh at
// each use, so they follow the block after another segment is loaded.
const store::EvtRecord& Event() { return *block::LoadedEvent; }
const store::CatRecord& Category() { return *block::LoadedCategory; }
const store::ScpRecord& Segment() { return *block::CurrentSegment; }

int LoadedCount() { return block::Live->EntryCount; }

// Entries and results belong to the whole category; the other kinds name their segment in the page
// title.
bool IsSegmentPage(HtmlPage kind) { return kind != HtmlPage::Entries && kind != HtmlPage::Results; }

// Leaves the body and a centring div open. WriteFrameEnd closes them, or WriteStartingOrderTables
// for its own page.
void WriteFrameHead(HtmlPageWriter& page, HtmlPage kind) {
  WriteHtmlDoctype(page);
  const std::string event = HtmlTitle(Event().EVT_NAME);
  const std::string category = HtmlTitle(Category().CAT_NAME);
  if (IsSegmentPage(kind))
    page.Write("<html><head><title>%s - %s - %s</title></head>\r\n", event.c_str(),
               category.c_str(), HtmlTitle(Segment().SCP_NAME).c_str());
  else
    page.Write("<html><head><title>%s - %s</title></head>\r\n", event.c_str(), category.c_str());
  // The two branches differ only in the quotes around the colour.
  if (kind == HtmlPage::ResultDetails)
    page.Write("<body bgcolor=\"#%s\"><div align=\"center\">\r\n", CategoryPageColour(Category()));
  else
    page.Write("<body bgcolor='#%s'><div align=\"center\">\r\n", CategoryPageColour(Category()));
}

// Closes the div, body and html elements that WriteFrameHead opened, after the links and the
// footer.
void WriteFrameEnd(HtmlPageWriter& page) {
  const char language = LoadedPageLanguage();
  WriteEventHomeLink(page, language);
  WriteSiteHomeLinks(page, language);
  WriteHtmlPageFooter(page, language);
  page.Write("</div></body></html>\r\n");
}

// Opens the table and leaves it open: the caller adds the rows and closes it. The word is given in
// English and translated here.
void WriteCategoryCaption(HtmlPageWriter& page, const char* word) {
  page.Write(
      "<table border=1 cellspacing=1><caption><h2>%s</h2> <h2>%s</h2> <h3>%s</h3></caption>\r\n",
      HtmlTitle(Event().EVT_NAME).c_str(), HtmlTitle(Category().CAT_NAME).c_str(), Word(word));
}

void WriteEntriesTables(HtmlPageWriter& page) {
  const HtmlColumns columns = ReadHtmlColumns();
  const bool longClubs = HtmlShowClubLongName() != 0;
  // The long club name setting brings in the club column even when the column switch for clubs is
  // off. Header and rows both test this one flag, so their cells stay in line.
  const bool clubColumn = columns.club || longClubs;
  // Runs before the loop below, which takes its rows from EntryOrder.
  setup::BuildEntryIndexByEntryNumber();
  WriteCategoryCaption(page, "Entries");
  const std::string number = Word("No.");
  page.Write("<tr><TH align=\"center\">%s</th><th>%s</th>", number.c_str(), Word("Name"));
  if (clubColumn) page.Write("<th>%s</th>", Word("Club"));
  if (columns.nation) page.Write("<th>%s</th>", Word("Nat."));
  page.Write("</tr>\r\n");
  int running = 0;
  for (int n = 0; n < LoadedCount(); ++n) {
    const int slot = block::EntryOrder[n].row;
    const store::ParRecord& entry = block::Entries[slot];
    // Skipped before the counter moves, so the printed numbers have no gaps: of three entries with
    // the second at status 'W', the others are numbered 1 and 2.
    if (entry.PAR_STAT == 'W') continue;
    page.Write("<tr><td align=\"center\">%d</td><td>%s</td>", ++running,
               HtmlEntryNameCell(block::EntryPersons[slot], entry, nullptr, false));
    if (clubColumn) {
      // Stays empty when long names are wanted but neither club id is positive; HtmlCell then
      // fills the cell with a non-breaking space.
      std::string club;
      if (longClubs) {
        if (entry.PAR_CLBID > 0 || entry.PAR_PCLBID > 0)
          club = setup::JoinPersonNames(entry.PAR_CLBID, entry.PAR_PCLBID);
      } else {
        club = entry.PAR_CSNAM;
      }
      page.Write("<td>%s</td>", HtmlCell(club.c_str()).c_str());
    }
    if (columns.nation) {
      if (entry.PAR_NAT[0] == '\0')
        page.Write("<td>%s</td>", "&nbsp;");
      else
        page.Write("<td align=\"center\">%s</td>", HtmlMarkupText(entry.PAR_NAT).c_str());
    }
    page.Write("</tr>\r\n");
  }
  page.Write("</table><p></p>\r\n");
}

// Takes the rows in CategoryOrder. Entries with status 'W' are left out here, although
// WriteStandingsRow has a text for them.
void WriteResultTables(HtmlPageWriter& page) {
  const HtmlColumns columns = ReadHtmlColumns();
  WriteCategoryCaption(page, "Result");
  WriteStandingsHeader(page, columns);
  for (int n = 0; n < LoadedCount(); ++n) {
    const int slot = block::CategoryOrder[n].row;
    if (block::Entries[slot].PAR_STAT != 'W') WriteStandingsRow(page, slot, columns);
  }
  page.Write("</table>\r\n");
}

// Both second and word go into the page as they are, so the caller must pass text that is already
// escaped or is finished markup. The officials page uses word for a whole h3 element; the starting
// order passes it empty. The table stays open for the caller's rows.
void WriteSegmentCaption(HtmlPageWriter& page, const char* second, const char* word) {
  page.Write(
      "<table border=1 cellspacing=1><caption><h2>%s</h2> <h2>%s - %s</h2> "
      "<h3>%s</h3>%s</caption>\r\n",
      HtmlTitle(Event().EVT_NAME).c_str(), HtmlTitle(Category().CAT_NAME).c_str(),
      HtmlTitle(Segment().SCP_NAME).c_str(), second, word);
}

// Lists the loaded entries in StartOrder, scored or not, unlike WriteRemainingStartingOrder, which
// keeps to those still waiting.
void WriteStartingOrderTables(HtmlPageWriter& page) {
  const HtmlColumns columns = ReadHtmlColumns();
  WriteSegmentCaption(page, Word("Starting Order"), "");
  WriteStartListHeader(page, columns);
  int group = 0;
  for (int n = 0; n < LoadedCount(); ++n) {
    const int slot = block::StartOrder[n].row;
    const store::ParRecord& entry = block::Entries[slot];
    const store::PrfRecord& performance = block::Performances[slot];
    // A heading row appears when the group number changes: groups 1, 1, 2 give headings before the
    // first and third entries. Group 0 means no group and leaves the current one in force.
    if (performance.PRF_STGNUM != 0 && performance.PRF_STGNUM != group) {
      group = performance.PRF_STGNUM;
      WriteWarmUpGroupRow(page, group, columns);
    }
    // An entry without a start number gets no row.
    if (performance.PRF_STNUM == 0) continue;
    page.Write("<tr><td>%d</td><td>%s </td>", performance.PRF_STNUM,
               HtmlEntryNameCell(block::EntryPersons[slot], entry, &performance, true));
    if (columns.club) page.Write("<td>%s</td>", HtmlCell(entry.PAR_CSNAM).c_str());
    if (columns.nation) page.Write("<td>%3s</td>", HtmlMarkupText(entry.PAR_NAT).c_str());
    // Every row has the header's cells; the standing only once there is one.
    if (LoadedSegmentHasStandings()) {
      // Totals are stored in hundredths, so 12345 prints as 123.45. Without a total or a place,
      // two blank cells keep the row as wide as the header.
      if (entry.PAR_TPOINT != 0 && entry.PAR_TPLACE > 0)
        page.Write("<td>%d</td><td>%3.2f</td>", entry.PAR_TPLACE, entry.PAR_TPOINT / 100.0);
      else
        page.Write("<td>%s</td><td>%s</td>", "&nbsp;", "&nbsp;");
    }
    page.Write("</tr>\r\n");
  }
  page.Write("</table><p></p><p></p>\r\n");
  // The page ends with its table, but as a complete document.
  page.Write("</div></body></html>\r\n");
}

// The format must open the row and hold exactly two %s, for the function and the name; the nation
// cell and the end of the row are added here. A seat whose official id is zero or negative writes
// nothing, so empty seats leave no gap in the table.
void WriteOfficialRow(HtmlPageWriter& page, int seat, const char* title, const char* format) {
  if (Segment().SCP_JIDnn[seat - 1] <= 0) return;
  const std::string name = HtmlMarkupText(block::Officials[seat - 1].PCT_PLNAME);
  page.Write(format, HtmlMarkupText(title).c_str(), name.c_str());
  // The nation comes from the segment record, whereas the name comes from the official's own
  // record.
  const char* nation = Segment().SCP_JNATnn[seat - 1];
  if (nation[0] == '\0')
    page.Write("<td>%s</td>", "&nbsp;");
  else
    page.Write("<td align=\"center\">%3s</td>", HtmlMarkupText(nation).c_str());
  page.Write("</tr>\r\n");
}

// Three cells, as many as the officials header has, so the separating row spans the table.
void WriteBlankOfficialRow(HtmlPageWriter& page) {
  page.Write("<tr><td>%s</td><td>%s</td><td>%s</td></tr>\r\n", "&nbsp;", "&nbsp;", "&nbsp;");
}

// The order on the page is not the seat order: seats 16 to 20 come first, then a blank row, seat
// 15 and the judges in 1 to 14, and last, if switched on, another blank row with seats 21 and 22.
void WriteOfficialsTables(HtmlPageWriter& page) {
  const std::string dance = LoadedDanceName();
  const std::string heading = "<h3>" + std::string(Word("Panel of Officials")) + "</h3>";
  WriteSegmentCaption(page, dance.c_str(), heading.c_str());
  const std::string function = Word("Function");
  const std::string name = Word("Name");
  page.Write("<tr><th>%s</th><th>%s</th><th>%s</th>", function.c_str(), name.c_str(),
             Word("Nation"));
  page.Write("</tr>\r\n");
  for (int seat = kRefereeSeat; seat <= kLastPanelSeat; ++seat)
    WriteOfficialRow(page, seat, block::OfficialFunctionTitle(seat - 1, 1),
                     "<tr><td>%s</td><td>%s </td>");
  WriteBlankOfficialRow(page);
  WriteOfficialRow(page, kCoordinatorSeat, block::OfficialFunctionTitle(kCoordinatorSeat - 1, 1),
                   "<tr><td>%s</td><td>%s</td>");
  for (int seat = 1; seat <= kLastJudgeSeat; ++seat)
    WriteOfficialRow(page, seat, block::OfficialFunctionTitle(seat - 1, 1),
                     "<tr><td>%s</td><td>%s</td>");
  if (HtmlShowOfficialDataVideo() != 0) {
    WriteBlankOfficialRow(page);
    for (int seat = kDataOperatorSeat; seat <= kReplayOperatorSeat; ++seat)
      WriteOfficialRow(page, seat, block::OfficialFunctionTitle(seat - 1, 1),
                       "<tr><td>%s</td><td>%s </td>");
  }
  page.Write("</table><p></p>\r\n");
}

// Writes the title block, the results so far and then those still to skate. A performance counts
// as scored when its points are not zero, and both halves use that test, so no entry appears in
// both.
void WriteResultDetailsTables(HtmlPageWriter& page) {
  const HtmlColumns columns = ReadHtmlColumns();
  page.Write(
      "<table border=\"0\" cellspacing=\"1\"><caption><h2>%s</h2><h2>%s - "
      "%s</h2><h3>%s</h3></caption></table>\r\n",
      HtmlTitle(Event().EVT_NAME).c_str(), HtmlTitle(Category().CAT_NAME).c_str(),
      HtmlTitle(Segment().SCP_NAME).c_str(), LoadedDanceName().c_str());
  // Before the first score the result table is left out altogether, rather than shown with a
  // header and no rows.
  if (LoadedSegmentScored()) {
    page.Write("<table border=\"1\" cellspacing=\"1\"><caption><h3>%s</h3></caption>\r\n",
               Word("Result Details"));
    WriteLiveResultHeader(page, columns);
    for (int n = 0; n < LoadedCount(); ++n) {
      const int slot = block::SegmentOrder[n].row;
      // The false makes the row add up the deduction slots itself; the live page passes true and
      // shows the stored total.
      if (block::Performances[slot].PRF_POINTS != 0) WriteResultRow(page, slot, columns, false);
    }
    page.Write("</table><p></p><p></p>\r\n");
  }
  WriteRemainingStartingOrder(page, columns);
  WriteLegend(page);
}

// Interactive export must load after the choice, because the dialog changes only the ids in the
// live record while the tables read the block. With interactive 0 nothing is loaded, and the page
// shows the block as it stands.
int ExportHtml(ui::Window* owner, int interactive, HtmlPage kind) {
  std::string path;
  if (interactive != 0) {
    if (!ChooseHtmlSegmentAndFile(owner, kind, &path)) return -1;
    const block::LiveScoreRecord& live = *block::Live;
    if (scoring::LoadSegment(live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId) < 0)
      return kind == HtmlPage::ResultDetails ? -1 : 0;
  } else {
    path = HtmlExportPath(HtmlPageFileName(kind));
  }
  return WriteHtmlPage(kind, path);
}

}  // namespace

// Numbers are padded to three digits and grow beyond that: category 7 gives CAT007EN.HTM and
// segment 1234 gives SEG1234.HTM.
std::string HtmlPageFileName(HtmlPage kind) {
  char name[32];
  const int category = block::Live->LoadedCategoryId;
  const int segment = block::Live->LoadedSegmentId;
  switch (kind) {
    case HtmlPage::Entries:
      std::snprintf(name, sizeof name, "CAT%3.3dEN.HTM", category);
      break;
    case HtmlPage::Results:
      std::snprintf(name, sizeof name, "CAT%3.3dRS.HTM", category);
      break;
    case HtmlPage::Officials:
      std::snprintf(name, sizeof name, "SEG%3.3dOF.HTM", segment);
      break;
    // The starting order and the detailed result share this name, and the live segment page asks
    // for it too, so in the export folder the page written last replaces the one before.
    default:
      std::snprintf(name, sizeof name, "SEG%3.3d.HTM", segment);
  }
  return name;
}

// Open comes first, so a path that cannot be opened returns before the block is read.
int WriteHtmlPage(HtmlPage kind, const std::string& path) {
  HtmlPageWriter page;
  if (!page.Open(path)) return -1;
  WriteFrameHead(page, kind);
  switch (kind) {
    case HtmlPage::Entries:
      WriteEntriesTables(page);
      break;
    case HtmlPage::Results:
      WriteResultTables(page);
      break;
    case HtmlPage::StartingOrder:
      WriteStartingOrderTables(page);
      break;
    case HtmlPage::Officials:
      WriteOfficialsTables(page);
      break;
    case HtmlPage::ResultDetails:
      WriteResultDetailsTables(page);
      break;
  }
  // The starting order has already closed its document; a frame end here would close it twice.
  if (kind != HtmlPage::StartingOrder) WriteFrameEnd(page);
  // The results of the single writes are not looked at, so Close decides whether the page counts
  // as written.
  return page.Close() ? 0 : -1;
}

bool ChooseHtmlSegmentAndFile(ui::Window* owner, HtmlPage kind, std::string* path) {
  block::LiveScoreRecord& live = *block::Live;
  // The dialog works directly on the live ids, so they are both the starting selection and the
  // place of the answer.
  if (setup::SelectSegment(&live.LoadedEventId, &live.LoadedCategoryId, &live.LoadedSegmentId,
                           nullptr) != 1)
    return false;
  const std::string folder = HtmlExportFolder();
  if (folder.empty()) return false;  // refused, and said
  char chosen[CHOOSER_PATH_SIZE];
  // Must follow the segment choice, because the name is built from the ids just chosen. The buffer
  // carries the proposed name into the save dialog and the chosen path out of it.
  CopyText(chosen, HtmlPageFileName(kind).c_str());
  if (ChooseSaveFile(owner, {{"Html file (*.htm)", "*.htm"}}, folder.c_str(), chosen, "htm") != 1)
    return false;
  *path = chosen;
  // path is assigned only on this way out; after a false the caller's string is unchanged.
  return true;
}

// This and the four commands below differ only in the page kind they fix; ExportHtml does the
// work.
int ExportHtmlEntries(ui::Window* owner, int interactive) {
  return ExportHtml(owner, interactive, HtmlPage::Entries);
}
int ExportHtmlResults(ui::Window* owner, int interactive) {
  return ExportHtml(owner, interactive, HtmlPage::Results);
}
int ExportHtmlStartingOrder(ui::Window* owner, int interactive) {
  return ExportHtml(owner, interactive, HtmlPage::StartingOrder);
}
int ExportHtmlOfficials(ui::Window* owner, int interactive) {
  return ExportHtml(owner, interactive, HtmlPage::Officials);
}
int ExportHtmlResultDetails(ui::Window* owner, int interactive) {
  return ExportHtml(owner, interactive, HtmlPage::ResultDetails);
}

}  // namespace skx::outputs
