// check DIR: every table of the data folder against its built-in
// description (fields in order, record length, tags) and its index against
// its rows.
#pragma once

namespace datafolder_tool {

// Prints TABLE, RESULT (ok, error, warning), DETAIL lines. 0 when every
// table agrees, 1 when a check finds a difference.
int Check();

}  // namespace datafolder_tool
