// Which member of a table record holds which field. A mapper is this list read
// in order: every entry names its field (or a numbered run of fields), the
// member's type code and where the member lies in the record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/store/field_numbering.h"

namespace skx::store {

struct MapDim {
  uint16_t stored;  // indexes 0 .. stored-1 are transferred (fewer than the array holds when its
                    // last ones are not stored)
  uint16_t stride;  // bytes from one index to the next
  Numbering numbering;
};

enum class MapKind : uint8_t {
  Field,          // one field per element
  JudgesOutList,  // the numbers live together in one text field; one attribute per number in XML
};

// One member, or a run of array elements, and its fields. In the pattern a run
// of '@' stands for the number of the first index and a run of '#' for the
// second, each written with as many digits as the run is long.
struct MemberMap {
  const char* pattern;
  char code;          // FieldTypeCode of the member
  uint32_t offset;    // of the member (element [0][0] for arrays) in the record
  uint16_t capacity;  // text members: bytes including the terminating zero
  MapDim dims[2];     // stored == 0: dimension not used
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
