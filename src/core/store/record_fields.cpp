/*
 * Expands a record mapping into a flat list of concrete field names and element offsets, and pairs
 * that list with field positions in one table. Both public functions go through the same
 * per-thread entry, which fills its field list on first use. The positions run parallel to the
 * fields, so index i means the same field in both spans. They are looked up again when the table's
 * serial differs from the one remembered.
 */
#include "core/store/record_fields.h"

#include <unordered_map>
#include <vector>

#include "core/store/record_mappings.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

struct ThreadFields {
  std::vector<MappedField> fields;
  uint64_t tableSerial = 0;  // the table the positions belong to; 0 for none yet
  std::vector<int> positions;
};

std::vector<MappedField> WriteOutFields(const RecordMapping& mapping) {
  std::vector<MappedField> fields;
  for (const MemberMap& map : mapping.Maps()) {
    const bool judgesOut = map.kind == MapKind::JudgesOutList;
    // A judges-out list of 22 numbers yields 23 entries: this nameless one for the whole list,
    // then one for each number.
    if (judgesOut) fields.push_back({&map, map.offset, {}, MappedFieldUse::JudgesOutTable});
    const int firstCount = map.dims[0].stored > 0 ? map.dims[0].stored : 1;
    const int secondCount = map.dims[1].stored > 0 ? map.dims[1].stored : 1;
    for (int i = 0; i < firstCount; ++i) {
      for (int k = 0; k < secondCount; ++k) {
        std::string name = MapFieldName(map, i, k);
        if (name.empty()) continue;  // an index that lives only in memory
        fields.push_back({&map, static_cast<uint32_t>(MapElementOffset(map, i, k)), std::move(name),
                          judgesOut ? MappedFieldUse::JudgesOutXml : MappedFieldUse::Always});
      }
    }
  }
  return fields;
}

// Each thread keeps its own lists, so transfers on different threads never
// share one.
ThreadFields& FieldsOfThread(const RecordMapping& mapping) {
  thread_local std::unordered_map<const RecordMapping*, ThreadFields> byMapping;
  // An unordered_map keeps its elements in place when it rehashes, so spans returned for one
  // mapping survive the first use of another.
  ThreadFields& entry = byMapping[&mapping];
  if (entry.fields.empty() && mapping.mapCount > 0) entry.fields = WriteOutFields(mapping);
  return entry;
}

}  // namespace

std::span<const MappedField> MappedFields(const RecordMapping& mapping) {
  return FieldsOfThread(mapping).fields;
}

std::span<const int> MappedFieldPositions(const RecordMapping& mapping, const xbase::Table& table) {
  ThreadFields& entry = FieldsOfThread(mapping);
  if (entry.tableSerial != table.Serial()) {
    // This overwrites the list behind a span returned earlier for the same mapping.
    entry.positions.clear();
    for (const MappedField& field : entry.fields) {
      entry.positions.push_back(
          field.use == MappedFieldUse::Always ? table.Layout().FindField(field.name) : -1);
    }
    entry.tableSerial = table.Serial();
  }
  return entry.positions;
}

}  // namespace skx::store
