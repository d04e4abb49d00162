/*
 * Translates between the numbers used on the judges' link, which start at 1, and the program's
 * indexes, which start at 0. Judges and components each have a pair of global arrays, one per
 * direction, refilled from the INI file by the two Build functions. The lookup functions at the
 * end check both their argument and the stored entry, so callers get a plain "none" value instead
 * of a bad index; code that reads the arrays directly has to check for negative entries itself.
 */
#include "run/judges_link/judge_maps.h"

#include <algorithm>
#include <string>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "platform/os/ini.h"
#include "scoring/calc/judges_line_maps.h"

namespace skx::run {

// Identity maps until the INI file is read: a resend before any segment was
// opened addresses every judge and component by its own number.
int16_t JudgePositionMap[JUDGE_SLOTS] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
int16_t JudgeSlotMap[JUDGE_POSITIONS + 1] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
int16_t ComponentWireMap[PROGRAM_COMPONENTS] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
int16_t ComponentSlotMap[PROGRAM_COMPONENTS + 1] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

namespace {

constexpr const char* kSection = "IRJudge";

// Codes by deduction slot under the two numberings, with -1 filling the slots that have none. The
// same slot can differ between them: index 6 of kSinglesPairs is 10 in flexible and 26 in fixed.
struct DeductionCodes {
  int16_t flexible[DEDUCTION_SLOTS];
  int16_t fixed[DEDUCTION_SLOTS];
};

constexpr DeductionCodes kSinglesPairs = {
    {1, 2, 3, 4, 5, 6, 10, -1, -1, 7, 8, 9, -1, -1, -1, -1, -1},
    {1, 2, 3, 4, 10, 5, 26, -1, -1, 21, 19, 23, -1, -1, -1, -1, -1}};
constexpr DeductionCodes kDance = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -1, -1, -1},
                                   {1, 2, 4, 5, 6, 11, 7, 10, 20, 21, 22, 19, 23, 26, -1, -1, -1}};
constexpr DeductionCodes kSynchro = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
                                     {1, 2, 3, 4, 5, 9, 21, 10, 6, 12, 13, 14, 27, 26, 17, 18, 19}};

void Fill(int16_t* map, const DeductionCodes& codes, bool flexible) {
  std::copy_n(flexible ? codes.flexible : codes.fixed, DEDUCTION_SLOTS, map);
}

std::string MapKey(int number) {
  char key[8];
  std::snprintf(key, sizeof key, "Map%2.2d", number);
  return key;
}

// An existing "Map01" leaves the whole section untouched, so an edited map survives the next
// start.
void SeedJudgeMap() {
  if (os::IniReadString(IniFilePath, kSection, "Map01", "NIX") != "NIX") return;
  bool written = os::IniWriteString(IniFilePath, kSection, "' Map JudgeIndex", "JudgePosition");
  // The write stands before "&& written" so that one failure doesn't skip the remaining keys.
  for (int n = 1; n <= JUDGE_POSITIONS; ++n)
    written = os::IniWriteString(IniFilePath, kSection, MapKey(n), std::to_string(n)) && written;
  if (!written)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "IRJudge: Can not write the judge map.");
}

}  // namespace

int BuildIRJudgeMaps(int flexibleDeduction) {
  SeedJudgeMap();
  std::string text = "IRJudge Map:";
  for (int slot = 0; slot < JUDGE_SLOTS; ++slot) {
    const int v = os::IniReadInt(IniFilePath, kSection, MapKey(slot + 1), slot + 1);
    JudgePositionMap[slot] = static_cast<int16_t>(v - 1);
    // With Map03=5, JudgePositionMap[2] becomes 4 and JudgeSlotMap[5] becomes 2. If two slots name
    // the same position, the later one replaces the earlier here.
    if (v >= 1 && v <= JUDGE_POSITIONS)
      JudgeSlotMap[v] = static_cast<int16_t>(slot);
    else
      JudgeSlotMap[slot + 1] = -1;
    text += " " + std::to_string(slot + 1) + "-" + std::to_string(v);
  }
  LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "%s", text.c_str());
  scoring::ClearDeductionMaps();
  const bool flexible = flexibleDeduction == 1;
  Fill(scoring::SinglesPairsDeductionMap, kSinglesPairs, flexible);
  Fill(scoring::DanceDeductionMap, kDance, flexible);
  Fill(scoring::SynchroDeductionMap, kSynchro, flexible);
  return 0;
}

void BuildComponentMap(const char* segmentShortName) {
  const std::string section = std::string("IRJudge_Comp_") + segmentShortName;
  // Cleared first, so that numbers the previous segment mapped don't linger when this one leaves
  // them out.
  std::fill(std::begin(ComponentSlotMap), std::end(ComponentSlotMap), int16_t{-1});
  std::string text = "Components Map:";
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    const int v = os::IniReadInt(IniFilePath, section, MapKey(c + 1), c + 1);
    // A number beyond the components names nothing and is not stored.
    const bool valid = v >= 1 && v <= PROGRAM_COMPONENTS;
    ComponentWireMap[c] = static_cast<int16_t>(valid ? v - 1 : -1);
    if (valid) ComponentSlotMap[v] = static_cast<int16_t>(c);
    text += " " + std::to_string(c + 1) + "-" + std::to_string(v);
  }
  LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "%s", text.c_str());
}

int JudgeSlotOfPosition(int position) {
  if (position < 1 || position > JUDGE_POSITIONS) return -1;
  const int slot = JudgeSlotMap[position];
  return slot >= 0 && slot < JUDGE_SLOTS ? slot : -1;
}

// The map holds the position minus 1, so an INI value of 0 is stored as -1 and comes back as 0, no
// position.
int JudgePositionOfSlot(int slot) {
  if (slot < 0 || slot >= JUDGE_SLOTS) return 0;
  const int position = JudgePositionMap[slot] + 1;
  return position >= 1 && position <= JUDGE_POSITIONS ? position : 0;
}

int ComponentOfNumber(int number) {
  if (number < 1 || number > PROGRAM_COMPONENTS) return -1;
  const int c = ComponentSlotMap[number];
  return c >= 0 && c < PROGRAM_COMPONENTS ? c : -1;
}

}  // namespace skx::run
