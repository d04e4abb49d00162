// The structure of a created data folder is pinned by a listing: every table's
// file header (the creation date aside) with its field descriptors byte for
// byte, and every tag of its index. A change to how the tables are described
// must leave the files other programs read exactly as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "platform/xbase/table.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx::store {
namespace {

namespace fs = std::filesystem;

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char c : bytes) {
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

// One line for the header, one per field descriptor, one per tag; dbf as
// the folder's listing spells it.
std::string TableListing(const fs::path& dbf) {
  const std::string path = os::ProgramPath(dbf.string());
  const std::string bytes = support::ReadFileBytes(path);
  std::ostringstream out;
  const std::string code = dbf.stem().string();
  if (bytes.size() < 32) return code + " unreadable\n";
  const size_t headerLength = static_cast<unsigned char>(bytes[8]) |
                              static_cast<size_t>(static_cast<unsigned char>(bytes[9])) << 8;
  // Bytes 1-3 hold the date of the last update.
  out << code << " header " << Hex(bytes.substr(0, 1)) << "------" << Hex(bytes.substr(4, 28))
      << '\n';
  size_t at = 32;
  for (; at + 32 <= bytes.size() && bytes[at] != '\x0d'; at += 32) {
    const std::string descriptor = bytes.substr(at, 32);
    const std::string name = descriptor.substr(0, descriptor.find('\0'));
    out << code << " field " << name << ' ' << Hex(descriptor) << '\n';
  }
  out << code << " rest " << Hex(bytes.substr(at, headerLength > at ? headerLength - at : 0))
      << '\n';

  xbase::OpenOptions options;
  options.read_only = true;
  int result = 0;
  std::unique_ptr<xbase::Table> table = xbase::Table::Open(path, options, &result);
  if (!table) return out.str() + code + " cannot be opened\n";
  for (int t = 0; t < table->TagCount(); ++t) {
    const xbase::TagDef* tag = table->TagAt(t);
    out << code << " tag " << tag->name << " [" << tag->expression << "] [" << tag->filter << "] "
        << (tag->unique ? "unique" : "-") << ' ' << (tag->descending ? "descending" : "-") << '\n';
  }
  return out.str();
}

TEST(TableStructure, CreatedFolderMatchesTheCommittedListing) {
  support::TempFolder folder;
  support::CommandOutput create = support::RunDataFolderTool(folder.path(), "create data");
  ASSERT_EQ(create.status, 0) << create.out;

  std::vector<fs::path> tables;
  for (const auto& entry : fs::directory_iterator(folder.Native("data"))) {
    if (entry.path().extension() == ".dbf") tables.push_back(entry.path());
  }
  std::sort(tables.begin(), tables.end());
  std::string listing;
  for (const fs::path& table : tables) listing += TableListing(table);

  const std::string expected =
      support::ReadFileBytes(support::FixturePath("table_structure/created_folder.txt"));
  if (listing == expected) return;
  // The listing made now, to compare by hand.
  const std::string actual = support::BuildPath("table_structure_actual.txt");
  support::WriteFileBytes(actual, listing);
  std::istringstream now(listing), then(expected);
  std::string a, b;
  int line = 1;
  while (std::getline(now, a) && std::getline(then, b) && a == b) ++line;
  FAIL() << "the created folder differs from the listing at line " << line << "\n  now:    " << a
         << "\n  listed: " << b << "\nwhole listing in " << os::NativePath(actual);
}

}  // namespace
}  // namespace skx::store
