// Hands the output dispatcher its five feeds and the output list its
// settings pages: the program's start-up and the output harness install the
// same ones.
#pragma once

namespace skx {

void InstallOutputFeeds();

}  // namespace skx
