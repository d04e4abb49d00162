// Number pictures of report fields: a printf conversion of one number
// ("%.2f", "%5d", "%3.2f pts"), checked before use so that a picture from
// a definition file can never read arguments that are not there.
#pragma once

#include <string>

namespace skx::report {

// True when the picture holds exactly one conversion d, i, f, e or g (with
// flags, width, precision) and otherwise only text and "%%".
bool IsValidPicture(const std::string& picture);

// The number through the picture (an integer conversion takes the rounded
// number); "%g"-like plain text when the picture is empty or invalid.
std::string FormatNumber(double number, const std::string& picture);

}  // namespace skx::report
