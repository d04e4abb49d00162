// The header of a DBF file: the 32 leading bytes, the field descriptors and
// the terminator, read from any FoxPro-style table and written for ours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xbase/schema.h"

namespace skx::xbase {

inline constexpr int kDbfPrefixLength = 32;
inline constexpr uint8_t kVersionNoMemo = 0x03;
inline constexpr uint8_t kVersionVisual = 0x30;
inline constexpr uint8_t kFlagStructuralIndex = 0x01;
inline constexpr uint8_t kCodePage1252 = 0x03;
inline constexpr char kActiveFlag = ' ';
inline constexpr char kDeletedFlag = '*';
inline constexpr char kEndOfFile = 0x1A;

// A row appended and not yet written: deleted and blank, as an appender
// puts it in the file before its count takes it in. Its keys go in with its
// values, so no tag need hold it yet.
inline bool IsPendingRow(std::string_view row) {
  return !row.empty() && row[0] == kDeletedFlag && row.find_first_not_of(' ', 1) == row.npos;
}

// Where the fields of byte 0..11 and 28..29 sit.
inline constexpr int kCountOffset = 4;
inline constexpr int kFlagsOffset = 28;

struct DbfHeader {
  uint8_t version = kVersionNoMemo;
  int32_t record_count = 0;
  int header_length = 0;
  int record_length = 0;
  uint8_t flags = 0;
  uint8_t code_page = kCodePage1252;
  RecordLayout layout;
};

// Reads the first 32 bytes: the header length they announce (0 when they
// are not a DBF header we can read).
int AnnouncedHeaderLength(std::string_view prefix);

// Parses the whole header (header_length bytes). Returns false with a reason
// in *error for a file that is not a table we can read.
bool ParseDbfHeader(std::string_view bytes, DbfHeader* out, std::string* error);

// Whether the rows begin where the header's length says: a length one byte
// off passes ParseDbfHeader (writers end the field list with one or two
// bytes), but the byte before the rows is then a row's deletion flag, or
// the first row's flag (`first_flag`, -1 when not read) is a byte of data.
// False with the reason in *error.
bool RowsStartAtHeaderEnd(std::string_view bytes, const DbfHeader& header, int first_flag,
                          std::string* error);

// Checks a field list for a new table: names 1..10 characters of letters,
// digits and '_' starting with a letter, no two alike; types C, N, F, D, L
// with lengths they can hold; record and header within 64 KB.
bool ValidFieldList(const std::vector<FieldDef>& fields, std::string* error);

// The header of a new, empty version-0x03 table with these fields: 32 bytes,
// the descriptors, the 0x0D terminator (header length 32n + 33).
std::string BuildDbfHeader(const std::vector<FieldDef>& fields, uint8_t flags);

// Bytes 1..3 of the header for today's date (year - 1900, as 0x03 tables
// carry it; tables of version 0x30 and up carry the year mod 100).
void PutUpdateDate(uint8_t version, unsigned char* bytes3);

// Little-endian helpers.
void PutU32(unsigned char* p, uint32_t v);
uint32_t GetU32(const unsigned char* p);

// Why the file at `path` is no table the kit reads: its header's first
// fault as ParseDbfHeader names it, or that the file cannot be read; empty
// when the header is sound.
std::string DbfFileProblem(const std::string& path);

}  // namespace skx::xbase
