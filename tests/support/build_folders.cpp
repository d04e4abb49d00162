/*
 * Turns the folders compiled in as macros into program-text paths. The public functions differ
 * only in the macro they pass to Inside, which converts the folder and joins the name to it, or
 * throws.
 */
#include "support/build_folders.h"

#include <optional>
#include <stdexcept>

#include "platform/os/paths.h"

namespace skx::support {

namespace {

// The folder the build named (native), as program text, with name inside it.
std::string Inside(const char* native, const std::string& name) {
  std::string refusal;
  const std::optional<std::string> folder = os::ProgramPathOf(native, &refusal);
  if (!folder)
    throw std::runtime_error("the build's folder " + std::string(native) +
                             " cannot be held: " + os::NativePath(refusal));
  // An empty name skips the join, so the folder comes back exactly as converted.
  return name.empty() ? *folder : os::JoinPath(*folder, name);
}

}  // namespace

std::string SourcePath(const std::string& name) { return Inside(SKX_SOURCE_DIR, name); }

std::string FixturePath(const std::string& name) {
  // The two literals are joined at compile time, which needs SKX_SOURCE_DIR to be a string
  // literal.
  return Inside(SKX_SOURCE_DIR "/tests/fixtures", name);
}

std::string SharedFixturePath(const std::string& name) { return Inside(SKX_SHARED_FIXTURES, name); }

std::string BuildPath(const std::string& name) { return Inside(SKX_BINARY_DIR, name); }

}  // namespace skx::support
