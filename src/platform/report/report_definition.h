// A report definition as its file describes it: page, data, formulas, sort
// keys, groups and bands of elements. Lengths are millimetres. The file
// format is documented in reports/README.md.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/formula.h"
#include "platform/report/report_data.h"

namespace skx::report {

enum class Align { kLeft, kCenter, kRight };

// The pinned fonts a report may use (fonts-dejavu-core).
enum class FontFamily { kSans, kSerif, kMono, kCondensed };

struct FontSpec {
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
  FontFamily family = FontFamily::kSans;
};

struct Element {
  enum class Kind { kText, kField, kLine, kBox, kImage, kPageNumber, kCrossTab };
  Kind kind = Kind::kText;
  double x = 0, y = 0, w = 0, h = 0;  // a line runs from (x, y) to (x + w, y + h)
  std::string text;                   // kText; kPageNumber: the pattern with {n} and {m}
  Formula value;                      // kField
  std::string picture;                // kField: printf picture of a number, e.g. "%.2f"
  double divide = 1;                  // kField: a number is divided by this first
  bool blankZero = false;             // kField: a number 0 prints nothing
  bool wrap = false;  // kText, kField: lines wrap in the width, the band grows to hold them
  std::string image;  // kImage: path beside the definition file
  // kImage chosen by a field: the value names the file FOLDER/VALUE EXTENSION
  // of the working folder (value a plain name: letters, digits, - and _).
  std::string imageFolder, imageExtension;
  // kCrossTab: one line (h high) per value of rows, one column (columnWidth
  // wide, after the first of firstWidth) per value of columns; each cell the
  // sum of value (or the count of rows where it has one) over the scope's
  // rows; value's picture and divide as a field's.
  Formula crossRows, crossColumns;
  bool crossCount = false;
  bool crossTotals = true;
  double firstWidth = 30, columnWidth = 15;
  std::string corner;  // the text above the row keys
  Formula suppress;    // printed only when this is not true
  Align align = Align::kLeft;
  FontSpec font;
  double lineWidth = 0.2;
  double angle = 0;    // text turned counter-clockwise about the box's centre, degrees
  uint32_t color = 0;  // 0xRRGGBB of text and lines
  int64_t fill = -1;   // 0xRRGGBB behind a box or text; -1 none
};

struct ReportDefinition;

// One side of a subreport's link: a formula of the outer report's row
// (`from`) equals a field of the subreport's rows.
struct SubreportLink {
  Formula from;
  std::string alias, field;  // of the subreport's tables, upper case
};

// Another definition (a file beside this one, or one written inside the
// <subreport> element) printed below its band for the rows whose link
// fields equal the outer row's values; every row without links.
struct Subreport {
  std::shared_ptr<ReportDefinition> definition;
  std::vector<SubreportLink> links;
  double x = 0;  // the subreport's elements move right by this
  int line = 0;
  std::string file;  // holding the line
};

struct Band {
  double height = 0;
  Formula suppress;
  std::vector<Element> elements;
  std::vector<Subreport> subreports;  // flow below the band's own height, in order
};

struct Group {
  Formula key;
  bool newPage = false;
  bool keepTogether = false;  // a group that fits on a page starts on a page where it fits
  bool repeatHeader = false;  // the header again at the top of a page the group runs onto
  int keepWithRows = 1;       // the header stays on a page with this many rows of its group
  Band header;
  Band footer;
};

struct SortKey {
  Formula key;
  bool descending = false;
};

struct FormulaField {
  std::string name;      // as written
  Formula formula;       // the definition's own formula
  bool fromJob = false;  // replaced by a literal value from the job
  Value literal;
};

struct ReportDefinition {
  std::string path;  // the file read
  double pageWidth = 210, pageHeight = 297;
  double marginLeft = 12, marginTop = 12, marginRight = 12, marginBottom = 12;
  std::vector<TableSource> sources;
  std::vector<FormulaField> formulas;
  Formula selection;  // the definition's own record selection
  std::vector<SortKey> sort;
  std::vector<Group> groups;  // outermost first
  Band reportHeader, pageHeader, pageFooter, reportFooter;
  std::vector<Band> details;  // printed in order for every row, kept together on a page
  Band noRows;                // in place of the details when no row is selected
};

// How deep subreports may run subreports, and how many one report may hold
// after repeats are laid down.
inline constexpr int kMaxSubreportDepth = 8;
inline constexpr int kMaxSubreports = 200;

// Calls visit for every subreport of the definition's bands (not of the
// subreports' own bands).
template <typename Visit>
void ForEachSubreport(ReportDefinition& d, Visit&& visit) {
  const auto band = [&](Band& b) {
    for (Subreport& s : b.subreports) visit(s);
  };
  band(d.reportHeader);
  for (Group& g : d.groups) {
    band(g.header);
    band(g.footer);
  }
  for (Band& b : d.details) band(b);
  band(d.noRows);
  band(d.reportFooter);
}

// Reads the definition file; a file that names a family layout
// (<report family="Other.RPT">) is that layout with this file's formula
// values and selection laid over it. False with *error (file, line, what).
[[nodiscard]] bool ReadReportDefinition(const std::string& path, ReportDefinition* definition,
                                        std::string* error);

// Where a formula stands, to begin an error message: "FILE:LINE: ", or
// "FILE: the job's selection formula: " for one from outside the file.
std::string FormulaPlace(const ReportDefinition& definition, const Formula& formula);

}  // namespace skx::report
