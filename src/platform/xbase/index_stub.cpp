// Until compound index files are supported, tables have no structural index.
#include "platform/xbase/index.h"

#include "platform/xbase/result.h"

namespace skx::xbase {

std::unique_ptr<TableIndex> OpenStructuralIndex(Table&, int* result) {
  if (result) *result = kNoIndex;
  return nullptr;
}

std::unique_ptr<TableIndex> CreateStructuralIndex(Table&, const std::vector<TagDef>&,
                                                  int* result) {
  if (result) *result = kNoIndex;
  return nullptr;
}

}  // namespace skx::xbase
