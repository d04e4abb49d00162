// The user's runtime folder: where files live that only this user's running
// programs may see (the report job block). It is $XDG_RUNTIME_DIR when that
// names a folder of this user that nobody else can enter, otherwise a folder
// "skx-runtime-<uid>" in the system's temporary folder, made for this user
// with mode 0700.
#pragma once

#include <optional>
#include <string>

namespace skx::os {

// The folder's native path, or nothing (with *error) when no private folder
// can be had: the candidate is another user's, open to others, or a link.
std::optional<std::string> PrivateRuntimeFolder(std::string* error = nullptr);

}  // namespace skx::os
