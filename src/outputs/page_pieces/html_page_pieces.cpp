/*
 * Supplies the fragments that the HTML pages share, each steered by settings of the [HTML] section
 * that are asked for again on every call. The folder functions settle where a page goes, and an
 * empty path from them makes HtmlPageWriter::Open fail. The Write functions append to a page the
 * caller has opened, head pieces first and footer last, and add nothing while none is open. Names,
 * links and notes are turned into markup text on the way, whereas the two counter settings go out
 * as they stand and may hold tags of their own.
 */
#include "outputs/page_pieces/html_page_pieces.h"

#include <sys/stat.h>

#include <string>

#include "core/localpaths/folder_setting.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/records.h"
#include "core/util/dates.h"
#include "core/util/html_escape.h"
#include "core/util/locale_dates.h"
#include "core/util/setup_lists.h"
#include "core/util/text_copy.h"
#include "core/util/translation.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "setup/names/person_lookups.h"

namespace skx::outputs {

namespace {

constexpr const char* kSection = "HTML";

// Capacity counts a closing null, as for a char buffer: 201 keeps at most 200 bytes of the value
// and 64 keeps 63. It must be at least 1, since 0 would wrap around in the subtraction.
std::string HtmlSetting(const char* key, const char* def, size_t capacity) {
  std::string value = os::IniReadString(IniFilePath, kSection, key, def);
  if (value.size() > capacity - 1) value.resize(capacity - 1);
  return value;
}

const char* Word(const char* english, char language) { return TranslateWord(english, language); }

bool HasDriveLetter(const std::string& path) { return path.size() >= 2 && path[1] == ':'; }

std::string Markup(const std::string& text) { return HtmlMarkupText(text.c_str()); }

}  // namespace

std::string HtmlExportFolder() {
  const FolderSetting setting = ReadFolderSetting(kSection, "DIRECTORY", "", 200);
  // The empty text travels on through HtmlExportPath to HtmlPageWriter::Open, which then fails
  // without logging the same trouble again.
  if (!setting.unusable.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Html: the pages are not written: %s",
               setting.unusable.c_str());
    return {};
  }
  std::string directory = setting.folder;
  if (directory.empty()) return DataFolder;
  if (HasDriveLetter(directory)) {
    // The folder is looked up for each page, so this flag keeps the notice to one per program run,
    // even if DIRECTORY later names another drive.
    static bool told = false;
    if (!told)
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
                 "Html: DIRECTORY %s names a drive; the pages go to the data folder.",
                 directory.c_str());
    told = true;
    return DataFolder;
  }
  // Must come before the test for a leading '/': "\site" becomes "/site" and counts as absolute,
  // while "web\out" becomes "web/out" below the data folder.
  for (char& c : directory)
    if (c == '\\') c = '/';
  const std::string folder = directory[0] == '/' ? directory : os::JoinPath(DataFolder, directory);
  // mkdir runs only when nothing is found at the path. Its failure does not end the function,
  // because the page writer checks the folder itself and reports each page it cannot place there.
  if (!os::FindExistingPath(folder).has_value() &&
      mkdir(os::NativePath(os::ResolvePath(folder)).c_str(), 0777) != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Html: Can not create data directory.");
  return folder;
}

std::string HtmlExportPath(const std::string& name) {
  const std::string folder = HtmlExportFolder();
  // A refused folder is passed on as empty instead of being joined with the name, since an empty
  // path is how the writer recognises the refusal.
  return folder.empty() ? std::string() : os::JoinPath(folder, name);
}

void WriteHtmlDoctype(HtmlPageWriter& page) { page.Write("<!DOCTYPE html>"); }

void WriteEventHomeLink(HtmlPageWriter& page, char language) {
  const std::string home = HtmlSetting("EVENT-HOME", "index.htm", 201);
  page.Write("<p><a href=\"%s\">%s</a></p>\r\n", Markup(home).c_str(),
             Word("Back to Event Page", language));
}

void WriteSiteHomeLinks(HtmlPageWriter& page, char language) {
  const std::string site = HtmlSetting("SITE-HOME", "", 201);
  if (site.empty()) return;
  // Copied because the second Word call is evaluated before Write formats the line; the first word
  // then does not depend on how long a translated text stays valid.
  const std::string back = Word("Back", language);
  page.Write("<p><a href=\"javascript:history.go (-1)\">%s</a> <a href=\"%s\">%s</a></p>\r\n",
             back.c_str(), Markup(site).c_str(), Word("Back to Home Page", language));
}

void WriteHtmlPageFooter(HtmlPageWriter& page, char language) {
  for (const char* key : {"Note1", "Note2", "Note3"}) {
    const std::string note = HtmlSetting(key, "", 200);
    // A value of one character counts as no note, so a note needs at least two. The contact
    // address below follows the same rule.
    if (note.size() > 1) page.Write("<p><a>Note: %s</a></p>\r\n", Markup(note).c_str());
  }
  // This piece opens the paragraph and the next one closes it, so both are written even when the
  // counters are empty. The settings are passed as arguments, never as the format, so a '%' in
  // them stays plain text.
  page.Write("<p>%s\r\n", HtmlSetting("Counter1", "", 201).c_str());
  page.Write("%s</p>\r\n", HtmlSetting("Counter2", "", 201).c_str());
  const std::string mail = HtmlSetting("Contact-Email", "", 201);
  if (mail.size() > 1)
    page.Write("<p><a href='mailto:%s'>%s</a></p>\r\n", Markup(mail).c_str(),
               Word("Contact result service", language));
  char date[15];
  CopyText(date, DateToLocaleText(TodayYmd()));
  const os::LocalTime now = os::NowLocal();
  // The hour has no leading zero but the minute has: five past nine shows as 9:05.
  page.Write("<p> %s: %s  %d:%02d</p>\r\n", Word("Last Update", language), date, now.hour,
             now.minute);
}

// The tests run from weak to strong and the last match stays: gender 'M' with type 'P' goes from
// EEEEEE to 88FFFF and ends at 88FF88. A type other than 'P' or 'D' keeps the gender's colour.
const char* CategoryPageColour(const store::CatRecord& category) {
  const char* colour = "EEEEEE";
  if (category.CAT_GENDER == 'M') colour = "88FFFF";
  if (category.CAT_GENDER == 'F') colour = "FF8888";
  if (category.CAT_TYPE == 'P') colour = "88FF88";
  if (category.CAT_TYPE == 'D') colour = "FFFF88";
  return colour;
}

const char* HtmlEntryNameCell(const store::PctRecord& person, const store::ParRecord& entry,
                              const store::PrfRecord* performance, bool withClubs) {
  // Shared by all calls, so a caller needing two cells at once must copy the first.
  static char cell[HTML_LINE_SIZE];
  const std::string infoDir = HtmlSetting("PARINFODIR", "", 64);
  const std::string regPrefix = HtmlSetting("REGNOPREFIX", "", 64);
  std::string text;
  // The link needs both a folder and a registration number; the plain "<a>" otherwise keeps the
  // closing tag below valid. Only the number is percent-encoded, so slashes in the folder survive:
  // "bios", "p" and "12 3" give bios/p12%203.htm.
  if (!infoDir.empty() && person.PCT_REGNO[0] != '\0')
    text = "<a href=\"" + Markup(infoDir + "/" + regPrefix) +
           Markup(PercentEncodedText(person.PCT_REGNO)) + ".htm\" target=\"_blank\">";
  else
    text = "<a>";
  text.append(HtmlMarkupText(person.PCT_PLNAME)).append("</a>");
  if (withClubs && HtmlShowClubLongName() != 0 && (entry.PAR_CLBID > 0 || entry.PAR_PCLBID > 0))
    text.append("<br />").append(
        HtmlMarkupText(setup::JoinPersonNames(entry.PAR_CLBID, entry.PAR_PCLBID)));
  if (performance != nullptr && performance->PRF_DANCE > 0)
    text.append("<br />").append(HtmlMarkupText(CompulsoryDanceName(performance->PRF_DANCE)));
  return CopyText(cell, text.c_str());
}

// With nothing set, ShowClub and ShowClubLongName are off (0), while ShowNation and
// ShowOfficialDataVideo are on (1).
int HtmlShowClub() { return os::IniReadInt(IniFilePath, kSection, "ShowClub", 0); }
int HtmlShowClubLongName() { return os::IniReadInt(IniFilePath, kSection, "ShowClubLongName", 0); }
int HtmlShowNation() { return os::IniReadInt(IniFilePath, kSection, "ShowNation", 1); }
int HtmlShowOfficialDataVideo() {
  return os::IniReadInt(IniFilePath, kSection, "ShowOfficialDataVideo", 1);
}

}  // namespace skx::outputs
