/*
 * Fills the element results of a performance in two passes under a named mutex. The first pass
 * classifies every element, and the jumps are then counted; the second decides the bonus and
 * computes the base value. The count has to be complete before the second pass, because which
 * jumps qualify can depend on the total.
 */
#include "scoring/calc/base_values_loop.h"

#include <memory>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/util/competition_counts.h"
#include "platform/os/ini.h"
#include "scoring/calc/base_value.h"
#include "scoring/calc/element_kind.h"

namespace skx::scoring {
namespace {

constexpr const char* kMutexName = "CalcBaseValueMutex";

std::unique_ptr<os::NamedMutex> BaseValueMutex;

// Ordinals count jumps from 1. In a free program with 6 jumps, jumps 4 to 6 qualify when
// inProgress is 0, but only 5 and 6 otherwise.
bool Qualifies(char segmentType, int ordinal, int total, char inProgress) {
  if (segmentType == 'S') {
    if (inProgress == 0 && total < 3) return ordinal == total;
    return ordinal == 3;
  }
  if (segmentType == 'F') {
    if (inProgress == 0 && total < 7) return ordinal > total - 3;
    return ordinal >= 5 && ordinal <= 7;
  }
  return false;
}

}  // namespace

// Repeated calls return the same object, which stays owned here; the pointer is invalid after
// CloseCalcBaseValueMutex.
os::NamedMutex* CreateCalcBaseValueMutex() {
  if (!BaseValueMutex) BaseValueMutex = std::make_unique<os::NamedMutex>(kMutexName);
  return BaseValueMutex.get();
}

int CloseCalcBaseValueMutex() {
  const int closed = BaseValueMutex ? 1 : 0;
  BaseValueMutex.reset();
  return closed;
}

void CalcBaseValues(store::PrfRecord* performance, char inProgress) {
  // Opening by name reaches the same mutex as the one made at start-up.
  os::NamedMutex mutex(kMutexName);
  // Declared after the mutex, so it is released before the mutex object is destroyed.
  os::NamedMutexLock hold(mutex);

  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  const int16_t dance = EffectiveDanceCode(segment, *performance);
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    performance->ElementKinds[i] =
        ClassifyElement(category.CAT_TYPE, segment.SCP_TYPE, performance->PRF_XNAEnn[i], dance);
  }

  int total = 0;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) total += IsJumpKind(performance->ElementKinds[i]);
  const bool everyJump = os::IniReadInt(IniFilePath, "GENERAL", "SecondHalfBonus1819", 1) == 0;
  const bool bonusCategory = category.CAT_TYPE == 'S' || category.CAT_TYPE == 'P';

  int ordinal = 0;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    const char kind = performance->ElementKinds[i];
    const bool jump = IsJumpKind(kind);
    // Jumps without a bonus are counted too, so the ordinal is the position among all jumps.
    if (jump) ++ordinal;
    const bool qualifies = everyJump || Qualifies(segment.SCP_TYPE, ordinal, total, inProgress);
    int16_t half = 100;
    performance->PRF_EnnWBP[i] = 0;
    // A factor of 10 tenths means no change and leaves the bonus mark at 0; 11 gives 110 percent.
    if (performance->PRF_EnnHLF[i] == 2 && segment.SCP_ELFRH2 != 10 && bonusCategory && jump &&
        qualifies) {
      performance->PRF_EnnWBP[i] = 1;
      half = static_cast<int16_t>(segment.SCP_ELFRH2 * 10);
    }
    performance->PRF_XBVEnn[i] =
        ElementBaseValue(category.CAT_TYPE, segment.SCP_TYPE, performance->PRF_XNAEnn[i], dance,
                         kind, half, DanceElementFactor(category, segment, kind));
    performance->PRF_EnnPNL[i] = 0;
    performance->PRF_EnnRES[i] = 0;
  }
}

}  // namespace skx::scoring
