// element-tool: the elements of executed programs as the calculation sees
// them in one segment of a data folder (read-only).
//
//   element-tool [--workdir DIR] [--set S.K=V] [--switch /Name] DATADIR EVT_ID CAT_ID SCP_ID
//
// Standard input holds lines "CODE [H]" (H: started in the second half), the
// elements of one program in order; an empty line starts the next program.
// Output is UTF-8, tab-separated with a header line: per element its code,
// short code, canonical code, kind, base value and the points of the grades
// -5 to +5 (hundredths). Exit codes: 0 done, 2 usage or I/O error.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/harness.h"
#include "platform/os/cp1252.h"
#include "program_rows.h"
#include "segment_setup.h"

namespace {

bool ParseId(const std::string& text, int32_t* id) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value <= 0 || value > INT32_MAX) return false;
  *id = static_cast<int32_t>(value);
  return true;
}

// Reads the programs; false (with a message) on a malformed line.
bool ReadPrograms(std::istream& in,
                  std::vector<std::vector<element_tool::ExecutedElement>>* programs,
                  std::string* error) {
  std::vector<element_tool::ExecutedElement> current;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string code;
    std::string half;
    std::string rest;
    if (!(words >> code)) {
      if (!current.empty()) programs->push_back(std::move(current));
      current.clear();
      continue;
    }
    words >> half >> rest;
    if ((!half.empty() && half != "H" && half != "h") || !rest.empty()) {
      *error = "line " + std::to_string(number) + ": expected CODE [H]";
      return false;
    }
    if (current.size() >= static_cast<size_t>(skx::PROGRAM_ELEMENTS)) {
      *error = "line " + std::to_string(number) + ": a program has at most 20 elements";
      return false;
    }
    current.push_back({skx::os::Utf8ToCp1252(code), !half.empty()});
  }
  if (!current.empty()) programs->push_back(std::move(current));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  skx::harness::Harness harness(
      "element-tool",
      "element-tool [--workdir DIR] [--set Section.Key=Value] [--switch /Name]\n"
      "                    DATADIR EVT_ID CAT_ID SCP_ID < programs\n"
      "Reads executed programs from standard input, one element a line: \"CODE\" or\n"
      "\"CODE H\", the code as the judges' system sends it, without blanks (\"3Lz+3T\"),\n"
      "and H (or h) for an element started in the second half. An empty line ends a\n"
      "program (at most 20 elements) and starts the next. Prints, tab-separated after a\n"
      "header line, per element its code, short code, canonical code, kind, base value\n"
      "and the points of the grades -5 to +5, in hundredths, as the segment counts them.\n");
  const auto& args = harness.options().args;
  if (!harness.Parse(argc, argv) || args.size() != 4) return harness.Usage();
  int32_t ids[3];
  for (int i = 0; i < 3; ++i) {
    if (!ParseId(args[static_cast<size_t>(i) + 1], &ids[i])) return harness.Usage();
  }
  std::vector<std::vector<element_tool::ExecutedElement>> programs;
  std::string error;
  if (!ReadPrograms(std::cin, &programs, &error)) return harness.Fail(error);

  if (!harness.SetUpFolders(args[0])) return skx::harness::EXIT_USAGE;
  harness.ApplyCalculationSwitches();
  error = element_tool::OpenSegment(ids[0], ids[1], ids[2]);
  if (!error.empty()) {
    element_tool::CloseSegment();
    return harness.Fail(error);
  }
  element_tool::PrintHeader(stdout);
  for (const auto& program : programs) element_tool::PrintProgram(program, stdout);
  element_tool::CloseSegment();
  return skx::harness::EXIT_DONE;
}
