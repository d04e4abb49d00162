/*
 * Keeps settings as escaped, tab-separated lines and reads the file afresh for each lookup, so no
 * cached copy can go stale when another process writes. Reads go through Lookup, which parses the
 * text and picks one entry. Writes, exchanges and deletions all meet in Change, which edits the
 * parsed entries inside the callback of ChangeFileLocked and hands back the whole new text. Parse
 * and Format mirror each other: a change to the line layout or to the escapes has to be made on
 * both sides.
 */
#include "platform/os/settings_store.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/os/cp1252_text.h"
#include "platform/os/file_io.h"
#include "platform/os/ini_lines.h"
#include "platform/os/paths.h"

namespace skx::os {
namespace {

// One value per line: key path, name, kind ('S' text, 'I' number) and
// value, separated by tabs; tab, line ends and backslash are escaped.
struct Entry {
  // The fields hold plain text; escapes exist only in the file, between Format and Parse.
  std::string key_path;
  std::string name;
  // Parse accepts any single character here. An entry of another kind survives a rewrite, but
  // neither ReadString nor ReadInt returns it.
  char kind = 'S';
  std::string value;
};

// The leading '#' makes Parse skip this line, so Format can put it back on each write without the
// headers piling up.
const char kHeader[] = "# Per-user settings of the program; one value per line.\n";

// A raw tab or line end inside a field would look like a separator to Parse. The backslash is
// doubled as well, since otherwise a text holding a backslash followed by 't' would come back as a
// tab.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

// A character after a backslash that is not t, n or r stands for itself, which also undoes the
// doubled backslash. A lone backslash at the very end is kept.
std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out.push_back(text[i]);
      continue;
    }
    const char c = text[++i];
    out.push_back(c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c);
  }
  return out;
}

std::vector<Entry> Parse(std::string_view text) {
  std::vector<Entry> entries;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    // For a last line without a line end this goes one past the size, which ends the loop.
    pos = end + 1;
    if (line.empty() || line.front() == '#') continue;
    std::string_view field[4];
    std::string_view rest = line;
    size_t n = 0;
    // Only the first three tabs split the line; whatever follows the third is the value, even when
    // it is empty.
    for (; n < 3; ++n) {
      const size_t tab = rest.find('\t');
      if (tab == std::string_view::npos) break;
      field[n] = rest.substr(0, tab);
      rest.remove_prefix(tab + 1);
    }
    if (n < 3 || field[2].size() != 1) continue;  // damaged line: skip it, keep the rest
    field[3] = rest;
    entries.push_back(
        Entry{Unescape(field[0]), Unescape(field[1]), field[2][0], Unescape(field[3])});
  }
  return entries;
}

std::string Format(const std::vector<Entry>& entries) {
  std::string out = kHeader;
  for (const Entry& e : entries) {
    out +=
        Escape(e.key_path) + '\t' + Escape(e.name) + '\t' + e.kind + '\t' + Escape(e.value) + '\n';
  }
  return out;
}

// A linear search in file order: were a value listed twice, the first one would be both read and
// changed.
std::vector<Entry>::iterator FindEntry(std::vector<Entry>& entries, std::string_view key_path,
                                       std::string_view name) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (SameText1252(it->key_path, key_path) && SameText1252(it->name, name)) return it;
  }
  return entries.end();
}

// Takes no lock and returns a copy, as the parsed entries end with this call. A file that cannot
// be read counts as an absent value.
std::optional<Entry> Lookup(const std::string& file, std::string_view key_path,
                            std::string_view name) {
  const auto text = ReadWholeFile(file);
  if (!text) return std::nullopt;
  auto entries = Parse(*text);
  auto it = FindEntry(entries, key_path, name);
  if (it == entries.end()) return std::nullopt;
  return *it;
}

// Creates each level from the top: "/home/a/b" tries "/home", "/home/a" and then the whole path,
// when find gives npos. Searching from pos + 1 skips the leading slash. Levels that exist already
// are no failure.
bool MakeFolders(const std::string& native_dir) {
  std::string partial;
  size_t pos = 0;
  while (pos != std::string::npos) {
    pos = native_dir.find('/', pos + 1);
    partial = native_dir.substr(0, pos);
    if (partial.empty()) continue;
    if (mkdir(partial.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return true;
}

// HOME wins, then the user database, then "/tmp". The strings of the database record lie in buf,
// so the folder is copied into the result before buf goes away.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr) {
    return found->pw_dir;
  }
  return "/tmp";
}

}  // namespace

std::string SettingsStore::DefaultFile(std::string_view program) {
  std::string base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    base = HomeFolder() + "/.config";
  }
  // The folder stays as the system names it: a home folder whose name the
  // program cannot hold ("/home/wł") is still the user's, not "/home/wl".
  return JoinPath(JoinPath(base, NativePath(program)), "settings.txt");
}

std::optional<std::string> SettingsStore::ReadString(std::string_view key_path,
                                                     std::string_view name) const {
  auto entry = Lookup(file_, key_path, name);
  if (!entry || entry->kind != 'S') return std::nullopt;
  return std::move(entry->value);
}

std::optional<int32_t> SettingsStore::ReadInt(std::string_view key_path,
                                              std::string_view name) const {
  auto entry = Lookup(file_, key_path, name);
  if (!entry || entry->kind != 'I') return std::nullopt;
  // Base 10 matches the std::to_string of WriteInt; a value without digits reads as 0.
  return static_cast<int32_t>(std::strtol(entry->value.c_str(), nullptr, 10));
}

bool SettingsStore::WriteString(std::string_view key_path, std::string_view name,
                                std::string_view value) {
  return Change(key_path, name, 'S', value);
}

bool SettingsStore::WriteInt(std::string_view key_path, std::string_view name, int32_t value) {
  return Change(key_path, name, 'I', std::to_string(value));
}

bool SettingsStore::Delete(std::string_view key_path, std::string_view name) {
  struct stat st;
  // Without a file there is nothing to delete, and returning here keeps Change from creating the
  // folder.
  if (stat(file_.c_str(), &st) != 0) return true;
  // No value means deletion; the kind passed along is then not used.
  return Change(key_path, name, 'S', std::nullopt);
}

std::optional<std::string> SettingsStore::ExchangeString(std::string_view key_path,
                                                         std::string_view name,
                                                         std::string_view value, bool* written) {
  std::optional<std::string> previous;
  // Change fills previous inside its locked callback, so the text returned is the one this very
  // write replaced.
  const bool ok = Change(key_path, name, 'S', value, &previous);
  if (written != nullptr) *written = ok;
  return previous;
}

bool SettingsStore::Change(std::string_view key_path, std::string_view name, char kind,
                           std::optional<std::string_view> value,
                           std::optional<std::string>* previous) {
  const std::string& native = file_;
  const size_t slash = native.rfind('/');
  // A bare file name, or a file directly under the root, has no folder to create.
  if (slash != std::string::npos && slash > 0 && !MakeFolders(native.substr(0, slash))) {
    return false;
  }
  return ChangeFileLocked(
      native, native + ".lock", [&](const std::string& text) -> std::optional<std::string> {
        auto entries = Parse(text);
        auto it = FindEntry(entries, key_path, name);
        // The old text must be copied before the entry is erased or overwritten below. A number is
        // not reported.
        if (previous != nullptr && it != entries.end() && it->kind == 'S') *previous = it->value;
        if (!value) {
          if (it == entries.end()) return std::nullopt;
          entries.erase(it);
        } else if (it == entries.end()) {
          entries.push_back(
              Entry{std::string(key_path), std::string(name), kind, std::string(*value)});
        } else {
          // The kind changes with the value: a number written over a text makes ReadString find
          // nothing from then on.
          it->kind = kind;
          it->value = std::string(*value);
        }
        return Format(entries);
      });
}

}  // namespace skx::os
