/*
 * Checks how TransferField moves one value between a C++ member and a field of an xBase table. The
 * fixture creates a table with a single row, and each test either plants a field text and reads it
 * into a member, or writes a member and compares the text left in the field. The type code picks
 * the conversion and the width of the member, and the mode picks the direction. Names of fields
 * that were not found are collected through a hook that the fixture sets and removes around each
 * test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/field_transfer.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/temp_folder.h"

namespace skx::store {
namespace {

// A small table with one field of every shape the type codes meet.
class TableTransferTest : public ::testing::Test {
 protected:
  // Transfers work on the current row, so a blank one is appended before any test runs. The list
  // of missing names is static and outlives a test, which is why it is cleared here.
  void SetUp() override {
    std::vector<xbase::FieldDef> fields = {
        {"TENTHS", 'N', 5, 2}, {"HUNDREDS", 'N', 6, 3}, {"POINTS", 'N', 5, 2},
        {"MARK", 'N', 4, 1},   {"COUNT", 'N', 8, 0},    {"SHORTNUM", 'N', 2, 0},
        {"NAME", 'C', 20, 0},  {"LETTERS", 'C', 10, 0}, {"CHARNUM", 'C', 8, 0},
        {"DAY", 'D', 8, 0},    {"BEGIN", 'C', 8, 0},
    };
    int result = 0;
    table = xbase::Table::Create(folder.path() + "/T.dbf", fields, {}, &result);
    ASSERT_EQ(result, xbase::kOk);
    ASSERT_EQ(table->AppendBlank(), xbase::kOk);
    SetMissingFieldHook(&RecordMissingField);
    missing.clear();
  }
  // The hook is global to the process; without this, later tests would go on adding names to the
  // list here.
  void TearDown() override { SetMissingFieldHook(nullptr); }

  // Stores a text in a field as another program would have written it.
  void Store(const char* name, const char* text) {
    ASSERT_EQ(table->FieldByName(name)->Assign(text), xbase::kOk);
  }
  // Returns the field in its full width, so expected texts include the padding: 7 in a field two
  // wide reads " 7".
  std::string Stored(const char* name) { return table->FieldByName(name)->Str(); }

  // Static, so that it can serve as a hook without a fixture object; the list it fills has to be
  // static for the same reason.
  static void RecordMissingField(const char* name) { missing.push_back(name); }
  static inline std::vector<std::string> missing;

  // Declared before the table, so it is destroyed after it: the table file is closed before its
  // folder goes.
  support::TempFolder folder;
  std::unique_ptr<xbase::Table> table;
};

TEST_F(TableTransferTest, ScaledNumbersTruncateTowardZero) {
  struct Case {
    const char* field;
    const char* stored;
    char code;
    int16_t expected;
  };
  // In binary floating point 1.15 times 100 comes out just below 115, so a bare cut would give
  // 114; the expected 115 guards against that. With -1.005 the cut goes toward zero, to -100. Code
  // 'I' gives 58 for 5.8 in MARK, which has one decimal, and the plain number in fields without
  // decimals.
  const Case cases[] = {
      {"TENTHS", "2.3", '1', 23},      {"TENTHS", "-0.05", '1', 0},
      {"HUNDREDS", "1.234", '2', 123}, {"HUNDREDS", "0.005", '2', 0},
      {"HUNDREDS", "-0.005", '2', 0},  {"HUNDREDS", "-1.005", '2', -100},
      {"POINTS", "1.15", '2', 115},    {"MARK", "5.8", '1', 58},
      {"MARK", "5.8", 'I', 58},        {"SHORTNUM", "", 'I', 0},
      {"CHARNUM", "  300", 'I', 300},
  };
  for (const Case& c : cases) {
    Store(c.field, c.stored);
    // A value no case expects, so a 0 in the result was really written and is not left over.
    int16_t member = 77;
    EXPECT_EQ(TransferField(&member, c.code, ACCESS_READ, table.get(), c.field, 0), 0);
    EXPECT_EQ(member, c.expected) << c.field << " " << c.stored << " " << c.code;
  }
}

// Hundredths are counted from the usual number texts directly and from any
// other text through its value; both ways give what the value gives.
TEST_F(TableTransferTest, HundredthsOfEveryNumberText) {
  struct Case {
    const char* stored;  // the field's text as another program may have left it
    int16_t expected;
  };
  // Parsing stops at the first character that doesn't fit: "1e2" counts as 1 and gives 100, and
  // "1.2.3" counts as 1.2 and gives 120. A third decimal is mostly cut, 1.155 to 115, but 0.999
  // comes out as 100. 327.67 is the largest value an int16_t holds in hundredths.
  const Case cases[] = {
      {"    1.15", 115},    {"    -0.5", -50},  {"    0.07", 7},   {"   -0.00", 0},
      {"    12.3", 1230},   {"       7", 700},  {"      7.", 700}, {"  327.67", 32767},
      {" -327.67", -32767}, {"     1e2", 100},  {"    +1.5", 150}, {"     -.5", -50},
      {"   1.155", 115},    {"   1.2.3", 120},  {"1.5     ", 150}, {"     abc", 0},
      {"        ", 0},      {"  -1.005", -100}, {"   0.999", 100},
  };
  for (const Case& c : cases) {
    Store("CHARNUM", c.stored);
    // Makes sure the blanks around the number really are in the field, since some cases are about
    // them.
    ASSERT_EQ(Stored("CHARNUM"), c.stored);
    int16_t member = 77;
    EXPECT_EQ(TransferField(&member, '2', ACCESS_READ, table.get(), "CHARNUM", 0), 0);
    EXPECT_EQ(member, c.expected) << "'" << c.stored << "'";
  }
}

TEST_F(TableTransferTest, NumbersAreStoredAsTheFieldsText) {
  struct Case {
    const char* field;
    char code;
    int16_t member;
    const char* stored;
  };
  // The decimals of the field decide the text: -15 with code 'I' becomes "-1.5" in MARK, which has
  // one decimal. Numbers are right-aligned, even in the character field CHARNUM.
  const Case cases[] = {
      {"POINTS", '2', 4523, "45.23"}, {"MARK", '1', 58, " 5.8"},         {"MARK", 'I', -15, "-1.5"},
      {"SHORTNUM", 'I', 7, " 7"},     {"CHARNUM", 'I', 300, "     300"},
  };
  for (const Case& c : cases) {
    int16_t member = c.member;
    EXPECT_EQ(TransferField(&member, c.code, ACCESS_WRITE, table.get(), c.field, 0), 0);
    EXPECT_EQ(Stored(c.field), c.stored) << c.field;
  }
  // Codes 'L' and '0' use a four-byte member, while '1', '2' and 'I' use two bytes. The member is
  // passed as an untyped pointer, so its type has to match the code.
  int32_t count = 12345678;
  TransferField(&count, 'L', ACCESS_WRITE, table.get(), "COUNT", 0);
  EXPECT_EQ(Stored("COUNT"), "12345678");
  count = 0;
  TransferField(&count, '0', ACCESS_READ, table.get(), "COUNT", 0);
  EXPECT_EQ(count, 12345678);
}

TEST_F(TableTransferTest, TextsLoseTrailingBlanksKeepLeadingOnesAndAreCutToTheMember) {
  Store("NAME", "  Anna Berg");
  char name[21];
  // Filling the buffer first shows that the transfer writes the terminating NUL itself.
  std::memset(name, 'x', sizeof(name));
  TransferField(name, 'S', ACCESS_READ, table.get(), "NAME", sizeof(name));
  EXPECT_STREQ(name, "  Anna Berg");

  Store("NAME", "ABCDEFGHIJKLMNOPQRST");
  // Six bytes leave room for five characters and the NUL.
  char small[6];
  std::memset(small, 'x', sizeof(small));
  TransferField(small, 'S', ACCESS_READ, table.get(), "NAME", sizeof(small));
  EXPECT_STREQ(small, "ABCDE");

  // A member text longer than the field is cut by the field.
  char longText[31] = "abcdefghijklmnopqrstuvwxyz0123";
  TransferField(longText, 'S', ACCESS_WRITE, table.get(), "NAME", sizeof(longText));
  EXPECT_EQ(Stored("NAME"), "abcdefghijklmnopqrst");

  char day[9] = "20261214";
  TransferField(day, 'S', ACCESS_WRITE, table.get(), "DAY", sizeof(day));
  std::memset(day, 0, sizeof(day));
  TransferField(day, 'S', ACCESS_READ, table.get(), "DAY", sizeof(day));
  EXPECT_STREQ(day, "20261214");
}

TEST_F(TableTransferTest, LettersAndTimes) {
  Store("LETTERS", "AB");
  char letter = 0;
  TransferField(&letter, 'C', ACCESS_READ, table.get(), "LETTERS", 0);
  EXPECT_EQ(letter, 'A');
  // Writing one letter replaces the whole field: the B stored earlier is gone and the rest is
  // blank.
  TransferField(&letter, 'C', ACCESS_WRITE, table.get(), "LETTERS", 0);
  EXPECT_EQ(Stored("LETTERS"), "A         ");

  // Times are kept as seconds and stored as hh:mm:ss: 95 is 1 minute 35. A negative time is
  // written as zero.
  int32_t seconds = 95;
  TransferField(&seconds, 'T', ACCESS_WRITE, table.get(), "BEGIN", 0);
  EXPECT_EQ(Stored("BEGIN"), "00:01:35");
  seconds = -1;
  TransferField(&seconds, 'T', ACCESS_WRITE, table.get(), "BEGIN", 0);
  EXPECT_EQ(Stored("BEGIN"), "00:00:00");
  // Parts are read from the left, so "1:2" is 1 hour 2 minutes, 3600 + 120 = 3720, with the
  // missing seconds taken as 0.
  Store("BEGIN", "1:2");
  TransferField(&seconds, 'T', ACCESS_READ, table.get(), "BEGIN", 0);
  EXPECT_EQ(seconds, 3720);
  Store("BEGIN", "");
  seconds = 55;
  TransferField(&seconds, 'T', ACCESS_READ, table.get(), "BEGIN", 0);
  EXPECT_EQ(seconds, 0);
}

// "No letter" is a blank in the file, as other xBase programs write and
// read it, never a NUL byte; a blank, and a NUL that older files hold, read
// back as 0.
TEST_F(TableTransferTest, AnEmptyLetterIsABlankInTheFile) {
  char letter = '\0';
  TransferField(&letter, 'C', ACCESS_WRITE, table.get(), "LETTERS", 0);
  EXPECT_EQ(Stored("LETTERS"), std::string(10, ' '));
  for (const std::string_view stored :
       {std::string_view(""), std::string_view(" B"), std::string_view("\0B", 2)}) {
    // Assigned as a string_view and not through Store, whose C string would end at the NUL byte.
    ASSERT_EQ(table->FieldByName("LETTERS")->Assign(stored), xbase::kOk);
    letter = 'x';
    TransferField(&letter, 'C', ACCESS_READ, table.get(), "LETTERS", 0);
    EXPECT_EQ(letter, '\0') << '"' << stored << '"';
  }
}

TEST_F(TableTransferTest, MissingFieldIsReportedAndTransfersNothing) {
  int32_t value = 42;
  EXPECT_EQ(TransferField(&value, 'L', ACCESS_READ, table.get(), "NO_FIELD", 0), -1);
  EXPECT_EQ(value, 42);
  EXPECT_EQ(TransferField(&value, 'L', ACCESS_WRITE, table.get(), "OTHER", 0), -1);
  EXPECT_EQ(missing, (std::vector<std::string>{"NO_FIELD", "OTHER"}));
}

// An unknown mode or code returns 0, not -1, and leaves both sides and the list of missing fields
// alone. ACCESS_WRITE_NO_SYNC is among these modes: at this level it is not a write, so a caller
// has to pass ACCESS_WRITE to store a field.
TEST_F(TableTransferTest, OtherModesAndCodesTransferNothing) {
  Store("COUNT", "5");
  int32_t value = 9;
  EXPECT_EQ(TransferField(&value, 'L', ACCESS_WRITE_NO_SYNC, table.get(), "COUNT", 0), 0);
  EXPECT_EQ(TransferField(&value, 'L', 'Q', table.get(), "COUNT", 0), 0);
  EXPECT_EQ(TransferField(&value, 'Z', ACCESS_READ, table.get(), "COUNT", 0), 0);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(Stored("COUNT"), "       5");
  EXPECT_TRUE(missing.empty());
}

}  // namespace
}  // namespace skx::store
