/*
 * Sets up and clears the folder a benchmark runs in, and reduces its timings to single figures.
 * MakeBenchFolder starts from the native name, turns it into program text through ProgramFolder
 * and stores that in the global WorkingFolder and DataFolder, so it has to run before the tables
 * are opened. RemoveBenchFolder turns the text back into the native name.
 */
#include "common/bench_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "core/settings/settings.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"

namespace skx::bench {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  // The rank is cut down to a whole index: 11 values with a share of 0.9 give index 9, the tenth
  // smallest; a share of 1 is held at the last value.
  return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

std::string ProgramFolder(const std::string& native) {
  std::string refusal;
  const std::optional<std::string> folder = os::ProgramPathOf(native, &refusal);
  if (!folder) std::fprintf(stderr, "%s\n", os::NativePath(refusal).c_str());
  return folder.value_or("");
}

std::string MakeBenchFolder(const std::string& keep, const char* prefix) {
  std::string native = keep;
  if (native.empty()) {
    std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
    // mkdtemp writes the name it chose into pattern itself.
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    native = pattern;
  }
  const std::string folder = ProgramFolder(native);
  if (folder.empty()) return {};
  std::error_code error;
  std::filesystem::create_directories(native + "/data", error);
  if (error) return {};
  CopyText(WorkingFolder, folder.c_str());
  CopyText(DataFolder, (folder + "/data").c_str());
  SetMessageBoxHook([](const char*, const char*, BoxIcon) {});  // the empty folder's box
  return folder;
}

void RemoveBenchFolder(const std::string& folder, const std::string& keep) {
  if (!keep.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(os::NativePath(folder), error);
}

}  // namespace skx::bench
