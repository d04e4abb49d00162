// Rows of the data folder's tables read through the program's storage kit,
// for expectations on what the program stored.
#pragma once

#include <string>
#include <vector>

namespace ui_tool {

// Flushes the program's own handle of the table (so its last write is on
// disk), opens the table on its own and finds the row: key is a record
// number, or TAG=KEY for the first row of that tag's key. Each check is
// FIELD=VALUE; texts compare without their padding blanks, numbers by value.
// Empty when every check holds, else what was found instead. All texts are
// Windows-1252.
std::string CheckTableRow(const std::string& dataFolder, const std::string& table,
                          const std::string& key, const std::vector<std::string>& checks);

// Sets the fields of the row of one of the synchronised tables (found as
// above, on the program's own handle) and writes the row back through the
// program's accessor, as an edit dialog does: the peer instance gets the
// change. Each assignment is FIELD=VALUE. Empty when written, else why not.
std::string WriteTableRow(const std::string& table, const std::string& key,
                          const std::vector<std::string>& assignments);

}  // namespace ui_tool
