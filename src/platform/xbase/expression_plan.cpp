#include "platform/xbase/expression_plan.h"

#include <cstring>

#include "platform/os/cp1252.h"
#include "platform/xbase/expression_node.h"
#include "platform/xbase/number_text.h"

namespace skx::xbase {
namespace {

// Significant digits a double gives back unchanged through its 15-digit
// decimal form: numbers within them are formatted from their own digits.
constexpr int kExactDigits = 15;
// The widest STR() and key text: beyond it numbers go through FormatNumber.
constexpr int kMaxText = 255;

bool IsNumberField(const ExpressionNode& n) {
  return n.op == Op::kField && (n.field.type == kNumericField || n.field.type == kFloatField);
}

// Pieces of a character node, false for a shape without a plan.
bool AddPieces(const ExpressionNode& n, std::vector<KeyPlan::Piece>* out) {
  if (n.type != ValueType::kCharacter || n.variable) return false;
  KeyPlan::Piece piece;
  // A field's bytes as they stand: a character field, or a date's yyyymmdd.
  auto copy_of = [&](const ExpressionNode& field) {
    piece.offset = field.field.offset;
    piece.field_length = field.field.length;
    piece.width = n.length;
    out->push_back(piece);
    return true;
  };
  switch (n.op) {
    case Op::kField:
      return copy_of(n);
    case Op::kDtos:
      if (n.args[0]->op != Op::kField) return false;
      return copy_of(*n.args[0]);
    case Op::kStr: {
      const ExpressionNode& number = *n.args[0];
      if (!IsNumberField(number) || n.width > kMaxText) return false;
      piece.kind = KeyPlan::Piece::Kind::kStr;
      piece.offset = number.field.offset;
      piece.field_length = number.field.length;
      piece.width = n.width;
      piece.decimals = n.decimals;
      out->push_back(piece);
      return true;
    }
    case Op::kText:
      piece.kind = KeyPlan::Piece::Kind::kLiteral;
      piece.width = n.length;
      piece.literal = FitText(n.text, n.length);
      out->push_back(piece);
      return true;
    case Op::kUpper: {
      const size_t first = out->size();
      if (!AddPieces(*n.args[0], out)) return false;
      // Digits, blanks and the signs of numbers fold to themselves, so the
      // fold only needs to touch copied and literal bytes.
      for (size_t i = first; i < out->size(); ++i) (*out)[i].upper = true;
      return true;
    }
    case Op::kConcat:
      return AddPieces(*n.args[0], out) && AddPieces(*n.args[1], out);
    default:
      return false;
  }
}

struct UpperTable {
  char map[256];
  UpperTable() {
    for (int c = 0; c < 256; ++c) map[c] = os::ToUpper1252(static_cast<char>(c));
  }
};

const UpperTable& Upper() {
  static const UpperTable table;
  return table;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of `bytes` as LeadingNumber reads it, formatted
// from its digits; false when it needs rounding or has more digits than a
// double keeps, which FormatNumber then handles.
bool FormatDigits(std::string_view bytes, int width, int decimals, char* out) {
  size_t i = 0;
  while (i < bytes.size() && IsBlank(bytes[i])) ++i;
  bool negative = false;
  if (i < bytes.size() && (bytes[i] == '-' || bytes[i] == '+')) negative = bytes[i++] == '-';
  const size_t whole_begin = i;
  while (i < bytes.size() && IsDigit(bytes[i])) ++i;
  size_t whole_end = i;
  size_t fraction_begin = i, fraction_end = i;
  if (i < bytes.size() && bytes[i] == '.') {
    fraction_begin = ++i;
    while (i < bytes.size() && IsDigit(bytes[i])) ++i;
    fraction_end = i;
  }
  const int fraction_digits = static_cast<int>(fraction_end - fraction_begin);
  if (fraction_digits > decimals) return false;
  size_t significant_begin = whole_begin;
  while (significant_begin < whole_end && bytes[significant_begin] == '0') ++significant_begin;
  const int whole_digits = static_cast<int>(whole_end - significant_begin);
  if (whole_digits + fraction_digits > kExactDigits) return false;
  bool zero = true;
  for (size_t k = significant_begin; k < whole_end && zero; ++k) zero = bytes[k] == '0';
  for (size_t k = fraction_begin; k < fraction_end && zero; ++k) zero = bytes[k] == '0';
  // Sign, whole digits (at least one), point and decimals.
  const int length = ((negative && !zero) ? 1 : 0) + (whole_digits > 0 ? whole_digits : 1) +
                     (decimals > 0 ? 1 + decimals : 0);
  if (length > width) {
    std::memset(out, '*', static_cast<size_t>(width));
    return true;
  }
  char* p = out;
  std::memset(p, ' ', static_cast<size_t>(width - length));
  p += width - length;
  if (negative && !zero) *p++ = '-';
  if (whole_digits > 0) {
    std::memcpy(p, bytes.data() + significant_begin, static_cast<size_t>(whole_digits));
    p += whole_digits;
  } else {
    *p++ = '0';
  }
  if (decimals > 0) {
    *p++ = '.';
    std::memcpy(p, bytes.data() + fraction_begin, static_cast<size_t>(fraction_digits));
    std::memset(p + fraction_digits, '0', static_cast<size_t>(decimals - fraction_digits));
  }
  return true;
}

// A field whose bytes already read as STR() writes them: as wide as the
// result, blanks, then digits without a leading zero, then the point and
// the decimals where the width puts them. Most fields a program wrote are
// so, and their key is then a copy.
bool CopyWritten(std::string_view bytes, int width, int decimals, char* out) {
  const size_t n = bytes.size();
  if (n != static_cast<size_t>(width) || n > static_cast<size_t>(kExactDigits)) return false;
  size_t whole_end = n;
  if (decimals > 0) {
    if (n < static_cast<size_t>(decimals) + 2) return false;
    whole_end = n - static_cast<size_t>(decimals) - 1;
    if (bytes[whole_end] != '.') return false;
    for (size_t k = whole_end + 1; k < n; ++k) {
      if (!IsDigit(bytes[k])) return false;
    }
  }
  size_t i = 0;
  while (i < whole_end && bytes[i] == ' ') ++i;
  if (i == whole_end || (bytes[i] == '0' && i + 1 != whole_end)) return false;
  for (size_t k = i; k < whole_end; ++k) {
    if (!IsDigit(bytes[k])) return false;
  }
  std::memcpy(out, bytes.data(), n);
  return true;
}

}  // namespace

void FormatFieldNumber(std::string_view bytes, int width, int decimals, char* out) {
  if (CopyWritten(bytes, width, decimals, out)) return;
  if (FormatDigits(bytes, width, decimals, out)) return;
  const std::string text = FormatNumber(LeadingNumber(bytes), width, decimals);
  std::memcpy(out, text.data(), static_cast<size_t>(width));
}

std::optional<KeyPlan> KeyPlan::For(const Expression& expression) {
  const ExpressionNode* root = expression.root_.get();
  if (!root) return std::nullopt;
  KeyPlan plan;
  plan.type_ = root->type;
  plan.length_ = root->length;
  switch (root->type) {
    case ValueType::kCharacter: {
      if (!AddPieces(*root, &plan.pieces_)) return std::nullopt;
      int total = 0;
      for (const Piece& p : plan.pieces_) total += p.width;
      if (total != plan.length_) return std::nullopt;
      return plan;
    }
    case ValueType::kNumeric:
    case ValueType::kDate: {
      if (root->op != Op::kField) return std::nullopt;
      Piece piece;
      piece.offset = root->field.offset;
      piece.field_length = root->field.length;
      piece.width = root->length;
      plan.pieces_.push_back(piece);
      return plan;
    }
    default:
      return std::nullopt;
  }
}

namespace {

// UPPER() of n bytes: eight at a time while they are plain ASCII, where
// only a-z change; through the table otherwise.
void UpperInto(const char* from, int n, char* out) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHigh = 0x8080808080808080ULL;
  const char* map = Upper().map;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, from + i, 8);
    if (w & kHigh) {
      for (int k = i; k < i + 8; ++k) out[k] = map[static_cast<unsigned char>(from[k])];
      continue;
    }
    // A byte's high bit: at or above 'a', and above 'z'.
    const uint64_t from_a = w + kOnes * (0x80 - 'a');
    const uint64_t above_z = w + kOnes * (0x80 - 'z' - 1);
    const uint64_t lower = from_a & ~above_z & kHigh;
    w -= lower >> 2;  // 0x80 >> 2 is the 0x20 between the cases
    std::memcpy(out + i, &w, 8);
  }
  for (; i < n; ++i) out[i] = map[static_cast<unsigned char>(from[i])];
}

}  // namespace

void KeyPlan::BuildText(const char* record, char* out) const {
  for (const Piece& p : pieces_) {
    const char* field = record + p.offset;
    switch (p.kind) {
      case Piece::Kind::kCopy: {
        const int n = p.field_length < p.width ? p.field_length : p.width;
        if (p.upper) {
          UpperInto(field, n, out);
        } else {
          std::memcpy(out, field, static_cast<size_t>(n));
        }
        std::memset(out + n, ' ', static_cast<size_t>(p.width - n));
        break;
      }
      case Piece::Kind::kStr:
        FormatFieldNumber(std::string_view(field, static_cast<size_t>(p.field_length)), p.width,
                          p.decimals, out);
        break;
      case Piece::Kind::kLiteral: {
        const char* map = Upper().map;
        for (int i = 0; i < p.width; ++i) {
          const char c = p.literal[static_cast<size_t>(i)];
          out[i] = p.upper ? map[static_cast<unsigned char>(c)] : c;
        }
        break;
      }
    }
    out += p.width;
  }
}

double KeyPlan::BuildNumber(const char* record) const {
  const Piece& p = pieces_.front();
  return LeadingNumber(std::string_view(record + p.offset, static_cast<size_t>(p.field_length)));
}

}  // namespace skx::xbase
