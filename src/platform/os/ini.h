// INI files as the program's settings live in them: [sections] of key=value
// lines, read and written one key at a time.
//
// Reading rules: sections and keys match without regard to case; blanks
// around keys and values do not count; a value in matching double or single
// quotes loses them; lines starting with ';' are comments; of duplicate
// sections or keys the first one counts; lines before the first section
// belong to none. A write changes the one line it is about and keeps every
// other byte of the file. Lines end in CR LF, LF or a lone CR. Texts are
// Windows-1252 bytes, taken from and written to the file as they are; a file
// with a byte-order mark (UTF-8, UTF-16 LE or BE) is read in its encoding and
// written back in it. A file in another encoding (UTF-32, or UTF-16 without
// a mark), or one refused as other text files are, or UTF-16 holding half of
// a character (which a write of another line could not keep) is unreadable:
// it reads as missing, is never written, and is reported once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skx::os {

// The value of [section] key, or nothing when the file, section or key is missing.
std::optional<std::string> IniFind(std::string_view path, std::string_view section,
                                   std::string_view key);

// The value, or def when it is missing.
std::string IniReadString(std::string_view path, std::string_view section, std::string_view key,
                          std::string_view def);

// The value (or def) cut to capacity - 1 bytes and terminated in out; returns
// the number of bytes copied. A capacity of 0 writes nothing.
size_t IniReadString(std::string_view path, std::string_view section, std::string_view key,
                     std::string_view def, char* out, size_t capacity);

// The value of a key that names a file or folder, as IniFind and
// IniReadString give it; but a value whose letters the program's texts
// cannot hold as written (a UTF-8 file naming "/home/w\u0142/pdf") is never
// turned into another path: it counts as missing, and is reported once where
// unreadable files are, naming the file, the key and the name. A caller that
// must not take such a key for one that is not set (and write its default
// over the line, or use another folder) passes unusable: it is emptied, and
// for such a key says why, naming the key, the file and the name
// ("[General] BackupFolder in /w/QEVSkorix.INI: the name "/home/w<U+0142>"
// cannot be used: ..."), and IniReadPath gives an empty text, not def.
std::optional<std::string> IniFindPath(std::string_view path, std::string_view section,
                                       std::string_view key, std::string* unusable = nullptr);
std::string IniReadPath(std::string_view path, std::string_view section, std::string_view key,
                        std::string_view def, std::string* unusable = nullptr);
size_t IniReadPath(std::string_view path, std::string_view section, std::string_view key,
                   std::string_view def, char* out, size_t capacity);

// The leading decimal number of the value, sign included ("12abc" is 12,
// "abc" is 0); def when the key is missing or its value is empty.
int32_t IniReadInt(std::string_view path, std::string_view section, std::string_view key,
                   int32_t def);

// Sets [section] key to value. Only the key's line changes; a missing key
// is added at the end of its section, a missing section at the end of the
// file, a missing file is created. False when the file cannot be written, or
// when a name or the value holds a line break (or a section name a ']', a key
// a '=') that would turn into other lines or keys when read back.
[[nodiscard]] bool IniWriteString(std::string_view path, std::string_view section,
                                  std::string_view key, std::string_view value);

// As IniWriteString, for a value as written outside the program (UTF-8, as
// a command line gives it): a value whose letters the program's texts hold
// is written as the program text it is; one holding letters they lack keeps
// them, the file turning UTF-8 for it where it was Windows-1252, so that it
// reads back as that line of a UTF-8 file does: a name in it is refused by
// IniReadPath, a text takes the nearest letters. Bytes that are no UTF-8
// are written as the program would read them.
[[nodiscard]] bool IniWriteWritten(std::string_view path, std::string_view section,
                                   std::string_view key, std::string_view written);

// Removes the key's line; true when the key is gone afterwards.
[[nodiscard]] bool IniDeleteKey(std::string_view path, std::string_view section,
                                std::string_view key);

// Removes the section's header and all its lines; true when it is gone afterwards.
[[nodiscard]] bool IniDeleteSection(std::string_view path, std::string_view section);

// The key names of the section in file order, each once, spelled as in the file.
std::vector<std::string> IniListKeys(std::string_view path, std::string_view section);

// Where an unreadable INI file, or a path of one that cannot be used, is
// reported (once per path, or file and key, and run), in program text as
// every message. Standard error (in UTF-8) until the program's log sets its
// own; null restores that.
using IniProblemHook = void (*)(const std::string& text);
void SetIniProblemHook(IniProblemHook hook);

}  // namespace skx::os
