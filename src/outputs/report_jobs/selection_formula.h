// The record selection formula of a report job: the engine's condition that
// restricts the report to the job's level. It carries only ids and start
// numbers the program made (and the category's type and gender letters).
#pragma once

#include <string>

#include "outputs/report_queue/output_job.h"

namespace skx::outputs {

inline constexpr size_t SELECTION_FORMULA_SIZE = 256;

// What a formula depends on beyond the job.
struct FormulaFacts {
  char teamCompetitionType = ' ';  // of the loaded event's team competition
  char categoryType = ' ';         // of the job's category
  char categoryGender = ' ';
  int startNumber = -1;  // the entry chosen for 128-132; -1 when the choice was cancelled
};

// The formula of the job's report index (at most 255 characters); empty for
// reports that select no rows themselves. Segment-level reports without a
// formula of their own are held to their segment.
std::string SelectionFormulaFor(const OutputJob& job, const FormulaFacts& facts);

// True for the reports that ask for one entry of the segment (128-132).
bool AsksForParticipant(int report);

}  // namespace skx::outputs
