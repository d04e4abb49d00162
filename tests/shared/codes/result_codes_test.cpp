// The result-system codes and short codes of events, categories, team phases
// and units, composed and taken from stored codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "shared/codes/odf_texts.h"
#include "shared/codes/result_codes.h"
#include "shared/codes/schedule_status.h"

namespace skx::feeds {
namespace {

// A team id other than 0 makes the composed code a team event's, whatever the type letter; that
// letter then only chooses the ending, such as MN or PR.
store::CatRecord Category(char type, char gender, char level, int32_t team = 0) {
  store::CatRecord category{};
  category.CAT_TYPE = type;
  category.CAT_GENDER = gender;
  category.CAT_LEVEL = level;
  category.TEC_ID = team;
  return category;
}

// The stored code matters only in stored-code mode; otherwise the segment's part is composed from
// its type letter.
store::ScpRecord Segment(char type, const char* stored = "") {
  store::ScpRecord segment{};
  segment.SCP_TYPE = type;
  CopyText(segment.SCP_EXTDT, stored);
  return segment;
}

// OdfEnabled is program-wide, so it is cleared before and after each test; a test that switches it
// on would otherwise change the codes of the next one.
class FeedCodes : public ::testing::Test {
 protected:
  void SetUp() override { OdfEnabled = 0; }
  void TearDown() override { OdfEnabled = 0; }
  store::EvtRecord event_{};
};

// One set of records with both forms of its code: rsc is the long form of 34 characters, shortCode
// the form of nine. Without withSegment, a null segment is passed.
struct CodeCase {
  const char* what;
  store::CatRecord category;
  bool withSegment;
  char segmentType;
  int type;
  const char* rsc;
  const char* shortCode;
};

TEST_F(FeedCodes, ComposedCodes) {
  const store::CatRecord ladies = Category('S', 'F', 'S');
  const store::CatRecord team_men = Category('S', 'M', 'S', 7);
  // The long code is sport 3, gender 1, event 18, phase 4 and unit 8 characters, padded with
  // dashes; the short one is 2, 1, 3, 1 and 2 digits or letters. The kind decides how much is
  // filled: the event only the sport, the category also gender and event, the team kind also the
  // phase, the unit everything. A unit without a segment comes out as the category's code. Segment
  // letters O and C have no phase in the long code, yet give 2 and 3 in the short one.
  const CodeCase cases[] = {
      {"ladies' free unit", ladies, true, 'F', CODE_UNIT, "FSKWSINGLES-----------FNL-000100--",
       "FSW010101"},
      {"ladies' category", ladies, true, 'F', CODE_CATEGORY, "FSKWSINGLES-----------------------",
       "FSW010000"},
      {"ladies' event", ladies, true, 'F', CODE_EVENT, "FSK-------------------------------",
       "FS0000000"},
      {"ladies without segment", ladies, false, 0, CODE_UNIT, "FSKWSINGLES-----------------------",
       "FSW010000"},
      {"team men's short unit", team_men, true, 'S', CODE_UNIT,
       "FSKXTEAM--------------QUAL0001MN--", "FSX400201"},
      {"team men's short phase", team_men, true, 'S', CODE_TEAM,
       "FSKXTEAM--------------QUAL----MN--", "FSX400200"},
      {"team men's category", team_men, true, 'S', CODE_CATEGORY,
       "FSKXTEAM----------------------MN--", "FSX400000"},
      {"team ladies' unit", Category('S', 'F', 'S', 7), true, 'F', CODE_UNIT,
       "FSKXTEAM--------------FNL-0002LD--", "FSX400101"},
      {"team pairs' unit", Category('P', 'T', 'S', 7), true, 'F', CODE_UNIT,
       "FSKXTEAM--------------FNL-0003PR--", "FSX400101"},
      {"team dance rhythm unit", Category('D', 'T', 'S', 7), true, 'O', CODE_UNIT,
       "FSKXTEAM------------------0004DC--", "FSX400201"},
      {"junior pairs' unit", Category('P', 'M', 'J'), true, 'S', CODE_UNIT,
       "FSKMPAIRS---JUNIOR----QUAL000100--", "FSM020201"},
      {"ice dance pattern dance", Category('D', 'T', 'S'), true, 'C', CODE_UNIT,
       "FSKXICEDANCE--------------000100--", "FSX030301"},
      {"unknown letters", Category('Z', 'Z', 'S'), true, 'Z', CODE_UNIT,
       "FSK-----------------------000100--", "FS0000001"},
      {"team phase of a single category", ladies, true, 'F', CODE_TEAM,
       "FSKWSINGLES-----------FNL---------", "FSW010100"},
  };
  for (const CodeCase& c : cases) {
    // Adds the case's name to each failure message, since all cases share the same expectations.
    SCOPED_TRACE(c.what);
    const store::ScpRecord segment = Segment(c.segmentType);
    const store::ScpRecord* seg = c.withSegment ? &segment : nullptr;
    EXPECT_EQ(MakeRscCode(&event_, &c.category, seg, c.type), c.rsc);
    // Checks the table rather than the program: a miscounted dash in an expected code shows up
    // here.
    EXPECT_EQ(std::string(c.rsc).size(), RSC_CODE_LENGTH);
    EXPECT_EQ(MakeEventCode(&event_, &c.category, seg, c.type), c.shortCode);
    // With the last argument true, MakeEventCode returns the long code instead of the short one.
    EXPECT_EQ(MakeEventCode(&event_, &c.category, seg, c.type, true), c.rsc);
  }
}

TEST_F(FeedCodes, StoredCodesTakeTheirParts) {
  store::CatRecord category = Category('S', 'F', 'S');
  CopyText(category.CAT_EXTDT, "FSKWSINGLES-----------------------");
  // Stored as unit 000200, while composing from the same records would give 000100, so the result
  // shows which way was taken.
  const store::ScpRecord segment = Segment('F', "FSKWSINGLES-----------FNL-000200--");
  const store::ScpRecord short_segment = Segment('F', "FSW010102");

  // Competition type 'O' makes this one event use its stored codes.
  event_.EVT_CMPTYP = 'O';
  EXPECT_EQ(MakeRscCode(&event_, &category, &segment, CODE_UNIT),
            "FSKWSINGLES-----------FNL-000200--");
  // The team kind's unit is composed even from stored codes.
  EXPECT_EQ(MakeRscCode(&event_, &category, &segment, CODE_TEAM),
            "FSKWSINGLES-----------FNL---------");

  // The same through the program-wide switch, with short codes stored.
  event_.EVT_CMPTYP = 'N';
  // Has the same effect as type 'O', but for all events, which is why the type is set back to 'N'
  // first.
  OdfEnabled = 1;
  CopyText(category.CAT_EXTDT, "FSW010000");
  EXPECT_EQ(MakeEventCode(&event_, &category, &short_segment, CODE_UNIT), "FSW010102");
  // The team kind keeps sport, gender, event and phase of the stored code and replaces the unit:
  // FSW010102 becomes FSW010100.
  EXPECT_EQ(MakeEventCode(&event_, &category, &short_segment, CODE_TEAM), "FSW010100");
  // Without a segment there is no stored unit to take, so the category's stored code is returned.
  EXPECT_EQ(MakeEventCode(&event_, &category, nullptr, CODE_UNIT), "FSW010000");
}

TEST_F(FeedCodes, StoredCodesOfTheWrongLengthGiveQuestionMarks) {
  event_.EVT_CMPTYP = 'O';
  // Nothing is stored in this category, and FSW01 below is too short for either form. In
  // stored-code mode neither is repaired by composing; the question marks make the bad code
  // visible.
  const store::CatRecord empty = Category('S', 'F', 'S');
  const store::ScpRecord malformed = Segment('F', "FSW01");
  EXPECT_EQ(MakeRscCode(&event_, &empty, nullptr, CODE_CATEGORY),
            std::string(9, '?') + std::string(12, '-'));
  // The placeholders are not padded to the regular length, so callers cannot count on 34
  // characters here: the category's, for one, has 9 + 12 = 21.
  EXPECT_EQ(MakeRscCode(&event_, &empty, &malformed, CODE_UNIT), "???????????????");
  EXPECT_EQ(MakeEventCode(&event_, &empty, &malformed, CODE_UNIT), "FS????????");
  // A stored code that fills its field without a terminator is read only as far as the field.
  store::CatRecord full = Category('S', 'F', 'S');
  std::fill(std::begin(full.CAT_EXTDT), std::end(full.CAT_EXTDT), 'A');
  EXPECT_EQ(MakeRscCode(&event_, &full, nullptr, CODE_CATEGORY),
            std::string(9, '?') + std::string(12, '-'));
  // Without stored-code mode the same records compose their codes.
  event_.EVT_CMPTYP = 'N';
  EXPECT_EQ(MakeEventCode(&event_, &empty, &malformed, CODE_UNIT), "FSW010101");
}

TEST_F(FeedCodes, PartsOfStoredCodes) {
  const std::string rsc = "FSKWSINGLES-----------FNL-000100--";
  // The parts start at offsets 0, 3, 4, 22 and 26 of the long code and keep their dashes, as in
  // FNL- for the phase.
  EXPECT_EQ(GetRscCodePart(rsc, CODE_PART_SPORT), "FSK");
  EXPECT_EQ(GetRscCodePart(rsc, CODE_PART_GENDER), "W");
  EXPECT_EQ(GetRscCodePart(rsc, CODE_PART_EVENT), "SINGLES-----------");
  EXPECT_EQ(GetRscCodePart(rsc, CODE_PART_PHASE), "FNL-");
  EXPECT_EQ(GetRscCodePart(rsc, CODE_PART_UNIT), "000100--");
  EXPECT_EQ(GetRscCodePart(rsc, 5), rsc);
  // In the short code the parts start at offsets 0, 2, 3, 6 and 7.
  EXPECT_EQ(GetEventCodePart("FSW010102", CODE_PART_SPORT), "FS");
  EXPECT_EQ(GetEventCodePart("FSW010102", CODE_PART_GENDER), "W");
  EXPECT_EQ(GetEventCodePart("FSW010102", CODE_PART_EVENT), "010");
  EXPECT_EQ(GetEventCodePart("FSW010102", CODE_PART_PHASE), "1");
  EXPECT_EQ(GetEventCodePart("FSW010102", CODE_PART_UNIT), "02");
  EXPECT_EQ(GetEventCodePart("FSW010102", 9), "FSW010102");
  for (int part = 0; part <= 5; ++part) {
    EXPECT_EQ(GetRscCodePart(rsc.substr(0, 33), part), "???") << part;
    EXPECT_EQ(GetRscCodePart("", part), "???") << part;
    EXPECT_EQ(GetEventCodePart("FSW01010", part), "???") << part;
  }
}

// The letters E, C, T and S stand for the event, category, team and unit kinds, and the last
// argument chooses the long form. LastRscCode follows each call and holds whichever form was made
// last, so it must be read before the next code is composed.
TEST_F(FeedCodes, LevelLettersChooseTheKindAndTheLastCodeIsKept) {
  const store::CatRecord ladies = Category('S', 'F', 'S');
  const store::ScpRecord free = Segment('F');
  EXPECT_EQ(MakeRscCodeByLevel(&event_, &ladies, &free, 'E', false), "FS0000000");
  EXPECT_EQ(MakeRscCodeByLevel(&event_, &ladies, &free, 'C', false), "FSW010000");
  EXPECT_EQ(MakeRscCodeByLevel(&event_, &ladies, &free, 'T', false), "FSW010100");
  EXPECT_EQ(MakeRscCodeByLevel(&event_, &ladies, &free, 'S', false), "FSW010101");
  EXPECT_EQ(LastRscCode(), "FSW010101");
  EXPECT_EQ(MakeRscCodeByLevel(&event_, &ladies, &free, 'S', true),
            "FSKWSINGLES-----------FNL-000100--");
  EXPECT_EQ(LastRscCode(), "FSKWSINGLES-----------FNL-000100--");
}

TEST(FeedCodesStatus, WordsAndLetters) {
  // Upper and lower case are treated alike, but the whole text has to match: a leading space or an
  // extra letter gives 'a', the letter for unknown. SCHEDULED_BREAK gives 'a' as well, although it
  // begins with a known word.
  const std::pair<const char*, char> words[] = {
      {"SCHEDULED", 'c'}, {"cancelled", 'l'},       {"Delayed", 'j'},
      {"FINISHED", 'h'},  {"getting_ready", 'd'},   {"INTERRUPTED", 'p'},
      {"POSTPONED", 'n'}, {"RESCHEDULED", 'o'},     {"running", 'e'},
      {"Running", 'e'},   {"SCHEDULED_BREAK", 'a'}, {"UNSCHEDULED", 'b'},
      {" RUNNING", 'a'},  {"RUNNINGX", 'a'},        {"", 'a'},
  };
  for (const auto& [word, letter] : words) EXPECT_EQ(ParseScheduleStatus(word), letter) << word;
  // However long a text is, it is read whole, and from 256 characters on it is no status word.
  EXPECT_EQ(ParseScheduleStatus(std::string(255, 'x')), 'a');
  EXPECT_EQ(ParseScheduleStatus(std::string(4096, 'R')), 'a');

  // The way back is not one to one: g, h and m are all written as FINISHED, while reading FINISHED
  // gives h, so a status does not always survive being written and read again.
  const std::pair<char, const char*> letters[] = {
      {'b', "UNSCHEDULED"}, {'c', "SCHEDULED"}, {'d', "GETTING_READY"}, {'e', "RUNNING"},
      {'g', "FINISHED"},    {'h', "FINISHED"},  {'m', "FINISHED"},      {'j', "DELAYED"},
      {'l', "CANCELLED"},   {'n', "POSTPONED"}, {'o', "RESCHEDULED"},   {'p', "INTERRUPTED"},
      {'a', "UNKNOWN"},     {'z', "UNKNOWN"},   {'\0', "UNKNOWN"},
  };
  for (const auto& [letter, name] : letters) {
    EXPECT_STREQ(GetScheduleStatusName(letter), name) << letter;
  }
}

TEST(FeedCodesTexts, DisciplineGenderAndDate) {
  // Singles are named by gender and have no name for 'T', while the dance, pairs and team rows
  // have one for it.
  EXPECT_STREQ(GetDisciplineName('D', 'T'), "Ice Dance");
  EXPECT_STREQ(GetDisciplineName('P', 'T'), "Pairs");
  EXPECT_STREQ(GetDisciplineName('S', 'M'), "Men");
  EXPECT_STREQ(GetDisciplineName('S', 'F'), "Women");
  EXPECT_STREQ(GetDisciplineName('S', 'T'), "???");
  EXPECT_STREQ(GetDisciplineName('T', 'T'), "Team");
  EXPECT_STREQ(GetDisciplineName('Y', 'M'), "???");

  // 'T' and 'X' both become X, and a blank gives an empty text rather than a placeholder.
  EXPECT_STREQ(OdfGenderCode('F'), "W");
  EXPECT_STREQ(OdfGenderCode('M'), "M");
  EXPECT_STREQ(OdfGenderCode('T'), "X");
  EXPECT_STREQ(OdfGenderCode('X'), "X");
  EXPECT_STREQ(OdfGenderCode(' '), "");

  EXPECT_EQ(FormatOdfDate("20261215"), "2026-12-15");
  EXPECT_EQ(FormatOdfDate(""), "");
  // A short date is cut into year, month and day as far as it reaches: 2026 and 1 remain, and the
  // missing day brings no dash with it.
  EXPECT_EQ(FormatOdfDate("20261"), "2026-1");
}

}  // namespace
}  // namespace skx::feeds
