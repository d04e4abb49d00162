// ui-tool lines that the feed's program tests share: the short program's
// first skater's elements and every judge's marks, written into the run
// window's live record as the judges' line would.
#pragma once

namespace osis_scripts {

inline constexpr const char* kFirstSkaterMarks = R"(live-elements 3A 3Lz+3T CCoSp4
live-judge 0 "1,2,0" "7.50,7.25,7.75"
live-judge 1 "2,1,1" "7.75,7.50,7.75"
live-judge 2 "1,1,0" "7.25,7.25,7.50"
live-judge 3 "0,1,1" "7.50,7.50,7.50"
live-judge 4 "1,2,1" "8.00,7.75,7.75"
live-judge 5 "1,0,0" "7.25,7.00,7.25"
live-judge 6 "2,2,1" "7.75,7.75,8.00"
live-judge 7 "1,1,1" "7.50,7.25,7.50"
live-judge 8 "0,1,0" "7.25,7.50,7.25"
live-judge 14 "" ""
)";

}  // namespace osis_scripts
