// xbase-tool's index commands: tags, check (reference folder, copies, a
// damaged index) and seek.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dbf_test_support.h"
#include "platform/os/paths.h"
#include "platform/xbase/cdx_table_check.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::xbase {
namespace {

using support::TempFolder;

// The tool's output; its messages on standard error are left out.
support::CommandOutput Tool(const std::string& args) {
  return support::RunTool("xbase-tool", args);
}

TEST(CdxTool, TagsListsEveryTagWithItsKeyCount) {
  SKX_NEED_REFERENCE(dir);
  const support::CommandOutput o = Tool("tags " + support::ShellPath(dir + "/CATS.DBF"));
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out.substr(0, o.out.find('\n')), "NAME\tKEY\tFILTER\tUNIQUE\tDESCENDING\tKEYS");
  EXPECT_NE(o.out.find("\nPREFIX3\tUPPER(LEFT(CAT_NAME,3))\t\tT\tF\t13\n"), std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("\nWEIGHTD\tWEIGHT\t.NOT. DELETED()\tF\tT\t27\n"), std::string::npos)
      << o.out;
}

TEST(CdxTool, CheckPassesOnReferenceAndCopiedTablesAndFailsOnDamage) {
  SKX_NEED_REFERENCE(dir);
  support::CommandOutput o = Tool("check " + support::ShellPath(dir));
  EXPECT_EQ(o.status, 0) << o.out;
  for (const char* name : {"CATS.DBF\tok", "EVENTS.DBF\tok", "PEOPLE.DBF\tok", "EMPTY.DBF\tok"}) {
    EXPECT_NE(o.out.find(name), std::string::npos) << o.out;
  }
  TempFolder folder;
  for (const char* name : {"CATS", "EVENTS", "PEOPLE", "EMPTY"}) {
    ASSERT_EQ(Tool("copy " + support::ShellPath(dir + "/" + name + ".DBF") + " " +
                   support::ShellPath(folder.File(std::string(name) + ".DBF")))
                  .status,
              0);
  }
  o = Tool("check " + support::ShellPath(folder.path()));
  EXPECT_EQ(o.status, 0) << o.out;
  // A changed key byte in a leaf of the copy is a difference.
  {
    FILE* f = std::fopen(folder.Native("CATS.CDX").c_str(), "r+b");
    ASSERT_TRUE(f);
    std::fseek(f, 2560 + 511, SEEK_SET);  // last stored key byte of the first tag's root leaf
    const int c = std::fgetc(f);
    std::fseek(f, 2560 + 511, SEEK_SET);
    std::fputc(c ^ 0x01, f);
    std::fclose(f);
  }
  o = Tool("check " + support::ShellPath(folder.path()));
  EXPECT_EQ(o.status, 1) << o.out;
  EXPECT_NE(o.out.find("CATS.DBF\terror"), std::string::npos) << o.out;
  EXPECT_EQ(Tool("check " + support::ShellPath(folder.File("none"))).status, 2);
}

// A folder without a table is no folder to check: said, exit 2, no header.
TEST(CdxTool, CheckRefusesAFolderThatHoldsNoTable) {
  TempFolder folder;
  folder.Write("notes.txt", "no table here\n");
  for (const std::string& path : {folder.path(), folder.File("none")}) {
    const support::CommandOutput o =
        support::RunCommand(support::ShellPath(support::ToolPath("xbase-tool")) + " check " +
                            support::ShellPath(path) + " 2>&1");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out,
              path == folder.path()
                  ? "xbase-tool: " + os::NativePath(path) + " holds no table (no .dbf file)\n"
                  : "xbase-tool: cannot read folder " + os::NativePath(path) + "\n");
  }
}

TEST(CdxTool, SeekPrintsTheRecordNumberOrNotFound) {
  SKX_NEED_REFERENCE(dir);
  support::CommandOutput o =
      Tool("seek " + support::ShellPath(dir + "/PEOPLE.DBF") + " PERS_ID '       6'");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "RECNO\n2\n");
  o = Tool("seek " + support::ShellPath(dir + "/PEOPLE.DBF") + " name ZZZZ");
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "not found\n");
  EXPECT_EQ(Tool("seek " + support::ShellPath(dir + "/PEOPLE.DBF") + " NOTAG 1").status, 2);
}

// A tag that holds no key while the table has rows is damaged only when a
// row that belongs to it lost its key: rows its filter leaves out and a row
// appended and not yet written have none. tags, seek and check tell the damage
// rather than list 0 keys or answer "not found", and nothing else.
TEST(CdxTool, AnEmptyTagIsAnErrorOnlyWhenRowsOfItLostTheirKeys) {
  TempFolder folder;
  const std::vector<FieldDef> fields = {{"ID", 'N', 8, 0}, {"NAME", 'C', 10, 0}};
  const std::vector<TagDef> tags = {{"ALL", "NAME", "", false, false},
                                    {"LIVE", "NAME", ".NOT. DELETED()", false, false},
                                    {"UNIQ", "NAME", "", true, false},
                                    {"BIG", "NAME", "ID > 100", false, true}};
  const auto make = [&](const std::string& name, int rows, bool deleted) {
    int result = kError;
    auto table = Table::Create(folder.File(name + ".DBF"), fields, tags, &result);
    ASSERT_TRUE(table) << name;
    for (int i = 0; i < rows; ++i) {
      ASSERT_EQ(table->AppendBlank(), kOk);
      ASSERT_EQ(table->FieldByName("ID")->Assign(std::to_string(i + 1)), kOk);
      ASSERT_EQ(table->FieldByName("NAME")->Assign(std::string(1, static_cast<char>('a' + i))),
                kOk);
      if (deleted) {
        ASSERT_EQ(table->Delete(), kOk);
      }
    }
    ASSERT_EQ(table->Close(), kOk);
  };
  make("EMPTY", 0, false);
  make("ROWS", 3, false);
  make("DELETED", 3, true);
  make("PENDING", 0, false);
  std::filesystem::copy_file(folder.Native("EMPTY.CDX"), folder.Native("ROWS.CDX"),
                             std::filesystem::copy_options::overwrite_existing);
  // Another context appends a row and has not written it yet.
  int result = kError;
  auto writer = Table::Open(folder.File("PENDING.DBF"), OpenOptions{}, &result);
  ASSERT_TRUE(writer);
  ASSERT_EQ(writer->AppendBlank(), kOk);

  struct Case {
    const char* table;
    const char* tag;
    int seek;  // the tool's exit: 1 not found, 2 an error
  };
  for (const Case& c :
       {Case{"ROWS", "ALL", 2}, Case{"ROWS", "LIVE", 2}, Case{"ROWS", "UNIQ", 2},
        Case{"ROWS", "BIG", 1}, Case{"DELETED", "LIVE", 1}, Case{"DELETED", "BIG", 1},
        Case{"PENDING", "ALL", 1}, Case{"PENDING", "UNIQ", 1}, Case{"EMPTY", "ALL", 1}}) {
    const support::CommandOutput o =
        Tool("seek " + support::ShellPath(folder.File(std::string(c.table) + ".DBF")) + " " +
             c.tag + " b");
    EXPECT_EQ(o.status, c.seek) << c.table << " " << c.tag << ": " << o.out;
  }
  for (const char* table : {"ROWS", "DELETED", "PENDING", "EMPTY"}) {
    const support::CommandOutput o =
        Tool("tags " + support::ShellPath(folder.File(std::string(table) + ".DBF")));
    EXPECT_EQ(o.status, std::string(table) == "ROWS" ? 2 : 0) << table << ": " << o.out;
  }
  EXPECT_TRUE(CdxCheckTable(folder.File("PENDING.DBF")).ok());
  // The same seek in this process, beside the writer: past the last key.
  auto reader = Table::Open(folder.File("PENDING.DBF"), OpenOptions{}, &result);
  ASSERT_TRUE(reader);
  ASSERT_EQ(reader->SelectTag("ALL"), kOk);
  EXPECT_EQ(reader->Seek("b"), kEof);
  ASSERT_EQ(writer->Close(), kOk);
}

}  // namespace
}  // namespace skx::xbase
