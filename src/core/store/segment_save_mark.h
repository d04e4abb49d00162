// The rows one segment save writes, and the mark that makes the save whole
// when the program stops half way through it.
//
// Before its first write a save puts its rows into the mark, a file of the
// working folder (never of the data folder, which other xBase programs
// share); once every table it wrote is flushed it takes the mark away. An
// open of the data folder that finds the mark (the program stopped between
// the two) writes the rows again, so that performances and entries never
// stay half old and half new.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/store/records.h"

namespace skx::store {

struct SegmentSaveRows {
  std::vector<ParRecord> entries;
  // Written when the save has a segment; new ones carry the id they get
  // (appended when no row has it yet), the others are written by their id.
  bool with_performances = false;
  std::vector<PrfRecord> performances;
  std::vector<uint8_t> new_performance;  // beside performances, 1 for a new one
  ScpRecord segment{};
  std::vector<PatRecord> nation_teams;  // written when not empty
  bool with_nation_teams = false;
  std::vector<CteRecord> team_entries;
  bool with_team_entries = false;
};

// The writes of a save through the accessors (each sends its change
// record). 0; -1 when a needed tag is missing (what was written before
// stays written) or a new performance row cannot be appended.
[[nodiscard]] int32_t WriteSegmentSaveRows(SegmentSaveRows& rows);

// The mark of the working folder (WorkingFolder).
std::string SegmentSaveMarkPath();
// Puts the rows into the mark for this data folder (DataFolder), replacing
// it whole or not at all. False when it cannot be written.
[[nodiscard]] bool WriteSegmentSaveMark(const SegmentSaveRows& rows);
void ClearSegmentSaveMark();

// Called once the tables are open: a mark left for this data folder is
// written again and flushed, logged, and taken away (also when its rows
// cannot be written: that is logged as an error). 0 when there was none or
// the save is complete now; -1 otherwise.
int32_t CompleteInterruptedSegmentSave();

}  // namespace skx::store
