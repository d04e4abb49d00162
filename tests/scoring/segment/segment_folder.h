// A small championship in a fresh data folder: one event with one singles
// category of a short and a free program, three entries, a panel of three
// judges of whom one is also the referee, and an element list in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/data_folder_fixture.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/code_tables.h"
#include "platform/xbase/table.h"
#include "scoring/element_rows.h"
#include "scoring/elements/element_lists.h"
#include "setup/entries/entry_number_order.h"

namespace skx::scoring::testing {

// Writes its rows through the store's own tables, so a test starts from a folder that a load can
// read. Ids are handed out on insertion and the fixture keeps those that later rows and the tests
// refer to. ALPHA and BRAVO end on equal points with different technical scores, and CHARLIE gets
// no performance row, so a tie and a newly created performance are there without further setup.
class SegmentFolderTest : public store::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    // Both opens must come before BuildChampionship, which appends through the open table
    // pointers. A failed ASSERT leaves SetUp at once, so nothing is appended after a failed open.
    ASSERT_EQ(store::OpenCfgTable(), 0);
    ASSERT_EQ(store::OpenDatabase(), 0);
    setup::RegisterEntryOrderServices();
    boxes_.clear();  // the empty element table is reported at every open
    test::SetElements(
        {{1, "3LZ", 'S', 'J', 590}, {2, "3A", 'S', 'J', 800}, {3, "CCOSP4", 'S', 'S', 350}});
    // The second number is what one grade step adds to the element with that id: a 3Lz graded +2
    // gives 590 + 2 * 59 = 708.
    test::SetGoeSteps(1, 59);
    test::SetGoeSteps(2, 80);
    test::SetGoeSteps(3, 35);
    BuildChampionship();
  }
  void TearDown() override {
    test::ClearAllLists();
    DataFolderTest::TearDown();
  }

  // Appends a blank row and then writes the record with id -1, which addresses the row just
  // appended, so no table move may come between the two calls. The new id is the last one plus 1,
  // and it is also left in the caller's record.
  template <typename R>
  static int32_t Insert(xbase::Table* table, int32_t (*last)(),
                        int32_t (*access)(int32_t, char, R*), R& record) {
    const int32_t id = last() + 1;
    EXPECT_EQ(table->AppendBlank(), 0);
    // The id is copied over the first bytes of the record, so R must begin with its 32-bit id
    // field. This lets one template serve record types whose id fields have different names.
    std::memcpy(&record, &id, sizeof id);
    EXPECT_EQ(access(-1, store::ACCESS_WRITE, &record), 0);
    return id;
  }
  // Performances cannot go through Insert because PrfAccess takes a fourth argument.
  static int32_t InsertPerformance(store::PrfRecord& record) {
    record.PRF_ID = store::LastPrfId() + 1;
    EXPECT_EQ(store::PrfTable->AppendBlank(), 0);
    EXPECT_EQ(store::PrfAccess(-1, store::ACCESS_WRITE, &record, 1), 0);
    return record.PRF_ID;
  }

  static int32_t Person(const char* family, const char* nation) {
    auto person = std::make_unique<store::PctRecord>();
    CopyText(person->PCT_FNAMEC, family);
    CopyText(person->PCT_FNAME, family);
    CopyText(person->PCT_NAT, nation);
    return Insert(store::PctTable, store::LastPctId, store::PctAccess, *person);
  }

  // Marks of a performance of the short program, all else empty.
  static std::unique_ptr<store::PrfRecord> ShortPerformance(int32_t entry, int16_t startNumber,
                                                            int grade, int16_t component) {
    auto prf = std::make_unique<store::PrfRecord>();
    prf->PAR_ID = entry;
    // The short program is the first segment inserted into the fresh folder and so has id 1. A
    // static function cannot read shortId_.
    prf->SCP_ID = 1;
    prf->PRF_STNUM = startNumber;
    prf->PRF_STAT = 'L';
    // The values 9, -9 and -99 stand for "no mark" in their three arrays. Zero would not do, since
    // it can be a real mark.
    for (auto& e : prf->PRF_EnnJnn)
      for (int16_t& m : e) m = 9;
    for (auto& c : prf->PRF_CnnJnn)
      for (int16_t& m : c) m = -9;
    for (auto& d : prf->PRF_DnnJnn)
      for (int16_t& v : d) v = -99;
    CopyText(prf->PRF_XNAEnn[0], "3Lz");
    CopyText(prf->PRF_XNAEnn[1], "CCoSp4");
    for (int j = 0; j < 3; ++j) {
      prf->PRF_EnnJnn[0][j] = GoeCode(static_cast<int16_t>(grade));
      prf->PRF_EnnJnn[1][j] = GoeCode(0);
      prf->PRF_CnnJnn[0][j] = component;
    }
    return prf;
  }

  // Rows are inserted in the order of their references: the event and both segments before the
  // category, the category before its entries, and the entries before their performances.
  void BuildChampionship() {
    store::EvtRecord event{};
    CopyText(event.EVT_SNAME, "Cup   ");
    event.EVT_TYPE = 'T';
    event.EVT_CALCTM = 'D';
    CopyText(event.EVT_NATION, "SUI");
    eventId_ = Insert(store::EvtTable, store::LastEvtId, store::EvtAccess, event);

    judges_[0] = Person("JUDGE A", "AUT");
    judges_[1] = Person("JUDGE B", "FRA");
    judges_[2] = Person("JUDGE C", "ITA");

    store::ScpRecord segment{};
    CopyText(segment.SCP_NAME, "Short Program");
    segment.SCP_TYPE = 'S';
    segment.SCP_FACTOR = 100;
    segment.SCP_CRFRGN = 10;
    segment.SCP_ELFRH2 = 10;
    segment.SCP_MPRIO = '1';
    segment.SCP_NWCAT = 1;
    segment.SCP_DANCE = ' ';
    for (int16_t& f : segment.SCP_CRFRnn) f = 100;
    for (int16_t& f : segment.SCP_DEFRnn) f = 100;
    for (int16_t& m : segment.SCP_DEMJnn) m = -1;
    for (int j = 0; j < 3; ++j) segment.SCP_JIDnn[j] = judges_[j];
    // Index 15 is the referee's seat. Using the id of a seated judge makes the load report the
    // referee as a judge.
    segment.SCP_JIDnn[15] = judges_[1];  // the referee also judges
    segment.SCP_STNUMC = 2;
    segment.SCP_STNUMN = 3;
    shortId_ = Insert(store::ScpTable, store::LastScpId, store::ScpAccess, segment);
    // Starting from an empty record keeps the short program's judges and start numbers out of the
    // free program, which therefore has no panel.
    segment = store::ScpRecord{};
    CopyText(segment.SCP_NAME, "Free Skating");
    segment.SCP_TYPE = 'F';
    segment.SCP_FACTOR = 100;
    segment.SCP_CRFRGN = 10;
    segment.SCP_ELFRH2 = 10;
    segment.SCP_NWCAT = 2;
    segment.SCP_DANCE = ' ';
    for (int16_t& m : segment.SCP_DEMJnn) m = -1;
    freeId_ = Insert(store::ScpTable, store::LastScpId, store::ScpAccess, segment);

    store::CatRecord category{};
    category.EVT_ID = eventId_;
    CopyText(category.CAT_NAME, "Men ");
    category.CAT_TYPE = 'S';
    category.CAT_SCPIDn[0] = shortId_;
    category.CAT_SCPIDn[1] = freeId_;
    categoryId_ = Insert(store::CatTable, store::LastCatId, store::CatAccess, category);
    // Category and segments refer to each other, so the segments get their category id only now.
    // Each is read back first, so that the write changes nothing but CAT_ID.
    for (int32_t id : {shortId_, freeId_}) {
      store::ScpRecord s{};
      store::ScpAccess(id, store::ACCESS_READ, &s);
      s.CAT_ID = categoryId_;
      store::ScpAccess(id, store::ACCESS_WRITE, &s);
    }

    const char* names[3] = {"ALPHA", "BRAVO", "CHARLIE"};
    const char* nations[3] = {"GER", "SUI", "USA"};
    // The entry numbers differ from the insertion order, so a list sorted by number cannot be
    // mistaken for one in row order: BRAVO, CHARLIE, ALPHA.
    const int16_t entryNumbers[3] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
      const int32_t person = Person(names[i], nations[i]);
      store::ParRecord entry{};
      entry.PCT_ID = person;
      entry.CAT_ID = categoryId_;
      entry.PAR_STAT = 'A';
      CopyText(entry.PAR_NAT, nations[i]);
      entry.PAR_ENTNUM = entryNumbers[i];
      for (char& s : entry.PAR_STATn) s = 'M';
      entries_[i] = Insert(store::ParTable, store::LastParId, store::ParAccess, entry);
      persons_[i] = person;
    }
    auto planned = std::make_unique<store::PelRecord>();
    planned->PCT_ID = persons_[0];
    // The first index selects the segment's list and the second the element within it: one element
    // for the short program, two for the free.
    CopyText(planned->PEL_nNAEnn[0][0], "3Lz");
    CopyText(planned->PEL_nNAEnn[1][0], "3A");
    CopyText(planned->PEL_nNAEnn[1][1], "3Lz");
    Insert(store::PelTable, store::LastPelId, store::PelAccess, *planned);

    // ALPHA: 3Lz +2 (708), spin 350, component 800 -> 1858.
    // BRAVO: 3Lz +1 (649), spin 350, component 859 -> 1858 as well, but
    // a lower technical score.
    InsertPerformance(*ShortPerformance(entries_[0], 1, 2, 800));
    InsertPerformance(*ShortPerformance(entries_[1], 2, 1, 859));
  }

  int32_t eventId_ = 0;
  int32_t categoryId_ = 0;
  int32_t shortId_ = 0;
  int32_t freeId_ = 0;
  int32_t judges_[3] = {};
  int32_t entries_[3] = {};
  int32_t persons_[3] = {};
};

}  // namespace skx::scoring::testing
