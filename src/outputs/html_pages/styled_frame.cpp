/*
 * Supplies the frame of the styled pages: settings, folders, page head, coloured boxes, footer and
 * a few cells. WriteStyledPageHead opens the document and one main table, the boxes and empty
 * lines are rows of that table, and WriteStyledPageFooter closes it all, so they must be called in
 * that order. The section argument names the part of the settings file that a page takes its
 * links, pictures and widths from. Texts from settings and records are escaped as they are put
 * into the page.
 */
#include "outputs/html_pages/styled_frame.h"

#include "core/block/competition_block.h"
#include "core/localpaths/folder_setting.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/records.h"
#include "core/util/dates.h"
#include "core/util/html_escape.h"
#include "core/util/locale_dates.h"
#include "core/util/text_copy.h"
#include "core/util/translation.h"
#include "outputs/page_pieces/html_page_pieces.h"
#include "outputs/page_pieces/time_zone_text.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "scoring/segment/category_recalc.h"
#include "setup/names/person_lookups.h"
#include "shared/codes/odf_texts.h"

namespace skx::outputs {

namespace {

// kNarrowPage is compared with the PageWidth setting; kWidestBox is a percentage of the page.
constexpr int kNarrowPage = 700;
constexpr int kWidestBox = 90;
// The site root, the default link of the header picture and of "Back to Home Page".
constexpr const char* kDefaultSiteHome = "/";

std::string Markup(const std::string& text) { return HtmlMarkupText(text.c_str()); }

}  // namespace

// Asks for the value at each call and keeps nothing here.
std::string StyledSetting(const char* section, const char* key, const char* fallback) {
  return os::IniReadString(IniFilePath, section, key, fallback);
}

int StyledSettingInt(const char* section, const char* key, int fallback) {
  return os::IniReadInt(IniFilePath, section, key, fallback);
}

// An empty result means the pages must not be written, and the reason has been logged. An empty
// setting is a different case: it stands for the data folder itself.
std::string StyledSectionFolder(const char* section) {
  const FolderSetting setting = ReadFolderSetting(section, "DIRECTORY", "", std::string::npos);
  if (!setting.unusable.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Html: the pages are not written: %s",
               setting.unusable.c_str());
    return {};
  }
  std::string directory = setting.folder;
  // Changed before joining, so a setting such as pages\live is used as pages/live.
  for (char& c : directory)
    if (c == '\\') c = '/';
  return directory.empty() ? std::string(DataFolder) : os::JoinPath(DataFolder, directory);
}

std::string StyledSectionPath(const char* section, const std::string& name) {
  const std::string folder = StyledSectionFolder(section);
  // The refusal is passed on as an empty path. Joining the name to an empty folder would hide it
  // from the caller.
  return folder.empty() ? std::string() : os::JoinPath(folder, name);
}

// The later tests win, so the type outranks the gender: type 'P' with gender 'M' gives Green, not
// Blue. No category, or no match, gives White.
const char* CategoryStyleClass(const store::CatRecord* category) {
  if (category == nullptr) return "White";
  const char* colour = "White";
  if (category->CAT_GENDER == 'M') colour = "Blue";
  if (category->CAT_GENDER == 'F') colour = "Red";
  if (category->CAT_TYPE == 'P') colour = "Green";
  if (category->CAT_TYPE == 'D') colour = "Yellow";
  return colour;
}

// The height is only part of the class name, such as EmptyLine14; the style sheet decides what it
// looks like. It is a table row, so the main table must be open and no box may be half written.
void WriteStyledEmptyLine(HtmlPageWriter& page, int height) {
  page.Write("<tr class=\"EmptyLine%d\"><td>%s</td></tr>\r\n", height, "&nbsp;");
}

// Leaves the body and the main table open for the rows that follow. withSegment has an effect only
// together with withCategory.
void WriteStyledPageHead(HtmlPageWriter& page, const char* section, bool withCategory,
                         bool withSegment, bool refresh) {
  // The section can give the event another name for its pages; the stored name is the fallback.
  const std::string name =
      Markup(StyledSetting(section, "EventName", block::LoadedEvent->EVT_NAME));
  page.Write("<html><head>\r\n");
  if (withCategory)
    page.Write("<title>%s - %s</title>\r\n", name.c_str(),
               Markup(block::LoadedCategory->CAT_NAME).c_str());
  else
    page.Write("<title>%s</title>\r\n", name.c_str());
  // Two links to style sheets, one for the screen and one for print, told apart by the first
  // letter of the medium.
  for (const char* media : {"screen", "print"})
    page.Write("<link href=\"%s\" rel=\"stylesheet\" type=\"text/css\" media=\"%s\">\r\n",
               Markup(std::string(media)[0] == 's'
                          ? StyledSetting(section, "StyleSheet", "../Styles.css")
                          : StyledSetting(section, "StyleSheetPrint", "../Print.css"))
                   .c_str(),
               media);
  page.Write("<link rel=\"shortcut icon\" type=\"image/png\" href=\"%s\">\r\n",
             Markup(StyledSetting(section, "Favicon", "../favicon.png")).c_str());
  if (refresh)
    page.Write("<meta Http-Equiv=\"refresh\" Content=\"%d\"> \r\n",
               StyledSettingInt(section, "Refresh", 30));
  page.Write("</head>\r\n");
  page.Write("<body class=\"PageBody\">\r\n");
  // These addresses start at the server root, so they do not depend on the folder the page lies
  // in.
  page.Write("<script src=\"/results/jquery.js\" type=\"text/javascript\"></script>\r\n");
  page.Write("<script src=\"/results/default.js\" type=\"text/javascript\"></script>\r\n");
  page.Write("<table class=\"MainTab\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\r\n");
  // Shown when the setting is missing or 1; another number leaves the picture out.
  if (StyledSettingInt(section, "EventPicture", 1) == 1)
    page.Write("<tr><td><a href=\"%s\"><img src=\"%s\" border=\"0\"></a></td></tr>\r\n",
               Markup(StyledSetting(section, "SITE-HOME", kDefaultSiteHome)).c_str(),
               Markup(StyledSetting(section, "HeaderPicture", "evt_header.jpg")).c_str());
  WriteStyledEmptyLine(page, 14);
  // Without a category the head ends here, before the category and segment pointers are followed,
  // so an event-wide page needs only the event.
  if (!withCategory) return;
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  page.Write("<tr class=\"caption2\"><td>%s", Markup(category.CAT_NAME).c_str());
  if (withSegment) {
    // In this kind of team event the discipline goes between the two names, giving category -
    // discipline - segment.
    if (scoring::EventTeamCompetitionType() == 'B' && category.TEC_ID > 0)
      page.Write(" - %s - %s", feeds::GetDisciplineName(category.CAT_TYPE, category.CAT_GENDER),
                 Markup(segment.SCP_NAME).c_str());
    else
      page.Write(" - %s", Markup(segment.SCP_NAME).c_str());
  }
  page.Write("</td></tr>\r\n");
  // The second name gets a caption row of its own, and no blank row is left when it is empty.
  if (withSegment && segment.SCP_NAMD[0] != '\0') {
    page.Write("<tr class=\"EmptyLine14\"><td> %s </td></tr>\r\n", "&nbsp;");
    page.Write("<tr class=\"caption3\"><td>%s</td></tr>\r\n", Markup(segment.SCP_NAMD).c_str());
  }
}

// Builds a table inside a one-cell table. The outer one carries the colour, which shows through
// the spacing as the frame lines. The caller writes rows into the inner table and must end with
// CloseStyledBox.
void OpenStyledBox(HtmlPageWriter& page, const char* section, int width, const char* colour) {
  if (StyledSettingInt(section, "PageWidth", 800) < kNarrowPage) {
    // On a page narrower than 700 a box takes a seventh more, up to 90 percent: 70 becomes 70 + 10
    // = 80, while 85 would become 97 and is cut to 90.
    width += width / 7;
    if (width > kWidestBox) width = kWidestBox;
  }
  page.Write("<tr><td>\r\n");
  page.Write(
      "<table width=\"%d%%\" border=\"0\" align=\"center\" cellpadding=\"0\" cellspacing=\"1\" "
      "bgcolor=\"#%s\">\r\n",
      width, colour);
  page.Write("<tr><td>\r\n");
  page.Write("<table width=\"100%%\" align=\"center\" border=\"0\" cellspacing=\"1\">\r\n");
}

// Closes the inner table, then the outer one, in the reverse order of OpenStyledBox. The main
// table stays open, so further rows or boxes can follow.
void CloseStyledBox(HtmlPageWriter& page) {
  page.Write("</table>\r\n");
  page.Write("</td></tr>\r\n");
  page.Write("</table>\r\n");
  page.Write("</td></tr>\r\n");
}

// Must be the last call for a page, as it ends the main table, the body and the document. The
// notes, the site link and the mail link depend on the settings; the event and back links are
// written regardless.
void WriteStyledPageFooter(HtmlPageWriter& page, char language, const char* section,
                           bool withUpdateTime) {
  auto word = [language](const char* english) {
    return std::string(TranslateWord(english, language));
  };
  const std::string note1 = StyledSetting(section, "Note1", "");
  if (!note1.empty()) {
    WriteStyledEmptyLine(page, 14);
    page.Write("<tr class=\"Note1\"><td>Note: %s</td></tr>\r\n", Markup(note1).c_str());
  }
  const std::string note2 = StyledSetting(section, "Note2", "");
  // A second note of a single character counts as none, while the first note appears from one
  // character on.
  if (note2.size() > 1) {
    WriteStyledEmptyLine(page, 14);
    page.Write("<tr class=\"Note1\"><td>Note: %s</td></tr>\r\n", Markup(note2).c_str());
  }
  WriteStyledEmptyLine(page, 22);
  page.Write("<tr class=\"Link\"><td>");
  const std::string gap = " &nbsp; &nbsp; ";
  page.Write("<a href=\"%s\">%s</a>",
             Markup(StyledSetting(section, "EVENT-HOME", "index.htm")).c_str(),
             word("Back to Event Page").c_str());
  page.Write("%s<a href=\"javascript:history.go (-1)\">%s</a>", gap.c_str(), word("Back").c_str());
  const std::string site = StyledSetting(section, "SITE-HOME", kDefaultSiteHome);
  // Missing falls back to the site root; only a value read as empty removes the link.
  if (!site.empty())
    page.Write("%s<a href=\"%s\">%s</a>", gap.c_str(), Markup(site).c_str(),
               word("Back to Home Page").c_str());
  page.Write(" %s %s %s %s %s %s %s", "&nbsp;", "&nbsp;", "&nbsp;", "&nbsp;", "&nbsp;", "&nbsp;",
             "&nbsp;");
  const std::string mail = StyledSetting(section, "Contact-Email", "");
  // Needs both the switch, which is on by default, and an address, so no mail link without a
  // target is written.
  if (StyledSettingInt(section, "contact", 1) == 1 && !mail.empty())
    page.Write("<a href='mailto:%s'>%s</a>", Markup(mail).c_str(),
               word("Contact result service").c_str());
  page.Write("</td></tr>\r\n");
  page.Write("<tr class=\"EmptyLine10\"><td> %s </td></tr>\r\n", "&nbsp;");
  page.Write("<tr class=\"LastLine\"><td>");
  if (withUpdateTime) {
    char date[15];
    CopyText(date, DateToLocaleText(TodayYmd()));
    const os::LocalTime now = os::NowLocal();
    // The minutes are padded to two digits and the hours are not, as in 9:05.
    page.Write("%s: %s  %d:%.02d (UTC %s) <br /> ", word("Last Update").c_str(), date, now.hour,
               now.minute, FormatTimeZoneOffset());
  }
  page.Write("</td></tr>\r\n");
  page.Write("</table>\r\n</body>\r\n</html>\r\n");
}

// The flag file is named after at most five characters of the nation, while the text beside it
// shows the nation in full. Line and colour join into the class name: 1 and Blue give Line1Blue.
std::string StyledFlagCell(const char* nation, int line, const char* colour) {
  // Static, so the folder is read at the first call and kept until the program ends; a changed
  // setting shows only after a restart.
  static const std::string flags = StyledSetting("HTML1", "FlagDir", "../flags");
  std::string code(nation);
  if (code.size() > 5) code.resize(5);
  return "<table><tr class=\"Line" + std::to_string(line) + colour + "\"><td><img src=\"" +
         Markup(flags) + "/" + Markup(code) + ".GIF\"></td><td></td><td>" + Markup(nation) +
         "</td></tr></table>";
}

// Returns finished markup, which the caller must not escape again.
std::string StyledEntryName(const store::PctRecord& person, const store::ParRecord& entry,
                            bool withClubs) {
  const std::string infoDir = StyledSetting("HTML", "PARINFODIR", "");
  const std::string prefix = StyledSetting("HTML", "REGNOPREFIX", "");
  // The registration number names the information page, with PCT_EXTDT as the substitute when it
  // is empty; either is cut to 34 characters.
  std::string page = person.PCT_REGNO[0] != '\0' ? person.PCT_REGNO : person.PCT_EXTDT;
  if (page.size() > 34) page.resize(34);
  std::string text;
  // A link needs both the folder and a page name. The name is percent-encoded for the address
  // first and then escaped for the attribute. Otherwise a bare anchor is opened, so the closing
  // tag below fits both cases.
  if (!infoDir.empty() && !page.empty())
    text = "<a href=\"" + Markup(infoDir + "/" + prefix) +
           Markup(PercentEncodedText(page.c_str())) + ".htm\" target=\"_blank\">";
  else
    text = "<a>";
  text += HtmlMarkupText(person.PCT_PLNAME) + "</a>";
  // The club line needs the caller's wish, the setting and at least one positive club id, so no
  // empty line follows the name.
  if (withClubs && StyledSettingInt("HTML", "ShowClubLongName", 0) != 0 &&
      (entry.PAR_CLBID > 0 || entry.PAR_PCLBID > 0))
    text += "<br />" + HtmlMarkupText(setup::JoinPersonNames(entry.PAR_CLBID, entry.PAR_PCLBID));
  return text;
}

}  // namespace skx::outputs
