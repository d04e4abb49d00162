/*
 * Checks how CalcPersonNames derives the display, short, search and initial names of a record from
 * its type, function and typed name parts. Derived fills a fresh record, runs the calculation and
 * hands the record back for the test to compare. The case table for initials fills its records
 * itself because it also sets PCT_GNAMEI beforehand. Single persons, couples, a club with just a
 * complete name and names longer than their fields are covered.
 */
#include "setup/names/person_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/store/records.h"
#include "core/util/text_copy.h"

namespace skx::setup {
namespace {

// Typed name parts of one record, in the order of the tests' brace lists; an empty string stands
// for a part left blank.
struct Names {
  const char* type;
  const char* function;
  const char* title;
  const char* given;
  const char* family;
  const char* partnerGiven;
  const char* partnerFamily;
  const char* complete;
};

std::unique_ptr<store::PctRecord> Derived(const Names& names) {
  auto person = std::make_unique<store::PctRecord>();
  CopyText(person->PCT_TYPE, names.type);
  CopyText(person->PCT_AFUNCT, names.function);
  CopyText(person->PCT_TITLE, names.title);
  CopyText(person->PCT_GNAME, names.given);
  CopyText(person->PCT_FNAME, names.family);
  CopyText(person->PCT_PGNAME, names.partnerGiven);
  CopyText(person->PCT_PFNAMC, names.partnerFamily);
  CopyText(person->PCT_CNAME, names.complete);
  // Filled before the calculation so that a test can see that CalcPersonNames leaves this field
  // alone.
  CopyText(person->PCT_RnNAME[0], "kept");
  // A function that returns a value can't use ASSERT, so a failure is recorded here and the record
  // still goes back to the test.
  EXPECT_EQ(CalcPersonNames(person.get()), 0);
  return person;
}

TEST(PersonNamesTest, SingleSkater) {
  auto p = Derived({"PER", "CMP", "Ms.", "Anna", "Smith", "", "", ""});
  EXPECT_STREQ(p->PCT_GNAMEI, "A.");
  EXPECT_STREQ(p->PCT_FNAMEC, "SMITH");
  EXPECT_STREQ(p->PCT_CNAME, "Anna SMITH");
  EXPECT_STREQ(p->PCT_PLNAME, "Anna SMITH");
  EXPECT_STREQ(p->PCT_PSNAME, "Anna SMITH");
  // Four capitals of the family name, then four of the given name.
  EXPECT_STREQ(p->PCT_SNAME, "SMITANNA");
  EXPECT_STREQ(p->PCT_RNAME, "SMITH Anna");
  EXPECT_STREQ(p->PCT_INAME, "SMITH A.");
  EXPECT_STREQ(p->PCT_WGNAME, "Anna");
  EXPECT_STREQ(p->PCT_WFNAME, "Smith");
  // The TV and scoreboard names are the display names, exactly as wide as set.
  EXPECT_EQ(std::string(p->PCT_TLNAME), "Anna SMITH" + std::string(30, ' '));
  EXPECT_EQ(std::strlen(p->PCT_TSNAME), 25u);
  const size_t widths[4] = {28, 22, 19, 16};
  for (int n = 0; n < 4; ++n) EXPECT_EQ(std::strlen(p->PCT_SnNAME[n]), widths[n]) << n;
  EXPECT_STREQ(p->PCT_RnNAME[0], "kept");
}

TEST(PersonNamesTest, OfficialsCarryTheirTitle) {
  // The function code decides: JDG and TD put the title in front, while COA here and CMP in the
  // single skater's test drop it although one is set.
  EXPECT_STREQ(Derived({"PER", "JDG", "Ms.", "Anna", "Smith", "", "", ""})->PCT_CNAME,
               "Ms. Anna SMITH");
  EXPECT_STREQ(Derived({"PER", "TD", "Dr.", "Anna", "Smith", "", "", ""})->PCT_CNAME,
               "Dr. Anna SMITH");
  EXPECT_STREQ(Derived({"PER", "COA", "Dr.", "Anna", "Smith", "", "", ""})->PCT_CNAME,
               "Anna SMITH");
}

TEST(PersonNamesTest, Couple) {
  auto p = Derived({"COU", "", "", "Anna", "Smith", "Peter", "JONES", ""});
  EXPECT_STREQ(p->PCT_CNAME, "Anna SMITH / Peter JONES");
  EXPECT_STREQ(p->PCT_PSNAME, "SMITH/JONES");
  EXPECT_STREQ(p->PCT_SNAME, "SMITJONE");
}

TEST(PersonNamesTest, InitialAndSearchNames) {
  struct Case {
    const char* given;
    const char* initials;
    const char* family;
    const char* initialName;
    const char* searchName;
  } cases[] = {
      // Up to 12 capitals keep 5 characters of long initials; more keep 2.
      {"Jo", "J.-P.", "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN J.", "ABCDJO"},
      {"Jo", "J.-P.", "ABCDEFGHIJKL", "ABCDEFGHIJKL J.-P.", "ABCDJO"},
      // More than 15 capitals: the first 16 and a full stop.
      {"Jo", "", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP.", "ABCDJO"},
      {"Jo", "", "Li", "LI J.", "LI  JO"},
  };
  for (const Case& c : cases) {
    auto person = std::make_unique<store::PctRecord>();
    CopyText(person->PCT_TYPE, "PER");
    CopyText(person->PCT_GNAME, c.given);
    // Initials already present are used as they are; where a case leaves them empty they come from
    // the given name, as in LI J. from Jo. A family name shorter than four letters is padded with
    // spaces in the search name.
    CopyText(person->PCT_GNAMEI, c.initials);
    CopyText(person->PCT_FNAME, c.family);
    CalcPersonNames(person.get());
    EXPECT_STREQ(person->PCT_INAME, c.initialName) << c.family;
    EXPECT_STREQ(person->PCT_SNAME, c.searchName) << c.family;
  }
}

TEST(PersonNamesTest, WnpaNamesAbove25CharactersAreCutWithAFullStop) {
  const std::string long26(26, 'g');
  const std::string fits25(25, 'f');
  auto p = Derived({"PER", "CMP", "", long26.c_str(), fits25.c_str(), "", "", ""});
  // The full stop counts towards the 25: 24 letters plus the stop. A name of exactly 25 stays
  // whole.
  EXPECT_EQ(std::string(p->PCT_WGNAME), std::string(24, 'g') + ".");
  EXPECT_EQ(std::string(p->PCT_WFNAME), fits25);
}

TEST(PersonNamesTest, WithoutGivenNameTheCompleteNameIsUsed) {
  auto p = Derived({"CLU", "", "", "", "", "", "", "Skating Club Berlin of the North Side"});
  EXPECT_STREQ(p->PCT_CNAME, "Skating Club Berlin of the North Side");
  EXPECT_STREQ(p->PCT_PLNAME, "Skating Club Berlin of the North Side");
  EXPECT_STREQ(p->PCT_PSNAME, "Skating Club Berlin of the Nor");
  // With no family name to take letters from, the search name is the first eight characters of the
  // complete name, here ending in the space.
  EXPECT_STREQ(p->PCT_SNAME, "Skating ");
  EXPECT_STREQ(p->PCT_INAME, "");
}

TEST(PersonNamesTest, ComposedNamesTooLongForTheirFieldsAreCut) {
  const std::string a(30, 'a'), b(30, 'B'), c(30, 'c'), d(30, 'D');
  auto p = Derived({"COU", "", "", a.c_str(), b.c_str(), c.c_str(), d.c_str(), ""});
  // 30 + 1 + 30 + 3 + 30 + 1 + 30 = 125 characters, more than either field holds. The family names
  // are capitals already, so upper-casing leaves the expected text unchanged.
  const std::string full = a + " " + b + " / " + c + " " + d;
  EXPECT_EQ(std::string(p->PCT_CNAME), full.substr(0, 60));
  EXPECT_EQ(std::string(p->PCT_PLNAME), full.substr(0, 73));
  EXPECT_EQ(std::string(p->PCT_PSNAME), (b + "/" + d).substr(0, 30));

  const std::string title(10, 'T');
  auto official = Derived({"PER", "JDG", title.c_str(), a.c_str(), b.c_str(), "", "", ""});
  EXPECT_EQ(std::string(official->PCT_CNAME), (title + " " + a + " " + b).substr(0, 60));
  EXPECT_EQ(std::string(official->PCT_PLNAME), title + " " + a + " " + b);  // 71 fit
  EXPECT_EQ(std::string(official->PCT_RNAME), b + " " + a);
}

}  // namespace
}  // namespace skx::setup
