// Result codes of the storage kit. Zero is success; positive codes report
// where a move or a seek ended; negative codes are failures.
#pragma once

namespace skx::xbase {

inline constexpr int kOk = 0;
// A seek found no equal key: the table stands on the row with the next
// higher key, or at the end of file when there is none.
inline constexpr int kNotFound = 1;
// A move went past the last row (the table is at end of file).
inline constexpr int kEof = 2;
// A move went before the first row (the table is at beginning of file).
inline constexpr int kBof = 3;
// A write was refused: another row holds the key in a unique tag. The row
// keeps its old values.
inline constexpr int kUnique = 4;

inline constexpr int kError = -1;          // I/O error or damaged file
inline constexpr int kNoTag = -2;          // no such tag, or no tag selected
inline constexpr int kNoIndex = -3;        // the table has no structural index
inline constexpr int kNoField = -4;        // no such field
inline constexpr int kBadValue = -5;       // a text that does not fit the field
inline constexpr int kExists = -6;         // create refused: the file exists
inline constexpr int kBadExpression = -7;  // a key or filter that cannot be evaluated
inline constexpr int kNoRow = -8;          // no current row (end of file)
inline constexpr int kBadStructure = -9;   // field or tag list that cannot be written
// A write refused before anything changed: a tag of the index has a key or
// filter the kit cannot evaluate, so it could not keep that tag right
// (Table::WriteRefusal names it).
inline constexpr int kUnusableTag = -10;

// A short English text for a result code, for logs and tools.
const char* ResultText(int result);

}  // namespace skx::xbase
