// The initial download of the Games' data system: ODF messages of
// participants (DT_PARTIC), couples and teams (DT_PARTIC_TEAMS) and the
// schedule (DT_SCHEDULE). Participants become or update persons, couples and
// synchronized teams; schedule units set the date, start and status of their
// segments' time-schedule rows. [General] Brenvolda 1 lets the import add
// rows that match nothing; 0 (the default) only updates, and a row that
// matches nothing is logged and skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "exchange/import/import_command.h"

namespace skx::ui {
struct Window;
}

namespace skx::exchange {

// The segment a schedule unit's code names.
struct UnitSegment {
  int32_t segmentId = -1;
  int32_t categoryId = -1;
  int32_t eventId = -1;
  std::string text;  // "category - segment"
};

// What a unit code names: the category kind and the segment number; false
// for a code of no known kind. Blank gender and type are ' '.
struct UnitKind {
  char gender = ' ';
  char categoryType = ' ';
  int32_t teamCompetitionId = 0;
  int32_t segmentNumber = -1;
};
bool UnitCodeKind(const std::string& code, UnitKind& kind);

// The first category in CAT_ID order of that kind, then its first segment
// in SCP_ID order with that number. The SCP_ID, -1 when none (unit empty).
int32_t FindSegmentByCategoryKind(UnitSegment& unit, const UnitKind& kind);

// Answers "Re-calculate time schedule?" after a schedule import.
using RecalculateQuestion = std::function<bool()>;

// Imports the file (a program path) when its DocumentType is the expected
// one; function "CMP" takes the athletes of a DT_PARTIC message, "JDG" its
// officials.
ImportOutcome ImportOdfPath(const char* path, const char* documentType, const char* function,
                            const RecalculateQuestion& recalculate);

// The menu commands: asks for the file (remembered folder "XMLImport") and
// imports it. 0 when a file was processed (also a refused one), -1 when no
// file was chosen or it cannot be read.
int32_t ImportOdfInitialDownload(ui::Window* owner, const char* documentType, const char* function);

}  // namespace skx::exchange
