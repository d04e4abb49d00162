/*
 * Splits an input line at its blanks into five required words and an optional list of codes,
 * checks each part and fills a ProgramLine. A failed parse may leave the result partly filled, so
 * it is only to be used after true.
 */
#include "program_line.h"

#include <cstdlib>
#include <sstream>

#include "core/util/competition_counts.h"
#include "platform/os/cp1252.h"

namespace verify_tool {

namespace {
bool Letter(const std::string& word, char* letter) {
  if (word.size() != 1) return false;
  *letter = word == "-" ? '\0' : word[0];
  return true;
}
}  // namespace

bool ParseProgramLine(const std::string& line, ProgramLine* program, std::string* error) {
  std::istringstream words(line);
  std::string cat, seg, gender, level, group, codes, rest;
  if (!(words >> cat >> seg >> gender >> level >> group)) {
    *error = "expected CATTYPE SCPTYPE GENDER LEVEL WBG_ID codes";
    return false;
  }
  // The codes may be missing, which leaves both words empty; a second word here means the list
  // held a blank.
  words >> codes >> rest;
  if (!rest.empty()) {
    *error = "codes hold no blanks; separate them with ';'";
    return false;
  }
  if (!Letter(cat, &program->categoryType) || !Letter(seg, &program->segmentType) ||
      !Letter(gender, &program->gender) || !Letter(level, &program->level)) {
    *error = "the category type, segment type, gender and level are one letter each";
    return false;
  }
  char* end = nullptr;
  long id = std::strtol(group.c_str(), &end, 10);
  // Text after the digits, as in "12x", leaves end short of the terminator and is refused.
  if (group.empty() || *end != '\0' || id < -2147483647L || id > 2147483647L) {
    *error = "WBG_ID is a whole number";
    return false;
  }
  program->groupId = static_cast<int32_t>(id);
  program->codes.clear();
  if (codes.empty()) return true;
  size_t start = 0;
  for (;;) {
    // Empty slots keep their place: "3T;;2A" gives three codes with an empty second, and "3T;"
    // gives two.
    size_t semicolon = codes.find(';', start);
    std::string code = skx::os::Utf8ToCp1252(codes.substr(
        start, semicolon == std::string::npos ? std::string::npos : semicolon - start));
    // The length is counted after conversion to Windows-1252, not in the UTF-8 bytes of the input.
    if (code.size() > 100) {
      *error = "an element code has at most 100 characters";
      return false;
    }
    program->codes.push_back(code);
    if (semicolon == std::string::npos) break;
    start = semicolon + 1;
  }
  if (program->codes.size() > static_cast<size_t>(skx::PROGRAM_ELEMENTS)) {
    *error = "a program has at most " + std::to_string(skx::PROGRAM_ELEMENTS) + " codes";
    return false;
  }
  return true;
}

}  // namespace verify_tool
