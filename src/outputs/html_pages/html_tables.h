// The tables the classic pages of a category or segment share: the overall
// standings, the starting-order header, the segment result header and rows,
// the starting order of those still to skate and the legend. They read the
// loaded competition; every stored text is escaped for the page.
#pragma once

#include <string>

#include "outputs/page_pieces/html_page_writer.h"

namespace skx::store {
struct ParRecord;
struct PctRecord;
struct PrfRecord;
}  // namespace skx::store

namespace skx::outputs {

// The [HTML] column switches of one page.
struct HtmlColumns {
  bool club = false;
  bool nation = true;
};
HtmlColumns ReadHtmlColumns();

// A stored text for a cell; "&nbsp;" when it is empty.
std::string HtmlCell(const char* text);
// A stored text for a title or caption, escaped.
std::string HtmlTitle(const char* text);

// The report language of the loaded event.
char LoadedPageLanguage();
// The name of the loaded segment's pattern dance, escaped ("" for none).
std::string LoadedDanceName();
// True when the loaded segment is not the first of its category nor a
// qualification: its pages show the standings after the earlier segments.
bool LoadedSegmentHasStandings();

void WriteStandingsHeader(HtmlPageWriter& page, const HtmlColumns& columns);
void WriteStandingsRow(HtmlPageWriter& page, int slot, const HtmlColumns& columns);

void WriteStartListHeader(HtmlPageWriter& page, const HtmlColumns& columns);
// The row that opens a warm-up group, with as many cells as that header.
void WriteWarmUpGroupRow(HtmlPageWriter& page, int group, const HtmlColumns& columns);

void WriteLiveResultHeader(HtmlPageWriter& page, const HtmlColumns& columns);
// One scored performance. The deduction cell sums the deduction slots with
// the segment's factors, or, with useTotal, shows the total the calculation
// keeps with the performance.
void WriteResultRow(HtmlPageWriter& page, int slot, const HtmlColumns& columns, bool useTotal);

// Those with a start number, active and not yet scored, in starting order,
// under the caption "Starting Order"; nothing when there is none.
void WriteRemainingStartingOrder(HtmlPageWriter& page, const HtmlColumns& columns);

void WriteLegend(HtmlPageWriter& page);

// True when a loaded performance has points.
bool LoadedSegmentScored();

}  // namespace skx::outputs
