/*
 * Turns the entered names of a person row into fixed-width forms and writes the row back.
 * CalcOlympicNames picks one derivation by function code, person type and the person's own
 * function. For officials and single skaters FormatOlympicNames first builds the forms at wide
 * widths, and the derivation then narrows them. A couple derives its two partners first and joins
 * their finished names, while a team takes its names from the nation table. The marks depend on
 * that order, since Cut can set a mark but not clear it.
 */
#include "setup/names/olympic_names.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"
#include "setup/rows/rows_by_key.h"

namespace skx::setup {
namespace {

// Widths of the Olympic forms.
constexpr size_t kPrintLong = 35;
constexpr size_t kPrintShort = 18;
constexpr size_t kCouplePrintShort = 25;
constexpr size_t kTvLongFormat = 50;
constexpr size_t kTvShortFormat = 30;
constexpr size_t kTvLong = 35;
constexpr size_t kTvShort = 18;
constexpr size_t kCoupleTvShort = 25;
constexpr size_t kScoreboard1 = 40;
constexpr size_t kScoreboard2Format = 30;
constexpr size_t kScoreboard2 = 15;
constexpr size_t kScoreboard3 = 10;
constexpr size_t kScoreboard4 = 30;
constexpr size_t kCoupleScoreboard[3] = {35, 25, 20};
constexpr size_t kTeamScoreboard1 = 25;
constexpr size_t kRtds1Format = 60;
constexpr size_t kRtds2Format = 30;
constexpr size_t kRtds1 = 15;
constexpr size_t kRtds2 = 10;
constexpr size_t kCoupleRtds1 = 25;
constexpr size_t kCoupleRtds2 = 15;
constexpr size_t kNameParts = 25;
constexpr size_t kInitialName = 18;
constexpr size_t kInitialNameLimit = 19;
constexpr size_t kWnpaWidth = 25;
constexpr size_t kWnpaCut = 24;
constexpr int32_t kTeamNationIds = 104;

const char* const kFamilyFirstNations[] = {"CHN", "TPE", "KOR", "HKG", "PRK"};

bool Is(const char* text, const char* value) { return std::strcmp(text, value) == 0; }

bool IsOfficialFunction(const char* function) {
  return Is(function, "JDG") || Is(function, "COA") || Is(function, "TD");
}

std::string Join(const std::string& a, const char* separator, const std::string& b) {
  return a + separator + b;
}

std::string WithoutFinalPoint(std::string text) {
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// Cuts the field to width characters; a cut sets the mark.
template <size_t N>
void Cut(char (&field)[N], size_t width, int16_t* mark) {
  // A text that fits leaves the mark untouched; callers rely on ClearMarks or SetCut having reset
  // it.
  if (std::strlen(field) <= width) return;
  field[width] = '\0';
  if (mark != nullptr) *mark = 1;
}

// The field := text cut to width; the mark tells whether it was cut.
template <size_t N>
void SetCut(char (&field)[N], const std::string& text, size_t width, int16_t* mark) {
  // Unlike Cut, this also resets the mark, so a row derived again loses an old 1.
  const size_t keep = std::min(text.size(), width);
  CopyTextN(field, N, text.c_str(), keep);
  if (mark != nullptr) *mark = text.size() > width ? 1 : 0;
}

void ClearMarks(store::PctRecord* p) {
  for (int16_t& mark : p->PCT_SnNAMA) mark = 0;
  for (int16_t& mark : p->PCT_RnNAMA) mark = 0;
  p->PCT_PLNAMA = p->PCT_PSNAMA = p->PCT_TLNAMA = p->PCT_TSNAMA = p->PCT_FNAMA = p->PCT_GNAMA = 0;
}

// The limit and the cut differ by one: 25 characters stay whole, 26 come back as 24, without the
// full stop that WnpaName in person_names.cpp adds.
std::string Wnpa(const char* name) {
  return std::strlen(name) > kWnpaWidth ? std::string(name, kWnpaCut) : std::string(name);
}

// Every character after a blank or a hyphen in upper case.
template <size_t N>
void CapitalizeWords(char (&name)[N]) {
  // Starts at the second character, so the first letter stays as entered: "anna-lena" becomes
  // "anna-Lena".
  for (size_t n = 1; name[n] != '\0' && n < N; ++n)
    if (name[n - 1] == ' ' || name[n - 1] == '-') name[n] = os::ToUpper1252(name[n]);
}

// The first of the candidates that fits the width, else the last one cut.
template <size_t N>
void FirstThatFits(char (&field)[N], const std::vector<std::string>& candidates, size_t width,
                   int16_t* mark) {
  // Candidates run from the fullest form to the shortest, and there must be at least one for the
  // final cut. A fit leaves the mark as it was, so it has to be cleared beforehand.
  for (const std::string& candidate : candidates) {
    if (candidate.size() <= width) {
      CopyText(field, candidate.c_str());
      return;
    }
  }
  SetCut(field, candidates.back(), width, mark);
}

void WritePerson(store::PctRecord* person) {
  (void)store::PctAccess(person->PCT_ID, store::ACCESS_WRITE, person);
}

void DeriveOfficial(store::PctRecord* p) {
  FormatOlympicNames(p);
  Cut(p->PCT_PLNAME, kPrintLong, &p->PCT_PLNAMA);
  // An entered PCT_PPNAME is kept; an empty one takes the print name after its cut.
  if (p->PCT_PPNAME[0] == '\0') CopyText(p->PCT_PPNAME, p->PCT_PLNAME);
  Cut(p->PCT_PSNAME, kPrintShort, &p->PCT_PSNAMA);
  Cut(p->PCT_TLNAME, kTvLong, &p->PCT_TLNAMA);
  Cut(p->PCT_TSNAME, kTvShort, &p->PCT_TSNAMA);
  Cut(p->PCT_SnNAME[0], kScoreboard1, &p->PCT_SnNAMA[0]);
  Cut(p->PCT_SnNAME[1], kScoreboard2, &p->PCT_SnNAMA[1]);
  Cut(p->PCT_SnNAME[2], kScoreboard3, &p->PCT_SnNAMA[2]);
  const std::string title = WithoutFinalPoint(p->PCT_TITLE);
  SetCut(p->PCT_SnNAME[3], title + " " + p->PCT_GNAME + " " + p->PCT_FNAMEC, kScoreboard4,
         &p->PCT_SnNAMA[3]);
  Cut(p->PCT_FNAME, kNameParts, &p->PCT_FNAMA);
  CapitalizeWords(p->PCT_FNAME);
  Cut(p->PCT_GNAME, kNameParts, &p->PCT_GNAMA);
  CapitalizeWords(p->PCT_GNAME);
  WritePerson(p);
}

void DeriveSingle(store::PctRecord* p) {
  FormatOlympicNames(p);
  // Copies taken before the first field is overwritten, since each field chooses among all three
  // forms. A family and a given name of nine letters each make 19 characters, too long for 15, so
  // the second field takes the family name and a one-letter initial, 11.
  const std::vector<std::string> scoreboard = {p->PCT_SnNAME[0], p->PCT_SnNAME[1],
                                               p->PCT_SnNAME[2]};
  Cut(p->PCT_PLNAME, kPrintLong, &p->PCT_PLNAMA);
  if (p->PCT_PPNAME[0] == '\0') CopyText(p->PCT_PPNAME, p->PCT_PLNAME);
  Cut(p->PCT_PSNAME, kPrintShort, &p->PCT_PSNAMA);
  Cut(p->PCT_TLNAME, kTvLong, &p->PCT_TLNAMA);
  Cut(p->PCT_TSNAME, kTvShort, &p->PCT_TSNAMA);
  FirstThatFits(p->PCT_SnNAME[0], scoreboard, kScoreboard1, &p->PCT_SnNAMA[0]);
  FirstThatFits(p->PCT_SnNAME[1], scoreboard, kScoreboard2, &p->PCT_SnNAMA[1]);
  FirstThatFits(p->PCT_SnNAME[2], scoreboard, kScoreboard3, &p->PCT_SnNAMA[2]);
  Cut(p->PCT_FNAME, kNameParts, &p->PCT_FNAMA);
  Cut(p->PCT_GNAME, kNameParts, &p->PCT_GNAMA);
  char* rtds = p->PCT_RnNAME[0];
  // Cut by hand because of the point: "SCHNEIDER KATHARINA" becomes "SCHNEIDER KATH.". After a
  // family name of 13 letters the point would stand alone behind the blank, so it becomes a blank
  // too.
  if (std::strlen(rtds) > kRtds1) {
    // The last character kept marks the cut with a point, unless a word ends
    // there.
    rtds[kRtds1] = '\0';
    if (rtds[kRtds1 - 1] != ' ') rtds[kRtds1 - 1] = '.';
    if (rtds[kRtds1 - 2] == ' ') rtds[kRtds1 - 1] = ' ';
    p->PCT_RnNAMA[0] = 1;
  }
  Cut(p->PCT_RnNAME[1], kRtds2, &p->PCT_RnNAMA[1]);
  WritePerson(p);
}

// A partner as its couple uses it: derived and written when found, empty
// names when not. Sets familyFirst from a partner that was found.
std::unique_ptr<store::PctRecord> DerivePartner(int32_t id, int* familyFirst) {
  auto partner = std::make_unique<store::PctRecord>();
  if (id <= 0 || store::PctAccess(id, store::ACCESS_READ, partner.get()) < 0) {
    partner = std::make_unique<store::PctRecord>();
    return partner;
  }
  *familyFirst = FormatOlympicNames(partner.get());
  // CalcOlympicNames may leave the partner alone, for instance without registration number and
  // ranking. The forms just built by FormatOlympicNames still stand then, and the write below
  // stores them.
  CalcOlympicNames("CMP", partner.get());
  WritePerson(partner.get());
  return partner;
}

void DeriveCouple(store::PctRecord* c) {
  // Stays 0 when neither partner is found. With both found the second call overwrites the first,
  // so the second partner's nation decides the order for both.
  int familyFirst = 0;
  const auto p1 = DerivePartner(c->PCT_PCTID, &familyFirst);
  const auto p2 = DerivePartner(c->PCT_PPCTID, &familyFirst);
  auto pair = [](const std::string& a, const std::string& b) { return Join(a, " / ", b); };
  auto words = [](const char* a, const char* b) { return std::string(a) + " " + b; };

  // The 3 is the length of " / ": print names of 16 and 16 make 35 and fit, 17 and 16 make 36 and
  // fall back to the short names.
  const bool longFits = std::strlen(p1->PCT_PLNAME) + std::strlen(p2->PCT_PLNAME) + 3 <= kPrintLong;
  SetCut(c->PCT_PLNAME,
         longFits ? pair(p1->PCT_PLNAME, p2->PCT_PLNAME) : pair(p1->PCT_PSNAME, p2->PCT_PSNAME),
         kPrintLong, &c->PCT_PLNAMA);
  SetCut(c->PCT_PSNAME,
         pair(words(p1->PCT_FNAMEC, p1->PCT_GNAMEI), words(p2->PCT_FNAMEC, p2->PCT_GNAMEI)),
         kCouplePrintShort, &c->PCT_PSNAMA);
  // Family name first or last in the TV names, as the partners' nation writes it.
  auto ordered = [&](const char* family, const char* given) {
    return familyFirst ? words(family, given) : words(given, family);
  };
  SetCut(c->PCT_TLNAME,
         pair(ordered(p1->PCT_FNAMEC, p1->PCT_GNAME), ordered(p2->PCT_FNAMEC, p2->PCT_GNAME)),
         kTvLong, &c->PCT_TLNAMA);
  SetCut(c->PCT_TSNAME,
         pair(ordered(p1->PCT_FNAMEC, p1->PCT_GNAMEI), ordered(p2->PCT_FNAMEC, p2->PCT_GNAMEI)),
         kCoupleTvShort, &c->PCT_TSNAMA);
  // Pairs the partners' first, second and third scoreboard names. Two third names of 10 make 21
  // with the slash, one more than the narrowest field, so even the last candidate can be cut.
  std::vector<std::string> scoreboard;
  for (int n = 0; n < 3; ++n) scoreboard.push_back(Join(p1->PCT_SnNAME[n], "/", p2->PCT_SnNAME[n]));
  for (int n = 0; n < 3; ++n) {
    // FirstThatFits sets no mark on a fit, and a couple's own row does not pass through
    // ClearMarks, so an old mark would stay.
    c->PCT_SnNAMA[n] = 0;
    FirstThatFits(c->PCT_SnNAME[n], scoreboard, kCoupleScoreboard[n], &c->PCT_SnNAMA[n]);
  }
  c->PCT_SnNAME[3][0] = '\0';
  c->PCT_SnNAMA[3] = 0;
  SetCut(c->PCT_RnNAME[0],
         Join(words(p1->PCT_FNAMEC, p1->PCT_GNAMEI), "/", words(p2->PCT_FNAMEC, p2->PCT_GNAMEI)),
         kCoupleRtds1, &c->PCT_RnNAMA[0]);
  SetCut(c->PCT_RnNAME[1], Join(p1->PCT_FNAMEC, "/", p2->PCT_FNAMEC), kCoupleRtds2,
         &c->PCT_RnNAMA[1]);
  WritePerson(c);
}

// The nation among the ids 1 to 104 whose code is the team's; false when none.
bool FindTeamNation(const char* code, store::NatRecord* nation) {
  for (int32_t id = 1; id <= kTeamNationIds; ++id) {
    if (store::NatAccess(id, store::ACCESS_READ, nation) == 0 && Is(nation->NAT_QEV, code))
      return true;
  }
  return false;
}

void DeriveTeam(store::PctRecord* t) {
  t->PCT_PLNAMA = t->PCT_PSNAMA = 0;
  // Needed for the second and third field: with a known nation SetCut gets no mark to reset there.
  for (int n = 0; n < 3; ++n) t->PCT_SnNAMA[n] = 0;
  auto nation = std::make_unique<store::NatRecord>();
  const bool found = FindTeamNation(t->PCT_NAT, nation.get());
  std::string print, printShort, board1, board2, board3;
  if (found) {
    print = nation->NAT_NAME;
    // A nation name of 20 characters is over 18 but not over 25: the short print name takes
    // NAT_SN15, while the first scoreboard name keeps the full name in capitals.
    printShort = print.size() <= kPrintShort ? print : std::string(nation->NAT_SN15);
    board1 =
        os::UpperCase1252(print.size() <= kTeamScoreboard1 ? nation->NAT_NAME : nation->NAT_SN15);
    board2 = os::UpperCase1252(nation->NAT_SN15);
    board3 = os::UpperCase1252(nation->NAT_SN10);
  } else {
    print = printShort = t->PCT_CNAME;
    board1 = board2 = board3 = os::UpperCase1252(t->PCT_CNAME);
  }
  SetCut(t->PCT_PLNAME, print, kPrintLong, &t->PCT_PLNAMA);
  SetCut(t->PCT_PSNAME, printShort, kPrintShort, &t->PCT_PSNAMA);
  SetCut(t->PCT_SnNAME[0], board1, kTeamScoreboard1, &t->PCT_SnNAMA[0]);
  // The nation's own short names are not marked when they are cut.
  SetCut(t->PCT_SnNAME[1], board2, kScoreboard2, found ? nullptr : &t->PCT_SnNAMA[1]);
  SetCut(t->PCT_SnNAME[2], board3, kScoreboard3, found ? nullptr : &t->PCT_SnNAMA[2]);
  WritePerson(t);
}

}  // namespace

bool WritesFamilyNameFirst(const char* nation) {
  for (const char* code : kFamilyFirstNations)
    if (Is(nation, code)) return true;
  return false;
}

int FormatOlympicNames(store::PctRecord* p) {
  const int familyFirst = WritesFamilyNameFirst(p->PCT_NAT) ? 1 : 0;
  ClearMarks(p);
  // Empty fields are filled before the copies below are taken. Entered values stay, so a later
  // change of the given name does not renew an initial stored here. This initial has no point,
  // unlike the one CalcPersonNames makes.
  if (p->PCT_GNAMEI[0] == '\0') CopyTextN(p->PCT_GNAMEI, sizeof p->PCT_GNAMEI, p->PCT_GNAME, 1);
  if (p->PCT_FNAMEC[0] == '\0') CopyText(p->PCT_FNAMEC, os::UpperCase1252(p->PCT_FNAME).c_str());
  if (p->PCT_FNAME[0] == '\0') CopyText(p->PCT_FNAME, p->PCT_FNAMEC);
  const std::string capitals = p->PCT_FNAMEC;
  const std::string given = p->PCT_GNAME;
  const std::string initials = p->PCT_GNAMEI;
  CopyText(p->PCT_RNAME, (capitals + " " + given).c_str());
  // 16 capitals and one initial count as 19 and are joined; 17 count as 20, and the name is then
  // the capitals alone, at most 18 of them.
  if (capitals.size() + initials.size() + 2 > kInitialNameLimit)
    CopyText(p->PCT_INAME, capitals.substr(0, kInitialName).c_str());
  else
    CopyText(p->PCT_INAME, (capitals + " " + initials).c_str());
  CopyText(p->PCT_PLNAME, p->PCT_RNAME);
  std::string printShort = p->PCT_INAME;
  if (printShort.size() > 2) printShort = WithoutFinalPoint(printShort);
  CopyText(p->PCT_PSNAME, printShort.c_str());
  if (p->PCT_FNAME[0] == '\0') CopyText(p->PCT_FNAME, p->PCT_WFNAME);
  if (familyFirst) {
    SetCut(p->PCT_TLNAME, capitals + " " + given, kTvLongFormat, &p->PCT_TLNAMA);
    // Uses the first letter of the given name with a point, not PCT_GNAMEI, which may hold several
    // initials.
    const std::string first = given.empty() ? std::string() : given.substr(0, 1) + ".";
    SetCut(p->PCT_TSNAME, capitals + " " + first, kTvShortFormat, &p->PCT_TSNAMA);
  } else {
    SetCut(p->PCT_TLNAME, given + " " + capitals, kTvLongFormat, &p->PCT_TLNAMA);
    SetCut(p->PCT_TSNAME, initials + " " + capitals, kTvShortFormat, &p->PCT_TSNAMA);
  }
  // The scoreboard forms put the family name first for every nation; the third is the family name
  // alone.
  SetCut(p->PCT_SnNAME[0], capitals + " " + given, kScoreboard1, &p->PCT_SnNAMA[0]);
  SetCut(p->PCT_SnNAME[1], capitals + " " + initials, kScoreboard2Format, &p->PCT_SnNAMA[1]);
  SetCut(p->PCT_SnNAME[2], capitals, kScoreboard2Format, &p->PCT_SnNAMA[2]);
  p->PCT_SnNAME[3][0] = '\0';
  SetCut(p->PCT_RnNAME[0], os::UpperCase1252(capitals + " " + given), kRtds1Format,
         &p->PCT_RnNAMA[0]);
  SetCut(p->PCT_RnNAME[1], WithoutFinalPoint(os::UpperCase1252(capitals + " " + initials)),
         kRtds2Format, &p->PCT_RnNAMA[1]);
  CopyText(p->PCT_WGNAME, Wnpa(p->PCT_GNAME).c_str());
  CopyText(p->PCT_WFNAME, Wnpa(p->PCT_FNAME).c_str());
  if (p->PCT_REGNO[0] == '\0') CopyText(p->PCT_REGNO, p->PCT_EXTDT);
  return familyFirst;
}

int CalcOlympicNames(const char* code, store::PctRecord* person) {
  auto bests = std::make_unique<store::BstRecord>();
  (void)store::BstAccess(person->PCT_ID, store::ACCESS_READ, bests.get());
  // The test reads PCT_REGNUM, not the PCT_REGNO that FormatOlympicNames fills, so a filled
  // PCT_REGNO does not let a person through.
  if (person->PCT_REGNUM[0] == '\0' && bests->PCT_WSRANK <= 0) return 0;
  const bool single = Is(person->PCT_TYPE, "PER");
  // Each of the three official codes derives officials of all three functions: "JDG" also takes a
  // person with "COA".
  if (IsOfficialFunction(code) && single && IsOfficialFunction(person->PCT_AFUNCT))
    DeriveOfficial(person);
  else if (Is(code, "COU") && Is(person->PCT_TYPE, "COU"))
    DeriveCouple(person);
  else if (Is(code, "CMP") && single && Is(person->PCT_AFUNCT, "CMP"))
    DeriveSingle(person);
  else if (Is(person->PCT_TYPE, "TEA"))
    DeriveTeam(person);
  return 0;
}

int CalcNamesForFunction(const char* code) {
  // Every row first: each derivation writes rows and moves the table.
  std::vector<store::PctRecord> persons;
  if (ReadAllRows(store::PctTable, "PCT_ID", store::PctAccess, persons) < 0) return -1;
  // With "COU" the partners' rows are rewritten while their copies in this list grow old. Those
  // copies are not written back, because "COU" derives only couples and teams from the list.
  for (store::PctRecord& person : persons) CalcOlympicNames(code, &person);
  return 0;
}

}  // namespace skx::setup
