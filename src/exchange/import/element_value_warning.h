// The check of an imported element's scale of values: negative below the
// base value, positive from the base value up. A failed check warns the
// operator; the element is stored all the same.
#pragma once

#include <cstdint>
#include <string>

namespace skx::store {
struct ElmRecord;
}

namespace skx::exchange {

// The name of an element group in the warning ("Pairs" for 'P'); empty for a
// group without one.
const char* ElementGroupText(char group);

// True when the values pass: an element without any value above 0 always
// does; the grades -5 to +5 are checked when one of -5, -4, +4 and +5 has a
// value, otherwise -3 to +3.
bool ElementValuesPlausible(const store::ElmRecord& element);

// The warning's text for the element.
std::string ElementValuesWarningText(const store::ElmRecord& element);

// Shows the box "Element Validation Warning" when the check fails. 0.
int32_t WarnElementValues(const store::ElmRecord& element);

}  // namespace skx::exchange
