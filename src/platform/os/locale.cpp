/*
 * Translates a C library locale's date format and month names into a DateLocale, and writes dates
 * from the resulting patterns. ReadDateLocale fetches the data and lets ApplyDateFormat derive
 * pattern, separator and field order; FormatDate later interprets such a pattern. UserDateLocale
 * and SetUserDateLocale share g_replaced under g_mutex.
 */
#include "platform/os/locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/os/cp1252.h"

namespace skx::os {
namespace {

std::mutex g_mutex;
std::optional<DateLocale> g_replaced;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Turns the C library's date format ("%d.%m.%Y") into our pattern letters,
// noting the separator and the order of the fields.
}  // namespace

void ApplyDateFormat(std::string_view fmt, DateLocale& out) {
  std::string pattern;
  std::string separator;
  std::string order;  // 'd', 'm', 'y' in the order met
  auto field = [&](const char* letters, char kind) {
    pattern += letters;
    // Each kind is noted once, at its first place, so a repeated field leaves the order unchanged.
    if (order.find(kind) == std::string::npos) order.push_back(kind);
  };
  for (size_t i = 0; i < fmt.size(); ++i) {
    const char c = fmt[i];
    if (c != '%') {
      // The separator is the first non-space literal after a field: "%d. %m. %Y" gives ".". Text
      // before the first field does not count.
      if (separator.empty() && !order.empty() && c != ' ') separator.assign(1, c);
      // A bare letter would be read as a field by FormatDate, so it is quoted.
      if (IsLetter(c))
        pattern += std::string("'") + c + "'";
      else
        pattern.push_back(c);
      continue;
    }
    // Flags and modifiers of the conversion ("%-d" unpadded, "%Ey").
    bool unpadded = false;
    while (i + 1 < fmt.size() && std::strchr("-_0^#EO", fmt[i + 1]) != nullptr) {
      unpadded = unpadded || fmt[i + 1] == '-';
      ++i;
    }
    // A '%' with no conversion after it ends the scan; what was gathered so far is kept.
    if (++i >= fmt.size()) break;
    switch (fmt[i]) {
      case 'd':
        field(unpadded ? "d" : "dd", 'd');
        break;
      case 'e':
        field("d", 'd');
        break;
      case 'm':
        field(unpadded ? "M" : "MM", 'm');
        break;
      case 'y':
      case 'Y':
      case 'C':
        field("yyyy", 'y');
        break;
      case 'b':
      case 'h':
        field("MMM", 'm');
        break;
      case 'B':
        field("MMMM", 'm');
        break;
      case 'D':
        // The nested call sets all three results; returning at once keeps the partial ones here
        // from overwriting them.
        ApplyDateFormat("%m/%d/%y", out);
        return;
      case 'F':
        ApplyDateFormat("%Y-%m-%d", out);
        return;
      case '%':
        pattern.push_back('%');
        break;
      default:
        break;  // weekday names and the like: not part of a short date
    }
  }
  out.short_date_pattern = pattern;
  out.date_separator = separator.empty() ? "/" : separator;
  // "%d.%m.%Y" leaves "dmy" in order and gives 1, "%Y-%m-%d" leaves "ymd" and gives 2; anything
  // else, an empty order included, gives 0.
  if (order.rfind("dm", 0) == 0)
    out.date_order = 1;
  else if (order.rfind("y", 0) == 0)
    out.date_order = 2;
  else
    out.date_order = 0;
}

namespace {

void AppendNumber(std::string& out, int value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, value);
  out += buf;
}

}  // namespace

DateLocale ReadDateLocale(const char* name) {
  locale_t loc = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  DateLocale out;
  // Without even the C locale the struct's defaults are returned, with empty month names.
  if (loc == static_cast<locale_t>(0)) return out;
  const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, loc), "UTF-8") == 0;
  // Text in a codeset other than UTF-8 is taken byte for byte.
  auto text = [&](nl_item item) {
    const char* s = nl_langinfo_l(item, loc);
    return utf8 ? Utf8ToCp1252(s) : std::string(s);
  };
  ApplyDateFormat(nl_langinfo_l(D_FMT, loc), out);
  for (int m = 0; m < 12; ++m) {
    out.month_abbrevs[m] = text(ABMON_1 + m);
    out.month_names[m] = text(MON_1 + m);
  }
  // The C library's strings belong to loc, so it is freed only after they have been copied into
  // out.
  freelocale(loc);
  return out;
}

DateLocale UserDateLocale() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_replaced) return *g_replaced;
  // Initialised on the first call that finds no replacement; later changes to the environment are
  // not seen.
  static const DateLocale user = ReadDateLocale("");
  return user;
}

void SetUserDateLocale(std::optional<DateLocale> locale) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_replaced = std::move(locale);
}

std::string FormatDate(const DateLocale& locale, std::string_view pattern, int year, int month,
                       int day) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    if (c == '\'') {  // quoted literal; '' is a quote
      // An unclosed quote makes the rest of the pattern literal.
      const size_t close = pattern.find('\'', i + 1);
      if (close == i + 1)
        out.push_back('\'');
      else
        out.append(pattern.substr(
            i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
      i = close == std::string_view::npos ? pattern.size() : close + 1;
      continue;
    }
    // A month outside 1 to 12 writes no name, which keeps the array index in range; as a number it
    // is written unchanged.
    const bool month_ok = month >= 1 && month <= 12;
    if (c == 'd') {
      AppendNumber(out, day, run >= 2 ? 2 : 1);
    } else if (c == 'M' && run >= 4) {
      if (month_ok) out += locale.month_names[month - 1];
    } else if (c == 'M' && run == 3) {
      if (month_ok) out += locale.month_abbrevs[month - 1];
    } else if (c == 'M') {
      AppendNumber(out, month, run);
    } else if (c == 'y') {
      // For 2005, "y" gives "5", "yy" gives "05", and three or more letters give "2005".
      if (run <= 2)
        AppendNumber(out, year % 100, run);
      else
        AppendNumber(out, year, 4);
    } else {
      out.append(pattern.substr(i, run));
    }
    i += run;
  }
  return out;
}

}  // namespace skx::os
