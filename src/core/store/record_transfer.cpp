#include "core/store/record_transfer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "core/store/field_transfer_table.h"
#include "core/store/record_fields.h"
#include "core/store/record_mappings.h"
#include "core/store/stored_text_notes.h"

namespace skx::store {

namespace {

constexpr size_t kJudgesOutFieldLength = 125;
// The database synchronisation writes this piece for a number it leaves unchanged.
constexpr char kUnchangedMark = 0x06;

// The judges-out numbers of a segment live in one text field as decimal
// integers separated by commas.
void WriteJudgesOut(const MemberMap& map, const char* record, TransferHandle handle) {
  std::string text;
  for (int i = 0; i < map.dims[0].stored; ++i) {
    int16_t value;
    std::memcpy(&value, record + MapElementOffset(map, i, 0), sizeof(value));
    std::string number = (i > 0 ? "," : "") + std::to_string(value);
    // Only whole numbers are stored: a number cut by the field's end would
    // read back as another value. Those that do not fit keep their value
    // in memory on the next read.
    if (text.size() + number.size() > kJudgesOutFieldLength) break;
    text += number;
  }
  char buffer[kJudgesOutFieldLength + 1];
  std::snprintf(buffer, sizeof(buffer), "%s", text.c_str());
  TransferField(buffer, 'S', ACCESS_WRITE, handle, "SCP_JOUT", sizeof(buffer));
}

void ReadJudgesOut(const MemberMap& map, char* record, TransferHandle handle) {
  char buffer[kJudgesOutFieldLength + 1] = "";
  if (TransferField(buffer, 'S', ACCESS_READ, handle, "SCP_JOUT", sizeof(buffer)) != 0) return;
  if (buffer[0] == '\0') return;
  const char* piece = buffer;
  for (int i = 0; i < map.dims[0].stored && piece != nullptr; ++i) {
    const char* comma = std::strchr(piece, ',');
    size_t length = comma != nullptr ? static_cast<size_t>(comma - piece) : std::strlen(piece);
    if (!(length == 1 && piece[0] == kUnchangedMark)) {
      std::string number(piece, length);
      auto value = static_cast<int16_t>(std::strtol(number.c_str(), nullptr, 10));
      std::memcpy(record + MapElementOffset(map, i, 0), &value, sizeof(value));
    }
    piece = comma != nullptr ? comma + 1 : nullptr;
  }
}

}  // namespace

int32_t TransferRecordFields(const RecordMapping& mapping, char mode, void* record,
                             TransferHandle handle) {
  char* base = static_cast<char*>(record);
  if (base == nullptr) return 0;
  const bool tableMode = mode == ACCESS_READ || mode == ACCESS_WRITE;
  if (tableMode) {
    if (handle.table == nullptr) return 0;
    xbase::Table& table = *handle.table;
    std::span<const MappedField> fields = MappedFields(mapping);
    std::span<const int> positions = MappedFieldPositions(mapping, table);
    for (size_t n = 0; n < fields.size(); ++n) {
      const MappedField& field = fields[n];
      const MemberMap& map = *field.map;
      if (field.use == MappedFieldUse::JudgesOutTable) {
        if (mode == ACCESS_WRITE) {
          WriteJudgesOut(map, base, handle);
        } else {
          ReadJudgesOut(map, base, handle);
        }
      } else if (field.use == MappedFieldUse::Always) {
        TransferTableFieldAt(base + field.offset, map.code, mode == ACCESS_WRITE, table,
                             positions[n], field.name.c_str(), map.capacity);
      }
    }
    return 0;
  }
  for (const MappedField& field : MappedFields(mapping)) {
    if (field.use == MappedFieldUse::JudgesOutTable) continue;
    // Texts read from a file are cut to their field's width here, and named
    // when cut or changed, so that an import can say what it stored.
    if (mode == XFER_FROM_XML && field.map->code == 'S' && handle.element != nullptr) {
      ReadNotedText(*handle.element, field.name.c_str(), mapping.code, field.name.c_str(),
                    base + field.offset, field.map->capacity);
      continue;
    }
    TransferField(base + field.offset, field.map->code, mode, handle, field.name.c_str(),
                  field.map->capacity);
  }
  return 0;
}

}  // namespace skx::store
