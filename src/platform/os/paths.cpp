#include "platform/os/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"

namespace skx::os {
namespace {

std::vector<std::string> SplitComponents(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

bool IsAbsolute(std::string_view path) {
  return !path.empty() && (path[0] == '/' || path[0] == '\\');
}

std::string Joined(bool absolute, const std::vector<std::string>& parts) {
  std::string joined = absolute ? "/" : "";
  for (const std::string& part : parts) joined = joined.empty() ? part : JoinPath(joined, part);
  return joined;
}

bool Exists(const std::string& program_path) {
  struct stat st;
  return lstat(NativePath(program_path).c_str(), &st) == 0;
}

// The entry of dir whose name equals name without regard to case; an exact
// match wins, then the smallest name, so the choice does not depend on the
// order the directory lists its entries.
std::optional<std::string> MatchEntry(const std::string& dir, const std::string& name) {
  const std::string candidate = dir.empty() ? name : JoinPath(dir, name);
  if (name == "." || name == ".." || Exists(candidate)) return name;
  DIR* d = opendir(NativePath(dir.empty() ? "." : dir).c_str());
  if (d == nullptr) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* e = readdir(d)) {
    // An entry the program cannot name would match as another name ("dł"
    // as "dl"), and the path found would not be there.
    const std::optional<std::string> entry = ProgramPathOf(e->d_name);
    if (entry && SameText1252(*entry, name) && (!best || *entry < *best)) best = entry;
  }
  closedir(d);
  return best;
}

// Walks the components; *complete tells whether every one was found.
std::string Walk(std::string_view path, bool* complete) {
  const bool absolute = IsAbsolute(path);
  const std::vector<std::string> parts = SplitComponents(path);
  // A path that exists as written is its own match in every component (an
  // exact match wins): one query instead of one per component.
  const std::string joined = Joined(absolute, parts);
  if (!parts.empty() && Exists(joined)) {
    *complete = true;
    return joined;
  }
  std::string out = absolute ? "/" : "";
  bool found = true;
  for (const std::string& part : parts) {
    if (found) {
      if (auto match = MatchEntry(out, part)) {
        out = out.empty() ? *match : JoinPath(out, *match);
        continue;
      }
      found = false;
    }
    out = out.empty() ? part : JoinPath(out, part);
  }
  *complete = found;
  return out;
}

// The length of the UTF-8 character starting with lead (1 for a byte that
// starts none, so that it is named alone).
size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

// A name from outside as program text that names it exactly: each
// character the program holds as itself, any other by its code point
// ("<U+0142>"), a byte that is no UTF-8 by its value ("<0xE9>"). *whole
// tells whether the name was UTF-8 throughout.
std::string NameAsWritten(std::string_view native, bool* whole) {
  static const char* const kHex = "0123456789ABCDEF";
  *whole = true;
  std::string out;
  for (size_t i = 0; i < native.size();) {
    const size_t length =
        std::min(CharacterLength(static_cast<unsigned char>(native[i])), native.size() - i);
    const std::string_view character = native.substr(i, length);
    bool altered = false;
    const std::string held = Utf8ToCp1252(character, &altered);
    if (Cp1252ToUtf8(held) == character) {
      out += held;
      i += length;
      continue;
    }
    if (!altered) {
      // Kept as its bytes: the first is no UTF-8.
      const auto byte = static_cast<unsigned char>(native[i]);
      out += std::string("<0x") + kHex[byte >> 4] + kHex[byte & 15] + ">";
      *whole = false;
      ++i;
      continue;
    }
    char32_t cp = static_cast<unsigned char>(character[0]) & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (character[k] & 0x3F);
    std::string digits;
    for (char32_t v = cp; v != 0 || digits.size() < 4; v >>= 4)
      digits.insert(digits.begin(), kHex[v & 15]);
    out += "<U+" + digits + ">";
    i += length;
  }
  return out;
}

}  // namespace

std::string TextAsWritten(std::string_view utf8) {
  bool whole = true;
  return NameAsWritten(utf8, &whole);
}

std::string NativePath(std::string_view path) { return Cp1252ToUtf8(path); }

std::string ProgramPath(std::string_view native) { return Utf8ToCp1252(native); }

std::optional<std::string> ProgramPathOf(std::string_view native, std::string* refusal) {
  std::string path = Utf8ToCp1252(native);
  // The round trip catches every way a name changes: a nearest letter, a
  // '?', a mark joined to its letter, bytes that are no UTF-8.
  if (Cp1252ToUtf8(path) == native) return path;
  if (refusal != nullptr) {
    bool whole = true;
    const std::string name = NameAsWritten(native, &whole);
    *refusal = "the name \"" + name + "\" cannot be used: " +
               (whole ? "file and folder names hold the letters of Windows-1252 only"
                      : "it is no UTF-8 text") +
               "; rename it or give another";
  }
  return std::nullopt;
}

std::string JoinPath(std::string_view dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  if (name.empty()) return std::string(dir);
  std::string out(dir);
  while (!name.empty() && (name.front() == '/')) name.remove_prefix(1);
  if (out.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

std::optional<std::string> FindExistingPath(std::string_view path) {
  if (path.empty()) return std::nullopt;
  bool complete = false;
  std::string found = Walk(path, &complete);
  if (!complete) return std::nullopt;
  return found;
}

std::string ResolvePath(std::string_view path) {
  bool complete = false;
  return Walk(path, &complete);
}

std::string AsWrittenPath(std::string_view path) {
  // Most paths are written so already: no '\\', no doubled or trailing '/'.
  const bool plain = !path.empty() && path.back() != '/' &&
                     path.find('\\') == std::string_view::npos &&
                     path.find("//") == std::string_view::npos;
  if (plain) return std::string(path);
  return Joined(IsAbsolute(path), SplitComponents(path));
}

File OpenResolved(std::string_view path, int flags, std::string* opened_path) {
  std::string tried = AsWrittenPath(path);
  File file = File::Open(NativePath(tried), flags);
  // Anything but a missing name is the file's own answer.
  const int error = errno;
  if (!file.is_open() && (error == ENOENT || error == ENOTDIR)) {
    std::string resolved = ResolvePath(path);
    if (resolved != tried) {
      file = File::Open(NativePath(resolved), flags);
      tried = std::move(resolved);
    } else {
      errno = error;
    }
  }
  if (opened_path) *opened_path = std::move(tried);
  return file;
}

std::string CurrentFolder(std::string* refusal) {
  std::vector<char> buf(4096);
  if (getcwd(buf.data(), buf.size()) == nullptr) return ".";
  if (refusal != nullptr) refusal->clear();
  if (auto held = ProgramPathOf(buf.data(), refusal)) return *held;
  return ProgramPath(buf.data());
}

}  // namespace skx::os
