// Limits on what one element of a document from another system may hold, so
// that a hostile document fails quickly and cleanly instead of costing time
// or memory out of proportion to its use.
#pragma once

#include <cstddef>
#include <string_view>

namespace skx::xml {

// The most attributes one element may carry.
inline constexpr size_t kMaxAttributesPerElement = 1000;
// The longest run of text between two tags, in bytes (libxml2's own text
// limit, applied to every input alike).
inline constexpr size_t kMaxTextBytes = 10u * 1000u * 1000u;

// True when a tag of the (ASCII-compatible) bytes carries more than limit
// attributes. One linear pass over the bytes, so that such a tag is refused
// before the parser's duplicate check, whose cost grows with the square of
// the attribute count, ever sees it. Comments, CDATA sections, processing
// instructions and quoted values are skipped.
bool HasTagWithTooManyAttributes(std::string_view bytes, size_t limit);

// The position just past the comment, CDATA section or processing
// instruction that begins at bytes[at] (the end of the bytes when it is not
// closed); at itself when none begins there.
size_t PastUnparsedMarkup(std::string_view bytes, size_t at);

// True when the bytes begin as UTF-16 or UTF-32 (a byte-order mark, or a
// zero byte beside the first '<'): the byte scan above does not apply.
bool IsWideEncoded(std::string_view bytes);

}  // namespace skx::xml
