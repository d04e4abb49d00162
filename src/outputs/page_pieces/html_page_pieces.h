// The pieces every classic HTML page is made of: the export folder, the
// document type, the back links, the footer, the page colour of a category,
// the name cell of an entry and the [HTML] display switches. Words the pages
// show go through the translation table in the event's report language.
#pragma once

#include "outputs/page_pieces/html_page_writer.h"

namespace skx::store {
struct CatRecord;
struct ParRecord;
struct PctRecord;
struct PrfRecord;
}  // namespace skx::store

namespace skx::outputs {

// [HTML] DIRECTORY: empty gives the data folder; a value starting with '/'
// is taken as it stands ('\' read as '/'); anything else is a folder below
// the data folder, except a drive ("D:\site"), which no folder here can be:
// it is logged once and the data folder used. A missing folder is created (one level);
// when that fails it is logged and the path still returned. A name the
// program cannot use, or one of more than 200 letters, is refused naming the
// key (an error says so) and gives an empty text: no other folder stands in.
std::string HtmlExportFolder();

// The file of that name in the export folder; empty when the folder is
// refused.
std::string HtmlExportPath(const std::string& name);

// "<!DOCTYPE html>" without a line end.
void WriteHtmlDoctype(HtmlPageWriter& page);
// The link back to [HTML] EVENT-HOME.
void WriteEventHomeLink(HtmlPageWriter& page, char language);
// "Back" and the link to [HTML] SITE-HOME; nothing when that is empty.
void WriteSiteHomeLinks(HtmlPageWriter& page, char language);
// Notes, counters, the contact address and the time of writing.
void WriteHtmlPageFooter(HtmlPageWriter& page, char language);

// Six hex digits of the page background: men blue, women red, pairs green,
// ice dance yellow, anything else grey (type wins over gender).
const char* CategoryPageColour(const store::CatRecord& category);

// The inner text of a name cell, every stored text escaped for the page:
// the print name in a link to the person's
// page ([HTML] PARINFODIR/REGNOPREFIX + the percent-encoded
// registration number) or in a plain
// "<a>"; with withClubs and [HTML] ShowClubLongName the club names below; the
// compulsory dance of the performance (may be null) below that. Static
// buffer of HTML_LINE_SIZE bytes.
const char* HtmlEntryNameCell(const store::PctRecord& person, const store::ParRecord& entry,
                              const store::PrfRecord* performance, bool withClubs);

int HtmlShowClub();
int HtmlShowClubLongName();
int HtmlShowNation();
int HtmlShowOfficialDataVideo();

}  // namespace skx::outputs
