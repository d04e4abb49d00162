/*
 * Collects the marks found on a performance's executed elements into a bit set and turns such a
 * set into printable letters. ElementFootnotes joins the bits of all elements, so a letter says
 * that a mark occurs somewhere in the program, not where or how often. BuildJudgesScoresRow adds
 * the P bit from the deductions before it passes the combined set to FootnoteLetters.
 */
#include "scoring/judges/footnotes.h"

#include <cctype>
#include <string>

#include "core/util/competition_counts.h"
#include "platform/os/cp1252.h"

namespace skx::scoring {

namespace {

constexpr int MAX_FOOTNOTES = 15;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool HasInEither(const std::string& code, const std::string& info, const char* part) {
  return Has(code, part) || Has(info, part);
}

// A '<' that is not part of a "<<".
bool HasSingleUnder(const std::string& text) {
  std::string rest;
  // Each "<<" is skipped as a pair from the left, so "3Lz<<" gives false, "3Lz<" gives true and
  // "<<<" gives true for its third sign.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "<<") == 0) {
      ++i;
      continue;
    }
    rest += text[i];
  }
  return rest.find('<') != std::string::npos;
}

bool IsJumpLike(char kind) { return kind == 'J' || kind == 'C' || kind == 'L' || kind == 'V'; }

}  // namespace

uint32_t ElementFootnotes(const store::CatRecord& category, const store::ScpRecord& segment,
                          const store::PrfRecord& performance) {
  const char type = category.CAT_TYPE;
  const bool dance = type == 'D';
  const bool singlesOrPairs = type == 'S' || type == 'P';
  const bool synchro = type == 'T';
  // A short dance of the junior and senior levels has its own note on '!'.
  const bool danceShortNote =
      dance && (category.CAT_LEVEL == 'J' || category.CAT_LEVEL == 'S') && segment.SCP_TYPE == 'S';

  uint32_t flags = 0;
  // Adds bits and never clears one, so a later element without the mark cannot take a letter away.
  auto set = [&flags](bool condition, char letter) {
    if (condition) flags |= FootnoteBit(letter);
  };
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    const std::string code = performance.PRF_XNAEnn[e];
    const std::string info = performance.PRF_EnnINF[e];
    // The searches keep the case, so 'b' and 'B' are different marks; the EXEL search alone raises
    // the case first.
    const bool downgraded = HasInEither(code, info, "<<");
    const bool underRotated = HasSingleUnder(code) || HasSingleUnder(info);
    const bool attention = HasInEither(code, info, "!");
    const bool jumpLike = IsJumpLike(performance.ElementKinds[e]);

    set(downgraded && !dance, 'A');
    set(Has(code, "*"), 'B');
    set(performance.PRF_EnnWBP[e] == 1, 'C');
    set(HasInEither(code, info, "e") && singlesOrPairs, 'D');
    set(attention && singlesOrPairs, 'E');
    set(underRotated && !dance, 'F');
    set(Has(code, "REP"), 'G');
    set(Has(info, "B"), 'H');
    set(Has(info, "%"), 'I');
    set(downgraded && dance, 'J');
    set(attention && dance && !danceShortNote, 'K');
    set(Has(info, ">") && dance, 'L');
    set(underRotated && dance, 'M');
    set(Has(info, "S") && dance, 'N');
    set(Has(os::UpperCase1252(code), "EXEL"), 'O');
    set(Has(info, "F"), 'Q');
    set(HasInEither(code, info, "q") && singlesOrPairs && jumpLike, 'R');
    set(HasInEither(code, info, "b") && singlesOrPairs && jumpLike, 'S');
    set(attention && danceShortNote, 'T');
    set(attention && synchro, 'U');
  }
  return flags;
}

void FootnoteLetters(uint32_t flags, char* out, size_t size) {
  if (size == 0) return;
  size_t n = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if ((flags & FootnoteBit(letter)) == 0) continue;
    // One byte stays free for the terminator: with size 4 and the flags A, C, F and K, the text
    // becomes "ACF" and K is dropped.
    if (n + 1 >= size || n >= MAX_FOOTNOTES) break;
    out[n++] = letter;
  }
  out[n] = '\0';
}

}  // namespace skx::scoring
