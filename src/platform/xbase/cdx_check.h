// Consistency walk of a compound index straight from its pages: the rules
// every reader of these files relies on (page offsets, attributes, sibling
// chains, separators equal to their child's last entry, leaf bit layouts and
// free-space fields, key order, record numbers in range).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/xbase/cdx_index.h"

namespace skx::xbase {

struct CdxCheckReport {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  bool ok() const { return errors.empty(); }
};

// Checks the whole file: the tag directory, every tag's tree and the free
// list, and that no page is used twice. Record numbers must lie in
// 1..record_count. When `entries` is given it receives every tag's entries
// in key order (tags as in index.tags()).
CdxCheckReport CdxCheckIndex(CdxIndex& index, uint32_t record_count,
                             std::vector<std::vector<CdxEntry>>* entries);

}  // namespace skx::xbase
