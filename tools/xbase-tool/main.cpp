// xbase-tool: looks into DBF tables and copies them through the storage kit.
//
//   xbase-tool [--workdir DIR] dump T.dbf      every row as CSV (record order)
//   xbase-tool [--workdir DIR] fields T.dbf    name, type, length, decimals
//   xbase-tool [--workdir DIR] copy S.dbf D.dbf  new table D with S's header
//                                              and tags, every row appended
//   xbase-tool [--workdir DIR] tags T.dbf      the tags of the structural index
//   xbase-tool [--workdir DIR] check DIR       every table's tags against its rows
//   xbase-tool [--workdir DIR] seek T.dbf TAG KEY  record number of a key
//
// Exit codes: 0 done, 1 a check found a difference (or seek found nothing),
// 2 usage or I/O error.
#include <cstdio>
#include <string>

#include "common/harness.h"
#include "platform/os/cp1252.h"
#include "platform/xbase/notice.h"
#include "xbase_tool_commands.h"
#include "xbase_tool_index_commands.h"

int main(int argc, char** argv) {
  skx::xbase::SetNoticeHook([](const std::string& text) {
    std::fprintf(stderr, "xbase-tool: %s\n", skx::os::Cp1252ToUtf8(text).c_str());
  });
  skx::harness::Harness harness("xbase-tool",
                                "xbase-tool [--workdir DIR] dump T.dbf\n"
                                "       xbase-tool [--workdir DIR] fields T.dbf\n"
                                "       xbase-tool [--workdir DIR] copy SOURCE.dbf DEST.dbf\n"
                                "       xbase-tool [--workdir DIR] tags T.dbf\n"
                                "       xbase-tool [--workdir DIR] check DIR\n"
                                "       xbase-tool [--workdir DIR] seek T.dbf TAG KEY\n");
  // The tables are opened by path alone: no INI file or program switch
  // reaches them, so --set and --switch would be ignored and are refused.
  const skx::harness::Options& options = harness.options();
  // The key sought is a text; every other argument names a file, a folder
  // or a tag.
  skx::harness::ExtraOptions extra;
  extra.textArg = [](const std::vector<std::string>& args, size_t index) {
    return index == 3 && args[0] == "seek";
  };
  if (!harness.Parse(argc, argv, extra) || !options.settings.empty() || !options.switches.empty() ||
      options.args.empty())
    return harness.Usage();
  const auto& args = options.args;
  const std::string& command = args[0];
  if (command == "dump" && args.size() == 2) return xbase_tool::Dump(harness.InWorkdir(args[1]));
  if (command == "fields" && args.size() == 2)
    return xbase_tool::Fields(harness.InWorkdir(args[1]));
  if (command == "copy" && args.size() == 3)
    return xbase_tool::Copy(harness.InWorkdir(args[1]), harness.InWorkdir(args[2]));
  if (command == "tags" && args.size() == 2) return xbase_tool::Tags(harness.InWorkdir(args[1]));
  if (command == "check" && args.size() == 2) return xbase_tool::Check(harness.InWorkdir(args[1]));
  if (command == "seek" && args.size() == 4) {
    return xbase_tool::SeekKey(harness.InWorkdir(args[1]), args[2], skx::os::Utf8ToCp1252(args[3]));
  }
  return harness.Usage();
}
