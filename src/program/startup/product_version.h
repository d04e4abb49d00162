// The product version of this build, as the program shows it ("3.7.6") and
// stamps it into the configuration row.
#pragma once

#include <string>

namespace skx::store {
struct CfgRecord;
}

namespace skx {

// The version text the build gives the program ("3,7,6,0"); false without one.
bool ReadProductVersion(std::string* text);

// Turns a version text into its shown form: ',' becomes '.', the part from
// the last '.' on is dropped, at most 20 characters are kept.
std::string ShortProductVersion(const std::string& text);

// Fills ProductVersionText (empty without a version). 1.
int InitProductVersion();

// Writes ProductVersionText into CFG_CALVER and SEASON_TEXT into CFG_RULSES;
// the caller writes the record back. 1.
int StampCfgVersion(store::CfgRecord* cfg);

}  // namespace skx
