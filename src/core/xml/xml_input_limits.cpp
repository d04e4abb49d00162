/*
 * Scans raw bytes ahead of the parser, without building anything. HasTagWithTooManyAttributes
 * jumps from one '<' to the next and lets PastUnparsedMarkup step over sections where '<' and '='
 * are plain text.
 */
#include "core/xml/xml_input_limits.h"

namespace skx::xml {
namespace {

// Position just past the closing text, or the end of the bytes.
size_t Past(std::string_view bytes, size_t from, std::string_view closing) {
  // Callers pass a start behind the opening text, so the dashes of "<!-->" cannot also close it.
  const size_t at = bytes.find(closing, from);
  return at == std::string_view::npos ? bytes.size() : at + closing.size();
}

}  // namespace

size_t PastUnparsedMarkup(std::string_view bytes, size_t at) {
  const std::string_view rest = bytes.substr(at);
  if (rest.starts_with("<!--")) return Past(bytes, at + 4, "-->");
  if (rest.starts_with("<![CDATA[")) return Past(bytes, at + 9, "]]>");
  if (rest.starts_with("<?")) return Past(bytes, at + 2, "?>");
  return at;
}

// With limit 2, a tag holding x="1" y="=" z="3" is refused at its third '=' outside quotes; the
// quoted one does not count.
bool HasTagWithTooManyAttributes(std::string_view bytes, size_t limit) {
  size_t at = 0;
  while ((at = bytes.find('<', at)) != std::string_view::npos) {
    if (const size_t past = PastUnparsedMarkup(bytes, at); past != at) {
      at = past;
    } else {
      // A tag (or a declaration): count the '=' outside quotes up to its end.
      size_t attributes = 0;
      char quote = 0;
      for (++at; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (quote != 0) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '=') {
          if (++attributes > limit) return true;
        } else if (c == '>' || c == '<') {
          // Stopping at '<' leaves the position on it, so an unclosed tag does not hide the next
          // one.
          break;
        }
      }
    }
  }
  return false;
}

bool IsWideEncoded(std::string_view bytes) {
  if (bytes.size() < 2) return false;
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  const auto b1 = static_cast<unsigned char>(bytes[1]);
  // Without a mark, '<' is 00 3C or 3C 00 in UTF-16, so one zero byte is enough.
  return (b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF) || b0 == 0 || b1 == 0;
}

}  // namespace skx::xml
