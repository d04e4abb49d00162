// The writing commands on a whole data folder.
#pragma once

namespace datafolder_tool {

// CFG and the 38 tables as the program makes them (through OpenCfgTable and
// OpenDatabase); existing tables are opened as the program opens them.
// Prints one line per table: code, fields, record length. 0, or 2 when a
// table can be neither opened nor created.
int Create();

// The structure upgrade: CFG first, then every table, then the stored
// database version set to the program's. 0, or 2 when CFG cannot be opened.
int Upgrade();

}  // namespace datafolder_tool
