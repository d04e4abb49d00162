/*
 * Builds damaged DBF and CDX pairs in memory for the mutation test. The constructor loads the
 * reference tables and sorts their index pages into leaves and interior nodes; Make picks a table,
 * copies its bytes and lets Damage apply one kind of damage to the copy. The page lists describe
 * the undamaged index, so Damage can aim at real headers, roots and nodes instead of hitting them
 * by luck. All choices come from one generator per mutant, so adding, removing or reordering a
 * draw changes the bytes a mutant number stands for.
 */
#include "xbase_mutants.h"

#include <filesystem>
#include <set>

#include "platform/os/paths.h"
#include "platform/xbase/cdx_index.h"
#include "support/file_bytes.h"

namespace skx::xbase::testing {
namespace {

constexpr uint32_t kPage = 512;

// The uint8_t casts keep bytes of 0x80 and up from sign-extending into the higher bits. Fewer than
// four bytes at the offset read as 0.
uint32_t U32(const std::string& b, size_t at) {
  if (at + 4 > b.size()) return 0;
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
         uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

// Writes the low bytes of value in little-endian order: 0x0107 with bytes = 2 gives 07 01. Bytes
// past the end are dropped, so the string never grows.
void Put(std::string& b, size_t at, uint64_t value, int bytes) {
  for (int i = 0; i < bytes && at + static_cast<size_t>(i) < b.size(); ++i)
    b[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
}

// Same bounds rule as Put, but high byte first, the order of the child pointers in interior pages.
void PutBigEndian(std::string& b, size_t at, uint32_t value) {
  for (int i = 0; i < 4 && at + static_cast<size_t>(i) < b.size(); ++i)
    b[at + static_cast<size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// The vector must not be empty, as its size is the divisor. The result refers into it, so a caller
// that passes a temporary has to copy the value within the same statement.
template <typename T>
const T& Pick(std::mt19937& rng, const std::vector<T>& from) {
  return from[rng() % from.size()];
}

// Expressions a damaged or hostile header may carry.
const std::vector<std::string> kExpressions = {
    "SUBSTR(UPPER(\"abc\"),300,1)=\"A\"",
    "REPLICATE(\"\",2000000000)",
    "REPLICATE(\"ab\",2000000000)",
    "NOSUCH(1)",
    "CHR(1e300)",
    "STR(1,1e10)",
    "VAL(\"9999999999999999999999999999\")",
    "SPACE(-5)+\"x\"",
    "PADR(\"x\",300)",
    "\"unterminated",
    "1 +",
    ".NOT.",
    std::string(300, '(') + "1" + std::string(300, ')'),
    std::string(400, 'A'),
    "RECNO()/0 > 1",
    "IIF(.T.,\"a\",1)",
    "DTOS(1)",
    "",
};

}  // namespace

Mutator::Mutator(const std::string& folder) {
  for (const char* name : {"CATS", "EMPTY", "EVENTS", "PEOPLE"}) {
    Source s;
    s.original.table = name;
    s.original.dbf = support::ReadFileBytes(folder + "/" + name + ".DBF");
    s.original.cdx = support::ReadFileBytes(folder + "/" + name + ".CDX");
    // Dropping a table with an empty half also keeps the modulos by dbf.size() and cdx.size() in
    // Damage from dividing by zero.
    if (s.original.dbf.empty() || s.original.cdx.empty()) continue;
    CdxIndex index;
    index.Open(os::NativePath(folder + "/" + name + ".CDX"), false);
    // Each tag takes two pages, its header and the expression text behind it. Both stay out of the
    // scan below, where a text page starting with two zero bytes would pass for an interior node.
    std::set<uint32_t> header_pages;
    for (const CdxTagInfo& tag : index.tags()) {
      s.headers.push_back(tag.header);
      s.roots.push_back(tag.root);
      header_pages.insert({tag.header, tag.header + kPage});
    }
    s.original.tag = index.tags().empty() ? "" : index.tags().front().spec.name;
    s.directory = U32(s.original.cdx, 0);
    const std::string& b = s.original.cdx;
    // Starts behind the two pages of the file's own header and stops before a partial last page,
    // so each listed offset has a full 512 bytes in the undamaged file. The direct cdx[page + ...]
    // accesses in Damage rely on that.
    for (uint32_t page = 2 * kPage; page + kPage <= b.size(); page += kPage) {
      if (header_pages.count(page)) continue;
      const uint32_t attributes = uint8_t(b[page]) | uint8_t(b[page + 1]) << 8;
      if (attributes > 3) continue;
      ((attributes & 2) ? s.leaves : s.interior).push_back(page);
    }
    tables_.push_back(std::move(s));
  }
}

std::vector<Mutant> Mutator::Originals() const {
  std::vector<Mutant> out;
  for (const Source& s : tables_) out.push_back(s.original);
  return out;
}

Mutant Mutator::Make(uint32_t seed, uint32_t n) const {
  // At least one table must be loaded, or the modulo below has no divisor. Seed 35 gives 35000105
  // for mutant 0 and 35000106 for mutant 1; seed 36 starts at 36000108, so neighbouring series
  // overlap only after a million mutants.
  std::mt19937 rng(seed * 1000003u + n);
  const Source& s = tables_[rng() % tables_.size()];
  Mutant m = s.original;
  Damage(s, rng, m);
  // Damage assigns what outright, so the prefix can only go on afterwards.
  m.what = "mutant " + std::to_string(n) + " (" + m.table + "): " + m.what;
  return m;
}

void Mutator::Damage(const Source& s, std::mt19937& rng, Mutant& m) const {
  std::string& dbf = m.dbf;
  std::string& cdx = m.cdx;
  const uint32_t pages = static_cast<uint32_t>(cdx.size() / kPage);
  // A page pointer of some kind the place does not want (or, now and then,
  // one it does).
  const auto any_page = [&]() -> uint32_t {
    switch (rng() % 9) {
      case 0:
        return Pick(rng, s.roots);
      case 1:
        return s.directory;
      case 2:
        return Pick(rng, s.headers);
      case 3:
        return s.leaves.empty() ? 0 : Pick(rng, s.leaves);
      case 4:
        return s.interior.empty() ? 0 : Pick(rng, s.interior);
      case 5:
        // At the end of the file or up to three pages beyond it.
        return static_cast<uint32_t>(cdx.size()) + kPage * (rng() % 4);
      case 6:
        // Inside the file, but 1 to 511 bytes off a page boundary.
        return (rng() % pages) * kPage + 1 + rng() % (kPage - 1);
      case 7:
        return 0xFFFFFFFFu;
      default:
        return static_cast<uint32_t>(rng());
    }
  };
  const auto node_page = [&]() {
    // The kind is drawn before the page, so a few interior pages are hit as often as many leaves.
    // An index without interior pages gives a leaf.
    const bool leaf = s.interior.empty() || rng() % 2;
    return leaf ? Pick(rng, s.leaves) : Pick(rng, s.interior);
  };
  // The default branch takes the last number, 13. A new case is reached only if this count grows
  // with it, which also reassigns the existing mutant numbers.
  const int kinds = 14;
  switch (rng() % kinds) {
    case 0: {
      const size_t size = rng() % dbf.size();
      dbf.resize(size);
      m.what = "DBF cut to " + std::to_string(size) + " bytes";
      break;
    }
    case 1: {
      size_t size = rng() % cdx.size();
      // Half of the cuts fall on a page boundary (1300 becomes 1024), leaving whole pages whose
      // pointers may lead past the end.
      if (rng() % 2) size -= size % kPage;
      cdx.resize(size);
      m.what = "CDX cut to " + std::to_string(size) + " bytes";
      break;
    }
    case 2: {
      static const std::vector<std::pair<size_t, int>> fields = {
          {0, 1}, {4, 4}, {8, 2}, {10, 2}, {28, 1}};
      const auto [at, bytes] = Pick(rng, fields);
      // The four-byte mask is spelled out because shifting 1u by 32 bits is undefined.
      const uint32_t old = U32(dbf, at) & (bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1);
      static const std::vector<int> deltas = {-33, -32, -1, 1, 32, 263, 0x7FFF};
      // A negative delta wraps in 64 bits and so subtracts, and Put keeps the low bytes: 0 with -1
      // writes FF FF to a two-byte field, while the message shows the full 64-bit number.
      const uint64_t value =
          rng() % 2 ? uint64_t(old) + static_cast<uint64_t>(Pick(rng, deltas)) : uint64_t(rng());
      Put(dbf, at, value, bytes);
      m.what = "DBF header byte " + std::to_string(at) + " := " + std::to_string(value);
      break;
    }
    case 3: {
      // The quotient counts the 32 bytes of the header proper too, hence the minus one below: a
      // length of 161 gives 5, so descriptors 0 to 3 at offsets 32 to 128.
      const size_t fields = (static_cast<uint8_t>(dbf[8]) | static_cast<uint8_t>(dbf[9]) << 8) / 32;
      const size_t at = 32 + 32 * (rng() % std::max<size_t>(1, fields - 1)) +
                        Pick(rng, std::vector<size_t>{0, 1, 10, 11, 16, 17});
      static const char kTypes[] = "CNFDLMX\r";  // and the closing NUL
      const uint8_t value = rng() % 3 ? static_cast<uint8_t>(rng())
                                      : static_cast<uint8_t>(kTypes[rng() % sizeof kTypes]);
      if (at < dbf.size()) dbf[at] = static_cast<char>(value);
      m.what = "DBF descriptor byte " + std::to_string(at) + " := " + std::to_string(value);
      break;
    }
    case 4: {
      const size_t at = Pick(rng, std::vector<size_t>{0, 4, 12});
      const uint32_t value = at == 12 ? rng() % 300 : any_page();
      Put(cdx, at, value, at == 12 ? 2 : 4);
      m.what = "CDX header byte " + std::to_string(at) + " := " + std::to_string(value);
      break;
    }
    case 5: {
      const uint32_t header = Pick(rng, s.headers);
      const size_t at = header + Pick(rng, std::vector<size_t>{0, 12, 14, 502});
      const uint32_t value = at == header ? any_page()
                             : at == header + 12
                                 ? Pick(rng, std::vector<uint32_t>{0, 1, 8, 9, 10, 240, 241, 65535})
                                 : rng() % 256;
      Put(cdx, at, value, at == header ? 4 : (at == header + 14 ? 1 : 2));
      m.what = "tag header byte " + std::to_string(at) + " := " + std::to_string(value);
      break;
    }
    case 6: {
      const uint32_t header = Pick(rng, s.headers);
      const std::string& text = Pick(rng, kExpressions);
      const bool filter = rng() % 2;
      std::string pool(kPage, '\0');
      // A filter follows the key's NUL in the same page, so the tag's present key is read back (up
      // to 100 characters, cut at the NUL by c_str) and kept in front: after a 4-character key the
      // filter starts at offset 5.
      const std::string key = filter ? std::string(cdx, header + kPage, 100).c_str() : text;
      pool.replace(0, std::min<size_t>(key.size(), kPage), key.substr(0, kPage));
      if (filter && key.size() + 1 < kPage)
        pool.replace(key.size() + 1, std::min(text.size(), kPage - key.size() - 1), text);
      if (rng() % 4 == 0) pool.assign(kPage, 'X');  // no terminator at all
      cdx.replace(header + kPage, kPage, pool);
      // Bit 0x08 marks a tag that has a filter; or-ing it in keeps the other option bits.
      if (filter) cdx[header + 14] = static_cast<char>(cdx[header + 14] | 0x08);
      m.what = std::string(filter ? "filter" : "key") + " of tag at " + std::to_string(header) +
               " := " + text.substr(0, 40);
      break;
    }
    case 7: {
      // Nothing is changed yet, so another kind can be drawn; the generator has moved on, so the
      // redraw differs.
      if (s.interior.empty()) return Damage(s, rng, m);
      const uint32_t page = Pick(rng, s.interior);
      const uint32_t count = uint8_t(cdx[page + 2]) | uint8_t(cdx[page + 3]) << 8;
      const uint32_t key_length = 8 + rng() % 2 * 2;  // a guess; the checks must not care
      // An entry is the key, a 4-byte record number and a 4-byte child pointer, starting at offset
      // 12. With an 8-byte key, entry 2 begins at 12 + 2 * 16 = 44 and its pointer at 56.
      const size_t at =
          page + 12 + (rng() % std::max<uint32_t>(count, 1)) * (key_length + 8) + key_length + 4;
      // One time in three the page becomes its own child, a loop for any descent through it.
      const uint32_t value = rng() % 3 == 0 ? page : any_page();
      PutBigEndian(cdx, at, value);
      m.what = "child pointer at " + std::to_string(at) + " := " + std::to_string(value);
      break;
    }
    case 8: {
      const uint32_t page = node_page();
      const size_t at = page + (rng() % 2 ? 4 : 8);
      // A page that is its own sibling makes a walk along the leaves endless unless the reader
      // notices.
      const uint32_t value = rng() % 3 == 0 ? page : (rng() % 2 ? Pick(rng, s.leaves) : any_page());
      Put(cdx, at, value, 4);
      m.what = "sibling pointer at " + std::to_string(at) + " := " + std::to_string(value);
      break;
    }
    case 9: {
      // Two tags (or a tag and the directory) on one page.
      if (s.headers.size() < 2) return Damage(s, rng, m);
      const size_t a = rng() % s.headers.size();
      // The step from a is 1 to size - 1, so b is always another tag: with 3 tags and a = 2, b is
      // 0 or 1.
      const size_t b = (a + 1 + rng() % (s.headers.size() - 1)) % s.headers.size();
      const uint32_t value = rng() % 2 ? s.roots[b] : node_page();
      Put(cdx, s.headers[a], value, 4);
      m.what = "root of tag at " + std::to_string(s.headers[a]) + " := " + std::to_string(value);
      break;
    }
    case 10: {
      const uint32_t page = node_page();
      // The first 24 bytes stay as they are, so the page keeps its attributes, count and siblings
      // and only what follows is wrong.
      const int flips = 1 + static_cast<int>(rng() % 8);
      for (int i = 0; i < flips; ++i)
        cdx[page + 24 + rng() % (kPage - 24)] = static_cast<char>(rng());
      m.what = std::to_string(flips) + " key bytes of page " + std::to_string(page);
      break;
    }
    case 11: {
      const uint32_t page = node_page();
      const size_t at = page + Pick(rng, std::vector<size_t>{0, 2, 12, 14, 18, 19, 20, 21, 22, 23});
      // Half the values stay below 40, near plausible counts and widths. A one-byte write keeps
      // the low byte, so 300 is stored as 44.
      const uint32_t value = rng() % 2 ? rng() % 0x10000 : rng() % 40;
      Put(cdx, at, value, 1 + static_cast<int>(rng() % 2));
      m.what = "page field at " + std::to_string(at) + " := " + std::to_string(value);
      break;
    }
    case 12: {
      const int flips = 1 + static_cast<int>(rng() % 16);
      for (int i = 0; i < flips; ++i) cdx[rng() % cdx.size()] = static_cast<char>(rng());
      m.what = std::to_string(flips) + " random CDX bytes";
      break;
    }
    default: {
      const int flips = 1 + static_cast<int>(rng() % 16);
      for (int i = 0; i < flips; ++i) dbf[rng() % dbf.size()] = static_cast<char>(rng());
      m.what = std::to_string(flips) + " random DBF bytes";
      break;
    }
  }
}

}  // namespace skx::xbase::testing
