// Small text-file helpers shared by the feeds, pages and logs. They keep no
// state between calls and may be used from any thread.
#pragma once

#include <cstddef>
#include <cstdio>

namespace skx {

// Copies the source text file piece by piece to the target, each piece written
// exactly as read. append 1 appends to the target (creating it), any other
// value rewrites it. 1, or 0 when either file cannot be opened.
int CopyTextFile(const char* sourcePath, const char* targetPath, int append);

// Writes text unchanged to the file opened with mode ("w", "a+" ...).
// 1, or 0 when the file cannot be opened.
int WriteTextFile(const char* text, const char* path, const char* mode);

// One write of raw bytes to an open file; *written receives the number of
// bytes written. 1 when all bytes were written, else 0.
int WriteFileRaw(std::FILE* file, const void* data, size_t count, size_t* written);

// Reads one line byte by byte: CR is skipped, LF ends the line, other bytes are
// kept until maximum characters are in target (target holds maximum + 1).
// *count receives the number kept. 0, or -1 when the file ended before LF.
int ReadFileLine(std::FILE* file, char* target, size_t maximum, size_t* count);

}  // namespace skx
