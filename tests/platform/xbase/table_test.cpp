/*
 * Checks how a table stores, converts, moves through and packs its rows, mostly on tables without
 * an index. Tests write through one Table in a temporary folder, then look at the raw bytes of the
 * file or read it back through another Table. Edits wait in the row buffer until the row is left,
 * flushed or closed, or another row is appended, so a test has to do one of these before it looks
 * at the file. Other tests damage files or pass bad structures and expect a result code and no
 * leftovers.
 */
#include "platform/xbase/table.h"
#include "platform/os/paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "dbf_test_support.h"
#include "platform/xbase/csv_listing.h"
#include "platform/xbase/result.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx::xbase {
namespace {

using support::ReadFileBytes;
using support::TempFolder;

// One field of each type used here, plus a text field too long for a one-byte length. The sizes
// follow from this list: the header takes 32 + 6 * 32 + 1 = 225 bytes and a record 1 + 8 + 20 + 5
// + 8 + 1 + 256 = 299. Tests below count on both numbers, so a change here changes them too.
const std::vector<FieldDef> kMixedFields = {
    {"ID", 'N', 8, 0},  {"NAME", 'C', 20, 0}, {"PTS", 'N', 5, 2},
    {"DAY", 'D', 8, 0}, {"OK", 'L', 1, 0},    {"LONGTXT", 'C', 256, 0},
};

// The empty tag list means that no index file is made. The table may be null after a failure,
// which is only recorded here, so callers assert on it before they use it.
std::unique_ptr<Table> CreateTable(const std::string& path,
                                   const std::vector<FieldDef>& fields = kMixedFields) {
  int result = kError;
  auto table = Table::Create(path, fields, {}, &result);
  EXPECT_EQ(result, kOk);
  return table;
}

// The default shared mode lets a test hold a second context on a file that another one is writing.
std::unique_ptr<Table> OpenTable(const std::string& path, AccessMode mode = AccessMode::kShared) {
  OpenOptions options;
  options.mode = mode;
  int result = kError;
  auto table = Table::Open(path, options, &result);
  EXPECT_EQ(result, kOk);
  return table;
}

// Appends rows whose ID is 1..n and NAME "row <id>".
void AppendNumbered(Table& table, int n) {
  // On an empty table the ids equal the record numbers, which the tests use to tell rows apart. A
  // failed ASSERT leaves only this helper; the calling test goes on.
  for (int i = 1; i <= n; ++i) {
    ASSERT_EQ(table.AppendBlank(), kOk);
    ASSERT_EQ(table.FieldByName("ID")->AssignInt(i), kOk);
    ASSERT_EQ(table.FieldByName("NAME")->Assign("row " + std::to_string(i)), kOk);
  }
  ASSERT_EQ(table.Flush(), kOk);
}

TEST(Table, ReferenceTablesListExactlyAsTheirCsv) {
  SKX_NEED_REFERENCE(dir);
  for (const char* name : {"CATS", "EVENTS", "PEOPLE", "EMPTY"}) {
    SCOPED_TRACE(name);
    OpenOptions options;
    // The reference files must stay as they are, and a read-only context does not write.
    options.read_only = true;
    int result = kError;
    auto table = Table::Open(dir + "/" + name + ".DBF", options, &result);
    ASSERT_TRUE(table) << ResultText(result);
    EXPECT_EQ(table->Name(), name);
    std::ostringstream listing;
    ASSERT_EQ(WriteCsvListing(*table, listing), kOk);
    EXPECT_EQ(listing.str(), ReadFileBytes(dir + "/" + name + ".csv"));
  }
}

TEST(Table, WritesHeaderAndRecordsAsTheFormatAsks) {
  TempFolder folder;
  std::string path = folder.File("MIXED.DBF");
  {
    auto table = CreateTable(path);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->AppendBlank(), kOk);
    table->FieldByName("ID")->AssignInt(-606);
    // The literal is split because a hex escape takes every hex digit that follows: with the "e"
    // joined on, it would be read as part of the escape.
    table->FieldByName("NAME")->Assign(
        "Z\xF6"
        "e");
    table->FieldByName("PTS")->AssignDouble(-0.6);
    table->FieldByName("DAY")->Assign("20240229");
    table->FieldByName("OK")->AssignLogical(true);
    // 300 characters go into a field of 256; the rest is cut off, as the check of the record's
    // tail shows.
    table->FieldByName("LONGTXT")->Assign(std::string(300, 'x'));
    ASSERT_EQ(table->AppendBlank(), kOk);  // a blank row
    ASSERT_EQ(table->Close(), kOk);
  }
  std::string b = ReadFileBytes(path);
  // The 33 is the 32-byte file header plus the one byte that ends the field list. With two records
  // and the end-of-file mark, the file has 225 + 2 * 299 + 1 = 824 bytes.
  const int hl = 32 * 6 + 33, rl = 1 + 8 + 20 + 5 + 8 + 1 + 256;
  ASSERT_EQ(static_cast<int>(b.size()), hl + 2 * rl + 1);
  // A plain char may be signed, so bytes from 0x80 up would turn negative and spoil the
  // comparisons and the shifts.
  auto u8 = [&](int i) { return static_cast<unsigned char>(b[static_cast<size_t>(i)]); };
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  EXPECT_EQ(u8(0), 0x03);
  // The year is stored as tm_year gives it, counted from 1900: 2024 is 124.
  EXPECT_EQ(u8(1), tm.tm_year);
  EXPECT_EQ(u8(2), tm.tm_mon + 1);
  EXPECT_EQ(u8(3), tm.tm_mday);
  // Numbers in the header have their low byte first: four bytes for the row count, two each for
  // the header and record lengths.
  EXPECT_EQ(u8(4) | u8(5) << 8 | u8(6) << 16 | u8(7) << 24, 2);
  EXPECT_EQ(u8(8) | u8(9) << 8, hl);
  EXPECT_EQ(u8(10) | u8(11) << 8, rl);
  for (int i = 12; i < 28; ++i) EXPECT_EQ(u8(i), 0) << "header byte " << i;
  EXPECT_EQ(u8(28), 0) << "no structural index file, so no flag";
  EXPECT_EQ(u8(29), 0x03) << "Windows-1252";
  EXPECT_EQ(u8(30), 0);
  EXPECT_EQ(u8(31), 0);
  // A C field longer than 255 puts the high byte of its length where other fields keep their
  // decimals. LONGTXT with 256 is stored as 0 and 1, since 0 + 1 * 256 = 256.
  struct Descriptor {
    const char* name;
    char type;
    int length_low, decimals_byte;
  } const expected[] = {{"ID", 'N', 8, 0},  {"NAME", 'C', 20, 0}, {"PTS", 'N', 5, 2},
                        {"DAY", 'D', 8, 0}, {"OK", 'L', 1, 0},    {"LONGTXT", 'C', 0, 1}};
  for (int f = 0; f < 6; ++f) {
    int d = 32 + 32 * f;
    // Names fill 11 bytes, padded with zero bytes. The explicit length keeps those zeros in the
    // string, so the padding is compared as well.
    std::string name(b.data() + d, 11);
    EXPECT_EQ(name, std::string(expected[f].name) +
                        std::string(11 - std::strlen(expected[f].name), '\0'));
    EXPECT_EQ(b[static_cast<size_t>(d + 11)], expected[f].type);
    for (int i = 12; i < 16; ++i) EXPECT_EQ(u8(d + i), 0);
    EXPECT_EQ(u8(d + 16), expected[f].length_low);
    EXPECT_EQ(u8(d + 17), expected[f].decimals_byte);
    for (int i = 18; i < 32; ++i) EXPECT_EQ(u8(d + i), 0);
  }
  EXPECT_EQ(u8(hl - 1), 0x0D);
  std::string row1 = b.substr(hl, rl);
  // These are the first 43 bytes: the delete mark, blank for a live row, and then the five short
  // fields. Numbers are right aligned and get their decimals filled up (-0.6 becomes -0.60), while
  // text is left aligned, here three bytes and 17 blanks.
  EXPECT_EQ(row1.substr(0, 1 + 8 + 20 + 5 + 8 + 1), std::string(" ") + "    -606" +
                                                        "Z\xF6"
                                                        "e" +
                                                        std::string(17, ' ') + "-0.60" +
                                                        "20240229" + "T");
  EXPECT_EQ(row1.substr(43), std::string(256, 'x'));
  EXPECT_EQ(b.substr(hl + rl, rl), std::string(rl, ' ')) << "a blank row is all blanks";
  EXPECT_EQ(u8(hl + 2 * rl), 0x1A);
}

TEST(Table, FieldValuesRoundTrip) {
  TempFolder folder;
  std::string path = folder.File("T.DBF");
  auto table = CreateTable(path, {{"N8", 'N', 8, 0},
                                  {"N52", 'N', 5, 2},
                                  {"N83", 'N', 8, 3},
                                  {"C5", 'C', 5, 0},
                                  {"D", 'D', 8, 0},
                                  {"L", 'L', 1, 0},
                                  {"C256", 'C', 256, 0}});
  ASSERT_TRUE(table);
  ASSERT_EQ(table->AppendBlank(), kOk);
  // A blank row: N reads 0, C and D blank, L false.
  EXPECT_EQ(table->FieldByName("N8")->Int(), 0);
  EXPECT_EQ(table->FieldByName("N52")->Double(), 0.0);
  EXPECT_EQ(table->FieldByName("D")->Str(), "        ");
  EXPECT_FALSE(table->FieldByName("L")->Logical());

  // The cases run in order on the same row, and some depend on the one before: "seven" is refused
  // and leaves the -7 of the previous case in place. Take care when inserting or reordering them.
  struct Case {
    const char* field;
    std::function<int(Field*)> write;
    // A number too wide for its field is no error: it gives kOk and a field full of asterisks, as
    // with 1000 in N52, which needs seven characters for 1000.00 and has five. kBadValue is for
    // input the type cannot take, such as 29 February 2023, and leaves the old bytes alone.
    int result;
    // Null skips the comparison in the loop; the long text is checked after it.
    const char* bytes;  // what the field holds afterwards
  } const cases[] = {
      {"N8", [](Field* f) { return f->AssignInt(2147483647); }, kOk, "********"},
      {"N8", [](Field* f) { return f->AssignInt(-1234567); }, kOk, "-1234567"},
      {"N8", [](Field* f) { return f->AssignDouble(421.5); }, kOk, "     422"},
      {"N8", [](Field* f) { return f->Assign("12"); }, kOk, "      12"},
      {"N8", [](Field* f) { return f->Assign("   -7   "); }, kOk, "      -7"},
      {"N8", [](Field* f) { return f->Assign("seven"); }, kBadValue, "      -7"},
      {"N8", [](Field* f) { return f->Assign(""); }, kOk, "        "},
      {"N52", [](Field* f) { return f->AssignDouble(1000); }, kOk, "*****"},
      {"N52", [](Field* f) { return f->AssignDouble(-0.001); }, kOk, " 0.00"},
      {"N52", [](Field* f) { return f->Assign("3.14159"); }, kOk, " 3.14"},
      {"N83", [](Field* f) { return f->AssignDouble(2.746); }, kOk, "   2.746"},
      {"N83", [](Field* f) { return f->AssignInt(-5); }, kOk, "  -5.000"},
      {"C5", [](Field* f) { return f->Assign("abcdefg"); }, kOk, "abcde"},
      {"C5", [](Field* f) { return f->Assign("\xE9t\xE9"); }, kOk, "\xE9t\xE9  "},
      {"C5", [](Field* f) { return f->AssignInt(42); }, kOk, "   42"},
      {"C5", [](Field* f) { return f->AssignChar('Q'); }, kOk, "Q    "},
      {"D", [](Field* f) { return f->Assign("20240229"); }, kOk, "20240229"},
      {"D", [](Field* f) { return f->Assign("20230229"); }, kBadValue, "20240229"},
      {"D", [](Field* f) { return f->Assign("2024-1-1"); }, kBadValue, "20240229"},
      {"D", [](Field* f) { return f->AssignInt(5); }, kBadValue, "20240229"},
      {"D", [](Field* f) { return f->Assign("        "); }, kOk, "        "},
      {"L", [](Field* f) { return f->Assign("y"); }, kOk, "T"},
      {"L", [](Field* f) { return f->AssignLogical(false); }, kOk, "F"},
      {"L", [](Field* f) { return f->Assign("maybe"); }, kBadValue, "F"},
      {"C256", [](Field* f) { return f->Assign(std::string(255, 'a') + "bc"); }, kOk, nullptr},
  };
  for (const Case& c : cases) {
    Field* f = table->FieldByName(c.field);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(c.write(f), c.result) << c.field << " -> " << (c.bytes ? c.bytes : "");
    if (c.bytes) {
      EXPECT_EQ(f->Str(), c.bytes) << c.field;
    }
  }
  // 257 characters were assigned, so the last one, the "c", is gone.
  EXPECT_EQ(table->FieldByName("C256")->Str(), std::string(255, 'a') + "b");
  ASSERT_EQ(table->FieldByName("C5")->Assign("  42x"), kOk);
  ASSERT_EQ(table->FieldByName("N83")->Assign("-0.6"), kOk);
  ASSERT_EQ(table->Close(), kOk);

  // Everything as written after reopening.
  auto again = OpenTable(path);
  ASSERT_TRUE(again);
  // Opening a table with rows already places it on the first, so no Go is needed. Field names are
  // found in any letter case.
  EXPECT_EQ(again->FieldByName("c5")->Int(), 42) << "the leading number of a C field";
  EXPECT_EQ(again->FieldByName("N8")->Str(), "        ");
  // The last value given to N8 was an empty text, which leaves blanks, and blanks read as 0.
  EXPECT_EQ(again->FieldByName("N8")->Int(), 0);
  EXPECT_EQ(again->FieldByName("N52")->Str(), " 3.14");
  EXPECT_DOUBLE_EQ(again->FieldByName("N52")->Double(), 3.14);
  // The field holds -0.600, and parsing that gives exactly the double -0.6, so the test can ask
  // for equality.
  EXPECT_EQ(again->FieldByName("N83")->Double(), -0.6);
  EXPECT_EQ(again->FieldByName("C256")->Length(), 256);
  EXPECT_EQ(again->FieldByName("C256")->Str(), std::string(255, 'a') + "b");
  EXPECT_EQ(again->FieldByName("D")->Str(), "        ");
  EXPECT_EQ(again->FieldByName("L")->Str(), "F");
  EXPECT_EQ(again->FieldByName("NOSUCH"), nullptr);
}

TEST(Table, WideTablesOfThePerformanceShape) {
  // 1089 fields and records of about 11.9 KB, beyond what strict readers take.
  std::vector<FieldDef> fields;
  fields.push_back({"PRF_ID", 'N', 8, 0});
  // Every third field is a C field, so numbers are also written into text fields in every row.
  for (int i = 1; i < 1089; ++i)
    fields.push_back({"F" + std::to_string(i), i % 3 ? 'N' : 'C', 11, 0});
  TempFolder folder;
  std::string path = folder.File("PRF.DBF");
  {
    auto table = CreateTable(path, fields);
    ASSERT_TRUE(table);
    // 1 + 8 + 1088 * 11 = 11977 bytes in a record.
    EXPECT_EQ(table->Layout().record_length, 1 + 8 + 1088 * 11);
    for (int row = 1; row <= 3; ++row) {
      ASSERT_EQ(table->AppendBlank(), kOk);
      table->FieldAt(0)->AssignInt(row);
      // Field numbers stay below 10000, so each of these cells gets a value of its own: F1088 in
      // row 2 holds 2 * 10000 + 1088 = 21088. A wrong offset or a wrong row would show at once.
      for (int i = 1; i < 1089; ++i) table->FieldAt(i)->AssignInt(row * 10000 + i);
    }
  }
  std::string bytes = ReadFileBytes(path);
  // The header length is 34881, more than a signed 16-bit number holds, so it has to be read as
  // unsigned.
  EXPECT_EQ(static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8,
            32 + 1089 * 32 + 1);
  auto table = OpenTable(path);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->FieldCount(), 1089);
  ASSERT_EQ(table->RecordCount(), 3);
  ASSERT_EQ(table->Go(2), kOk);
  EXPECT_EQ(table->FieldByName("PRF_ID")->Int(), 2);
  EXPECT_EQ(table->FieldByName("F1088")->Int(), 21088);
  EXPECT_EQ(table->FieldByName("F3")->Str(), "      20003")
      << "numbers go right aligned into C fields too";
}

TEST(Table, MovesInRecordOrderWithDeletedRows) {
  TempFolder folder;
  auto table = CreateTable(folder.File("NAV.DBF"));
  ASSERT_TRUE(table);
  // Empty: at both ends at once.
  EXPECT_EQ(table->Top(), kEof);
  EXPECT_TRUE(table->Eof());
  EXPECT_TRUE(table->Bof());
  EXPECT_EQ(table->Delete(), kNoRow);
  // Without a current row there is no buffer to change, so the assignment is refused instead of
  // being lost silently.
  EXPECT_EQ(table->FieldByName("ID")->AssignInt(1), kNoRow);

  AppendNumbered(*table, 5);
  ASSERT_EQ(table->Go(3), kOk);
  ASSERT_EQ(table->Delete(), kOk);
  EXPECT_TRUE(table->Deleted());

  std::vector<int> seen;
  for (int r = table->Top(); r == kOk; r = table->Skip())
    seen.push_back(table->FieldByName("ID")->Int());
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5})) << "deleted rows stay in record order";
  EXPECT_TRUE(table->Eof());
  // End of file counts as the place after the last row, 5 + 1, which is why Skip(-1) below comes
  // back to row 5.
  EXPECT_EQ(table->RecNo(), 6);
  EXPECT_EQ(table->FieldByName("ID")->Int(), 0) << "nothing at end of file";

  EXPECT_EQ(table->Skip(-1), kOk);
  EXPECT_EQ(table->RecNo(), 5);
  // Going back too far stops on row 1, which stays readable, while kBof tells that the move was
  // cut short.
  EXPECT_EQ(table->Skip(-10), kBof);
  EXPECT_TRUE(table->Bof());
  EXPECT_EQ(table->RecNo(), 1);
  EXPECT_EQ(table->Bottom(), kOk);
  EXPECT_EQ(table->RecNo(), 5);
  EXPECT_EQ(table->Go(3), kOk);
  EXPECT_TRUE(table->Deleted());
  // Record numbers beyond either end give kEof, also 0, although that lies before the first row.
  EXPECT_EQ(table->Go(9), kEof);
  EXPECT_EQ(table->Go(0), kEof);
  // A position is a fraction of the way from the first row to the last: row 3 of 5 lies at (3 - 1)
  // / (5 - 1) = 0.5.
  EXPECT_EQ(table->PositionSet(0.5), kOk);
  EXPECT_EQ(table->RecNo(), 3);
  EXPECT_DOUBLE_EQ(table->Position(), 0.5);
  EXPECT_EQ(table->SelectTag("NONE"), kNoTag);
  EXPECT_EQ(table->Seek("1"), kNoTag) << "no tag selected";
}

TEST(Table, AChangeReachesTheFileWhenTheRowIsLeft) {
  TempFolder folder;
  std::string path = folder.File("PAR.DBF");
  auto writer = CreateTable(path);
  ASSERT_TRUE(writer);
  AppendNumbered(*writer, 2);
  auto reader = OpenTable(path);
  ASSERT_TRUE(reader);
  // Looks through a second context, which knows nothing of the writer's row buffer, so it sees
  // only what has reached the file. Seven characters are enough to tell the names apart.
  auto name_on_disk = [&](int32_t recno) {
    reader->Go(recno);
    return reader->FieldByName("NAME")->Str().substr(0, 7);
  };

  ASSERT_EQ(writer->Go(1), kOk);
  writer->FieldByName("NAME")->Assign("changed");
  EXPECT_EQ(name_on_disk(1), "row 1  ") << "not yet: the writer is still on the row";
  writer->Skip();
  EXPECT_EQ(name_on_disk(1), "changed") << "moving off the row writes it";

  // The Skip above left the writer on row 2, so this change and the next one go to that row.
  writer->FieldByName("NAME")->Assign("flushed");
  EXPECT_EQ(writer->Flush(), skx::xbase::kOk);
  EXPECT_EQ(name_on_disk(2), "flushed");

  writer->FieldByName("NAME")->Assign("closed");
  EXPECT_EQ(writer->Close(), skx::xbase::kOk);
  EXPECT_EQ(name_on_disk(2), "closed ");

  // A changed row also reaches the file before a new row is appended, and
  // the appended row is seen by the other context at once.
  writer = OpenTable(path);
  writer->Go(1);
  // Cut to seven characters, this name is read back as "before ".
  writer->FieldByName("NAME")->Assign("before append");
  ASSERT_EQ(writer->AppendBlank(), kOk);
  EXPECT_EQ(name_on_disk(1), "before ");
  // The reader was opened when there were two rows and finds the third without being reopened.
  EXPECT_EQ(reader->RecordCount(), 3);
}

TEST(Table, PackRemovesDeletedRowsInPlace) {
  TempFolder folder;
  std::string path = folder.File("ELM.DBF");
  auto table = CreateTable(path);
  ASSERT_TRUE(table);
  AppendNumbered(*table, 6);
  EXPECT_EQ(table->Close(), skx::xbase::kOk);

  // Nothing deleted: the file is left as it is.
  std::string before = ReadFileBytes(path);
  table = OpenTable(path);
  ASSERT_EQ(table->Pack(), kOk);
  EXPECT_EQ(table->Close(), skx::xbase::kOk);
  EXPECT_EQ(ReadFileBytes(path), before);

  table = OpenTable(path);
  // Takes the first, a middle and the last row, so the survivors 2, 3 and 5 have to move up by
  // different distances: one place for 2 and 3, two places for 5.
  for (int recno : {1, 4, 6}) {
    ASSERT_EQ(table->Go(recno), kOk);
    ASSERT_EQ(table->Delete(), kOk);
  }
  ASSERT_EQ(table->Pack(), kOk);
  EXPECT_EQ(table->RecNo(), 1);
  EXPECT_EQ(table->RecordCount(), 3);
  std::vector<int> seen;
  for (int r = table->Top(); r == kOk; r = table->Skip()) {
    EXPECT_FALSE(table->Deleted());
    seen.push_back(table->FieldByName("ID")->Int());
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(table->Close(), skx::xbase::kOk);
  std::string after = ReadFileBytes(path);
  const size_t hl = 32 * 6 + 33, rl = 299;
  // The file must also shrink, from six records to three: 225 + 3 * 299 + 1 = 1123 bytes.
  EXPECT_EQ(after.size(), hl + 3 * rl + 1);
  EXPECT_EQ(after[4], 3);
  EXPECT_EQ(after.back(), '\x1A');
}

// A header that counts more rows than the file holds whole (a writer that
// stopped half way, or a file cut short): moves end at the last whole row.
TEST(Table, RowsTheFileDoesNotHoldWholeAreNotRows) {
  TempFolder folder;
  const std::string path = folder.File("CUT.DBF");
  {
    auto table = CreateTable(path);
    ASSERT_TRUE(table);
    AppendNumbered(*table, 3);
  }
  {
    std::fstream f(os::NativePath(path), std::ios::in | std::ios::out | std::ios::binary);
    // The row count stands at offset 4, low byte first. The header now claims five rows where
    // three were written.
    const unsigned char five[4] = {5, 0, 0, 0};
    f.seekp(4);
    f.write(reinterpret_cast<const char*>(five), 4);
  }
  // Half of row 3 is cut off.
  std::filesystem::resize_file(os::NativePath(path),
                               std::filesystem::file_size(os::NativePath(path)) - 1 - 100);
  // The cut took the end-of-file mark and 100 bytes of row 3, leaving 797 bytes of records: two
  // whole ones of 299 and a rest of 199, which does not count as a row.
  auto table = OpenTable(path);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->RecordCount(), 2);
  EXPECT_EQ(table->Go(2), kOk);
  EXPECT_EQ(table->FieldByName("ID")->Int(), 2);
  EXPECT_EQ(table->Go(3), kEof);
  // End of file follows the rows that can be read, 2 + 1, and not the five the header claims.
  EXPECT_EQ(table->RecNo(), 3);
  EXPECT_EQ(table->Go(4), kEof);
  ASSERT_EQ(table->Go(2), kOk);
  EXPECT_EQ(table->Skip(1), kEof);
  EXPECT_TRUE(table->Eof());
  EXPECT_EQ(table->Bottom(), kOk);
  EXPECT_EQ(table->RecNo(), 2);
}

TEST(Table, MaxValueCountsEveryRowWithoutMoving) {
  TempFolder folder;
  auto table = CreateTable(folder.File("IDS.DBF"));
  ASSERT_TRUE(table);
  double value = -1;
  // An empty table gives kEof and also sets the value to 0. Code that takes the highest value plus
  // one for a new id therefore starts at 1.
  EXPECT_EQ(table->MaxValue("ID", &value), kEof);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(table->MaxValue("NOPE", &value), kNoField);

  // The highest id is neither the first nor the last, so looking at one end of the table would not
  // find it.
  for (int id : {-40, 7, 3}) {
    EXPECT_EQ(table->AppendBlank(), skx::xbase::kOk);
    table->FieldByName("ID")->AssignInt(id);
  }
  // The last id is still pending in the row buffer and must count.
  EXPECT_EQ(table->MaxValue("id", &value), kOk);
  EXPECT_EQ(value, 7);
  // Row 2 holds the 7. Deleting it only marks the row, so 7 remains the maximum until the pack
  // leaves -40 and 3.
  table->Go(2);
  EXPECT_EQ(table->Delete(), skx::xbase::kOk);
  EXPECT_EQ(table->MaxValue("ID", &value), kOk);
  EXPECT_EQ(value, 7) << "deleted rows count until a pack";
  EXPECT_EQ(table->RecNo(), 2);
  EXPECT_EQ(table->Pack(), skx::xbase::kOk);
  EXPECT_EQ(table->MaxValue("ID", &value), kOk);
  EXPECT_EQ(value, 3);
}

TEST(Table, CreateNeverOverwritesAndRefusesBadStructures) {
  TempFolder folder;
  std::string path = folder.File("CFG.DBF");
  {
    auto table = CreateTable(path);
    ASSERT_TRUE(table);
    AppendNumbered(*table, 1);
  }
  std::string before = ReadFileBytes(path);
  // Starts as kOk so that the check below proves Create reports the failure itself.
  int result = kOk;
  EXPECT_FALSE(Table::Create(path, kMixedFields, {}, &result));
  EXPECT_EQ(result, kExists);
  EXPECT_FALSE(Table::Create(folder.File("cfg.dbf"), kMixedFields, {}, &result));
  EXPECT_EQ(result, kExists) << "another letter case names the same table";
  EXPECT_EQ(ReadFileBytes(path), before);

  // One fault for each entry: no fields, a field name of 11 characters, names that differ only in
  // letter case, an unsupported type, four decimals in a width of five (which leaves no digit
  // before the point), a date not 8 wide, a width of 0, and tags with an unknown field, an unknown
  // function and a name that is too long.
  struct Bad {
    std::vector<FieldDef> fields;
    std::vector<TagDef> tags;
    int result;
  } const bad[] = {
      {{}, {}, kBadStructure},
      {{{"ELEVENCHARS", 'C', 5, 0}}, {}, kBadStructure},
      {{{"A", 'C', 5, 0}, {"a", 'N', 5, 0}}, {}, kBadStructure},
      {{{"A", 'M', 10, 0}}, {}, kBadStructure},
      {{{"A", 'N', 5, 4}}, {}, kBadStructure},
      {{{"A", 'D', 6, 0}}, {}, kBadStructure},
      {{{"A", 'C', 0, 0}}, {}, kBadStructure},
      {{{"A", 'C', 5, 0}}, {{"A", "NOFIELD", "", false, false}}, kBadExpression},
      {{{"A", 'C', 5, 0}}, {{"A", "A", ".not. nothing()", false, false}}, kBadExpression},
      {{{"A", 'C', 5, 0}}, {{"TOOLONGNAME", "A", "", false, false}}, kBadStructure},
  };
  for (const Bad& b : bad) {
    // Every round uses the same name, so a file left behind by one would also make the next fail
    // with kExists.
    std::string p = folder.File("BAD.DBF");
    EXPECT_FALSE(Table::Create(p, b.fields, b.tags, &result));
    EXPECT_EQ(result, b.result);
    EXPECT_FALSE(std::filesystem::exists(os::NativePath(p))) << "nothing left behind";
  }
}

TEST(Table, OpenRefusesWhatIsNoTable) {
  TempFolder folder;
  int result = kOk;
  EXPECT_FALSE(Table::Open(folder.File("MISSING.DBF"), {}, &result));
  EXPECT_EQ(result, kError);
  // Three kinds of junk: too short for a header, nothing but zeros, and a plausible start with a
  // header length of 65 and a record length of 5, followed by letters where the field description
  // belongs. The explicit length of 12 keeps the zero bytes inside that literal.
  for (const std::string& junk :
       {std::string("hello"), std::string(600, '\0'),
        std::string("\x03\x7E\x0C\x0E\0\0\0\0\x41\0\x05\0", 12) + std::string(100, 'Z')}) {
    std::string p = folder.File("JUNK.DBF");
    {
      std::ofstream out(os::NativePath(p), std::ios::binary | std::ios::trunc);
      out << junk;
    }
    EXPECT_FALSE(Table::Open(p, {}, &result));
    EXPECT_EQ(result, kError);
  }
}

TEST(Table, FindsTheFileInAnyLetterCaseAndNamesTheTable) {
  TempFolder folder;
  // The returned table is dropped at once, which closes it before the file is opened under the
  // other spelling.
  CreateTable(folder.File("evt.dbf"));
  auto table = OpenTable(folder.File("EVT.DBF"));
  ASSERT_TRUE(table);
  // The name follows the file as it is on disk, not the spelling of the path it was opened with.
  EXPECT_EQ(table->Name(), "evt");
}

TEST(Table, ReadOnlyContextsDoNotWrite) {
  TempFolder folder;
  std::string path = folder.File("RO.DBF");
  {
    auto table = CreateTable(path);
    AppendNumbered(*table, 1);
  }
  std::string before = ReadFileBytes(path);
  OpenOptions options;
  options.read_only = true;
  int result = kError;
  auto table = Table::Open(path, options, &result);
  ASSERT_TRUE(table);
  // The assignment is refused even though a row is loaded, so no pending change exists that Close
  // could write.
  EXPECT_EQ(table->FieldByName("ID")->AssignInt(9), kNoRow);
  EXPECT_NE(table->AppendBlank(), kOk);
  EXPECT_NE(table->Delete(), kOk);
  EXPECT_EQ(table->Close(), skx::xbase::kOk);
  EXPECT_EQ(ReadFileBytes(path), before);
}

}  // namespace
}  // namespace skx::xbase
