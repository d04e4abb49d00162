// The text files of entries for other tools: a category's entries ("*.SEQ")
// and a segment's start list with standings ("*.TXT"). Lines end with CR LF;
// texts are written as the program holds them (Windows-1252).
#pragma once

#include <cstdint>
#include <string>

namespace skx::store {
struct ParRecord;
struct PctRecord;
struct NatRecord;
}  // namespace skx::store

namespace skx::setup {

// "0007,03,Lukas GRUBER,AUT,L. GRUBER\r\n": entry and category ids with at
// least 4 and 2 digits, print name (30 characters at most), nation right in
// 3, print short name (20 at most).
std::string EntriesSeqLine(const store::ParRecord& entry, const store::PctRecord& person);

// One start-list line of the loaded entry at row n: event, category, place,
// print name, nation right in 5, nation name, club and partner club names.
std::string StartListLine(int row);

// Asks for the category and the file, writes the category's entries in
// PAR_ID order and reopens the tables. 0; -1 when nothing was chosen or the
// file cannot be created.
int32_t ExportEntriesSeq();

// Asks for the segment and the file, and writes its active and
// final-not-reached entries in the order of the category result. 0 (also
// when the segment cannot be loaded); -1 when nothing was chosen or the file
// cannot be created.
int32_t ExportStartListText();

}  // namespace skx::setup
