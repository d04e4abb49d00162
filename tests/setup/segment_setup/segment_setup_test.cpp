/*
 * Checks how a segment gets its default names and times, and how it gets its components and
 * deductions from built-in rules or a template file. Everything runs on records in memory: Make
 * builds them from four letters, one of the two setup functions changes the segment, and small
 * formatters turn its slots into short strings that a table of cases can state. The template tests
 * install a hook in place of the program's reader; it logs its calls and can play a cancelled
 * choice. Since that hook points into the fixture, it has to be taken out after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"
#include "platform/ui/dialog.h"
#include "platform/uitest/driver.h"
#include "setup/segment_setup/segment_defaults.h"
#include "setup/segment_setup/segment_setup.h"
#include "setup/segment_setup/setup_template_hook.h"
#include "support/temp_folder.h"
#include "template_reader.h"

namespace skx::setup {
namespace {

// The four letters that select a rule: category type, level and gender, then segment type.
// Describe joins them in this order to label failures.
struct Kind {
  char type, level, gender, segmentType;
};

struct Records {
  std::unique_ptr<store::EvtRecord> event = std::make_unique<store::EvtRecord>();
  std::unique_ptr<store::CatRecord> category = std::make_unique<store::CatRecord>();
  std::unique_ptr<store::ScpRecord> segment = std::make_unique<store::ScpRecord>();
};

// Builds records in which the fields not set here start from their initial values. position is the
// segment's place within its category and seconds the time it has before the call. The printing
// language is 'E', so names are expected in English unless a test changes it.
Records Make(const Kind& kind, int16_t position = 1, int16_t seconds = 0) {
  Records r;
  r.event->EVT_PLANG = 'E';
  r.category->CAT_TYPE = kind.type;
  r.category->CAT_LEVEL = kind.level;
  r.category->CAT_GENDER = kind.gender;
  r.segment->SCP_TYPE = kind.segmentType;
  r.segment->SCP_NWCAT = position;
  r.segment->SCP_OFPTIM = seconds;
  return r;
}

// The braces build a string from single characters, so a senior men's free skating reads "SSMF".
std::string Describe(const Kind& k) { return {k.type, k.level, k.gender, k.segmentType}; }

// "SS70 TI70 PF70 - IN70": each used component slot by short name and
// factor, "-" for an empty slot between them.
std::string Components(const store::ScpRecord& s) {
  // The last named slot is found first, so that gaps print as "-" but empty slots after it do not
  // print. With slots 1, 3 and 5 named the text has five parts, as in "SS100 - PE100 - IN100";
  // with none named, last stays -1 and the text is empty.
  int last = -1;
  for (int i = 0; i < PROGRAM_COMPONENTS; ++i)
    if (s.SCP_CRITnn[i][0] != '\0') last = i;
  std::string text;
  for (int i = 0; i <= last; ++i) {
    if (!text.empty()) text += ' ';
    // Whether a slot is used depends on its full name, while the text shows the short name.
    // Factors are in hundredths, so "SS160" means 1.60.
    text += s.SCP_CRITnn[i][0] == '\0' ? std::string("-")
                                       : s.SCP_CRSHnn[i] + std::to_string(s.SCP_CRFRnn[i]);
  }
  return text;
}

// "Falls B/L 100" of a deduction slot (1..17).
std::string Deduction(const store::ScpRecord& s, int slot) {
  // Slots count from 1 as in the template's Ded_Index, the arrays from 0. The two letters are the
  // edit code and the value category, and the factor is in hundredths.
  const int i = slot - 1;
  return std::string(s.SCP_DEDUnn[i]) + " " + s.SCP_DEEDnn[i] + "/" + s.SCP_DEVCnn[i] + " " +
         std::to_string(s.SCP_DEFRnn[i]);
}

// The used deduction slots, "1 2 4 5".
std::string UsedDeductions(const store::ScpRecord& s) {
  std::string text;
  for (int i = 0; i < DEDUCTION_SLOTS; ++i) {
    // A slot without a name counts as unused, whatever its codes and factor hold.
    if (s.SCP_DEDUnn[i][0] == '\0') continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(i + 1);
  }
  return text;
}

TEST(SegmentDefaults, EveryCategoryAndSegmentType) {
  struct Case {
    Kind kind;
    // The time before the call matters for the synchronized rows, whose second half is taken from
    // it and not from the new time: 'T' 'A' goes from 240 to 180 seconds but gets 240 / 2 = 120.
    int16_t position, secondsBefore;
    const char* name;
    const char* shortName;
    // In hundredths: the third senior pattern dance counts 50, which is 0.50, and the second one
    // at level 'I' counts 75.
    int16_t factor;
    char priority;
    int16_t seconds;
    char limit;
    // For singles this is half of the new time, 210 / 2 = 105 for a junior free skating, or 0 at
    // the levels without a second half. Pairs, mixed and ice dance rows expect 0.
    int16_t secondHalf;
  };
  const Case cases[] = {
      // Ice dance: pattern dances by position and level.
      {{'D', 'S', 'X', 'C'},
       1,
       0,
       "Pattern Dance (Without Key Points)",
       "PD",
       100,
       '1',
       60,
       'A',
       0},
      {{'D', 'S', 'X', 'D'}, 2, 0, "Pattern Dance (With Key Points)", "PDK", 100, '1', 60, 'A', 0},
      {{'D', 'S', 'X', 'C'}, 3, 0, "Pattern Dance (Without Key Points)", "P3", 50, '1', 60, 'A', 0},
      {{'D', 'V', 'X', 'C'},
       1,
       0,
       "Pattern Dance (Without Key Points)",
       "P1",
       100,
       '1',
       60,
       'A',
       0},
      {{'D', 'I', 'X', 'D'}, 2, 0, "Pattern Dance (With Key Points)", "P2", 75, '1', 60, 'A', 0},
      {{'D', 'N', 'X', 'C'}, 1, 0, "Pattern Dance (Without Key Points)", "P1", 50, '1', 60, 'A', 0},
      {{'D', 'J', 'X', 'F'}, 2, 0, "Free Dance", "FD", 100, '2', 210, 'T', 0},
      {{'D', 'M', 'X', 'F'}, 2, 0, "Free Dance", "FD", 100, '2', 180, 'T', 0},
      {{'D', 'P', 'X', 'F'}, 2, 0, "Free Dance", "FD", 100, '2', 150, 'T', 0},
      {{'D', 'R', 'X', 'F'}, 2, 0, "Free Dance", "FD", 100, '2', 120, 'T', 0},
      {{'D', 'I', 'X', 'F'}, 2, 0, "Free Dance", "FD", 100, '2', 150, 'T', 0},
      {{'D', 'S', 'X', 'F'}, 2, 0, "Free Dance", "FD", 100, '2', 240, 'T', 0},
      {{'D', 'S', 'X', 'O'}, 2, 0, "Original Dance", "OD", 100, '2', 150, 'T', 0},
      {{'D', 'S', 'X', 'Q'}, 1, 0, "Pattern Dance Qualifying Group", "P1", 100, '1', 60, 'A', 0},
      {{'D', 'S', 'X', 'S'}, 1, 0, "Rhythm Dance", "RD", 100, '1', 170, 'T', 0},
      // Synchronized: the second half comes from the time before the step.
      {{'T', 'S', 'T', 'F'}, 2, 240, "Free Skating", "FS", 100, '2', 240, 'T', 120},
      {{'T', 'A', 'T', 'F'}, 2, 240, "Free Skating", "FS", 100, '2', 180, 'T', 120},
      {{'T', 'J', 'T', 'F'}, 2, 100, "Free Skating", "FS", 100, '2', 210, 'T', 50},
      {{'T', 'S', 'T', 'S'}, 1, 170, "Short Program", "SP", 100, '1', 170, 'M', 85},
      // Singles, pairs and mixed.
      {{'S', 'S', 'M', 'S'}, 1, 0, "Short Program", "SP", 100, '1', 160, 'T', 80},
      {{'S', 'V', 'F', 'S'}, 1, 0, "Short Program", "SP", 100, '1', 140, 'T', 0},
      {{'S', 'J', 'F', 'F'}, 2, 0, "Free Skating", "FS", 100, '2', 210, 'T', 105},
      {{'S', 'S', 'M', 'F'}, 2, 0, "Free Skating", "FS", 100, '2', 240, 'T', 120},
      {{'S', 'I', 'M', 'F'}, 2, 0, "Free Skating", "FS", 100, '2', 180, 'T', 0},
      {{'S', 'R', 'F', 'F'}, 2, 0, "Free Skating", "FS", 100, '2', 150, 'T', 0},
      {{'P', 'R', 'X', 'F'}, 2, 0, "Free Skating", "FS", 100, '2', 180, 'T', 0},
      {{'S', 'T', 'M', 'F'}, 2, 0, "Free Skating", "FS", 100, '2', 150, 'T', 0},
      {{'P', 'S', 'X', 'F'}, 2, 0, "Free Skating", "FS", 100, '2', 240, 'T', 0},
      {{'S', 'A', 'F', 'Q'}, 1, 0, "Qualifying Free Skating", "QF", 100, '2', 240, 'T', 120},
      {{'M', 'S', 'X', 'S'}, 1, 0, "Short Program", "SP", 100, '1', 160, 'T', 0},
  };
  for (const Case& c : cases) {
    Records r = Make(c.kind, c.position, c.secondsBefore);
    // No case expects a factor of 33, so a factor that was not set shows up. The judge order and
    // both checksums are filled for the same reason: the defaults must clear them.
    r.segment->SCP_FACTOR = 33;
    CopyText(r.segment->SCP_RJORD, "312");
    CopyText(r.segment->SCP_CHKSET, "abc");
    CopyText(r.segment->SCP_CHKELM, "def");
    // There is no owner window here, even for the cases with a reduced pattern dance factor. The
    // message box for those has its own test below.
    SetSegmentDefaults(nullptr, *r.event, *r.category, *r.segment);
    const store::ScpRecord& s = *r.segment;
    const std::string what = Describe(c.kind) + " " + std::to_string(c.position);
    EXPECT_STREQ(s.SCP_NAME, c.name) << what;
    // The TV name has to follow the segment name in each case, including both kinds of pattern
    // dance.
    EXPECT_STREQ(s.SCP_TVNAME, c.name) << what;
    EXPECT_STREQ(s.SCP_SNAM, c.shortName) << what;
    EXPECT_EQ(s.SCP_FACTOR, c.factor) << what;
    EXPECT_EQ(s.SCP_MPRIO, c.priority) << what;
    EXPECT_EQ(s.SCP_OFPTIM, c.seconds) << what;
    EXPECT_EQ(s.SCP_OFPTLI, c.limit) << what;
    EXPECT_EQ(s.SCP_OFPT2H, c.secondHalf) << what;
    EXPECT_EQ(s.SCP_STAT, 'A') << what;
    EXPECT_EQ(s.SCP_WBG_ID, 1) << what;
    EXPECT_STREQ(s.SCP_RJORD, "") << what;
    EXPECT_STREQ(s.SCP_CHKSET, "") << what;
    EXPECT_STREQ(s.SCP_CHKELM, "") << what;
    // Only the original dance, segment type 'O', gets a dance name; the other cases expect it
    // empty.
    EXPECT_STREQ(s.SCP_NAMD, c.kind.segmentType == 'O' ? "Folk / Country Dance" : "") << what;
  }
}

TEST(SegmentDefaults, UnlistedTypesKeepNamesAndTimes) {
  // An interpretive dance segment keeps name, time and factor; a
  // synchronized qualifying segment takes the full factor and half its time.
  Records dance = Make({'D', 'S', 'X', 'I'}, 3, 200);
  CopyText(dance.segment->SCP_NAME, "Interpretive");
  dance.segment->SCP_FACTOR = 80;
  SetSegmentDefaults(nullptr, *dance.event, *dance.category, *dance.segment);
  EXPECT_STREQ(dance.segment->SCP_NAME, "Interpretive");
  // The test fills only SCP_NAME, so this value shows that the TV name is copied even when the
  // name itself is kept.
  EXPECT_STREQ(dance.segment->SCP_TVNAME, "Interpretive");
  EXPECT_EQ(dance.segment->SCP_FACTOR, 80);
  EXPECT_EQ(dance.segment->SCP_OFPTIM, 200);
  // The time limit code is set although name, time and factor stay as they were.
  EXPECT_EQ(dance.segment->SCP_OFPTLI, 'T');

  Records synchro = Make({'T', 'S', 'T', 'Q'}, 1, 200);
  synchro.segment->SCP_FACTOR = 80;
  SetSegmentDefaults(nullptr, *synchro.event, *synchro.category, *synchro.segment);
  // The preset 80 is replaced by the full factor here, whereas the dance segment above keeps its
  // 80.
  EXPECT_EQ(synchro.segment->SCP_FACTOR, 100);
  EXPECT_EQ(synchro.segment->SCP_OFPT2H, 100);

  // Singles of an unlisted type still get a second half.
  Records singles = Make({'S', 'S', 'F', 'I'}, 1, 150);
  SetSegmentDefaults(nullptr, *singles.event, *singles.category, *singles.segment);
  // The time stays at 150 and its half, 75, is stored.
  EXPECT_EQ(singles.segment->SCP_OFPT2H, 75);
}

TEST(SegmentDefaults, ReducedPatternDanceFactorIsPointedOut) {
  ui::testing::UiDriver driver;
  ui::Window* owner = ui::CreateMessageWindow(ui::DefaultWindowProc);
  // The expected box and its answer must be registered before the call that opens it. Position 3
  // lowers the factor to 50, which triggers the message.
  driver.ExpectBox("Please check Segment Factor of Pattern Dance!", ui::kIdOk, "Attention!");
  Records third = Make({'D', 'S', 'X', 'C'}, 3);
  SetSegmentDefaults(owner, *third.event, *third.category, *third.segment);
  EXPECT_EQ(driver.Boxes().size(), 1u);
  // The full factor says nothing.
  Records first = Make({'D', 'S', 'X', 'C'}, 1);
  SetSegmentDefaults(owner, *first.event, *first.category, *first.segment);
  // The count stays at the one box from the third dance, since position 1 has the full factor of
  // 100.
  EXPECT_EQ(driver.Boxes().size(), 1u);
  ui::DestroyWindow(owner);
}

TEST(SegmentDefaults, NamesInThePrintingLanguage) {
  Records r = Make({'S', 'S', 'M', 'F'}, 2);
  r.event->EVT_PLANG = 'G';
  SetSegmentDefaults(nullptr, *r.event, *r.category, *r.segment);
  // The name is stored with one byte per character, 0xFC being the u with umlaut. The escape ends
  // at 'C' because 'r' is not a hex digit; a letter from a to f in its place would be read as part
  // of it.
  EXPECT_STREQ(r.segment->SCP_NAME, "K\xFCr");
  EXPECT_STREQ(r.segment->SCP_TVNAME, r.segment->SCP_NAME);
}

TEST(BuiltInSetup, ComponentsAndFactorsOfEveryRule) {
  struct Case {
    Kind kind;
    // Both factors are in tenths: 11 raises the second half to 1.1 times the value, and a general
    // factor of 16 means 1.6. This differs from the component factors, which are in hundredths.
    int16_t secondHalf, general;
    const char* components;
  };
  const Case cases[] = {
      {{'D', 'S', 'X', 'C'}, 10, 10, "SS70 TI70 PF70 - IN70"},
      {{'D', 'R', 'X', 'D'}, 10, 10, "SS70 TI70 PF70"},
      {{'D', 'I', 'X', 'Q'}, 10, 10, "SS70 TI70 PF70"},
      {{'D', 'R', 'X', 'F'}, 10, 10, "SS100 - PE100 - IN100"},
      {{'D', 'V', 'X', 'F'}, 10, 10, "SS100 TR100 PE100 - IN100"},
      {{'D', 'S', 'X', 'F'}, 10, 10, "SS120 TR120 PE120 CO120 IN120"},
      {{'D', 'N', 'X', 'F'}, 10, 10, "SS75 TR75 PE50 CO50 IN50"},
      {{'D', 'S', 'X', 'O'}, 10, 10, "SS80 MO80 PF60 CH60 IT100"},
      {{'D', 'J', 'X', 'S'}, 10, 10, "SS80 TR80 PE80 CO80 IN80"},
      {{'D', 'S', 'X', 'I'}, 10, 10, ""},
      {{'T', 'R', 'T', 'F'}, 10, 16, "SS100 - PE100 - IN100"},
      {{'T', 'S', 'T', 'S'}, 10, 8, "SS100 TR100 PE100 CO100 IN100"},
      {{'T', 'N', 'T', 'F'}, 10, 12, "SS100 TR100 PE100 CO100 IN100"},
      {{'T', 'A', 'T', 'F'}, 10, 10, "SS100 TR100 PE100 CO100 IN100"},
      {{'T', 'S', 'T', 'F'}, 10, 16, "SS100 TR100 PE100 CO100 IN100"},
      {{'S', 'T', 'F', 'F'}, 10, 25, "SS100 - PE100"},
      {{'S', 'I', 'M', 'F'}, 10, 20, "SS100 - PE100 - IN100"},
      {{'S', 'U', 'F', 'S'}, 10, 17, "SS100 - PE100 - IN100"},
      {{'S', 'V', 'M', 'S'}, 10, 9, "SS100 TR100 PE100 - IN100"},
      {{'S', 'V', 'F', 'S'}, 10, 8, "SS100 TR100 PE100 - IN100"},
      {{'S', 'M', 'M', 'F'}, 10, 18, "SS100 TR100 PE100 - IN100"},
      {{'S', 'V', 'F', 'F'}, 10, 16, "SS100 TR100 PE100 - IN100"},
      {{'P', 'R', 'X', 'F'}, 10, 20, "SS100 - PE100"},
      {{'P', 'V', 'X', 'S'}, 10, 8, "SS100 TR100 PE100 - IN100"},
      {{'P', 'M', 'X', 'F'}, 10, 16, "SS100 TR100 PE100 - IN100"},
      {{'S', 'S', 'M', 'S'}, 11, 10, "SS100 TR100 PE100 CO100 IN100"},
      {{'S', 'S', 'F', 'S'}, 11, 8, "SS100 TR100 PE100 CO100 IN100"},
      {{'S', 'J', 'M', 'F'}, 11, 20, "SS100 TR100 PE100 CO100 IN100"},
      {{'S', 'A', 'M', 'F'}, 11, 16, "SS100 TR100 PE100 CO100 IN100"},
      {{'P', 'J', 'X', 'F'}, 10, 16, "SS100 TR100 PE100 CO100 IN100"},
      {{'P', 'S', 'X', 'S'}, 10, 8, "SS100 TR100 PE100 CO100 IN100"},
      {{'P', 'S', 'X', 'Q'}, 11, 16, "SS100 TR100 PE100 CO100 IN100"},
      {{'M', 'S', 'X', 'F'}, 11, 16, "SS100 TR100 PE100 CO100 IN100"},
  };
  for (const Case& c : cases) {
    Records r = Make(c.kind);
    // With no file name and the force flag set, the built-in rules fill the segment. The return
    // value 1 says that a setup was applied.
    ASSERT_EQ(ApplySegmentSetup(nullptr, ' ', *r.category, *r.segment, "", true), 1);
    const std::string what = Describe(c.kind);
    EXPECT_EQ(r.segment->SCP_ELFRH2, c.secondHalf) << what;
    // The factor for the second base value is 100 for every kind, so the table has no column for
    // it.
    EXPECT_EQ(r.segment->SCP_ELBVF2, 100) << what;
    EXPECT_EQ(r.segment->SCP_CRFRGN, c.general) << what;
    EXPECT_EQ(Components(*r.segment), c.components) << what;
  }
  // The names of interpretation differ between the disciplines.
  Records dance = Make({'D', 'S', 'X', 'F'});
  Records singles = Make({'S', 'S', 'F', 'F'});
  ASSERT_EQ(ApplySegmentSetup(nullptr, ' ', *dance.category, *dance.segment, "", true), 1);
  ASSERT_EQ(ApplySegmentSetup(nullptr, ' ', *singles.category, *singles.segment, "", true), 1);
  // Components prints only short names, and "IN" is the same in both disciplines, so the full name
  // in the fifth slot needs its own check.
  EXPECT_STREQ(dance.segment->SCP_CRITnn[4], "Interpretation of the Music/Timing");
  EXPECT_STREQ(singles.segment->SCP_CRITnn[4], "Interpretation of the Music");
}

TEST(BuiltInSetup, DeductionListsWithNoviceVariants) {
  struct Case {
    Kind kind;
    const char* used;
    // Zero-based indexes of the deductions decided by majority, with -1 for an unused entry. {0,
    // 8, 12} points to slots 1, 9 and 13; the third entry is -1 for the kinds of ice dance that
    // have no slot 13.
    int16_t majority[3];
    // Only selected slots are spelled out, mainly those whose codes or factors change with level
    // and discipline. Falls, for example, are "B/L 100" for senior men but "B/N 50" at level 'I'.
    std::vector<std::pair<int, const char*>> slots;
  };
  const Case cases[] = {
      {{'S', 'S', 'M', 'S'},
       "1 2 4 5 6 7 10 11",
       {0, -1, -1},
       {{1, "Costume/Prop violation D/B 100"},
        {5, "Falls B/L 100"},
        {6, "Interruption in excess C/C 100"},
        {7, "Interruption with allowance C/M 100"}}},
      {{'S', 'J', 'F', 'F'}, "1 2 4 5 6 7 10 11", {0, -1, -1}, {{5, "Falls B/A 100"}}},
      {{'P', 'S', 'X', 'F'}, "1 2 4 5 6 7 10 11", {0, -1, -1}, {{5, "Falls B/A 100"}}},
      {{'S', 'I', 'F', 'F'},
       "1 2 4 5 6 7 10 11",
       {0, -1, -1},
       {{1, "Costume/Prop violation D/B 100"},
        {5, "Falls B/N 50"},
        {6, "Interruption in excess C/P 50"},
        {7, "Interruption with allowance C/O 50"}}},
      {{'D', 'S', 'X', 'S'},
       "1 2 3 4 5 6 7 8 9 10 11 12 13 14",
       {0, 8, 12},
       {{9, "Music requirements violation D/E 100"},
        {11, "Music tempo C/B 100"},
        {13, "Violation of choreo restrictions D/B 100"}}},
      {{'D', 'S', 'X', 'F'}, "1 2 3 4 5 6 7 8 9 10 12 13 14", {0, 8, 12}, {}},
      {{'D', 'S', 'X', 'D'}, "1 2 3 4 5 6 7 8 9 10 11 12 14", {0, 8, -1}, {}},
      {{'D', 'S', 'X', 'I'}, "1 2 3 4 5 6 7 8 9 10 12 14", {0, 8, -1}, {}},
      {{'D', 'V', 'X', 'C'},
       "1 2 3 4 5 6 7 8 9 10 11 12 14",
       {0, 8, -1},
       {{1, "Costume/Prop violation D/Q 50"},
        {3, "Illegal element/movement B/G 50"},
        {8, "Falls B/N 50"},
        {9, "Music requirements violation D/B 50"},
        {14, "Interruption with allowance C/O 50"}}},
      {{'T', 'S', 'T', 'F'},
       "1 2 3 4 5 6 7 8 9 10 13 14 15 16 17",
       {0, 5, -1},
       {{6, "Separations in excess D/K 100"},
        {8, "Falls B/A 100"},
        {13, "Not According to Require. (NAR) B/Q 100"}}},
      {{'T', 'N', 'T', 'F'},
       "1 2 3 4 5 6 7 8 9 10 13 14 15 16 17",
       {0, 5, -1},
       {{1, "Costume/Prop violation D/B 100"},
        {5, "Interruption in excess C/P 50"},
        {8, "Falls B/N 50"},
        {14, "Interruption w. allow./Adverse cond. C/O 50"}}},
  };
  for (const Case& c : cases) {
    Records r = Make(c.kind);
    ASSERT_EQ(ApplySegmentSetup(nullptr, ' ', *r.category, *r.segment, "", true), 1);
    const std::string what = Describe(c.kind);
    const store::ScpRecord& s = *r.segment;
    EXPECT_EQ(UsedDeductions(s), c.used) << what;
    for (int m = 0; m < 3; ++m) EXPECT_EQ(s.SCP_DEMJnn[m], c.majority[m]) << what << m;
    for (const auto& [slot, text] : c.slots) EXPECT_EQ(Deduction(s, slot), text) << what << slot;
    // An unused slot: no name, the codes "none" and no factor.
    const int unused = 16;
    if (s.SCP_DEDUnn[unused][0] == '\0') {
      EXPECT_EQ(Deduction(s, unused + 1), " A/0 0") << what;
    }
  }
}

// Setups that come from a template file, read through the hook as the
// program's template reader does.
class SetupTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda captures this to log file names and to read cancel_ at the time of each call, so
    // a test can set the flag after SetUp.
    old_ = SetImportSegmentSetupHook([this](ui::Window*, const store::CatRecord& category,
                                            const store::ScpRecord& segment,
                                            store::ScpRecord& setup, const char* fileName) {
      calls_.push_back(fileName);
      if (cancel_) return -1;
      return testing::ReadSetupTemplate(fileName, category, segment, setup);
    });
    // The template covers senior men's free skating only. Component 2 and deductions 3 and 4 are
    // left out to test gaps, and its values differ from the built-in ones so that the source of a
    // setup can be told. The temporary stream closes at the end of the statement.
    std::ofstream(os::NativePath(file_)) << R"(<QEVSkorix><Segment_Setup_List>
<Segment_Setup Cat_Type="S" Cat_Level="S" Cat_Gender="M" Scp_Type="F">
 <Segment_Parameter Scp_Name="Men Free" Scp_Short_Name="MFS" Scp_Print_Name="" Scp_Factor=" 2.00"
  General_Component_Factor=" 2.1" Prf_Time="250" Prf_Time_Finish="M" Prf_Time_2ndHalf="100"
  Factor_2ndHalf=" 1.2" Factor_BaseValue2=" 1.00" Mark_Prio="2" QCrit="B" QNumber="12"/>
 <Component_List>
  <Component Com_Index="1" Com_Name="Skating Skills" Com_Short_Name="SS" Com_Factor=" 1.60"/>
  <Component Com_Index="3" Com_Name="Presentation" Com_Short_Name="PR" Com_Factor=" 1.60"/>
 </Component_List>
 <Deduction_List>
  <Deduction Ded_Index="1" Ded_Name="Falls" Ded_Factor=" 1.00" Ded_Edit="B" Ded_ValCat="L"/>
  <Deduction Ded_Index="2" Ded_Name="Time violation" Ded_Factor=" 1.00" Ded_Edit="C" Ded_ValCat="C"/>
  <Deduction Ded_Index="5" Ded_Name="Costume" Ded_Factor=" 0.50" Ded_Majority="2" Ded_Edit="D" Ded_ValCat="B"/>
 </Deduction_List>
</Segment_Setup>
</Segment_Setup_List></QEVSkorix>)";
  }
  // The installed lambda refers to this fixture, so it must not stay in place once the fixture is
  // destroyed.
  void TearDown() override { SetImportSegmentSetupHook(old_); }

  support::TempFolder folder_;
  // Initialized from folder_, which therefore has to be declared before it.
  std::string file_ = folder_.path() + "/Segment_Setup.xml";
  std::vector<std::string> calls_;
  bool cancel_ = false;
  ImportSegmentSetupHook old_;
};

TEST_F(SetupTemplates, MatchingTemplateTakesPrecedence) {
  Records r = Make({'S', 'S', 'M', 'F'});
  // The template has no component at this index, so the name must be removed for the list to end
  // at slot 3.
  CopyText(r.segment->SCP_CRITnn[7], "Left over");
  // A matching template applies with or without the force flag. The second pass writes over the
  // result of the first and must arrive at the same values.
  for (bool force : {false, true}) {
    ASSERT_EQ(ApplySegmentSetup(nullptr, ' ', *r.category, *r.segment, file_.c_str(), force), 1);
    const store::ScpRecord& s = *r.segment;
    EXPECT_STREQ(s.SCP_NAME, "Men Free");
    EXPECT_STREQ(s.SCP_TVNAME, "Men Free");
    EXPECT_STREQ(s.SCP_SNAM, "MFS");
    // The template's decimals are scaled by field: " 2.00" becomes 200 here, while the general
    // factor " 2.1" and the second half factor " 1.2" are stored in tenths as 21 and 12.
    EXPECT_EQ(s.SCP_FACTOR, 200);
    EXPECT_EQ(s.SCP_CRFRGN, 21);
    EXPECT_EQ(s.SCP_ELFRH2, 12);
    EXPECT_EQ(s.SCP_OFPTIM, 250);
    EXPECT_EQ(s.SCP_OFPTLI, 'M');
    EXPECT_EQ(s.SCP_OFPT2H, 100);
    EXPECT_EQ(s.SCP_QCRITI, 'B');
    EXPECT_EQ(s.SCP_QNUM, 12);
    EXPECT_EQ(Components(s), "SS160 - PR160");
    EXPECT_EQ(UsedDeductions(s), "1 2 5");
    EXPECT_EQ(Deduction(s, 5), "Costume D/B 50");
    // No deduction claims majority 1, so the first entry is -1. Ded_Index 5 has Ded_Majority 2,
    // which puts its zero-based index 4 into the second entry.
    EXPECT_EQ(s.SCP_DEMJnn[0], -1);
    EXPECT_EQ(s.SCP_DEMJnn[1], 4);
    // The slots the template leaves out have no codes and no factor.
    for (int slot : {3, 4, 6, 17}) {
      // The template path marks unused slots with 0xFF, unlike the built-in setup with its 'A' and
      // '0'.
      EXPECT_EQ(s.SCP_DEEDnn[slot - 1], '\xFF') << slot;
      EXPECT_EQ(s.SCP_DEVCnn[slot - 1], '\xFF') << slot;
      EXPECT_EQ(s.SCP_DEFRnn[slot - 1], 0) << slot;
    }
  }
}

TEST_F(SetupTemplates, WithoutAMatchTheForceFlagDecides) {
  // Women's free skating has no template: the segment stays as it is, or
  // gets the built-in setup when forced; a missing file is the same.
  for (const std::string& file : {file_, folder_.path() + "/missing.xml"}) {
    Records r = Make({'S', 'S', 'F', 'F'});
    CopyText(r.segment->SCP_CRITnn[0], "Kept");
    // The unforced call must come first, because the forced one overwrites the "Kept" marker. A
    // return of 0 means that nothing was applied.
    EXPECT_EQ(ApplySegmentSetup(nullptr, ' ', *r.category, *r.segment, file.c_str(), false), 0);
    EXPECT_STREQ(r.segment->SCP_CRITnn[0], "Kept");
    EXPECT_EQ(ApplySegmentSetup(nullptr, ' ', *r.category, *r.segment, file.c_str(), true), 1);
    EXPECT_EQ(Components(*r.segment), "SS100 TR100 PE100 CO100 IN100");
    EXPECT_EQ(Deduction(*r.segment, 5), "Falls B/L 100");
  }
}

TEST_F(SetupTemplates, InternationalCompetitionIgnoresTheFile) {
  Records r = Make({'S', 'S', 'M', 'F'});
  CopyText(r.segment->SCP_CRITnn[0], "Kept");
  // The file does hold a template for this kind, yet type 'X' makes the call behave as if there
  // were no match.
  EXPECT_EQ(ApplySegmentSetup(nullptr, 'X', *r.category, *r.segment, file_.c_str(), false), 0);
  EXPECT_STREQ(r.segment->SCP_CRITnn[0], "Kept");
  EXPECT_EQ(ApplySegmentSetup(nullptr, 'X', *r.category, *r.segment, file_.c_str(), true), 1);
  EXPECT_TRUE(calls_.empty()) << "the template reader was asked";
  // The built-in value is 20, where the template would give 21; likewise the components are at 100
  // and not 160.
  EXPECT_EQ(r.segment->SCP_CRFRGN, 20);
  EXPECT_EQ(Components(*r.segment), "SS100 TR100 PE100 CO100 IN100");
}

TEST_F(SetupTemplates, CancelledFileChoiceChangesNothing) {
  cancel_ = true;
  Records r = Make({'S', 'S', 'M', 'F'});
  CopyText(r.segment->SCP_DEDUnn[0], "Kept");
  // Cancelling differs from finding no match: the hook's -1 ends the call with 0 even though force
  // is set, so the built-in setup does not step in.
  EXPECT_EQ(ApplySegmentSetup(nullptr, ' ', *r.category, *r.segment, "", true), 0);
  EXPECT_STREQ(r.segment->SCP_DEDUnn[0], "Kept");
  // One entry shows that the reader was asked exactly once and not again after the cancellation.
  // ASSERT guards the access to calls_[0] on the next line.
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0], "") << "an empty name lets the reader ask for the file";
}

}  // namespace
}  // namespace skx::setup
