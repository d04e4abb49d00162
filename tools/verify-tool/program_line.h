// One program of verify-tool's input: "CATTYPE SCPTYPE GENDER LEVEL WBG_ID
// code1;code2;...;code20", the codes in Windows-1252 (missing ones empty).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace verify_tool {

struct ProgramLine {
  char categoryType, segmentType, gender, level;
  int32_t groupId;
  std::vector<std::string> codes;  // at most PROGRAM_ELEMENTS
};

// False with a message on a malformed line. A gender or level written "-"
// stands for none.
bool ParseProgramLine(const std::string& line, ProgramLine* program, std::string* error);

}  // namespace verify_tool
