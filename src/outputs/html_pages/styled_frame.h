// The frame of the styled pages of a page section ("Html1", "Html2": one
// web site each): head with style sheets and header picture, the boxes the
// tables sit in, the footer, the flag cell and the colour word of a
// category. Settings come from the section, read at the moment of use.
#pragma once

#include <string>

#include "outputs/page_pieces/html_page_writer.h"

namespace skx::store {
struct CatRecord;
struct ParRecord;
struct PctRecord;
}  // namespace skx::store

namespace skx::outputs {

// The section's folder: the data folder and [S] DIRECTORY below it. A name
// the program cannot use is refused naming the key (an error says so) and
// gives an empty text: no other folder stands in.
std::string StyledSectionFolder(const char* section);

// The file of that name in the section's folder; empty when the folder is
// refused.
std::string StyledSectionPath(const char* section, const std::string& name);
std::string StyledSetting(const char* section, const char* key, const char* fallback);
int StyledSettingInt(const char* section, const char* key, int fallback);

// "White" by default (and without a category); men "Blue", women "Red",
// pairs "Green", ice dance "Yellow" (the type wins over the gender).
const char* CategoryStyleClass(const store::CatRecord* category);

void WriteStyledPageHead(HtmlPageWriter& page, const char* section, bool withCategory,
                         bool withSegment, bool refresh);
// A box of width percent (widened by a seventh, at most 90, when [S]
// PageWidth is below 700) with a border of that colour.
void OpenStyledBox(HtmlPageWriter& page, const char* section, int width, const char* colour);
void CloseStyledBox(HtmlPageWriter& page);
void WriteStyledPageFooter(HtmlPageWriter& page, char language, const char* section,
                           bool withUpdateTime);
// One "EmptyLineNN" row.
void WriteStyledEmptyLine(HtmlPageWriter& page, int height);

std::string StyledFlagCell(const char* nation, int line, const char* colour);
std::string StyledEntryName(const store::PctRecord& person, const store::ParRecord& entry,
                            bool withClubs);

}  // namespace skx::outputs
