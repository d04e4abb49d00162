// A received CalcBackup text read into values before anything of it is
// applied: every element and attribute the backup instance uses, with "not
// given" kept apart from a value (a missing value attribute leaves the slot
// it names as it is). CheckBackupMessage then checks every index, count and
// text length against the arrays and fields they go to, so that a text
// outside the format is dropped whole and never applied in part.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skx::xml {
class XmlNode;
}

namespace skx::run {

// Longest texts of an element slot (ExecutedElements, ElementTimes, ElementInfos).
inline constexpr size_t BACKUP_ELEMENT_CODE_MAX = 100;
inline constexpr size_t BACKUP_ELEMENT_TIME_MAX = 4;
inline constexpr size_t BACKUP_ELEMENT_INFO_MAX = 5;
// Slots of one element's deductions: D01-D10, its own deduction and one more.
inline constexpr int BACKUP_ELEMENT_DEDUCTION_SLOTS = 12;
// Components a Judge element carries; JDA carries all ten.
inline constexpr int BACKUP_JUDGE_COMPONENTS = 5;
inline constexpr int BACKUP_JUDGE_DEDUCTIONS = 3;
// The clock shows at most 99.59: a time correction beyond that many
// seconds, either way, is refused with its message.
inline constexpr long MAX_TIME_CORRECTION_SECONDS = 99 * 60 + 59;

struct BackupElementItem {
  int32_t index = 0;
  std::string name, time, info;
  int32_t half = -1;
  // The code as entered and the confirmation, from writers that carry them.
  std::optional<std::string> entered;
  std::optional<char> confirmed;
};

// A value at one index (Deduction, GOE, Criteria, a judge's Deduction), or
// at two (ElmDeduction: index is the slot, second the element).
struct BackupValueItem {
  int32_t index = -1;
  int32_t second = -1;
  std::optional<int32_t> value;
};

struct BackupJudgeItem {
  int32_t judge = -1;
  std::optional<int32_t> elementCount, componentCount, enter;
  std::vector<BackupValueItem> goe, components, deductions;
};

struct BackupCompetitorItem {
  int32_t personId = 0, entryId = 0, performanceId = 0;
  int32_t startNumber = -1;
  std::optional<char> entryStatus, performanceStatus;
  std::optional<int32_t> panelLock;
  std::vector<BackupElementItem> elements;
  std::vector<BackupValueItem> deductions, elementDeductions;
  std::vector<BackupJudgeItem> judges;
};

struct BackupTeamItem {
  int32_t teamEntryId = 0;
  int32_t index = 0;
  char status = 0;
};

// One of the JDA groups: the values in document order, empty marks for
// values not given.
struct BackupJudgeGroup {
  bool present = false;
  int32_t judge = 0;
  std::vector<int32_t> values;
};

struct BackupMessage {
  std::string command;
  int32_t loadData = 0;

  bool hasEvent = false;
  int32_t eventId = 0;
  std::string eventCode;

  bool hasCategory = false;
  int32_t categoryId = 0;
  std::string categoryName;
  std::optional<char> categoryStatus;

  bool hasSegment = false;
  int32_t segmentId = 0;
  std::string segmentName;
  std::optional<char> segmentStatus, timeScheduleStatus;
  int32_t activeStartNumber = -1;
  // The segment's start fields (SCP_START, SCP_STNUMC, SCP_STNUML,
  // SCP_STNUMN), which only the run's state carries.
  std::optional<int32_t> segmentStart, currentStartNumber, lastStartNumber, nextStartNumber;

  bool hasTeamEvent = false;
  int32_t teamCompetitionId = -1;
  std::optional<char> teamCompetitionStatus;

  std::vector<BackupCompetitorItem> competitors;
  std::vector<BackupTeamItem> teams;

  BackupJudgeGroup goeElements, goeCriterias, judgeDeductions;
  bool hasEnter = false;
  int32_t enterJudge = 0;
  int32_t enterValue = 0;

  bool hasButton = false;
  int32_t button = 0;
  std::optional<int32_t> timeCorrection;  // seconds; not given without the element or Code
  std::vector<std::string> scoreCommands;
};

// Reads the root element CalcBackup with everything below it.
BackupMessage ReadBackupMessage(xml::XmlNode* root);

// Empty when every index, count and text fits; else what does not, for the
// log. entryLimit is the number of entries a start number may name.
std::string CheckBackupMessage(const BackupMessage& message, int32_t entryLimit);

// The start numbers (Segment ActStNr and the competitors' StartNr) checked
// against the entries alone; empty when all fit.
std::string CheckBackupStartNumbers(const BackupMessage& message, int32_t entryLimit);

}  // namespace skx::run
