/*
 * Reads, checks and builds the header of a table file: a fixed prefix, a 32-byte descriptor for
 * each field, then a terminator byte. A reader takes the total length from the prefix with
 * AnnouncedHeaderLength, fetches that many bytes and hands them to ParseDbfHeader, as
 * DbfFileProblem does. RowsStartAtHeaderEnd then tests the boundary between header and rows. For
 * writing, BuildDbfHeader narrows lengths to bytes without checking them, so its field list must
 * be one that ValidFieldList accepts.
 */
#include "platform/xbase/dbf_header.h"

#include <fcntl.h>

#include <cctype>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

#include "platform/os/cp1252.h"
#include "platform/os/file.h"
#include "platform/os/paths.h"

namespace skx::xbase {

namespace {

constexpr int kDescriptorLength = 32;
constexpr int kBacklinkLength = 263;
constexpr char kTerminator = 0x0D;

// Numbers are put together byte by byte, low byte first, so neither alignment nor the machine's
// byte order matters: bytes 0x41 0x01 give 0x0141, which is 321.
uint16_t GetU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void PutU16(unsigned char* p, uint16_t v) {
  p[0] = static_cast<unsigned char>(v & 0xFF);
  p[1] = static_cast<unsigned char>(v >> 8);
}

// Field names and types are stored folded in ASCII only, as other xBase
// programs write them.
std::string Upper(std::string_view s) { return os::UpperAscii(s); }

}  // namespace

void PutU32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

uint32_t GetU32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Needs only the prefix, so a caller can size its buffer before reading the rest. 0 means failure:
// too few bytes, or a length without room for even the terminator after the prefix.
int AnnouncedHeaderLength(std::string_view prefix) {
  if (prefix.size() < kDbfPrefixLength) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(prefix.data());
  int hl = GetU16(p + 8);
  if (hl < kDbfPrefixLength + 1) return 0;
  return hl;
}

bool ParseDbfHeader(std::string_view bytes, DbfHeader* out, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  if (bytes.size() < kDbfPrefixLength + 1) return fail("file too short for a table header");
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  DbfHeader h;
  h.version = p[0];
  switch (h.version) {
    case 0x03:
    case 0x30:
    case 0x31:
    case 0x32:
    case 0x83:
    case 0xF5:
      break;
    default:
      return fail("unknown table version byte");
  }
  // A stored count of 0x80000000 or more turns negative in this cast and is refused below.
  h.record_count = static_cast<int32_t>(GetU32(p + kCountOffset));
  h.header_length = GetU16(p + 8);
  h.record_length = GetU16(p + 10);
  h.flags = p[kFlagsOffset];
  h.code_page = p[29];
  if (h.header_length > static_cast<int>(bytes.size()) || h.header_length < kDbfPrefixLength + 1)
    return fail("header length out of range");
  if (h.record_length < 1) return fail("record length out of range");
  if (h.record_count < 0) return fail("record count out of range");

  // Keeps each descriptor inside the header, whose length was checked above. With two fields and a
  // terminator, 65 bytes follow the prefix and 65 / 32 gives 2, so the loop runs out before it
  // meets the terminator; the test after the loop looks for it then.
  int max_fields = (h.header_length - kDbfPrefixLength) / kDescriptorLength;
  // Byte 0 of a row is its deletion flag, so the first field starts at 1.
  int offset = 1;
  bool terminated = false;
  for (int i = 0; i < max_fields; ++i) {
    const unsigned char* d = p + kDbfPrefixLength + i * kDescriptorLength;
    if (d[0] == kTerminator) {
      terminated = true;
      break;
    }
    FieldLayout f;
    // A name that fills all 11 bytes has no closing zero, so the scan is bounded.
    size_t name_len = strnlen(reinterpret_cast<const char*>(d), 11);
    f.name = Upper(std::string_view(reinterpret_cast<const char*>(d), name_len));
    f.type = os::ToUpperAscii(static_cast<char>(d[11]));
    f.length = d[16];
    if (f.type == kCharacterField) {
      // Long character fields keep the length's high byte in the decimals byte.
      f.length += 256 * d[17];
    } else if (f.type == kNumericField || f.type == kFloatField) {
      f.decimals = d[17];
    }
    if (f.length == 0) return fail("field of length 0");
    f.offset = offset;
    offset += f.length;
    h.layout.fields.push_back(std::move(f));
  }
  h.layout.IndexNames();
  if (!terminated) {
    // The terminator may sit exactly at the header's end.
    size_t at = kDbfPrefixLength + h.layout.fields.size() * kDescriptorLength;
    if (at >= bytes.size() || bytes[at] != kTerminator)
      return fail("field list without terminator");
  }
  if (h.layout.fields.empty()) return fail("table without fields");
  // The rows start where the header says; a length that disagrees with the
  // descriptors would read every row shifted. Writers end the descriptors
  // with the terminator (some add one byte more), Visual tables follow it
  // with their 263-byte backlink area.
  const int descriptors_end =
      kDbfPrefixLength + static_cast<int>(h.layout.fields.size()) * kDescriptorLength + 1;
  const bool visual = h.version >= kVersionVisual && h.version <= 0x32;
  // Bytes between the terminator and the announced end. It is -1 when the terminator lies just
  // past that end, which the test above lets through if the caller passed more bytes than the
  // header; such a header is refused here.
  const int slack = h.header_length - descriptors_end;
  if (slack != 0 && slack != 1 &&
      !(visual && (slack == kBacklinkLength || slack == kBacklinkLength + 1))) {
    if (error) {
      *error = "header length " + std::to_string(h.header_length) + " does not match its " +
               std::to_string(h.layout.fields.size()) + " fields (they take " +
               std::to_string(descriptors_end) +
               (visual ? " bytes, " + std::to_string(descriptors_end + kBacklinkLength) +
                             " with the backlink area)"
                       : " bytes)");
    }
    return false;
  }
  // After the loop the offset is the flag byte plus all field lengths: fields of 10 and 8 bytes
  // give 19.
  if (offset != h.record_length) {
    if (error) {
      *error = "record length " + std::to_string(h.record_length) +
               " does not match the sum of the fields, " + std::to_string(offset) +
               " with the deletion flag";
    }
    return false;
  }
  // The caller's header is assigned only after all checks have passed, so a failure leaves it
  // unchanged.
  h.layout.record_length = h.record_length;
  *out = std::move(h);
  return true;
}

// Looks at both sides of the boundary. If the header length were one byte too long, the byte
// before the boundary would be the first row's flag, so a flag there is refused. The byte after it
// must be a flag or the end-of-file mark; a negative first_flag means there is no such byte to
// judge.
bool RowsStartAtHeaderEnd(std::string_view bytes, const DbfHeader& header, int first_flag,
                          std::string* error) {
  const int hl = header.header_length;
  // A header length outside the given bytes yields a zero byte, which counts as no flag.
  const char before = hl >= 1 && static_cast<size_t>(hl) <= bytes.size() ? bytes[hl - 1] : '\0';
  const bool flag_before = before == kActiveFlag || before == kDeletedFlag;
  const bool flag_first = first_flag < 0 || first_flag == kActiveFlag ||
                          first_flag == kDeletedFlag ||
                          first_flag == static_cast<unsigned char>(kEndOfFile);
  if (!flag_before && flag_first) return true;
  if (error) {
    *error = "header length " + std::to_string(hl) +
             " does not lead to the first row: its rows would be read shifted";
  }
  return false;
}

bool ValidFieldList(const std::vector<FieldDef>& fields, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (fields.empty()) return fail("no fields");
  std::set<std::string> names;
  long record = 1;
  for (const FieldDef& f : fields) {
    std::string name = Upper(f.name);
    if (name.empty() || name.size() > 10)
      return fail("field name \"" + f.name + "\" must have 1 to 10 characters");
    if (!std::isalpha(static_cast<unsigned char>(name[0])))
      return fail("field name \"" + f.name + "\" must start with a letter");
    for (char c : name) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
        return fail("field name \"" + f.name +
                    "\" holds a character other than letters, digits and _");
    }
    // Names are compared after folding, so "Name" and "NAME" clash.
    if (!names.insert(name).second) return fail("field name \"" + f.name + "\" appears twice");
    char type = os::ToUpperAscii(f.type);
    switch (type) {
      case kCharacterField:
        // One byte below the 16-bit limit, because the deletion flag takes the other byte of the
        // record.
        if (f.length < 1 || f.length > 65535 - 1)
          return fail("field " + name + ": character length out of range");
        break;
      case kNumericField:
      case kFloatField:
        if (f.length < 1 || f.length > 20)
          return fail("field " + name + ": numeric width must be 1 to 20");
        // Decimals need a point and a digit before it: width 5 allows up to 3 decimals, and width
        // 2 allows none.
        if (f.decimals < 0 || (f.decimals > 0 && f.decimals > f.length - 2))
          return fail("field " + name + ": decimals do not fit the width");
        break;
      case kDateField:
        if (f.length != 8) return fail("field " + name + ": a date has length 8");
        break;
      case kLogicalField:
        if (f.length != 1) return fail("field " + name + ": a logical field has length 1");
        break;
      default:
        return fail("field " + name + ": type must be C, N, F, D or L");
    }
    record += f.length;
  }
  // Record and header lengths are each stored in 16 bits; a larger sum would be cut off when the
  // header is built.
  if (record > 65535) return fail("record longer than 65535 bytes");
  if (kDbfPrefixLength + static_cast<long>(fields.size()) * kDescriptorLength + 1 > 65535)
    return fail("too many fields for one header");
  return true;
}

std::string BuildDbfHeader(const std::vector<FieldDef>& fields, uint8_t flags) {
  size_t hl = kDbfPrefixLength + fields.size() * kDescriptorLength + 1;
  // The buffer starts as zeros, so bytes not set below stay zero and short names are zero-padded.
  std::string bytes(hl, '\0');
  auto* p = reinterpret_cast<unsigned char*>(bytes.data());
  int rl = 1;
  for (const FieldDef& f : fields) rl += f.length;
  p[0] = kVersionNoMemo;
  PutUpdateDate(kVersionNoMemo, p + 1);
  PutU32(p + kCountOffset, 0);
  PutU16(p + 8, static_cast<uint16_t>(hl));
  PutU16(p + 10, static_cast<uint16_t>(rl));
  p[kFlagsOffset] = flags;
  p[29] = kCodePage1252;
  for (size_t i = 0; i < fields.size(); ++i) {
    const FieldDef& f = fields[i];
    unsigned char* d = p + kDbfPrefixLength + i * kDescriptorLength;
    std::string name = Upper(f.name);
    // At most 10 bytes are copied, which leaves the eleventh as the closing zero.
    std::memcpy(d, name.data(), name.size() < 10 ? name.size() : 10);
    char type = os::ToUpperAscii(f.type);
    d[11] = static_cast<unsigned char>(type);
    // A character length of 300 is stored as 44 here and 1 in the next byte, which ParseDbfHeader
    // joins again as 44 + 256.
    d[16] = static_cast<unsigned char>(f.length & 0xFF);
    if (type == kCharacterField) {
      d[17] = static_cast<unsigned char>(f.length >> 8);
    } else if (type == kNumericField || type == kFloatField) {
      d[17] = static_cast<unsigned char>(f.decimals);
    }
  }
  p[hl - 1] = kTerminator;
  return bytes;
}

// Writes year, month and day as one byte each, in local time. For 2025 the year byte is 125, or 25
// for versions 0x30 to 0x32, which take it modulo 100.
void PutUpdateDate(uint8_t version, unsigned char* bytes3) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  int year = tm.tm_year;  // years since 1900
  if (version >= 0x30 && version <= 0x32) year %= 100;
  bytes3[0] = static_cast<unsigned char>(year & 0xFF);
  bytes3[1] = static_cast<unsigned char>(tm.tm_mon + 1);
  bytes3[2] = static_cast<unsigned char>(tm.tm_mday);
}

// Returns an empty string when the header parses, otherwise the reason. The rows themselves are
// not examined.
std::string DbfFileProblem(const std::string& path) {
  const os::File file = os::File::Open(os::NativePath(path), O_RDONLY);
  if (!file.is_open()) return "the file cannot be read";
  std::string bytes(kDbfPrefixLength, '\0');
  if (!file.ReadExactAt(0, bytes.data(), bytes.size())) return "file too short for a table header";
  const int hl = AnnouncedHeaderLength(bytes);
  if (hl == 0) return "header length out of range";
  bytes.resize(static_cast<size_t>(hl));
  // Reads again from offset 0, because ParseDbfHeader expects the prefix and the descriptors in
  // one block.
  if (!file.ReadExactAt(0, bytes.data(), bytes.size())) return "the header is longer than the file";
  DbfHeader header;
  std::string why;
  return ParseDbfHeader(bytes, &header, &why) ? std::string() : why;
}

}  // namespace skx::xbase
