/*
 * Sets the starting values of entry and performance records and touches no members but those it
 * assigns.
 */
#include "scoring/segment/record_init.h"

#include "core/block/live_score_record.h"
#include "core/util/competition_counts.h"

namespace skx::scoring {

store::ParRecord* InitParRecord(store::ParRecord* entry) {
  entry->PAR_STAT = 'A';
  entry->PAR_TPOINT = 0;
  entry->PAR_TPLACE = 0;
  entry->PAR_INDEX = 0;
  entry->GroupPlace = 0;
  entry->GroupIndex = 0;
  for (int slot = 0; slot < 6; ++slot) {
    entry->PAR_POINTn[slot] = 0;
    entry->PAR_PLACEn[slot] = 0;
    entry->PAR_INDEXn[slot] = 0;
    entry->PAR_IPLACn[slot] = 0;
    entry->PAR_IINDXn[slot] = 0;
    entry->PAR_STATn[slot] = 'M';
  }
  return entry;
}

store::PrfRecord* InitPrfRecord(store::PrfRecord* performance) {
  // The empty values are not zero, so a cleared record is not yet an empty one. LoadPerformances
  // clears the record first and calls this afterwards; the other order would wipe the values out
  // again.
  for (auto& element : performance->PRF_EnnJnn) {
    for (int judge = 0; judge < JUDGE_SLOTS; ++judge) element[judge] = block::GOE_EMPTY;
  }
  for (auto& component : performance->PRF_CnnJnn) {
    for (int judge = 0; judge < 16; ++judge) component[judge] = block::COMPONENT_EMPTY;
  }
  for (auto& deduction : performance->PRF_DnnJnn) {
    for (int16_t& vote : deduction) vote = block::JUDGE_DEDUCTION_EMPTY;
  }
  performance->PRF_STAT = 'M';
  performance->PRF_QUALIF = ' ';
  return performance;
}

}  // namespace skx::scoring
