/*
 * Builds the long and short result codes from event, category and segment records, and cuts stored
 * codes into parts. A code grows from left to right: sport, gender and event from the category,
 * then phase and unit from the segment, or a filler when there is none. Each part is either
 * composed from type letters or taken from a delivered code, as UsesStoredCodes decides. Every
 * finished code passes through Remember, which replaces the one string LastRscCode exposes. That
 * string has no lock, so code making and reading must stay on one thread.
 */
#include "shared/codes/result_codes.h"

#include <cstring>

#include "core/settings/settings.h"

namespace skx::feeds {

namespace {

std::string& LastCode() {
  static std::string code;
  return code;
}

const std::string& Remember(std::string code) {
  LastCode() = std::move(code);
  return LastCode();
}

// A record's text field up to its terminator, never past the field.
template <size_t N>
std::string_view FieldText(const char (&field)[N]) {
  // The view points into the record and lives no longer than it does; strnlen also copes with a
  // field filled to its last byte without a terminator.
  return {field, strnlen(field, N)};
}

const store::CatRecord& OrEmpty(const store::CatRecord* category) {
  static const store::CatRecord empty{};
  return category != nullptr ? *category : empty;
}

bool IsTeamCategory(const store::CatRecord& category) { return category.TEC_ID > 0; }

// The team member's discipline inside a team phase or unit code ("MN", "LD",
// "PR", "DC"), empty for a category type that has none.
const char* TeamDisciplineLetters(const store::CatRecord& category) {
  switch (category.CAT_TYPE) {
    case 'D':
      return "DC";
    case 'P':
      return "PR";
    case 'S':
      return category.CAT_GENDER == 'F' ? "LD" : "MN";
    default:
      return "";
  }
}

// The gender letter both codes use; `other` stands for any other gender.
const char* GenderLetter(char gender, const char* other) {
  switch (gender) {
    case 'F':
      return "W";
    case 'M':
      return "M";
    case 'T':
      return "X";
    default:
      return other;
  }
}

const char* RscDiscipline(char type) {
  switch (type) {
    case 'D':
      return "ICEDANCE";
    case 'P':
      return "PAIRS---";
    case 'S':
      return "SINGLES-";
    case 'T':
      return "TEAM----";
    default:
      return "--------";
  }
}

// Sport, gender and event: the first 22 characters.
std::string RscEventPart(const store::CatRecord& category, bool stored) {
  if (stored) {
    const std::string_view code = FieldText(category.CAT_EXTDT);
    return GetRscCodePart(code, CODE_PART_SPORT) + GetRscCodePart(code, CODE_PART_GENDER) +
           GetRscCodePart(code, CODE_PART_EVENT);
  }
  if (IsTeamCategory(category)) return "FSKXTEAM--------------";
  // Each piece is padded to a fixed width, 3 + 1 + 8 + 10 = 22, because readers cut the code by
  // position; a new discipline or level text must keep its width.
  std::string part = "FSK";
  part += GenderLetter(category.CAT_GENDER, "-");
  part += RscDiscipline(category.CAT_TYPE);
  part += category.CAT_LEVEL == 'J' ? "JUNIOR----" : "----------";
  return part;
}

std::string RscPhase(const store::ScpRecord& segment, bool stored) {
  if (stored) return GetRscCodePart(FieldText(segment.SCP_EXTDT), CODE_PART_PHASE);
  switch (segment.SCP_TYPE) {
    case 'F':
      return "FNL-";
    case 'S':
      return "QUAL";
    default:
      return "----";
  }
}

std::string RscUnit(const store::CatRecord& category, const store::ScpRecord& segment, int type,
                    bool stored) {
  const std::string letters = TeamDisciplineLetters(category);
  // Tested before the stored mode, so a team phase's unit part is composed even when the other
  // parts are delivered ones, for example "----MN--".
  if (type == CODE_TEAM) {
    if (!IsTeamCategory(category) || letters.empty()) return "--------";
    return "----" + letters + "--";
  }
  if (stored) return GetRscCodePart(FieldText(segment.SCP_EXTDT), CODE_PART_UNIT);
  if (!IsTeamCategory(category)) return "000100--";
  if (letters.empty()) return "--------";
  // In a composed team unit the number follows the discipline: "0001MN--", "0002LD--", "0003PR--"
  // or "0004DC--".
  const char* number = category.CAT_TYPE == 'D'   ? "0004"
                       : category.CAT_TYPE == 'P' ? "0003"
                       : letters == "LD"          ? "0002"
                                                  : "0001";
  return number + letters + "--";
}

// The last 12 characters of a code without a phase and unit.
std::string RscNoUnit(const store::CatRecord& category) {
  const std::string letters = TeamDisciplineLetters(category);
  if (!IsTeamCategory(category) || letters.empty()) return "------------";
  // Four dashes for the phase and eight characters for the unit; the team member's letters stand
  // where RscUnit puts them.
  return "--------" + letters + "--";
}

const char* ShortDiscipline(char type) {
  switch (type) {
    case 'D':
      return "030";
    case 'P':
      return "020";
    case 'S':
      return "010";
    case 'T':
      return "400";
    default:
      return "000";
  }
}

char ShortPhaseDigit(char segmentType) {
  switch (segmentType) {
    case 'C':
      return '3';
    case 'F':
      return '1';
    case 'O':
    case 'S':
      return '2';
    default:
      return '0';
  }
}

}  // namespace

bool UsesStoredCodes(const store::EvtRecord* event) {
  // The setting wins for every event, even a missing one; without it a null event means composed
  // codes.
  return OdfEnabled == 1 || (event != nullptr && event->EVT_CMPTYP == 'O');
}

std::string GetRscCodePart(std::string_view code, int part) {
  // The exact length is checked first, so no cut below can start past the end.
  if (code.size() != RSC_CODE_LENGTH) return "???";
  switch (part) {
    case CODE_PART_SPORT:
      return std::string(code.substr(0, 3));
    case CODE_PART_GENDER:
      return std::string(code.substr(3, 1));
    case CODE_PART_EVENT:
      return std::string(code.substr(4, 18));
    // The phase precedes the unit in the text although its part index is the higher one.
    case CODE_PART_PHASE:
      return std::string(code.substr(22, 4));
    case CODE_PART_UNIT:
      return std::string(code.substr(26, 8));
    default:
      return std::string(code);
  }
}

std::string GetEventCodePart(std::string_view code, int part) {
  if (code.size() != SHORT_CODE_LENGTH) return "???";
  switch (part) {
    case CODE_PART_SPORT:
      return std::string(code.substr(0, 2));
    case CODE_PART_GENDER:
      return std::string(code.substr(2, 1));
    case CODE_PART_EVENT:
      return std::string(code.substr(3, 3));
    case CODE_PART_PHASE:
      return std::string(code.substr(6, 1));
    case CODE_PART_UNIT:
      return std::string(code.substr(7, 2));
    default:
      return std::string(code);
  }
}

std::string MakeRscCode(const store::EvtRecord* event, const store::CatRecord* category,
                        const store::ScpRecord* segment, int type) {
  // An event code needs no record, so it is finished before any is looked at: "FSK" and 31 dashes.
  if (type == CODE_EVENT) return Remember("FSK" + std::string(RSC_CODE_LENGTH - 3, '-'));
  const store::CatRecord& cat = OrEmpty(category);
  const bool stored = UsesStoredCodes(event);
  std::string code = RscEventPart(cat, stored);
  // A team or unit code without a segment falls back to the category's form. With all records
  // given, a men's singles unit of segment type 'F' that is neither junior nor team nor stored
  // ends in "FNL-000100--".
  if (type != CODE_CATEGORY && segment != nullptr) {
    code += RscPhase(*segment, stored);
    code += RscUnit(cat, *segment, type, stored);
  } else {
    code += RscNoUnit(cat);
  }
  return Remember(std::move(code));
}

std::string MakeEventCode(const store::EvtRecord* event, const store::CatRecord* category,
                          const store::ScpRecord* segment, int type, bool longForm) {
  // MakeRscCode remembers the long code itself.
  if (longForm) return MakeRscCode(event, category, segment, type);
  std::string code = "FS";
  if (type == CODE_EVENT) return Remember(code + "0000000");
  const store::CatRecord& cat = OrEmpty(category);
  const bool stored = UsesStoredCodes(event);
  if (stored) {
    // The same field must hold nine characters here but 34 in MakeRscCode, so one delivered code
    // can fill only one of the two forms.
    const std::string_view stored_code = FieldText(cat.CAT_EXTDT);
    code += GetEventCodePart(stored_code, CODE_PART_GENDER);
    code += GetEventCodePart(stored_code, CODE_PART_EVENT);
  } else if (IsTeamCategory(cat)) {
    code += "X400";
  } else {
    // Composed example: women's singles, segment type 'S', unit kind gives "FS" + "W" + "010" +
    // "2" + "01", that is "FSW010201".
    code += GenderLetter(cat.CAT_GENDER, "0");
    code += ShortDiscipline(cat.CAT_TYPE);
  }
  if (type != CODE_CATEGORY && segment != nullptr) {
    const std::string_view unit_code = FieldText(segment->SCP_EXTDT);
    const bool unit_code_fits = unit_code.size() == SHORT_CODE_LENGTH;
    if (stored) {
      code += unit_code_fits ? unit_code.substr(6, 1) : "?";
    } else {
      code += ShortPhaseDigit(segment->SCP_TYPE);
    }
    // The team kind keeps the segment's phase digit but has "00" for its unit, in stored mode as
    // well.
    if (type == CODE_TEAM) {
      code += "00";
    } else if (stored) {
      code += unit_code_fits ? unit_code.substr(7, 2) : "?";
    } else {
      code += "01";
    }
  } else {
    code += "000";
  }
  return Remember(std::move(code));
}

int CodeTypeOfLevel(char level) {
  switch (level) {
    case 'E':
      return CODE_EVENT;
    case 'C':
      return CODE_CATEGORY;
    case 'T':
      return CODE_TEAM;
    default:
      return CODE_UNIT;
  }
}

std::string MakeRscCodeByLevel(const store::EvtRecord* event, const store::CatRecord* category,
                               const store::ScpRecord* segment, char level, bool longForm) {
  return MakeEventCode(event, category, segment, CodeTypeOfLevel(level), longForm);
}

// The reference follows later calls; copy the string to keep a particular code.
const std::string& LastRscCode() { return LastCode(); }

}  // namespace skx::feeds
