/*
 * Checks the lookups that turn person, category and timetable keys into display text, and the age
 * texts for the competition date. The lookups run on the tables of the small event and answer with
 * a fixed or empty text when a row or table is missing. The age test does without that fixture: it
 * fills entries of the shared competition block and reads the results from the performances at the
 * same indexes.
 */
#include "setup/names/person_lookups.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/natural_key_stores.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "setup/names/age_texts.h"
#include "setup/names/category_name.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// Persons 25 Sarah Brown (CAN) and 26 Thomas Weber (GER) of the small event.
class PersonLookups : public testing::SmallEventTest {};

TEST_F(PersonLookups, NamesAndNationsById) {
  EXPECT_STREQ(PersonNameById(26, PERSON_NAME_KIND_COMPLETE), "Thomas Weber");
  EXPECT_STREQ(PersonNameById(26, PERSON_NAME_KIND_NATION), "GER");
  EXPECT_STREQ(PersonNameById(26, 3), "");
  EXPECT_STREQ(PersonNameById(999, PERSON_NAME_KIND_COMPLETE), "???");
  EXPECT_STREQ(PersonNameById(-1, PERSON_NAME_KIND_COMPLETE), "???");
  // The handle is a global, so it is saved and put back. The check in between is an EXPECT, which
  // lets the restoring line run even when it fails.
  xbase::Table* persons = store::PctTable;
  store::PctTable = nullptr;
  EXPECT_STREQ(PersonNameById(26, PERSON_NAME_KIND_COMPLETE), "Error loading data.");
  store::PctTable = persons;
}

TEST_F(PersonLookups, JoinedNamesStandAloneWhenOneIsMissing) {
  EXPECT_STREQ(JoinPersonNames(25, 26), "Sarah Brown / Thomas Weber");
  EXPECT_STREQ(JoinPersonNames(25, 0), "Sarah Brown");
  EXPECT_STREQ(JoinPersonNames(999, 26), "Thomas Weber");
  EXPECT_STREQ(JoinPersonNames(-1, 0), "");
}

TEST_F(PersonLookups, PlannedStartTimeFromTheTimetableRow) {
  auto row = std::make_unique<store::TtmRecord>();
  row->SCP_ID = 1;
  row->PAR_ID = 3;
  row->TTM_BEGTIM = 36000;
  // Stored under PAR_ID 3 and SCP_ID 1, in that order, while PlannedStartTimeText takes the two
  // the other way round. 36000 seconds are 10 * 3600, hence 10:00:00.
  ASSERT_EQ(store::StoreTtmByEntry(store::ACCESS_WRITE, row.get(), 3, 1), 0);
  EXPECT_STREQ(PlannedStartTimeText(1, 3), "10:00:00");
  EXPECT_STREQ(PlannedStartTimeText(1, 4), "");
  // A stored time of 0 gives an empty text, not 00:00:00.
  row->TTM_BEGTIM = 0;
  ASSERT_EQ(store::StoreTtmByEntry(store::ACCESS_WRITE, row.get(), 3, 1), 0);
  EXPECT_STREQ(PlannedStartTimeText(1, 3), "");
}

TEST_F(PersonLookups, CategoryNames) {
  EXPECT_STREQ(CategoryNameById(1), "Senior Men");
  EXPECT_STREQ(CategoryNameById(99), "Category name unknown");
}

TEST(AgeTextsTest, AgesOnTheCompetitionDateWithBirthdayStars) {
  ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
  block::ResetCompetitionBlock();
  block::CurrentTimeRow = &block::LoadedTimeRows[0];  // as the segment loader sets it
  CopyText(block::CurrentTimeRow->TIM_DATE, "20260212");
  block::Live->EntryCount = 3;
  CopyText(block::EntryPersons[0].PCT_TYPE, "PER");
  CopyText(block::EntryPersons[0].PCT_BDAY, "20010315");
  // A couple's ages come from the two partner records. On 12 February 2026 the first partner is
  // 2026 - 2008 = 18 less 1, as October is still to come, and the second turns 19 that day, which
  // adds the star: 17/19*.
  CopyText(block::EntryPersons[1].PCT_TYPE, "COU");
  CopyText(block::EntryPartners1[1].PCT_BDAY, "20081001");
  CopyText(block::EntryPartners2[1].PCT_BDAY, "20070212");
  CopyText(block::EntryPersons[2].PCT_TYPE, "PER");
  CopyText(block::EntryPersons[2].PCT_BDAY, "20000212");
  EXPECT_EQ(BuildAgeTexts(), 0);
  EXPECT_STREQ(block::Performances[0].PRF_AGE, "24");
  EXPECT_STREQ(block::Performances[1].PRF_AGE, "17/19*");
  EXPECT_STREQ(block::Performances[2].PRF_AGE, "26*");
}

}  // namespace
}  // namespace skx::setup
