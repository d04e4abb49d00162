/*
 * Derives the name forms of a person row in memory; nothing is written to the table here.
 * CalcPersonNames first fills empty initials, capitals and family name, then composes the complete
 * name and makes the other forms from the parts. SetDisplayNames hands the complete name on as
 * well, so it has to run after PCT_CNAME is stored.
 */
#include "setup/names/person_names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/store/records.h"
#include "core/util/display_name.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"

namespace skx::setup {
namespace {

constexpr size_t kSearchPart = 4;
constexpr size_t kWnpaWidth = 25;
constexpr size_t kWnpaCut = 24;
constexpr size_t kLongFamilyForInitials = 15;
constexpr size_t kShortFamilyForInitials = 12;
constexpr size_t kLongInitials = 2;
constexpr size_t kShortInitials = 5;

bool IsOfficial(const char* function) {
  return std::strcmp(function, "JDG") == 0 || std::strcmp(function, "QEV") == 0 ||
         std::strcmp(function, "TD") == 0;
}

// strnlen stops at count, so a shorter text is taken whole.
std::string Head(const char* text, size_t count) { return std::string(text, strnlen(text, count)); }

// The text when it fits the width, else its first width - 1 characters and a
// full stop.
std::string WnpaName(const char* name) {
  return std::strlen(name) <= kWnpaWidth ? std::string(name) : Head(name, kWnpaCut) + ".";
}

std::string InitialName(const char* capitals, const char* initials) {
  const size_t length = std::strlen(capitals);
  // A family name of 17 letters gives its first 16 and a full stop, without initials.
  if (length > kLongFamilyForInitials) return Head(capitals, kLongFamilyForInitials + 1) + ".";
  // Up to 12 letters leave room for five characters of initials, such as "A.-M."; with 13 to 15
  // letters only two are kept, "A.".
  if (length <= kShortFamilyForInitials && std::strlen(initials) > kLongInitials)
    return Head(capitals, kShortFamilyForInitials) + " " + Head(initials, kShortInitials);
  return Head(capitals, kLongFamilyForInitials) + " " + Head(initials, kLongInitials);
}

std::string SearchName(const store::PctRecord& person, bool couple) {
  std::string name = Head(person.PCT_FNAMEC, kSearchPart);
  // Pads the first part to four places so the second starts in the fifth: "Li" and "Anna" give "LI
  // ANNA".
  name.resize(kSearchPart, ' ');
  name += Head(couple ? person.PCT_PFNAMC : person.PCT_GNAME, kSearchPart);
  return os::UpperCase1252(name);
}

}  // namespace

void SetDisplayNames(store::PctRecord* person) {
  const DisplayNameFields fields{person->PCT_TYPE,   person->PCT_GNAME,  person->PCT_FNAMEC,
                                 person->PCT_PGNAME, person->PCT_PFNAMC, person->PCT_CNAME};
  CopyText(person->PCT_TLNAME, ParticipantDisplayName(fields, TV_LONG_NAME_WIDTH));
  CopyText(person->PCT_TSNAME, ParticipantDisplayName(fields, TV_SHORT_NAME_WIDTH));
  for (int n = 0; n < 4; ++n)
    CopyText(person->PCT_SnNAME[n], ParticipantDisplayName(fields, SCOREBOARD_NAME_WIDTHS[n]));
}

std::string ComposedCompleteName(const store::PctRecord& person) {
  if (person.PCT_GNAME[0] == '\0') return {};
  std::string full;
  if (IsOfficial(person.PCT_AFUNCT)) full = std::string(person.PCT_TITLE) + " ";
  // Makes the capitals itself where they are empty, so it also works on a row CalcPersonNames has
  // not filled yet.
  const std::string family = person.PCT_FNAMEC[0] != '\0' ? std::string(person.PCT_FNAMEC)
                                                          : os::UpperCase1252(person.PCT_FNAME);
  full += std::string(person.PCT_GNAME) + " " + family;
  if (person.PCT_PGNAME[0] != '\0')
    full += std::string(" / ") + person.PCT_PGNAME + " " + person.PCT_PFNAMC;
  // A composed name too long for the working text or a field is cut to it.
  full.resize(std::min(full.size(), static_cast<size_t>(FULL_NAME_CHARS)));
  return full;
}

int CalcPersonNames(store::PctRecord* person) {
  if (person->PCT_GNAMEI[0] == '\0')
    std::snprintf(person->PCT_GNAMEI, sizeof person->PCT_GNAMEI, "%1.1s.", person->PCT_GNAME);
  // Capitals are filled first and the family name second, so one entered form is enough for both.
  if (person->PCT_FNAMEC[0] == '\0')
    CopyText(person->PCT_FNAMEC, os::UpperCase1252(person->PCT_FNAME).c_str());
  if (person->PCT_FNAME[0] == '\0') CopyText(person->PCT_FNAME, person->PCT_FNAMEC);

  // Leaves before the complete name is composed, so PCT_CNAME stays as entered; the initial,
  // reporting and news-agency forms are not renewed either.
  if (person->PCT_GNAME[0] == '\0') {
    CopyText(person->PCT_PLNAME, person->PCT_CNAME);
    CopyText(person->PCT_PSNAME, person->PCT_CNAME);
    CopyText(person->PCT_SNAME, person->PCT_CNAME);
    SetDisplayNames(person);
    return 0;
  }

  const bool couple = person->PCT_PGNAME[0] != '\0';
  const std::string full = ComposedCompleteName(*person);
  // An entered complete name is replaced here whenever there is a given name.
  CopyText(person->PCT_CNAME, full.c_str());
  CopyText(person->PCT_PLNAME, full.c_str());
  SetDisplayNames(person);

  CopyText(person->PCT_WGNAME, WnpaName(person->PCT_GNAME).c_str());
  CopyText(person->PCT_WFNAME, WnpaName(person->PCT_FNAME).c_str());
  CopyText(person->PCT_INAME, InitialName(person->PCT_FNAMEC, person->PCT_GNAMEI).c_str());
  CopyText(person->PCT_RNAME, (std::string(person->PCT_FNAMEC) + " " + person->PCT_GNAME).c_str());
  // A couple shows both family names and no given name. PCT_PFNAMC is used as entered, since
  // nothing here fills it from another field.
  const std::string shortName = couple ? std::string(person->PCT_FNAMEC) + "/" + person->PCT_PFNAMC
                                       : std::string(person->PCT_GNAME) + " " + person->PCT_FNAMEC;
  CopyText(person->PCT_PSNAME, shortName.c_str());
  CopyText(person->PCT_SNAME, SearchName(*person, couple).c_str());
  return 0;
}

}  // namespace skx::setup
