/*
 * Builds a name in its fullest form and falls back to shorter ones until one fits, then pads or
 * cuts it to the exact width in a static buffer. Lengths are counted in bytes, and null fields
 * count as empty texts.
 */
#include "core/util/display_name.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"

namespace skx {
namespace {

char DisplayNameBuffer[DISPLAY_NAME_SIZE];

std::string Format(const char* format, const char* a, const char* b, const char* c, const char* d) {
  char text[512];
  std::snprintf(text, sizeof text, format, a, b, c, d);
  return text;
}

const char* Or(const char* text) { return text ? text : ""; }

}  // namespace

const char* ParticipantDisplayName(const DisplayNameFields& fields, int width) {
  // A negative width would become a huge size_t below, and the upper bound leaves room for the
  // terminator.
  if (width < 0) width = 0;
  if (width > DISPLAY_NAME_SIZE - 1) width = DISPLAY_NAME_SIZE - 1;
  const size_t limit = static_cast<size_t>(width);
  const char* given = Or(fields.givenName);
  const char* family = Or(fields.familyName);
  const char* pGiven = Or(fields.partnerGiven);
  const char* pFamily = Or(fields.partnerFamily);
  const std::string type = Or(fields.type);
  std::string name;
  if (type == "PER") {
    name = std::string(given) + " " + family;
    // "Anna Berg" at width 8 is one too long and becomes "A. Berg" plus a blank. An empty given
    // name adds no initial, leaving ". " before the family name.
    if (name.size() > limit) name = std::string(given, given[0] ? 1 : 0) + ". " + family;
  } else if (type == "COU") {
    name = Format("%s %s / %s %s", given, family, pGiven, pFamily);
    // Each test measures the result of the step before, so the first form that fits is kept.
    if (name.size() > limit) name = Format("%1.1s. %s / %1.1s. %s", given, family, pGiven, pFamily);
    if (name.size() > limit) name = Format("%1.1s.%s/%1.1s.%s", given, family, pGiven, pFamily);
    if (name.size() > limit) name = std::string(family) + "/" + pFamily;
  } else if (type == "TEA") {
    name = os::UpperCase1252(Or(fields.compoundName));
  } else {
    name = Or(fields.compoundName);
  }
  name.resize(limit, ' ');
  return CopyText(DisplayNameBuffer, name.c_str());
}

}  // namespace skx
