// A reader of segment-setup template files for the tests: it finds the
// setups that match the category and the segment type and fills the setup
// record from the last of them, as the program's reader does.
#pragma once

#include <string>

#include "core/store/records.h"

namespace skx::setup::testing {

// 1 when a matching setup had segment parameters, 0 when none matched or
// the file is missing or unreadable.
int ReadSetupTemplate(const std::string& path, const store::CatRecord& category,
                      const store::ScpRecord& segment, store::ScpRecord& setup);

}  // namespace skx::setup::testing
