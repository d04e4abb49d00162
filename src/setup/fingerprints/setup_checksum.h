// The fingerprint of a segment's scoring setup (SCP_CHKSET): officials compare
// it between installations to see that both score the segment alike.
#pragma once

#include <string>

namespace skx::store {
struct ScpRecord;
}

namespace skx::setup {

// The text the fingerprint is taken of, before upper-casing: the factor, the
// dance letter, the components' general factor, each component's name and
// factor, the element and base-value factors of the second half and the
// planned-time option, each deduction's name and factor, and the verification
// mode ("0", "1", or "2" for every group of table rules). Numbers as "%04d".
std::string SegmentSetupText(const store::ScpRecord& segment);

// MD5 of the upper-cased setup text as 32 lower-case hexadecimal digits, in
// the digest's shared buffer (valid until the next digest).
const char* SegmentSetupChecksum(const store::ScpRecord& segment);

}  // namespace skx::setup
