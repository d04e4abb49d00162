// datafolder-tool: builds and checks data folders through the program's own
// table code, so that tests and outside checks can make a data folder from
// text.
//
//   datafolder-tool [--workdir DIR] [--set S.K=V] create DIR   CFG and the 39 tables; a new
//                                                 CFG row stamped as the first start does
//   datafolder-tool [--workdir DIR] [--set S.K=V] check DIR    structure and indexes of every table
//   datafolder-tool [--workdir DIR] [--set S.K=V] upgrade DIR  the structure upgrade
//   datafolder-tool [--workdir DIR] [--set S.K=V] load DIR TABLE FILE
//                                                 rows of a tab-separated file
//
// Output is UTF-8, tab-separated with a header line. Exit codes: 0 done, 1 a
// check found a difference, 2 usage or I/O error.
#include <cstdio>
#include <filesystem>
#include <string>

#include "check_command.h"
#include "common/harness.h"
#include "folder_commands.h"
#include "load_command.h"
#include "platform/os/paths.h"

namespace {

int Run(skx::harness::Harness& harness) {
  const auto& args = harness.options().args;
  if (args.empty()) return harness.Usage();
  const std::string& command = args[0];
  bool known =
      ((command == "create" || command == "check" || command == "upgrade") && args.size() == 2) ||
      (command == "load" && args.size() == 4);
  if (!known) return harness.Usage();
  if (!harness.SetUpFolders(args[1])) return skx::harness::EXIT_USAGE;
  if (command == "create") return datafolder_tool::Create();
  // Only create makes a data folder: the others, which would make every
  // table they open, refuse a folder that is not one.
  if (const std::string missing = skx::harness::MissingDataFolder(); !missing.empty())
    return harness.Fail(missing);
  if (command == "check") return datafolder_tool::Check();
  if (command == "upgrade") return datafolder_tool::Upgrade();
  const std::string file = harness.InWorkdir(args[3]);
  // A relative name is taken in the working folder; a file of that name
  // beside the caller is named in the refusal, with the way to give it.
  std::error_code error;
  if (file != args[3] && !std::filesystem::exists(skx::os::NativePath(file), error) &&
      std::filesystem::exists(skx::os::NativePath(args[3]), error))
    return harness.Fail("cannot read " + file + ": a relative file name is taken in the working "
                        "folder; for the file " + args[3] + " in the current folder give " +
                        skx::os::JoinPath(skx::os::CurrentFolder(), args[3]));
  return datafolder_tool::Load(args[2], file);
}

}  // namespace

int main(int argc, char** argv) {
  skx::harness::Harness harness(
      "datafolder-tool",
      "datafolder-tool [--workdir DIR] [--set Section.Key=Value] create DIR\n"
      "       datafolder-tool [--workdir DIR] [--set Section.Key=Value] check DIR\n"
      "       datafolder-tool [--workdir DIR] [--set Section.Key=Value] upgrade DIR\n"
      "       datafolder-tool [--workdir DIR] [--set Section.Key=Value] load DIR TABLE FILE\n");
  if (!harness.Parse(argc, argv)) return harness.Usage();
  return Run(harness);
}
