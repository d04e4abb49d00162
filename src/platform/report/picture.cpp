#include "platform/report/picture.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/report/formula_value.h"

namespace skx::report {
namespace {

// The conversion letter of a valid picture, or 0; *at its place.
char Conversion(const std::string& picture, size_t* at = nullptr) {
  char found = 0;
  for (size_t i = 0; i < picture.size(); ++i) {
    if (picture[i] != '%') continue;
    if (i + 1 < picture.size() && picture[i + 1] == '%') {
      ++i;
      continue;
    }
    if (found != 0) return 0;
    size_t j = i + 1;
    while (j < picture.size() && std::strchr("-+ 0#", picture[j]) != nullptr) ++j;
    size_t digits = 0;
    while (j < picture.size() && picture[j] >= '0' && picture[j] <= '9') ++j, ++digits;
    if (j < picture.size() && picture[j] == '.') {
      ++j;
      while (j < picture.size() && picture[j] >= '0' && picture[j] <= '9') ++j, ++digits;
    }
    if (j >= picture.size() || std::strchr("difeg", picture[j]) == nullptr || digits > 4) return 0;
    found = picture[j];
    if (at != nullptr) *at = j;
    i = j;
  }
  return found;
}

}  // namespace

bool IsValidPicture(const std::string& picture) { return Conversion(picture) != 0; }

std::string FormatNumber(double number, const std::string& picture) {
  if (!std::isfinite(number)) return {};
  size_t at = 0;
  const char conversion = Conversion(picture, &at);
  if (conversion == 0) return ValueText(Value::Number(number));
  char buffer[128];
  if (conversion == 'd' || conversion == 'i') {
    // Whole numbers go through long long, which holds every integer a
    // double holds exactly; beyond it there is nothing sensible to print.
    if (std::fabs(number) >= 9e18) return {};
    std::string wide = picture;
    wide.insert(at, "ll");
    std::snprintf(buffer, sizeof buffer, wide.c_str(), std::llround(number));
  } else
    std::snprintf(buffer, sizeof buffer, picture.c_str(), number);
  return buffer;
}

}  // namespace skx::report
