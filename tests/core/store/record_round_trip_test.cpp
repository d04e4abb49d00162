// Every table's record to a row and back, and to an XML element and back,
// with every transferred member set to its own value. The tables without a
// record go field by field, as their writers move them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/store/field_transfer.h"
#include "core/store/record_mappings.h"
#include "core/store/record_transfer.h"
#include "core/store/table_descriptions.h"
#include "core/store/table_schema.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/temp_folder.h"

namespace skx::store {
namespace {

// One transferred element of a record.
struct Slot {
  // Byte position from the start of the record. Elements are reached through it and the type code
  // alone, so the helpers need no knowledge of the record's type.
  size_t offset;
  char code;
  // Size of the member's buffer in bytes, terminator included; the helpers here use it for text
  // only.
  size_t capacity;
  const FieldDescription* field;  // null for the judges-out numbers
};

// Flattens the maps into single elements, in map order. The position in this list becomes the
// number from which FilledRecord derives the element's value.
std::vector<Slot> SlotsOf(const RecordMapping& mapping, const TableDescription& table) {
  std::vector<Slot> slots;
  for (const MemberMap& map : mapping.Maps()) {
    int first = map.dims[0].stored > 0 ? map.dims[0].stored : 1;
    int second = map.dims[1].stored > 0 ? map.dims[1].stored : 1;
    for (int i = 0; i < first; ++i) {
      for (int k = 0; k < second; ++k) {
        std::string name = MapFieldName(map, i, k);
        // Elements without a field are never transferred. They keep the fill pattern, and a read
        // must leave them alone.
        if (name.empty()) continue;
        const FieldDescription* field = map.kind == MapKind::JudgesOutList
                                            ? nullptr
                                            : FindFieldDescription(table, name.c_str());
        slots.push_back({MapElementOffset(map, i, k), map.code, map.capacity, field});
      }
    }
  }
  return slots;
}

// The largest member value the field can store for this type code.
int32_t LargestValue(const Slot& slot) {
  // With a limit of 99, each number takes at most two digits.
  if (slot.field == nullptr) return 99;  // judges-out numbers must fit their shared text
  const FieldDescription& f = *slot.field;
  double largest;
  if (f.type == 'C') {
    // A number kept in a character field may use its full width as digits: length 3 allows 999.
    largest = std::pow(10.0, f.length) - 1;
  } else if (f.decimals > 0) {
    // The member holds a scaled whole number, in hundredths for code 2 and otherwise in tenths.
    // One position goes to the decimal point: length 6 with 2 decimals gives 10^3 * 100 - 1 =
    // 99999, stored as 999.99.
    double scale = slot.code == '2' ? 100.0 : 10.0;
    largest = std::pow(10.0, f.length - f.decimals - 1) * scale - 1;
  } else {
    largest = std::pow(10.0, f.length) - 1;
  }
  // The limit is applied while the value is still a double, because a field of length 10 allows
  // 9999999999, which does not fit the int32_t returned.
  double memberLimit = (slot.code == 'L' || slot.code == '0') ? 2147483647.0 : 32767.0;
  return static_cast<int32_t>(std::min(largest, memberLimit));
}

// A value of its own for slot number n: never empty, never 0, and within
// what both the member and the field hold.
void SetValue(char* record, const Slot& slot, int n) {
  // Values are copied bytewise with memcpy, since the record is a plain char buffer here and not
  // an object of its struct type.
  char* at = record + slot.offset;
  switch (slot.code) {
    case 'L':
    case '0': {
      // The remainder is at most the limit less 1, so adding 1 keeps the value between 1 and the
      // limit. With a limit of 99, slots 0, 1 and 2 get 14, 13 and 12. The LL constant keeps the
      // product from overflowing int.
      int32_t value = 1 + static_cast<int32_t>((n * 7919LL + 13) % LargestValue(slot));
      std::memcpy(at, &value, sizeof(value));
      break;
    }
    case 'I':
    case '1':
    case '2': {
      auto value = static_cast<int16_t>(1 + (n * 7919LL + 13) % LargestValue(slot));
      std::memcpy(at, &value, sizeof(value));
      break;
    }
    case 'T': {
      // The range 1 to 359999 is fixed by the type code and does not depend on the field's length.
      int32_t value = 1 + (n * 3701) % 359999;
      std::memcpy(at, &value, sizeof(value));
      break;
    }
    // The letters start again after 26 slots, so slot 26 gets A once more.
    case 'C':
      *at = static_cast<char>('A' + n % 26);
      break;
    case 'S': {
      std::string text;
      if (slot.field->type == 'D') {
        char date[16];
        // The day stops at 28, which makes the date valid in every month. Slot 30 gives 20300703.
        std::snprintf(date, sizeof(date), "20%02d%02d%02d", n % 100, 1 + n % 12, 1 + n % 28);
        text = date;
      } else {
        // The text must fit both the field and the member, where one byte is kept for the
        // terminator.
        size_t room = std::min<size_t>(slot.field->length, slot.capacity - 1);
        // Lengths run from 1 to room, so short and full texts both occur. With room 8, slot 10
        // gets the three characters KRY.
        size_t length = 1 + static_cast<size_t>(n) % room;
        const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz0123456789";
        for (size_t i = 0; i < length; ++i) text += alphabet[(n + i * 7) % (sizeof(alphabet) - 1)];
        // Character fields are padded with blanks, so a blank at the end could not be told from
        // padding after the read. With room 18, slot 19 would end in one and becomes "T." instead.
        if (text.back() == ' ') text.back() = '.';
      }
      // Copies the terminator too. Bytes behind it keep the fill pattern, and the final comparison
      // covers them as well.
      std::memcpy(at, text.c_str(), text.size() + 1);
      break;
    }
    default:
      // FAIL() returns from the function without a value, which compiles only because SetValue
      // returns void.
      FAIL() << "unexpected type code " << slot.code;
  }
}

// Empties an element, so that a read must restore it.
void Scramble(char* record, const Slot& slot) {
  // Numbers are cleared in full. For text, one zero byte is enough to make it empty. SetValue
  // never writes 0 to a number or an empty text, so the cleared state always differs from the
  // expected one.
  size_t width = slot.code == 'L' || slot.code == '0' || slot.code == 'T' ? 4
                 : slot.code == 'C' || slot.code == 'S'                   ? 1
                                                                          : 2;
  std::memset(record + slot.offset, 0, width);
}

// A record filled with a pattern, every transferred element set.
std::vector<char> FilledRecord(const RecordMapping& mapping, const std::vector<Slot>& slots) {
  // The pattern also covers gaps and members that are not transferred. Since whole records are
  // compared, a read that writes outside its elements shows up as a difference.
  std::vector<char> record(mapping.size, 0x5A);
  int n = 0;
  for (const Slot& slot : slots) SetValue(record.data(), slot, n++);
  return record;
}

// Takes the record by value, so the caller's copy stays unchanged as the expected result.
std::vector<char> Scrambled(std::vector<char> record, const std::vector<Slot>& slots) {
  for (const Slot& slot : slots) Scramble(record.data(), slot);
  return record;
}

// The hook is a plain function pointer and cannot carry a fixture, so the count is global and
// SetUp resets it for each test.
int missingFields = 0;
void CountMissing(const char*) { ++missingFields; }

class RoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    missingFields = 0;
    SetMissingFieldHook(&CountMissing);
  }
  // Takes the hook out again, so that it does not stay set for tests that run later in the same
  // program.
  void TearDown() override { SetMissingFieldHook(nullptr); }

  std::unique_ptr<xbase::Table> CreateTable(const TableDescription& table) {
    int result = 0;
    auto created = xbase::Table::Create(folder.path() + "/" + table.code + ".dbf",
                                        FieldDefsOf(table), TagDefsOf(table), &result);
    // ASSERT macros cannot be used in a function that returns a value, so the helpers only record
    // the failure and the callers check the pointer for null.
    EXPECT_EQ(result, xbase::kOk) << xbase::ResultText(result);
    return created;
  }
  std::unique_ptr<xbase::Table> Reopen(const TableDescription& table) {
    int result = 0;
    auto opened = xbase::Table::Open(folder.path() + "/" + table.code + ".dbf", {}, &result);
    EXPECT_EQ(result, xbase::kOk);
    if (opened) {
      // Moves to the first row, the only one these tests write, because the transfers that follow
      // work on the current row.
      EXPECT_EQ(opened->Top(), xbase::kOk);
    }
    return opened;
  }

  support::TempFolder folder;
};

// The first byte that differs, for a readable failure.
std::string FirstDifference(const std::vector<char>& a, const std::vector<char>& b) {
  // Expects records of equal size, which holds here because one is always a copy of the other.
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return "first difference at byte " + std::to_string(i);
  }
  return "equal";
}

TEST_F(RoundTrip, EveryRecordThroughARowAndBack) {
  for (const RecordMapping& mapping : RecordMappings()) {
    SCOPED_TRACE(mapping.code);
    const TableDescription* table = FindTableDescription(mapping.code);
    ASSERT_NE(table, nullptr);
    std::vector<Slot> slots = SlotsOf(mapping, *table);
    std::vector<char> written = FilledRecord(mapping, slots);
    {
      // The block ends the first table object before the same file is opened again, so the values
      // read come from the closed file.
      auto created = CreateTable(*table);
      ASSERT_NE(created, nullptr);
      ASSERT_EQ(created->AppendBlank(), xbase::kOk);
      EXPECT_EQ(TransferRecordFields(mapping, ACCESS_WRITE, written.data(), created.get()), 0);
      ASSERT_EQ(created->Close(), xbase::kOk);
    }
    auto reopened = Reopen(*table);
    ASSERT_NE(reopened, nullptr);
    std::vector<char> read = Scrambled(written, slots);
    EXPECT_EQ(TransferRecordFields(mapping, ACCESS_READ, read.data(), reopened.get()), 0);
    EXPECT_TRUE(read == written) << FirstDifference(written, read);
  }
  // Checked once after the loop, so the count covers the writes and reads of all the tables.
  EXPECT_EQ(missingFields, 0);
}

TEST_F(RoundTrip, EveryRecordThroughAnXmlElementAndBack) {
  for (const RecordMapping& mapping : RecordMappings()) {
    SCOPED_TRACE(mapping.code);
    const TableDescription* table = FindTableDescription(mapping.code);
    ASSERT_NE(table, nullptr);
    std::vector<Slot> slots = SlotsOf(mapping, *table);
    std::vector<char> written = FilledRecord(mapping, slots);
    xml::XmlDocument document;
    xml::XmlNode* element = document.CreateElement(mapping.code);
    ASSERT_NE(element, nullptr);
    document.AppendChild(element);
    // The ACCESS codes go with a table and the XFER codes with an element, so code and last
    // argument must match. No result is checked here; the comparison of the records decides.
    TransferRecordFields(mapping, XFER_TO_XML, written.data(), element);
    std::vector<char> read = Scrambled(written, slots);
    TransferRecordFields(mapping, XFER_FROM_XML, read.data(), element);
    EXPECT_TRUE(read == written) << FirstDifference(written, read);
  }
}

TEST_F(RoundTrip, TablesWithoutRecordsFieldByField) {
  for (const TableDescription& table : TableDescriptions()) {
    if (FindRecordMapping(table.code) != nullptr) continue;
    SCOPED_TRACE(table.code);
    {
      auto created = CreateTable(table);
      ASSERT_NE(created, nullptr);
      ASSERT_EQ(created->AppendBlank(), xbase::kOk);
      int n = 0;
      for (const FieldDescription& field : table.Fields()) {
        if (field.type == 'N') {
          // Nine digits are the most that fit an int32_t. The value starts at 1: with length 2,
          // slot 100 gives 1 + 100 % 99 = 2.
          auto value = static_cast<int32_t>(
              1 + n++ % static_cast<int32_t>(std::pow(10.0, std::min<int>(field.length, 9)) - 1));
          TransferField(&value, 'L', ACCESS_WRITE, created.get(), field.name, 0);
        } else {
          std::string text = std::string(field.name) + "#" + std::to_string(n++);
          text.resize(std::min<size_t>(text.size(), field.length));
          // The size counts the terminator, which std::string keeps behind its characters even
          // after the resize.
          TransferField(text.data(), 'S', ACCESS_WRITE, created.get(), field.name, text.size() + 1);
        }
      }
      ASSERT_EQ(created->Close(), xbase::kOk);
    }
    auto reopened = Reopen(table);
    ASSERT_NE(reopened, nullptr);
    // The count starts over and must rise once per field, in the same order as in the writing
    // loop, as the expected values are computed again from it.
    int n = 0;
    for (const FieldDescription& field : table.Fields()) {
      if (field.type == 'N') {
        // Zero is never written above, so a read that does nothing fails the comparison.
        int32_t value = 0;
        TransferField(&value, 'L', ACCESS_READ, reopened.get(), field.name, 0);
        // EXPECT_EQ evaluates each argument once, so the increment inside it is counted once.
        EXPECT_EQ(value, 1 + n++ % static_cast<int32_t>(
                                       std::pow(10.0, std::min<int>(field.length, 9)) - 1))
            << field.name;
      } else {
        std::string expected = std::string(field.name) + "#" + std::to_string(n++);
        expected.resize(std::min<size_t>(expected.size(), field.length));
        std::vector<char> text(field.length + 1);
        TransferField(text.data(), 'S', ACCESS_READ, reopened.get(), field.name, text.size());
        EXPECT_EQ(std::string(text.data()), expected) << field.name;
      }
    }
  }
  EXPECT_EQ(missingFields, 0);
}

}  // namespace
}  // namespace skx::store
