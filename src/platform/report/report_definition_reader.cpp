/*
 * Turns a report's XML file into a ReportDefinition. ReadReportDefinition clears the output and
 * starts ReadFile, which parses the document with libxml2 and walks its elements through a Reader.
 * ReadFile and Reader call each other: a family layout is read into the same definition, and a
 * subreport's file into a definition of its own. One ReadState passes through all of these, so
 * bounds on elements and subreports hold for the whole report, and so does the check for reports
 * that run themselves. The error text is shared too: the first failure fills it, and loops stop
 * once it is no longer empty.
 */
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"
#include "platform/report/picture.h"
#include "platform/report/report_definition.h"

namespace skx::report {
namespace {

using Doc = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// Bounds on what one definition may ask for, far above any real layout.
constexpr std::uintmax_t kMaxFileSize = 1 << 20;
constexpr size_t kMaxElementText = 4096;
constexpr int kMaxElements = 20000;  // after repeats are laid down
constexpr int kMaxRepeatCount = 1000;
// The last copy of a repeat is numbered from + count - 1, at most 99999 + 1000 - 1 = 100998, which
// an int holds.
constexpr int kMaxRepeatNumber = 99999;
// Bounds the detail bands of one definition; a subreport has a list and a count of its own.
constexpr size_t kMaxBands = 1000;
constexpr double kMaxLength = 10000;  // mm, any place, length or step on a page
constexpr double kMinPrintable = 10;  // mm of the page inside the margins, each way
constexpr double kMinFontSize = 1;    // points
constexpr double kMaxFontSize = 500;

// Attribute and text values in the program's Windows-1252.
std::string Attr(xmlNode* node, const char* name, const std::string& fallback = "") {
  // libxml2 hands out an allocated copy, freed below once converted. The fallback stands for an
  // absent attribute only: one written as name="" gives an empty text.
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return fallback;
  std::string text = os::Utf8ToCp1252(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// The text of the node and of everything inside it, joined.
std::string Content(xmlNode* node) {
  xmlChar* value = xmlNodeGetContent(node);
  if (value == nullptr) return {};
  std::string text = os::Utf8ToCp1252(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// The type is tested first because libxml2 names its text nodes "text", so by name alone the
// blanks between two tags would pass for a <text> element.
bool Is(xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE &&
         xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

std::string Replace(std::string text, const std::string& marker, const std::string& by) {
  if (marker.empty()) return text;
  // The search goes on behind the inserted text, so a replacement that contains the marker is not
  // replaced again and the loop ends.
  for (size_t at = 0; (at = text.find(marker, at)) != std::string::npos; at += by.size())
    text.replace(at, marker.size(), by);
  return text;
}

// What the reading of one report and its subreports shares: the files being
// read, outermost first (a subreport may not run one of them), and the
// elements and subreports read so far.
struct ReadState {
  // A file stands here as its canonical path, a definition written inside a <subreport> as
  // FILE#LINE. A family member and its layout are both in the chain while the layout is read.
  std::vector<std::string> chain;
  // Elements of subreports and of shared page footers count here as well.
  int elements = 0;
  int subreports = 0;
};

// Declared ahead because Reader calls both functions, while ReadFile in turn makes a Reader.
bool ReadFile(const std::string& path, ReportDefinition* d, int depth, ReadState* state,
              std::string* error);
Doc ParseFile(const std::string& path, std::string* error);

// "A = B and C = D": the sides of each comparison, split at " and " and at
// the last "=" outside quotes, parentheses and braces.
std::vector<std::pair<std::string, std::string>> SplitLink(const std::string& link) {
  std::vector<std::pair<std::string, std::string>> parts;
  std::string part;
  size_t equal = std::string::npos;
  int depth = 0;
  char quote = 0;
  const auto flush = [&] {
    // A part without "=" keeps its text on the left and leaves the right side empty, which the
    // callers refuse as a malformed link.
    if (equal == std::string::npos)
      parts.push_back({std::string(os::Trim(part)), ""});
    else
      parts.push_back({std::string(os::Trim(part.substr(0, equal))),
                       std::string(os::Trim(part.substr(equal + 1)))});
    part.clear();
    equal = std::string::npos;
  };
  for (size_t i = 0; i < link.size(); ++i) {
    const char c = link[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(' || c == '{') {
      ++depth;
    } else if (c == ')' || c == '}') {
      --depth;
    } else if (depth == 0 && c == '=' && (i == 0 || std::strchr("<>", link[i - 1]) == nullptr)) {
      // A later "=" overwrites this place, so the last one divides the part. The "=" of "<=" or
      // ">=" is passed over by the test above. "'x=y' = CODE" gives 'x=y' and CODE, since the
      // quoted sign is not seen here.
      equal = part.size();
    } else if (depth == 0 && quote == 0 && link.compare(i, 5, " and ") == 0) {
      flush();
      // Four characters here and one by the loop's own step pass the five of " and ". The blank
      // after the word goes with it, so in "A = B and C = D" the next part begins at C.
      i += 4;
      continue;
    }
    part += c;
  }
  // An empty link gives no pairs at all, which is how a table or subreport without a link comes
  // through. After an " and ", an empty rest is still flushed, so that "A = B and " is refused and
  // not cut short.
  if (!os::Trim(part).empty() || !parts.empty()) flush();
  return parts;
}

// A link's side that names a field as ALIAS.FIELD, not as a formula.
bool PlainField(const std::string& side) {
  // The test for a leading digit keeps a constant such as 1.5 from being taken for field 5 of a
  // table 1. Quotes, braces, parentheses or blanks mark a formula.
  return !side.empty() && side.find_first_of("{}'\"() ") == std::string::npos &&
         side.find('.') != std::string::npos && !std::isdigit(static_cast<unsigned char>(side[0]));
}

// Reads one file's elements; numbered copies of a <repeat> replace their
// marker ("##" by default) in every attribute and text with the number,
// zero-padded to the marker's width.
class Reader {
 public:
  Reader(std::string file, ReadState* state, std::string* error)
      : file_(std::move(file)), error_(error), state_(state) {}

  // The error text itself is the state: it must be empty before the first Reader is made, and a
  // failure in any Reader that shares it stops the others.
  bool ok() const { return error_->empty(); }

  // The first failure is kept, being the cause; later ones may only follow from it. Fail does not
  // leave the caller, so code behind it must return or test ok() before it relies on the value.
  void Fail(xmlNode* node, const std::string& what) {
    if (error_->empty()) *error_ = file_ + ":" + std::to_string(LineOf(node)) + ": " + what;
  }

  std::string Value(xmlNode* node, const char* name, const std::string& fallback = "") {
    std::string text = Attr(node, name, fallback);
    // Markers are replaced outermost repeat first. A nested repeat therefore needs a marker of its
    // own: with "##" on both levels the outer number takes every place and the inner one finds
    // none left.
    for (const auto& [marker, number] : numbers_) text = Replace(text, marker, number);
    return text;
  }
  std::string Text(xmlNode* node) {
    std::string text = Content(node);
    for (const auto& [marker, number] : numbers_) text = Replace(text, marker, number);
    return text;
  }
  double Number(xmlNode* node, const char* name, double fallback) {
    const std::string text = Value(node, name);
    // An absent and an empty attribute both mean the fallback, so Number never sees an empty text
    // as a wrong number.
    if (text.empty()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12mm" ends at the m and is refused.
    // It does accept "nan" and "inf"; callers that must exclude them use Bounded or test the value
    // themselves.
    if (*end != '\0') Fail(node, std::string("attribute ") + name + " is not a number");
    return value;
  }
  // A number that must lie in [low, high]; a text that is no number, NaN,
  // infinity or a value outside is refused with what the attribute holds.
  double Bounded(xmlNode* node, const char* name, double fallback, double low, double high,
                 const char* what) {
    const double value = Number(node, name, fallback);
    // Written as a negated range because NaN fails every comparison: value < low || value > high
    // would let it through.
    if (ok() && !(value >= low && value <= high))
      Fail(node, std::string("attribute ") + name + " is " + what);
    return value;
  }
  // Lengths, places and steps on a page, in millimetres.
  double Length(xmlNode* node, const char* name, double fallback) {
    return Bounded(node, name, fallback, -kMaxLength, kMaxLength, "a length of -10000 to 10000 mm");
  }
  void CheckPicture(xmlNode* node, const std::string& picture) {
    if (!picture.empty() && !IsValidPicture(picture))
      Fail(node, "picture \"" + Shortened(picture) +
                     "\" is not one conversion d, i, f, e or g (at most 4 digits of width and "
                     "precision)");
  }
  // "#RRGGBB" or a few names; fallback when the attribute is absent.
  int64_t Colour(xmlNode* node, const char* name, int64_t fallback) {
    // Lower case first, so that names match in any case and the digit test below needs only a to
    // f. "#FF8000" becomes "#ff8000" and gives 0xFF8000.
    const std::string text = os::LowerCase1252(Value(node, name));
    if (text.empty()) return fallback;
    static const std::map<std::string, int64_t> names = {
        {"black", 0x000000}, {"white", 0xFFFFFF},     {"red", 0xC00000},
        {"green", 0x008000}, {"blue", 0x0000C0},      {"grey", 0x808080},
        {"gray", 0x808080},  {"lightgrey", 0xD3D3D3}, {"lightgray", 0xD3D3D3}};
    if (const auto found = names.find(text); found != names.end()) return found->second;
    if (text.size() == 7 && text[0] == '#' &&
        text.find_first_not_of("0123456789abcdef", 1) == std::string::npos)
      return std::stoll(text.substr(1), nullptr, 16);
    Fail(node, std::string("attribute ") + name + " is no colour (#RRGGBB or a name)");
    return fallback;
  }
  bool Flag(xmlNode* node, const char* name) {
    // Any other text, and an absent attribute, is false without an error.
    const std::string text = Value(node, name);
    return text == "true" || text == "yes" || text == "1";
  }
  void Parse(xmlNode* node, const std::string& text, Formula* formula) {
    std::string why;
    // Absent attributes arrive here as empty text, since most formulas are optional. Callers that
    // need one test empty() on the result.
    if (!ParseFormula(text, formula, &why))
      Fail(node, "formula \"" + Shortened(text) + "\": " + why);
    // FormulaPlace builds its messages from these two. The file matters because formulas of a
    // family layout and of its member end up in one definition.
    formula->line = LineOf(node);
    formula->file = file_;
  }
  static int LineOf(xmlNode* node) { return node != nullptr ? xmlGetLineNo(node) : 0; }
  static std::string Shortened(const std::string& text) {
    // A cut text keeps 77 characters and three dots, 80 in all.
    return text.size() <= 80 ? text : text.substr(0, 77) + "...";
  }

  void ReadBand(xmlNode* node, Band* band, const FontSpec& font) {
    band->height = Bounded(node, "height", 0, 0, kMaxLength, "a height of 0 to 10000 mm");
    Parse(node, Value(node, "suppress"), &band->suppress);
    ReadElements(node, band, 0, 0, font);
    // A detail band of no height would print every row over the row before;
    // other bands of no height lay what they hold over the page (a mark
    // such as TEST), and a detail of subreports takes their room.
    if (ok() && Is(node, "detail") && band->height <= 0 && !band->elements.empty())
      Fail(node, "a detail band that holds elements has a height of more than 0 mm");
    // printableHeight_ must be that of this report's page, so ReadPage has to run before ReadBody.
    // A subreport written inside the element is read by the same Reader and is measured against
    // the page of the report around it.
    if (ok() && band->height > printableHeight_)
      Fail(node, "a band higher than the page inside its margins");
  }

  // dx and dy are the sum of the steps of the repeats around this point and are added to each
  // element's own place. The font gives the defaults that an element's attributes override one by
  // one.
  void ReadElements(xmlNode* parent, Band* band, double dx, double dy, const FontSpec& font) {
    for (xmlNode* n = parent->children; n != nullptr && ok(); n = n->next) {
      if (n->type != XML_ELEMENT_NODE) continue;
      if (Is(n, "repeat")) {
        ReadRepeat(n, band, dx, dy, font);
        continue;
      }
      if (Is(n, "subreport")) {
        ReadSubreport(n, band, dx);
        continue;
      }
      Element e;
      static const std::map<std::string, Element::Kind> kinds = {
          {"text", Element::Kind::kText},        {"field", Element::Kind::kField},
          {"line", Element::Kind::kLine},        {"box", Element::Kind::kBox},
          {"image", Element::Kind::kImage},      {"page-number", Element::Kind::kPageNumber},
          {"crosstab", Element::Kind::kCrossTab}};
      const auto kind = kinds.find(reinterpret_cast<const char*>(n->name));
      if (kind == kinds.end()) {
        Fail(n, std::string("unknown element <") + reinterpret_cast<const char*>(n->name) + ">");
        return;
      }
      e.kind = kind->second;
      e.x = Length(n, "x", 0) + dx;
      e.y = Length(n, "y", 0) + dy;
      e.w = Length(n, "w", 0);
      e.h = Length(n, "h", 0);
      const std::string align = Value(n, "align", "left");
      e.align = align == "right"    ? Align::kRight
                : align == "center" ? Align::kCenter
                                    : Align::kLeft;
      e.font = font;
      e.font.size = Bounded(n, "size", font.size, kMinFontSize, kMaxFontSize,
                            "a font size of 1 to 500 points");
      // Tested for presence first, so that an element without the attribute keeps the band's
      // setting, while bold="no" turns it off.
      if (!Value(n, "bold").empty()) e.font.bold = Flag(n, "bold");
      if (!Value(n, "italic").empty()) e.font.italic = Flag(n, "italic");
      e.lineWidth = Bounded(n, "width", 0.2, 0, 100, "a line width of 0 to 100 mm");
      e.wrap = Flag(n, "wrap");
      e.angle = Bounded(n, "angle", 0, -360, 360, "an angle of -360 to 360 degrees");
      e.color = static_cast<uint32_t>(Colour(n, "color", 0));
      e.fill = Colour(n, "fill", -1);
      Parse(n, Value(n, "suppress"), &e.suppress);
      if (e.kind == Element::Kind::kText || e.kind == Element::Kind::kPageNumber) {
        // The bound is checked after markers are replaced, so it holds for the text as it will be
        // kept.
        e.text = Text(n);
        if (e.text.size() > kMaxElementText) {
          Fail(n, "a text longer than " + std::to_string(kMaxElementText) + " characters");
          return;
        }
      }
      if (e.kind == Element::Kind::kCrossTab) {
        Parse(n, Value(n, "rows"), &e.crossRows);
        Parse(n, Value(n, "columns"), &e.crossColumns);
        Parse(n, Value(n, "value"), &e.value);
        const std::string summary = Value(n, "summary", "sum");
        e.crossCount = summary == "count";
        e.crossTotals = Value(n, "totals", "true") != "false";
        e.firstWidth = Length(n, "first-width", 30);
        e.columnWidth = Length(n, "column-width", 15);
        e.corner = Value(n, "corner");
        e.picture = Value(n, "picture");
        CheckPicture(n, e.picture);
        e.divide = Number(n, "divide", 1);
        // All requirements share one message. The height must be above 0 because it is the height
        // of each line of the table.
        if (e.crossRows.empty() || e.crossColumns.empty() || e.value.empty() ||
            (summary != "sum" && summary != "count") || e.divide == 0 || e.h <= 0)
          Fail(n, "a crosstab has rows, columns, value, h, and summary sum or count");
      }
      if (e.kind == Element::Kind::kField) {
        Parse(n, Value(n, "value"), &e.value);
        if (e.value.empty()) Fail(n, "a field needs a value");
        e.picture = Value(n, "picture");
        CheckPicture(n, e.picture);
        e.divide = Number(n, "divide", 1);
        // "inf" and "nan" pass Number, hence the test for a finite value besides the one for 0.
        if (!std::isfinite(e.divide) || e.divide == 0) Fail(n, "divide by 0 or by no number");
        e.blankZero = Flag(n, "blank-zero");
      }
      if (e.kind == Element::Kind::kImage) {
        e.image = Value(n, "file");
        Parse(n, Value(n, "value"), &e.value);
        e.imageFolder = Value(n, "folder");
        e.imageExtension = Value(n, "extension");
        // The two are equal when both are given or both are missing, and either case is refused.
        if (e.image.empty() == e.value.empty())
          Fail(n, "an image has a file or a value, one of them");
      }
      const std::string family = Value(n, "font");
      if (!family.empty()) {
        static const std::map<std::string, FontFamily> families = {
            {"sans", FontFamily::kSans},
            {"serif", FontFamily::kSerif},
            {"mono", FontFamily::kMono},
            {"condensed", FontFamily::kCondensed}};
        const auto found = families.find(family);
        if (found == families.end())
          Fail(n, "font is one of sans, serif, mono, condensed");
        else
          e.font.family = found->second;
      }
      // Counted once per copy, as each copy of a repeat passes through here. RepeatFits looks
      // ahead for repeats; this test also covers elements outside them.
      if (++state_->elements > kMaxElements) {
        Fail(n, "the report has more than " + std::to_string(kMaxElements) + " elements");
        return;
      }
      band->elements.push_back(std::move(e));
    }
  }

  // <subreport file="Other.RPT" link="..."/>, or the definition written
  // inside the element: <subreport link="..."><data>...</data>...</subreport>.
  void ReadSubreport(xmlNode* n, Band* band, double dx) {
    // Counted per copy as well: a subreport in a repeat of 12 takes 12 of the places.
    if (++state_->subreports > kMaxSubreports) {
      Fail(n, "the report has more than " + std::to_string(kMaxSubreports) + " subreports");
      return;
    }
    // The chain also holds the outermost report and any family layout being read, so these take up
    // levels too.
    if (static_cast<int>(state_->chain.size()) >= kMaxSubreportDepth) {
      Fail(n,
           "subreports run subreports more than " + std::to_string(kMaxSubreportDepth) + " deep");
      return;
    }
    Subreport sub;
    sub.line = LineOf(n);
    sub.file = file_;
    // Only the sideways step is added. A subreport flows below its band, so a repeat's dy has
    // nothing to move.
    sub.x = Length(n, "x", 0) + dx;
    sub.definition = std::make_shared<ReportDefinition>();
    const std::string file = Value(n, "file");
    if (!file.empty()) {
      // A file name and content inside the element exclude each other. Blanks or a line break
      // between the tags already count as content, so the form with a file is best written as an
      // empty element.
      if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos ||
          n->children != nullptr) {
        Fail(n, "a subreport names a report file beside this one, or holds its definition");
        return;
      }
      const std::string path = (std::filesystem::path(file_).parent_path() / file).string();
      std::error_code failed;
      // Resolved the same way as the entries ReadFile puts on the chain; otherwise two spellings
      // of one path would hide a loop.
      const std::string canonical =
          std::filesystem::weakly_canonical(os::NativePath(path), failed).string();
      std::string names;
      bool loop = false;
      for (const std::string& open : state_->chain) {
        // Once the matching entry is found, loop stays true and the names from there inward are
        // collected. If A runs B and B runs A, the message reads "A > B > A".
        loop = loop || open == canonical;
        if (loop) names += os::ProgramPath(std::filesystem::path(open).filename().string()) + " > ";
      }
      if (loop) {
        Fail(n, "the subreport " + file + " runs the report it is in (" + names + file + ")");
        return;
      }
      if (!os::FindExistingPath(path)) {
        Fail(n, "subreport " + file + " not found");
        return;
      }
      sub.definition->path = path;
      // Depth starts at 0 again, so a subreport may itself be a family member. The file gets a new
      // Reader, so numbers of repeats around this element do not reach into it; they do reach the
      // link below.
      if (!ReadFile(path, sub.definition.get(), 0, state_, error_)) return;
    } else {
      sub.definition->path = file_;
      // Pushed so that nested definitions count towards the depth. This Reader goes on reading, so
      // markers of surrounding repeats are replaced inside the definition too.
      state_->chain.push_back(file_ + "#" + std::to_string(sub.line));
      ReadBody(n, sub.definition.get());
      state_->chain.pop_back();
      if (ok() && sub.definition->sources.empty()) Fail(n, "the subreport has no <data>");
    }
    if (!ok()) return;
    // From here on the definition has at least one table: ReadFile and the test above both fail
    // without one. The lookup of sources[0] below depends on that.
    for (const auto& [left, right] : SplitLink(Value(n, "link"))) {
      SubreportLink link;
      // ALIAS.FIELD of the outer report, or a formula: a constant, {ALIAS.FIELD} ...
      Parse(n, PlainField(left) ? "{" + left + "}" : left, &link.from);
      // "ID" alone means field ID of the subreport's master table, "D.ID" means field ID of its
      // table D. A second dot stays in the field and is refused below.
      const std::string field = os::UpperAscii(right);
      const size_t dot = field.find('.');
      link.alias =
          dot == std::string::npos ? sub.definition->sources[0].alias : field.substr(0, dot);
      link.field = dot == std::string::npos ? field : field.substr(dot + 1);
      if (!ok()) return;
      if (link.from.empty() || link.field.empty() || link.field.find('.') != std::string::npos) {
        Fail(n,
             "a subreport's link is ALIAS.FIELD = FIELD (of the subreport's tables), "
             "FORMULA = FIELD or CONSTANT = FIELD");
        return;
      }
      sub.links.push_back(std::move(link));
    }
    // Reached with a link of blanks only, which SplitLink turns into no pairs; without the test
    // the subreport would print every row.
    if (!Value(n, "link").empty() && sub.links.empty())
      Fail(n, "a subreport's link is ALIAS.FIELD = FIELD");
    band->subreports.push_back(std::move(sub));
  }

  // count, from and marker of a <repeat>; false (failed) when out of bounds.
  bool RepeatOf(xmlNode* n, int* count, int* from, std::string* marker) {
    // count and from may hold the number of an outer repeat, so they are read through Value. The
    // marker is read as written, or an outer repeat with the same marker would turn it into a
    // number.
    const double c = Number(n, "count", 0);
    const double f = Number(n, "from", 1);
    *marker = Attr(n, "marker", "##");
    if (!ok()) return false;
    // The range is tested before the cast, since casting NaN or a number too large for an int is
    // undefined. A count of 2.5 becomes 2, differs, and is refused; 0 is allowed and lays down
    // nothing.
    if (!(c >= 0 && c <= kMaxRepeatCount) || c != static_cast<int>(c) || marker->empty()) {
      Fail(n, "a repeat needs a whole count of 0 to " + std::to_string(kMaxRepeatCount) +
                  " and a marker");
      return false;
    }
    if (!(f >= 0 && f <= kMaxRepeatNumber) || f != static_cast<int>(f)) {
      Fail(n, "a repeat's from is a whole number of 0 to " + std::to_string(kMaxRepeatNumber));
      return false;
    }
    *count = static_cast<int>(c);
    *from = static_cast<int>(f);
    return true;
  }
  static std::string Numbered(int number, const std::string& marker) {
    // With the marker "##", 7 gives "07" and 100 gives "100": a number wider than its marker is
    // not cut.
    std::string text = std::to_string(number);
    while (text.size() < marker.size()) text.insert(0, "0");
    return text;
  }

  // The elements a repeat lays down with the repeats inside it, counted
  // before any is made (and no further than one past the bound), so that
  // nested repeats are refused at once.
  long long ElementsIn(xmlNode* parent) {
    long long total = 0;
    for (xmlNode* c = parent->children; c != nullptr && total <= kMaxElements; c = c->next) {
      if (c->type != XML_ELEMENT_NODE) continue;
      if (Is(c, "repeat")) {
        // Read leniently, with a bad count taken as no elements: RepeatOf reports it properly when
        // the inner repeat is reached.
        const double count = std::strtod(Value(c, "count", "0").c_str(), nullptr);
        if (count >= 1 && count <= kMaxRepeatCount)
          total += static_cast<long long>(count) * ElementsIn(c);
      } else if (Is(c, "detail")) {
        // The band itself is no element, only what it holds. Subreports are left out here because
        // their elements are counted as they are read.
        total += ElementsIn(c);
      } else if (!Is(c, "subreport")) {
        ++total;
      }
    }
    // The cap keeps the products small: the largest is 1000 * 20001, however deep the repeats are
    // nested.
    return std::min<long long>(total, kMaxElements + 1LL);
  }
  bool RepeatFits(xmlNode* n, int count) {
    // A repeat of 1000 around another of 1000 with one text asks for 1000 * 1000 elements and is
    // refused here, before the first copy is made.
    if (state_->elements + count * ElementsIn(n) <= kMaxElements) return true;
    Fail(n, "the report has more than " + std::to_string(kMaxElements) + " elements");
    return false;
  }

  void ReadRepeat(xmlNode* n, Band* band, double dx, double dy, const FontSpec& font) {
    int count = 0, from = 0;
    std::string marker;
    if (!RepeatOf(n, &count, &from, &marker) || !RepeatFits(n, count)) return;
    // Read before this repeat's own number is pushed, so the steps are the same for all copies.
    const double stepX = Length(n, "dx", 0);
    const double stepY = Length(n, "dy", 0);
    for (int i = 0; i < count && ok(); ++i) {
      numbers_.push_back({marker, Numbered(from + i, marker)});
      // With y="10" and dy="5", three copies of an element stand at 10, 15 and 20; with from="1"
      // and the marker "##" they carry 01, 02 and 03.
      ReadElements(n, band, dx + stepX * i, dy + stepY * i, font);
      numbers_.pop_back();
    }
  }

  // A <detail>, or a <repeat> of details whose copies number their fields.
  void ReadDetails(xmlNode* n, ReportDefinition* d, const FontSpec& font) {
    if (Is(n, "detail")) {
      if (d->details.size() >= kMaxBands) {
        Fail(n, "the report has more than " + std::to_string(kMaxBands) + " detail bands");
        return;
      }
      // The pointer to the new band stays valid while it is read: nothing inside a band adds to
      // this list, and a subreport's details go to its own definition.
      d->details.emplace_back();
      ReadBand(n, &d->details.back(), font);
      return;
    }
    int count = 0, from = 0;
    std::string marker;
    if (!RepeatOf(n, &count, &from, &marker) || !RepeatFits(n, count)) return;
    for (int i = 0; i < count && ok(); ++i) {
      numbers_.push_back({marker, Numbered(from + i, marker)});
      for (xmlNode* c = n->children; c != nullptr && ok(); c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (!Is(c, "detail") && !Is(c, "repeat")) {
          Fail(c, "a repeat among the bands holds <detail> bands");
          break;
        }
        // Recursion lets repeats of details nest. Bands are printed one below the other, so dx and
        // dy are not read here.
        ReadDetails(c, d, font);
      }
      numbers_.pop_back();
    }
  }

  void ReadPage(xmlNode* root, ReportDefinition* d) {
    const std::string page = Attr(root, "page", "A4");
    if (page == "A4") {
      d->pageWidth = 210, d->pageHeight = 297;
    } else if (page == "Letter") {
      d->pageWidth = 215.9, d->pageHeight = 279.4;
    } else {
      Fail(root, "unknown page " + page);
    }
    // Swapped before the margins are applied, so left, top, right and bottom refer to the page as
    // turned.
    if (Attr(root, "orientation") == "landscape") std::swap(d->pageWidth, d->pageHeight);
    const std::string margins = Attr(root, "margins");
    if (!margins.empty()) {
      std::istringstream in(margins);
      if (!(in >> d->marginLeft >> d->marginTop >> d->marginRight >> d->marginBottom))
        Fail(root, "margins are four numbers: left top right bottom");
    }
    const double sides[] = {d->marginLeft, d->marginTop, d->marginRight, d->marginBottom};
    const bool inPage = std::all_of(std::begin(sides), std::end(sides),
                                    [](double m) { return m >= 0 && m <= kMaxLength; });
    // A4 upright with the default margins leaves 210 - 24 = 186 by 297 - 24 = 273 mm.
    if (ok() && (!inPage || d->pageWidth - d->marginLeft - d->marginRight < kMinPrintable ||
                 d->pageHeight - d->marginTop - d->marginBottom < kMinPrintable))
      Fail(root, "margins leave less than 10 mm of the page to print on");
    printableHeight_ = d->pageHeight - d->marginTop - d->marginBottom;
  }

  // <data>, or with level set the tables of <level key="FIELD">: the first
  // level table's row is the one whose key holds the job's id, the others
  // link to the level's tables before them.
  void ReadData(xmlNode* node, ReportDefinition* d, bool level = false) {
    // Level tables are appended behind the data tables, so the last source tells whether a level
    // has been read already.
    if (level && (d->sources.empty() || d->sources.back().level)) {
      Fail(node, "a <level> follows <data>, once");
      return;
    }
    bool first = true;
    for (xmlNode* n = node->children; n != nullptr && ok(); n = n->next) {
      if (n->type != XML_ELEMENT_NODE) continue;
      if (!Is(n, "table")) {
        Fail(n, std::string("<") + reinterpret_cast<const char*>(node->name) +
                    "> holds <table> elements");
        return;
      }
      TableSource source;
      source.level = level;
      source.table = os::UpperAscii(Attr(n, "name"));
      source.alias = os::UpperAscii(Attr(n, "alias", source.table));
      source.many = Attr(n, "kind") == "many";
      const std::string link = Attr(n, "link");
      source.line = LineOf(n);
      source.file = file_;
      if (source.table.empty()) Fail(n, "a table needs a name");
      for (const TableSource& earlier : d->sources) {
        if (earlier.alias == source.alias)
          Fail(n, "the table " + source.alias + " is named twice; give one an alias");
      }
      // Both sides must agree: the first table with no link, or a later one with a link. An
      // earlier <data> counts, as the list goes on growing.
      if (!level && d->sources.empty() != link.empty())
        Fail(n, "the first table is the master; every other one needs a link");
      if (level) {
        source.levelKey = os::UpperAscii(Attr(n, "key"));
        // The first level table needs a key even if it has a link, because no level table stands
        // before it to link to. A later one may do with either.
        if (source.levelKey.empty() && (first || link.empty()))
          Fail(n, "a level's table has a key, a link to the level's tables before it, or both");
      } else if (!Attr(n, "key").empty()) {
        Fail(n, "only a level's table has a key");
      }
      first = false;
      // "A.F = G and B.H = K": fields of earlier tables, constants or formulas
      // of them = fields of this one.
      for (const auto& [left, written] : SplitLink(link)) {
        std::string right = os::UpperAscii(written);
        // The joined table may be named or left out: for the alias D, "D.ID" and "ID" both become
        // ID. Any dot still left means another table and is refused.
        if (right.rfind(source.alias + ".", 0) == 0) right = right.substr(source.alias.size() + 1);
        if (left.empty() || right.empty() || right.find('.') != std::string::npos) {
          Fail(n, "a link is ALIAS.FIELD = FIELD, CONSTANT = FIELD or FORMULA = FIELD");
          return;
        }
        JoinCondition condition;
        condition.field = right;
        std::vector<std::string> aliases;
        if (PlainField(left)) {
          const std::string upper = os::UpperAscii(left);
          const size_t dot = upper.find('.');
          condition.fromAlias = upper.substr(0, dot);
          condition.fromField = upper.substr(dot + 1);
          aliases.push_back(condition.fromAlias);
        } else {
          auto formula = std::make_shared<Formula>();
          Parse(n, left, formula.get());
          if (!ok()) return;
          // A plain constant is stored as its value, so a condition is a field, a formula or a
          // constant, told apart by what is set.
          if (formula->root->op == FormulaNode::Op::kLiteral) {
            condition.constant = formula->root->literal;
          } else {
            ForEachField(formula->root.get(),
                         [&](FormulaNode& field) { aliases.push_back(field.table); });
            // The aliases are collected first, because the formula is moved away here.
            condition.formula = std::move(formula);
          }
        }
        for (const std::string& alias : aliases) {
          // A link from a constant names no alias and passes. The table being read is not in the
          // list yet, so a link to itself is refused as well.
          if (level && !IsLevelAlias(*d, alias))
            Fail(n, "a level's table links to a table of the level");
        }
        source.on.push_back(std::move(condition));
      }
      d->sources.push_back(std::move(source));
    }
  }

  static bool IsLevelAlias(const ReportDefinition& d, const std::string& alias) {
    for (const TableSource& s : d.sources)
      if (s.level && s.alias == alias) return true;
    return false;
  }

  // A family member's <table name="X" alias="Y"/>: the family's table Y is
  // read from the file X, with the family's links and kind.
  void ReplaceTable(xmlNode* n, ReportDefinition* d) {
    const std::string table = os::UpperAscii(Attr(n, "name"));
    const std::string alias = os::UpperAscii(Attr(n, "alias", table));
    if (table.empty()) return Fail(n, "a table needs a name");
    for (TableSource& source : d->sources) {
      // Level tables are skipped, so a family member cannot replace one.
      if (source.level || source.alias != alias) continue;
      // Just the file changes. Alias, links, kind and the line in the layout stay, so formulas of
      // the layout go on working.
      source.table = table;
      return;
    }
    Fail(n, "the family layout reads no table " + alias);
  }

  void SetFormula(xmlNode* n, ReportDefinition* d) {
    FormulaField field;
    field.name = Attr(n, "name");
    if (field.name.empty()) Fail(n, "a formula needs a name");
    Parse(n, Content(n), &field.formula);
    for (FormulaField& existing : d->formulas) {
      // A formula of the same name, in any case, is replaced in its place. This lets a family
      // member override its layout, provided the layout was read first.
      if (os::SameTextAscii(existing.name, field.name)) {
        existing = std::move(field);
        return;
      }
    }
    // A name not used before is added, so a family member may also bring formulas of its own.
    d->formulas.push_back(std::move(field));
  }

  void ReadBody(xmlNode* root, ReportDefinition* d) {
    FontSpec font;
    // The size on the root is the default for each element of this definition that gives none.
    font.size =
        Bounded(root, "size", 9, kMinFontSize, kMaxFontSize, "a font size of 1 to 500 points");
    for (xmlNode* n = root->children; n != nullptr && ok(); n = n->next) {
      if (n->type != XML_ELEMENT_NODE) continue;
      if (Is(n, "data")) {
        ReadData(n, d);
      } else if (Is(n, "level")) {
        ReadData(n, d, true);
      } else if (Is(n, "no-rows")) {
        ReadBand(n, &d->noRows, font);
      } else if (Is(n, "formula")) {
        SetFormula(n, d);
      } else if (Is(n, "selection")) {
        Parse(n, Content(n), &d->selection);
      } else if (Is(n, "sort")) {
        SortKey key;
        Parse(n, Attr(n, "key"), &key.key);
        key.descending = Flag(n, "descending");
        d->sort.push_back(std::move(key));
      } else if (Is(n, "group")) {
        Group group;
        Parse(n, Attr(n, "key"), &group.key);
        group.newPage = Flag(n, "new-page");
        group.keepTogether = Flag(n, "keep-together");
        group.repeatHeader = Flag(n, "repeat-header");
        const double keep = Number(n, "keep-with-rows", 1);
        if (!(keep >= 0 && keep <= 1000) || keep != static_cast<int>(keep))
          Fail(n, "keep-with-rows is a whole number of 0 to 1000");
        group.keepWithRows = static_cast<int>(keep);
        // Children other than <header> and <footer> are passed over without an error.
        for (xmlNode* b = n->children; b != nullptr && ok(); b = b->next) {
          if (Is(b, "header"))
            ReadBand(b, &group.header, font);
          else if (Is(b, "footer"))
            ReadBand(b, &group.footer, font);
        }
        d->groups.push_back(std::move(group));
      } else if (Is(n, "report-header")) {
        ReadBand(n, &d->reportHeader, font);
      } else if (Is(n, "page-header")) {
        ReadBand(n, &d->pageHeader, font);
        // ForEachSubreport does not visit the page bands, so a subreport in one of them would go
        // unnoticed.
        if (!d->pageHeader.subreports.empty()) Fail(n, "a page header holds no subreport");
      } else if (Is(n, "detail") || Is(n, "repeat")) {
        ReadDetails(n, d, font);
      } else if (Is(n, "page-footer")) {
        if (Attr(n, "file").empty())
          ReadBand(n, &d->pageFooter, font);
        else
          ReadSharedFooter(n, d, font);
        if (!d->pageFooter.subreports.empty()) Fail(n, "a page footer holds no subreport");
      } else if (Is(n, "report-footer")) {
        ReadBand(n, &d->reportFooter, font);
      } else {
        Fail(n, std::string("unknown part <") + reinterpret_cast<const char*>(n->name) + ">");
      }
    }
  }

  // <page-footer file="PageFooter.xml"/>: the footer of a file beside this
  // one that many layouts share. Its root <page-footers> holds footers laid
  // out for several printable widths (width="186"); the widest one that
  // fits this page's printable width is taken.
  void ReadSharedFooter(xmlNode* n, ReportDefinition* d, const FontSpec& font) {
    const std::string file = Attr(n, "file");
    if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos ||
        n->children != nullptr) {
      Fail(n, "a page footer names a footer file beside this one, or holds its elements");
      return;
    }
    const std::string path = (std::filesystem::path(file_).parent_path() / file).string();
    if (!os::FindExistingPath(path)) {
      Fail(n, "page footer " + file + " not found");
      return;
    }
    Doc doc = ParseFile(path, error_);
    if (doc == nullptr) return;
    // A Reader of its own makes errors name the footer file, while the shared state and error text
    // keep the element count and the stop on failure common to both.
    Reader shared(path, state_, error_);
    xmlNode* root = xmlDocGetRootElement(doc.get());
    if (root == nullptr || !Is(root, "page-footers")) {
      shared.Fail(root, "the root element is not <page-footers>");
      return;
    }
    const double printable = d->pageWidth - d->marginLeft - d->marginRight;
    xmlNode* chosen = nullptr;
    double chosenWidth = 0;
    for (xmlNode* c = root->children; c != nullptr && ok(); c = c->next) {
      if (c->type != XML_ELEMENT_NODE) continue;
      if (!Is(c, "page-footer")) {
        shared.Fail(c, "<page-footers> holds <page-footer width=\"...\"> elements");
        return;
      }
      const double width = shared.Number(c, "width", 0);
      // The 0.05 mm allow for rounding in widths and margins. For a printable width of 186, a
      // footer of 190 is passed over and 186 is taken before 180, whatever their order. Of two
      // equal widths the first stays.
      if (width > 0 && width <= printable + 0.05 && width > chosenWidth) {
        chosen = c;
        chosenWidth = width;
      }
    }
    if (!ok()) return;
    if (chosen == nullptr) {
      char text[32];
      std::snprintf(text, sizeof text, "%g", printable);
      Fail(n, file + " has no page footer for a printable width of " + text + " mm");
      return;
    }
    // chosen points into doc, which must live until the band has been read.
    shared.ReadBand(chosen, &d->pageFooter, font);
  }

 private:
  std::string file_;
  std::string* error_;
  // Marker and number of each repeat now being read, outermost first. Every push is matched by a
  // pop after its copy.
  std::vector<std::pair<std::string, std::string>> numbers_;
  double printableHeight_ = 297 - 24;  // of A4 with the default margins until the page is read
  ReadState* state_;
};

Doc ParseFile(const std::string& path, std::string* error) {
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(os::NativePath(path), failed);
  // If the size cannot be told, as for a file that does not exist, the parser below is left to
  // fail and report it.
  if (!failed && size > kMaxFileSize) {
    *error = path + ": larger than " + std::to_string(kMaxFileSize >> 10) + " KB";
    // The deleter is a plain function pointer, so even an empty Doc has to be given one.
    return Doc(nullptr, xmlFreeDoc);
  }
  // NONET keeps the parser from fetching anything over the network. The other two stop it from
  // printing messages; the error is still kept and read below.
  Doc doc(xmlReadFile(os::NativePath(path).c_str(), nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
          xmlFreeDoc);
  if (doc == nullptr) {
    // libxml2 ends its messages with a line break, which is trimmed to fit the one-line form
    // FILE:LINE: what.
    const xmlError* e = xmlGetLastError();
    *error = path + ":" + std::to_string(e != nullptr ? e->line : 0) + ": " +
             (e != nullptr && e->message != nullptr ? std::string(os::TrimRight(e->message, "\n"))
                                                    : std::string("not a report definition"));
  }
  return doc;
}

bool ReadFile(const std::string& path, ReportDefinition* d, int depth, ReadState* state,
              std::string* error) {
  Doc doc = ParseFile(path, error);
  if (doc == nullptr) return false;
  std::error_code failed;
  state->chain.push_back(std::filesystem::weakly_canonical(os::NativePath(path), failed).string());
  // Takes the entry off the chain on every way out, early returns included. An entry left behind
  // would make a later use of the same file look like a loop.
  struct Pop {
    ReadState* state;
    ~Pop() { state->chain.pop_back(); }
  } pop{state};
  xmlNode* root = xmlDocGetRootElement(doc.get());
  Reader reader(path, state, error);
  if (root == nullptr || !Is(root, "report")) {
    reader.Fail(root, "the root element is not <report>");
    return false;
  }
  const std::string family = Attr(root, "family");
  if (!family.empty()) {
    // The family layout lies beside this file; only a plain file name.
    if (family.find('/') != std::string::npos || family.find('\\') != std::string::npos ||
        depth > 0) {
      // The depth is above 0 while a family layout is read, which is what refuses a family of a
      // family.
      reader.Fail(root, "a family is a layout file beside this one, itself without family");
      return false;
    }
    const std::string familyPath = (std::filesystem::path(path).parent_path() / family).string();
    const auto found = os::FindExistingPath(familyPath);
    if (!found.has_value()) {
      reader.Fail(root, "Report File not found: " + familyPath);
      return false;
    }
    // The layout must be read first, into the same definition, because formulas, selection and
    // tables below replace what it set. Page and margins come from the layout; those attributes on
    // the member's root are not read.
    if (!ReadFile(*found, d, depth + 1, state, error)) return false;
    for (xmlNode* n = root->children; n != nullptr && reader.ok(); n = n->next) {
      if (Is(n, "formula"))
        reader.SetFormula(n, d);
      else if (Is(n, "selection"))
        reader.Parse(n, Content(n), &d->selection);
      else if (Is(n, "table"))
        reader.ReplaceTable(n, d);
      else if (n->type == XML_ELEMENT_NODE)
        reader.Fail(n, "a family member holds only <formula>, <selection> and <table>");
    }
    return reader.ok();
  }
  // The page comes first: ReadBody compares band heights with the printable height, and a shared
  // footer is chosen by the printable width.
  reader.ReadPage(root, d);
  reader.ReadBody(root, d);
  if (reader.ok() && d->sources.empty()) reader.Fail(root, "the report has no <data>");
  return reader.ok();
}

}  // namespace

std::string FormulaPlace(const ReportDefinition& definition, const Formula& formula) {
  if (formula.line <= 0) return definition.path + ": the job's selection formula: ";
  return (formula.file.empty() ? definition.path : formula.file) + ":" +
         std::to_string(formula.line) + ": ";
}

bool ReadReportDefinition(const std::string& path, ReportDefinition* definition,
                          std::string* error) {
  *definition = ReportDefinition{};
  definition->path = path;
  // Needed before reading, since a text left from an earlier call would count as a failure. After
  // a failure the definition may be partly filled and is not to be used.
  error->clear();
  ReadState state;
  return ReadFile(path, definition, 0, &state, error);
}

}  // namespace skx::report
