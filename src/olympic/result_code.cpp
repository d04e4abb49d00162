#include "olympic/result_code.h"

namespace skx::olympic {

namespace {

// The unit digits of a team competition's segment by the category's type.
const char* TeamUnit(const store::CatRecord& category) {
  switch (category.CAT_TYPE) {
    case 'P':
      return "03";
    case 'D':
      return "04";
    case 'T':
      return "05";
    case 'S':
      if (category.CAT_GENDER == 'F') return "02";
      break;
    default:
      break;
  }
  return "01";
}

const char* Discipline(char categoryType) {
  switch (categoryType) {
    case 'P':
      return "020";
    case 'D':
      return "030";
    case 'T':
      return "400";
    default:
      return "010";
  }
}

char GenderLetter(char gender) {
  if (gender == 'F') return 'W';
  if (gender == 'T') return 'X';
  return gender;
}

char Phase(char segmentType) {
  if (segmentType == 'S' || segmentType == 'O') return '2';
  if (segmentType == 'C') return '3';
  return '1';
}

}  // namespace

std::string MakeResultFileCode(const store::CatRecord& category, const store::ScpRecord* segment,
                               char level) {
  if (level == 'E') return "FS0000000";
  const bool wholeCategory = level == 'C' || segment == nullptr;
  if (category.TEC_ID > 0) {
    std::string code = "FSX400";
    if (wholeCategory) return code + "000";
    code += segment->SCP_TYPE == 'S' ? '2' : '1';
    code += level == 'T' ? "00" : TeamUnit(category);
    return code;
  }
  std::string code = "FS";
  code += GenderLetter(category.CAT_GENDER);
  code += Discipline(category.CAT_TYPE);
  if (wholeCategory) return code + "000";
  code += Phase(segment->SCP_TYPE);
  code += level == 'T' ? "00" : "01";
  return code;
}

const char* MedalTypeCode(int place) {
  switch (place) {
    case 1:
      return "Gld";
    case 2:
      return "Slv";
    case 3:
      return "Brn";
    default:
      return "???";
  }
}

}  // namespace skx::olympic
