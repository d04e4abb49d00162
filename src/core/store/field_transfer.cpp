/*
 * Routes one member by mode, '<' and '>' to the table conversion, 'X' and 'Y' to the attribute
 * conversion. A table transfer that finds no field calls ReportMissingField, which counts the miss
 * for its thread and, unless a QuietMissingFields object is alive there, logs it and calls the
 * hook.
 */
#include "core/store/field_transfer.h"

#include <atomic>

#include "core/log/log.h"
#include "core/store/field_transfer_table.h"
#include "core/store/field_transfer_xml.h"

namespace skx::store {

namespace {
std::atomic<MissingFieldHook> missingFieldHook{nullptr};
thread_local uint64_t missingFieldReports = 0;
// A depth, not a flag: with nested QuietMissingFields objects the thread stays quiet until the
// last is gone.
thread_local int quietDepth = 0;
}  // namespace

QuietMissingFields::QuietMissingFields() { ++quietDepth; }
QuietMissingFields::~QuietMissingFields() { --quietDepth; }

void SetMissingFieldHook(MissingFieldHook hook) { missingFieldHook.store(hook); }

uint64_t MissingFieldReports() { return missingFieldReports; }

void ReportMissingField(const char* name) {
  // Counted before the quiet check, so MissingFieldReports also grows for misses that are not
  // logged.
  ++missingFieldReports;
  if (quietDepth > 0) return;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "DB Error: Field %s not found", name);
  // Posted, never sent: the output server thread transfers fields too and
  // must not wait on the question the main window asks.
  if (MissingFieldHook hook = missingFieldHook.load()) hook(name);
}

// The accessors' modes '/' and '=' end in the default branch: nothing moves and 0 comes back.
int32_t TransferField(void* member, FieldTypeCode code, char mode, TransferHandle handle,
                      const char* name, size_t capacity) {
  if (member == nullptr || name == nullptr) return 0;
  switch (mode) {
    case ACCESS_READ:
    case ACCESS_WRITE:
      if (handle.table == nullptr) return 0;
      return TransferTableField(member, code, mode == ACCESS_WRITE, *handle.table, name, capacity);
    case XFER_TO_XML:
      if (handle.element == nullptr) return 0;
      WriteXmlAttribute(member, code, *handle.element, name, capacity);
      return 0;
    case XFER_FROM_XML:
      if (handle.element == nullptr) return 0;
      ReadXmlAttribute(member, code, *handle.element, name, capacity);
      return 0;
    default:
      return 0;
  }
}

}  // namespace skx::store
