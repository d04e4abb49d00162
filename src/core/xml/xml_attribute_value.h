// Reading attribute values of a DOM node, shared by the node object's
// readers and the free readers of plain nodes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct _xmlNode;

namespace skx::xml {

// Longest attribute name looked at, and longest value returned (characters).
inline constexpr size_t kAttributeNameMax = 63;
inline constexpr size_t kAttributeValueMax = 255;

// How a value was read: whether a character of it was stored other than as
// written (a nearest letter, a '?'), its length in Windows-1252 characters
// before any cut, and its first character that no field keeps as written,
// as the file gives it ("the control character U+000A at its character 5",
// see RefusedCharacterIn; empty when none). When altered, written holds the
// value as the file writes it, each letter the program lacks by its code
// point (see os::TextAsWritten), for a message that quotes it.
struct TextReading {
  bool altered = false;
  size_t length = 0;
  std::string refused;
  std::string written;
};

// While one lives, the first value read on this thread (by ReadAttribute, so
// by every reader of an element's attributes) that holds a character no
// field keeps as written is kept, named by its line, element and attribute:
//   line 4, element Participant: DocumentGivenName holds the control
//   character U+000A at its character 4
// An import watches everything it reads, whatever field it goes to.
class ControlCharacterWatch {
 public:
  ControlCharacterWatch();
  ~ControlCharacterWatch();
  ControlCharacterWatch(const ControlCharacterWatch&) = delete;
  ControlCharacterWatch& operator=(const ControlCharacterWatch&) = delete;

  // Empty when no value read held one.
  const std::string& First() const { return first_; }
  void Saw(std::string what);

 private:
  std::string first_;
  ControlCharacterWatch* outer_;
};

// The value of the attribute with that qualified name ("a" or "p:a") as
// Windows-1252 text, cut to kAttributeValueMax; false when the node is not
// an element, the name is empty or there is no such attribute. A longer name
// is cut to kAttributeNameMax before it is looked up.
bool ReadAttribute(_xmlNode* node, std::string_view name, std::string& value,
                   TextReading* reading = nullptr);

// The value cut to cut characters when cut > 0 and it is longer.
std::string CutValue(std::string value, int32_t cut);

// A number is read from the first 19 characters of a value, and only when
// they compare greater than a single blank (neither empty nor one blank).
bool HoldsNumber(std::string_view value);

// Decimal integer after leading blanks and an optional sign; reading stops
// at the first other character; limited to the int32 range.
int32_t LeadingInt(std::string_view value);

// The same for a floating-point number in the C locale's notation; a value
// that is no finite number reads as 0.
double LeadingDouble(std::string_view value);

}  // namespace skx::xml
