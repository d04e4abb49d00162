// The accessors against a real data folder: after-read rules, change records,
// flushing, ids, deletes and lookups by table name.
#include "core/store/accessors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/last_ids.h"
#include "core/store/mappers.h"
#include "core/store/record_access.h"
#include "core/store/records.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "data_folder_fixture.h"
#include "platform/os/cp1252_text.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {
namespace {

class AccessorTest : public DataFolderTest {
 protected:
  // The base class goes first because it prepares the folder that OpenDatabase works on. Emptying
  // the queue of sync texts lets each test count from zero.
  void SetUp() override {
    DataFolderTest::SetUp();
    ASSERT_EQ(OpenDatabase(), 0);
    TakeQueuedSyncTexts();
  }

  // A new row as every caller makes one: next id, blank row, write.
  template <typename R>
  int32_t Insert(xbase::Table* table, int32_t (*last)(), int32_t (*access)(int32_t, char, R*),
                 R& record) {
    // Expects the record type to start with its int32_t id, since the id is copied over the first
    // four bytes. Access id -1 means the current row, here the one AppendBlank has just made, so
    // nothing may move the table in between. The change record of the write stays queued until a
    // test takes it.
    int32_t id = last() + 1;
    EXPECT_EQ(table->AppendBlank(), xbase::kOk);
    std::memcpy(&record, &id, sizeof(id));
    EXPECT_EQ(access(-1, ACCESS_WRITE, &record), 0);
    return id;
  }

  // The value of a field of the row with that id, as another reader of the
  // file sees it now.
  std::string OnDisk(const char* code, const char* idField, int32_t id, const char* field) {
    // Opens the file a second time, so only what has been flushed is visible, not what the
    // accessors' own handle still buffers. The rows are walked one by one without a tag, and "<no
    // row>" tells a missing id from an empty field.
    xbase::OpenOptions options;
    options.read_only = true;
    int result = 0;
    auto table = xbase::Table::Open(File(std::string(code) + ".dbf"), options, &result);
    for (int r = table->Top(); r == xbase::kOk; r = table->Skip(1)) {
      if (table->FieldByName(idField)->Int() == id) {
        return std::string(os::Trim(table->FieldByName(field)->Str()));
      }
    }
    return "<no row>";
  }
};

TEST_F(AccessorTest, MissingPersonReadsClearedWithNamesNotAvailable) {
  auto person = std::make_unique<PctRecord>();
  // Filled with junk so that the empty fields below prove the accessor clears the record itself
  // when the id is not found.
  std::memset(person.get(), 'x', sizeof(PctRecord));
  EXPECT_EQ(PctAccess(12345, ACCESS_READ, person.get()), -1);
  EXPECT_STREQ(person->PCT_CNAME, "Not availiable");
  EXPECT_STREQ(person->PCT_PLNAME, "Not availiable");
  EXPECT_STREQ(person->PCT_PSNAME, "Not availiable");
  EXPECT_EQ(person->PCT_ID, 0);
  EXPECT_STREQ(person->PCT_FNAME, "");
}

TEST_F(AccessorTest, PersonCompetesForLetterReadsAsAOrB) {
  // Only 1 and 'b' read as 'b'. A blank field, which stands for the stored 0, and an unknown
  // letter such as 'x' both fall back to 'a'.
  const struct {
    char stored;
    char read;
  } cases[] = {{0, 'a'}, {1, 'b'}, {'b', 'b'}, {'x', 'a'}};
  for (const auto& c : cases) {
    auto person = std::make_unique<PctRecord>();
    person->PCT_COMPOF = c.stored;
    int32_t id = Insert(PctTable, LastPctId, PctAccess, *person);
    // Bytes below 'a' are stored as they are; write them directly.
    PctTable->FieldByName("PCT_COMPOF")->AssignChar(c.stored == 0 ? ' ' : c.stored);
    if (c.stored == 1) PctTable->FieldByName("PCT_COMPOF")->AssignChar('\1');
    // The assignments above go straight to the row Insert left current, past the accessor, so the
    // read below has to interpret the raw byte.
    EXPECT_EQ(PctTable->Flush(), skx::xbase::kOk);
    auto read = std::make_unique<PctRecord>();
    ASSERT_EQ(PctAccess(id, ACCESS_READ, read.get()), 0);
    EXPECT_EQ(read->PCT_COMPOF, c.read) << "stored " << int(c.stored);
  }
}

TEST_F(AccessorTest, EventCalculationLetterDefaultsBySeason) {
  // With no letter stored, the first start date reads as 'D'. It lies between the second and third
  // dates, which read as 'B' themselves, as does the much later fourth. The last row shows that a
  // stored letter wins over the default.
  const struct {
    const char* begins;
    char stored;
    char read;
  } cases[] = {
      {"20071015", 0, 'D'}, {"20070801", 0, 'B'},   {"20080731", 0, 'B'},
      {"20120101", 0, 'B'}, {"20071015", 'C', 'C'},
  };
  for (const auto& c : cases) {
    auto event = std::make_unique<EvtRecord>();
    std::strcpy(event->EVT_BEGDAT, c.begins);
    event->EVT_CALCTM = c.stored;
    int32_t id = Insert(EvtTable, LastEvtId, EvtAccess, *event);
    auto read = std::make_unique<EvtRecord>();
    ASSERT_EQ(EvtAccess(id, ACCESS_READ, read.get()), 0);
    EXPECT_EQ(read->EVT_CALCTM, c.read) << c.begins;
  }
}

TEST_F(AccessorTest, SegmentFactorBelowElevenIsInTenths) {
  // Pairs of stored and read factor: 5 is taken as tenths and reads as 50, while 11 is the
  // smallest value left alone. Zero stays zero.
  const int16_t cases[][2] = {{5, 50}, {11, 11}, {100, 100}, {0, 0}};
  for (const auto& c : cases) {
    auto segment = std::make_unique<ScpRecord>();
    segment->SCP_FACTOR = c[0];
    int32_t id = Insert(ScpTable, LastScpId, ScpAccess, *segment);
    auto read = std::make_unique<ScpRecord>();
    ASSERT_EQ(ScpAccess(id, ACCESS_READ, read.get()), 0);
    EXPECT_EQ(read->SCP_FACTOR, c[1]) << c[0];
  }
}

TEST_F(AccessorTest, TimeRowsNormaliseStatusGroupAndCategoryLetters) {
  auto row = std::make_unique<TimRecord>();
  row->SCP_ID = 44;
  int32_t id = Insert(TimTable, LastTimId, TimAccess, *row);
  auto byId = std::make_unique<TimRecord>();
  ASSERT_EQ(TimAccess(id, ACCESS_READ, byId.get()), 0);
  EXPECT_EQ(byId->TIM_STATUS, 'a');
  EXPECT_EQ(byId->TIM_GROUP, 'a');
  // The category letter depends on the way in: a read by id leaves it 0, while the read by segment
  // below turns the same blank field into 'a'. Status and group become 'a' already when read by
  // id.
  EXPECT_EQ(byId->TIM_INTCAT, 0);
  auto bySegment = std::make_unique<TimRecord>();
  ASSERT_EQ(TimAccessBySegment(44, ACCESS_READ, bySegment.get()), 0);
  EXPECT_EQ(bySegment->TIM_ID, id);
  EXPECT_EQ(bySegment->TIM_INTCAT, 'a');
  EXPECT_EQ(TimAccessBySegment(45, ACCESS_READ, bySegment.get()), -1);

  // '/' by segment neither writes nor sends.
  TakeQueuedSyncTexts();
  bySegment->TIM_NUMPAR = 9;
  // Returns 0 although nothing is stored, so the return value alone does not show that a write
  // took place; the disk still holds 0 instead of 9.
  EXPECT_EQ(TimAccessBySegment(44, ACCESS_WRITE_NO_SYNC, bySegment.get()), 0);
  EXPECT_TRUE(TakeQueuedSyncTexts().empty());
  EXPECT_EQ(OnDisk("TIM", "TIM_ID", id, "TIM_NUMPAR"), "0");
}

TEST_F(AccessorTest, PerformanceReadTotalsFactoredDeductionsOfTheCurrentSegment) {
  ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
  // PrfAccess takes the factors from this shared segment and not from a parameter, so they must be
  // set before the read.
  block::CurrentSegment->SCP_DEFRnn[0] = 100;
  block::CurrentSegment->SCP_DEFRnn[1] = 50;
  block::CurrentSegment->SCP_DEFRnn[16] = 150;
  auto performance = std::make_unique<PrfRecord>();
  performance->PRF_DEDnn[0] = 100;  // 100
  performance->PRF_DEDnn[1] = 1;    // (50 + 50) / 100 = 1
  performance->PRF_DEDnn[2] = 7;    // factor 0
  performance->PRF_DEDnn[16] = -1;  // (-150 + 50) / 100 = -1, toward zero
  EXPECT_EQ(LastPrfId(), 0);
  int32_t id = Insert(
      PrfTable, LastPrfId, +[](int32_t i, char m, PrfRecord* r) { return PrfAccess(i, m, r, 1); },
      *performance);
  EXPECT_EQ(id, 1);
  auto read = std::make_unique<PrfRecord>();
  ASSERT_EQ(PrfAccess(id, ACCESS_READ, read.get(), 0), 0);
  // Each product is rounded before it is added: 100 + 1 + 0 - 1 = 100. Rounding once at the end
  // would give (10000 + 50 - 150 + 50) / 100 = 99.
  EXPECT_EQ(read->DeductionTotal, 100);
  // The segment is shared state, and factors left in it would change the totals of later
  // performance reads.
  std::memset(block::CurrentSegment, 0, sizeof(ScpRecord));
}

TEST_F(AccessorTest, LastIdsOfEmptyTablesAndReservedRuleGroups) {
  EXPECT_EQ(LastPrfId(), 0);
  // An empty rule group table answers 2, so the first id handed out is 3 and the ids up to 2 stay
  // reserved.
  EXPECT_EQ(LastWbgId(), 2);
  // An unknown field gives -1, which differs from the 0 of an empty table. A caller that adds one
  // without checking would get id 0.
  EXPECT_EQ(LastId(PrfTable, "NO_FIELD"), -1);
  EXPECT_EQ(LastOouId(), -1);  // OOU is never opened

  auto group = std::make_unique<WbgRecord>();
  group->WBG_ID = LastWbgId() + 1;
  ASSERT_EQ(WbgTable->AppendBlank(), xbase::kOk);
  ASSERT_EQ(WbgAccess(-1, ACCESS_WRITE, group.get()), 0);
  EXPECT_EQ(LastWbgId(), 3);

  // A deleted row still holds its id: it is never handed out again.
  auto nation = std::make_unique<NatRecord>();
  int32_t id = Insert(NatTable, LastNatId, NatAccess, *nation);
  ASSERT_EQ(DeleteCurrentRecord(NatTable, 1, id, 1), 1);
  EXPECT_EQ(LastNatId(), id);
  // Also after a reopen, when the first call reads the whole table.
  ASSERT_EQ(OpenDatabase(), 0);
  EXPECT_EQ(LastNatId(), id);

  // Rows another context appends are counted.
  int result = 0;
  auto other = xbase::Table::Open(File("NAT.dbf"), xbase::OpenOptions{}, &result);
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(other->AppendBlank(), xbase::kOk);
  other->FieldByName("NAT_ID")->AssignInt(40);
  // Without the flush the row would exist only in the other handle's buffer. An answer remembered
  // from the calls above would still be the deleted row's id, so 40 shows that the file is looked
  // at again.
  ASSERT_EQ(other->Flush(), xbase::kOk);
  EXPECT_EQ(LastNatId(), 40);
}

TEST_F(AccessorTest, SynchronisedWritesSendOnlyWhatChanged) {
  auto nation = std::make_unique<NatRecord>();
  std::strcpy(nation->NAT_QEV, "SUI");
  std::strcpy(nation->NAT_NAME, "Switzerland");
  int32_t id = Insert(NatTable, LastNatId, NatAccess, *nation);
  std::vector<std::string> sent = TakeQueuedSyncTexts();
  // The appended row was blank, so the first write differs from it in the filled fields and the
  // code is part of the text.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind("U|NAT|", 0), 0u);
  EXPECT_NE(sent[0].find("|SUI|"), std::string::npos);

  std::strcpy(nation->NAT_NAME, "Schweiz");
  // Writes by id this time, so the record is compared with the stored row. Only the name differs,
  // and the unchanged code is left out of the change record.
  ASSERT_EQ(NatAccess(id, ACCESS_WRITE, nation.get()), 0);
  sent = TakeQueuedSyncTexts();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].find("SUI"), std::string::npos) << "unchanged code sent again";
  EXPECT_NE(sent[0].find("|Schweiz|"), std::string::npos);
  EXPECT_EQ(OnDisk("NAT", "NAT_ID", id, "NAT_NAME"), "Schweiz");

  // A missing id writes and sends nothing.
  EXPECT_EQ(NatAccess(id + 10, ACCESS_WRITE, nation.get()), -1);
  EXPECT_TRUE(TakeQueuedSyncTexts().empty());
}

TEST_F(AccessorTest, NoSyncModeWritesSynchronisedTablesOnlyAndNeverSends) {
  auto nation = std::make_unique<NatRecord>();
  ASSERT_EQ(NatTable->AppendBlank(), xbase::kOk);
  nation->NAT_ID = 5;
  std::strcpy(nation->NAT_QEV, "GER");
  // No Flush follows, so the value found on disk shows that this accessor flushes by itself.
  ASSERT_EQ(NatAccess(-1, ACCESS_WRITE_NO_SYNC, nation.get()), 0);
  EXPECT_EQ(OnDisk("NAT", "NAT_ID", 5, "NAT_QEV"), "GER");

  auto team = std::make_unique<PatRecord>();
  ASSERT_EQ(PatTable->AppendBlank(), xbase::kOk);
  team->PAT_ID = 6;
  // Reports 0 but stores nothing, because this mode leaves a table outside the synchronisation as
  // it is.
  ASSERT_EQ(PatAccess(-1, ACCESS_WRITE_NO_SYNC, team.get()), 0);
  // Brings the appended row to disk, so that the missing id 6 comes from the skipped write and not
  // from a row still in the buffer.
  EXPECT_EQ(PatTable->Flush(), skx::xbase::kOk);
  EXPECT_EQ(OnDisk("PAT", "PAT_ID", 6, "PAT_ID"), "<no row>");
  // A blank number converts to 0, so searching for id 0 finds the untouched row, whose text is
  // empty.
  EXPECT_EQ(OnDisk("PAT", "PAT_ID", 0, "PAT_ID"), "") << "the blank row stays blank";

  EXPECT_TRUE(TakeQueuedSyncTexts().empty());
}

TEST_F(AccessorTest, EntriesAndPerformancesAreFlushedOnlyWhenAsked) {
  auto entry = std::make_unique<ParRecord>();
  int32_t entryId = Insert(ParTable, LastParId, ParAccess, *entry);
  EXPECT_EQ(ParTable->Flush(), skx::xbase::kOk);
  entry->PAR_ENTNUM = 17;
  ASSERT_EQ(ParAccess(entryId, ACCESS_WRITE, entry.get()), 0);
  // One text comes from the insert and one from the write: change records are queued at once, even
  // while the row itself waits for a flush.
  EXPECT_EQ(TakeQueuedSyncTexts().size(), 2u);
  EXPECT_EQ(OnDisk("PAR", "PAR_ID", entryId, "PAR_ENTNUM"), "0");
  EXPECT_EQ(ParTable->Flush(), skx::xbase::kOk);
  EXPECT_EQ(OnDisk("PAR", "PAR_ID", entryId, "PAR_ENTNUM"), "17");

  auto performance = std::make_unique<PrfRecord>();
  // The unary plus turns the lambda into a plain function pointer, which Insert needs to deduce
  // its record type. The last argument of PrfAccess decides whether the write is flushed; 0 leaves
  // it in the buffer.
  auto prf = +[](int32_t i, char m, PrfRecord* r) { return PrfAccess(i, m, r, 0); };
  int32_t id = Insert(PrfTable, LastPrfId, prf, *performance);
  EXPECT_EQ(PrfTable->Flush(), skx::xbase::kOk);
  performance->PRF_STNUM = 4;
  ASSERT_EQ(PrfAccess(id, ACCESS_WRITE, performance.get(), 0), 0);
  EXPECT_EQ(OnDisk("PRF", "PRF_ID", id, "PRF_STNUM"), "0");
  performance->PRF_STNUM = 5;
  ASSERT_EQ(PrfAccess(id, ACCESS_WRITE, performance.get(), 1), 0);
  EXPECT_EQ(OnDisk("PRF", "PRF_ID", id, "PRF_STNUM"), "5");
}

// A flushed write the table refuses (an id another row holds in a unique tag)
// is reported, and the row keeps what it held.
TEST_F(AccessorTest, WriteRefusedByAUniqueKeyIsReported) {
  auto category = std::make_unique<CatRecord>();
  int32_t id = Insert(CatTable, LastCatId, CatAccess, *category);
  auto other = std::make_unique<CatRecord>();
  int32_t otherId = Insert(CatTable, LastCatId, CatAccess, *other);
  ASSERT_NE(otherId, id);
  CopyText(other->CAT_NAME, sizeof(other->CAT_NAME), "Ladies");
  other->CAT_ID = id;  // taken
  EXPECT_EQ(CatAccess(otherId, ACCESS_WRITE, other.get()), -1);
  // The name was changed together with the taken id, and its absence on disk shows that the whole
  // write is dropped, not just the id field.
  EXPECT_EQ(OnDisk("CAT", "CAT_ID", otherId, "CAT_NAME"), "");
  other->CAT_ID = otherId;
  EXPECT_EQ(CatAccess(otherId, ACCESS_WRITE, other.get()), 0);
  EXPECT_EQ(OnDisk("CAT", "CAT_ID", otherId, "CAT_NAME"), "Ladies");
}

// A record written again onto the row it was written to is compared with
// what that write left, never with what a read gave: a factor the read scaled
// is stored scaled, and a row another program changed meanwhile is written
// again, also after the tables were reopened.
TEST_F(AccessorTest, WritingTheSameRecordAgainKeepsTheRowAsWritten) {
  auto segment = std::make_unique<ScpRecord>();
  segment->SCP_FACTOR = 5;
  const int32_t id = Insert(ScpTable, LastScpId, ScpAccess, *segment);
  ASSERT_EQ(ScpAccess(id, ACCESS_READ, segment.get()), 0);
  ASSERT_EQ(segment->SCP_FACTOR, 50);
  EXPECT_EQ(OnDisk("SCP", "SCP_ID", id, "SCP_FACTOR"), "5");
  // The first pass replaces the stored 5 with the scaled 50. The second writes the same record
  // again and must neither scale it further nor bring back the 5.
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(ScpAccess(id, ACCESS_WRITE, segment.get()), 0);
    EXPECT_EQ(OnDisk("SCP", "SCP_ID", id, "SCP_FACTOR"), "50") << pass;
  }

  // Plays another program with its own handle; Close puts the change on disk. Top is enough to
  // find the row because the test has inserted only one segment.
  auto changeOnDisk = [&](const char* factor) {
    int result = 0;
    auto other = xbase::Table::Open(File("SCP.dbf"), {}, &result);
    ASSERT_EQ(other->Top(), xbase::kOk);
    ASSERT_EQ(other->FieldByName("SCP_FACTOR")->Assign(factor), xbase::kOk);
    ASSERT_EQ(other->Close(), xbase::kOk);
  };
  changeOnDisk("70");
  // The record has not changed since its last write, but the row now holds 70. Skipping the write
  // because the record looks the same would leave 70 there.
  ASSERT_EQ(ScpAccess(id, ACCESS_WRITE, segment.get()), 0);
  EXPECT_EQ(OnDisk("SCP", "SCP_ID", id, "SCP_FACTOR"), "50");
  TakeQueuedSyncTexts();

  CloseDatabase();
  ASSERT_EQ(OpenDatabase(), 0);
  changeOnDisk("80");
  ASSERT_EQ(ScpAccess(id, ACCESS_WRITE, segment.get()), 0);
  EXPECT_EQ(OnDisk("SCP", "SCP_ID", id, "SCP_FACTOR"), "50");
  // The change record still names what differed from the row.
  const std::vector<std::string> sent = TakeQueuedSyncTexts();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("|50|"), std::string::npos) << sent[0];
}

// A read of a performance makes room to remember its next write, and
// remembers nothing: the first write after it is done whatever the row holds.
TEST_F(AccessorTest, APerformanceReadIsWrittenAtItsFirstWrite) {
  auto performance = std::make_unique<PrfRecord>();
  performance->PRF_STNUM = 3;
  // Naming the record type lets the lambda convert to the function pointer without a unary plus,
  // as nothing is left to deduce.
  const int32_t id = Insert<PrfRecord>(
      PrfTable, LastPrfId,
      [](int32_t row, char mode, PrfRecord* record) { return PrfAccess(row, mode, record, 1); },
      *performance);
  CloseDatabase();
  ASSERT_EQ(OpenDatabase(), 0);
  ASSERT_EQ(PrfAccess(id, ACCESS_READ, performance.get(), 0), 0);
  int result = 0;
  auto other = xbase::Table::Open(File("PRF.dbf"), {}, &result);
  ASSERT_EQ(other->Top(), xbase::kOk);
  // The record still holds the 3 it was read with while the row now holds 9. If the read had been
  // remembered as a write, the next write would be skipped and 9 would stay.
  ASSERT_EQ(other->FieldByName("PRF_STNUM")->Assign("9"), xbase::kOk);
  ASSERT_EQ(other->Close(), xbase::kOk);
  ASSERT_EQ(PrfAccess(id, ACCESS_WRITE, performance.get(), 1), 0);
  EXPECT_EQ(OnDisk("PRF", "PRF_ID", id, "PRF_STNUM"), "3");
}

// A loaded record whose write would change nothing on its row is remembered
// so, and its next write converts no field; one that would change the row
// (or was changed since) is written in full.
int elementWrites = 0;
// Counts conversions from record to table only, so reads do not disturb the number. The counter
// lives outside the test because a plain function cannot capture a local.
int32_t CountedEllFields(char mode, void* record, TransferHandle to) {
  if (mode == ACCESS_WRITE) ++elementWrites;
  return TransferEllFields(mode, static_cast<EllRecord*>(record), to);
}

TEST_F(AccessorTest, ARecordRememberedAsItsRowIsNotConvertedAtItsNextWrite) {
  // The spec holds the address of the table handle, not the handle itself, so it stays usable when
  // the database is closed and opened again.
  const AccessSpec spec{"ELL", &EllTable, "ELL_ID", CountedEllFields, sizeof(EllRecord),
                        false, true,      nullptr};
  EllRecord detail{};
  detail.ELL_ID = 4;
  CopyText(detail.ELL_DETAIL, sizeof(detail.ELL_DETAIL), "Step");
  ASSERT_EQ(EllTable->AppendBlank(), xbase::kOk);
  ASSERT_EQ(AccessRow(spec, -1, ACCESS_WRITE, &detail, true), 0);
  CloseDatabase();
  ASSERT_EQ(OpenDatabase(), 0);
  EllRecord loaded{};
  ASSERT_EQ(AccessRow(spec, 4, ACCESS_READ, &loaded, false), 0);
  elementWrites = 0;
  ASSERT_EQ(AccessRow(spec, 4, ACCESS_REMEMBER, &loaded, false), 0);
  EXPECT_EQ(elementWrites, 1);  // the trial
  // The trial conversion must leave no pending change behind, or a later flush would write a row
  // that was only compared.
  EXPECT_FALSE(EllTable->Changed());
  ASSERT_EQ(AccessRow(spec, 4, ACCESS_WRITE, &loaded, true), 0);
  // Still 1: the record equals what was remembered, so the write returns success without calling
  // the field function.
  EXPECT_EQ(elementWrites, 1);

  // Changed after it was remembered: written.
  CopyText(loaded.ELL_DETAIL, sizeof(loaded.ELL_DETAIL), "Twizzle");
  ASSERT_EQ(AccessRow(spec, 4, ACCESS_WRITE, &loaded, true), 0);
  EXPECT_EQ(elementWrites, 2);
  EXPECT_EQ(OnDisk("ELL", "ELL_ID", 4, "ELL_DETAIL"), "Twizzle");

  // Different from its row when remembered: nothing is remembered, the row
  // stays as it is, and the next write converts.
  CopyText(loaded.ELL_DETAIL, sizeof(loaded.ELL_DETAIL), "Choctaw");
  ASSERT_EQ(AccessRow(spec, 4, ACCESS_REMEMBER, &loaded, false), 0);
  // Closing before the look at the disk would bring out anything the trial had left in the buffer.
  CloseDatabase();
  EXPECT_EQ(OnDisk("ELL", "ELL_ID", 4, "ELL_DETAIL"), "Twizzle");
  ASSERT_EQ(OpenDatabase(), 0);
  // The failed trial has counted too, so the counter is reset to let the 1 below stand for the
  // real write alone.
  elementWrites = 0;
  ASSERT_EQ(AccessRow(spec, 4, ACCESS_WRITE, &loaded, true), 0);
  EXPECT_EQ(elementWrites, 1);
  EXPECT_EQ(OnDisk("ELL", "ELL_ID", 4, "ELL_DETAIL"), "Choctaw");
}

// A table that lacks a field reports it at every write, the same record or not.
TEST_F(AccessorTest, AMissingFieldIsReportedAtEveryWrite) {
  // Static, so that the hook's lambda can reach it without a capture. It outlives the test, hence
  // the clear before use.
  static std::vector<std::string> missing;
  missing.clear();
  SetMissingFieldHook([](const char* name) { missing.push_back(name); });
  int result = 0;
  std::unique_ptr<xbase::Table> narrow = xbase::Table::Create(
      File("NARROW.dbf"), {{"ELL_ID", 'N', 8, 0}, {"ELL_DETAIL", 'C', 20, 0}}, {}, &result);
  ASSERT_EQ(result, xbase::kOk);
  ASSERT_EQ(narrow->AppendBlank(), xbase::kOk);
  // The spec wants the address of a table pointer, which a unique_ptr does not offer, so a plain
  // copy stands in for it and must live as long as the spec is used.
  xbase::Table* handle = narrow.get();
  const AccessSpec spec{"ELL",
                        &handle,
                        "ELL_ID",
                        [](char mode, void* record, TransferHandle to) {
                          return TransferEllFields(mode, static_cast<EllRecord*>(record), to);
                        },
                        sizeof(EllRecord),
                        false,
                        false,
                        nullptr};
  EllRecord row{};
  row.ELL_ID = 3;
  CopyText(row.ELL_DETAIL, sizeof(row.ELL_DETAIL), "Step");
  // Both passes write the same record to the current row. The second must still report the missing
  // field, so an unchanged record may not be skipped here; the fields that do exist are stored all
  // the same.
  for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(AccessRow(spec, -1, ACCESS_WRITE, &row, true), 0);
  EXPECT_EQ(missing, (std::vector<std::string>{"ELL_ELM_ID", "ELL_ELM_ID"}));
  EXPECT_EQ(std::string(os::TrimRight(narrow->FieldByName("ELL_DETAIL")->Str())), "Step");
  SetMissingFieldHook(nullptr);
}

TEST_F(AccessorTest, DeleteWithAndWithoutChangeRecord) {
  ASSERT_EQ(SelectTag(PrfTable, "SCP_ID"), 0);
  int selected = PrfTable->SelectedTag();
  // No row has id 77 yet, so the call fails with -1. The tag selected by the caller must be in
  // force again afterwards, on failure as well as after the successful delete below.
  EXPECT_EQ(DeleteCurrentRecord(PrfTable, 1, 77, 0), -1);
  EXPECT_EQ(PrfTable->SelectedTag(), selected);
  EXPECT_TRUE(TakeQueuedSyncTexts().empty());

  auto performance = std::make_unique<PrfRecord>();
  ASSERT_EQ(PrfTable->AppendBlank(), xbase::kOk);
  performance->PRF_ID = 77;
  // Written without a change record, so that the "D" text below is the only one in the queue.
  ASSERT_EQ(PrfAccess(-1, ACCESS_WRITE_NO_SYNC, performance.get(), 1), 0);
  EXPECT_EQ(DeleteCurrentRecord(PrfTable, 1, 77, 0), 1);
  EXPECT_EQ(PrfTable->SelectedTag(), selected);
  EXPECT_EQ(TakeQueuedSyncTexts(), std::vector<std::string>{"D|PRF|77"});
  EXPECT_EQ(PrfAccess(77, ACCESS_READ, performance.get(), 0), -1)
      << "a deleted row leaves the id tag";

  ASSERT_EQ(PrfTable->AppendBlank(), xbase::kOk);
  performance->PRF_ID = 78;
  ASSERT_EQ(PrfAccess(-1, ACCESS_WRITE_NO_SYNC, performance.get(), 1), 0);
  // The last argument 1 suppresses the change record, where the 0 used for row 77 queued one.
  EXPECT_EQ(DeleteCurrentRecord(PrfTable, 1, 78, 1), 1);
  EXPECT_TRUE(TakeQueuedSyncTexts().empty());

  // Tables outside the synchronisation have no id field to seek by.
  EXPECT_EQ(DeleteCurrentRecord(WbgTable, 1, 1, 0), -1);
}

TEST_F(AccessorTest, TablesByNameAndTheirIdFields) {
  EXPECT_EQ(TableByName("PCT"), PctTable);
  EXPECT_EQ(TableByName("PPRF"), PprfTable);
  EXPECT_EQ(TableByName("XYZ"), nullptr);
  EXPECT_EQ(TableByName("JES"), nullptr);
  EXPECT_STREQ(IdFieldOfTable(PelTable), "PEL_ID");
  // A table without an id field gives an empty string and not a null pointer, so the result can be
  // used as a C string unchecked.
  EXPECT_STREQ(IdFieldOfTable(WbpTable), "");
}

TEST_F(AccessorTest, UnopenedTablesAndMissingTagsReadNothing) {
  auto output = std::make_unique<OouRecord>();
  EXPECT_EQ(OouAccess(1, ACCESS_READ, output.get()), -1);
  // With no open table behind it, a write fails with -1 just as the read does, even for id -1,
  // which needs no seek.
  EXPECT_EQ(OouAccess(-1, ACCESS_WRITE, output.get()), -1);
  EXPECT_EQ(SelectTag(PrfTable, "NOPE"), -1);
  EXPECT_EQ(SeekByTagKey(PrfTable, "NOPE", "PRF_ID", "=", "1", nullptr, nullptr, nullptr), -1);
}

TEST_F(AccessorTest, ConfigurationRowIsAppendedWhenMissing) {
  ASSERT_EQ(OpenCfgTable(), 0);
  auto cfg = std::make_unique<CfgRecord>();
  // Succeeds although no row with id 99 was ever written: where PctAccess returns -1 for a missing
  // id, this accessor appends a row and reads that.
  ASSERT_EQ(CfgAccess(99, ACCESS_READ, cfg.get()), 0);
  EXPECT_EQ(CfgTable->RecordCount(), 1);
  cfg->CFG_DBFVER = 11149;
  ASSERT_EQ(CfgAccess(-1, ACCESS_WRITE, cfg.get()), 0);
  auto again = std::make_unique<CfgRecord>();
  ASSERT_EQ(CfgAccess(-1, ACCESS_READ, again.get()), 0);
  EXPECT_EQ(again->CFG_DBFVER, 11149);
  // Still one row: the later write and read used the appended row and added no other.
  EXPECT_EQ(CfgTable->RecordCount(), 1);
}

}  // namespace
}  // namespace skx::store
