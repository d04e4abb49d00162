// xbase-tool copy writes tables that an outside DBF reader takes with the
// same values as the originals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "dbf_test_support.h"
#include "platform/xbase/table.h"

namespace skx::xbase {
namespace {

using testing::ReadFileBytes;
using testing::ScratchFolder;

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

std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  int status = pclose(pipe);
  if (status != 0) out += "\n(exit status " + std::to_string(status) + ")";
  return out;
}

TEST(XbaseToolCopy, OutsideReaderSeesTheSameValues) {
  SKX_NEED_REFERENCE(dir);
  if (RunCommand(std::string(kReader) + " -c 'import dbfread' 2>&1").find("exit status") !=
      std::string::npos) {
    if (std::getenv("CI")) FAIL() << "python3-dbfread missing";
    GTEST_SKIP() << "python3-dbfread not installed";
  }
  ScratchFolder folder;
  std::string script = folder.File("list.py");
  std::ofstream(script) << kListScript;
  std::string tool = std::string(SKX_BINARY_DIR) + "/tools/xbase-tool/xbase-tool";
  for (const char* name : {"EVENTS", "PEOPLE", "CATS", "EMPTY"}) {
    SCOPED_TRACE(name);
    std::string source = dir + "/" + name + ".DBF";
    std::string copy = folder.File(std::string(name) + ".DBF");
    ASSERT_EQ(RunCommand(tool + " copy '" + source + "' '" + copy + "' 2>&1"), "");
    std::string original =
        RunCommand(std::string(kReader) + " " + script + " '" + source + "' 2>&1");
    std::string copied = RunCommand(std::string(kReader) + " " + script + " '" + copy + "' 2>&1");
    EXPECT_EQ(copied, original);
    EXPECT_EQ(original.find("exit status"), std::string::npos) << original;
    // The copy carries the source's tags.
    skx::xbase::OpenOptions options;
    options.read_only = true;
    int result = 0;
    auto from = skx::xbase::Table::Open(source, options, &result);
    auto to = skx::xbase::Table::Open(copy, options, &result);
    ASSERT_TRUE(from && to);
    ASSERT_EQ(to->TagCount(), from->TagCount());
    for (int t = 0; t < from->TagCount(); ++t) {
      EXPECT_EQ(to->TagAt(t)->expression, from->TagAt(t)->expression);
      EXPECT_EQ(to->TagAt(t)->filter, from->TagAt(t)->filter);
      EXPECT_EQ(to->TagAt(t)->unique, from->TagAt(t)->unique);
    }
    // The tool's own listing of the copy is the reference listing.
    EXPECT_EQ(RunCommand(tool + " dump '" + copy + "'"), ReadFileBytes(dir + "/" + name + ".csv"));
  }
}

}  // namespace
}  // namespace skx::xbase
