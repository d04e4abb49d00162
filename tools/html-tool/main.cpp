// html-tool DATADIR page KIND EVENT CATEGORY SEGMENT [FILE]
// html-tool DATADIR page STYLED SECTION EVENT CATEGORY SEGMENT [FILE]
//           [--workdir DIR] [--set Section.Key=Value] [--switch /Name]
//           [--final-ranking] [--person ID] [--warm-up] [--resurfacing] [--next]
// Writes one HTML page of the level as the menu command does, without its
// dialogs: KIND is overview, entries, results, starting-order, details,
// officials, live or entire (every page of the event). STYLED pages belong
// to a page section ("Html1", "Html2"): styled-index the event's index page
// (--final-ranking: the team standing as the final ranking), styled-live the
// live results of the segment (--person: the skater just scored; the notes
// of the warm-up and the ice resurfacing, the next skater's box) and
// styled-team the team result of the loaded team competition. FILE (relative
// to the working folder) replaces the page's own name in its folder.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/harness.h"
#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "outputs/html_pages/html_event_overview.h"
#include "outputs/html_pages/html_pages.h"
#include "outputs/html_pages/live_segment_page.h"
#include "outputs/html_pages/styled_index.h"
#include "outputs/html_pages/styled_live.h"
#include "outputs/html_pages/styled_team.h"
#include "outputs/page_pieces/html_page_pieces.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "setup/entries/entry_number_order.h"

namespace {

using skx::harness::EXIT_DONE;
using skx::harness::EXIT_USAGE;
using skx::outputs::HtmlPage;

bool ParseId(const std::string& text, int32_t* value) {
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || number < -1 || number > INT32_MAX) return false;
  *value = static_cast<int32_t>(number);
  return true;
}

struct Kind {
  const char* name;
  bool onDemand;
  HtmlPage page;
};

constexpr Kind kPages[] = {
    {"entries", true, HtmlPage::Entries},
    {"results", true, HtmlPage::Results},
    {"starting-order", true, HtmlPage::StartingOrder},
    {"details", true, HtmlPage::ResultDetails},
    {"officials", true, HtmlPage::Officials},
};

int WritePage(skx::harness::Harness& harness, const std::string& kind, const std::string& section,
              const int32_t ids[3], const std::string& file) {
  const skx::harness::Options& options = harness.options();
  const bool styled = !section.empty();
  auto target = [&](const std::string& own) {
    return file.empty() ? skx::outputs::HtmlExportPath(own) : harness.InWorkdir(file);
  };
  if (kind == "overview") {
    const std::string home =
        skx::os::IniReadString(skx::IniFilePath, "HTML", "EVENT-HOME", "index.htm");
    return skx::outputs::WriteHtmlEventOverview(ids[0], target(home)) == 0
               ? EXIT_DONE
               : harness.Fail("the overview cannot be written");
  }
  if (styled) {
    if (skx::scoring::LoadSegment(ids[0], ids[1], ids[2]) < 0)
      return harness.Fail("the level cannot be loaded");
    const char* name = section.c_str();
    auto path = [&](const std::string& own) {
      return file.empty() ? own : harness.InWorkdir(file);
    };
    int written = -1;
    if (kind == "styled-index") {
      written = skx::outputs::WriteStyledIndexPage(ids[0], name, options.Has("--final-ranking"),
                                                   path(skx::outputs::StyledIndexPagePath(name)));
    } else if (kind == "styled-live") {
      skx::outputs::LiveResultsNotes notes;
      if (options.Has("--person") && !ParseId(options.extra.at("--person"), &notes.currentPersonId))
        return harness.Usage();
      notes.warmUp = options.Has("--warm-up");
      notes.resurfacing = options.Has("--resurfacing");
      notes.next = options.Has("--next");
      written = skx::outputs::WriteLiveResultsPage(name, notes,
                                                   path(skx::outputs::StyledLivePagePath(name)));
    } else if (kind == "styled-team") {
      written = skx::outputs::WriteLiveTeamResultPage(name, true,
                                                      path(skx::outputs::StyledTeamPagePath(name)));
    } else {
      return harness.Usage();
    }
    return written == 0 ? EXIT_DONE : harness.Fail("the page cannot be written");
  }
  if (kind == "entire")
    return skx::outputs::WriteHtmlEntireEvent(ids[0]) == 0
               ? EXIT_DONE
               : harness.Fail("the event's pages cannot be written");
  if (skx::scoring::LoadSegment(ids[0], ids[1], ids[2]) < 0)
    return harness.Fail("the level cannot be loaded");
  if (kind == "live")
    return skx::outputs::WriteLiveSegmentPageTo(
               target(skx::outputs::HtmlPageFileName(HtmlPage::StartingOrder))) == 0
               ? EXIT_DONE
               : harness.Fail("the live page cannot be written");
  for (const Kind& page : kPages)
    if (kind == page.name)
      return skx::outputs::WriteHtmlPage(page.page,
                                         target(skx::outputs::HtmlPageFileName(page.page))) == 0
                 ? EXIT_DONE
                 : harness.Fail("the page cannot be written");
  return harness.Usage();
}

}  // namespace

int main(int argc, char** argv) {
  skx::harness::Harness harness(
      "html-tool",
      "html-tool DATADIR page KIND EVENT CATEGORY SEGMENT [FILE] [--workdir DIR]\n"
      "                 [--set Section.Key=Value] [--switch /Name]\n"
      "       html-tool DATADIR page STYLED SECTION EVENT CATEGORY SEGMENT [FILE] ...\n"
      "                 [--final-ranking] [--person ID] [--warm-up] [--resurfacing] [--next]\n"
      "  KIND: overview, entries, results, starting-order, details, officials, live, entire\n"
      "  STYLED: styled-index, styled-live, styled-team\n");
  const skx::harness::Options& options = harness.options();
  skx::harness::ExtraOptions extra{{"--final-ranking", "--warm-up", "--resurfacing", "--next"},
                                   {"--person"}};
  // The section of a styled page is a text of the INI file; the folder and
  // the page's file are names.
  extra.textArg = [](const std::vector<std::string>& args, size_t index) {
    return index == 3 && args[2].rfind("styled-", 0) == 0;
  };
  if (!harness.Parse(argc, argv, extra) || options.args.size() < 6 || options.args[1] != "page")
    return harness.Usage();
  const std::string kind = options.args[2];
  const bool styled = kind.rfind("styled-", 0) == 0;
  const size_t first = styled ? 4 : 3;
  if (options.args.size() < first + 3 || options.args.size() > first + 4) return harness.Usage();
  const std::string section = styled ? options.args[3] : "";
  int32_t ids[3] = {};
  for (size_t i = 0; i < 3; ++i)
    if (!ParseId(options.args[first + i], &ids[i])) return harness.Usage();
  const std::string file = options.args.size() == first + 4 ? options.args[first + 3] : "";
  harness.ApplyCalculationSwitches();
  if (!harness.SetUpFolders(options.args[0])) return EXIT_USAGE;
  if (const std::string missing = skx::harness::MissingDataFolder(); !missing.empty())
    return harness.Fail(missing);
  skx::scoring::RegisterElementListLoaders();
  int result = EXIT_DONE;
  if (skx::block::AllocateCompetitionBlock() != 0 || skx::store::OpenCfgTable() != 0 ||
      skx::store::OpenDatabase() != 0) {
    result = harness.Fail(skx::harness::DataFolderNotOpened());
  } else {
    skx::setup::RegisterEntryOrderServices();
    result = WritePage(harness, kind, section, ids, file);
  }
  skx::store::CloseDatabase();
  skx::store::CloseCfgTable();
  return result;
}
