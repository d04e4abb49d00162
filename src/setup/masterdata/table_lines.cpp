/*
 * Cuts a list line; text within the limit passes unchanged.
 */
#include "setup/masterdata/table_lines.h"

namespace skx::setup {

std::string CutLine(const std::string& text, size_t maxChars) { return text.substr(0, maxChars); }

}  // namespace skx::setup
