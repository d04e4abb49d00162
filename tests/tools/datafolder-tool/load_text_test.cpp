// datafolder-tool load and the texts of a file as users save them: with a
// byte-order mark, in UTF-16, with lines ended by a CR alone, with names
// longer than their field or letters the tables' code page lacks.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/os/cp1252.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::store {
namespace {

// Every row of the table as xbase-tool dumps it, in UTF-8.
std::string DumpTable(const support::TempFolder& folder, const std::string& table) {
  return os::Cp1252ToUtf8(support::RunTool("xbase-tool", "dump " + support::ShellPath(folder.File(
                                                                       "data/" + table + ".dbf")))
                              .out);
}

class LoadText : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(support::RunTool("datafolder-tool",
                               "--workdir " + support::ShellPath(folder_.path()) + " create data")
                  .status,
              0);
  }
  // The load's exit status, its standard output and (after it) its errors.
  support::CommandOutput Load(const std::string& table, const std::string& bytes) {
    folder_.Write("rows.tsv", bytes);
    return support::RunCommand(support::ShellPath(support::ToolPath("datafolder-tool")) +
                               " --workdir " + support::ShellPath(folder_.path()) + " load data " +
                               table + " rows.tsv 2>&1");
  }
  std::string Dump(const std::string& table) { return DumpTable(folder_, table); }
  // The load of the bytes is refused with a message holding says, and the
  // data folder stays byte for byte as it was.
  std::string ExpectRefused(const std::string& table, const std::string& bytes,
                            const std::string& says) {
    const auto before = support::FolderContents(folder_.File("data"));
    const support::CommandOutput load = Load(table, bytes);
    EXPECT_EQ(load.status, 2) << load.out.substr(0, 1000);
    EXPECT_NE(load.out.find(says), std::string::npos) << load.out.substr(0, 1000);
    EXPECT_TRUE(support::FolderContents(folder_.File("data")) == before);
    return load.out;
  }
  support::TempFolder folder_;
};

// UTF-16 of the text (UTF-8 of the Basic Multilingual Plane), mark first.
std::string Utf16(const std::string& utf8, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t cp = b;
    size_t len = 1;
    if (b >= 0xE0) {
      cp = b & 0x0F, len = 3;
    } else if (b >= 0xC0) {
      cp = b & 0x1F, len = 2;
    }
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    i += len;
    const char high = static_cast<char>(cp >> 8), low = static_cast<char>(cp & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  }
  return out;
}

// The rows of one file, saved as a spreadsheet or an editor saves them, load
// exactly as the plain UTF-8 file: a UTF-8 byte-order mark, UTF-16 of either
// byte order, lines ended by a CR alone, blanks around the header's names.
TEST_F(LoadText, FilesSavedWithAMarkInUtf16OrWithCrLinesLoadAsThePlainOne) {
  const std::string plain = "NAT_ID\tNAT_QEV\tNAT_NAME\n7\tFRA\tFran\u00E7aise\n8\tSUI\tZo\u00EB\n";
  ASSERT_EQ(Load("NAT", plain).status, 0);
  const std::string expected = Dump("NAT");
  ASSERT_NE(expected.find("Fran\u00E7aise"), std::string::npos) << expected;
  // The output names each row by its line, blank lines counted.
  struct Case {
    const char* form;
    std::string bytes;
    std::string out = "LINE\tID\n2\t7\n3\t8\n";
  } const cases[] = {
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + plain},
      {"UTF-16 LE", Utf16(plain, false)},
      {"UTF-16 BE", Utf16(plain, true)},
      {"CR alone", "NAT_ID\tNAT_QEV\tNAT_NAME\r7\tFRA\tFran\u00E7aise\r\r8\tSUI\tZo\u00EB\r",
       "LINE\tID\n2\t7\n4\t8\n"},
      {"UTF-16 and CR LF",
       Utf16("NAT_ID\tNAT_QEV\tNAT_NAME\r\n7\tFRA\tFran\u00E7aise\r\n8\tSUI\tZo\u00EB", false)},
      {"blanks around names",
       "  NAT_ID \t NAT_QEV\tNAT_NAME   \n7\tFRA\tFran\u00E7aise\n8\tSUI\tZo\u00EB\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    support::TempFolder other;
    ASSERT_EQ(support::RunTool("datafolder-tool",
                               "--workdir " + support::ShellPath(other.path()) + " create data")
                  .status,
              0);
    other.Write("rows.tsv", c.bytes);
    const support::CommandOutput load = support::RunCommand(
        support::ShellPath(support::ToolPath("datafolder-tool")) + " --workdir " +
        support::ShellPath(other.path()) + " load data NAT rows.tsv 2>&1");
    ASSERT_EQ(load.status, 0) << load.out;
    EXPECT_EQ(load.out, c.out);
    EXPECT_EQ(DumpTable(other, "NAT"), expected);
  }
}

// A file in an encoding the loader cannot tell is refused saying so.
TEST_F(LoadText, AFileInUtf32IsRefusedByItsEncoding) {
  const std::string before = Dump("NAT");
  const support::CommandOutput load =
      Load("NAT", std::string("\xFF\xFE\0\0N\0\0\0", 8) + std::string("A\0\0\0\n\0\0\0", 8));
  EXPECT_EQ(load.status, 2);
  EXPECT_NE(load.out.find("rows.tsv is neither UTF-8, Windows-1252 nor UTF-16 with a byte-order "
                          "mark"),
            std::string::npos)
      << load.out;
  EXPECT_EQ(Dump("NAT"), before);
}

// A text longer than its field would be stored cut: the file is refused,
// naming the row, the column, the text's length and the field's, and the
// table keeps what it had. Length is what the table stores, one byte a
// letter: fifty letters that take two bytes each in UTF-8 fill a field of 50.
TEST_F(LoadText, ATextLongerThanItsFieldIsRefused) {
  const std::string header = "ELM_SORT\tELM_SNAME\tELM_NAME\tELM_GROUP\n";
  const std::string good = "0310\t3T\tTriple Toeloop\tS\n";
  const std::string name78 = std::string(50, 'x') + std::string(28, 'y');
  struct Case {
    std::string rows;
    std::string says;
  } const cases[] = {
      {header + "0310\t3T\t" + name78 + "\tS\n",
       "line 2: ELM_NAME \"" + name78 + "\" has 78 characters, more than the field holds (50)"},
      {header + good + "0320\t3S\tTriple Salchow\tSJ\n",
       "line 3: ELM_GROUP \"SJ\" has 2 characters, more than the field holds (1)"},
      // The record keeps 15 of the field's 20 characters.
      {header + "0330\tCombinationSpin1\tSpin\tS\n",
       "line 2: ELM_SNAME \"CombinationSpin1\" has 16 characters, more than the field holds (15)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const std::string before = Dump("ELM");
    const support::CommandOutput load = Load("ELM", c.rows);
    EXPECT_EQ(load.status, 2);
    EXPECT_NE(load.out.find(c.says + "; nothing was written"), std::string::npos) << load.out;
    EXPECT_EQ(Dump("ELM"), before);
  }

  std::string fifty;
  for (int i = 0; i < 50; ++i) fifty += "\u0151";  // ő, stored as o
  const support::CommandOutput load =
      Load("ELM", header + "0330\tCombinationSpin\t" + fifty + "\tS\n");
  ASSERT_EQ(load.status, 0) << load.out;
  EXPECT_NE(Dump("ELM").find("CombinationSpin,," + std::string(50, 'o') + ",S,"), std::string::npos)
      << Dump("ELM");
}

// Letters the tables' code page lacks are stored as the nearest letters it
// holds ('?' for a script without Latin letters), and the load names each
// cell so stored: its row, its column and what it holds now. Letters the
// code page has, written as letter and mark, are stored as the one letter
// without a word.
TEST_F(LoadText, LettersTheTablesLackAreStoredAsTheNearestAndNamed) {
  const support::CommandOutput load =
      Load("PCT",
           "PCT_TYPE\tPCT_CNAME\tPCT_GNAME\tPCT_FNAME\tPCT_SNAME\tPCT_NAT\n"
           "PER\tZoe\u0308 Mu\u0308ller\tZo\u00EB\tM\u00FCller\tMULLER\tSUI\n"
           "PER\t\u0141ukasz Wa\u0142\u0119sa\t\u0141ukasz\tWa\u0142\u0119sa\tWALESA\tPOL\n"
           "PER\tOnd\u0159ej \u010Cern\u00FD\tOnd\u0159ej\t\u010Cern\u00FD\tCERNY\tCZE\n"
           "PER\t\u041C\u0430\u0440\u0438\u044F\t\t\tMARIA\tRUS\n");
  ASSERT_EQ(load.status, 0) << load.out;
  std::string notes;
  for (const auto& [row, column, stored] :
       std::vector<std::tuple<int, std::string, std::string>>{{3, "PCT_CNAME", "Lukasz Walesa"},
                                                              {3, "PCT_GNAME", "Lukasz"},
                                                              {3, "PCT_FNAME", "Walesa"},
                                                              {4, "PCT_CNAME", "Ondrej Cern\u00FD"},
                                                              {4, "PCT_GNAME", "Ondrej"},
                                                              {4, "PCT_FNAME", "Cern\u00FD"},
                                                              {5, "PCT_CNAME", "?????"}}) {
    notes += "datafolder-tool: line " + std::to_string(row) + ": " + column + " stored as \"" +
             stored +
             "\" (letters the table lacks became the nearest it holds, ? where it has none)\n";
  }
  EXPECT_EQ(load.out, "LINE\tID\n2\t1\n3\t2\n4\t3\n5\t4\n" + notes);
  const std::string dump = Dump("PCT");
  for (const char* stored : {"Zo\u00EB M\u00FCller", "Lukasz Walesa", "Ondrej Cern\u00FD"})
    EXPECT_NE(dump.find(stored), std::string::npos) << stored << "\n" << dump;
}

// A file is UTF-8 when all of it is, Windows-1252 when it holds no UTF-8
// letter of more than one byte; one that mixes the two would store one of
// them as other letters ("été" written in Windows-1252 bytes is "Ã©tÃ©"), and
// is refused at the first byte that is not UTF-8, by its line and column.
TEST_F(LoadText, AFileIsReadInOneEncodingAndAMixIsRefusedWhereItStarts) {
  const std::string header = "PCT_TYPE\tPCT_GNAME\tPCT_FNAME\n";
  struct Case {
    const char* what;
    std::string bytes;
    std::string says;
  } const cases[] = {
      {"UTF-8 and Windows-1252 in two rows",
       header + "PER\t\xC3\xA9t\xC3\xA9\tDupont\nPER\tAnna\tM\xFCller\n",
       "rows.tsv mixes UTF-8 and Windows-1252: line 3, column 11 holds the byte FC, which is no "
       "UTF-8, and line 2 holds UTF-8 (\"\xC3\xA9\")"},
      // A letter Windows-1252 lacks is quoted by its code point, not as "L".
      {"a letter Windows-1252 lacks in the UTF-8 row",
       header + "PER\t\xC5\x81ukasz\tWalesa\nPER\tAnna\tM\xFCller\n",
       "rows.tsv mixes UTF-8 and Windows-1252: line 3, column 11 holds the byte FC, which is no "
       "UTF-8, and line 2 holds UTF-8 (\"<U+0141>\"); save it all in one of them, as UTF-8"},
      {"both in one cell", header + "PER\tAnna\tM\xFC\xC5\x81ller\n",
       "rows.tsv mixes UTF-8 and Windows-1252: line 2, column 11 holds the byte FC"},
      {"a byte Windows-1252 leaves undefined", header + "PER\tAnna\tM\x81ller\n",
       "rows.tsv holds the byte 81 at line 2, column 11, which is no UTF-8 and which "
       "Windows-1252 leaves undefined"},
      {"a stray byte after UTF-8's mark", "\xEF\xBB\xBF" + header + "PER\tAnna\tM\xFCller\n",
       "rows.tsv begins with UTF-8's byte-order mark, but line 2, column 11 holds the byte FC, "
       "which is no UTF-8"},
      {"UTF-16 of an odd length", Utf16(header + "PER\tAnna\tM\u00FCller\n", false) + "x",
       "rows.tsv is UTF-16 of an odd number of bytes: its last byte is half a character"},
      {"a byte-order mark inside", header + "PER\tAnna\tMeier\n\xEF\xBB\xBFPER\tZo\u00EB\tKeller\n",
       "rows.tsv holds a byte-order mark inside it, at line 3, column 1 (files joined?)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefused("PCT", c.bytes, c.says);
  }

  // A file all in Windows-1252 is stored as written, as the same file in UTF-8.
  const std::string written = "PER\tZo\u00EB\tM\u00FCller\u00A0\u20AC\n";
  const support::CommandOutput windows = Load("PCT", header + os::Utf8ToCp1252(written));
  ASSERT_EQ(windows.status, 0) << windows.out;
  const support::CommandOutput utf8 = Load("PCT", header + written);
  ASSERT_EQ(utf8.status, 0) << utf8.out;
  const std::string dump = Dump("PCT");
  const std::string stored =
      "PER,,,,,,,,,,,,,,,,,,,,,0,0,0,0,0,,,,,,,0,,,Zo\u00EB,,M\u00FCller\u00A0\u20AC,";
  const size_t first = dump.find(stored);
  EXPECT_NE(first, std::string::npos) << dump;
  EXPECT_NE(dump.rfind(stored), first) << dump;
}

// Cells and header lines that would be stored other than as written are
// refused by line and column: control characters (a C1 one written in UTF-8
// too), a column named twice (the second's values would replace the
// first's).
TEST_F(LoadText, ControlCharactersAndAColumnNamedTwiceAreRefused) {
  struct Case {
    std::string bytes;
    std::string says;
  } const cases[] = {
      {"PCT_TYPE\tPCT_CNAME\nPER\tA\x01"
       "B\x1B"
       "C\n",
       "line 2: PCT_CNAME holds the control character U+0001 at its character 2"},
      {"PCT_TYPE\tPCT_CNAME\nPER\tAB\xC2\x81\n",
       "line 2: PCT_CNAME holds the control character U+0081 at its character 3"},
      {"PCT_TYPE\tPCT_CNAME\nPER\tAB\x7F\n",
       "line 2: PCT_CNAME holds the control character U+007F at its character 3"},
      {"PCT_TYPE\tPCT_CNAME\tPCT_GNAME\t PCT_CNAME\nPER\tFirst\tx\tSecond\n",
       "line 1: PCT_CNAME names columns 2 and 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    ExpectRefused("PCT", c.bytes, c.says + "; nothing was written");
  }
}

// Every Unicode blank around a value or a header name is read past, as the
// space is: a no-break space (U+00A0), a figure space (U+2007), an
// ideographic space (U+3000). One inside a text stays.
TEST_F(LoadText, EveryKindOfBlankAroundAValueIsReadPast) {
  const support::CommandOutput load =
      Load("PCT",
           "PCT_TYPE\t\u00A0PCT_GNAME\u2007\tPCT_FNAME\n"
           "PER\t\u00A0Anna\u2007\t\u3000M\u00FCller\u00A0Meier \u202F\n");
  ASSERT_EQ(load.status, 0) << load.out;
  EXPECT_EQ(load.out, "LINE\tID\n2\t1\n");
  const std::string dump = Dump("PCT");
  EXPECT_NE(dump.find(",Anna,"), std::string::npos) << dump;
  EXPECT_NE(dump.find(",M\u00FCller\u00A0Meier,"), std::string::npos) << dump;
}

// A refusal names the line as an editor numbers it, blank lines counted, and
// quotes a long cell by its start and its length: a megabyte cell gives a
// line of message, not a megabyte.
TEST_F(LoadText, RefusalsNameTheEditorsLineAndQuoteLongCellsByTheirStart) {
  ExpectRefused("NAT", "NAT_ID\tNAT_QEV\n\n\n900\tAUT\n\nabc\tSUI\n",
                "line 6: the id \"abc\" is no number");
  const std::string huge(1 << 20, 'x');
  const std::string start = " \"" + std::string(40, 'x') + "...\"";
  const std::string header = "ELM_SORT\tELM_SNAME\tELM_NAME\tELM_GROUP\n";
  EXPECT_LT(ExpectRefused("ELM", header + "0310\t3T\t" + huge + "\tS\n",
                          "line 2: ELM_NAME" + start +
                              " has 1048576 characters, more than the field holds (50)")
                .size(),
            400u);
  EXPECT_LT(ExpectRefused("ELM", "ELM_SORT\tELM_VAL4\n\n0310\t" + huge + "\n",
                          "line 3: ELM_VAL4" + start + " (1048576 characters) is no number")
                .size(),
            400u);
}

}  // namespace
}  // namespace skx::store
