// datafolder-tool end to end: a created folder passes its own check and an
// outside reader sees every table with the built-in fields; rows loaded from
// text land with their ids; an old folder is upgraded without losing rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings/settings.h"
#include "core/store/table_descriptions.h"
#include "core/store/table_schema.h"
#include "platform/os/paths.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::store {
namespace {

namespace fs = std::filesystem;

class DatafolderToolTest : public ::testing::Test {
 protected:
  support::CommandOutput Tool(const std::string& arguments) {
    return support::RunTool("datafolder-tool",
                            "--workdir " + support::ShellPath(folder_.path()) + " " + arguments);
  }
  std::string Data(const std::string& name) { return folder_.path() + "/data/" + name; }
  // The table as an outside reader sees it now.
  std::unique_ptr<xbase::Table> ReadTable(const std::string& code) {
    xbase::OpenOptions options;
    options.read_only = true;
    int result = 0;
    return xbase::Table::Open(Data(code + ".dbf"), options, &result);
  }
  // A load's exit status and what it wrote to stderr.
  support::CommandOutput LoadErrors(const std::string& code, const std::string& file) {
    return support::RunCommand(support::ShellPath(support::ToolPath("datafolder-tool")) +
                               " --workdir " + support::ShellPath(folder_.path()) + " load data " +
                               code + " " + file + " 2>&1 >/dev/null");
  }
  // Every row of the table as xbase-tool dumps it.
  std::string Dump(const std::string& code) {
    return support::RunTool("xbase-tool", "dump " + support::ShellPath(Data(code + ".dbf"))).out;
  }
  void ExpectConcurrentLoadsKeepEveryRow(const std::string& code, const std::string& first,
                                         const std::string& second, size_t rows_each);
  support::TempFolder folder_;
};

TEST_F(DatafolderToolTest, CreatedFolderPassesTheCheckAndOutsideReaders) {
  support::CommandOutput create = Tool("create data");
  ASSERT_EQ(create.status, 0) << create.out;
  EXPECT_NE(create.out.find("PRF\t"), std::string::npos);
  support::CommandOutput check = Tool("check data");
  EXPECT_EQ(check.status, 0) << check.out;

  // The outside reader's field lists and record lengths are the descriptions'.
  if (support::RunCommand("/usr/bin/python3 -c 'import dbfread' 2>&1").status != 0) {
    if (std::getenv("CI")) FAIL() << "python3-dbfread missing";
    GTEST_SKIP() << "python3-dbfread not installed";
  }
  std::string script = folder_.path() + "/fields.py";
  std::ofstream(os::NativePath(script))
      << "import sys\nfrom dbfread import DBF\n"
         "for path in sys.argv[1:]:\n"
         "    t = DBF(path)\n"
         "    print(t.header.recordlen, ' '.join('%s %s %d %d' % (f.name, f.type, f.length, "
         "f.decimal_count) for f in t.fields))\n";
  std::string paths;
  std::ostringstream want;
  for (const TableDescription& table : TableDescriptions()) {
    std::string code = table.code;
    if (code == "OOU" || code == "OQU") continue;  // never in a data folder
    paths += " " + support::ShellPath(Data(code + ".dbf"));
    want << RecordLength(table);
    for (const FieldDescription& field : table.Fields()) {
      want << ' ' << field.name << ' ' << field.type << ' ' << field.length << ' '
           << static_cast<int>(field.decimals);
    }
    want << '\n';
  }
  support::CommandOutput read =
      support::RunCommand("/usr/bin/python3 " + support::ShellPath(script) + paths);
  EXPECT_EQ(read.out, want.str());
}

TEST_F(DatafolderToolTest, CheckFindsAWrongStructure) {
  ASSERT_EQ(Tool("create data").status, 0);
  fs::remove(os::NativePath(Data("WBG.dbf")));
  fs::remove(os::NativePath(Data("WBG.cdx")));
  std::vector<xbase::FieldDef> fields = FieldDefsOf(*FindTableDescription("WBG"));
  fields.pop_back();
  int result = 0;
  auto table = xbase::Table::Create(Data("WBG.dbf"), fields,
                                    TagDefsOf(*FindTableDescription("WBG")), &result);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Close(), skx::xbase::kOk);
  support::CommandOutput check = Tool("check data");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("WBG\terror\thas "), std::string::npos) << check.out;
  // Without its index the table's fields are still compared.
  fs::remove(os::NativePath(Data("WBG.cdx")));
  check = Tool("check data");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("WBG\terror\tno usable index"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("WBG\terror\thas "), std::string::npos) << check.out;
  EXPECT_EQ(Tool("check").status, 2);
}

// A header whose lengths disagree with its fields is named for what does
// not match, by both checks.
TEST_F(DatafolderToolTest, CheckNamesAHeaderThatDoesNotMatchItsFields) {
  ASSERT_EQ(Tool("create data").status, 0);
  const std::string path = Data("WBG.dbf");
  {
    // Rows enough that a header announced one descriptor longer still
    // lies within the file.
    xbase::OpenOptions options;
    int result = 0;
    auto table = xbase::Table::Open(path, options, &result);
    ASSERT_NE(table, nullptr);
    for (int row = 0; row < 32; ++row) ASSERT_EQ(table->AppendBlank(), xbase::kOk);
    ASSERT_EQ(table->Close(), xbase::kOk);
  }
  const std::string original = support::ReadFileBytes(path);
  ASSERT_GT(original.size(), 12u);
  const auto u16 = [&](size_t at) {
    return static_cast<unsigned char>(original[at]) +
           256 * static_cast<unsigned char>(original[at + 1]);
  };
  const int header_length = u16(8), record_length = u16(10);
  struct Case {
    size_t at;
    int value;
    std::string says;
  } const cases[] = {
      {10, record_length + 3,
       "record length " + std::to_string(record_length + 3) +
           " does not match the sum of the fields, " + std::to_string(record_length)},
      {8, header_length + 32,
       "header length " + std::to_string(header_length + 32) + " does not match its " +
           std::to_string((header_length - 33) / 32) + " fields"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::string bytes = original;
    bytes[c.at] = static_cast<char>(c.value & 0xFF);
    bytes[c.at + 1] = static_cast<char>(c.value >> 8);
    support::WriteFileBytes(path, bytes);
    support::CommandOutput check = Tool("check data");
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("WBG\terror\tcannot be opened: " + c.says), std::string::npos)
        << check.out;
    support::CommandOutput kit =
        support::RunTool("xbase-tool", "check " + support::ShellPath(Data("")));
    EXPECT_NE(kit.out.find("cannot open the table: " + c.says), std::string::npos) << kit.out;
  }
}

TEST_F(DatafolderToolTest, LoadAppendsRowsWithNewIdsWhereTheyAreEmpty) {
  std::ofstream(folder_.Native("nat.tsv")) << "NAT_ID\tNAT_QEV\tNAT_NAME\n"
                                              "\tSUI\tSchweiz\n"
                                              "7\tFRA\tFran\xc3\xa7"
                                              "ais\n"
                                              "\tGER\tDeutschland\n";
  ASSERT_EQ(Tool("create data").status, 0);
  support::CommandOutput load = Tool("load data NAT nat.tsv");
  ASSERT_EQ(load.status, 0);
  EXPECT_EQ(load.out, "LINE\tID\n2\t1\n3\t7\n4\t8\n");

  auto table = ReadTable("NAT");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->SelectTag("NAT_ID"), xbase::kOk);
  ASSERT_EQ(table->SeekNumber(7), xbase::kOk);
  EXPECT_EQ(table->FieldByName("NAT_NAME")->Str().substr(0, 8),
            "Fran\xe7"
            "ais");

  // A row whose id is taken (in the table or earlier in the file) refuses
  // the whole file: nothing of it is written.
  const int32_t rows = table->RecordCount();
  EXPECT_EQ(table->Close(), skx::xbase::kOk);
  std::ofstream(folder_.Native("taken.tsv")) << "NAT_ID\tNAT_QEV\n\tAUT\n7\tITA\n";
  std::ofstream(folder_.Native("twice.tsv")) << "NAT_ID\tNAT_QEV\n20\tAUT\n20\tITA\n";
  for (const char* file : {"taken.tsv", "twice.tsv"}) {
    support::CommandOutput refused = LoadErrors("NAT", file);
    EXPECT_EQ(refused.status, 2) << file;
    EXPECT_NE(refused.out.find("line 3:"), std::string::npos) << refused.out;
  }
  table = ReadTable("NAT");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->RecordCount(), rows);

  std::ofstream(folder_.Native("bad.tsv")) << "NAT_NOPE\n1\n";
  EXPECT_EQ(Tool("load data NAT bad.tsv").status, 2);
  EXPECT_EQ(Tool("load data OBO nat.tsv").status, 2);
}

// Numbers a loaded row cannot keep are refused with their row, and nothing
// of the file is written: an id wider than its field, a new id past the
// largest the field keeps, a time of more hours than a time field holds.
TEST_F(DatafolderToolTest, LoadRefusesNumbersItsFieldsCannotKeep) {
  ASSERT_EQ(Tool("create data").status, 0);
  struct Case {
    const char* table;
    const char* rows;
    const char* says;
  } const cases[] = {
      {"NAT", "NAT_ID\tNAT_QEV\n\tSUI\n123456789\tAUT\n", "line 3: the id \"123456789\""},
      {"NAT", "NAT_ID\tNAT_QEV\n2147483647\tAUT\n", "line 2: the id \"2147483647\""},
      {"NAT", "NAT_ID\tNAT_QEV\n99999999\tAUT\n\tSUI\n", "line 3: no id is left after 99999999"},
      {"NAT", "NAT_ID\tNAT_QEV\n-5\tAUT\n", "line 2: the id \"-5\""},
      {"TIM", "TIM_ID\tTIM_BEGTIM\n\t10:00:00\n\t99999999999:00:00\n",
       "line 3: TIM_BEGTIM \"99999999999:00:00\""},
      {"TIM", "TIM_ID\tTIM_ENDTIM\n\t100:00:00\n", "line 2: TIM_ENDTIM \"100:00:00\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    std::ofstream(folder_.Native("rows.tsv")) << c.rows;
    support::CommandOutput refused = LoadErrors(c.table, "rows.tsv");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.out.find(c.says), std::string::npos) << refused.out;
    auto table = ReadTable(c.table);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->RecordCount(), 0);
  }
  // The largest times a field keeps still load.
  std::ofstream(folder_.Native("rows.tsv")) << "TIM_ID\tTIM_BEGTIM\n\t99:59:59\n";
  EXPECT_EQ(Tool("load data TIM rows.tsv").status, 0);
}

// An element's grade values are the points each grade adds to the base
// value. A list typed with full values (the base value plus the grade's
// points) would score every minus grade as a gain: such a row refuses the
// file, naming the row and the column; the same element with the points
// loads, as does an NTMIST part, which stands for its whole ice dance element.
TEST_F(DatafolderToolTest, LoadRefusesElementGradesThatPointTheWrongWay) {
  ASSERT_EQ(Tool("create data").status, 0);
  const std::string header =
      "ELM_SORT\tELM_SNAME\tELM_SNAMWL\tELM_NAME\tELM_GROUP\tELM_TYPE\tELM_VAL8\tELM_VAL9\t"
      "ELM_VAL1\tELM_VAL2\tELM_VAL3\tELM_VAL4\tELM_VAL5\tELM_VAL6\tELM_VAL7\tELM_VAL10\t"
      "ELM_VAL11\n";
  const std::string points =
      "0310\t3T\t3T\tTriple Toeloop\tS\tJ\t-2.10\t-1.68\t-1.26\t-0.84\t-0.42\t4.20\t0.42\t"
      "0.84\t1.26\t1.68\t2.10\n";
  struct Case {
    const char* row;
    const char* says;
  } const cases[] = {
      {"0310\t3T\t3T\tTriple Toeloop\tS\tJ\t2.10\t2.52\t2.94\t3.36\t3.78\t4.20\t4.62\t5.04\t"
       "5.46\t5.88\t6.30\n",
       "line 3: ELM_VAL8 (grade -5) is 2.10"},
      {"0310\t3T\t3T\tTriple Toeloop\tS\tJ\t-2.10\t-1.68\t-1.26\t-0.84\t-0.42\t4.20\t0.42\t"
       "0.84\t1.26\t-1.68\t2.10\n",
       "line 3: ELM_VAL10 (grade +4) is -1.68"},
      {"1010\tStSq2\tStSq2\tStep Sequence\tI\tS\t0\t0\t0\t0.01\t0\t3.30\t0\t0\t0\t0\t0\n",
       "line 3: ELM_VAL2 (grade -2) is 0.01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    std::ofstream(folder_.Native("rows.tsv")) << header << points << c.row;
    support::CommandOutput refused = LoadErrors("ELM", "rows.tsv");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.out.find(c.says), std::string::npos) << refused.out;
    auto table = ReadTable("ELM");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->RecordCount(), 0);
  }
  std::ofstream(folder_.Native("rows.tsv"))
      << header << points
      << "0900\tNTMIST\tNTMIST\tNot Touching Mistake\tI\tS\t-1.00\t-1.00\t-1.00\t-1.00\t-1.00\t"
         "0.01\t-1.00\t-1.00\t-1.00\t-1.00\t-1.00\n";
  support::CommandOutput load = Tool("load data ELM rows.tsv");
  ASSERT_EQ(load.status, 0) << load.out;
  auto table = ReadTable("ELM");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->RecordCount(), 2);
  ASSERT_EQ(table->Top(), xbase::kOk);
  EXPECT_DOUBLE_EQ(table->FieldByName("ELM_VAL5")->Double(), 0.42);
}

// A cell the table cannot read refuses the whole file, naming the row and the
// column, and the table keeps the rows it had: a number field holding no
// number, or one with more after it; a time or a date that is none; a row
// with fewer or more cells than the header line.
TEST_F(DatafolderToolTest, LoadRefusesCellsItCannotRead) {
  ASSERT_EQ(Tool("create data").status, 0);
  const std::string elm = "ELM_SORT\tELM_SNAME\tELM_VAL3\tELM_VAL4\tELM_VAL5\n";
  const std::string tim = "TIM_ID\tTIM_DATE\tTIM_BEGTIM\tTIM_NUMPAR\n";
  const std::string scp = "SCP_ID\tSCP_NAME\tSCP_OFPTIM\n";
  const std::string good_elm = "0310\t3T\t-0.42\t4.20\t0.42\n";
  ASSERT_TRUE(support::LoadTableRows(folder_.path(), "ELM", elm + good_elm));
  ASSERT_TRUE(support::LoadTableRows(folder_.path(), "TIM", tim + "\t20260212\t10:00:00\t4\n"));
  ASSERT_TRUE(support::LoadTableRows(folder_.path(), "SCP", scp + "\tShort Program\t170\n"));
  struct Case {
    const char* table;
    std::string rows;
    const char* says;
  } const cases[] = {
      {"ELM", elm + "0410\t4T\t-0.95\tabc\t0.95\n", "line 2: ELM_VAL4 \"abc\" is no number"},
      {"ELM", elm + good_elm + "0410\t4T\t-0.95\t4.9x\t0.95\n",
       "line 3: ELM_VAL4 \"4.9x\" is no number"},
      {"ELM", elm + "0410\t4T\t-0,95\t9.50\t0.95\n", "line 2: ELM_VAL3 \"-0,95\" is no number"},
      {"ELM", elm + "0410\t4T\t-0.95\t9.50\n", "line 2: no cell for ELM_VAL5"},
      {"ELM", elm + "0410\t4T\t-0.95\t9.50\t0.95\t1.90\n",
       "line 2: a cell past the last column, ELM_VAL5"},
      {"ELM", elm + "0410\t4T\t-0.95\t9.50\t0.95\t\n",
       "line 2: a cell past the last column, ELM_VAL5"},
      {"TIM", tim + "\t20260212\txx:yy:zz\t4\n", "line 2: TIM_BEGTIM \"xx:yy:zz\" is no time"},
      {"TIM", tim + "\t20260212\t10:3o:00\t4\n", "line 2: TIM_BEGTIM \"10:3o:00\" is no time"},
      {"TIM", tim + "\t2026-02-12\t10:00:00\t4\n", "line 2: TIM_DATE \"2026-02-12\" is no date"},
      {"TIM", tim + "\t20260230\t10:00:00\t4\n", "line 2: TIM_DATE \"20260230\" is no date"},
      {"TIM", tim + "\t20260212\t10:00:00\t4.5\n", "line 2: TIM_NUMPAR \"4.5\" is no whole number"},
      {"TIM", tim + "\t20260212\t10:00:00\tfour\n",
       "line 2: TIM_NUMPAR \"four\" is no whole number"},
      {"SCP", scp + "\tFree Skating\t4m10\n", "line 2: SCP_OFPTIM \"4m10\" is no whole number"},
      // Numbers that read but that the field would keep as another value.
      {"ELM", elm + "0410\t4T\t-0.95\t123.45\t0.95\n",
       "line 2: ELM_VAL4 \"123.45\" does not fit the field (5 characters: -9.99 to 99.99)"},
      {"ELM", elm + "0410\t4T\t-0.95\t4.205\t0.95\n",
       "line 2: ELM_VAL4 \"4.205\" has more decimals than the field keeps (2)"},
      {"TIM", "TIM_RAGNM1\n-10\n", "line 2: TIM_RAGNM1 \"-10\" does not fit the field"},
      {"TIM", tim + "\t20260212\t10:61:00\t4\n", "line 2: TIM_BEGTIM \"10:61:00\" is no time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    const std::string before = Dump(c.table);
    std::ofstream(folder_.Native("rows.tsv")) << c.rows;
    support::CommandOutput refused = LoadErrors(c.table, "rows.tsv");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.out.find(c.says), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find("; nothing was written"), std::string::npos) << refused.out;
    EXPECT_EQ(Dump(c.table), before);
  }

  // What reads as it is meant still loads: an empty cell, a sign, decimals,
  // blanks around a value, a time without its seconds, whole numbers written
  // with a zero fraction, and lines ending in CR LF.
  std::ofstream(folder_.Native("rows.tsv"), std::ios::binary)
      << "ELM_SORT\tELM_SNAME\tELM_VAL3\tELM_VAL4\tELM_VAL5\tELM_VAL6\r\n"
         "0410\t4T\t-0.95\t 9.50 \t+.95\t\r\n"
         "\r\n";
  support::CommandOutput load = Tool("load data ELM rows.tsv");
  ASSERT_EQ(load.status, 0) << load.out;
  std::ofstream(folder_.Native("rows.tsv"), std::ios::binary)
      << tim << "\t20260213 \t 9:30\t4.00\n\t\t\t\n";
  load = Tool("load data TIM rows.tsv");
  ASSERT_EQ(load.status, 0) << load.out;
  EXPECT_EQ(load.out, "LINE\tID\n2\t2\n3\t3\n");

  auto table = ReadTable("ELM");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->Go(2), xbase::kOk);
  EXPECT_DOUBLE_EQ(table->FieldByName("ELM_VAL3")->Double(), -0.95);
  EXPECT_DOUBLE_EQ(table->FieldByName("ELM_VAL4")->Double(), 9.50);
  EXPECT_DOUBLE_EQ(table->FieldByName("ELM_VAL5")->Double(), 0.95);
  EXPECT_DOUBLE_EQ(table->FieldByName("ELM_VAL6")->Double(), 0);
  table = ReadTable("TIM");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->Go(2), xbase::kOk);
  EXPECT_EQ(table->FieldByName("TIM_DATE")->Str(), "20260213");
  EXPECT_EQ(table->FieldByName("TIM_BEGTIM")->Str(), "09:30:00");
  EXPECT_EQ(table->FieldByName("TIM_NUMPAR")->Int(), 4);
  ASSERT_EQ(table->Go(3), xbase::kOk);
  EXPECT_EQ(table->FieldByName("TIM_DATE")->Str(), "        ");
  EXPECT_EQ(table->FieldByName("TIM_BEGTIM")->Str(), "00:00:00");
}

// Blanks around a cell are read past in every column, text as well as
// numbers: the small event's tables with a blank before and after each cell
// load exactly as they are without them, a one-letter field keeping its
// letter, and the elements keep their base values.
TEST_F(DatafolderToolTest, LoadReadsEveryCellPastItsBlanks) {
  const std::string small = support::FixturePath("scenarios/small-event");
  ASSERT_EQ(Tool("create data").status, 0);
  ASSERT_EQ(support::LoadTableFiles(folder_.path(), small), std::vector<std::string>{});
  support::TempFolder padded;
  ASSERT_EQ(support::RunDataFolderTool(padded.path(), "create data").status, 0);
  for (const fs::directory_entry& file : fs::directory_iterator(os::NativePath(small))) {
    const std::string code = file.path().stem().string();
    SCOPED_TRACE(code);
    std::istringstream lines(
        support::ReadFileBytes(os::JoinPath(small, file.path().filename().string())));
    std::string line, rows;
    std::getline(lines, line);
    rows = line + "\n";
    while (std::getline(lines, line)) {
      for (size_t tab = line.find('\t'); tab != line.npos; tab = line.find('\t', tab + 3))
        line.replace(tab, 1, " \t ");
      rows += " " + line + " \n";
    }
    ASSERT_TRUE(support::LoadTableRows(padded.path(), code, rows));
    const std::string dump = Dump(code);
    EXPECT_EQ(support::RunTool("xbase-tool",
                               "dump " + support::ShellPath(padded.File("data/" + code + ".dbf")))
                  .out,
              dump);
    EXPECT_NE(dump.find("\n"), dump.rfind("\n"));  // rows, not only a header line
  }
  // The short program of the senior men, scored on each folder.
  const auto score = [](const std::string& workdir) {
    support::WriteFileBytes(workdir + "/program.txt", "3T\n3Lo\n2A\n");
    return support::RunTool("element-tool", "--workdir " + support::ShellPath(workdir) +
                                                " data 1 1 2 < " +
                                                support::ShellPath(workdir + "/program.txt"));
  };
  const support::CommandOutput scored = score(padded.path());
  ASSERT_EQ(scored.status, 0) << scored.out;
  EXPECT_NE(scored.out.find("\tJ\t420\t-210\t"), std::string::npos) << scored.out;  // 3T
  EXPECT_EQ(scored.out, score(folder_.path()).out);
}

// A column the file leaves out, or a cell left empty, holds what a new
// segment of the program holds: factors of 1.0 (never 0, which would score a
// segment, its components, a second-half jump or a combination lift at
// nothing) and no deduction decided by the judges' majority. A value the file
// gives is kept, 0 among them.
TEST_F(DatafolderToolTest, LoadGivesAColumnTheFileLeavesOutWhatANewSegmentHolds) {
  ASSERT_EQ(Tool("create data").status, 0);
  std::ofstream(folder_.Native("scp.tsv"))
      << "SCP_ID\tCAT_ID\tSCP_NAME\tSCP_TYPE\n1\t1\tShort Program\tS\n";
  std::ofstream(folder_.Native("given.tsv"))
      << "SCP_ID\tCAT_ID\tSCP_TYPE\tSCP_FACTOR\tSCP_CRFRGN\tSCP_ELFRH2\tSCP_ELBVF2\tSCP_DEMJ01\t"
         "SCP_DEMJ02\n"
         "2\t1\tF\t50\t16\t11\t50\t0\t\n"
         "3\t1\tF\t\t\t\t\t4\t0\n";
  ASSERT_EQ(Tool("load data SCP scp.tsv").status, 0);
  ASSERT_EQ(Tool("load data SCP given.tsv").status, 0);
  struct Case {
    int32_t id;
    int factor, general, secondHalf, comboLift, majority1, majority2, majority3;
  } const cases[] = {
      {1, 100, 10, 10, 100, -1, -1, -1},
      {2, 50, 16, 11, 50, 0, -1, -1},
      {3, 100, 10, 10, 100, 4, 0, -1},
  };
  auto table = ReadTable("SCP");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->SelectTag("SCP_ID"), xbase::kOk);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_EQ(table->SeekNumber(c.id), xbase::kOk);
    EXPECT_EQ(table->FieldByName("SCP_FACTOR")->Int(), c.factor);
    EXPECT_EQ(table->FieldByName("SCP_CRFRGN")->Int(), c.general);
    EXPECT_EQ(table->FieldByName("SCP_ELFRH2")->Int(), c.secondHalf);
    EXPECT_EQ(table->FieldByName("SCP_ELBVF2")->Int(), c.comboLift);
    EXPECT_EQ(table->FieldByName("SCP_DEMJ01")->Int(), c.majority1);
    EXPECT_EQ(table->FieldByName("SCP_DEMJ02")->Int(), c.majority2);
    EXPECT_EQ(table->FieldByName("SCP_DEMJ03")->Int(), c.majority3);
  }
}

// A load into a folder that is not there names the folder and how it is
// made, and leaves the working folder as it was: no data folder, no Logs.
TEST_F(DatafolderToolTest, LoadIntoAMissingFolderSaysHowToMakeIt) {
  std::ofstream(folder_.Native("nat.tsv")) << "NAT_ID\tNAT_QEV\n\tSUI\n";
  const auto before = support::FolderContents(folder_.path());
  support::CommandOutput refused = LoadErrors("NAT", "nat.tsv");
  EXPECT_EQ(refused.status, 2);
  // The tool writes UTF-8: the folder as the file system spells it.
  EXPECT_EQ(refused.out, "datafolder-tool: no data folder at " + folder_.Native() +
                             "/data: make one with \"datafolder-tool --workdir " +
                             folder_.Native() +
                             " create data\" or by one start of the program on it\n");
  EXPECT_EQ(support::FolderContents(folder_.path()), before);
}

// Two loads at once on one folder: each takes the next id under the append
// lock, so every row is kept and no id is given twice.
void DatafolderToolTest::ExpectConcurrentLoadsKeepEveryRow(const std::string& code,
                                                           const std::string& first,
                                                           const std::string& second,
                                                           size_t rows_each) {
  std::string load = support::ShellPath(support::ToolPath("datafolder-tool")) + " --workdir " +
                     support::ShellPath(folder_.path()) + " load data " + code + " ";
  support::CommandOutput both = support::RunCommand(
      "(" + load + support::ShellPath(first) + " >/dev/null & " + load +
      support::ShellPath(second) + " >/dev/null & wait %1 && wait %2) 2>&1; echo \"exit $?\"");
  EXPECT_NE(both.out.find("exit 0"), std::string::npos) << both.out;

  auto table = ReadTable(code);
  ASSERT_NE(table, nullptr);
  std::set<int> ids;
  std::set<std::string> names;
  size_t rows = 0;
  for (int r = table->Top(); r == xbase::kOk; r = table->Skip(1), ++rows) {
    ids.insert(table->FieldByName(code + "_ID")->Int());
    names.insert(table->FieldByName(code + "_NAME")->Str());
  }
  EXPECT_EQ(rows, 2 * rows_each);
  EXPECT_EQ(ids.size(), 2 * rows_each);
  EXPECT_EQ(names.size(), 2 * rows_each);
}

TEST_F(DatafolderToolTest, ConcurrentLoadsKeepEveryRowWithUniqueIds) {
  constexpr int kRows = 300;
  for (const char* name : {"a", "b"}) {
    std::ofstream out(folder_.Native("cat-" + std::string(name) + ".tsv"));
    out << "CAT_ID\tCAT_NAME\n";
    for (int i = 0; i < kRows; ++i) out << "\t" << name << i << "\n";
  }
  ASSERT_EQ(Tool("create data").status, 0);
  ExpectConcurrentLoadsKeepEveryRow("CAT", "cat-a.tsv", "cat-b.tsv", kRows);
}

// The damaged-files folder beside the checkout: a file with a taken id is
// refused whole, and its two loads started together keep all 600 rows.
TEST_F(DatafolderToolTest, SharedDupIdFolderLosesNothing) {
  const std::string dir = support::SharedFixturePath("damaged/dup-id");
  if (!fs::is_directory(os::NativePath(dir))) {
    if (std::getenv("CI")) FAIL() << "shared fixtures missing: " << dir;
    GTEST_SKIP() << "damaged files not found beside the checkout";
  }
  ASSERT_EQ(Tool("create data").status, 0);
  EXPECT_EQ(Tool("load data NAT " + support::ShellPath(dir + "/dup.tsv")).status, 2);
  auto table = ReadTable("NAT");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->RecordCount(), 0);
  table.reset();
  ExpectConcurrentLoadsKeepEveryRow("NAT", dir + "/w1.tsv", dir + "/w2.tsv", 300);
}

// A created folder carries today's database version, so the program opens
// it as current instead of rebuilding every table; and the tool, which has
// no element lists, says nothing of them, whatever ELM holds.
TEST_F(DatafolderToolTest, ACreatedFolderIsCurrentAndNoCallSpeaksOfElementLists) {
  support::CommandOutput create = Tool("create data 2>&1");
  ASSERT_EQ(create.status, 0) << create.out;
  EXPECT_EQ(create.out.find("List of elements"), std::string::npos) << create.out;
  xbase::OpenOptions options;
  options.read_only = true;
  int result = 0;
  auto cfg = xbase::Table::Open(Data("CFG.dbf"), options, &result);
  ASSERT_NE(cfg, nullptr);
  ASSERT_EQ(cfg->Top(), xbase::kOk);
  EXPECT_EQ(cfg->FieldByName("CFG_DBFVER")->Int(), DATABASE_VERSION);
  cfg.reset();

  const std::string elements = support::FixturePath("scenarios/small-event/ELM.tsv");
  for (const std::string& call : {"load data ELM " + support::ShellPath(elements),
                                  std::string("check data"), std::string("create data")}) {
    support::CommandOutput run = Tool(call + " 2>&1");
    EXPECT_EQ(run.status, 0) << call << "\n" << run.out;
    EXPECT_EQ(run.out.find("List of elements"), std::string::npos) << call << "\n" << run.out;
  }
}

// The tools log where the program logs: the working folder's "Logs", in the
// program's daily log; the current folder they run in gets nothing.
TEST_F(DatafolderToolTest, ToolsLogIntoTheWorkingFoldersLogs) {
  support::TempFolder elsewhere;
  const std::string in = "cd " + support::ShellPath(elsewhere.path()) + " && ";
  const std::string workdir = " --workdir " + support::ShellPath(folder_.path()) + " ";
  const auto run = [&](const std::string& tool, const std::string& arguments) {
    SCOPED_TRACE(tool + " " + arguments);
    const support::CommandOutput done = support::RunCommand(
        in + support::ShellPath(support::ToolPath(tool)) + workdir + arguments + " 2>&1");
    EXPECT_EQ(done.status, 0) << done.out;
    EXPECT_TRUE(fs::is_empty(elsewhere.Native()));
  };
  run("datafolder-tool", "create data");
  ASSERT_EQ(support::LoadTableFiles(folder_.path(), support::FixturePath("scenarios/small-event")),
            std::vector<std::string>{});
  run("segment-tool", "data 1 1 2 --no-save");
  std::vector<std::string> logs;
  for (const fs::directory_entry& file : fs::directory_iterator(folder_.Native("Logs")))
    logs.push_back(os::ProgramPath(file.path().filename().string()));
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].rfind("QEVSkorix_", 0), 0u) << logs[0];
  const std::string log = support::ReadFileBytes(folder_.path() + "/Logs/" + logs[0]);
  EXPECT_NE(log.find("Generating Database and Index Files"), std::string::npos) << log;
  EXPECT_NE(log.find("Loaded list of elements"), std::string::npos) << log;
  for (const fs::directory_entry& file : fs::directory_iterator(folder_.Native()))
    EXPECT_NE(file.path().extension(), ".log") << file.path();
}

TEST_F(DatafolderToolTest, OldVersionIsUpgradedWithItsRows) {
  fs::create_directories(os::NativePath(Data("")));
  std::vector<xbase::FieldDef> fields = FieldDefsOf(*FindTableDescription("PRF"));
  std::erase_if(fields, [](const xbase::FieldDef& f) { return f.name == "PRF_RJORD"; });
  int result = 0;
  auto old = xbase::Table::Create(Data("PRF.dbf"), fields, {}, &result);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->AppendBlank(), skx::xbase::kOk);
  old->FieldByName("PRF_ID")->AssignInt(3);
  old->FieldByName("PRF_STAT")->Assign("O");
  EXPECT_EQ(old->Close(), skx::xbase::kOk);

  support::CommandOutput upgrade = Tool("upgrade data");
  ASSERT_EQ(upgrade.status, 0);
  EXPECT_EQ(upgrade.out, "FROM_VERSION\tTO_VERSION\n0\t11149\n");
  ASSERT_EQ(Tool("create data").status, 0);  // the report tables come back at the next open
  EXPECT_EQ(Tool("check data").status, 0);

  xbase::OpenOptions options;
  options.read_only = true;
  auto table = xbase::Table::Open(Data("PRF.dbf"), options, &result);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->SelectTag("PRF_ID"), xbase::kOk);
  ASSERT_EQ(table->SeekNumber(3), xbase::kOk);
  EXPECT_EQ(table->FieldByName("PRF_STAT")->Str(), "O");
  auto cfg = xbase::Table::Open(Data("CFG.dbf"), options, &result);
  ASSERT_NE(cfg, nullptr);
  EXPECT_EQ(cfg->FieldByName("CFG_DBFVER")->Int(), 11149);
}

}  // namespace
}  // namespace skx::store
