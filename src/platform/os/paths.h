// Paths of files and folders. The program holds paths as Windows-1252 texts
// like all its other texts; the file system takes UTF-8. Every function here
// (and every other function of this folder taking a path) takes and returns
// program text and converts where it meets the system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace skx::os {

// The file system's spelling of a program path, and back. ProgramPath
// converts as every text is converted, so a name with a letter the program
// cannot hold comes back as another name ("dł" as "dl"): a name from outside
// (an argument, a folder the system gives, a chooser's answer, a folder
// listing) goes through ProgramPathOf instead.
std::string NativePath(std::string_view path);
std::string ProgramPath(std::string_view native);

// The program path of a file or folder name as the system spells it, when
// the program can hold it exactly: its program path leads back to the same
// bytes. A letter Windows-1252 lacks ("ł"), a letter with a separate accent
// mark or bytes that are no UTF-8 would make it another name, so it is
// refused: nothing, and *refusal (when given, program text like every
// message) says so, naming it exactly: a character the program lacks by its
// code point ("d<U+0142>"), a byte that is no UTF-8 by its value.
std::optional<std::string> ProgramPathOf(std::string_view native, std::string* refusal = nullptr);

// A text from outside (UTF-8) in program text as it was written: each
// character the program holds as itself, any other by its code point
// ("W<U+0142>odek"), a byte that is no UTF-8 by its value ("<0xE9>"), so a
// message that quotes it never shows a letter the writer did not write.
std::string TextAsWritten(std::string_view utf8);

// "a" + "/" + "b"; no doubled separator, an empty part leaves the other as is.
std::string JoinPath(std::string_view dir, std::string_view name);

// Finds an existing file or folder whose components match the given path
// without regard to case ("Data/EVT.DBF" finds "data/evt.dbf"). '\' counts as
// a separator too, since paths written on Windows reach us through INI files.
// Returns the spelling on disk, or nothing when some component is missing.
std::optional<std::string> FindExistingPath(std::string_view path);

// The path to use for a file that may or may not exist: every leading
// component that exists takes its spelling on disk, the rest keeps the given
// spelling, so a new file is created as the program names it.
std::string ResolvePath(std::string_view path);

// A path as the functions here read it, without asking the file system:
// '\\' taken as '/', doubled and trailing separators dropped. A path that
// exists so is its own spelling on disk.
std::string AsWrittenPath(std::string_view path);

// Opens a file by its program path with the flags of open(2), as
// ResolvePath finds it; a path that exists as written (as most do) takes a
// single query. *opened_path gets the program path opened, or last tried
// when the file cannot be opened (errno says why).
File OpenResolved(std::string_view path, int flags, std::string* opened_path);

// The current folder of the process, as program text. A folder whose name
// the program cannot hold gives its refusal (ProgramPathOf) in *refusal,
// and the nearest spelling as the result: the doors that start a run
// (the program's start, every tool's options) check it, so nothing later
// works in a folder other than the one it was started in.
std::string CurrentFolder(std::string* refusal = nullptr);

}  // namespace skx::os
