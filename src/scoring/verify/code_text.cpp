/*
 * Treats element codes as plain text: it upper-cases them in code page 1252, splits them at a
 * separator, strips marks and compares the results. The counting texts are built in layers,
 * JumpTallyCode on Upper, RemoveEvery and WithoutEdgeMarks, and CanonicalUpper on the element
 * services. StoreCode leads back from a string to a fixed, zero-terminated field.
 */
#include "scoring/verify/code_text.h"

#include <cstring>

#include "core/util/text_edit.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "scoring/verify/element_services.h"

namespace skx::verify {

std::string Upper(std::string_view text) { return os::UpperCase1252(text); }

bool HasText(std::string_view text, std::string_view pattern) {
  return text.find(pattern) != std::string_view::npos;
}

bool BeginsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

std::string RemoveEvery(std::string text, std::string_view pattern) {
  // An empty pattern is found at position 0 each time and would keep the loop running forever.
  if (pattern.empty()) return text;
  for (size_t at; (at = text.find(pattern)) != std::string::npos;) text.erase(at, pattern.size());
  return text;
}

std::vector<std::string> SplitParts(std::string_view code, char separator) {
  return os::Split(code, separator);
}

bool IsMarkerCode(std::string_view code) {
  std::string up = Upper(code);
  return up == "SEQ" || up == "COMBO" || up == "REP";
}

int32_t CountComboJumps(std::string_view code) {
  if (code.empty()) return 0;
  int32_t n = 0;
  for (const std::string& part : SplitParts(Upper(code)))
    if (part != "COMBO" && part != "SEQ" && part != "REP") ++n;
  return n;
}

int32_t IsCodeInList(std::string_view code, std::string_view list) {
  size_t start = 0;
  for (int entries = 0; entries < 20; ++entries) {
    size_t end = list.find(';', start);
    if (end == std::string_view::npos) return 0;
    std::string_view entry = list.substr(start, end - start);
    if (entry.empty()) return 0;
    if (entry.size() > CODE_CHARS) entry = entry.substr(0, CODE_CHARS);
    if (entry == code) return 1;
    start = end + 1;
  }
  return 0;
}

std::string WithoutEdgeMarks(std::string_view code) {
  // The digits are dropped for this test only: 1Eu gives "Eu" and is returned whole, while 3LZe
  // gives "LZe" and so loses its edge mark.
  std::string plain;
  for (char c : code)
    if (c < '1' || c > '4') plain += c;
  if (!plain.empty() && (plain[0] == 'E' || plain[0] == 'e')) return std::string(code);
  return RemoveEvery(RemoveEvery(std::string(code), "e"), "E");
}

std::string JumpTallyCode(std::string_view code) {
  std::string t = Upper(code);
  // B1 to B3 must go before the bare B, which would leave their digit behind: 3LZB2 would become
  // 3LZ2.
  for (const char* p : {"<", "!", "B1", "B2", "B3", "B", "Q"}) t = RemoveEvery(t, p);
  return WithoutEdgeMarks(t);
}

std::string CanonicalUpper(int16_t categoryType, int16_t segmentType, std::string_view code) {
  // The copy supplies the terminating zero that a string_view does not promise.
  std::string copy(code);
  return Upper(elements::CanonicalElementCode(categoryType, segmentType, copy.c_str(),
                                              elements::ANY_CALC_GROUP));
}

void StoreCode(char* field, std::string_view text) {
  size_t n = text.size() < CODE_CHARS ? text.size() : CODE_CHARS;
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

}  // namespace skx::verify
