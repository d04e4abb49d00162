/*
 * Builds one HTML page in a single pass: head, event captions, an optional team standing, a table
 * of segments with links, and a time schedule. The event, its segments and its schedule are read
 * first, and the output file is opened after that. The segment table detects changes of team
 * competition and category between neighbouring rows to place its heading rows, so the order of
 * the segments matters. The team standing alone relies on the competition loaded in the block; the
 * rest comes from the store by event number. Boxes must be closed before the next part begins, and
 * the footer comes last.
 */
#include "outputs/html_pages/styled_index.h"

#include <cstring>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/dates.h"
#include "core/util/html_escape.h"
#include "core/util/locale_dates.h"
#include "core/util/times.h"
#include "core/util/translation.h"
#include "outputs/html_pages/event_rows.h"
#include "outputs/html_pages/styled_frame.h"
#include "outputs/html_pages/styled_team.h"
#include "outputs/page_pieces/html_page_writer.h"
#include "outputs/page_pieces/level_file_prefix.h"
#include "outputs/page_pieces/time_zone_text.h"
#include "platform/os/paths.h"
#include "scoring/segment/category_recalc.h"
#include "setup/schedule/schedule_texts.h"
#include "shared/codes/odf_texts.h"

namespace skx::outputs {

namespace {

constexpr const char* kBoxColour = "606060";
// One character per EVT_TYPE value. WritePdfCell searches this text for the type of the event, so
// the order of the characters has no meaning.
constexpr const char* kTimeSchedulePdfEvents = "WEFJOT12";

// The escaped text comes back by value. Its c_str() may be passed straight to a Write call,
// because the temporary lives until that call has ended, but the pointer must not be kept longer.
std::string Markup(const char* text) { return HtmlMarkupText(text); }

// Gives a blank for a category outside a team competition and also when the record cannot be read.
// The blank matches neither the 'B' nor the 'E' tests of the caller, which then takes the branches
// for other types.
char TeamTypeOf(int32_t teamCompetition) {
  store::TecRecord team{};
  if (teamCompetition <= 0 || store::TecAccess(teamCompetition, store::ACCESS_READ, &team) != 0)
    return ' ';
  return team.TEC_TYPE;
}

// Leaves the body and the MainTab table open, so what is written afterwards has to be rows of that
// table.
void WriteHead(HtmlPageWriter& page, const char* section, const store::EvtRecord& event) {
  // The EventName setting replaces the name in the title only; the description and keywords below
  // keep the name stored with the event.
  const std::string name =
      HtmlMarkupText(StyledSetting(section, "EventName", event.EVT_NAME).c_str());
  const int year = YearOfDate(event.EVT_BEGDAT);
  page.Write("<html><head><title>%s</title>\r\n", name.c_str());
  page.Write("<meta name=\"description\" content=\"Event results for %s %d.\">\r\n",
             Markup(event.EVT_NAME).c_str(), year);
  page.Write(
      "<meta name=\"keywords\" content=\"QEV, figure, skating, ice, skate, jump, spin, step, "
      "competition, result, score, ladies, women, men, pairs, dance, %s, %d\">\r\n",
      Markup(event.EVT_NAME).c_str(), year);
  page.Write("<meta name=\"generator\" content=\"QEVSkorix %s\">\r\n",
             Markup(ProductVersionText).c_str());
  page.Write("<meta Http-Equiv=\"refresh\" Content=\"%d\"> \r\n",
             StyledSettingInt(section, "Refresh", 30));
  page.Write("<link href=\"%s\" rel=\"stylesheet\" type=\"text/css\" media=\"screen\">\r\n",
             HtmlMarkupText(StyledSetting(section, "StyleSheet", "../Styles.css").c_str()).c_str());
  page.Write(
      "<link href=\"%s\" rel=\"stylesheet\" type=\"text/css\" media=\"print\">\r\n",
      HtmlMarkupText(StyledSetting(section, "StyleSheetPrint", "../Print.css").c_str()).c_str());
  page.Write("<link rel=\"shortcut icon\" type=\"image/png\" href=\"%s\">\r\n",
             HtmlMarkupText(StyledSetting(section, "Favicon", "../favicon.png").c_str()).c_str());
  page.Write("</head>\r\n");
  page.Write("<body class=\"PageBody\">\r\n");
  page.Write("<script src=\"/results/jquery.js\" type=\"text/javascript\"></script>\r\n");
  page.Write("<script src=\"/results/default.js\" type=\"text/javascript\"></script>\r\n");
  page.Write("<table class=\"MainTab\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\r\n");
  // The picture row is written by default; a value other than 1 leaves it out. The picture links
  // to the SITE-HOME setting.
  if (StyledSettingInt(section, "EventPicture", 1) == 1)
    page.Write(
        "<tr><td><a href=\"%s\"><img src=\"%s\" border=\"0\"></a></td></tr>\r\n",
        HtmlMarkupText(StyledSetting(section, "SITE-HOME", "/").c_str()).c_str(),
        HtmlMarkupText(StyledSetting(section, "HeaderPicture", "evt_header.jpg").c_str()).c_str());
}

// Writes exactly one cell whichever branch is taken, so the row keeps its fifth column under the
// Reports heading.
void WritePdfCell(HtmlPageWriter& page, const store::EvtRecord& event, const SegmentRow& row,
                  char language) {
  const std::string prefix =
      HtmlMarkupText(BuildLevelFilePrefix(event, row.category, row.segment, 'S'));
  // The test for '\0' is needed because strchr also finds the terminator of the list: without it
  // an event with no type would count as one of the listed types.
  const bool scheduleEvent =
      event.EVT_TYPE != '\0' && std::strchr(kTimeSchedulePdfEvents, event.EVT_TYPE) != nullptr;
  page.Write("<td>");
  if (row.segment.SCP_STAT == 'B' && scheduleEvent)
    page.Write("<a href=%sTimeSchedule.pdf target=\"_blank\">%s%s(pdf)</a>", prefix.c_str(),
               TranslateWord("Time Schedule", language), "&nbsp;");
  else
    page.Write("%s%s(pdf)",
               TranslateWord(scheduleEvent ? "Time Schedule" : "Judges Scores", language),
               "&nbsp;");
  page.Write("</td>");
}

// The standing of a type "E" team event, under the segment being run or,
// with finalRanking, as the ranking after the last decided segment.
void WriteTeamEventStanding(HtmlPageWriter& page, const char* section, int32_t eventId,
                            bool finalRanking, char language) {
  std::string caption;
  // CurrentSegment is dereferenced here and in the last branch, so a segment must be loaded before
  // this is called with a type "E" event. Only the final ranking compares it with the last
  // scheduled one.
  if (finalRanking && block::CurrentSegment->SCP_ID == setup::LastScheduledSegment(eventId)) {
    caption = TranslateWord("Final Ranking", language);
  } else if (finalRanking) {
    // When there is no such text the caption is empty, but its row is still written and the
    // spacing stays the same.
    caption = HtmlMarkupText(setup::AfterSegmentTextIn(eventId, language).value_or("").c_str());
  } else {
    // Category and segment names are escaped one by one; the translated words around them go in as
    // they are.
    caption = std::string(TranslateWord("Current Segment Running", language)) + ": " +
              Markup(block::LoadedCategory->CAT_NAME) + " - " +
              Markup(block::CurrentSegment->SCP_NAME);
  }
  WriteStyledEmptyLine(page, 22);
  page.Write("<tr class=\"caption3\"><td>%s</td></tr>\r\n", caption.c_str());
  WriteStyledEmptyLine(page, 14);
  WriteTeamStanding(page, section, 'E', language);
  WriteStyledEmptyLine(page, 22);
}

}  // namespace

// The file name is read from HTML1 whatever the section, while the folder follows the section. Two
// sections therefore share one file name in their own folders.
std::string StyledIndexPagePath(const char* section) {
  return StyledSectionPath(section, StyledSetting("HTML1", "EVENT-HOME", "index.htm"));
}

// The reads come before page.Open, so an unknown event or a missing index returns -1 without
// touching the file at path.
int WriteStyledIndexPage(int32_t eventId, const char* section, bool finalRanking,
                         const std::string& path) {
  store::EvtRecord event{};
  if (store::EvtAccess(eventId, store::ACCESS_READ, &event) != 0) return -1;
  std::vector<SegmentRow> segments;
  std::vector<store::TimRecord> schedule;
  if (!EventSegments(eventId, &segments) || !EventScheduleRows(eventId, &schedule)) return -1;
  const char language = event.EVT_PLANG;
  // Returns a copy of the translated word. Several words are used in one Write call below, and
  // separate strings keep them independent of how long the returned pointer stays valid.
  auto word = [language](const char* english) {
    return std::string(TranslateWord(english, language));
  };
  // Adds a fifth column to the segment table. The heading and the row kinds below test this flag
  // separately, so a new kind of row has to add its cell too.
  const bool listPdf = StyledSettingInt("HTML", "ListPdf", 0) == 1;
  HtmlPageWriter page;
  if (!page.Open(path)) return -1;
  WriteHead(page, section, event);

  WriteStyledEmptyLine(page, 22);
  // The text is a printf-style format, so a literal percent sign is doubled.
  page.Write("<tr><td><table width=\"100%%\" border=\"0\"><tr>");
  page.Write(
      "<td class=\"caption3\" width=\"50%%\">%s</td><td class=\"caption3\" width=\"50%%\">%s</td>",
      Markup(event.EVT_PLACE).c_str(), Markup(event.EVT_R1NAM).c_str());
  page.Write("</tr></table></td></tr>\r\n");
  WriteStyledEmptyLine(page, 14);
  // The row is split over two calls, one date each, so the text of the first date is already used
  // when the second is converted.
  page.Write("<tr class=\"caption3\"><td>%s - ", DateToLocaleText(event.EVT_BEGDAT));
  page.Write("%s</td></tr>\r\n", DateToLocaleText(event.EVT_ENDDAT));
  WriteStyledEmptyLine(page, 22);
  // Off unless the setting is 1, and dropped once the event has status 'E'. The protocol button
  // below needs that same status, so the two are not shown together.
  if (StyledSettingInt("HTML", "UploadNote", 0) == 1 && event.EVT_STAT != 'E') {
    page.Write("<tr class=\"caption3\"><td> %s </td></tr>\r\n",
               word("Please note that the website is only updated at the end of the competition "
                    "day.")
                   .c_str());
    WriteStyledEmptyLine(page, 22);
  }
  if (StyledSettingInt("HTML", "ProtocolLink", 1) == 1 && event.EVT_STAT == 'E') {
    // The prefix is wanted for the event as a whole (level 'E'), so zeroed category and segment
    // records fill the other two parameters.
    store::CatRecord noCategory{};
    store::ScpRecord noSegment{};
    page.Write(
        "<tr class=\"caption3\"><td><form action=\"%sprotocol.pdf\" method=\"link\"><input "
        "type=\"submit\" value=\"Download Event protocol\"></form></td></tr>\r\n",
        HtmlMarkupText(BuildLevelFilePrefix(event, noCategory, noSegment, 'E')).c_str());
    WriteStyledEmptyLine(page, 22);
  }
  // Both conditions look at loaded data: the team competition must be of type "E" and its teams
  // must have places, otherwise the page goes straight on to the segment table.
  if (scoring::EventTeamCompetitionType() == 'E' && LoadedTeamsHavePlace())
    WriteTeamEventStanding(page, section, eventId, finalRanking, language);

  OpenStyledBox(page, section, 80, kBoxColour);
  page.Write("<tr class=\"TabHeadWhite\"><th>%s</th><th>%s</th><th>%s</th><th>%s</th>",
             word("Category").c_str(), word("Segment").c_str(), "&nbsp;", "&nbsp;");
  if (listPdf) page.Write("<th>%s</th>", word("Reports").c_str());
  page.Write("</tr>\r\n");
  // These remember the previous row. With categories 3, 3, 4 a category heading is considered
  // before the first and the third segment. The start values differ from real numbers, so the
  // first row counts as a change.
  int32_t previousCategory = -1, previousTeam = 0;
  for (const SegmentRow& row : segments) {
    const store::CatRecord& category = row.category;
    const char teamType = TeamTypeOf(category.TEC_ID);
    const char* colour = CategoryStyleClass(&category);
    // One heading row per run of segments of the same team competition. A category without one
    // sets previousTeam back to its own value, so if segments run team 5, none, team 5, the
    // heading for 5 is written twice.
    if (category.TEC_ID > 0 && category.TEC_ID != previousTeam) {
      // The number is padded to three digits: team competition 7 links to TEC007RS.HTM. For type
      // "E" the link text stays empty.
      page.Write(
          "<tr class=\"Line1%s\"><td>%s</td><td>%s</td><td class=\"CellLeft\"><a "
          "href=TeamEntries.pdf target=\"_blank\"> %s%s(pdf) </a></td><td class=\"CellLeft\"><a "
          "href=TEC%3.3dRS.HTM> %s </a></td>",
          "White", teamType == 'B' ? word("Mixed NOC Team").c_str() : "&nbsp;", "&nbsp;",
          word("Team Entries").c_str(), "&nbsp;", category.TEC_ID,
          teamType == 'E' ? "" : word("Team Standing").c_str());
      if (listPdf) page.Write("<td>%s</td>", "&nbsp;");
      page.Write("</tr>\r\n");
    }
    previousTeam = category.TEC_ID;
    if (category.CAT_ID != previousCategory) {
      previousCategory = category.CAT_ID;
      // A category on its own links to its entries and result pages. In a team competition other
      // than type "B" the row has no links, and in type "B" no category row is written.
      if (category.TEC_ID <= 0) {
        page.Write(
            "<tr class=\"Line1%s\"><td class=\"CellLeft\">%s</td><td></td><td "
            "class=\"CellLeft\"><a href=CAT%3.3dEN.HTM> %s </a></td><td class=\"CellLeft\"><a "
            "href=CAT%3.3dRS.HTM> %s </a></td>",
            colour, Markup(category.CAT_NAME).c_str(), category.CAT_ID, word("Entries").c_str(),
            category.CAT_ID, word("Result").c_str());
      } else if (teamType != 'B') {
        // For type "E" the name is left out here and shown in the segment rows instead, where the
        // category type allows it.
        page.Write(
            "<tr class=\"Line1%s\"><td class=\"CellLeft\">%s</td><td></td><td "
            "class=\"CellLeft\"></td><td class=\"CellLeft\"></td>",
            colour, teamType == 'E' ? "" : Markup(category.CAT_NAME).c_str());
      }
      // Must be true exactly when one of the two branches above opened a row. A type "B" category
      // opened none, so an end tag here would have nothing to close.
      if (category.TEC_ID <= 0 || teamType != 'B') {
        if (listPdf) page.Write("<td>%s</td>", "&nbsp;");
        page.Write("</tr>\r\n");
      }
    }
    // Text of the first cell: the category name for type "E" with category type 'S', the
    // discipline name for type "B", and otherwise empty because the category row above already
    // names it.
    std::string first;
    if (teamType == 'E' && category.CAT_TYPE == 'S')
      first = Markup(category.CAT_NAME);
    else if (teamType == 'B')
      first = feeds::GetDisciplineName(category.CAT_TYPE, category.CAT_GENDER);
    // Segment 12 links to SEG012OF.HTM and SEG012.HTM. The second name is the one
    // StyledLivePagePath builds, so both formats have to change together.
    page.Write(
        "<tr class=\"Line1%s\"><td class=\"CellLeft\" %s>%s</td><td class=\"CellLeft\">%s</td><td "
        "class=\"CellLeft\"><a href=SEG%3.3dOF.HTM>%s</a></td><td class=\"CellLeft\"><a "
        "href=SEG%3.3d.HTM> %s / %s </a></td>",
        colour, teamType == 'B' ? "" : "valign=\"top\"", first.c_str(),
        Markup(row.segment.SCP_NAME).c_str(), row.segment.SCP_ID, word("Panel of Judges").c_str(),
        row.segment.SCP_ID, word("Starting Order").c_str(),
        word("Detailed Classification").c_str());
    if (listPdf) WritePdfCell(page, event, row, language);
    page.Write("</tr>\r\n");
  }
  CloseStyledBox(page);

  WriteStyledEmptyLine(page, 22);
  page.Write("<tr class=\"caption3\"><td>%s</td></tr>\r\n", word("Time Schedule").c_str());
  page.Write("<tr class=\"caption5\"><td>%s%s, UTC %s%s</td></tr>\r\n", "(",
             word("Local Time").c_str(), FormatTimeZoneOffset(), ")");
  WriteStyledEmptyLine(page, 14);
  OpenStyledBox(page, section, 70, kBoxColour);
  page.Write("<tr class=\"TabHeadWhite\"><th>%s</th><th>%s</th><th>%s</th><th>%s</th></tr>\r\n",
             word("Date").c_str(), word("Time").c_str(), word("Category").c_str(),
             word("Segment").c_str());
  // A date row is written whenever the date differs from the row before. One heading per day
  // therefore depends on the schedule rows being sorted by date.
  std::string previousDate;
  for (const store::TimRecord& row : schedule) {
    // The two reads below are not checked, so a failed read does not drop the schedule row. The
    // records start zeroed for that case.
    store::ScpRecord segment{};
    store::CatRecord category{};
    (void)store::ScpAccess(row.SCP_ID, store::ACCESS_READ, &segment);
    (void)store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category);
    if (previousDate != row.TIM_DATE) {
      previousDate = row.TIM_DATE;
      page.Write("<tr class=\"TabHeadWhite\"><td>%s</td><td> </td><td> </td><td> </td></tr>\r\n",
                 DateToLocaleText(row.TIM_DATE));
    }
    std::string name = Markup(segment.SCP_NAME);
    // A name given in the schedule row is added to the segment name: "Short Program" with "Part 1"
    // becomes "Short Program - Part 1".
    if (row.TIM_NAME[0] != '\0') name += " - " + Markup(row.TIM_NAME);
    page.Write(
        "<tr class=\"Line1%s\"><td></td><td class=\"CellLeft\">%s</td><td "
        "class=\"CellLeft\">%s</td><td class=\"CellLeft\"><a "
        "href=SEG%3.3d.HTM>%s</a></td></tr>\r\n",
        CategoryStyleClass(&category), SecondsToHms(row.TIM_BEGTIM),
        Markup(category.CAT_NAME).c_str(), row.SCP_ID, name.c_str());
  }
  CloseStyledBox(page);
  WriteStyledPageFooter(page, language, section, false);
  // Write calls are not checked one by one; the result of Close decides between success and -1.
  return page.Close() ? 0 : -1;
}

}  // namespace skx::outputs
