// File names made of texts the program puts together (a level's names, a
// report's name, result codes): one rule for every file the program names,
// so that what one part writes, another finds under the same name.
#pragma once

#include <string>

namespace skx {

// The text with only the characters a file name on any system holds as
// they stand: ASCII letters and digits, '_', '-' and '.'. Every other
// character (blanks, accented letters, separators) is left out.
std::string PlainFileName(const std::string& text);

}  // namespace skx
