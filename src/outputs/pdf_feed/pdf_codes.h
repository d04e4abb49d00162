// The documents the PDF feed prints: each ORIS code with its report and the
// level of the result-system code its ODF message carries. Codes are
// compared exactly, letter case included.
#pragma once

namespace skx::outputs {

// Level letters of the table beyond 'E', 'C' and 'S'.
inline constexpr char PDF_LEVEL_LOADED = 'L';  // the output level's letter
inline constexpr char PDF_LEVEL_TEAM = 'T';    // 'S' in a team category, else 'C'

struct PdfCode {
  const char* code;
  int report;
  char level;
};

// The row of the code, or null for a code that produces nothing.
const PdfCode* FindPdfCode(const char* code);

}  // namespace skx::outputs
