// Everyday work on Windows-1252 texts: comparing without regard to case,
// trimming blanks, splitting at a separator, and the '*'/'?' pattern of file
// searches. Letter case follows ToUpper1252, accented letters included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skx::os {

// Equal when upper-cased alike ("Zoé" and "ZOÉ").
bool SameText1252(std::string_view a, std::string_view b);
// Equal when upper-cased alike in ASCII (ToUpperAscii): accented letters
// must match exactly.
bool SameTextAscii(std::string_view a, std::string_view b);

// The text without the blank characters (spaces unless others are named) at
// its ends; an all-blank text becomes empty.
std::string_view Trim(std::string_view text, std::string_view blanks = " ");
std::string_view TrimLeft(std::string_view text, std::string_view blanks = " ");
std::string_view TrimRight(std::string_view text, std::string_view blanks = " ");

// The pieces between separators, empty ones included: an empty text gives one
// empty piece, "a," gives "a" and an empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

// '*' stands for any run of characters (none too), '?' for exactly one; the
// rest match without regard to case, as file searches on the program's first
// platform did ("*.DBF" finds "Évé.dbf").
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace skx::os
