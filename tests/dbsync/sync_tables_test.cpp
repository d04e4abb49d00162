// The change texts of the 21 tables: every field of every table survives a
// full round trip, unchanged fields and list items travel as the mark and
// leave the receiver's values alone, and texts that would break the field
// order are mended by the sender or refused whole by the receiver.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/data_folder_fixture.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/conversions.h"
#include "dbsync/sync_fields.h"
#include "dbsync/sync_format.h"
#include "dbsync/sync_tables.h"
#include "platform/xbase/table.h"

namespace skx::dbsync {
namespace {

using store::ACCESS_READ;
using store::ACCESS_WRITE;

constexpr char U = SYNC_UNCHANGED;

// A record's bytes, zero where no field of the table lies.
using Bytes = std::vector<char>;

// Fills every field of the table with values that the format carries.
void FillFields(const SyncTable& table, char* record, std::mt19937& random) {
  auto letter = [&] { return static_cast<char>('A' + random() % 26); };
  for (const SyncField& field : table.fields) {
    for (int i = 0; i < field.count; ++i) {
      char* at = record + field.offset + static_cast<size_t>(i) * field.stride;
      switch (field.kind) {
        case SyncKind::Long: {
          const int32_t v = static_cast<int32_t>(random());
          std::memcpy(at, &v, sizeof v);
          break;
        }
        case SyncKind::Short: {
          const int16_t v = static_cast<int16_t>(random());
          std::memcpy(at, &v, sizeof v);
          break;
        }
        case SyncKind::Char:
        case SyncKind::CharAsText:
          *at = letter();
          break;
        case SyncKind::ByteNumber:
          *at = static_cast<char>(random());
          break;
        case SyncKind::Text: {
          const int length = static_cast<int>(random() % (field.width + 1));
          for (int c = 0; c < length; ++c) at[c] = letter();
          at[length] = '\0';
          break;
        }
        default:
          break;
      }
    }
  }
}

class ChangeTexts : public store::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    ASSERT_EQ(store::OpenDatabase(), 0);
  }

  static Bytes Decode(const SyncTable& table, const std::string& text, SyncDecode* result,
                      char operation = 'U') {
    Bytes record(table.recordSize);
    const std::string prefix = std::string("U|") + table.code + "|";
    const std::string fields = text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
    *result = DecodeSyncRecord(table, fields, record.data(), operation);
    return record;
  }
};

TEST_F(ChangeTexts, EveryFieldOfEveryTableSurvivesAFullRoundTrip) {
  std::mt19937 random(7);
  ASSERT_EQ(SyncTables().size(), 21u);
  for (const SyncTable& table : SyncTables()) {
    SCOPED_TRACE(table.code);
    for (const SyncField& field : table.fields) {
      // No field reaches past its record.
      const size_t itemSize = field.kind == SyncKind::Long    ? 4
                              : field.kind == SyncKind::Short ? 2
                              : field.kind == SyncKind::Text  ? field.width + 1u
                                                              : 1u;
      if (field.kind >= SyncKind::AbsentLong) continue;
      EXPECT_LE(field.offset + (field.count - 1u) * field.stride + itemSize, table.recordSize)
          << field.name;
    }
    Bytes sent(table.recordSize);
    FillFields(table, sent.data(), random);
    const int32_t id = 4000 + static_cast<int32_t>(random() % 1000);
    std::memcpy(sent.data(), &id, sizeof id);
    const std::string text = EncodeSyncRecord(table, sent.data(), sent.data(), true);
    EXPECT_EQ(text.find(U), std::string::npos);
    SyncDecode result;
    const Bytes received = Decode(table, text, &result);
    EXPECT_EQ(result, SyncDecode::Insert);  // the empty folder has no such row
    EXPECT_EQ(received, sent);
    // Nothing changed: the id and the mark in every field and item.
    const std::string same = EncodeSyncRecord(table, sent.data(), sent.data(), false);
    size_t marks = 0, items = 0;
    for (char c : same) marks += c == U;
    for (const SyncField& field : table.fields) items += field.count;
    EXPECT_EQ(marks, items);
    EXPECT_EQ(same.substr(0, 4 + std::to_string(id).size() + 3),
              std::string("U|") + table.code + "|" + std::to_string(id) + "|");
  }
}

TEST_F(ChangeTexts, OnlyChangedFieldsAndItemsTravel) {
  // MOT 17: only the person changed.
  store::MotRecord before{17, 5, 47, 'M'}, after = before;
  after.PCT_ID = 52;
  EXPECT_EQ(EncodeSyncRecord(*FindSyncTable("MOT"), &after, &before, false),
            std::string("U|MOT|17|") + U + "|52|" + U);

  // The third of six points of an entry: one item, five marks.
  auto par = std::make_unique<store::ParRecord>();
  par->PAR_ID = 12;
  auto changed = std::make_unique<store::ParRecord>(*par);
  changed->PAR_POINTn[2] = 1234;
  const std::string text = EncodeSyncRecord(*FindSyncTable("PAR"), changed.get(), par.get(), false);
  EXPECT_NE(text.find(std::string("|") + U + "," + U + ",1234," + U + "," + U + "," + U + "|"),
            std::string::npos);

  // Judge 3's mark of element 2 is item 20 of the 340 element marks.
  auto prf = std::make_unique<store::PrfRecord>();
  auto prf2 = std::make_unique<store::PrfRecord>(*prf);
  prf2->PRF_EnnJnn[1][2] = 3;
  const std::string marks = EncodeSyncRecord(*FindSyncTable("PRF"), prf2.get(), prf.get(), false);
  const std::vector<std::string_view> fields = SplitTextViews(marks, '|');
  ASSERT_EQ(fields.size(), 3u + 53u);
  const std::vector<std::string_view> items = SplitTextViews(fields[3 + 25], ',');
  ASSERT_EQ(items.size(), 340u);
  EXPECT_EQ(items[19], "3");
  EXPECT_EQ(std::count(items.begin(), items.end(), std::string_view(&U, 1)), 339);

  // A random judge order travels byte by byte, its terminating zero included.
  auto scp = std::make_unique<store::ScpRecord>();
  CopyText(scp->SCP_RJORD, "ZZZZZZZZZZZZZZZ");
  auto scp2 = std::make_unique<store::ScpRecord>(*scp);
  std::memset(scp2->SCP_RJORD, 0, sizeof scp2->SCP_RJORD);
  CopyText(scp2->SCP_RJORD, "cabed");
  const std::string order = EncodeSyncRecord(*FindSyncTable("SCP"), scp2.get(), scp.get(), false);
  EXPECT_EQ(SplitTextViews(order, '|')[3 + 41].substr(0, 19), "99,97,98,101,100,0,");
}

TEST_F(ChangeTexts, TheReceiverKeepsWhatArrivesUnchangedAndCharsCannotBeCleared) {
  auto nation = std::make_unique<store::NatRecord>();
  CopyText(nation->NAT_QEV, "GER");
  CopyText(nation->NAT_NAME, "Germany");
  CopyText(nation->NAT_LOGO, "L");
  ASSERT_EQ(store::NatTable->AppendBlank(), 0);
  nation->NAT_ID = 9;
  ASSERT_EQ(store::NatAccess(-1, store::ACCESS_WRITE_NO_SYNC, nation.get()), 0);

  const SyncTable& nat = *FindSyncTable("NAT");
  SyncDecode result;
  // Name given, logo emptied (a text empties), the rest unchanged.
  std::string fields = std::string("9|") + U + "|" + U + "|Deutschland|" + U + "|" + U + "|" + U +
                       "||" + U + "|" + U + "|" + U;
  Bytes got = Decode(nat, fields, &result);
  auto* read = reinterpret_cast<store::NatRecord*>(got.data());
  EXPECT_EQ(result, SyncDecode::Update);
  EXPECT_STREQ(read->NAT_QEV, "GER");
  EXPECT_STREQ(read->NAT_NAME, "Deutschland");
  EXPECT_STREQ(read->NAT_LOGO, "");

  // An empty char keeps the receiver's value; a char of 0 travels empty.
  auto person = std::make_unique<store::PctRecord>();
  auto cleared = std::make_unique<store::PctRecord>();
  person->PCT_ID = cleared->PCT_ID = 3;
  person->PCT_GENDER = 'F';
  const SyncTable& pct = *FindSyncTable("PCT");
  const std::string text = EncodeSyncRecord(pct, cleared.get(), person.get(), false);
  EXPECT_EQ(SplitTextViews(text, '|')[3 + 28], "");
  EXPECT_EQ(EncodeSyncChar(2), " ");
  EXPECT_EQ(EncodeSyncChar(3), " ");

  // A missing person: unchanged fields fall back on what the accessor
  // leaves for a missing row.
  got = Decode(pct, text, &result);
  EXPECT_EQ(result, SyncDecode::Insert);
  EXPECT_STREQ(reinterpret_cast<store::PctRecord*>(got.data())->PCT_CNAME, "Not availiable");

  // A delete carries only the id.
  got = Decode(pct, "77", &result, 'D');
  EXPECT_EQ(result, SyncDecode::Delete);
  int32_t id;
  std::memcpy(&id, got.data(), sizeof id);
  EXPECT_EQ(id, 77);
  EXPECT_EQ(EncodeDeleteSync("PAR", 12), "D|PAR|12");
  EXPECT_EQ(BuildSyncReadyRequest(), "R|RDY|-1|-1|-1");
  EXPECT_EQ(BuildStartListRequest(1, 2, 3), "R|STR|1|2|3");
}

TEST_F(ChangeTexts, SeparatorsInTextsBecomeBlanksAndTheRestOfTheRowArrives) {
  auto person = std::make_unique<store::PctRecord>();
  person->PCT_ID = 5;
  CopyText(person->PCT_FNAME, "Smith|Jones");
  CopyText(person->PCT_ODMUSn[1], "Bolero, Ravel");
  CopyText(person->PCT_GNAME, "Ann\x03");
  CopyText(person->PCT_TITLE, "\x06");
  person->PCT_NATID = 44;
  const SyncTable& pct = *FindSyncTable("PCT");
  const std::string text = EncodeSyncRecord(pct, person.get(), person.get(), true);
  SyncDecode result;
  Bytes got = Decode(pct, text, &result);
  ASSERT_EQ(result, SyncDecode::Insert);
  auto* read = reinterpret_cast<store::PctRecord*>(got.data());
  EXPECT_STREQ(read->PCT_FNAME, "Smith Jones");
  EXPECT_STREQ(read->PCT_ODMUSn[1], "Bolero  Ravel");
  EXPECT_STREQ(read->PCT_GNAME, "Ann ");
  EXPECT_STREQ(read->PCT_TITLE, " ");
  EXPECT_EQ(read->PCT_NATID, 44);
  EXPECT_EQ(LogCount("held a separator"), 4);
}

TEST_F(ChangeTexts, TextsThatDoNotFitTheTableAreRefusedWhole) {
  const SyncTable& mot = *FindSyncTable("MOT");
  const SyncTable& tcc = *FindSyncTable("TCC");
  const SyncTable& par = *FindSyncTable("PAR");
  auto entry = std::make_unique<store::ParRecord>();
  entry->PAR_ID = 8;
  std::string full = EncodeSyncRecord(par, entry.get(), entry.get(), true);
  std::string shortList = full;
  shortList.replace(shortList.find("0,0,0,0,0,0"), 11, "0,0,0,0,0");
  struct Case {
    const SyncTable* table;
    std::string fields;
    SyncDecode expected;
  } cases[] = {
      {&mot, "17|1|2|M", SyncDecode::Insert},
      {&mot, "17|1|2", SyncDecode::Refused},      // a field missing
      {&mot, "17|1|2|M|x", SyncDecode::Refused},  // one too many
      {&mot, "17|1x|2|M", SyncDecode::Refused},   // a number that is none
      {&mot, "17|99999999999|2|M", SyncDecode::Refused},
      {&mot, "x|1|2|M", SyncDecode::Refused},
      {&mot, "|1|2|M", SyncDecode::Ignored},  // no id: nothing
      {&tcc, "3|1|2|7", SyncDecode::Insert},
      {&par, full, SyncDecode::Insert},
      {&par, shortList, SyncDecode::Refused},  // a list item missing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    SyncDecode result;
    Decode(*c.table, c.fields, &result);
    EXPECT_EQ(result, c.expected);
  }
  EXPECT_GE(LogCount("update dropped"), 4);
}

}  // namespace
}  // namespace skx::dbsync
