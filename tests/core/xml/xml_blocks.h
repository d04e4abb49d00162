// Counts the memory blocks libxml2 holds, so that a test can see a document
// give back everything it took. The counting allocator is installed before
// the test program's first libxml2 call.
#pragma once

namespace skx::xml::testing {

// Blocks allocated through libxml2 and not yet freed.
long LiveXmlBlocks();

}  // namespace skx::xml::testing
