/*
 * Replaces libxml2's allocation functions with ones that keep a count of live blocks. The
 * replacement happens during static initialisation, so the count covers what the tests allocate,
 * and LiveXmlBlocks returns -1 if it was refused.
 */
#include "xml_blocks.h"

#include <libxml/globals.h>
#include <libxml/xmlmemory.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace skx::xml::testing {
namespace {

std::atomic<long> live{0};

void* CountedMalloc(size_t size) {
  void* block = std::malloc(size);
  if (block != nullptr) ++live;
  return block;
}

void* CountedRealloc(void* block, size_t size) {
  void* moved = std::realloc(block, size);
  // Resizing an existing block leaves the count alone; only a call with null creates a new one.
  if (block == nullptr && moved != nullptr) ++live;
  return moved;
}

void CountedFree(void* block) {
  if (block != nullptr) --live;
  std::free(block);
}

char* CountedStrdup(const char* text) {
  const size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(CountedMalloc(size));
  if (copy != nullptr) std::memcpy(copy, text, size);
  return copy;
}

// Runs while the test program starts, before any test touches libxml2.
const bool installed = xmlMemSetup(CountedFree, CountedMalloc, CountedRealloc, CountedStrdup) == 0;

}  // namespace

long LiveXmlBlocks() { return installed ? live.load() : -1; }

}  // namespace skx::xml::testing
