// xbase-tool: looks into DBF tables and copies them through the storage kit.
//
//   xbase-tool [--workdir DIR] dump T.dbf      every row as CSV (record order)
//   xbase-tool [--workdir DIR] fields T.dbf    name, type, length, decimals
//   xbase-tool [--workdir DIR] copy S.dbf D.dbf  new table D with S's fields
//                                              and tags, every row appended
//   xbase-tool [--workdir DIR] tags T.dbf      the tags of the structural index
//   xbase-tool [--workdir DIR] check DIR       every table's tags against its rows
//   xbase-tool [--workdir DIR] seek T.dbf TAG KEY  record number of a key
//
// Exit codes: 0 done, 1 a check found a difference (or seek found nothing),
// 2 usage or I/O error.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "xbase_tool_commands.h"
#include "xbase_tool_index_commands.h"

namespace {

int Usage() {
  std::fputs(
      "usage: xbase-tool [--workdir DIR] dump T.dbf\n"
      "       xbase-tool [--workdir DIR] fields T.dbf\n"
      "       xbase-tool [--workdir DIR] copy SOURCE.dbf DEST.dbf\n"
      "       xbase-tool [--workdir DIR] tags T.dbf\n"
      "       xbase-tool [--workdir DIR] check DIR\n"
      "       xbase-tool [--workdir DIR] seek T.dbf TAG KEY\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string workdir;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--workdir") {
      if (++i >= argc) return Usage();
      workdir = skx::os::ProgramPath(argv[i]);
    } else {
      args.push_back(skx::os::ProgramPath(a));
    }
  }
  if (args.empty()) return Usage();
  auto path = [&](const std::string& p) {
    if (workdir.empty() || (!p.empty() && p[0] == '/')) return p;
    return skx::os::JoinPath(workdir, p);
  };
  const std::string& command = args[0];
  if (command == "dump" && args.size() == 2) return xbase_tool::Dump(path(args[1]));
  if (command == "fields" && args.size() == 2) return xbase_tool::Fields(path(args[1]));
  if (command == "copy" && args.size() == 3) return xbase_tool::Copy(path(args[1]), path(args[2]));
  if (command == "tags" && args.size() == 2) return xbase_tool::Tags(path(args[1]));
  if (command == "check" && args.size() == 2) return xbase_tool::Check(path(args[1]));
  if (command == "seek" && args.size() == 4) {
    return xbase_tool::SeekKey(path(args[1]), args[2], skx::os::Utf8ToCp1252(args[3]));
  }
  return Usage();
}
