// load DIR TABLE FILE: rows of a tab-separated file (UTF-8, a header line of
// field names) appended to a table through its accessor, with the next free
// id where the id column is empty or missing.
#pragma once

#include <string>

namespace datafolder_tool {

// Opens the data folder as the program does, appends the rows and prints
// ROW and ID for each. 0, or 2 on a usage or I/O error (unknown table, a
// header naming no field of the table, a file that cannot be read, a data
// folder that is not there) or when a row is refused (a cell its field
// cannot read, a row with fewer or more cells than the header line, a taken
// id, ...): then nothing of the file is written.
int Load(const std::string& table, const std::string& file);

}  // namespace datafolder_tool
