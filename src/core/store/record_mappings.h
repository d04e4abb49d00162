// Which member of a table record holds which field. A mapper is this list read
// in order: every entry names its field, the member's type code and where the
// member lies in the record, in the order of the members in the record. The
// lists are derived from the tables' column lists (core/store/tables).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/store/field_numbering.h"
#include "core/store/table_descriptions.h"

namespace skx::store {

struct MapDim {
  uint16_t stored = 0;  // indexes 0 .. stored-1 are transferred
  uint16_t stride = 0;  // bytes from one index to the next
  Numbering numbering = Numbering::Plain;
};

enum class MapKind : uint8_t {
  Field,          // one field per element
  JudgesOutList,  // the numbers live together in one text field; one attribute per number in XML
};

// One member and its field; for MapKind::JudgesOutList the array and its
// attributes. In the pattern a run of '@' stands for the number of the first
// index and a run of '#' for the second, each written with as many digits as
// the run is long.
struct MemberMap {
  char pattern[kFieldNameCapacity] = {};
  char code = 0;          // FieldTypeCode of the member
  uint32_t offset = 0;    // of the member (element [0][0] for arrays) in the record
  uint16_t capacity = 0;  // text members: bytes including the terminating zero
  MapDim dims[2] = {};    // stored == 0: dimension not used
  MapKind kind = MapKind::Field;
};

struct RecordMapping {
  const char* code;        // table code
  const char* recordName;  // "PrfRecord"
  size_t size;             // sizeof the record
  const MemberMap* maps;
  size_t mapCount;

  std::span<const MemberMap> Maps() const { return {maps, mapCount}; }
};

// The layouts of all records that hold table rows.
std::span<const RecordMapping> RecordMappings();

// The layout of the record of this table ("PRF"), or null.
const RecordMapping* FindRecordMapping(const char* code);

// The field name for the given indexes of a map, or an empty text when those
// indexes are not stored.
std::string MapFieldName(const MemberMap& map, int first, int second);

// Byte offset of element [first][second] of a map in its record.
inline size_t MapElementOffset(const MemberMap& map, int first, int second) {
  return map.offset + static_cast<size_t>(first) * map.dims[0].stride +
         static_cast<size_t>(second) * map.dims[1].stride;
}

}  // namespace skx::store
