/*
 * Reads semicolon-separated code tables from disk and translates a key in one named column into
 * the value of another. A file is checked, split into lines and converted to Windows-1252 once,
 * then served from the cache by its path. Lookups split the lines into fields anew and fall back
 * to the key itself, so a caller has something to show even without the tables. The free functions
 * at the end share one cache for the whole program.
 */
#include "shared/codes/common_codes.h"

#include <fcntl.h>

#include <optional>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"

namespace skx::feeds {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

void LogNotRead(const std::string& path, const char* reason) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
             "Common Codes not found. Please extract CSV files from the current Common Codes into "
             "the CommonCodes Folder in the root directory");
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "CommonCodes: %s: %s", path.c_str(), reason);
}

// The file's lines, or nothing (logged) when it cannot be taken in.
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  std::string opened;
  const os::File file = os::OpenResolved(path, O_RDONLY, &opened);
  if (!file.is_open()) {
    LogNotRead(path, "cannot be opened");
    return std::nullopt;
  }
  const off_t size = file.Size();
  // Checked before reading, so that an oversized file is not taken into memory.
  if (size < 0 || static_cast<size_t>(size) > COMMON_CODES_FILE_LIMIT) {
    LogNotRead(path, "larger than 16 MiB");
    return std::nullopt;
  }
  std::optional<std::string> bytes = file.ReadAll();
  if (!bytes) {
    LogNotRead(path, "cannot be read");
    return std::nullopt;
  }
  // Even a file without a byte order mark must be at least as long as one; an empty file is
  // therefore refused and not cached as an empty table.
  if (bytes->size() < BYTE_ORDER_MARK.size()) {
    LogNotRead(path, "shorter than three bytes");
    return std::nullopt;
  }
  std::string_view rest = *bytes;
  const bool utf8 = rest.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK;
  if (utf8) rest.remove_prefix(BYTE_ORDER_MARK.size());

  std::vector<std::string> lines;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    // For a last line without a line feed end is npos, and substr then takes all that is left. A
    // line feed at the very end adds no empty line, while blank lines in between are kept.
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    // Lines written on Windows end in CR LF; the CR is no part of the last field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Measured in bytes before the conversion. One such line rejects the whole file, including the
    // lines already collected.
    if (line.size() > COMMON_CODES_LINE_LIMIT) {
      LogNotRead(path, "a line is longer than 64 KiB");
      return std::nullopt;
    }
    // The program's texts are Windows-1252; a file marked as UTF-8 is taken over.
    lines.push_back(utf8 ? os::Utf8ToCp1252(line) : std::string(line));
  }
  return lines;
}

// Position of the field equal to name (the last one when it repeats).
std::optional<size_t> ColumnIndex(const std::vector<std::string>& header, std::string_view name) {
  std::optional<size_t> index;
  for (size_t i = 0; i < header.size(); ++i) {
    if (header[i] == name) index = i;
  }
  return index;
}

}  // namespace

// Table "Event" gives CommonCodes/CommonCodes-Event.CSV below the working folder.
std::string MakeCommonCodesPath(std::string_view table) {
  std::string name = "CommonCodes/CommonCodes-";
  name += table;
  name += ".CSV";
  return os::JoinPath(WorkingFolder, name);
}

// Only successful reads are kept: a file changed on disk later is not read again, whereas a
// missing one is tried, and logged, at each call until it can be read. The pointer refers to the
// cache's own copy.
const std::vector<std::string>* CommonCodesCache::Lines(const std::string& path) {
  if (auto kept = files_.find(path); kept != files_.end()) return &kept->second;
  std::optional<std::vector<std::string>> lines = ReadLines(path);
  if (!lines) return nullptr;
  return &files_.emplace(path, std::move(*lines)).first->second;
}

// Hands out a copy the caller may change. An empty list stands for a file that could not be read.
std::vector<std::string> CommonCodesCache::Load(const std::string& path) {
  const std::vector<std::string>* lines = Lines(path);
  return lines != nullptr ? *lines : std::vector<std::string>{};
}

// The key must be in Windows-1252 to match, since tables marked as UTF-8 are converted on reading.
// If the file, one of the columns or a matching row is missing, the key comes back unchanged.
std::string CommonCodesCache::Lookup(const std::string& path, std::string_view key,
                                     std::string_view keyColumn, std::string_view valueColumn) {
  const std::vector<std::string>* lines = Lines(path);
  if (lines == nullptr || lines->empty()) return std::string(key);
  const std::vector<std::string> header = os::Split(lines->front(), ';');
  const std::optional<size_t> key_index = ColumnIndex(header, keyColumn);
  const std::optional<size_t> value_index = ColumnIndex(header, valueColumn);
  if (!key_index || !value_index) return std::string(key);
  // Row 0 is the header. Of several rows with the same key the first one counts, unlike repeated
  // column names, where the last does.
  for (size_t row = 1; row < lines->size(); ++row) {
    const std::vector<std::string> fields = os::Split((*lines)[row], ';');
    // Rows too short to reach both columns are passed over; indexing them would go out of bounds.
    if (fields.size() > *key_index && fields.size() > *value_index && fields[*key_index] == key) {
      return fields[*value_index];
    }
  }
  return std::string(key);
}

CommonCodesCache& ProgramCommonCodes() {
  // Created at the first call and kept until the program ends, so tables read through
  // LoadCommonCodes also serve LookupCommonCode.
  static CommonCodesCache cache;
  return cache;
}

std::vector<std::string> LoadCommonCodes(const std::string& path) {
  return ProgramCommonCodes().Load(path);
}

std::string LookupCommonCode(const std::string& path, std::string_view key,
                             std::string_view keyColumn, std::string_view valueColumn) {
  return ProgramCommonCodes().Lookup(path, key, keyColumn, valueColumn);
}

}  // namespace skx::feeds
