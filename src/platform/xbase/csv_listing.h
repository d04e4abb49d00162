// A table listed as CSV, one line per row in record order, deleted rows
// included: "_RECNO,_DELETED," then the fields. C texts without trailing
// blanks, N with their declared decimals, D as YYYYMMDD or empty, L as T/F.
// Texts stay Windows-1252 bytes. Fields holding a comma, a quote or a line
// break are quoted, quotes doubled.
#pragma once

#include <ostream>
#include <string>

namespace skx::xbase {

class Table;

std::string CsvHeaderLine(const Table& table);
// The current row (the table must stand on a row).
std::string CsvRowLine(Table& table);
// Every row from the top in record order (the selected tag is left as
// record order afterwards). Returns the kit's result.
int WriteCsvListing(Table& table, std::ostream& out);

}  // namespace skx::xbase
