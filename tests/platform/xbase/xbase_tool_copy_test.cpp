// xbase-tool copy writes tables that an outside DBF reader takes with the
// same values as the originals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "dbf_test_support.h"
#include "platform/os/paths.h"
#include "platform/xbase/table.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::xbase {
namespace {

using support::ReadFileBytes;
using support::TempFolder;

const char* const kReader = "/usr/bin/python3";

// Lists every row (deleted ones too) with the reader's own typed values.
const char* const kListScript = R"(
import sys
from dbfread import DBF
table = DBF(sys.argv[1], encoding='cp1252', char_decode_errors='strict')
print([(f.name, f.type, f.length, f.decimal_count) for f in table.fields])
for deleted, records in ((False, table), (True, table.deleted)):
    for record in records:
        print(deleted, repr(list(record.items())))
)";

// The output, with the exit status added when it is not 0.
std::string Output(const std::string& command) {
  // A successful run returns its output unchanged, so the test can compare it exactly; the
  // appended text is what the test searches for to detect a failure.
  const support::CommandOutput run = support::RunCommand(command);
  if (run.status == 0) return run.out;
  return run.out + "\n(exit status " + std::to_string(run.status) + ")";
}

// Copies each reference table with the tool, then compares source and copy three ways: rows and
// field definitions through the outside reader, tags through Table, and the tool's dump against
// the stored listing.
TEST(XbaseToolCopy, OutsideReaderSeesTheSameValues) {
  SKX_NEED_REFERENCE(dir);
  if (Output(std::string(kReader) + " -c 'import dbfread' 2>&1").find("exit status") !=
      std::string::npos) {
    // FAIL returns from the test, so under CI a missing reader cannot pass as a skip.
    if (std::getenv("CI")) FAIL() << "python3-dbfread missing";
    GTEST_SKIP() << "python3-dbfread not installed";
  }
  TempFolder folder;
  std::string script = folder.File("list.py");
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before Python runs it.
  std::ofstream(os::NativePath(script)) << kListScript;
  const std::string tool = support::ShellPath(support::ToolPath("xbase-tool"));
  for (const char* name : {"EVENTS", "PEOPLE", "CATS", "EMPTY"}) {
    SCOPED_TRACE(name);
    std::string source = dir + "/" + name + ".DBF";
    std::string copy = folder.File(std::string(name) + ".DBF");
    // With standard error folded in, an empty string means that the copy exited with 0 and printed
    // nothing. A failure ends the whole test, as the steps below need the file.
    ASSERT_EQ(Output(tool + " copy " + support::ShellPath(source) + " " + support::ShellPath(copy) +
                     " 2>&1"),
              "");
    std::string original = Output(std::string(kReader) + " " + support::ShellPath(script) + " " +
                                  support::ShellPath(source) + " 2>&1");
    std::string copied = Output(std::string(kReader) + " " + support::ShellPath(script) + " " +
                                support::ShellPath(copy) + " 2>&1");
    EXPECT_EQ(copied, original);
    // Equality alone would also hold if the reader failed on both files with the same text, so the
    // original has to be read without an error.
    EXPECT_EQ(original.find("exit status"), std::string::npos) << original;
    // The copy carries the source's tags.
    skx::xbase::OpenOptions options;
    // The source is the reference file itself, so it is opened for reading only.
    options.read_only = true;
    int result = 0;
    auto from = skx::xbase::Table::Open(source, options, &result);
    auto to = skx::xbase::Table::Open(copy, options, &result);
    ASSERT_TRUE(from && to);
    // Asserted before the loop because t, bounded by the source's count, also indexes the copy's
    // tags. They are compared by position, so a changed order fails too.
    ASSERT_EQ(to->TagCount(), from->TagCount());
    for (int t = 0; t < from->TagCount(); ++t) {
      EXPECT_EQ(to->TagAt(t)->expression, from->TagAt(t)->expression);
      EXPECT_EQ(to->TagAt(t)->filter, from->TagAt(t)->filter);
      EXPECT_EQ(to->TagAt(t)->unique, from->TagAt(t)->unique);
    }
    // The tool's own listing of the copy is the reference listing.
    EXPECT_EQ(Output(tool + " dump " + support::ShellPath(copy)),
              ReadFileBytes(dir + "/" + name + ".csv"));
  }
}

}  // namespace
}  // namespace skx::xbase
