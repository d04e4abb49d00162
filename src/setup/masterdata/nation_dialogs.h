// The nation dialog NAT_DLG and the code-conversion dialog CVM_DLG: fields
// set from the record when they open and copied back on OK; the lists
// write the rows.
#pragma once

#include <cstdint>

namespace skx::store {
struct NatRecord;
struct CvmRecord;
}  // namespace skx::store

namespace skx::setup {

// 1 (OK) or 2 (Cancel, the record unchanged).
intptr_t EditNation(store::NatRecord* nation);
intptr_t EditCodeConversion(store::CvmRecord* conversion);

}  // namespace skx::setup
