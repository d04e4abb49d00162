#include "core/store/natural_key_stores.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/mappers.h"
#include "core/store/records.h"
#include "core/store/sync_link.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

// The value as the key of the field holds it: padded with blanks or cut to
// the field's width. A partial key would match the first longer key.
std::string FullWidth(xbase::Table* table, const char* field, const std::string& value) {
  xbase::Field* f = table->FieldByName(field);
  size_t width = f != nullptr ? static_cast<size_t>(f->Length()) : value.size();
  std::string key = value.substr(0, width);
  key.resize(width, ' ');
  return key;
}

std::string Letter(char c) { return std::string(1, c == '\0' ? ' ' : c); }

std::string Number8(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof(text), "%8d", value);
  return text;
}

// Appends a blank row that carries the next id; it becomes the current row.
// False when the row could not be written.
bool AppendWithId(xbase::Table* table, const char* idField, int32_t id) {
  if (table->AppendBlank() != xbase::kOk) return false;
  if (xbase::Field* field = table->FieldByName(idField)) field->AssignInt(id);
  return table->Flush() == xbase::kOk;
}

// Steps 2 to 5 of every natural-key store, after the seek: a missing row is
// appended with the next id (writes only); a write takes the row's id (the
// first member of every record) and sends what differs from the row.
template <typename R>
int32_t StoreAfterSeek(char mode, R* record, xbase::Table* table, bool found, const char* code,
                       const char* idField, int32_t (*lastId)(),
                       int32_t (*mapper)(char, R*, TransferHandle)) {
  if (!found && mode == ACCESS_WRITE && !AppendWithId(table, idField, lastId() + 1)) return -1;
  if (mode == ACCESS_WRITE) {
    auto stored = std::make_unique<R>();
    mapper(ACCESS_READ, stored.get(), table);
    std::memcpy(record, stored.get(), sizeof(int32_t));
    QueueChangeRecord(code, record, stored.get());
  }
  mapper(mode, record, table);
  if (mode == ACCESS_WRITE && table->Flush() != xbase::kOk) return -1;
  return 0;
}

}  // namespace

int32_t StoreDgrByName(char mode, DgrRecord* record) {
  xbase::Table* table = DgrTable;
  if (table == nullptr) return 0;
  std::string key = FullWidth(table, "DGR_NAME", record->DGR_NAME);
  bool found =
      SeekByTagKey(table, "DGR_NAME", "DGR_NAME", "=", key.c_str(), nullptr, nullptr, nullptr) == 0;
  return StoreAfterSeek(mode, record, table, found, "DGR", "DGR_ID", LastDgrId, TransferDgrFields);
}

int32_t StoreNatByCode(char mode, NatRecord* record) {
  xbase::Table* table = NatTable;
  if (table == nullptr) return 0;
  std::string key = FullWidth(table, "NAT_QEV", record->NAT_QEV);
  bool found =
      SeekByTagKey(table, "NAT_QEV", "NAT_QEV", "=", key.c_str(), nullptr, nullptr, nullptr) == 0;
  return StoreAfterSeek(mode, record, table, found, "NAT", "NAT_ID", LastNatId, TransferNatFields);
}

namespace {

// Seeks the element row of group, short name and calculation group.
bool SeekElement(xbase::Table* table, const ElmRecord& element) {
  std::string group = Letter(element.ELM_GROUP);
  std::string name = FullWidth(table, "ELM_SNAME", element.ELM_SNAME);
  std::string calc = Letter(element.ELM_CALCGR);
  return SeekByTagKey3(table, "ELM_GROUP", "ELM_GROUP", "=", group.c_str(), "ELM_SNAME", "=",
                       name.c_str(), "ELM_CALCGR", "=", calc.c_str()) == 0;
}

}  // namespace

int32_t StoreElmByCode(char mode, ElmRecord* record) {
  xbase::Table* table = ElmTable;
  if (table == nullptr) return 0;
  bool found = SeekElement(table, *record);
  return StoreAfterSeek(mode, record, table, found, "ELM", "ELM_ID", LastElmId, TransferElmFields);
}

int32_t StoreEllRow(const ElmRecord* element, EllRecord* record) {
  if (ElmTable == nullptr || EllTable == nullptr || !SeekElement(ElmTable, *element)) return -1;
  auto stored = std::make_unique<ElmRecord>();
  ElmAccess(-1, ACCESS_READ, stored.get());
  record->ELL_ELM_ID = stored->ELM_ID;
  std::string detail = FullWidth(EllTable, "ELL_DETAIL", record->ELL_DETAIL);
  std::string id = Number8(record->ELL_ELM_ID);
  bool found = SeekByTagKey(EllTable, "ELM_ID_DE", "ELL_DETAIL", "=", detail.c_str(), "ELL_ELM_ID",
                            "=", id.c_str()) == 0;
  return StoreAfterSeek(ACCESS_WRITE, record, EllTable, found, "ELL", "ELL_ID", LastEllId,
                        TransferEllFields);
}

int32_t StoreTtmByEntry(char mode, TtmRecord* record, int32_t entryId, int32_t segmentId) {
  xbase::Table* table = TtmTable;
  if (table == nullptr) return -1;
  std::string segment = Number8(segmentId);
  std::string entry = Number8(entryId);
  int32_t seek =
      SeekByTagKey(table, "PAR_ID", "SCP_ID", "=", segment.c_str(), "PAR_ID", "=", entry.c_str());
  bool found = seek == 0;
  if (!found && mode == ACCESS_READ) return -1;
  return StoreAfterSeek(mode, record, table, found, "TTM", "TTM_ID", LastTtmId, TransferTtmFields);
}

}  // namespace skx::store
