/*
 * Swaps a configured path that starts with a drive letter for the local default. The keys already
 * reported are kept for the whole run and shared by all threads.
 */
#include "core/localpaths/local_path.h"

#include <cctype>
#include <mutex>
#include <set>

#include "core/log/log.h"

namespace skx {

bool HasDriveLetter(std::string_view path) {
  // isalpha is undefined for negative char values, hence the cast.
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

std::string PathOnThisSystem(std::string_view key, std::string_view configured,
                             std::string_view localDefault) {
  if (!HasDriveLetter(configured)) return std::string(configured);
  static std::mutex mutex;
  static std::set<std::string, std::less<>> reported;
  bool first;
  {
    std::lock_guard<std::mutex> lock(mutex);
    first = reported.insert(std::string(key)).second;
  }
  // Logged after the lock is released, so file writing holds up no other caller.
  if (first) {
    const std::string keyText(key), value(configured), used(localDefault);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "%s %s is a drive path, unusable on this system; %s is used", keyText.c_str(),
               value.c_str(), used.c_str());
  }
  return std::string(localDefault);
}

}  // namespace skx
