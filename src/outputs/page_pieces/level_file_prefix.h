// The file-name prefix of a competition level: the event's short name, the
// category name and the segment's short name, each followed by "_", with
// only the characters a file name on any system can hold.
#pragma once

namespace skx::store {
struct EvtRecord;
struct CatRecord;
struct ScpRecord;
}  // namespace skx::store

namespace skx::outputs {

// level 'E' stops after the event, 'C' after the category, any other letter
// gives the segment depth, where a team competition's category adds its
// discipline part ("P_", "D_", "T_", "F_" or "M_"). Only ASCII letters and
// digits, '_', '-' and '.' are kept. Static buffer of 128 bytes, overwritten
// by the next call.
const char* BuildLevelFilePrefix(const store::EvtRecord& event, const store::CatRecord& category,
                                 const store::ScpRecord& segment, char level);

}  // namespace skx::outputs
