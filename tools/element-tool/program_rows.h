// One program read from the input: the executed codes in order and whether
// each was started in the second half; and the rows printed for it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/util/competition_counts.h"

namespace element_tool {

struct ExecutedElement {
  std::string code;  // Windows-1252
  bool secondHalf;
};

// The header line of the rows.
void PrintHeader(std::FILE* out);

// Scores the program's base values as the calculation does (in the loaded
// category and current segment, the program finished) and prints one row
// per element: code, short code, canonical code, kind, base value and the
// points of the grades -5 to +5.
void PrintProgram(const std::vector<ExecutedElement>& program, std::FILE* out);

}  // namespace element_tool
