/*
 * Writes an event's entry page from the tables and runs the export of the event's whole set of
 * pages. WriteHtmlEventOverview gathers its rows through event_rows, then writes the page from top
 * to bottom. WriteHtmlEntireEvent calls it before and after a loop that loads one segment at a
 * time into the shared competition data and writes the pages that depend on it. A set of file
 * names, filled as pages succeed, decides which links the overview shows. The two Export functions
 * are the menu commands around these.
 */
#include "outputs/html_pages/html_event_overview.h"

#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "core/block/competition_block.h"
#include "core/file_dialogs/file_choosers.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/html_escape.h"
#include "core/util/locale_dates.h"
#include "core/util/text_copy.h"
#include "core/util/times.h"
#include "core/util/translation.h"
#include "outputs/html_pages/event_rows.h"
#include "outputs/html_pages/html_pages.h"
#include "outputs/page_pieces/html_page_pieces.h"
#include "outputs/page_pieces/level_file_prefix.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "platform/xbase/table.h"
#include "scoring/segment/segment_load.h"
#include "setup/selection/select_dialogs.h"

namespace skx::outputs {

namespace {

constexpr const char* kHeaderColour = "CC33CC";
constexpr const char* kDateColour = "999999";
// Room for 80 characters and a terminating zero; EventHomeName cuts a longer setting to fit.
constexpr size_t kEventHomeSize = 81;

std::string EventHomeName() {
  std::string name = os::IniReadPath(IniFilePath, "HTML", "EVENT-HOME", "index.htm");
  if (name.size() > kEventHomeSize - 1) name.resize(kEventHomeSize - 1);
  return name;
}

// Writes one cell in either of two ways. With HtmlTimeSchedulePdfLink 0 it links to the scores PDF
// whatever the segment's state. Otherwise the state picks the scores PDF, the time schedule PDF or
// plain text without a link.
void WritePdfCell(HtmlPageWriter& page, const SegmentRow& row, const store::EvtRecord& event,
                  char language) {
  const std::string prefix =
      HtmlMarkupText(BuildLevelFilePrefix(event, row.category, row.segment, 'S'));
  const std::string scores = TranslateWord("Judges Scores", language);
  if (os::IniReadInt(IniFilePath, "GENERAL", "HtmlTimeSchedulePdfLink", 0) == 0) {
    page.Write("<td><a href=%sScores.pdf>%s%s(pdf)</a></td>", prefix.c_str(), scores.c_str(),
               "&nbsp;");
    return;
  }
  page.Write("<td>");
  store::TimRecord schedule{};
  // A segment without a schedule row is no error: it cannot get the scores link, and SCP_STAT
  // alone decides below.
  const bool scheduled =
      store::TimAccessBySegment(row.segment.SCP_ID, store::ACCESS_READ, &schedule) == 0;
  const std::string timeSchedule = TranslateWord("Time Schedule", language);
  // The schedule status is tested first, so a segment at 'g' or 'h' shows its scores even when its
  // SCP_STAT would also allow the time schedule link.
  if (scheduled && (schedule.TIM_STATUS == 'g' || schedule.TIM_STATUS == 'h'))
    page.Write("<a href=%sScores.pdf target=\"_blank\"> %s%s(pdf)</a>", prefix.c_str(),
               scores.c_str(), "&nbsp;");
  else if (row.segment.SCP_STAT >= 'B')
    page.Write("<a href=%sTimeSchedule.pdf target=\"_blank\">%s%s(pdf)</a>", prefix.c_str(),
               timeSchedule.c_str(), "&nbsp;");
  else
    page.Write("%s%s(pdf)", timeSchedule.c_str(), "&nbsp;");
  page.Write("</td>");
}

// Handles no message itself; the wait window only has to be seen.
int WaitDialogProc(ui::Window*, unsigned, uintptr_t, intptr_t) { return 0; }

// The cell "<td><a href=NAME>TEXT</a></td>"; only the text when the pages
// written are known and NAME is not among them.
void LinkCell(HtmlPageWriter& page, const std::set<std::string>* written, const char* name,
              const std::string& text) {
  // Names are compared exactly, including upper and lower case.
  if (written == nullptr || written->count(name) != 0)
    page.Write("<td><a href=%s>%s</a></td>", name, text.c_str());
  else
    page.Write("<td>%s</td>", text.c_str());
}

// "%3.3d" pads the id to three digits and lets longer ones stand: "CAT%3.3dEN.HTM" gives
// CAT007EN.HTM for 7 and CAT1234EN.HTM for 1234. The formats used here must give the same names as
// HtmlPageFileName, or LinkCell drops the links to pages that were written.
std::string PageName(const char* format, int32_t id) {
  char name[32];
  std::snprintf(name, sizeof name, format, static_cast<int>(id));
  return name;
}

}  // namespace

int WriteHtmlEventOverview(int32_t eventId, const std::string& path,
                           const std::set<std::string>* written) {
  store::EvtRecord event{};
  if (store::EvtAccess(eventId, store::ACCESS_READ, &event) != 0) return -1;
  std::vector<SegmentRow> segments;
  std::vector<store::TimRecord> schedule;
  // All of the event's own rows are read before the file is opened, so a missing event or index
  // leaves an earlier page at path untouched.
  if (!EventSegments(eventId, &segments) || !EventScheduleRows(eventId, &schedule)) return -1;
  const char language = event.EVT_PLANG;
  auto word = [language](const char* english) {
    return std::string(TranslateWord(english, language));
  };
  // Adds a fifth column. The heading, the category rows and the segment rows each write a cell for
  // it, so a change to one needs the same change in the others.
  const bool listPdf = os::IniReadInt(IniFilePath, "HTML", "ListPdf", 0) == 1;
  const std::string name = HtmlMarkupText(event.EVT_NAME);

  HtmlPageWriter page;
  if (!page.Open(path)) return -1;
  WriteHtmlDoctype(page);
  page.Write(
      "<html><head><title>%s </title><meta http-equiv=\"Content-Type\" content=\"text/html\">"
      "<meta name=\"DESCRIPTION\" content=\"Event Results for %s.\">"
      "<meta name=\"KEYWORDS\" content=\"QEV, figure, skating, ice, skate, jump, spin, steps, "
      "competition, result, ladies, women, men, pairs, dance\">"
      "<meta name=\"GENERATOR\" content=\"QEVSkorix %s\"></head>\r\n",
      name.c_str(), name.c_str(), HtmlMarkupText(ProductVersionText).c_str());
  page.Write("<body bgcolor='#FFFFFF'>\r\n");
  page.Write("<div align=\"center\"><p><h2>%s </h2>\r\n", name.c_str());
  page.Write("<p><h3>%s </h3>\r\n", HtmlMarkupText(event.EVT_PLACE).c_str());
  page.Write("<p><h3>%s - ", DateToLocaleText(event.EVT_BEGDAT));
  page.Write("%s </h3>\r\n", DateToLocaleText(event.EVT_ENDDAT));
  page.Write("<p><h3>%s </h3>\r\n", HtmlMarkupText(event.EVT_R1NAM).c_str());

  page.Write("<table cellspacing=1>\r\n");
  page.Write("<tr bgcolor='%s'> <th>%s</th><th>%s</th><th>%s</th><th>%s</th>", kHeaderColour,
             word("Category").c_str(), word("Segment").c_str(), "&nbsp;", "&nbsp;");
  if (listPdf) page.Write("<th>%s</th>", "&nbsp;");
  page.Write("</tr>\r\n");
  // No category yet. The segments arrive grouped by category, so a change of id is enough to start
  // a new category row: segments of categories 3, 3, 5 give two such rows.
  int32_t previousCategory = -1;
  for (const SegmentRow& row : segments) {
    const char* colour = CategoryPageColour(row.category);
    if (row.category.CAT_ID != previousCategory) {
      previousCategory = row.category.CAT_ID;
      page.Write("<tr bgcolor='#%s'> <td>%s</td><td></td>", colour,
                 HtmlMarkupText(row.category.CAT_NAME).c_str());
      LinkCell(page, written, PageName("CAT%3.3dEN.HTM", row.category.CAT_ID).c_str(),
               " " + word("Entries") + " ");
      LinkCell(page, written, PageName("CAT%3.3dRS.HTM", row.category.CAT_ID).c_str(),
               " " + word("Result") + " ");
      if (listPdf) page.Write("<td>%s</td>", "&nbsp;");
      page.Write("</tr>\r\n");
    }
    // The empty first cell moves the segment's name under the "Segment" heading, below its
    // category's row.
    page.Write("<tr bgcolor='#%s'> <td></td><td>%s</td>", colour,
               HtmlMarkupText(row.segment.SCP_NAME).c_str());
    LinkCell(page, written, PageName("SEG%3.3dOF.HTM", row.segment.SCP_ID).c_str(),
             word("Officials"));
    LinkCell(page, written, PageName("SEG%3.3d.HTM", row.segment.SCP_ID).c_str(),
             " " + word("Starting Order") + " / " + word("Result Details") + " ");
    if (listPdf) WritePdfCell(page, row, event, language);
    page.Write("</tr>\r\n");
  }
  page.Write("</table><p></p>\r\n");

  page.Write("<table cellspacing=1><caption><h3>%s</h3></caption>\r\n",
             word("Time Schedule").c_str());
  page.Write("<tr bgcolor='%s'><th>%s</th><th>%s</th><th>%s</th><th>%s</th></tr>\r\n",
             kHeaderColour, word("Date").c_str(), word("Time").c_str(), word("Category").c_str(),
             word("Segment").c_str());
  // Starts empty, so the first dated row writes its date line; after that a line appears only when
  // the date changes. This gives one line a day because the rows come sorted by date.
  std::string previousDate;
  for (const store::TimRecord& row : schedule) {
    // A failed lookup does not drop the row: its date and begin time come from the schedule row
    // itself. Both records start zeroed for each row, so nothing is carried over from the row
    // before.
    store::ScpRecord segment{};
    store::CatRecord category{};
    (void)store::ScpAccess(row.SCP_ID, store::ACCESS_READ, &segment);
    (void)store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category);
    if (previousDate != row.TIM_DATE) {
      previousDate = row.TIM_DATE;
      page.Write("<tr bgcolor='%s'><td>%s</td></tr>\r\n", kDateColour,
                 DateToLocaleText(row.TIM_DATE));
    }
    page.Write("<tr bgcolor='#%s'> <td></td><td>%s</td><td>%s</td>", CategoryPageColour(category),
               SecondsToHms(row.TIM_BEGTIM), HtmlMarkupText(category.CAT_NAME).c_str());
    LinkCell(page, written, PageName("SEG%3.3d.HTM", row.SCP_ID).c_str(),
             HtmlMarkupText(segment.SCP_NAME));
    page.Write("</tr>\r\n");
  }
  page.Write("</table><p></p>\r\n");
  WriteSiteHomeLinks(page, language);
  WriteHtmlPageFooter(page, language);
  page.Write("</div></body></html>\r\n");
  // The results of the single writes are not looked at, so Close decides whether the page counts
  // as written.
  return page.Close() ? 0 : -1;
}

int ExportHtmlEventOverview(ui::Window* owner, int interactive) {
  block::LiveScoreRecord& live = *block::Live;
  const std::string folder = HtmlExportFolder();
  if (folder.empty()) return -1;  // refused, and said
  std::string path = os::JoinPath(folder, EventHomeName());
  // Without interaction, path keeps the folder and the EVENT-HOME name set above.
  if (interactive != 0) {
    if (setup::SelectEvent(&live.LoadedEventId, nullptr) != 1) return -1;
    char chosen[CHOOSER_PATH_SIZE];
    // The buffer goes in holding the proposed file name and comes back holding the path to write.
    CopyText(chosen, EventHomeName().c_str());
    if (ChooseSaveFile(owner, {{"Html file (*.htm)", "*.htm"}}, folder.c_str(), chosen, "htm") != 1)
      return -1;
    path = chosen;
  }
  return WriteHtmlEventOverview(live.LoadedEventId, path);
}

int WriteHtmlEntireEvent(int32_t eventId) {
  std::vector<SegmentRow> segments;
  if (!EventSegments(eventId, &segments)) return -1;
  // A page that cannot be written has said why; the pages after it would
  // fail the same way, so the export stops there.
  const auto stopped = [] {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "Html export: stopped at the first page that could not be written");
    return -1;
  };
  // A category's pages come with its last segment: CAT_LSCPID, or, where
  // that names none of its segments, the last one in the walk.
  std::map<int32_t, int32_t> lastSegment;
  // Later rows overwrite earlier ones, so each category ends with its last segment in the walk.
  // The second loop replaces that only when CAT_LSCPID matches a real segment. With segments 11,
  // 12, 13 and CAT_LSCPID 12, the entry goes from 13 to 12; with CAT_LSCPID 0 it stays 13.
  for (const SegmentRow& row : segments) lastSegment[row.category.CAT_ID] = row.segment.SCP_ID;
  for (const SegmentRow& row : segments)
    if (row.segment.SCP_ID == row.category.CAT_LSCPID)
      lastSegment[row.category.CAT_ID] = row.segment.SCP_ID;
  // The overview comes first, linking to nothing yet, and is written again
  // at the end with links to the pages written: whenever the export stops,
  // its links lead to pages that are there.
  std::set<std::string> written;
  // Worked out once, so both writings of the overview go to the same file even if the setting
  // changes meanwhile.
  const std::string overview = HtmlExportPath(EventHomeName());
  // The set is empty but not null, which turns every page link into plain text; a null pointer
  // would make them all links.
  if (WriteHtmlEventOverview(eventId, overview, &written) != 0) return stopped();
  // Takes only the kind of page, so the segment must be loaded before the call. The name enters
  // the set after the page has been written, so a failed page never gets a link.
  auto write = [&written](HtmlPage kind) {
    const std::string name = HtmlPageFileName(kind);
    if (WriteHtmlPage(kind, HtmlExportPath(name)) != 0) return false;
    written.insert(name);
    return true;
  };
  for (const SegmentRow& row : segments) {
    // Leaves the loop instead of returning: the final overview is still written with links to the
    // pages done so far, and the result is 0 if that succeeds.
    if (scoring::LoadSegment(eventId, row.category.CAT_ID, row.segment.SCP_ID) < 0) break;
    // True for one segment of each category, so the category pages are written once, while that
    // category is loaded.
    if (row.segment.SCP_ID == lastSegment[row.category.CAT_ID]) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Html export: category: %s",
                 row.category.CAT_NAME);
      if (!write(HtmlPage::Entries)) return stopped();
      // Looks at the entry that stands first in the category order. A place of 0 means nobody is
      // placed yet, and the result page is then passed over without stopping the export.
      if (block::Entries[block::CategoryOrder[0].row].PAR_TPLACE != 0 && !write(HtmlPage::Results))
        return stopped();
    }
    if (!write(HtmlPage::Officials) || !write(HtmlPage::ResultDetails)) return stopped();
  }
  // Replaces the first overview, now with links for every name collected in the set.
  if (WriteHtmlEventOverview(eventId, overview, &written) != 0) return stopped();
  return 0;
}

int ExportHtmlEntireEvent(ui::Window* owner) {
  block::LiveScoreRecord& live = *block::Live;
  if (setup::SelectEvent(&live.LoadedEventId, nullptr) != 1) return -1;
  // Created after the choice, so a cancelled one never shows it. The export also runs when the
  // window cannot be created.
  ui::Window* wait = ui::CreateDialogWindow("WAIT", owner, WaitDialogProc);
  // Drawn at once, because the export below runs to its end before this function gets back to the
  // window.
  if (wait != nullptr) ui::RedrawWindow(wait);
  const int result = WriteHtmlEntireEvent(live.LoadedEventId);
  // The window may already be gone by now, so it is checked before it is destroyed.
  if (wait != nullptr && ui::IsWindow(wait)) ui::DestroyWindow(wait);
  // The box appears on success only; a failed export has left its message in the log, and the
  // caller gets the -1.
  if (result == 0) {
    const std::string text = "The pages of the event are in " + HtmlExportFolder() +
                             ", beginning with " + EventHomeName() + ".";
    (void)ui::ShowMessageBox(owner, text.c_str(), "Entire Event",
                             ui::kBoxOk | ui::kBoxIconInformation);
  }
  return result;
}

}  // namespace skx::outputs
