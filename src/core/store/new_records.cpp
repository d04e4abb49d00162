/*
 * Sets a segment record's starting values that are not zero, and offers one shared read-only
 * record holding them.
 */
#include "core/store/new_records.h"

#include <memory>

namespace skx::store {
namespace {

constexpr int16_t kFullPercent = 100;
constexpr int16_t kFullTenths = 10;
constexpr int16_t kNoMajority = -1;

}  // namespace

ScpRecord* StartScpRecord(ScpRecord* segment) {
  segment->SCP_FACTOR = kFullPercent;
  segment->SCP_CRFRGN = kFullTenths;
  segment->SCP_ELFRH2 = kFullTenths;
  segment->SCP_ELBVF2 = kFullPercent;
  for (int16_t& majority : segment->SCP_DEMJnn) majority = kNoMajority;
  return segment;
}

const ScpRecord& NewScpRecord() {
  // Built at the first call, once even when several threads arrive together; later callers get the
  // same record.
  static const std::unique_ptr<ScpRecord> segment = [] {
    auto cleared = std::make_unique<ScpRecord>();
    StartScpRecord(cleared.get());
    return cleared;
  }();
  return *segment;
}

}  // namespace skx::store
