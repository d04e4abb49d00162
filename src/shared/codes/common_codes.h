// The common-codes tables: CSV files delivered with the Olympic data systems'
// codes ("CommonCodes/CommonCodes-<table>.CSV" in the working folder), read on
// demand and kept for the rest of the run. Lines are split at ';' with empty
// fields kept, no quoting and no trimming; names and keys compare exactly.
//
// A file that cannot be read (missing, unreadable, shorter than three bytes,
// larger than COMMON_CODES_FILE_LIMIT or with a line longer than
// COMMON_CODES_LINE_LIMIT) is logged and not kept, so it is tried again on
// the next request; every lookup in it returns its key.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace skx::feeds {

inline constexpr size_t COMMON_CODES_FILE_LIMIT = 16u << 20;
inline constexpr size_t COMMON_CODES_LINE_LIMIT = 64u << 10;

// The file of a table, in the working folder.
std::string MakeCommonCodesPath(std::string_view table);

class CommonCodesCache {
 public:
  // The file's lines (a byte-order mark at its start left out): those kept
  // from the first good read, else read now and kept; none when the file
  // cannot be read.
  std::vector<std::string> Load(const std::string& path);

  // The value-column field of the first data row whose key-column field
  // equals the key; the key itself when no row does, when a column is not
  // in the header or when the file cannot be read.
  std::string Lookup(const std::string& path, std::string_view key, std::string_view keyColumn,
                     std::string_view valueColumn);

 private:
  const std::vector<std::string>* Lines(const std::string& path);

  std::map<std::string, std::vector<std::string>> files_;
};

// The cache the program's feeds share (user-interface thread only).
CommonCodesCache& ProgramCommonCodes();

std::vector<std::string> LoadCommonCodes(const std::string& path);
std::string LookupCommonCode(const std::string& path, std::string_view key,
                             std::string_view keyColumn, std::string_view valueColumn);

}  // namespace skx::feeds
