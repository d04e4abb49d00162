// A timing log or BackupOut file read whole and checked before any line of
// it is replayed, so that a damaged file changes no mark. Its lines are
// timing-log entries "T:<time> <kind>:<text>" or bare lines of the judges'
// system, each ended by its line end; empty lines stand between entries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skx::run {

struct ReplayFile {
  // The judges' lines to replay, in order; in the state lines of a
  // BackupOut file (kind 'X') an element code comes without the program's
  // verification marks, which files of earlier versions carried.
  std::vector<std::string> lines;
  // By element, the code a state line "XC" gives as the program held it,
  // marks included (an empty text where the file states none).
  std::vector<std::string> statedCodes;
  // The first bad line of a file that is refused (counted from 1), 0 for a
  // sound file, and what is wrong with it ("is not a line of ...").
  int badLine = 0;
  std::string fault;
};

// Refused: a line that is neither an empty line nor a judges' line (bare or
// in a well-formed entry of kind 'R', 'S' or 'X'), and a file that ends
// before the performance's end - inside a line, or inside the lines of an
// element of a BackupOut file (its code, info and time lines and "V1").
ReplayFile ReadReplayFile(std::string_view bytes);

}  // namespace skx::run
