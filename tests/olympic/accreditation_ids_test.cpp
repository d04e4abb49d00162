/*
 * Checks how accreditation ids and result system codes are built from person, event, category and
 * segment records. The first test feeds literals to the formatting functions and needs no stored
 * data. The others open a scored ice dance competition, change records where a case needs it, run
 * one pass over the competition and read the records back, so they judge what was really stored.
 * That order matters: a record read before the pass still holds the old fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "olympic/accreditation_ids.h"
#include "scoring/segment/segment_load.h"
#include "shared/codes/result_codes.h"
#include "support/log_capture.h"
#include "support/scenario/open_scenario.h"
#include "support/temp_folder.h"

namespace skx::olympic {
namespace {

TEST(AccreditationIds, Formats) {
  // The number is read from the start of the text, past blanks and a sign and up to the first
  // character that is no digit, so " 12x" gives 12. It is filled with zeros to eight characters,
  // the minus included: -7 becomes -0000007. Longer numbers are not cut, and a text without digits
  // gives an empty id, not number zero.
  const struct {
    const char* text;
    const char* id;
  } made[] = {{"42", "QEVFS00000042"},
              {"", ""},
              {"-7", "QEVFS-0000007"},
              {" 12x", "QEVFS00000012"},
              {"abc", ""},
              {"-", ""},
              {"123456789", "QEVFS123456789"},
              // Past the 64-bit range: the digits as they stand, never the range's end.
              {"99999999999999999999", "QEVFS99999999999999999999"},
              {"9223372036854775808", "QEVFS9223372036854775808"},
              {"-1", "QEVFS-0000001"},
              {"+5", "QEVFS00000005"},
              {"0042", "QEVFS00000042"},
              {"-0", "QEVFS00000000"}};
  for (const auto& m : made) EXPECT_EQ(MakeAccreditationId(m.text), m.id) << m.text;

  // The text is cut to 20 characters first; then one run each of Q, E, V, F, S and 0 is dropped,
  // in that order, and a run may be empty. For SQ1 the Q run finds nothing, the S goes later, and
  // the Q behind it stays. The fallback stands in for an empty text only.
  const struct {
    const char* text;
    const char* stripped;
  } strips[] = {{"QEVFS00000042", "42"},
                {"", "fallback"},
                {"QQEEVVFFSS000", ""},  // only prefix letters and zeros: empty, not the fallback
                {"SQ1", "Q1"},          // the runs are taken in their order only
                {"QEVFS0000000000000012345", "1"},  // the first 20 characters
                {"FSKXICEDANCENOR9", "KXICEDANCENOR9"}};
  for (const auto& s : strips)
    EXPECT_EQ(StripAccreditationPrefix(s.text, "fallback"), s.stripped) << s.text;

  // The long form is FSKX, the discipline filled with dashes to eight characters, the nation and
  // the bare PCT_ID: PAIRS--- and TEAM---- are as wide as ICEDANCE. A single person, or a couple
  // under type 'S', gets the number alone.
  store::PctRecord person{};
  person.PCT_ID = 123;
  CopyText(person.PCT_NAT, "NOR");
  CopyText(person.PCT_TYPE, "COU");
  EXPECT_EQ(InternalAccreditationId(person, 'D'), "FSKXICEDANCENOR123");
  EXPECT_EQ(InternalAccreditationId(person, 'P'), "FSKXPAIRS---NOR123");
  EXPECT_EQ(InternalAccreditationId(person, 'S'), "123");
  CopyText(person.PCT_TYPE, "TEA");
  EXPECT_EQ(InternalAccreditationId(person, 'T'), "FSKXTEAM----NOR123");
  CopyText(person.PCT_TYPE, "PER");
  EXPECT_EQ(InternalAccreditationId(person, 'D'), "123");

  // The birth date turns from year-month-day to day-month-year, behind one digit for the gender:
  // 19900415 with 'M' gives 1 and 15041990, between FSNOR and a closing 01.
  CopyText(person.PCT_BDAY, "19900415");
  person.PCT_GENDER = 'M';
  EXPECT_EQ(OrisPersonCode(person), "FSNOR11504199001");
  person.PCT_GENDER = 'F';
  EXPECT_EQ(OrisPersonCode(person), "FSNOR21504199001");
}

// The ice dance scenario: couples 9, 12, ... of persons 7 and 8, ...; the
// judges 25-30 (function 8) of event 1.
class AccreditationIdsScenario : public ::testing::Test {
 protected:
  // A failed ASSERT here skips the test body, while TearDown still runs.
  void SetUp() override {
    ASSERT_EQ(support::OpenScenarioFolder(folder_, "scored-ice-dance"), "");
    ASSERT_EQ(scoring::LoadSegment(1, 1, -1), 0);
  }
  void TearDown() override { support::CloseScenarioFolder(); }

  // This returns a value, so it has to use EXPECT: ASSERT needs a void function.
  static store::PctRecord Person(int32_t id) {
    store::PctRecord person{};
    EXPECT_EQ(store::PctAccess(id, store::ACCESS_READ, &person), 0) << id;
    return person;
  }
  // Reads the record, lets the caller change it and writes it whole, so fields the test does not
  // touch keep their scenario values. A failed ASSERT leaves the helper, not the calling test.
  template <typename Change>
  static void ChangePerson(int32_t id, Change change) {
    store::PctRecord person = Person(id);
    change(person);
    ASSERT_EQ(store::PctAccess(id, store::ACCESS_WRITE, &person), 0);
  }
  static void SetEventType(char type) {
    store::EvtRecord event{};
    ASSERT_EQ(store::EvtAccess(1, store::ACCESS_READ, &event), 0);
    event.EVT_CMPTYP = type;
    ASSERT_EQ(store::EvtAccess(1, store::ACCESS_WRITE, &event), 0);
  }
  // opeId is the key of the official's record, not a PCT_ID: records 3 and 4 are changed below,
  // and the results show on persons 27 and 28.
  static void SetFunction(int32_t opeId, char function) {
    store::OpeRecord official{};
    ASSERT_EQ(store::OpeAccess(opeId, store::ACCESS_READ, &official), 0);
    official.OPE_TYPE = function;
    ASSERT_EQ(store::OpeAccess(opeId, store::ACCESS_WRITE, &official), 0);
  }

  // Destroyed with the fixture, after TearDown has closed the scenario.
  support::TempFolder folder_;
};

TEST_F(AccreditationIdsScenario, OrisDataOfPersonsAndOfficials) {
  ChangePerson(7, [](store::PctRecord& p) {
    CopyText(p.PCT_EXTDT, "4711");
    p.PCT_ACCSTA = 'C';
  });
  ChangePerson(8, [](store::PctRecord& p) { CopyText(p.PCT_FEDID, "OLD"); });
  ChangePerson(25, [](store::PctRecord& p) { CopyText(p.PCT_BDAY, "19700102"); });
  ChangePerson(26, [](store::PctRecord& p) { CopyText(p.PCT_IOCID, "KEPT"); });
  SetFunction(3, '5');
  SetFunction(4, '9');
  // Competition type, then the organisation of the judge (25) and his ORIS code.
  const struct {
    char type;
    const char* organisation;
    const char* orisCode;
  } cases[] = {
      {'O', "QEV", "FSAUT20201197001"},
      {'W', "QEV", ""},
      {'P', "AUT", ""},
      {' ', "AUT", ""},  // an empty type belongs to none of the federation's
  };
  for (const auto& c : cases) {
    // The code written in the 'O' pass could otherwise still stand in the record for 'W', where an
    // empty field is expected.
    ChangePerson(25, [](store::PctRecord& p) { CopyText(p.PCT_IOCID, ""); });
    SetEventType(c.type);
    SetOrisDataForAll();
    const store::PctRecord judge = Person(25);
    EXPECT_STREQ(judge.PCT_ORGID, c.organisation) << c.type;
    EXPECT_STREQ(judge.PCT_IOCID, c.orisCode) << c.type;
    EXPECT_STREQ(judge.PCT_MFUNID, "JU");
    EXPECT_EQ(judge.PCT_COMPOF, 'b');
    EXPECT_EQ(judge.PCT_ACCSTA, 'A');
  }
  // By now the pass has run four times, the last with the empty type. The 'C' set before the loop
  // still stands, whereas the judge's state came out as 'A'.
  const store::PctRecord skater = Person(7);
  EXPECT_STREQ(skater.PCT_FEDID, "QEVFS00004711");
  EXPECT_EQ(skater.PCT_ACCSTA, 'C');
  EXPECT_EQ(skater.PCT_CURFLG, 1);
  EXPECT_STREQ(skater.PCT_ORGID, "AUT");
  EXPECT_STREQ(skater.PCT_MFUNID, "AA01");
  // The old PCT_FEDID is emptied when there is nothing to build it from; PCT_IOCID of person 26 is
  // instead left alone, even by the 'O' pass.
  EXPECT_STREQ(Person(8).PCT_FEDID, "") << "an empty external id";
  EXPECT_STREQ(Person(26).PCT_IOCID, "KEPT") << "no birth date";
  EXPECT_STREQ(Person(27).PCT_MFUNID, "TCH_SPC");
  EXPECT_STREQ(Person(27).PCT_OFUNID, "AST_TSP");
  EXPECT_STREQ(Person(28).PCT_MFUNID, "DOP");
  EXPECT_STREQ(Person(28).PCT_OFUNID, "ROP");
  EXPECT_STREQ(Person(29).PCT_OFUNID, "") << "other functions leave it";
}

TEST_F(AccreditationIdsScenario, InternalIdsOfCouplesPartnersAndOfficials) {
  SetInternalIdToAccreditationId();
  const store::PctRecord couple = Person(9);
  EXPECT_EQ(std::string(couple.PCT_REGNUM), "FSKXICEDANCE" + std::string(couple.PCT_NAT) + "9");
  // The partners are single persons, so they get their bare number although the event is for
  // couples.
  EXPECT_STREQ(Person(7).PCT_REGNUM, "7");
  EXPECT_STREQ(Person(8).PCT_REGNUM, "8");
  EXPECT_STREQ(Person(25).PCT_REGNUM, "25");
  EXPECT_STREQ(Person(1).PCT_REGNUM, "") << "a club enters nothing";
}

TEST_F(AccreditationIdsScenario, FederationIdsWithTheirFallbackCutToTheField) {
  // Has to exist before the pass, so that it catches the messages about cut fields.
  support::LogCapture log;
  ChangePerson(7, [](store::PctRecord& p) { CopyText(p.PCT_FEDID, "QEVFS00000042"); });
  ChangePerson(8, [](store::PctRecord& p) { CopyText(p.PCT_EXTDT, "123456789012345678901234"); });
  ChangePerson(25, [](store::PctRecord& p) { CopyText(p.PCT_FEDID, "QEVFS00000777"); });
  SetFederationIdToAccreditationId();
  EXPECT_STREQ(Person(7).PCT_REGNUM, "42");
  EXPECT_STREQ(Person(7).PCT_FEDID, "42");
  // The id shrinks twice: the 24 digits of the fallback are cut to 20 for PCT_REGNUM, and that cut
  // text is cut again to 16 for PCT_FEDID, which is why the second message quotes 20 digits.
  EXPECT_STREQ(Person(8).PCT_REGNUM, "12345678901234567890");
  EXPECT_STREQ(Person(8).PCT_FEDID, "1234567890123456");
  EXPECT_NE(log.Text().find("PCT_REGNUM \"123456789012345678901234\" of person 8 cut to 20"),
            std::string::npos)
      << log.Text();
  EXPECT_NE(log.Text().find("PCT_FEDID \"12345678901234567890\" of person 8 cut to 16"),
            std::string::npos);
  EXPECT_STREQ(Person(25).PCT_REGNUM, "777");
}

TEST_F(AccreditationIdsScenario, ResultSystemCodesOfTheEventItsCategoriesAndSegments) {
  SetRscCodesForCompetition();
  store::EvtRecord event{};
  ASSERT_EQ(store::EvtAccess(1, store::ACCESS_READ, &event), 0);
  store::CatRecord category{};
  ASSERT_EQ(store::CatAccess(1, store::ACCESS_READ, &category), 0);
  // The comparisons below would also hold for two empty texts. The length rules that out for the
  // event and shows that the field takes the whole code.
  EXPECT_EQ(std::string(event.EVT_EXTDT).size(), feeds::RSC_CODE_LENGTH);
  EXPECT_EQ(event.EVT_EXTDT, feeds::MakeRscCode(&event, block::LoadedCategory,
                                                block::CurrentSegment, feeds::CODE_EVENT));
  EXPECT_EQ(category.CAT_EXTDT,
            feeds::MakeRscCode(&event, &category, block::CurrentSegment, feeds::CODE_CATEGORY));
  for (int s = 0; s < block::SEGMENT_SLOTS; ++s) {
    // A slot without a positive id has no segment record to read.
    if (category.CAT_SCPIDn[s] <= 0) continue;
    store::ScpRecord segment{};
    ASSERT_EQ(store::ScpAccess(category.CAT_SCPIDn[s], store::ACCESS_READ, &segment), 0);
    EXPECT_EQ(segment.SCP_EXTDT, feeds::MakeRscCode(&event, &category, &segment, feeds::CODE_UNIT))
        << segment.SCP_ID;
    EXPECT_NE(segment.SCP_EXTDT[0], '\0');
  }
}

}  // namespace
}  // namespace skx::olympic
