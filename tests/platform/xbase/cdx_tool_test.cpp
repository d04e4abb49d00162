// xbase-tool's index commands: tags, check (reference folder, copies, a
// damaged index) and seek.
#include <gtest/gtest.h>

#include <filesystem>

#include "dbf_test_support.h"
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
  const support::CommandOutput o = Tool("tags '" + dir + "/CATS.DBF'");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out.substr(0, o.out.find('\n')), "NAME\tKEY\tFILTER\tUNIQUE\tDESCENDING\tKEYS");
  EXPECT_NE(o.out.find("\nPREFIX3\tUPPER(LEFT(CAT_NAME,3))\t\tT\tF\t13\n"), std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("\nWEIGHTD\tWEIGHT\t.NOT. DELETED()\tF\tT\t27\n"), std::string::npos)
      << o.out;
}

TEST(CdxTool, CheckPassesOnReferenceAndCopiedTablesAndFailsOnDamage) {
  SKX_NEED_REFERENCE(dir);
  support::CommandOutput o = Tool("check '" + dir + "'");
  EXPECT_EQ(o.status, 0) << o.out;
  for (const char* name : {"CATS.DBF\tok", "EVENTS.DBF\tok", "PEOPLE.DBF\tok", "EMPTY.DBF\tok"}) {
    EXPECT_NE(o.out.find(name), std::string::npos) << o.out;
  }
  TempFolder folder;
  for (const char* name : {"CATS", "EVENTS", "PEOPLE", "EMPTY"}) {
    ASSERT_EQ(Tool("copy '" + dir + "/" + name + ".DBF' '" +
                   folder.File(std::string(name) + ".DBF") + "'")
                  .status,
              0);
  }
  o = Tool("check '" + folder.path() + "'");
  EXPECT_EQ(o.status, 0) << o.out;
  // A changed key byte in a leaf of the copy is a difference.
  {
    FILE* f = std::fopen(folder.File("CATS.CDX").c_str(), "r+b");
    ASSERT_TRUE(f);
    std::fseek(f, 2560 + 511, SEEK_SET);  // last stored key byte of the first tag's root leaf
    const int c = std::fgetc(f);
    std::fseek(f, 2560 + 511, SEEK_SET);
    std::fputc(c ^ 0x01, f);
    std::fclose(f);
  }
  o = Tool("check '" + folder.path() + "'");
  EXPECT_EQ(o.status, 1) << o.out;
  EXPECT_NE(o.out.find("CATS.DBF\terror"), std::string::npos) << o.out;
  EXPECT_EQ(Tool("check '" + folder.File("none") + "'").status, 2);
}

TEST(CdxTool, SeekPrintsTheRecordNumberOrNotFound) {
  SKX_NEED_REFERENCE(dir);
  support::CommandOutput o = Tool("seek '" + dir + "/PEOPLE.DBF' PERS_ID '       6'");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "RECNO\n2\n");
  o = Tool("seek '" + dir + "/PEOPLE.DBF' name ZZZZ");
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "not found\n");
  EXPECT_EQ(Tool("seek '" + dir + "/PEOPLE.DBF' NOTAG 1").status, 2);
}

}  // namespace
}  // namespace skx::xbase
