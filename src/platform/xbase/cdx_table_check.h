// A table's structural index against a scan of its rows: the page rules of
// the consistency walk, then every tag's keys, order, filter and count as
// the rows give them, and a seek of every distinct key.
#pragma once

#include <string>

#include "platform/xbase/cdx_check.h"

namespace skx::xbase {

// Checks the table at table_path (read only). Errors are differences an
// established reader refuses; warnings what it lets pass (a unique tag
// missing a key after updates, as every xBase program leaves it).
CdxCheckReport CdxCheckTable(const std::string& table_path);

}  // namespace skx::xbase
