#include "core/xml/xml_stand_ins.h"

#include <libxml/tree.h>

#include <cstdio>

#include "core/xml/xml_doc_state.h"
#include "core/xml/xml_input_limits.h"
#include "platform/os/text_encoding.h"

namespace skx::xml {
namespace {

// The range has 0x10000 places, and the largest excluded character, U+FFFF, lands exactly on
// kStandInLast. U+0001 becomes U+F0001.
constexpr char32_t kStandInBase = 0xF0000;
constexpr char32_t kStandInLast = 0xFFFFF;
constexpr char32_t kLargestCodePoint = 0x10FFFF;

bool IsExcluded(char32_t cp) {
  // Tab, line feed and carriage return are the control characters below 0x20 that XML allows.
  if (cp < 0x20) return cp != '\t' && cp != '\n' && cp != '\r';
  return (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF;
}

bool IsStandIn(char32_t cp) { return cp >= kStandInBase && cp <= kStandInLast; }

int DigitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hex) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character reference "&#...;" at bytes[at]: its length, and its code
// point (above the largest one when it names none); 0 when none stands there.
size_t ReferenceAt(std::string_view bytes, size_t at, char32_t* cp) {
  if (bytes.substr(at, 2) != "&#") return 0;
  size_t i = at + 2;
  // XML accepts only a small x here; with a capital X no digit follows and the result is 0.
  const bool hex = i < bytes.size() && bytes[i] == 'x';
  if (hex) ++i;
  const size_t first = i;
  char32_t value = 0;
  for (int digit; i < bytes.size() && (digit = DigitValue(bytes[i], hex)) >= 0; ++i) {
    value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    if (value > kLargestCodePoint) value = kLargestCodePoint + 1;
  }
  // At least one digit and the closing semicolon are required. For "&#x1F;" at position 0, i stops
  // at 5 and the length is 6.
  if (i == first || i >= bytes.size() || bytes[i] != ';') return 0;
  *cp = value;
  return i + 1 - at;
}

// True when the UTF-8 bytes hold a character of the stand-ins' range as
// written (F3 B0 to F3 BF begin them).
bool HoldsWrittenStandIn(std::string_view bytes) {
  for (size_t at = bytes.find('\xF3'); at != std::string_view::npos && at + 1 < bytes.size();
       at = bytes.find('\xF3', at + 1)) {
    const auto next = static_cast<unsigned char>(bytes[at + 1]);
    if (next >= 0xB0 && next <= 0xBF) return true;
  }
  return false;
}

const char* KindOf(char32_t cp) {
  if (cp >= 0xD800 && cp <= 0xDFFF) return "the surrogate";
  if (cp == 0xFFFE || cp == 0xFFFF) return "the non-character";
  return "the control character";
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

std::string LinePrefix(_xmlNode* node) {
  const long line = xmlGetLineNo(node);
  return line > 0 ? "line " + std::to_string(line) + ", " : std::string();
}

std::string Utf8Of(_xmlNode* owner, _xmlNode* children) {
  // The last argument asks for entity references to be replaced by their text. The returned string
  // is ours to free, and it may be null for an empty value.
  xmlChar* utf8 = xmlNodeListGetString(owner->doc, children, 1);
  std::string text = utf8 != nullptr ? reinterpret_cast<const char*>(utf8) : "";
  xmlFree(utf8);
  return text;
}

// Goes through the siblings in a loop and down by recursion, an element's attributes before its
// content, so the first hit in document order is returned. CDATA and comments are not searched, as
// references have no meaning there.
std::string FirstStandInBelow(_xmlNode* node) {
  for (; node != nullptr; node = node->next) {
    if (node->type == XML_ELEMENT_NODE) {
      for (xmlAttrPtr attr = node->properties; attr != nullptr; attr = attr->next) {
        const std::string refused = RefusedCharacterIn(Utf8Of(node, attr->children), true);
        if (!refused.empty())
          return CharacterPlace(node, reinterpret_cast<const char*>(attr->name)) + " holds " +
                 refused;
      }
    } else if (node->type == XML_TEXT_NODE && node->content != nullptr) {
      const std::string refused =
          RefusedCharacterIn(reinterpret_cast<const char*>(node->content), true);
      if (!refused.empty() && node->parent != nullptr)
        return CharacterPlace(node->parent, "") + "its text holds " + refused;
    }
    std::string below = FirstStandInBelow(node->children);
    if (!below.empty()) return below;
  }
  return {};
}

}  // namespace

bool StandInExcludedReferences(std::string& bytes) {
  if (IsWideEncoded(bytes) || HoldsWrittenStandIn(bytes)) return false;
  std::string out;
  bool any = false;
  size_t copied = 0;
  for (size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '<') {
      const size_t past = PastUnparsedMarkup(bytes, at);
      // One short of the end, because the loop's own step adds the last position. When nothing is
      // to be skipped, PastUnparsedMarkup gives back the position it was given.
      if (past != at) at = past - 1;
      continue;
    }
    char32_t cp = 0;
    const size_t length = bytes[at] == '&' ? ReferenceAt(bytes, at, &cp) : 0;
    if (length == 0) continue;
    // Replacements collect in out, so leaving at this point keeps the caller's bytes unchanged.
    if (IsStandIn(cp)) return false;
    if (IsExcluded(cp)) {
      char standIn[16];
      std::snprintf(standIn, sizeof standIn, "&#x%X;", static_cast<unsigned>(kStandInBase + cp));
      // Copies what lies between the previous replacement and this one. For "a&#1;b", out becomes
      // "a&#xF0001;" and copied becomes 5; the final append adds "b".
      out.append(bytes, copied, at - copied).append(standIn);
      copied = at + length;
      any = true;
    }
    // Jumps to the reference's last byte; the loop then moves past it.
    at += length - 1;
  }
  if (!any) return false;
  bytes = out.append(bytes, copied, std::string::npos);
  return true;
}

std::string RefusedCharacterIn(std::string_view utf8, bool standIns) {
  size_t character = 0;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const size_t len = os::Utf8SequenceLength(utf8, i, &cp);
    // A byte that starts no valid sequence counts as one character and is passed over, so the loop
    // always advances.
    i += len == 0 ? 1 : len;
    ++character;
    if (len == 0) continue;
    if (standIns && IsStandIn(cp)) {
      // Back to the character the document named: U+F0001 is reported as U+0001.
      cp -= kStandInBase;
    } else if (!IsControl(cp)) {
      continue;
    }
    char text[96];
    std::snprintf(text, sizeof text, "%s U+%04X at its character %zu", KindOf(cp),
                  static_cast<unsigned>(cp), character);
    return text;
  }
  return {};
}

std::string FirstStandIn(_xmlNode* root) {
  const XmlDocState* state = StateOf(root);
  if (state == nullptr || !state->standIns) return {};
  return FirstStandInBelow(root);
}

std::string CharacterPlace(_xmlNode* element, std::string_view attribute) {
  std::string place =
      LinePrefix(element) + "element " + reinterpret_cast<const char*>(element->name) + ": ";
  return place.append(attribute);
}

}  // namespace skx::xml
