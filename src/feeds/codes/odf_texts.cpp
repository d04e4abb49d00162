#include "feeds/codes/odf_texts.h"

namespace skx::feeds {

const char* GetDisciplineName(char categoryType, char gender) {
  switch (categoryType) {
    case 'D':
      return "Ice Dance";
    case 'P':
      return "Pairs";
    case 'S':
      if (gender == 'M') return "Men";
      if (gender == 'F') return "Women";
      return "???";
    case 'T':
      return "Team";
    default:
      return "???";
  }
}

const char* OdfGenderCode(char gender) {
  switch (gender) {
    case 'F':
      return "W";
    case 'M':
      return "M";
    case 'T':
    case 'X':
      return "X";
    default:
      return "";
  }
}

std::string FormatOdfDate(std::string_view date) {
  std::string formatted;
  for (size_t i = 0; i < date.size(); ++i) {
    if (i == 4 || i == 6) formatted += '-';
    formatted += date[i];
  }
  return formatted;
}

}  // namespace skx::feeds
