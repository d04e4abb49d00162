/*
 * Formats and recognises the two link texts that carry stream and text numbers between primary and
 * backup. Both builders go through one formatter, and the parser accepts only that formatter's
 * attribute order and spacing, so the two must change together.
 */
#include "run/mirror/backup_link.h"

#include <charconv>

namespace skx::run {

namespace {

constexpr std::string_view kHead = "<CalcBackupLink Stream=\"";

std::string Build(uint64_t stream, const char* name, uint64_t number) {
  return std::string(kHead) + std::to_string(stream) + "\" " + name + "=\"" +
         std::to_string(number) + "\"/>";
}

// A decimal number up to the next quote; the text after the quote stays.
bool TakeNumber(std::string_view* text, uint64_t* value) {
  const char* end = text->data() + text->size();
  // For uint64_t, from_chars takes no sign or leading blank and reports overflow as an error. With
  // 7" Next="3"/> the value is 7 and  Next="3"/> remains.
  const auto [next, error] = std::from_chars(text->data(), end, *value);
  if (error != std::errc() || next == text->data() || next == end || *next != '"') return false;
  text->remove_prefix(static_cast<size_t>(next + 1 - text->data()));
  return true;
}

}  // namespace

std::string BuildBackupHello(uint64_t stream, uint64_t next) { return Build(stream, "Next", next); }

std::string BuildBackupReceipt(uint64_t stream, uint64_t applied) {
  return Build(stream, "Applied", applied);
}

std::optional<BackupLinkText> ParseBackupLinkText(std::string_view text) {
  if (text.substr(0, kHead.size()) != kHead) return std::nullopt;
  text.remove_prefix(kHead.size());
  BackupLinkText link{};
  if (!TakeNumber(&text, &link.stream)) return std::nullopt;
  constexpr std::string_view kNext = " Next=\"", kApplied = " Applied=\"";
  if (text.substr(0, kNext.size()) == kNext) {
    link.kind = BackupLinkText::Kind::Hello;
    text.remove_prefix(kNext.size());
  } else if (text.substr(0, kApplied.size()) == kApplied) {
    link.kind = BackupLinkText::Kind::Receipt;
    text.remove_prefix(kApplied.size());
  } else {
    return std::nullopt;
  }
  // Exactly the closing characters must remain, so a text with anything after them is not taken as
  // a link text.
  if (!TakeNumber(&text, &link.number) || text != "/>") return std::nullopt;
  return link;
}

}  // namespace skx::run
