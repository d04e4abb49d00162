// printf-style formatting of one judges' system line into a string.
#pragma once

#include <string>

namespace skx::run {

std::string LineText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace skx::run
