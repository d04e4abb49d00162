// verify-tool: program verification as the run window does it, on programs
// read from standard input, against the element lists and verification
// groups of a data folder.
//
//   verify-tool [--workdir DIR] [--set Section.Key=Value] [--switch /Name] DATADIR
//
// Each input line is one program: "CATTYPE SCPTYPE GENDER LEVEL WBG_ID
// code1;code2;...;code20" (missing codes empty; "-" for no gender or level).
// The codes are stripped of earlier marks and verified; the output (UTF-8,
// tab-separated, with a header line) gives the twenty codes as marked, the
// twenty verification flags, the twenty synchronized-skating flags and the
// verification deduction (hundredths). --set General.US_VERIFY=1 chooses the
// US variant of the table rules. Opening the folder has the program's
// effects on it. Exit codes: 0 done, 2 usage or I/O error.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "common/harness.h"
#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "core/util/competition_counts.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"
#include "program_line.h"
#include "scoring/calc/base_values_loop.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/verify/group_rule_state.h"
#include "scoring/verify/verify_program.h"

namespace {

using namespace skx;

std::string OpenFolder() {
  // A missing folder is refused before opening would make tables.
  if (std::string missing = harness::MissingDataFolder(); !missing.empty()) return missing;
  if (block::AllocateCompetitionBlock() != 0) return "no memory for the competition block";
  scoring::RegisterElementListLoaders();
  scoring::CreateCalcBaseValueMutex();
  if (store::OpenCfgTable() != 0 || store::OpenDatabase() != 0)
    return harness::DataFolderNotOpened();
  return {};
}

void CloseFolder() {
  store::CloseDatabase();
  store::CloseCfgTable();
  scoring::CloseCalcBaseValueMutex();
}

void PrintHeader() {
  for (int i = 1; i <= PROGRAM_ELEMENTS; ++i) std::printf("E%02d\t", i);
  std::printf("FLAGS\tSYNCHRO\tDEDUCTION\n");
}

// Loads the program as a segment would be: category and segment letters,
// the verification group, and the codes of the current performance.
void LoadProgram(const verify_tool::ProgramLine& program, int32_t* loadedGroup) {
  block::LoadedCategory->CAT_TYPE = program.categoryType;
  block::LoadedCategory->CAT_GENDER = program.gender;
  block::LoadedCategory->CAT_LEVEL = program.level;
  block::CurrentSegment->SCP_TYPE = program.segmentType;
  block::CurrentSegment->SCP_WBG_ID = program.groupId;
  block::CurrentSegment->SCP_ELBVF2 = 100;
  // Another group is another segment: its rules are read again.
  if (program.groupId != *loadedGroup) verify::ForgetVerificationRules();
  *loadedGroup = program.groupId;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    const std::string code = static_cast<size_t>(i) < program.codes.size() ? program.codes[i] : "";
    std::snprintf(block::Live->ExecutedElements[i], sizeof block::Live->ExecutedElements[i], "%s",
                  code.c_str());
  }
  std::memset(block::Live->ElementVerificationFlags, 0,
              sizeof block::Live->ElementVerificationFlags);
  std::memset(block::Live->SynchroElementFlags, 0, sizeof block::Live->SynchroElementFlags);
  block::Live->Deductions[5] = 0;
}

void PrintResult() {
  for (const auto& code : block::Live->ExecutedElements)
    std::printf("%s\t", os::Cp1252ToUtf8(code).c_str());
  for (char flag : block::Live->ElementVerificationFlags) std::putchar(flag ? '1' : '0');
  std::putchar('\t');
  for (char flag : block::Live->SynchroElementFlags) std::putchar(flag ? '1' : '0');
  std::printf("\t%d\n", block::Live->Deductions[5]);
}

}  // namespace

int main(int argc, char** argv) {
  harness::Harness harness(
      "verify-tool",
      "verify-tool [--workdir DIR] [--set Section.Key=Value] [--switch /Name] DATADIR < programs\n"
      "Reads programs from standard input, one a line:\n"
      "  CATTYPE SCPTYPE GENDER LEVEL WBG_ID CODE;CODE;...\n"
      "the category's CAT_TYPE, the segment's SCP_TYPE, CAT_GENDER and CAT_LEVEL (one\n"
      "letter each, \"-\" for no gender or level), the verification group's WBG_ID, and up\n"
      "to 20 element codes separated by \";\", without blanks (an empty code is an empty\n"
      "slot). For example \"S S M S 1 3T;3Lo;2A\". Empty lines are skipped. Prints,\n"
      "tab-separated after a header line, per program the 20 codes as verified (marked\n"
      "\"*\" where they do not count), the 20 verification flags, the 20 synchronized\n"
      "skating flags and the verification deduction in hundredths.\n"
      "--set General.US_VERIFY=1 verifies by the US variant of the rules.\n");
  if (!harness.Parse(argc, argv) || harness.options().args.size() != 1) return harness.Usage();
  std::vector<verify_tool::ProgramLine> programs;
  std::string line, error;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (skx::os::Trim(line, " \t").empty()) continue;
    verify_tool::ProgramLine program;
    if (!verify_tool::ParseProgramLine(line, &program, &error))
      return harness.Fail("line " + std::to_string(number) + ": " + error);
    programs.push_back(program);
  }
  if (!harness.SetUpFolders(harness.options().args[0])) return harness::EXIT_USAGE;
  harness.ApplyCalculationSwitches();
  error = OpenFolder();
  if (!error.empty()) {
    CloseFolder();
    return harness.Fail(error);
  }
  PrintHeader();
  int32_t loadedGroup = -1;
  for (const auto& program : programs) {
    LoadProgram(program, &loadedGroup);
    verify::StripVerificationMarks();
    verify::VerifyProgram();
    PrintResult();
  }
  CloseFolder();
  return harness::EXIT_DONE;
}
