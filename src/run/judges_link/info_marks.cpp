/*
 * Derives an element's info mark from its code and current info, and translates marks to and from
 * the judges' system's line. Nothing is kept between calls, and the two wire functions swap the
 * same character pairs in opposite directions.
 */
#include "run/judges_link/info_marks.h"

#include <algorithm>

namespace skx::run {

namespace {

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string WithoutStars(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
  return text;
}

std::string Cut(std::string text) {
  if (text.size() > INFO_MARK_CHARS) text.resize(INFO_MARK_CHARS);
  return text;
}

}  // namespace

std::string ElementInfoMark(const char* codeText, const char* infoText, char categoryType,
                            int multiChar) {
  const std::string code = codeText ? codeText : "";
  const std::string info = infoText ? infoText : "";
  if (code.empty()) return "";
  const bool multi =
      (multiChar == 1 && (categoryType == 'D' || categoryType == 'T')) || multiChar == 2;
  // Old stars go first and the code alone decides on a new one, so repeated calls don't pile them
  // up.
  if (multi) return Cut(WithoutStars(info) + (Has(code, "*") ? "*" : ""));
  if (info.find_first_of("FSB%") != std::string::npos) return Cut(info);
  if (Has(code, "*")) return "*";
  // Tested before the single sign, which would also be found inside "<<".
  if (Has(code, "<<")) return "<<";
  if (Has(code, "<")) return "<";
  if (Has(WithoutStars(info), "e")) return "e";
  if (Has(code, "!")) return "!";
  return Cut(WithoutStars(info));
}

std::string InfoMarkToWire(const std::string& info) {
  std::string wire = info;
  // With a 'B' present only that letter is swapped; a '%' beside it stays as it is.
  if (Has(wire, "B"))
    std::replace(wire.begin(), wire.end(), 'B', '#');
  else
    std::replace(wire.begin(), wire.end(), '%', SECTION_SIGN);
  return wire;
}

std::string InfoMarkFromWire(const std::string& text) {
  std::string info = text;
  if (Has(info, "#"))
    std::replace(info.begin(), info.end(), '#', 'B');
  else
    std::replace(info.begin(), info.end(), SECTION_SIGN, '%');
  return Cut(info);
}

}  // namespace skx::run
