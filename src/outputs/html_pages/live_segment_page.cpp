/*
 * Writes the page that follows a segment while it is being skated: title block, standings and
 * results once there are scores, then those still to skate and the legend. WriteLiveSegmentPage
 * settles the segment and the path, and WriteLiveSegmentPageTo writes the whole document from the
 * block. The tables come from the shared table functions, and the file name is that of the
 * starting order page.
 */
#include "outputs/html_pages/live_segment_page.h"

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/records.h"
#include "core/util/translation.h"
#include "outputs/html_pages/html_pages.h"
#include "outputs/html_pages/html_tables.h"
#include "outputs/page_pieces/html_page_pieces.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "scoring/segment/segment_load.h"

namespace skx::outputs {

namespace {

// Used when the settings file has no Refresh value.
constexpr int kDefaultRefresh = 62;

int LoadedCount() { return block::Live->EntryCount; }

}  // namespace

// Reads the event, category and segment through the block's pointers before the file is opened, so
// all three must be loaded. WriteLiveSegmentPage sees to the segment; a direct caller has to do so
// itself.
int WriteLiveSegmentPageTo(const std::string& path) {
  const store::EvtRecord& event = *block::LoadedEvent;
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  const char language = LoadedPageLanguage();
  const HtmlColumns columns = ReadHtmlColumns();
  HtmlPageWriter page;
  if (!page.Open(path)) return -1;
  WriteHtmlDoctype(page);
  page.Write("<html><head>");
  page.Write("<title>%s - %s - %s</title>  \r\n", HtmlTitle(event.EVT_NAME).c_str(),
             HtmlTitle(category.CAT_NAME).c_str(), HtmlTitle(segment.SCP_NAME).c_str());
  const int refresh = os::IniReadInt(IniFilePath, "HTML", "Refresh", kDefaultRefresh);
  // Zero or a negative value leaves the reload element out, so the page stays as fetched.
  if (refresh > 0) page.Write("<meta Http-Equiv=\"refresh\" Content=\"%d\"> \r\n", refresh);
  page.Write("</head>\r\n");
  page.Write("<body bgcolor=\"#%s\"><div align=\"center\">\r\n", CategoryPageColour(category));
  page.Write(
      "<table border=\"0\" cellspacing=\"1\"><caption><h2>%s</h2><h2>%s - "
      "%s</h2><h3>%s</h3></caption></table>\r\n",
      HtmlTitle(event.EVT_NAME).c_str(), HtmlTitle(category.CAT_NAME).c_str(),
      HtmlTitle(segment.SCP_NAME).c_str(), LoadedDanceName().c_str());
  // Until the first score the page goes straight from the title to the starting order.
  if (LoadedSegmentScored()) {
    page.Write("<table border=\"0\" cellspacing=\"1\"><caption><h3>%s</h3></caption></table>\r\n",
               TranslateWord("Online Results", language));
    // In a first segment or a qualification the segment result says it all, so the overall
    // standings are left out.
    if (LoadedSegmentHasStandings()) {
      page.Write("<table border=\"1\" cellspacing=\"1\">\r\n");
      WriteStandingsHeader(page, columns);
      for (int n = 0; n < LoadedCount(); ++n) {
        const int slot = block::CategoryOrder[n].row;
        // Only entries placed in the current segment appear, so the table grows as the segment
        // goes on.
        if (block::Performances[slot].PRF_PLACE != 0) WriteStandingsRow(page, slot, columns);
      }
      page.Write("</table><p></p><p></p>\r\n");
    }
    page.Write("<table border=\"1\" cellspacing=\"1\">\r\n");
    WriteLiveResultHeader(page, columns);
    for (int n = 0; n < LoadedCount(); ++n) {
      const int slot = block::SegmentOrder[n].row;
      // The true shows the deduction total kept with the performance instead of adding up the
      // slots.
      if (block::Performances[slot].PRF_POINTS != 0) WriteResultRow(page, slot, columns, true);
    }
    page.Write("</table><p></p><p></p>\r\n");
  }
  // Writes nothing once no active entry is waiting, so a finished segment ends with its results
  // and the legend.
  WriteRemainingStartingOrder(page, columns);
  WriteLegend(page);
  WriteEventHomeLink(page, language);
  WriteSiteHomeLinks(page, language);
  WriteHtmlPageFooter(page, language);
  page.Write("</div></body></html>\r\n");
  return page.Close() ? 0 : -1;
}

int WriteLiveSegmentPage(ui::Window* owner, int interactive) {
  std::string path;
  if (interactive != 0) {
    if (!ChooseHtmlSegmentAndFile(owner, HtmlPage::StartingOrder, &path)) return -1;
    const block::LiveScoreRecord& live = *block::Live;
    // A segment that cannot be loaded returns -1 before the path is opened.
    if (scoring::LoadSegment(live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId) < 0)
      return -1;
  } else {
    // Tested before the file name is built, so a call without a loaded segment writes no page.
    if (block::CurrentSegment == nullptr || block::CurrentSegment->SCP_ID <= 0) return -1;
    path = HtmlExportPath(HtmlPageFileName(HtmlPage::StartingOrder));
  }
  return WriteLiveSegmentPageTo(path);
}

}  // namespace skx::outputs
