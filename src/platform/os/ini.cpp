#include "platform/os/ini.h"

#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_set>

#include "platform/os/cp1252.h"
#include "platform/os/file_io.h"
#include "platform/os/file_stamp.h"
#include "platform/os/ini_encoding.h"
#include "platform/os/ini_lines.h"
#include "platform/os/paths.h"

namespace skx::os {
namespace {

// The texts are program text, as every other message; standard error takes UTF-8.
void ProblemToStderr(const std::string& text) {
  std::fprintf(stderr, "%s\n", Cp1252ToUtf8(text).c_str());
}

std::atomic<IniProblemHook> problemHook{ProblemToStderr};

void ReportUnreadable(const std::string& native, const std::string& why) {
  static std::mutex mutex;
  static std::set<std::string> reported;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (!reported.insert(native).second) return;
  }
  problemHook.load()("INI file " + ProgramPath(native) + " is unreadable: it " + why);
}

// Changes the file's text in the encoding it has (a Windows-1252 file
// becomes UTF-8 first when toUtf8 is set); false when the file cannot be
// written or its encoding is refused. change gets the text and a function
// that gives a program text in the text's form.
template <typename F>
bool ChangeIniText(const std::string& native, F&& change, bool toUtf8 = false) {
  bool unreadable = false;
  const bool done =
      ChangeFileLocked(native, "", [&](const std::string& bytes) -> std::optional<std::string> {
        TextEncoding encoding = TextEncoding::kWindows1252;
        std::string why;
        auto text = ini::TextToChange(bytes, &encoding, &why);
        if (!text) {
          ReportUnreadable(native, why);
          unreadable = true;
          return std::nullopt;
        }
        if (toUtf8 && encoding == TextEncoding::kWindows1252) {
          text = Cp1252ToUtf8(*text);
          encoding = TextEncoding::kUtf8;
        }
        const auto form = [encoding](std::string_view programText) {
          return ini::InChangeForm(programText, encoding);
        };
        auto next = change(*text, form);
        if (!next) return std::nullopt;
        return ini::EncodeChanged(*next, encoding);
      });
  return done && !unreadable;
}

struct ParsedFile {
  std::string text;
  std::vector<ini::Line> lines;
  // The values the program's texts cannot hold as written (a UTF-8 file's
  // "\u0141" read as "L"), by line, as written: a file or folder they name is
  // not looked for under the nearest letters.
  std::map<size_t, std::string> inexact;
};

// Start-up and the menus read hundreds of keys in a row; a file is parsed
// again only when it was replaced or changed since the last read. File times
// tick coarsely, so a file changed in the last two seconds is always read
// again: two edits in one tick that keep the size would look unchanged.
struct CacheEntry {
  FileStamp stamp;
  std::shared_ptr<const ParsedFile> parsed;
};

bool RecentlyChanged(const FileStamp& stamp) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const time_t newest =
      stamp.mtime.tv_sec > stamp.ctime.tv_sec ? stamp.mtime.tv_sec : stamp.ctime.tv_sec;
  return now.tv_sec - newest < 2;
}

std::shared_ptr<const ParsedFile> Load(std::string_view path) {
  static std::mutex mutex;
  static std::map<std::string, CacheEntry, std::less<>> cache;
  const std::string native = NativePath(path);
  const FileStamp stamp = ReadFileStamp(path);
  if (!stamp.exists) return nullptr;
  const bool cacheable = !RecentlyChanged(stamp);
  if (cacheable) {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(native);
    if (it != cache.end() && SameFileStamp(it->second.stamp, stamp)) return it->second.parsed;
  }
  auto bytes = ReadWholeFile(native);
  if (!bytes) return nullptr;
  TextEncoding encoding = TextEncoding::kWindows1252;
  std::string why;
  const auto text = ini::TextToChange(*bytes, &encoding, &why);
  if (!text) {
    ReportUnreadable(native, why);
    return nullptr;
  }
  auto parsed = std::make_shared<ParsedFile>();
  if (encoding == TextEncoding::kWindows1252) {
    parsed->text = *text;
    parsed->lines = ini::ParseLines(parsed->text);
  } else {
    bool altered = false;
    parsed->text = Utf8ToCp1252(*text, &altered);
    parsed->lines = ini::ParseLines(parsed->text);
    if (altered) {
      // Conversion keeps line ends, so line i is the same line in both.
      const std::vector<ini::Line> written = ini::ParseLines(*text);
      for (size_t i = 0; i < written.size() && i < parsed->lines.size(); ++i) {
        bool lineAltered = false;
        (void)Utf8ToCp1252(written[i].value, &lineAltered);
        if (lineAltered) parsed->inexact[i] = written[i].value;
      }
    }
  }
  // Only a read that matches the file as its stamp saw it may be kept.
  if (cacheable && bytes->size() == static_cast<size_t>(stamp.size)) {
    std::lock_guard<std::mutex> lock(mutex);
    cache[native] = CacheEntry{stamp, parsed};
  }
  return parsed;
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

bool ValidSection(std::string_view section) {
  section = ini::TrimBlanks(section);
  return !section.empty() && !HasLineBreak(section) && section.find(']') == std::string_view::npos;
}

bool ValidKey(std::string_view key) {
  key = ini::TrimBlanks(key);
  return !key.empty() && !HasLineBreak(key) && key.find('=') == std::string_view::npos &&
         key.front() != '[' && key.front() != ';';
}

// The line end the file already uses; Windows' own for a new file.
std::string_view LineEnd(std::string_view text) {
  const size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) return "\r\n";
  if (text[end] == '\n') return "\n";
  return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
}

// Inserts whole lines at byte position pos, starting a new line first when
// pos is the end of a file whose last line has no line end.
std::string InsertLines(std::string_view text, size_t pos, std::string_view lines) {
  std::string out(text.substr(0, pos));
  if (pos > 0 && text[pos - 1] != '\n' && text[pos - 1] != '\r') out.append(LineEnd(text));
  out.append(lines);
  out.append(text.substr(pos));
  return out;
}

std::string SetKey(std::string_view text, std::string_view section, std::string_view key,
                   std::string_view value) {
  const auto lines = ini::ParseLines(text);
  const std::string_view eol = LineEnd(text);
  const auto sec = ini::FindSection(lines, section);
  if (!sec) {
    std::string add = "[" + std::string(ini::TrimBlanks(section)) + "]";
    add.append(eol).append(ini::TrimBlanks(key)).append("=").append(value).append(eol);
    return InsertLines(text, text.size(), add);
  }
  if (auto found = ini::FindKey(lines, *sec, key)) {
    const ini::Line& line = lines[*found];
    const std::string_view content = ini::LineContent(text, line);
    const size_t eq = content.find('=');
    std::string replaced(eq == std::string_view::npos ? content : content.substr(0, eq));
    replaced.append("=").append(value);
    std::string out(text.substr(0, line.begin));
    out.append(replaced);
    out.append(text.substr(line.begin + content.size()));
    return out;
  }
  // A new key goes behind the last key of the section, so that comments and
  // blank lines in front of the next section stay in front of it.
  size_t after = sec->header;
  for (size_t i = sec->header + 1; i < sec->end; ++i) {
    if (lines[i].kind == ini::LineKind::kKey) after = i;
  }
  std::string add(ini::TrimBlanks(key));
  add.append("=").append(value).append(eol);
  return InsertLines(text, lines[after].next, add);
}

// A key naming a file or folder whose letters the program cannot hold:
// reported once per file, section and key and run; why it cannot be used.
std::string ReportUnusablePath(const std::string& native, const std::string& section,
                               const std::string& key, const std::string& written) {
  std::string refusal;
  (void)ProgramPathOf(written, &refusal);
  const std::string name = "[" + section + "] " + key;
  const std::string file = ProgramPath(native);
  static std::mutex mutex;
  static std::set<std::string> reported;
  bool first = false;
  {
    std::lock_guard<std::mutex> lock(mutex);
    first = reported.insert(native + "\n" + section + "\n" + key).second;
  }
  if (first) {
    problemHook.load()("INI file " + file + ": " + name + " is left unused: " + refusal);
  }
  return name + " in " + file + ": " + refusal;
}

}  // namespace

namespace {

// The file and the line of [section] key, when there is one.
struct KeyLine {
  std::shared_ptr<const ParsedFile> file;
  ini::Section section;
  size_t line = 0;
};

std::optional<KeyLine> FindKeyLine(std::string_view path, std::string_view section,
                                   std::string_view key) {
  auto file = Load(path);
  if (!file) return std::nullopt;
  const auto sec = ini::FindSection(file->lines, section);
  if (!sec) return std::nullopt;
  const auto found = ini::FindKey(file->lines, *sec, key);
  if (!found) return std::nullopt;
  return KeyLine{std::move(file), *sec, *found};
}

size_t CopyBounded(const std::string& value, char* out, size_t capacity) {
  const size_t n = value.size() < capacity - 1 ? value.size() : capacity - 1;
  value.copy(out, n);
  out[n] = '\0';
  return n;
}

}  // namespace

std::optional<std::string> IniFind(std::string_view path, std::string_view section,
                                   std::string_view key) {
  const auto found = FindKeyLine(path, section, key);
  if (!found) return std::nullopt;
  return found->file->lines[found->line].value;
}

std::optional<std::string> IniFindPath(std::string_view path, std::string_view section,
                                       std::string_view key, std::string* unusable) {
  if (unusable != nullptr) unusable->clear();
  const auto found = FindKeyLine(path, section, key);
  if (!found) return std::nullopt;
  const ParsedFile& file = *found->file;
  if (const auto written = file.inexact.find(found->line); written != file.inexact.end()) {
    std::string why = ReportUnusablePath(NativePath(path), file.lines[found->section.header].name,
                                         file.lines[found->line].name, written->second);
    if (unusable != nullptr) *unusable = std::move(why);
    return std::nullopt;
  }
  return file.lines[found->line].value;
}

std::string IniReadPath(std::string_view path, std::string_view section, std::string_view key,
                        std::string_view def, std::string* unusable) {
  auto value = IniFindPath(path, section, key, unusable);
  if (value) return std::move(*value);
  return unusable != nullptr && !unusable->empty() ? std::string() : std::string(def);
}

size_t IniReadPath(std::string_view path, std::string_view section, std::string_view key,
                   std::string_view def, char* out, size_t capacity) {
  if (out == nullptr || capacity == 0) return 0;
  return CopyBounded(IniReadPath(path, section, key, def), out, capacity);
}

std::string IniReadString(std::string_view path, std::string_view section, std::string_view key,
                          std::string_view def) {
  auto value = IniFind(path, section, key);
  return value ? std::move(*value) : std::string(def);
}

size_t IniReadString(std::string_view path, std::string_view section, std::string_view key,
                     std::string_view def, char* out, size_t capacity) {
  if (out == nullptr || capacity == 0) return 0;
  return CopyBounded(IniReadString(path, section, key, def), out, capacity);
}

int32_t IniReadInt(std::string_view path, std::string_view section, std::string_view key,
                   int32_t def) {
  const auto value = IniFind(path, section, key);
  if (!value || value->empty()) return def;
  std::string_view text = *value;
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Wraps like a 32-bit accumulator rather than failing on an absurd value.
  uint32_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = n * 10u + static_cast<uint32_t>(c - '0');
  }
  return static_cast<int32_t>(negative ? 0u - n : n);
}

bool IniWriteString(std::string_view path, std::string_view section, std::string_view key,
                    std::string_view value) {
  if (!ValidSection(section) || !ValidKey(key) || HasLineBreak(value)) return false;
  return ChangeIniText(NativePath(path), [&](const std::string& text, const auto& form) {
    return std::optional<std::string>(SetKey(text, form(section), form(key), form(value)));
  });
}

bool IniWriteWritten(std::string_view path, std::string_view section, std::string_view key,
                     std::string_view written) {
  bool altered = false;
  (void)Utf8ToCp1252(written, &altered);
  if (!altered || DecodeTextFile(written).encoding != TextEncoding::kUtf8)
    return IniWriteString(path, section, key, ProgramPath(written));
  if (!ValidSection(section) || !ValidKey(key) || HasLineBreak(written)) return false;
  // The value goes in as written, so the file takes UTF-8 where it was not.
  return ChangeIniText(
      NativePath(path),
      [&](const std::string& text, const auto& form) -> std::optional<std::string> {
        return SetKey(text, form(section), form(key), written);
      },
      true);
}

bool IniDeleteKey(std::string_view path, std::string_view section, std::string_view key) {
  const std::string native = NativePath(path);
  struct stat st;
  if (stat(native.c_str(), &st) != 0) return true;  // nothing to delete
  return ChangeIniText(
      native, [&](const std::string& text, const auto& form) -> std::optional<std::string> {
        const auto lines = ini::ParseLines(text);
        const auto sec = ini::FindSection(lines, form(section));
        if (!sec) return std::nullopt;
        const auto found = ini::FindKey(lines, *sec, form(key));
        if (!found) return std::nullopt;
        return text.substr(0, lines[*found].begin) + text.substr(lines[*found].next);
      });
}

bool IniDeleteSection(std::string_view path, std::string_view section) {
  const std::string native = NativePath(path);
  struct stat st;
  if (stat(native.c_str(), &st) != 0) return true;
  return ChangeIniText(
      native, [&](const std::string& text, const auto& form) -> std::optional<std::string> {
        const auto lines = ini::ParseLines(text);
        const auto sec = ini::FindSection(lines, form(section));
        if (!sec) return std::nullopt;
        const size_t from = lines[sec->header].begin;
        const size_t to = sec->end < lines.size() ? lines[sec->end].begin : text.size();
        return text.substr(0, from) + text.substr(to);
      });
}

void SetIniProblemHook(IniProblemHook hook) {
  problemHook.store(hook != nullptr ? hook : ProblemToStderr);
}

std::vector<std::string> IniListKeys(std::string_view path, std::string_view section) {
  std::vector<std::string> keys;
  const auto file = Load(path);
  if (!file) return keys;
  const auto sec = ini::FindSection(file->lines, section);
  if (!sec) return keys;
  std::unordered_set<std::string> seen;
  for (size_t i = sec->header + 1; i < sec->end; ++i) {
    const ini::Line& line = file->lines[i];
    if (line.kind == ini::LineKind::kKey && seen.insert(UpperCase1252(line.name)).second) {
      keys.push_back(line.name);
    }
  }
  return keys;
}

}  // namespace skx::os
