/*
 * Sets up the data that verification reads and compares what it writes. SetUp fills the global
 * element tables, LoadProgram then prepares an empty competition block for one segment, and
 * ExpectVerified puts a program into it, runs the verification and reads codes and flags back.
 * Tables and block are global, so a test has to call LoadProgram before ExpectVerified, and may
 * change the block or the rules in between.
 */
#include "verify_fixture.h"
#include "core/util/competition_counts.h"

#include <cstdio>
#include <cstring>

#include "core/block/competition_block.h"
#include "core/util/text_copy.h"
#include "scoring/elements/element_lists.h"
#include "scoring/verify/element_services.h"
#include "scoring/verify/verify_program.h"

namespace skx::verify::test {

// clang-format off
const std::vector<ElementRow> kTestElements = {
    // singles
    {'S', 'J', "1T", "1T", 40},     {'S', 'J', "1A", "1A", 110},    {'S', 'J', "2T", "2T", 130},
    {'S', 'J', "2S", "2S", 130},    {'S', 'J', "2Lo", "2Lo", 170},  {'S', 'J', "2F", "2F", 180},
    {'S', 'J', "2Lz", "2Lz", 210},  {'S', 'J', "2A", "2A", 330},    {'S', 'J', "3T", "3T", 420},
    {'S', 'J', "3S", "3S", 430},    {'S', 'J', "3Lo", "3Lo", 490},  {'S', 'J', "3F", "3F", 530},
    {'S', 'J', "3Lz", "3Lz", 590},  {'S', 'J', "3Lz<", "3Lz<", 470}, {'S', 'J', "3A", "3A", 800},
    {'S', 'J', "4T", "4T", 950},    {'S', 'J', "4S", "4S", 970},    {'S', 'J', "2Fe", "2Fe", 140},
    {'S', 'O', "CCoSp4", "CCoSp", 350}, {'S', 'O', "FCCoSp4", "FCCoSp", 350}, {'S', 'O', "FSSp4", "FSSp", 300},
    {'S', 'O', "LSp4", "LSp", 270},     {'S', 'O', "SSp4", "SSp", 250},       {'S', 'O', "CSp4", "CSp", 260},
    {'S', 'O', "USp4", "USp", 240},     {'S', 'O', "CSSp4", "CSSp", 300},     {'S', 'O', "CCSp4", "CCSp", 320},
    {'S', 'O', "FCSp4", "FCSp", 320},   {'S', 'O', "FUSp4", "FUSp", 290},     {'S', 'O', "SP", "SP", 0},
    {'S', 'S', "StSq4", "StSq", 390},   {'S', 'S', "StSq3", "StSq", 330},     {'S', 'S', "ChSq1", "ChSq", 300},
    {'S', 'U', "SpSq4", "SpSq", 340},
    // pairs
    {'P', 'J', "2A", "2A", 330},    {'P', 'J', "2F", "2F", 180},    {'P', 'J', "3T", "3T", 420},
    {'P', 'J', "3S", "3S", 430},    {'P', 'J', "2T", "2T", 130},    {'P', 'J', "1Lz", "1Lz", 60},
    {'P', 'J', "3Lz", "3Lz", 590},
    {'P', 'V', "3TTh", "3TTh", 450}, {'P', 'V', "3STh", "3STh", 450}, {'P', 'V', "3LoTh", "3LoTh", 500},
    {'P', 'V', "2STh", "2STh", 280},
    {'P', 'M', "5ALi4", "5ALi", 700}, {'P', 'M', "5TLi4", "5TLi", 650}, {'P', 'M', "4Li4", "4Li", 550},
    {'P', 'M', "3Li4", "3Li", 500},   {'P', 'M', "3Li3", "3Li", 450},   {'P', 'M', "2Li4", "2Li", 400},
    {'P', 'M', "1Li4", "1Li", 300},
    {'P', 'N', "3FTw4", "3FTw", 650}, {'P', 'N', "3LzTw4", "3LzTw", 660}, {'P', 'N', "2ATw1", "2ATw", 300},
    {'P', 'N', "1FTw1", "1FTw", 150},
    {'P', 'A', "BoDs4", "BoDs", 450}, {'P', 'A', "FiDs4", "FiDs", 400}, {'P', 'A', "BiDs4", "BiDs", 380},
    {'P', 'Q', "PCoSp4", "PCoSp", 450}, {'P', 'O', "CCoSp4", "CCoSp", 350}, {'P', 'O', "FCoSp4", "FCoSp", 300},
    {'P', 'O', "CSSp4", "CSSp", 300},
    {'P', 'S', "StSq4", "StSq", 390}, {'P', 'S', "ChSq1", "ChSq", 300},
    // ice dance, short ('R') and free ('I')
    {'R', 'a', "1MB3", "1MB", 500},   {'R', 'a', "1BL3", "1BL", 500},  {'R', 'a', "2BL3", "2BL", 500},   {'R', 'S', "MiSt3", "MiSt", 600},
    {'R', 'S', "DiSt3", "DiSt", 600}, {'R', 'S', "CiSt3", "CiSt", 600}, {'R', 'O', "Sp4", "Sp", 400},
    {'R', 'M', "StaLi4", "StaLi", 500}, {'R', 'M', "RoLi4", "RoLi", 500},
    {'R', 'T', "SqTwW4", "SqTwW", 300}, {'R', 'T', "SqTwM4", "SqTwM", 300}, {'R', 'T', "STw4", "STw", 300},
    {'R', 'S', "PStL3", "PStL", 300}, {'R', 'S', "PStM3", "PStM", 300}, {'R', 'S', "FoSt3", "FoSt", 300},
    {'I', 'M', "StaLi4", "StaLi", 500}, {'I', 'M', "RoLi4", "RoLi", 500}, {'I', 'M', "CuLi4", "CuLi", 500},
    {'I', 'M', "SlLi4", "SlLi", 500},   {'I', 'M', "StLi4", "StLi", 500}, {'I', 'M', "ChLi1", "ChLi", 110},
    {'I', 'M', "ChSp1", "ChSp", 110},   {'I', 'O', "Sp4", "Sp", 400},     {'I', 'O', "CoSp4", "CoSp", 500},
    {'I', 'S', "MiSt3", "MiSt", 600},   {'I', 'S', "CiSt3", "CiSt", 600}, {'I', 'S', "StSt3", "StSt", 600},
    {'I', 'T', "SyTwW4", "SyTwW", 300}, {'I', 'T', "SyTwM4", "SyTwM", 300},
    {'I', 'S', "OFStW3", "OFStW", 300}, {'I', 'S', "OFStM3", "OFStM", 300}, {'I', 'S', "PStL3", "PStL", 300},
    // synchronized skating, free ('T') and short ('U')
    {'T', 'I', "I4", "I", 500},   {'T', 'D', "PB3", "PB", 400},  {'T', 'l', "TC3", "TC", 400},
    {'T', 'W', "TW3", "TW", 400}, {'T', 'F', "L3", "L", 400},    {'T', 'p', "W3", "W", 400},
    {'T', 'h', "ME3", "ME", 400}, {'T', 'S', "NHE3", "NHE", 400}, {'T', 'f', "Cr1", "Cr", 300},
    {'T', 'P', "Pa3", "Pa", 400}, {'T', 'g', "GL3", "GL", 400},  {'T', 'n', "TE3", "TE", 400},
    {'T', 'O', "SySp3", "SySp", 400}, {'T', 'm', "Mi2", "Mi", 300}, {'T', 'E', "C3", "C", 400},
    {'T', 'q', "AB1", "AB", 300}, {'T', 'r', "AL1", "AL", 300}, {'T', 's', "AC1", "AC", 300},
    {'T', 't', "AW1", "AW", 300}, {'T', 'H', "MI1", "MI", 300},  {'T', 'I', "I0", "I", 0},
    {'U', 'I', "I4", "I", 500},   {'U', 'D', "PB3", "PB", 400},  {'U', 'l', "TC3", "TC", 400},
    {'U', 'h', "ME3", "ME", 400}, {'U', 'S', "NHE3", "NHE", 400}, {'U', 'W', "TW3", "TW", 400},
    {'U', 'n', "TE3", "TE", 400}, {'U', 'q', "AB1", "AB", 300},
};
// clang-format on

void LoadElements(const std::vector<ElementRow>& rows) {
  // Both lists are emptied first, since a shorter set of rows would otherwise leave old elements
  // behind the new ones.
  scoring::ClearElementList();
  scoring::ClearElementDetailList();
  // Element ids start at 1 while the list starts at 0, hence the id - 1 below. The details have a
  // counter of their own, because only some rows get one.
  int32_t id = 1, details = 0;
  for (const ElementRow& row : rows) {
    store::ElmRecord& e = elements::ElementList[id - 1];
    e.ELM_ID = id;
    // Padded with zeros so that sorting as text keeps the order of the rows: 000009 comes before
    // 000010.
    std::snprintf(e.ELM_SORT, sizeof e.ELM_SORT, "%06d", id);
    CopyText(e.ELM_SNAME, row.name);
    // The family is the code without its level, such as CCoSp for CCoSp4. For jumps both names are
    // the same, 3Lz< included.
    CopyText(e.ELM_SNAMWL, row.family);
    CopyText(e.ELM_NAME, row.name);
    e.ELM_GROUP = row.group;
    e.ELM_TYPE = row.type;
    e.ELM_CALCGR = ' ';
    e.ELM_VAL[5] = row.value;
    if (row.group == 'T' || row.group == 'U') {
      // Synchronized elements are known by their detail patterns.
      store::EllRecord& d = scoring::ElementDetailList[details++];
      // The counter has already moved on, so the entry at index 0 gets id 1. ELL_ELM_ID ties the
      // pattern to the element stored just above.
      d.ELL_ID = details;
      d.ELL_ELM_ID = id;
      CopyText(d.ELL_DETAIL, row.name);
    }
    ++id;
  }
}

void LoadTestElements() { LoadElements(kTestElements); }

// Builds an empty program in a segment of the given kind. It has to stay a void function, since
// ASSERT_EQ returns without a value. Presets such as deductions or synchro flags belong after this
// call, because it clears them.
void LoadProgram(char categoryType, char segmentType, char gender, char level, int32_t groupId) {
  // The pointers written to below lead into the block, so it has to exist first.
  ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
  block::ResetCompetitionBlock();
  // Clears codes, flags and deductions of the previous program in one go.
  std::memset(block::Live, 0, sizeof *block::Live);
  block::LoadedCategory->CAT_TYPE = categoryType;
  block::LoadedCategory->CAT_GENDER = gender;
  block::LoadedCategory->CAT_LEVEL = level;
  block::CurrentSegment->SCP_TYPE = segmentType;
  block::CurrentSegment->SCP_WBG_ID = groupId;
  block::CurrentSegment->SCP_ELBVF2 = 100;
  block::CurrentPerformance->PRF_ID = 7;
}

// Writes all places of the program, not just those in the list. The rest become empty, so a short
// program does not keep the tail of a longer one. Codes beyond PROGRAM_ELEMENTS are ignored.
void SetCodes(const std::vector<std::string>& codes) {
  for (size_t i = 0; i < static_cast<size_t>(PROGRAM_ELEMENTS); ++i)
    CopyText(block::Live->ExecutedElements[i], i < codes.size() ? codes[i].c_str() : "");
}

std::vector<std::string> Codes(size_t count) {
  std::vector<std::string> codes;
  for (size_t i = 0; i < count; ++i) codes.emplace_back(block::Live->ExecutedElements[i]);
  return codes;
}

// Turns any value other than 0 into 1, which lets a whole program be compared as one short text
// such as 0111.
std::string Flags(size_t count) {
  std::string flags;
  for (size_t i = 0; i < count; ++i) flags += block::Live->ElementVerificationFlags[i] ? '1' : '0';
  return flags;
}

// Runs one program and checks its result. It can be called repeatedly on one loaded segment, as
// codes and verification flags are set anew, but other fields of the block keep their values
// between calls. The checks are EXPECTs, so a wrong code does not hide a wrong flag.
void ExpectVerified(const ProgramCase& c) {
  SetCodes(c.codes);
  std::memset(block::Live->ElementVerificationFlags, 0, 20);
  // Removes old marks before the rules run, as a real check may meet codes that were verified
  // before. Two codes 3T+REP thus come out as 3T and 3T+REP.
  StripVerificationMarks();
  VerifyProgram();
  EXPECT_EQ(Codes(c.expected.size()), c.expected) << c.label;
  std::string flags = c.flags;
  // Without stated flags, a place is expected to be 1 exactly where the code changes: 3T, 3T to
  // 3T, 3T+REP gives 01. Cases where a code changes without a flag, or was already marked on
  // input, have to state their flags.
  if (flags.empty())
    for (size_t i = 0; i < c.codes.size(); ++i)
      flags += i < c.expected.size() && c.expected[i] != c.codes[i] ? '1' : '0';
  EXPECT_EQ(Flags(flags.size()), flags) << c.label;
  // Flags of empty places stay 0.
  for (size_t i = c.codes.size(); i < static_cast<size_t>(PROGRAM_ELEMENTS); ++i)
    EXPECT_EQ(block::Live->ElementVerificationFlags[i], 0) << c.label << " element " << i;
}

// Loads only the elements; the segment differs from test to test, so LoadProgram is left to the
// test body. A derived fixture with its own SetUp has to call this one, or the codes will not be
// found.
void VerifyTest::SetUp() { LoadTestElements(); }

}  // namespace skx::verify::test
