// A loaded category, segment and performance with an element list made up
// for the tests, and programs of up to 20 codes run through verification.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace skx::verify::test {

struct ElementRow {
  char group;  // ELM_GROUP: S singles, P pairs, R/I ice dance short/free, U/T synchro short/free
  char type;   // ELM_TYPE
  const char* name;    // ELM_SNAME
  const char* family;  // ELM_SNAMWL, the name without level
  int16_t value;       // base value (grade 0), hundredths
};

// The element list of the tests: singles, pairs, ice dance and synchronized
// elements.
void LoadTestElements();
void LoadElements(const std::vector<ElementRow>& rows);

// Loads a category and segment: type, segment type, gender, level and
// SCP_WBG_ID; clears the live record.
void LoadProgram(char categoryType, char segmentType, char gender, char level, int32_t groupId = 1);
void SetCodes(const std::vector<std::string>& codes);
std::vector<std::string> Codes(size_t count);
std::string Flags(size_t count);  // "0101..." of the verification flags

// One program and what verification makes of it. flags "" means: an element
// is flagged exactly when its code changed.
struct ProgramCase {
  const char* label;
  std::vector<std::string> codes;
  std::vector<std::string> expected;
  std::string flags = "";
};

// Strips and verifies the loaded program and compares codes and flags.
void ExpectVerified(const ProgramCase& c);

class VerifyTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

}  // namespace skx::verify::test
